// Value lists: one text of entries, each a display text, a backslash and a
// stored value, each entry closed by ';' ("是\1;否\0;").
#pragma once

#include "grid/export.h"

#include <mfc/array.h>
#include <mfc/cstring.h>

namespace kwgrid {

// Splits a value list into stored values and display texts, index by index.
// An entry without a backslash is both text and value; parts after the
// second are ignored; an empty entry adds nothing. Both arrays are replaced.
KWGRID_API void SplitValueList(const CString& list, CStringArray& values, CStringArray& texts);

// The stored value of the first display text equal to text (exact); the text
// itself when none matches.
KWGRID_API CString StoredValueOf(const CStringArray& values, const CStringArray& texts, const CString& text);

}  // namespace kwgrid
