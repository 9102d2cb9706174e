#include "kernel/module_paths.h"

#include <algorithm>
#include <vector>

namespace kwkernel {

CString ModuleFilePath(HINSTANCE module) {
    std::vector<wchar_t> path(MAX_PATH);
    for (;;) {
        DWORD n = GetModuleFileNameW(module, path.data(), DWORD(path.size()));
        if (n == 0) return CString();
        if (n < path.size()) return CString(path.data(), int(n));
        path.resize(path.size() * 2);
    }
}

CString SysDataFolder() {
    wchar_t setting[MAX_PATH];
    DWORD n = GetEnvironmentVariableW(L"KW_SYSDATA_PATH", setting, MAX_PATH);
    if (n > 0 && n < MAX_PATH) {
        CString folder(setting);
        folder.TrimRight(L"\\/");
        return folder;
    }
    const CString program = ModuleFilePath(nullptr);
    const int slash = std::max(program.ReverseFind(L'\\'), program.ReverseFind(L'/'));
    return slash < 0 ? CString() : program.Left(slash);
}

}  // namespace kwkernel
