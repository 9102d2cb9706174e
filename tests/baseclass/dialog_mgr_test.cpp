// CDialogMgr: a family dialog whose controls keep their layout when the
// user resizes it, run modally and driven through its real window.
#include "window_test_ids.h"

#include "driver/dialog_driver.h"
#include "support/strings.h"

#include <baseclass/dialog_mgr.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace {

class CLayoutDialog : public CDialogMgr {
public:
    explicit CLayoutDialog(bool resizable) : CDialogMgr(IDD_LAYOUT, nullptr, nullptr, resizable) {}

    CString m_value = L"500";

protected:
    void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, IDC_VALUE, m_value); }
};

const int kControls[] = {IDC_GROUP, IDC_VALUE, IDOK, IDCANCEL};

CRect clientRectOf(HWND window) {
    CRect rect;
    GetClientRect(window, &rect);
    return rect;
}

// Where each control stands in the dialog's client area.
std::map<int, CRect> controlRects(kwtest::DialogWindow& dialog) {
    std::map<int, CRect> rects;
    for (int id : kControls) {
        CRect rect;
        GetWindowRect(dialog.Control(id), &rect);
        MapWindowPoints(nullptr, dialog.Handle(), reinterpret_cast<LPPOINT>(&rect), 2);
        rects[id] = rect;
    }
    return rects;
}

// Sets the dialog's client area to the size, as dragging its border does;
// the window may refuse to get that small.
void resizeClient(kwtest::DialogWindow& dialog, CSize client) {
    CRect window;
    GetWindowRect(dialog.Handle(), &window);
    const CSize frame = window.Size() - clientRectOf(dialog.Handle()).Size();
    SetWindowPos(dialog.Handle(), nullptr, 0, 0, client.cx + frame.cx, client.cy + frame.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

TEST(DialogMgrTest, AResizableDialogKeepsItsControlsInProportionAndItsTemplateSizeAtLeast) {
    kwtest::DialogDriver driver;
    CLayoutDialog dialog(true);
    for (int run = 1; run <= 2; ++run) {  // the same object lays out each new window
        INT_PTR result = driver.Run(
            [&] { return dialog.DoModal(); },
            [](kwtest::Screen& screen) {
                kwtest::DialogWindow window = screen.WaitDialog(L"布局");
                EXPECT_TRUE(GetWindowLongPtrW(window.Handle(), GWL_STYLE) & WS_THICKFRAME);
                const CSize original = clientRectOf(window.Handle()).Size();
                const std::map<int, CRect> before = controlRects(window);

                const CSize larger(original.cx * 2, original.cy * 3 / 2);
                resizeClient(window, larger);
                ASSERT_EQ(clientRectOf(window.Handle()).Size(), larger);
                const std::map<int, CRect> after = controlRects(window);
                for (int id : kControls)
                    EXPECT_TRUE(after.at(id) == ScaleLayoutRect(before.at(id), original, larger)) << id;

                resizeClient(window, CSize(20, 20));
                EXPECT_EQ(clientRectOf(window.Handle()).Size(), original);
                const std::map<int, CRect> back = controlRects(window);
                for (int id : kControls) EXPECT_TRUE(back.at(id) == before.at(id)) << id;

                window.Type(IDC_VALUE, L"600");
                window.Click(IDOK);
                window.WaitClosed();
            });
        EXPECT_EQ(result, IDOK) << run;
        EXPECT_EQ(dialog.m_value, L"600") << run;
    }
}

CPoint centreOf(HWND window) {
    CRect rect;
    GetWindowRect(window, &rect);
    return rect.CenterPoint();
}

TEST(DialogMgrTest, ADialogThatIsNotResizableKeepsItsFrameAndItsControls) {
    kwtest::DialogDriver driver;
    CSize resizableClient;
    CPoint resizableCentre;
    {
        CLayoutDialog resizable(true);
        driver.Run([&] { return resizable.DoModal(); },
                   [&](kwtest::Screen& screen) {
                       kwtest::DialogWindow window = screen.WaitDialog(L"布局");
                       resizableClient = clientRectOf(window.Handle()).Size();
                       resizableCentre = centreOf(window.Handle());
                       window.Click(IDCANCEL);
                       window.WaitClosed();
                   });
    }
    CLayoutDialog dialog(false);
    INT_PTR result = driver.Run([&] { return dialog.DoModal(); },
                                [&](kwtest::Screen& screen) {
                                    kwtest::DialogWindow window = screen.WaitDialog(L"布局");
                                    EXPECT_FALSE(GetWindowLongPtrW(window.Handle(), GWL_STYLE) & WS_THICKFRAME);
                                    // The sizing border took nothing from the resizable dialog's client
                                    // area, and both open centred.
                                    const CSize original = clientRectOf(window.Handle()).Size();
                                    EXPECT_EQ(original, resizableClient);
                                    EXPECT_LE(std::abs(centreOf(window.Handle()).x - resizableCentre.x), 1);
                                    EXPECT_LE(std::abs(centreOf(window.Handle()).y - resizableCentre.y), 1);
                                    const std::map<int, CRect> before = controlRects(window);
                                    resizeClient(window, CSize(original.cx * 2, original.cy * 2));
                                    const std::map<int, CRect> after = controlRects(window);
                                    for (int id : kControls) EXPECT_TRUE(after.at(id) == before.at(id)) << id;
                                    window.Type(IDC_VALUE, L"700");
                                    window.Click(IDCANCEL);
                                    window.WaitClosed();
                                });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dialog.m_value, L"500");
}

}  // namespace
