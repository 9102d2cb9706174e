#include "logicdata/message_box.h"

#include <baseclass/fun.h>

namespace UIFunction {

namespace {

// Caption of a box whose caller gave none and whose configuration names no software.
const wchar_t kFallbackCaption[] = L"提示";

CString shortSoftwareName() {
    CString name;
    const CString file = KwMfc::Fun::GetSysDataPath() + L"\\sysdata\\KwConfig.ini";
    if (!KwMfc::Fun::ReadIniFileInfo(L"SoftInfo", L"SimSoftName", name, file) || name.IsEmpty())
        return kFallbackCaption;
    return name;
}

}  // namespace

int KWMessageBox(const CString& text, const CString& caption, UINT flags) {
    const CString shown = caption.IsEmpty() ? shortSoftwareName() : caption;
    return ::MessageBoxW(::GetActiveWindow(), text, shown, flags);
}

}  // namespace UIFunction
