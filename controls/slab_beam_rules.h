// The rules of the beam parameter grid that need no window: which cells
// are locked and greyed.
#pragma once

#include <mfc/cstring.h>

namespace controls {

// "a1" to "a4", "kh", "kc": never edited (exact, case-sensitive).
bool IsAlwaysLockedCaption(const CString& caption);
// The six end-support fields of the beam input dataset.
bool IsEndSupportCaption(const CString& caption);
// A field's text as a decimal number; text that is not one counts as 0.
double DecimalOf(const CString& text);

// The spans at a table's ends: on the first row a1 + a2, on the last row
// a3 + a4, must be above 0 for its end supports to be edited.
struct SpanEnds {
    double a1 = 0, a2 = 0, a3 = 0, a4 = 0;
};
// Whether the end-support cells of a grid row are locked (and greyed).
bool EndSupportsLocked(int gridRow, int rowCount, const SpanEnds& ends);
// Whether a cell of the column is locked on the row.
bool IsCellLocked(const CString& caption, int gridRow, int rowCount, const SpanEnds& ends);

}  // namespace controls
