// A system-data folder of the test's own: a fresh temporary folder, with its
// "sysdata" folder, that KwMfc::Fun::GetSysDataPath returns while the object
// lives (through the setting KW_SYSDATA_PATH). At the end the setting gets
// its earlier value back and the folder goes with everything in it.
#pragma once

#include <mfc/cstring.h>

#include <vector>

namespace kwtest {

class SysDataFolder {
public:
    SysDataFolder();
    ~SysDataFolder();
    SysDataFolder(const SysDataFolder&) = delete;
    SysDataFolder& operator=(const SysDataFolder&) = delete;

    const CString& Root() const { return m_root; }
    // A path below the root (such as L"\\定额库\\示例定额库.kwdb"); nothing is made.
    CString Path(const CString& relative) const { return m_root + relative; }
    // Makes a folder below the root (such as L"\\定额计算规则") and returns its path.
    CString Folder(const CString& relative) const;
    // A file of the "sysdata" folder.
    CString File(const wchar_t* name) const;
    // Writes a file below the root (such as L"\\sysdata\\KwConfig.ini"), each
    // line ended by CR LF, in UTF-16LE with a byte-order mark: the way the
    // installation ships its ini files, so that Chinese values survive.
    CString WriteIni(const CString& relative, const std::vector<CString>& lines) const;
    // A file of the "sysdata" folder read as UTF-8; empty when it does not exist.
    CString ReadUtf8(const wchar_t* name) const;

private:
    CString m_root;
    CString m_earlierSetting;
    bool m_hadSetting = false;
};

}  // namespace kwtest
