// The one-line text dialogs through their openers: the facade's ShowDlg and
// the UIFunction launchers.
#include "driver/dialog_driver.h"
#include "support/strings.h"
#include "support/sysdata_folder.h"

#include <frame/kw_common_ui_interface.h>
#include <frame/message_dialogs.h>
#include <resources/resource.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Act = std::function<void(kwtest::DialogWindow&)>;

// One way to end a dialog, so that a test can run the same script once per ending.
struct Ending {
    const char* name;
    Act act;
    // Selects the expected outcome: result 1 and the typed text when true, result 0 and the old
    // text when false.
    bool accepted;
};

const Ending kEndings[] = {
    {"OK", [](kwtest::DialogWindow& d) { d.Click(IDOK); }, true},
    {"Cancel", [](kwtest::DialogWindow& d) { d.Click(IDCANCEL); }, false},
    {"Esc", [](kwtest::DialogWindow& d) { d.Key(VK_ESCAPE); }, false},
};

// The dialog runs modally on the test's thread while the script drives it from a second one. The
// value is therefore compared only after Run has returned.
TEST(NamedValueDialogTest, OkHandsBackTheEnteredValueAndTheOtherEndingsKeepTheOld) {
    for (const Ending& ending : kEndings) {
        SCOPED_TRACE(ending.name);
        CString value = L"1-1";
        kwtest::DialogDriver driver;
        int result = driver.Run(
            [&] { return CKwCommonUIInterface::Instance()->ShowDlg(L"定额编号输入", L"定额编号", value, nullptr); },
            [&](kwtest::Screen& screen) {
                kwtest::DialogWindow d = screen.WaitDialog(L"定额编号输入");
                EXPECT_EQ(d.Text(IDC_COMMON_LABEL), L"定额编号");
                EXPECT_EQ(d.Text(IDC_COMMON_VALUE), L"1-1");
                EXPECT_EQ(d.FocusedId(), IDC_COMMON_VALUE);
                // Type selects the whole content first, so "2-15" replaces "1-1" instead of being
                // added to it.
                d.Type(IDC_COMMON_VALUE, L"2-15");
                ending.act(d);
                // Any new window that appears before the dialog is gone, such as a message box,
                // fails the run here.
                d.WaitClosed();
            });
        EXPECT_EQ(result, ending.accepted ? 1 : 0);
        EXPECT_EQ(value, ending.accepted ? L"2-15" : L"1-1");
    }
}

TEST(NamedValueDialogTest, AnEmptyValueIsRefusedOnceAndTheDialogStaysOpen) {
    // Has to outlive the run: its destructor withdraws the folder setting, and the box caption
    // expected below is the SimSoftName written here.
    kwtest::SysDataFolder sysdata;
    sysdata.WriteIni(L"\\sysdata\\KwConfig.ini", {L"[SoftInfo]", L"SimSoftName=示例软件"});
    CString value = L"";
    kwtest::DialogDriver driver;
    int result = driver.Run(
        [&] { return CKwCommonUIInterface::Instance()->ShowDlg(L"收藏名称设置", L"收藏名称", value, nullptr); },
        [&](kwtest::Screen& screen) {
            kwtest::DialogWindow d = screen.WaitDialog(L"收藏名称设置");
            // Nothing was typed, so OK meets the empty starting value.
            d.Click(IDOK);
            kwtest::MessageBoxWindow box = screen.WaitMessageBox();
            EXPECT_EQ(box.Text(), L"收藏名称不能为空");
            EXPECT_EQ(box.Caption(), L"示例软件");
            // The driver rebuilds the flags from the visible buttons and the icon: a lone OK
            // without an icon gives plain MB_OK.
            EXPECT_EQ(box.Flags(), UINT(MB_OK));
            EXPECT_FALSE(IsWindowEnabled(d.Handle()));  // owned by the dialog
            box.Answer(IDOK);
            // Answer returns only after the box is gone and the program has handled its pending
            // messages, so a dialog that OK was closing would not pass as still open.
            EXPECT_TRUE(IsWindowVisible(d.Handle()));
            EXPECT_EQ(d.FocusedId(), IDC_COMMON_VALUE);
            // Works only after the box is answered, since Click aborts the script on a disabled
            // control; it also lets the modal call return.
            d.Click(IDCANCEL);
            d.WaitClosed();
        });
    EXPECT_EQ(result, 0);
    // The driver records expected and unexpected boxes alike, so one entry means the refusal was
    // shown once.
    EXPECT_EQ(driver.MessageBoxes().size(), 1u);
}

