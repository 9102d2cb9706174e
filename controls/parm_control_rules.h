// The rules of the validating parameter controls that need no window.
#pragma once

#include <mfc/array.h>
#include <mfc/cstring.h>

namespace controls {

// The value a check box stands for, given its pair "off\on" split at '\':
// ticked, the on-value ("1" without one); cleared, the off-value ("0"
// without one).
CString PairValue(const CStringArray& pair, bool ticked);

// What setting a value does to a check box: BST_UNCHECKED for the
// off-value, BST_CHECKED for the on-value (exact match, off-value first),
// -1 (no change) for any other value or a pair of fewer than two parts.
int PairCheckFor(const CStringArray& pair, const CString& value);

// The first position whose value equals the value ignoring case; -1 for none.
int ValueIndexOf(const CStringArray& values, const CString& value);

}  // namespace controls
