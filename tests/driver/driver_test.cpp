// The driver itself: boxes are caught and answered, and a run that leaves a
// box unanswered, waits in vain or never lets the code return fails quickly
// instead of hanging.
#include "driver_test_ids.h"

#include "driver/dialog_driver.h"
#include "support/strings.h"

#include <mfc/afx.h>
#include <mfc/controls.h>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

// A short wait for the run meant to fail by waiting in vain. The runs that
// fail on a window must see it first, so they keep the full wait: a loaded
// machine can take longer than the short one to show a box or a file dialog.
constexpr DWORD kShortWait = 400;
// How long a dialog stays busy with one message, for the run that waits for it in vain.
constexpr DWORD kBusyFor = 2500;

int askQuestion() { return MessageBoxW(nullptr, L"是否删除", L"提示", MB_YESNO | MB_ICONQUESTION); }

TEST(DialogDriverTest, CatchesRecordsAndAnswersAMessageBox) {
    kwtest::DialogDriver driver;
    int answer = driver.Run(askQuestion, [](kwtest::Screen& screen) {
        kwtest::MessageBoxWindow box = screen.WaitMessageBox();
        EXPECT_EQ(box.Text(), L"是否删除");
        EXPECT_EQ(box.Caption(), L"提示");
        EXPECT_EQ(box.Flags(), UINT(MB_YESNO | MB_ICONQUESTION));
        box.Answer(IDNO);
    });
    EXPECT_EQ(answer, IDNO);
    ASSERT_EQ(driver.MessageBoxes().size(), 1u);
    EXPECT_TRUE(driver.MessageBoxes()[0].expected);
    EXPECT_EQ(driver.MessageBoxes()[0].buttons, (std::vector<int>{IDYES, IDNO}));
}

TEST(DialogDriverTest, AnUnansweredMessageBoxFailsTheRunAndIsClosed) {
    kwtest::DialogDriver driver;
    int answer = 0;
    EXPECT_NONFATAL_FAILURE(answer = driver.Run(askQuestion, [](kwtest::Screen&) {}),
                            "unexpected message box \"是否删除\"");
    EXPECT_EQ(answer, IDNO);  // the driver's answer: No, as the box offers no Cancel
    ASSERT_EQ(driver.MessageBoxes().size(), 1u);
    EXPECT_FALSE(driver.MessageBoxes()[0].expected);
}

TEST(DialogDriverTest, AWaitForAWindowThatNeverComesFails) {
    kwtest::DialogDriver driver({kShortWait});
    EXPECT_NONFATAL_FAILURE(driver.Run([] { return 0; }, [](kwtest::Screen& screen) { screen.WaitMessageBox(); }),
                            "no message box appeared");
}

TEST(DialogDriverTest, AWindowOfTheWrongKindFailsTheWait) {
    kwtest::DialogDriver driver;
    EXPECT_NONFATAL_FAILURE(driver.Run(askQuestion, [](kwtest::Screen& screen) { screen.WaitDialog(); }),
                            "unexpected message box \"是否删除\" (caption \"提示\") while waiting for a dialog");
}

// Enter and Esc end the dialog with the press; the release that follows
// finds the window gone, which must never fail the run. Many real closes
// in a row, so that every order of the two threads comes up.
TEST(DialogDriverTest, KeysThatCloseTheDialogCloseItEveryTime) {
    struct Case {
        UINT key;
        bool inEdit;  // pressed in the edit, else at the default button
        INT_PTR result;
    };
    const Case cases[] = {
        {VK_RETURN, false, IDOK}, {VK_ESCAPE, false, IDCANCEL}, {VK_RETURN, true, IDOK}, {VK_ESCAPE, true, IDCANCEL}};
    for (int round = 0; round < 25; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "round " << round << ", key " << c.key << (c.inEdit ? " in the edit" : ""));
            CDialog dialog(IDD_KEYS);
            kwtest::DialogDriver driver;
            INT_PTR result = driver.Run([&] { return dialog.DoModal(); },
                                        [&](kwtest::Screen& screen) {
                                            kwtest::DialogWindow d = screen.WaitDialog(L"按键");
                                            if (c.inEdit) d.Type(IDC_KEYS_TEXT, L"1");
                                            d.Key(c.key);
                                            d.WaitClosed();
                                        });
            ASSERT_EQ(result, c.result);
        }
    }
}