TEST(SimpleTextDialogTest, OkHandsBackTheEditedTextAndTheOtherEndingsKeepTheOld) {
    for (const Ending& ending : kEndings) {
        SCOPED_TRACE(ending.name);
        CString text = L"L1+L2";
        kwtest::DialogDriver driver;
        // The text goes in as the starting content and comes back through the same variable; the
        // second argument is the caption the script waits for.
        int result = driver.Run([&] { return UIFunction::GetSimTextDlg(text, L"长度公式"); },
                                [&](kwtest::Screen& screen) {
                                    kwtest::DialogWindow d = screen.WaitDialog(L"长度公式");
                                    EXPECT_EQ(d.Text(IDC_SIMPLE_TEXT_EDIT), L"L1+L2");
                                    d.Type(IDC_SIMPLE_TEXT_EDIT, L"L1+2*L2");
                                    ending.act(d);
                                    d.WaitClosed();
                                });
        EXPECT_EQ(result, ending.accepted ? 1 : 0);
        EXPECT_EQ(text, ending.accepted ? L"L1+2*L2" : L"L1+L2");
    }
}

TEST(SimpleTextDialogTest, EnterInTheEditIsOk) {
    CString text = L"旧";
    kwtest::DialogDriver driver;
    EXPECT_EQ(driver.Run([&] { return UIFunction::GetSimTextDlg(text, L"名称"); },
                         [](kwtest::Screen& screen) {
                             kwtest::DialogWindow d = screen.WaitDialog(L"名称");
                             d.Type(IDC_SIMPLE_TEXT_EDIT, L"新");
                             // Key posts to the control that has the focus. Type has just moved it
                             // to the edit, so Enter arrives there and not at the OK button.
                             d.Key(VK_RETURN);
                             d.WaitClosed();
                         }),
              1);
    EXPECT_EQ(text, L"新");
}

// Here the result does not tell the endings apart: OK, Esc and the close box are all expected to
// give 1.
TEST(TextMessageDialogTest, ShowsTheTextEditableOnlyWhenAskedAndAlwaysAnswersOne) {
    struct Case {
        const char* name;
        // Passed on as the opener's last argument; 0 must leave the edit disabled, 1 enabled.
        int editEnabled;
        Act act;
    };
    const Case cases[] = {
        {"read-only, OK", 0, [](kwtest::DialogWindow& d) { d.Click(IDOK); }},
        {"read-only, Esc", 0, [](kwtest::DialogWindow& d) { d.Key(VK_ESCAPE); }},
        {"editable, close box", 1, [](kwtest::DialogWindow& d) { d.Close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kwtest::DialogDriver driver;
        int result = driver.Run([&] { return UIFunction::GetSimMsgDlg(L"4B22+2C25", L"钢筋信息", c.editEnabled); },
                                [&](kwtest::Screen& screen) {
                                    kwtest::DialogWindow d = screen.WaitDialog(L"钢筋信息");
                                    EXPECT_EQ(d.Text(IDC_TEXT_MSG_EDIT), L"4B22+2C25");
                                    EXPECT_EQ(d.IsEnabled(IDC_TEXT_MSG_EDIT), c.editEnabled != 0);
                                    // Esc does not depend on an enabled edit: without a focused
                                    // control in the dialog, Key posts to the dialog itself.
                                    c.act(d);
                                    d.WaitClosed();
                                });
        EXPECT_EQ(result, 1);
    }
}

}  // namespace
