#include "controls/parm_control_rules.h"

#include <windows.h>

namespace controls {

CString PairValue(const CStringArray& pair, bool ticked) {
    if (ticked) return pair.GetSize() >= 2 ? pair[1] : CString(L"1");
    return pair.GetSize() >= 1 ? pair[0] : CString(L"0");
}

int PairCheckFor(const CStringArray& pair, const CString& value) {
    if (pair.GetSize() < 2) return -1;
    if (value == pair[0]) return BST_UNCHECKED;
    if (value == pair[1]) return BST_CHECKED;
    return -1;
}

int ValueIndexOf(const CStringArray& values, const CString& value) {
    for (INT_PTR i = 0; i < values.GetSize(); ++i)
        if (values[i].CompareNoCase(value) == 0) return int(i);
    return -1;
}

}  // namespace controls
