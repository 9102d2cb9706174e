/*
 * Offers free functions that share no changing state: a free-space test, the reading of a
 * drawing's parameters into a dataset, formula rewriting and name/value access to dataset rows.
 * NormalizeFormula runs its table of words through ReplaceJSGS, one after the other on the same
 * text. The two dataset accessors share findNameRow, so both act on the first row that matches.
 */
#include "diagrams/formula_utilities.h"

#include "diagrams/vector_view_parm_parms.h"

#include <dataset/dataset.h>
#include <logicdata/vector_parms_table.h>

#include <memory>

namespace UIFunction {
namespace {

constexpr ULONGLONG kRequiredFreeBytes = 0x1F400000;

bool blocksWord(wchar_t ch) {
    // Digits do not block a word: in 2PI the PI is replaced, in PI_2 it is not.
    return (ch >= L'A' && ch <= L'Z') || (ch >= L'a' && ch <= L'z') || ch == L'_' || ch == L'.';
}

int findNameRow(NDataModelDataSet* dataSet, const CString& nameField, const CString& name) {
    for (int row = 1; row <= dataSet->GetRowCount(); ++row)
        if (dataSet->GetAsString(nameField, row) == name) return row;
    // Rows count from 1, so 0 is free to mean no match.
    return 0;
}

}  // namespace

int CheckDiskSpaceIsFull(const CString& path) {
    if (path.GetLength() < 3) return 0;
    ULARGE_INTEGER available{}, total{}, totalFree{};
    if (!GetDiskFreeSpaceExW(path.Left(2), &available, &total, &totalFree)) return 0;
    // The comparison is strict, so exactly 500 MiB gives 0, the same answer as a path under three
    // characters or a failed query.
    return totalFree.QuadPart > kRequiredFreeBytes ? 1 : 0;
}

NDataModelDataSet* GetVectorParms(const BYTE* data, int length) {
    if (!data || length <= 0) return nullptr;
    CVectorViewParm_Parms view;
    view.ResetVectorView();
    if (!view.LoadFile(data, size_t(length))) return nullptr;
    auto table = std::make_unique<CProject_VectorParmsTable>();
    table->InitFieldStr();
    view.GetVectorDataSet_GraphVO(table.get());
    return table.release();
}

CString NormalizeFormula(const CString& formula) {
    static const struct {
        const wchar_t* word;
        const wchar_t* replacement;
    } kSteps[] = {{L"Math.", L""},       {L"PI", L"Math.PI"},     {L"sin", L"Math.sin"},  {L"cos", L"Math.cos"},
                  {L"tan", L"Math.tan"}, {L"ctan", L"Math.ctan"}, {L"sqrt", L"Math.sqrt"}};
    CString text = formula;
    // Each step works on the result of the one before: sin(PI) becomes sin(Math.PI), then
    // Math.sin(Math.PI). A name already behind "Math." is blocked by the dot, and the tan inside
    // ctan by the c.
    for (const auto& step : kSteps) ReplaceJSGS(text, step.word, step.replacement);
    return text;
}

// The search goes on after the replacement, so a replacement that holds the
// word itself (x by (x)) is not replaced again and the loop ends.
void ReplaceJSGS(CString& text, const CString& word, const CString& replacement) {
    if (word.IsEmpty()) return;
    int pos = 0;
    while (pos < text.GetLength()) {
        const int at = text.Find(word, pos);
        if (at < 0) return;
        const int end = at + word.GetLength();
        const bool blocked = (at > 0 && blocksWord(text[at - 1])) || (end < text.GetLength() && blocksWord(text[end]));
        if (blocked) {
            // Only one character is passed, so a hit that overlaps the blocked one is still
            // tested.
            pos = at + 1;
            continue;
        }
        text = text.Left(at) + replacement + text.Mid(end);
        // With x replaced by (x) in x+max, the hit at 0 gives (x)+max and pos 3; the x of max is
        // then blocked by the a before it.
        pos = at + replacement.GetLength();
    }
}

int GetDataSetParmName_ParmValue(NDataModelDataSet* dataSet, CString nameField, CString valueField, CString name,
                                 CString& value) {
    if (!dataSet) return 0;
    const int row = findNameRow(dataSet, nameField, name);
    if (row == 0) return 0;
    value = dataSet->GetAsString(valueField, row);
    return 1;
}

int SetDataSetParmName_ParmValue(NDataModelDataSet* dataSet, CString nameField, CString valueField, CString name,
                                 CString value) {
    if (!dataSet) return 0;
    const int row = findNameRow(dataSet, nameField, name);
    if (row == 0) return 0;
    return dataSet->SetAsString(valueField, row, value);
}

}  // namespace UIFunction
