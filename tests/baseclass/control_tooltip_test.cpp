// CControlToolTipControl: an edit that mixes it in and relays every message
// it gets to its tooltip, as the parameter controls do, in a real dialog.
#include "window_test_ids.h"

#include "driver/dialog_driver.h"
#include "support/strings.h"

#include <baseclass/control_tooltip.h>

#include <mfc/afx.h>

#include <gtest/gtest.h>

#include <set>

namespace {

class CTipEdit : public CEdit, public CControlToolTipControl {
public:
    CWnd* GetToolTipParentWnd() override { return this; }
    BOOL PreTranslateMessage(MSG* msg) override {
        InitToolTip();
        tooltipsRelayedTo.insert(m_ToolTip.m_hWnd);
        m_ToolTip.RelayEvent(msg);
        return CEdit::PreTranslateMessage(msg);
    }
    HWND ToolTip() const { return m_ToolTip.m_hWnd; }

    std::set<HWND> tooltipsRelayedTo;
};

// What the tooltip holds: its tools, and the first tool's window and text;
// and how many tooltip windows the program has.
struct ToolTipState {
    int tooltipWindows = 0;
    int tools = 0;
    HWND toolWindow = nullptr;
    bool wholeWindow = false;
    CString text;
};

int tooltipWindows() {
    int count = 0;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM counter) -> BOOL {
            wchar_t name[64] = L"";
            GetClassNameW(window, name, 64);
            if (CString(name).CompareNoCase(TOOLTIPS_CLASSW) == 0) ++*reinterpret_cast<int*>(counter);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

ToolTipState stateOf(HWND tooltip) {
    ToolTipState state;
    state.tooltipWindows = tooltipWindows();
    state.tools = int(SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0));
    TTTOOLINFOW info{};
    info.cbSize = sizeof(info);
    if (!SendMessageW(tooltip, TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&info))) return state;
    state.toolWindow = info.hwnd;
    state.wholeWindow = (info.uFlags & TTF_IDISHWND) && info.uId == reinterpret_cast<UINT_PTR>(info.hwnd);
    wchar_t text[80] = L"";
    info.lpszText = text;
    SendMessageW(tooltip, TTM_GETTEXTW, 80, reinterpret_cast<LPARAM>(&info));
    state.text = text;
    return state;
}

class CTipDialog : public CDialog {
public:
    CTipDialog() : CDialog(IDD_TIP) {}

    CTipEdit m_edit;
    ToolTipState m_made, m_changed;
    HWND m_editWindow = nullptr;

protected:
    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, IDC_TIP_EDIT, m_edit); }
    void OnOK() override {
        m_editWindow = m_edit.m_hWnd;
        m_made = stateOf(m_edit.ToolTip());
        m_edit.SetToolTipText(L"直径(mm)");
        m_changed = stateOf(m_edit.ToolTip());
        CDialog::OnOK();
    }
};

TEST(ControlToolTipTest, MadeOnceForTheControlsWindowWhateverHowOftenItIsAskedFor) {
    kwtest::DialogDriver driver;
    CTipDialog dialog;
    dialog.m_edit.SetToolTipText(L"钢筋直径");
    dialog.m_edit.InitToolTip();  // no window yet: nothing to attach to
    EXPECT_EQ(dialog.m_edit.ToolTip(), nullptr);

    for (int run = 1; run <= 2; ++run) {
        dialog.m_edit.tooltipsRelayedTo.clear();
        INT_PTR result = driver.Run([&] { return dialog.DoModal(); },
                                    [](kwtest::Screen& screen) {
                                        kwtest::DialogWindow window = screen.WaitDialog(L"提示");
                                        window.Type(IDC_TIP_EDIT, L"25");
                                        window.Click(IDOK);
                                        window.WaitClosed();
                                    });
        ASSERT_EQ(result, IDOK) << run;
        // Every relayed message found the one tooltip of this run.
        ASSERT_EQ(dialog.m_edit.tooltipsRelayedTo.size(), 1u) << run;
        const HWND tooltip = *dialog.m_edit.tooltipsRelayedTo.begin();
        EXPECT_NE(tooltip, nullptr) << run;

        EXPECT_EQ(dialog.m_made.tooltipWindows, 1) << run;
        EXPECT_EQ(dialog.m_made.tools, 1) << run;
        EXPECT_EQ(dialog.m_made.toolWindow, dialog.m_editWindow) << run;
        EXPECT_TRUE(dialog.m_made.wholeWindow) << run;
        EXPECT_EQ(dialog.m_made.text, run == 1 ? L"钢筋直径" : L"直径(mm)") << run;
        EXPECT_EQ(dialog.m_changed.tools, 1) << run;
        EXPECT_EQ(dialog.m_changed.text, L"直径(mm)") << run;
        // The tooltip went with the dialog.
        EXPECT_EQ(dialog.m_edit.ToolTip(), nullptr) << run;
        EXPECT_FALSE(IsWindow(tooltip)) << run;
    }
}

}  // namespace
