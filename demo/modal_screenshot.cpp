#include "modal_screenshot.h"

#include "screenshot.h"

#include <vector>

namespace demo {

namespace {

constexpr UINT kTickMilliseconds = 50;
// Ticks the dialog gets to paint before its screenshot is taken.
constexpr int kTicksToSettle = 6;

ModalScreenshot* g_armed = nullptr;

// The dialog of this thread that has the input: visible and enabled.
HWND activeDialog() {
    std::vector<HWND> found;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM list) -> BOOL {
            wchar_t name[16] = L"";
            GetClassNameW(window, name, 16);
            if (IsWindowVisible(window) && IsWindowEnabled(window) && wcscmp(name, L"#32770") == 0)
                reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found.empty() ? nullptr : found.front();
}

}  // namespace

ModalScreenshot::ModalScreenshot(std::wstring path) : m_path(std::move(path)) {
    g_armed = this;
    // A thread timer: the dialog's modal loop dispatches it.
    m_timer = SetTimer(nullptr, 0, kTickMilliseconds, &ModalScreenshot::tick);
}

ModalScreenshot::~ModalScreenshot() { disarm(); }

void ModalScreenshot::disarm() {
    if (m_timer) KillTimer(nullptr, m_timer);
    m_timer = 0;
    if (g_armed == this) g_armed = nullptr;
}

void CALLBACK ModalScreenshot::tick(HWND, UINT, UINT_PTR, DWORD) {
    if (g_armed) g_armed->onTick();
}

void ModalScreenshot::onTick() {
    HWND dialog = activeDialog();
    if (!dialog || ++m_ticksSeen < kTicksToSettle) return;
    UpdateWindow(dialog);
    m_saved = SaveWindowScreenshot(dialog, m_path);
    disarm();
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

}  // namespace demo
