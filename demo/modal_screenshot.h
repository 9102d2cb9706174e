// Takes a screenshot of the next modal dialog the program shows, from inside
// its modal loop, and then cancels the dialog: the tour's way of showing a
// dialog without a user.
#pragma once

#include <windows.h>

#include <string>

namespace demo {

class ModalScreenshot {
public:
    // Armed until the dialog was saved and cancelled, or until destroyed.
    explicit ModalScreenshot(std::wstring path);
    ~ModalScreenshot();
    ModalScreenshot(const ModalScreenshot&) = delete;
    ModalScreenshot& operator=(const ModalScreenshot&) = delete;

    bool Saved() const { return m_saved; }

private:
    static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD);
    void onTick();
    void disarm();

    std::wstring m_path;
    UINT_PTR m_timer = 0;
    int m_ticksSeen = 0;
    bool m_saved = false;
};

}  // namespace demo
