#include "baseclass/module_version.h"

const wchar_t CModuleVersion::strProductVersion[] = L"ProductVersion";

BOOL CModuleVersion::Load(const CString& path) {
    m_data.clear();
    m_block.Empty();
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path, &ignored);
    if (size == 0) return FALSE;
    std::vector<BYTE> data(size);
    if (!GetFileVersionInfoW(path, 0, size, data.data())) return FALSE;
    struct Translation {
        WORD language;
        WORD codePage;
    };
    Translation* translation = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length) ||
        length < sizeof(Translation))
        return FALSE;
    m_block.Format(L"\\StringFileInfo\\%04x%04x\\", translation->language, translation->codePage);
    m_data = std::move(data);
    return TRUE;
}

CString CModuleVersion::GetValue(const CString& name) const {
    if (m_data.empty()) return CString();
    wchar_t* text = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(m_data.data(), m_block + name, reinterpret_cast<void**>(&text), &length) || !text)
        return CString();
    return CString(text);
}
