// The version texts of the library, from its product version.
#pragma once

#include <mfc/cstring.h>

namespace frame {

// The edition whose texts are shortened to "1.0".
inline constexpr int kShortVersionEdition = 2;

// From a product version of four numbers separated by commas ("2, 3, 0, 15"):
// "2.3", or with full set "2.3.0.15"; in edition 2 "1.0" and "1.0.0.15". An
// empty text unless there are exactly four parts.
CString SoftVersionText(const CString& productVersion, int edition, bool full);

}  // namespace frame
