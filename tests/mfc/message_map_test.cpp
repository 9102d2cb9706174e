// The message-map entries of mouse, keyboard, scrolling and control colours:
// each unpacks its message into the handler's arguments.
#include <mfc/afx.h>

#include "support/strings.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Shared by the handlers of both window classes, so a test can see the order in which control and
// parent were called.
std::vector<CString> g_calls;

void record(const wchar_t* format, ...) {
    CString text;
    va_list args;
    va_start(args, format);
    text.FormatV(format, args);
    va_end(args);
    g_calls.push_back(text);
}

class CTintedEdit : public CEdit {
public:
    CBrush m_brush{RGB(255, 255, 0)};
    // When false, the handler returns no brush, and that hands the question on to the parent
    // window.
    bool m_tint = true;

protected:
    // Runs when the parent sends the control's colour message back to the control.
    afx_msg HBRUSH CtlColor(CDC*, UINT kind) {
        record(L"reflected %u", kind);
        return m_tint ? HBRUSH(m_brush) : nullptr;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTintedEdit, CEdit)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

class CInputWindow : public CWnd {
public:
    // Differs from the edit's brush, so the returned handle tells who answered.
    CBrush m_brush{RGB(0, 0, 255)};

protected:
    afx_msg void OnMouseMove(UINT flags, CPoint p) { record(L"move %u %d,%d", flags, p.x, p.y); }
    afx_msg void OnLButtonDown(UINT flags, CPoint p) { record(L"down %u %d,%d", flags, p.x, p.y); }
    afx_msg void OnLButtonUp(UINT flags, CPoint p) { record(L"up %u %d,%d", flags, p.x, p.y); }
    afx_msg void OnLButtonDblClk(UINT flags, CPoint p) { record(L"double %u %d,%d", flags, p.x, p.y); }
    // The delta is signed. The wheel message carries its point in screen coordinates, unlike the
    // other mouse messages here.
    afx_msg BOOL OnMouseWheel(UINT keys, short delta, CPoint p) {
        record(L"wheel %u %d %d,%d", keys, delta, p.x, p.y);
        return TRUE;
    }
    afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hit, UINT message) {
        // Writes 1 when the window handle in the message was turned back into this same object.
        record(L"cursor %d %u %u", wnd == this, hit, message);
        return TRUE;
    }
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags) { record(L"keydown %u %u %u", key, repeat, flags); }
    afx_msg void OnKeyUp(UINT key, UINT repeat, UINT flags) { record(L"keyup %u %u %u", key, repeat, flags); }
    afx_msg void OnChar(UINT ch, UINT repeat, UINT flags) { record(L"char %u %u %u", ch, repeat, flags); }
    afx_msg void OnVScroll(UINT code, UINT position, CScrollBar* bar) {
        // The bar is null when the message comes from the window's own scroll bar, so 0 is written
        // then.
        record(L"vscroll %u %u %d", code, position, bar != nullptr);
    }
    afx_msg void OnHScroll(UINT code, UINT position, CScrollBar* bar) {
        record(L"hscroll %u %u %d", code, position, bar != nullptr);
    }
    afx_msg void OnCancelMode() { record(L"cancelmode"); }
    afx_msg HBRUSH OnCtlColor(CDC*, CWnd* control, UINT kind) {
        record(L"ctlcolor %d %u", control->GetDlgCtrlID(), kind);
        return m_brush;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CInputWindow, CWnd)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEWHEEL()
    ON_WM_SETCURSOR()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_CHAR()
    ON_WM_VSCROLL()
    ON_WM_HSCROLL()
    ON_WM_CANCELMODE()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

class MessageMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        // Created without WS_VISIBLE, so painting does not add colour requests of its own to the
        // list.
        ASSERT_TRUE(window.CreateEx(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr));
    }
    void TearDown() override { window.DestroyWindow(); }
    CInputWindow window;
};

TEST_F(MessageMapTest, EachEntryUnpacksItsMessage) {
    struct Case {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        const wchar_t* call;
    };
    // The high and low words must be split with the right sign: -3 is packed as 0xFFFD and has to
    // come out as -3, not 65533, and the wheel's high word as -120. For keys the low word is the
    // repeat count and the high word the flags, so 0xC03C is written as 49212. The character 梁 is
    // 0x6881, or 26753.
    const Case cases[] = {
        {WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-3, 40), L"move 1 -3,40"},
        {WM_LBUTTONDOWN, 0, MAKELPARAM(5, 6), L"down 0 5,6"},
        {WM_LBUTTONUP, MK_SHIFT, MAKELPARAM(7, 8), L"up 4 7,8"},
        {WM_LBUTTONDBLCLK, 0, MAKELPARAM(9, 10), L"double 0 9,10"},
        {WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, WORD(-120)), MAKELPARAM(300, 200), L"wheel 8 -120 300,200"},
        {WM_KEYDOWN, VK_F2, MAKELPARAM(1, 0x3C), L"keydown 113 1 60"},
        {WM_KEYUP, VK_F2, MAKELPARAM(1, 0xC03C), L"keyup 113 1 49212"},
        {WM_CHAR, L'梁', MAKELPARAM(2, 0), L"char 26753 2 0"},
        {WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 42), 0, L"vscroll 5 42 0"},
        {WM_HSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0, L"hscroll 1 0 0"},
        {WM_CANCELMODE, 0, 0, L"cancelmode"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the comparison fails both when no handler ran and when one ran
        // twice.
        g_calls.clear();
        window.SendMessage(c.message, c.wParam, c.lParam);
        EXPECT_EQ(g_calls, (std::vector<CString>{c.call})) << c.call;
    }
    g_calls.clear();
    // The sender's handle is in wParam, with the hit code (1 for HTCLIENT) and the mouse message
    // (512 for WM_MOUSEMOVE) packed into lParam.
    window.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(window.m_hWnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(g_calls, (std::vector<CString>{L"cursor 1 1 512"}));
}

TEST_F(MessageMapTest, AControlColoursItselfOrLeavesItToItsParent) {
    CTintedEdit edit;
    ASSERT_TRUE(edit.Create(WS_VISIBLE, RECT{0, 0, 80, 20}, &window, 12));
    CClientDC dc(&edit);
    // Asks the parent for a brush the way the system does, with the control's DC and window
    // handle. The parent offers the message to the control before its own handler.
    auto ask = [&](UINT message) {
        return reinterpret_cast<HBRUSH>(
            window.SendMessage(message, reinterpret_cast<WPARAM>(dc.m_hDC), reinterpret_cast<LPARAM>(edit.m_hWnd)));
    };
    EXPECT_EQ(ask(WM_CTLCOLOREDIT), HBRUSH(edit.m_brush));
    edit.m_tint = false;
    // With no brush from the edit, the parent's handler answers.
    EXPECT_EQ(ask(WM_CTLCOLORSTATIC), HBRUSH(window.m_brush));
    // The kind is the message's distance from WM_CTLCOLORMSGBOX: 1 for an edit and 6 for a static.
    // The first request leaves no parent entry because the edit answered it; the second shows the
    // edit first and then the parent, which sees control id 12.
    EXPECT_EQ(g_calls, (std::vector<CString>{L"reflected 1", L"reflected 6", L"ctlcolor 12 6"}));
}

}  // namespace
