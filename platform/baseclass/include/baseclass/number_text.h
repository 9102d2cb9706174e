// Small conversions between numbers and their texts.
#pragma once

#include "baseclass/export.h"

#include <mfc/cstring.h>

namespace kwcommon {

// Whether the character is one of the decimal digits '0' to '9'; other
// scripts' digits are no digits here.
KWBASECLASS_API BOOL IsNumeric(wchar_t ch);

// The decimal text of the number.
KWBASECLASS_API CString CStr(int value);

}  // namespace kwcommon

namespace KwMfc {
namespace Fun {

// The number with the given count of decimals ("%.*f"); a negative count
// counts as none.
KWBASECLASS_API CString DoubleToString(double value, int decimals);

}  // namespace Fun
}  // namespace KwMfc
