/*
 * Gives a test a private folder under the system temp path and publishes it through an environment
 * variable from construction to destruction. The variable belongs to the whole process, so the
 * lifetimes of two objects must not overlap. File builds the path that both the writer and the
 * reader open.
 */
#include "sysdata_folder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace kwtest {

SysDataFolder::SysDataFolder() {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    static int serial = 0;
    // The process id separates programs running at once, the serial separates objects within one.
    m_root.Format(L"%skwtest-sysdata-%lu-%d", temp, GetCurrentProcessId(), ++serial);
    std::filesystem::create_directories(std::filesystem::path(m_root.GetString()) / L"sysdata");
    SetEnvironmentVariableW(L"KW_SYSDATA_PATH", m_root);
}

SysDataFolder::~SysDataFolder() {
    SetEnvironmentVariableW(L"KW_SYSDATA_PATH", nullptr);
    std::error_code ignored;
    // The error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(m_root.GetString(), ignored);
}

CString SysDataFolder::File(const wchar_t* name) const { return m_root + L"\\sysdata\\" + name; }

void SysDataFolder::WriteUtf16(const wchar_t* name, const CString& content) const {
    std::ofstream out(std::filesystem::path(File(name).GetString()), std::ios::binary);
    out.write("\xFF\xFE", 2);
    // Two bytes per UTF-16 unit: 3 units add 6 bytes.
    out.write(reinterpret_cast<const char*>(content.GetString()), std::streamsize(content.GetLength() * 2));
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
