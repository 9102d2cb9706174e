// The library's error log as the tests read it.
#pragma once

#include <kernel/kw_error.h>

#include <string>

namespace kwtest {

// The bytes of the error log (UTF-8); empty while there is none.
inline std::string ReadErrorLog() {
    HANDLE file = CreateFileW(KWERROR::LogFilePath(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::string();
    std::string bytes(size_t(GetFileSize(file, nullptr)), '\0');
    DWORD read = 0;
    ReadFile(file, bytes.data(), DWORD(bytes.size()), &read, nullptr);
    CloseHandle(file);
    bytes.resize(read);
    return bytes;
}

// What a piece of work adds to the error log.
template <class Work>
std::string LoggedBy(Work&& work) {
    const std::string before = ReadErrorLog();
    work();
    const std::string after = ReadErrorLog();
    return after.size() > before.size() ? after.substr(before.size()) : std::string();
}

}  // namespace kwtest
