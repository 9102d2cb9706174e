// The five-button message box, opened through the facade as a host opens it.
#include "driver/dialog_driver.h"
#include "support/strings.h"

#include <frame/kw_common_ui_interface.h>
#include <resources/resource.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Act = std::function<void(kwtest::DialogWindow&)>;

// Opens the box with the caller's captions and lets the script act on it.
int runBox(const Act& act, const CString& yes = L"覆盖") {
    // The returned code is the facade's own. The script's act must answer the box, because the
    // script then waits for it to close.
    kwtest::DialogDriver driver;
    return driver.Run(
        [&] {
            return CKwCommonUIInterface::Instance()->ShowKwMessageBox(L"构件重名", L"是否覆盖同名构件?", L"全部覆盖",
                                                                      yes, L"跳过", L"全部跳过", L"放弃");
        },
        [&](kwtest::Screen& screen) {
            kwtest::DialogWindow box = screen.WaitDialog(L"构件重名");
            EXPECT_EQ(box.Text(IDC_KWMSG_TEXT), L"是否覆盖同名构件?");
            act(box);
            box.WaitClosed();
        });
}

TEST(KwMessageBoxDialogTest, EachButtonShowsTheCallersCaptionAndGivesItsCode) {
    struct Case {
        int button;
        const wchar_t* caption;
        int code;
    };
    // The codes run from 1 to 5 in the order in which the facade takes the captions: yes to all,
    // yes, no, no to all, cancel.
    const Case cases[] = {
        {IDC_KWMSG_YESTOALL, L"全部覆盖", 1}, {IDC_KWMSG_YES, L"覆盖", 2},    {IDC_KWMSG_NO, L"跳过", 3},
        {IDC_KWMSG_NOTOALL, L"全部跳过", 4},  {IDC_KWMSG_CANCEL, L"放弃", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(runBox([&](kwtest::DialogWindow& box) {
                      // The caption is read before the click, since the click closes the box.
                      EXPECT_EQ(box.Text(c.button), c.caption);
                      box.Click(c.button);
                  }),
                  c.code);
    }
}

TEST(KwMessageBoxDialogTest, EscAndClosingTheWindowGiveTheCancelCode) {
    // Neither way presses a button, yet both must give 5, the same code as the cancel button, so a
    // caller has a single case to handle.
    EXPECT_EQ(runBox([](kwtest::DialogWindow& box) { box.Key(VK_ESCAPE); }), 5);
    EXPECT_EQ(runBox([](kwtest::DialogWindow& box) { box.Close(); }), 5);
}

TEST(KwMessageBoxDialogTest, AnEmptyCaptionLeavesTheButtonBlankButItStillAnswers) {
    // The empty text replaces only the yes caption. It stays blank and is not filled with the
    // short form's default, and the button still gives 2.
    EXPECT_EQ(runBox(
                  [](kwtest::DialogWindow& box) {
                      EXPECT_EQ(box.Text(IDC_KWMSG_YES), L"");
                      box.Click(IDC_KWMSG_YES);
                  },
                  L""),
              2);
}

TEST(KwMessageBoxDialogTest, TheShortFormShowsTheDefaultCaptions) {
    kwtest::DialogDriver driver;
    // Only the title and text are passed here, so the five captions checked below come from the
    // facade.
    int code = driver.Run([] { return CKwCommonUIInterface::Instance()->ShowKwMessageBox(L"提示", L"覆盖吗?"); },
                          [](kwtest::Screen& screen) {
                              kwtest::DialogWindow box = screen.WaitDialog(L"提示");
                              const std::pair<int, const wchar_t*> captions[] = {
                                  {IDC_KWMSG_YESTOALL, L"全是"}, {IDC_KWMSG_YES, L"是"},      {IDC_KWMSG_NO, L"否"},
                                  {IDC_KWMSG_NOTOALL, L"全否"},  {IDC_KWMSG_CANCEL, L"取消"},
                              };
                              for (const auto& [id, caption] : captions) EXPECT_EQ(box.Text(id), caption);
                              box.Click(IDC_KWMSG_YES);
                              box.WaitClosed();
                          });
    // The short form uses the same codes as the full one: yes is 2.
    EXPECT_EQ(code, 2);
}

}  // namespace
