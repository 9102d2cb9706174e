// The software's identity from the settings file and the version resource,
// the library's message box and the reading of the settings file.
#include "frame/globel_function.h"
#include "frame/module_instance.h"
#include "frame/soft_version.h"

#include <baseclass/fun.h>
#include <baseclass/module_version.h>
#include <logicdata/message_box.h>

#include <cstdlib>

namespace {

// Edition codes of the build (32 hexadecimal digits each); never shown.
const wchar_t kEditionCode1[] = KW_EDITION_CODE_1;
const wchar_t kEditionCode2[] = KW_EDITION_CODE_2;

CString softInfo(const wchar_t* key) {
    CString value;
    const CString file = KwMfc::Fun::GetSysDataPath(frame::ModuleInstance()) + L"\\sysdata\\KwConfig.ini";
    KwMfc::Fun::ReadIniFileInfo(L"SoftInfo", key, value, file);
    return value;
}

// Takes the product version from the library's own module rather than the host program's, and
// words it for the current edition. A failed load shows a message and gives an empty text.
CString versionText(bool full) {
    CModuleVersion version;
    if (!version.Load(KwMfc::Fun::GetFilePath(frame::ModuleInstance()))) {
        UIFunction::KWMessageBox(L"文件版本获取出错!", CString(), 0);
        return CString();
    }
    return frame::SoftVersionText(version.GetValue(CModuleVersion::strProductVersion), Globel_Function::GetSoftCode(),
                                  full);
}

}  // namespace

namespace frame {

CString SoftVersionText(const CString& productVersion, int edition, bool full) {
    CStringArray parts;
    KwMfc::Fun::SplitCString(productVersion, L',', parts);
    if (parts.GetSize() != 4) return CString();
    int number[4];
    // _wtoi skips the blank after each comma, so "2, 3, 0, 15" gives 2, 3, 0 and 15; a part that
    // is no number counts as 0.
    for (int i = 0; i < 4; ++i) number[i] = _wtoi(parts[i]);
    CString text;
    if (edition == kShortVersionEdition && full)
        text.Format(L"1.0.%d.%d", number[2], number[3]);
    else if (edition == kShortVersionEdition)
        text = L"1.0";
    else if (full)
        text.Format(L"%d.%d.%d.%d", number[0], number[1], number[2], number[3]);
    else
        text.Format(L"%d.%d", number[0], number[1]);
    return text;
}

}  // namespace frame

namespace Globel_Function {

CString GetFullSoftName() { return softInfo(L"FullSoftName"); }
CString GetSimSoftName() { return softInfo(L"SimSoftName"); }
CString GetSoftCode_NoChange() { return softInfo(L"SoftCode"); }

// Maps the SoftCode setting to an edition number by exact comparison with the two built-in codes.
// A code that matches neither gives 0, for which SoftVersionText prints the real version numbers,
// as it does for edition 1.
int GetSoftCode() {
    const CString code = GetSoftCode_NoChange();
    if (code == kEditionCode1) return 1;
    if (code == kEditionCode2) return 2;
    return 0;
}

CString GetSoftVersion() { return versionText(false); }
CString GetFullSoftVersion() { return versionText(true); }

int KWMessageBox(const CString& text, const CString& caption, UINT type) {
    // Windows keeps the icon choice in these bits. MB_YESNO (0x04) has none of them set and
    // becomes 0x34 with the warning icon, while MB_YESNO | MB_ICONQUESTION (0x24) is left as it
    // is.
    constexpr UINT kIconBits = 0x70;
    if ((type & kIconBits) == 0) type |= MB_ICONWARNING;
    // The settings file is read for a title only when the caller gives none.
    return UIFunction::KWMessageBox(text, caption.IsEmpty() ? GetSimSoftName() : caption, type);
}

int ReadKWConfigInfo(const CString& section, const CString& key, CString& value) {
    return KwMfc::Fun::ReadIniFileInfo(section, key, value, KwMfc::Fun::GetSysDataPath() + L"\\SysData\\KwConfig.ini");
}

}  // namespace Globel_Function
