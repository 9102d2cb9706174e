#include "baseclass/number_text.h"

#include <algorithm>

namespace kwcommon {

BOOL IsNumeric(wchar_t ch) { return ch >= L'0' && ch <= L'9'; }

CString CStr(int value) {
    CString text;
    text.Format(L"%d", value);
    return text;
}

}  // namespace kwcommon

namespace KwMfc {
namespace Fun {

CString DoubleToString(double value, int decimals) {
    CString text;
    text.Format(L"%.*f", std::max(decimals, 0), value);
    return text;
}

}  // namespace Fun
}  // namespace KwMfc
