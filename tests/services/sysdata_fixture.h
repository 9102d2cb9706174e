// A system-data folder of its own for a test: KW_SYSDATA_PATH points at a
// fresh temporary folder while the fixture lives, and ini files are written
// in UTF-16LE with a byte-order mark, as the installation ships them.
#pragma once

#include <mfc/afx.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

class SysDataFolder {
public:
    SysDataFolder() {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        m_root.Format(L"%skw_services_%lu_%d", temp, GetCurrentProcessId(), ++counter());
        CreateDirectoryW(m_root, nullptr);
        SetEnvironmentVariableW(L"KW_SYSDATA_PATH", m_root);
    }
    ~SysDataFolder() {
        SetEnvironmentVariableW(L"KW_SYSDATA_PATH", nullptr);
        for (auto it = m_created.rbegin(); it != m_created.rend(); ++it) {
            if (!DeleteFileW(*it)) RemoveDirectoryW(*it);
        }
        RemoveDirectoryW(m_root);
    }
    SysDataFolder(const SysDataFolder&) = delete;
    SysDataFolder& operator=(const SysDataFolder&) = delete;

    const CString& root() const { return m_root; }

    // Creates the folder (relative to the root, such as L"\\sysdata").
    CString folder(const CString& relative) {
        const CString path = m_root + relative;
        if (CreateDirectoryW(path, nullptr)) m_created.push_back(path);
        return path;
    }

    // Writes a file (relative to the root) of the given lines in UTF-16LE with a BOM.
    CString writeIni(const CString& relative, const std::vector<CString>& lines) {
        const CString path = m_root + relative;
        std::wstring text = L"\xFEFF";
        for (const CString& line : lines) text += std::wstring(line.GetString()) + L"\r\n";
        HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_NE(file, INVALID_HANDLE_VALUE) << path.GetString();
        DWORD written = 0;
        WriteFile(file, text.data(), DWORD(text.size() * sizeof(wchar_t)), &written, nullptr);
        CloseHandle(file);
        m_created.push_back(path);
        return path;
    }

    // A file the code under test creates, to be removed with the folder.
    CString created(const CString& relative) {
        const CString path = m_root + relative;
        m_created.push_back(path);
        return path;
    }

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
    CString m_root;
    std::vector<CString> m_created;
};
