/*
 * Decides from a column's caption, the row's position and the end spans whether a cell is locked.
 * IsCellLocked tries the fixed captions first and looks at the spans only for end-support
 * captions.
 */
#include "controls/slab_beam_rules.h"

#include <dataservice/liang_input_dataset.h>

#include <cwchar>

namespace controls {

using Span = CKWLiangInputDataSet::CFieldInfo;

bool IsAlwaysLockedCaption(const CString& caption) {
    for (const wchar_t* name : {L"a1", L"a2", L"a3", L"a4", L"kh", L"kc"})
        if (caption == name) return true;
    return false;
}

bool IsEndSupportCaption(const CString& caption) {
    for (const wchar_t* name : {Span::sbzzzgj, Span::sbyzzgj, Span::zkj, Span::zkjjmcd, Span::ykj, Span::ykjjmcd})
        if (caption == name) return true;
    return false;
}

double DecimalOf(const CString& text) {
    CString trimmed = text;
    trimmed.Trim();
    if (trimmed.IsEmpty()) return 0;
    wchar_t* end = nullptr;
    const double value = wcstod(trimmed.GetString(), &end);
    // The whole trimmed text must be used up: "12.5" gives 12.5, but "12abc" gives 0.
    return end && *end == L'\0' ? value : 0;
}

bool EndSupportsLocked(int gridRow, int rowCount, const SpanEnds& ends) {
    if (rowCount <= 0) return false;
    // Rows count from 0. A single row is both first and last, so either end's sum at 0 or below
    // locks it.
    if (gridRow == 0 && ends.a1 + ends.a2 <= 0) return true;
    return gridRow + 1 == rowCount && ends.a3 + ends.a4 <= 0;
}

bool IsCellLocked(const CString& caption, int gridRow, int rowCount, const SpanEnds& ends) {
    if (IsAlwaysLockedCaption(caption)) return true;
    return IsEndSupportCaption(caption) && EndSupportsLocked(gridRow, rowCount, ends);
}

}  // namespace controls
