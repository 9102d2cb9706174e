#include "baseclass/module_tracker.h"

#include <cwchar>

namespace kwcommon {

namespace {
void trace(const wchar_t* what, HINSTANCE module, int code) {
    wchar_t line[128];
    swprintf(line, 128, L"module %p %ls (%d)\n", static_cast<void*>(module), what, code);
    OutputDebugStringW(line);
}
}  // namespace

CModuleTracker::CModuleTracker(HINSTANCE module, int code) : m_module(module), m_code(code) {
    trace(L"begins", m_module, m_code);
}

CModuleTracker::~CModuleTracker() { trace(L"ends", m_module, m_code); }

}  // namespace kwcommon
