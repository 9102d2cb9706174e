// A system-data folder of the test's own: KwMfc::Fun::GetSysDataPath returns
// it while the object lives (through the setting KW_SYSDATA_PATH).
#pragma once

#include <mfc/cstring.h>

namespace kwtest {

class SysDataFolder {
public:
    SysDataFolder();
    ~SysDataFolder();
    SysDataFolder(const SysDataFolder&) = delete;
    SysDataFolder& operator=(const SysDataFolder&) = delete;

    // A file of the "sysdata" folder.
    CString File(const wchar_t* name) const;
    // Writes a file in UTF-16LE with a byte-order mark, the way the ini
    // fixtures are kept so that Chinese values survive.
    void WriteUtf16(const wchar_t* name, const CString& content) const;
    // The file read as UTF-8; empty when it does not exist.
    CString ReadUtf8(const wchar_t* name) const;

private:
    CString m_root;
};

}  // namespace kwtest
