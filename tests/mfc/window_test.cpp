/*
 * Tests how a CWnd object and its window belong together: creation, lookup by handle, subclassing,
 * and destruction from either side. It also follows commands and notifications through the message
 * maps, including those that a parent reflects to the control. Handlers note their runs in one
 * shared list, which the fixture empties before creating a host window, so the tests can compare
 * the order of calls.
 */
#include <mfc/afx.h>

#include "support/strings.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr UINT kAskMessage = WM_USER + 11;
// Notification codes are negative by custom, but NMHDR stores them unsigned, hence the casts where
// a header is filled.
constexpr int kRefuseCode = -184;
constexpr UINT kButtonId = 100;
constexpr UINT kSecondButtonId = 101;
constexpr UINT kMenuCommand = 1002;

std::vector<CString> g_events;

// Holds the handlers for both derived buttons. Its own map has no entries; the derived maps decide
// whether the click is consumed or passed on.
class CReflectingButton : public CWnd {
public:
    BOOL m_passOn = FALSE;

protected:
    afx_msg void OnClickedSelf() { g_events.push_back(L"button"); }
    afx_msg BOOL OnClickedPassOn() {
        g_events.push_back(L"button-ex");
        // FALSE tells the reflecting code that the click is not finished, so the parent's own
        // entry runs as well.
        return FALSE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CReflectingButton, CWnd)
END_MESSAGE_MAP()

class CConsumingButton : public CReflectingButton {
protected:
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CConsumingButton, CReflectingButton)
    ON_CONTROL_REFLECT(BN_CLICKED, &CConsumingButton::OnClickedSelf)
END_MESSAGE_MAP()

class CPassingButton : public CReflectingButton {
protected:
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPassingButton, CReflectingButton)
    ON_CONTROL_REFLECT_EX(BN_CLICKED, &CPassingButton::OnClickedPassOn)
END_MESSAGE_MAP()

class CHostWindow : public CWnd {
public:
    int m_created = 0;
    bool m_ncDestroyed = false;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT cs) {
        ++m_created;
        // The base's result is returned because -1 from here would cancel the creation.
        return CWnd::OnCreate(cs);
    }
    afx_msg LRESULT OnAsk(WPARAM wParam, LPARAM) { return LRESULT(wParam * 2); }
    afx_msg void OnButton() { g_events.push_back(L"parent"); }
    afx_msg void OnSecondButton() { g_events.push_back(L"parent-second"); }
    afx_msg void OnMenu() { g_events.push_back(L"menu"); }
    // The value stored here becomes the return value of the WM_NOTIFY message.
    afx_msg void OnRefuse(NMHDR*, LRESULT* result) { *result = 2; }
    // The last call a window object gets. It just sets a flag, since the host is a member of the
    // fixture and must not delete itself.
    void PostNcDestroy() override { m_ncDestroyed = true; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CHostWindow, CWnd)
    ON_WM_CREATE()
    ON_MESSAGE(kAskMessage, &CHostWindow::OnAsk)
    ON_BN_CLICKED(kButtonId, &CHostWindow::OnButton)
    ON_BN_CLICKED(kSecondButtonId, &CHostWindow::OnSecondButton)
    ON_COMMAND(kMenuCommand, &CHostWindow::OnMenu)
    ON_NOTIFY(kRefuseCode, kButtonId, &CHostWindow::OnRefuse)
END_MESSAGE_MAP()

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_events.clear();
        ASSERT_TRUE(host.CreateEx(0, L"STATIC", L"host", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr));
    }
    void TearDown() override {
        // One test destroys the host itself, and its handle is null by then.
        if (host.m_hWnd) host.DestroyWindow();
    }
    // Makes a plain system button that no CWnd object is attached to. For a child window the menu
    // argument carries the control id.
    HWND makeButton(UINT id) {
        return CreateWindowExW(0, L"BUTTON", L"b", WS_CHILD | BS_PUSHBUTTON, 0, 0, 50, 20, host.m_hWnd,
                               reinterpret_cast<HMENU>(UINT_PTR(id)), nullptr, nullptr);
    }
    // Sends the parent what a real button sends on a click: id and code packed in wParam, the
    // button's handle in lParam. The handle is what lets the parent find the control to reflect
    // to.
    void click(UINT id, HWND button) {
        host.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    }
    CHostWindow host;
};

