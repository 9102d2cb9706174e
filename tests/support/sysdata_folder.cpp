#include "support/sysdata_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace kwtest {

namespace {
const wchar_t kSetting[] = L"KW_SYSDATA_PATH";
}  // namespace

SysDataFolder::SysDataFolder() {
    wchar_t earlier[MAX_PATH] = L"";
    m_hadSetting = GetEnvironmentVariableW(kSetting, earlier, MAX_PATH) != 0;
    m_earlierSetting = earlier;
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    // A name no folder has yet: a folder that an earlier process of the same
    // id could not remove (a file in it still open) is passed over.
    static int serial = 0;
    std::error_code failed;
    do {
        m_root.Format(L"%skwtest-sysdata-%lu-%d", temp, GetCurrentProcessId(), ++serial);
    } while (!std::filesystem::create_directory(m_root.GetString(), failed) && !failed);
    std::filesystem::create_directories(std::filesystem::path(m_root.GetString()) / L"sysdata");
    SetEnvironmentVariableW(kSetting, m_root);
}

SysDataFolder::~SysDataFolder() {
    SetEnvironmentVariableW(kSetting, m_hadSetting ? m_earlierSetting.GetString() : nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(m_root.GetString(), ignored);
}

CString SysDataFolder::Folder(const CString& relative) const {
    const CString path = Path(relative);
    std::filesystem::create_directories(path.GetString());
    return path;
}

CString SysDataFolder::File(const wchar_t* name) const { return Path(CString(L"\\sysdata\\") + name); }

CString SysDataFolder::WriteIni(const CString& relative, const std::vector<CString>& lines) const {
    const CString path = Path(relative);
    std::wstring text = L"\xFEFF";
    for (const CString& line : lines) text += std::wstring(line.GetString()) + L"\r\n";
    std::ofstream out(std::filesystem::path(path.GetString()), std::ios::binary);
    out.write(reinterpret_cast<const char*>(text.data()), std::streamsize(text.size() * sizeof(wchar_t)));
    EXPECT_TRUE(out.good()) << "could not write " << path.GetString();
    return path;
}

CString SysDataFolder::ReadUtf8(const wchar_t* name) const {
    std::ifstream in(std::filesystem::path(File(name).GetString()), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int length = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), int(bytes.size()), nullptr, 0);
    CString text;
    MultiByteToWideChar(CP_UTF8, 0, bytes.data(), int(bytes.size()), text.GetBufferSetLength(length), length);
    text.ReleaseBuffer(length);
    return text;
}

}  // namespace kwtest
