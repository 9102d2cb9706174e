#include "baseclass/fun.h"

#include <kernel/module_paths.h>

#include <cwchar>
#include <vector>

namespace {

// A default no ini value can hold, so that a missing key is told from an empty one.
const wchar_t kMissing[] = L"\x01kw-missing-key\x01";

BOOL readKey(const CString& section, const CString& key, CString& value, const CString& file, int bufferSize) {
    if (bufferSize < 2) bufferSize = 2;
    std::vector<wchar_t> buffer(size_t(bufferSize), 0);
    GetPrivateProfileStringW(section, key, kMissing, buffer.data(), DWORD(bufferSize), file);
    if (wcscmp(buffer.data(), kMissing) == 0) return FALSE;
    value = buffer.data();
    return TRUE;
}

}  // namespace

namespace KwMfc {
namespace Fun {

CString GetSysDataPath(HINSTANCE) { return GetSysDataPath(); }

CString GetSysDataPath() { return kwkernel::SysDataFolder(); }

CString GetFilePath(HINSTANCE module) { return kwkernel::ModuleFilePath(module); }

BOOL ReadIniFileInfo(const CString& section, const CString& key, CString& value, const CString& file) {
    return readKey(section, key, value, file, 1000);
}

void SplitCString(const CString& text, const CString& separator, CStringArray& parts) {
    parts.RemoveAll();
    if (text.IsEmpty()) return;
    if (separator.IsEmpty()) {
        parts.Add(text);
        return;
    }
    int start = 0;
    for (int hit; (hit = text.Find(separator, start)) >= 0; start = hit + separator.GetLength())
        parts.Add(text.Mid(start, hit - start));
    if (start < text.GetLength()) parts.Add(text.Mid(start));
}

void SplitCString(const CString& text, wchar_t separator, CStringArray& parts) {
    SplitCString(text, CString(separator), parts);
}

void Split(const CString& text, const CString& separator, CStringArray& parts) { SplitCString(text, separator, parts); }

}  // namespace Fun
}  // namespace KwMfc

namespace kwcommon {

BOOL ReadIniFileInfo(const CString& section, const CString& key, CString& value, const CString& file, int bufferSize) {
    return readKey(section, key, value, file, bufferSize);
}

BOOL WriteIniFileInfo(const CString& section, const CString& key, const CString& value, const CString& file) {
    if (GetFileAttributesW(file) == INVALID_FILE_ATTRIBUTES) {
        HANDLE h = CreateFileW(file, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h != INVALID_HANDLE_VALUE) {
            const BYTE bom[2] = {0xFF, 0xFE};
            DWORD written = 0;
            WriteFile(h, bom, 2, &written, nullptr);
            CloseHandle(h);
        }
    }
    return WritePrivateProfileStringW(section, key, value, file);
}

}  // namespace kwcommon
