// The formula and text utilities of the UIFunction family.
#include "diagram_test_support.h"

#include <diagrams/formula_utilities.h>

#include <gtest/gtest.h>

#include <memory>

using namespace kwtest;

// Table-driven checks of the UIFunction helpers that work on formulas, words in a text, parameter
// datasets and drive paths. The first two tests pin how a name is recognised inside a longer text.
// The next two turn a drawing's bytes into a parameter dataset and look up or change a value in
// such a table by name. The disk test compares the helper's answer with what Windows itself
// reports.
TEST(NormalizeFormula, PrefixesTheEvaluatorsNamesOnce) {
    const struct {
        const wchar_t* formula;
        // A letter or underscore next to a name, or a "Math." already before it, stops the prefix;
        // a digit does not, so "2sin(a)" becomes "2Math.sin(a)". In "ctan" the longer name wins
        // and the "tan" inside it gets no prefix of its own.
        const wchar_t* normalized;
    } cases[] = {
        {L"sin(a)+PI", L"Math.sin(a)+Math.PI"},
        {L"Math.sqrt(x)", L"Math.sqrt(x)"},
        {L"x_sin+sin_y", L"x_sin+sin_y"},
        {L"2sin(a)", L"2Math.sin(a)"},
        {L"ctan(b)", L"Math.ctan(b)"},
        {L"Math.PI*PI", L"Math.PI*Math.PI"},
        {L"cos(L1)*tan(L2)", L"Math.cos(L1)*Math.tan(L2)"},
        {L"", L""},
    };
    for (const auto& c : cases) EXPECT_EQ(UIFunction::NormalizeFormula(c.formula), CString(c.normalized)) << c.formula;
}

TEST(ReplaceJSGS, ReplacesEveryWholeWordOnceAndEnds) {
    // A dot or underscore before the word makes it part of another name, while a Chinese character
    // after it ends it: in "a.L1+_L1+L1中" only the third L1 becomes 7. An empty word matches
    // nothing and must leave the text alone instead of searching forever.
    const struct {
        const wchar_t* text;
        const wchar_t* word;
        const wchar_t* replacement;
        const wchar_t* result;
    } cases[] = {
        {L"PI*PI", L"PI", L"Math.PI", L"Math.PI*Math.PI"},
        // A replacement holding the word is not replaced again.
        {L"x+x*2", L"x", L"(x)", L"(x)+(x)*2"},
        {L"a x", L"x", L"(x)", L"a (x)"},
        {L"xx+x", L"x", L"x1", L"xx+x1"},
        {L"a.L1+_L1+L1中", L"L1", L"7", L"a.L1+_L1+7中"},
        {L"L1", L"L1", L"", L""},
        {L"abc", L"", L"z", L"abc"},
    };
    for (const auto& c : cases) {
        CString text = c.text;
        UIFunction::ReplaceJSGS(text, c.word, c.replacement);
        EXPECT_EQ(text, CString(c.result)) << c.text << L" / " << c.word;
    }
}

TEST(GetVectorParms, ListsADrawingsParametersAndRefusesNoDrawing) {
    EXPECT_EQ(UIFunction::GetVectorParms(nullptr, 10), nullptr);
    CByteArray bytes = testShape(L"exchange");
    // A length of zero and a buffer cut three bytes short both give no dataset, so a partial
    // drawing is never returned as a short list.
    EXPECT_EQ(UIFunction::GetVectorParms(bytes.GetData(), 0), nullptr);
    EXPECT_EQ(UIFunction::GetVectorParms(bytes.GetData(), int(bytes.GetSize()) - 3), nullptr);

    // The caller owns the returned dataset and has to delete it.
    std::unique_ptr<NDataModelDataSet> dataSet(UIFunction::GetVectorParms(bytes.GetData(), int(bytes.GetSize())));
    ASSERT_NE(dataSet, nullptr);
    // Each string reads id, name=value, type, kind. No diagram id was given, and the rows carry 0.
    EXPECT_EQ(rows(*dataSet), (std::vector<CString>{L"0 L1=300 1 TextParm", L"0 H=500 2 TextParm", L"0 LX=100 0 Line",
                                                    L"0 A=10 0 PLine", L"0 B=20 0 PLine"}));
}

TEST(DataSetParmNameValue, ReadsAndWritesTheFirstRowOfAName) {
    CProject_VectorParmsTable table;
    table.InitFieldStr();
    addRow(table, L"1", L"H", L"600");
    addRow(table, L"1", L"H", L"700");
    CString value = L"none";
    EXPECT_EQ(UIFunction::GetDataSetParmName_ParmValue(&table, Field::parmname, Field::parmvalue, L"H", value), 1);
    EXPECT_EQ(value, CString(L"600"));
    value = L"none";
    // Names are compared with case, and a failed lookup leaves the caller's value as it was.
    EXPECT_EQ(UIFunction::GetDataSetParmName_ParmValue(&table, Field::parmname, Field::parmvalue, L"h", value), 0);
    EXPECT_EQ(value, CString(L"none"));

    EXPECT_EQ(UIFunction::SetDataSetParmName_ParmValue(&table, Field::parmname, Field::parmvalue, L"H", L"650"), 1);
    // Dataset rows count from 1, so row 1 is the first H, and the second H keeps 700.
    EXPECT_EQ(table.GetAsString(Field::parmvalue, 1), CString(L"650"));
    EXPECT_EQ(table.GetAsString(Field::parmvalue, 2), CString(L"700"));
    EXPECT_EQ(UIFunction::SetDataSetParmName_ParmValue(&table, Field::parmname, Field::parmvalue, L"B", L"1"), 0);
    EXPECT_EQ(UIFunction::SetDataSetParmName_ParmValue(&table, Field::parmname, L"nofield", L"H", L"1"), 0);
}

TEST(CheckDiskSpaceIsFull, NeedsADriveAndAsksTheSystem) {
    EXPECT_EQ(UIFunction::CheckDiskSpaceIsFull(L"C:"), 0);
    EXPECT_EQ(UIFunction::CheckDiskSpaceIsFull(L""), 0);
    EXPECT_EQ(UIFunction::CheckDiskSpaceIsFull(L"Q:\\no such drive"), 0);
    ULARGE_INTEGER available{}, total{}, totalFree{};
    ASSERT_TRUE(GetDiskFreeSpaceExW(L"C:", &available, &total, &totalFree));
    // The result is 1 when more than 524288000 bytes (500 * 1024 * 1024) are free, so 1 means
    // there is room. The comparison uses the drive's total free bytes, not the amount available to
    // the current user, which a quota can make smaller.
    EXPECT_EQ(UIFunction::CheckDiskSpaceIsFull(L"C:\\data"), totalFree.QuadPart > 524288000ull ? 1 : 0);
}
