#include "kernel/kw_error.h"

#include "kernel/module_paths.h"

#include <string>

namespace KWERROR {

namespace {

std::string utf8(const CString& text) {
    int size = WideCharToMultiByte(CP_UTF8, 0, text, text.GetLength(), nullptr, 0, nullptr, nullptr);
    std::string out(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, text.GetLength(), out.data(), size, nullptr, nullptr);
    return out;
}

CString logLine(const CString& text, int level) {
    CString flat(text);
    flat.Replace(L'\r', L' ');
    flat.Replace(L'\n', L' ');
    SYSTEMTIME now;
    GetLocalTime(&now);
    CString line;
    line.Format(L"%04u-%02u-%02u %02u:%02u:%02u [%d] %s\r\n", now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute,
                now.wSecond, level, flat.GetString());
    return line;
}

}  // namespace

CString LogFilePath() { return kwkernel::SysDataFolder() + L"\\sysdata\\KwError.log"; }

void PrintInfo(const CString& text, int level) {
    const CString line = logLine(text, level);
    const std::string bytes = utf8(line);
    // Appending keeps each line whole even when several programs log at once.
    HANDLE file = CreateFileW(LogFilePath(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    const bool logged = file != INVALID_HANDLE_VALUE &&
                        WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr) &&
                        written == bytes.size();
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    if (!logged) OutputDebugStringW(line);
}

}  // namespace KWERROR