// Code the script hands to the dialog runs on the dialog's thread, after the
// input posted before it, and what it returns or raises comes back.
TEST(DialogDriverTest, CodeHandedToTheDialogRunsOnItsThreadAfterTheInputBeforeIt) {
    CDialog dialog(IDD_KEYS);
    const DWORD dialogThread = GetCurrentThreadId();
    DWORD scriptThread = 0, ranOn = 0;
    CString typed;
    bool raisedInScript = false;
    kwtest::DialogDriver driver;
    INT_PTR result = driver.Run(
        [&] { return dialog.DoModal(); },
        [&](kwtest::Screen& screen) {
            kwtest::DialogWindow d = screen.WaitDialog(L"按键");
            scriptThread = GetCurrentThreadId();
            ranOn = d.OnDialogThread([] { return GetCurrentThreadId(); });
            // Typed but not waited for: the code still comes after it.
            PostMessageW(d.Control(IDC_KEYS_TEXT), WM_CHAR, L'7', 1);
            typed = d.OnDialogThread([&] { return dialog.GetDlgItem(IDC_KEYS_TEXT)->GetWindowText(); });
            try {
                d.OnDialogThread([] { throw std::runtime_error("raised on the dialog's thread"); });
            } catch (const std::runtime_error&) {
                raisedInScript = true;
            }
            d.Click(IDOK);
            d.WaitClosed();
        });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(ranOn, dialogThread);
    EXPECT_NE(scriptThread, dialogThread);
    EXPECT_EQ(typed, L"7");
    EXPECT_TRUE(raisedInScript);
}

// A dialog busy with a message does not come to the code in time: the wait
// fails, and the code, which holds the script's references, does not run
// when the dialog handles its messages again.
TEST(DialogDriverTest, CodeTheDialogDoesNotComeToInTimeFailsTheWaitAndNeverRuns) {
    class SlowDialog : public CDialog {
    public:
        SlowDialog() : CDialog(IDD_KEYS) {}
        void OnOK() override { Sleep(kBusyFor); }  // and stays open
    } dialog;
    bool ran = false;
    kwtest::DialogDriver driver({kBusyFor / 2});
    INT_PTR result = 0;
    EXPECT_NONFATAL_FAILURE(result = driver.Run([&] { return dialog.DoModal(); },
                                                [&](kwtest::Screen& screen) {
                                                    kwtest::DialogWindow d = screen.WaitDialog(L"按键");
                                                    PostMessageW(d.Handle(), WM_COMMAND, IDOK, 0);
                                                    d.OnDialogThread([&] { ran = true; });
                                                }),
                            "the program's thread did not come to run the code");
    EXPECT_EQ(result, IDCANCEL);  // closed by the driver
    EXPECT_FALSE(ran);
}

// A tree is read whole, folded branches too, in the order it lists its
// items, with each item's depth and check box.
TEST(DialogDriverTest, ATreeIsReadWithEveryItemsDepthAndCheckBox) {
    constexpr int kTree = 2001;
    class TreeDialog : public CDialog {
    public:
        TreeDialog() : CDialog(IDD_KEYS) {}
        BOOL OnInitDialog() override {
            CDialog::OnInitDialog();
            m_tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_CHECKBOXES, CRect(0, 0, 100, 40), this, kTree);
            HTREEITEM floor = m_tree.InsertItem(L"一层");
            m_tree.InsertItem(L"框架梁", m_tree.InsertItem(L"梁", floor));
            m_column = m_tree.InsertItem(L"柱", floor);
            m_tree.InsertItem(L"二层");
            return TRUE;
        }
        CTreeCtrl m_tree;
        HTREEITEM m_column = nullptr;
    } dialog;
    std::vector<kwtest::TreeItem> items;
    kwtest::DialogDriver driver;
    driver.Run([&] { return dialog.DoModal(); },
               [&](kwtest::Screen& screen) {
                   kwtest::DialogWindow d = screen.WaitDialog(L"按键");
                   // Ticked once the tree has painted: it sets up its check boxes on the way.
                   RedrawWindow(d.Control(kTree), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
                   d.OnDialogThread([&] { dialog.m_tree.SetCheck(dialog.m_column, TRUE); });
                   items = d.TreeItems(kTree);
                   d.Click(IDOK);
                   d.WaitClosed();
               });
    std::vector<std::tuple<std::wstring, int, int>> seen;
    for (const kwtest::TreeItem& item : items) seen.emplace_back(item.text.GetString(), item.depth, item.stateImage);
    EXPECT_EQ(seen, (std::vector<std::tuple<std::wstring, int, int>>{
                        {L"一层", 0, 1}, {L"梁", 1, 1}, {L"框架梁", 2, 1}, {L"柱", 1, 2}, {L"二层", 0, 1}}));
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[3].handle, dialog.m_column);
}

// The system's Open dialog, as a host would show it without the layer.
BOOL openFile() {
    wchar_t name[MAX_PATH] = L"";
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof(ofn);
    ofn.lpstrFile = name;
    ofn.nMaxFile = MAX_PATH;
    ofn.Flags = OFN_EXPLORER;
    return GetOpenFileNameW(&ofn);
}

TEST(DialogDriverTest, AFileDialogIsNotTakenForAMessageBoxAndIsCancelledWhenUnexpected) {
    kwtest::DialogDriver driver;
    BOOL opened = TRUE;
    EXPECT_NONFATAL_FAILURE(opened = driver.Run(openFile, [](kwtest::Screen& screen) { screen.WaitMessageBox(); }),
                            "unexpected file dialog");
    EXPECT_FALSE(opened);
    EXPECT_TRUE(driver.MessageBoxes().empty());
}

}  // namespace