TEST_F(WindowTest, ObjectSeesItsCreationAndIsFoundByHandle) {
    EXPECT_EQ(host.m_created, 1);
    EXPECT_EQ(CWnd::FromHandlePermanent(host.m_hWnd), &host);
    EXPECT_EQ(CWnd::FromHandle(host.m_hWnd), &host);
    // OnAsk doubles its argument, so the 42 shows both the way in and the way back.
    EXPECT_EQ(host.SendMessage(kAskMessage, 21), 42);
}

TEST_F(WindowTest, CommandsAndNotificationsReachTheMapAndResultsGoBack) {
    host.SendMessage(WM_COMMAND, MAKEWPARAM(kMenuCommand, 0), 0);
    HWND button = makeButton(kButtonId);
    click(kButtonId, button);
    EXPECT_EQ(g_events, (std::vector<CString>{L"menu", L"parent"}));
    NMHDR header{button, kButtonId, UINT(kRefuseCode)};
    EXPECT_EQ(host.SendMessage(WM_NOTIFY, kButtonId, reinterpret_cast<LPARAM>(&header)), 2);
    // No entry matches this code, so the default result 0 comes back.
    header.code = UINT(-181);
    EXPECT_EQ(host.SendMessage(WM_NOTIFY, kButtonId, reinterpret_cast<LPARAM>(&header)), 0);
}

TEST_F(WindowTest, ReflectedNotificationIsConsumedUnlessTheHandlerPassesItOn) {
    CConsumingButton consuming;
    CPassingButton passing;
    HWND first = makeButton(kButtonId);
    HWND second = makeButton(kSecondButtonId);
    ASSERT_TRUE(consuming.SubclassWindow(first));
    ASSERT_TRUE(passing.SubclassWindow(second));
    click(kButtonId, first);
    click(kSecondButtonId, second);
    // The first click stops at its button. The second reaches its button and then the parent.
    EXPECT_EQ(g_events, (std::vector<CString>{L"button", L"button-ex", L"parent-second"}));
}

TEST_F(WindowTest, DefaultPassesToTheSubclassedProcedure) {
    CWnd edit;
    HWND hwnd = CreateWindowExW(0, L"EDIT", L"", WS_CHILD, 0, 0, 80, 20, host.m_hWnd, nullptr, nullptr, nullptr);
    ASSERT_TRUE(edit.SubclassWindow(hwnd));
    edit.SetWindowText(L"钢筋");
    // The text is stored by the system's edit procedure, so reading it back shows that unhandled
    // messages still get there.
    EXPECT_EQ(edit.GetWindowText(), L"钢筋");
    EXPECT_FALSE(edit.SubclassWindow(hwnd));  // one object per window
    EXPECT_EQ(edit.UnsubclassWindow(), hwnd);
    EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), nullptr);
    // After unsubclassing, no object owns the window, so the test destroys it by its handle.
    DestroyWindow(hwnd);
}

TEST_F(WindowTest, DestroyDetachesAndCallsPostNcDestroy) {
    // Saved first, because destruction clears the handle in the object.
    HWND hwnd = host.m_hWnd;
    host.DestroyWindow();
    EXPECT_TRUE(host.m_ncDestroyed);
    EXPECT_EQ(host.m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), nullptr);
}

TEST_F(WindowTest, ForeignWindowsGetTemporaryObjects) {
    HWND foreign = makeButton(7);
    CWnd* temp = CWnd::FromHandle(foreign);
    ASSERT_NE(temp, nullptr);
    EXPECT_EQ(temp->m_hWnd, foreign);
    // Until the temporary map is emptied, a handle keeps leading to the same temporary object.
    EXPECT_EQ(CWnd::FromHandle(foreign), temp);
    EXPECT_EQ(CWnd::FromHandlePermanent(foreign), nullptr);
    EXPECT_EQ(temp->GetDlgCtrlID(), 7);
    // The host has a permanent object, and that one is returned instead of a new temporary.
    EXPECT_EQ(temp->GetParent(), &host);
    // Frees the temporary wrapper, so temp must not be used after this.
    CWnd::DeleteTempMap();
}

TEST_F(WindowTest, ObjectDestroyedFirstTakesItsWindow) {
    // Declared outside the block so that the handle can be checked after the object is gone.
    HWND hwnd;
    {
        CWnd child;
        ASSERT_TRUE(child.Create(L"STATIC", L"c", WS_VISIBLE, RECT{0, 0, 10, 10}, &host, 5));
        hwnd = child.m_hWnd;
    }
    EXPECT_FALSE(IsWindow(hwnd));
}

}  // namespace
