// The post-pour-strip values dialog: its checks and example texts, and the
// dialog driven through the facade as a user meets it.
#include <frame/kw_common_ui_interface.h>
#include <rebar_dialogs/hjd_value_rules.h>
#include <resources/rebar_ids.h>

#include "driver/dialog_driver.h"
#include "support/sample_data.h"
#include "support/strings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kwtest::ws;

CStringArray list(std::initializer_list<const wchar_t*> entries) {
    CStringArray out;
    for (const wchar_t* entry : entries) out.Add(entry);
    return out;
}

std::vector<std::wstring> entries(const CStringArray& array) {
    std::vector<std::wstring> out;
    for (INT_PTR i = 0; i < array.GetSize(); ++i) out.push_back(ws(array[i]));
    return out;
}

// Accepts a range such as 250<=B<=650 or an upper bound alone, B<300 or B<=800. "250-650" fails
// for want of the letter and its signs, and a lower-case letter fails too.
const wchar_t kWidthCheck[] = L"(\\d+[<]=?B<=?\\d+)|(B[<=]\\d+)|(B<=\\d+)";

}  // namespace

TEST(HjdValueRulesTest, ValuesPassTheirChecks) {
    kwtest::SampleData sample;
    // The check is either a keyword or a pattern. "const" allows a formula built from the names in
    // constList, "zhengshu" a whole number, and an empty check anything; other texts are matched
    // as a pattern. constList separates its names with semicolons and matters for "const" alone.
    const struct {
        const wchar_t* text;
        const wchar_t* check;
        const wchar_t* constList;
        bool accepted;
    } cases[] = {
        // "" and "0" mean no value and pass whatever the check.
        {L"", kWidthCheck, L"", true},
        {L"0", L"const", L"HJDK", true},
        {L"0", L"zhengshu", L"", true},
        {L"250<=B<=650", kWidthCheck, L"", true},
        {L"B<300", kWidthCheck, L"", true},
        {L"250-650", kWidthCheck, L"", false},
        {L"HJDK/200+1", L"const", L"HJDK;La", true},
        {L"HJDK+2*La", L"const", L"HJDK;La", true},
        {L"HJDK+2*Lx", L"const", L"HJDK;La", false},
        {L"宽度", L"const", L"HJDK;La", false},
        {L"12", L"zhengshu", L"", true},
        {L"12a", L"zhengshu", L"", false},
        {L"随便", L"", L"", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rebar_dialogs::hjd_value_rules::ValueAccepted(c.text, c.check, c.constList), c.accepted)
            << ws(c.text) << " " << ws(c.check);
}

TEST(HjdValueRulesTest, TheLongestNameIsReplacedWhateverTheOrder) {
    // B stands before B1 on purpose. Replacing in list order would turn B1 into 梁宽1; trying the
    // longest name first gives 翼宽, so 2*(B+B1)+H becomes 2*(梁宽+翼宽)+梁高.
    const std::vector<std::pair<CString, CString>> names = {
        {L"HJDK", L"后浇带宽"}, {L"B", L"梁宽"}, {L"B1", L"翼宽"}, {L"H", L"梁高"}};
    EXPECT_EQ(ws(rebar_dialogs::hjd_value_rules::ReplaceParmNames(L"HJDK/200+1", names)), L"后浇带宽/200+1");
    EXPECT_EQ(ws(rebar_dialogs::hjd_value_rules::ReplaceParmNames(L"2*(B+B1)+H", names)), L"2*(梁宽+翼宽)+梁高");
    EXPECT_EQ(ws(rebar_dialogs::hjd_value_rules::ReplaceParmNames(L"", names)), L"");
}

TEST(HjdValueRulesTest, HintsBelongToTheirRows) {
    // A full list maps hint to row directly. A shorter one starts at row 2, so two hints serve
    // rows 2 and 3, one serves row 2, and row 1 stays without.
    const struct {
        CStringArray hints;
        std::vector<std::wstring> rows;
    } cases[] = {
        {list({L"a", L"b", L"c"}), {L"a", L"b", L"c"}},
        {list({L"b", L"c"}), {L"", L"b", L"c"}},
        {list({L"b"}), {L"", L"b", L""}},
        {list({}), {L"", L"", L""}},
    };
    for (const auto& c : cases)
        for (int row = 1; row <= 3; ++row)
            EXPECT_EQ(ws(rebar_dialogs::hjd_value_rules::HintOfRow(c.hints, row)), c.rows[size_t(row - 1)]) << row;
}

namespace {

struct ValuesRun {
    // Neither 1 nor 0, the two results of the dialog, so a missing result stands out.
    int result = -1;
    CStringArray out;
    std::vector<kwtest::MessageBoxRecord> boxes;
};

// The rows the scheme commands ask for, through the facade.
ValuesRun runValues(const std::function<void(kwtest::Screen&, kwtest::DialogWindow&)>& script,
                    const CStringArray& hints = list({L"", L"B:梁宽", L"H:梁高"})) {
    kwtest::SampleData sample;
    ValuesRun run;
    // A marker entry: it must be gone after OK, which replaces the list, and still be there after
    // cancel.
    run.out.Add(L"untouched");
    kwtest::DialogDriver driver;
    run.result = driver.Run(
        [&] {
            // Seven lists and texts run in parallel by row: names, values, checks, constants,
            // hints and examples, with the output last. Row 1 has no check, so the scheme name can
            // be anything.
            return CKwCommonUIInterface::Instance()->ShowSetValue(
                L"方案", list({L"方案名称", L"梁宽范围", L"梁高范围"}),
                list({L"方案1", L"250<=B<=650", L"250<=H<=650"}),
                list({L"", kWidthCheck, L"(\\d+[<]=?H<=?\\d+)|(H[<=]\\d+)|(H<=\\d+)"}), list({L"", L"", L""}), hints,
                list({L"如:方案1", L"如:250<=B<=650", L"如:250<=H<=650"}), run.out);
        },
        [&](kwtest::Screen& screen) {
            kwtest::DialogWindow d = screen.WaitDialog(L"方案");
            script(screen, d);
            // The script itself closes the dialog; this waits until it is gone before the result
            // is read.
            d.WaitClosed();
        });
    run.boxes = driver.MessageBoxes();
    return run;
}

}  // namespace

TEST(HjdValuesDialogTest, ShowsTheRowsUpperCasesRowOneAndRefusesMalformedRanges) {
    std::vector<std::wstring> shown;
    const ValuesRun run = runValues([&](kwtest::Screen& screen, kwtest::DialogWindow& d) {
        // Read before anything is typed, so these are the texts passed in. The first example is ""
        // because row 1's hint and the texts of the other rows are compared as the dialog shows
        // them.
        for (int id : {IDC_HJD_NAME1, IDC_HJD_NAME3, IDC_HJD_VALUE2, IDC_HJD_EXAMPLE1, IDC_HJD_EXAMPLE2})
            shown.push_back(ws(d.Text(id)));
        d.Type(IDC_HJD_VALUE1, L"fa-a");
        d.Type(IDC_HJD_VALUE2, L"250-650");  // leaving row 1 upper-cases it
        shown.push_back(ws(d.Text(IDC_HJD_VALUE1)));
        d.Type(IDC_HJD_VALUE3, L"h<600");  // leaving row 2 refuses its text and keeps it
        screen.WaitMessageBox().Answer(IDOK);
        shown.push_back(ws(d.Text(IDC_HJD_VALUE2)));
        // Two boxes follow from one click, and both must be answered in turn before the edits can
        // be used again.
        d.Click(IDOK);  // leaving row 3 refuses "h<600" (the case is kept), then OK stops at row 2
        screen.WaitMessageBox().Answer(IDOK);
        screen.WaitMessageBox().Answer(IDOK);
        shown.push_back(ws(d.Text(IDC_HJD_VALUE3)));
        d.Type(IDC_HJD_VALUE2, L"B<=800");
        // "0" stands for no value and passes the height check although it doesn't match the
        // pattern.
        d.Type(IDC_HJD_VALUE3, L"0");
        d.Type(IDC_HJD_VALUE1, L"fb");
        d.Key(VK_RETURN);  // OK without leaving the edit still upper-cases row 1
    });
    EXPECT_EQ(shown, (std::vector<std::wstring>{L"方案名称", L"梁高范围", L"250<=B<=650", L"", L"如:250<=B<=650",
                                                L"FA-A", L"250-650", L"h<600"}));
    // The three boxes are row 2 refused on leaving, row 3 refused on leaving, and row 2 refused
    // again by OK. The refused texts stay in the edits for the user to correct.
    ASSERT_EQ(run.boxes.size(), 3u);
    for (const auto& box : run.boxes) EXPECT_EQ(ws(box.text), L"输入不合法!");
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(entries(run.out), (std::vector<std::wstring>{L"FB", L"B<=800", L"0"}));
}

TEST(HjdValuesDialogTest, CancelLeavesTheOutputAndShortChecksOrConstantListsAreRefused) {
    const ValuesRun run = runValues([](kwtest::Screen&, kwtest::DialogWindow& d) {
        d.Type(IDC_HJD_VALUE1, L"x");
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(run.result, 0);
    // The marker is still the sole entry, so the "x" typed before the cancel did not reach the
    // caller.
    EXPECT_EQ(entries(run.out), (std::vector<std::wstring>{L"untouched"}));

    CStringArray out;
    const CStringArray three = list({L"a", L"b", L"c"}), two = list({L"a", L"b"});
    auto* ui = CKwCommonUIInterface::Instance();
    // The constants list has two entries and the next call has no checks at all. Both return 0
    // without opening a window; there is no driver here to close one, so a dialog would block the
    // test.
    EXPECT_EQ(ui->ShowSetValue(L"", three, three, three, two, three, three, out), 0);
    EXPECT_EQ(ui->ShowSetValue(L"", three, three, list({}), three, three, three, out), 0);
    EXPECT_EQ(out.GetSize(), 0);
}

// Names and values of another length than three leave the labels and edits
// as the template has them; with four checks the edits are checked on OK only.
TEST(HjdValuesDialogTest, NamesAndValuesOfAnotherLengthLeaveTheTemplatesRows) {
    kwtest::SampleData sample;
    std::vector<std::wstring> shown;
    CStringArray out;
    kwtest::DialogDriver driver;
    const int result = driver.Run(
        [&] {
            // Two names and four values don't fit the three rows, so neither is shown. The title
            // is empty as well, and the window keeps its own caption, 设置值, by which the script
            // finds it.
            return CKwCommonUIInterface::Instance()->ShowSetValue(
                L"", list({L"甲", L"乙"}), list({L"1", L"2", L"3", L"4"}), list({L"", L"", L"zhengshu", L""}),
                list({L"", L"", L""}), list({}), list({}), out);
        },
        [&](kwtest::Screen& screen) {
            kwtest::DialogWindow d = screen.WaitDialog(L"设置值");
            for (int id : {IDC_HJD_NAME1, IDC_HJD_NAME3, IDC_HJD_VALUE1, IDC_HJD_VALUE3})
                shown.push_back(ws(d.Text(id)));
            d.Type(IDC_HJD_VALUE1, L"ab");
            // Not refused when the focus moves on, since there are four checks; the one message
            // box of this test comes from OK.
            d.Type(IDC_HJD_VALUE3, L"12a");
            d.Click(IDOK);
            screen.WaitMessageBox().Answer(IDOK);
            d.Type(IDC_HJD_VALUE3, L"12");
            d.Key(VK_RETURN);
            d.WaitClosed();
        });
    EXPECT_EQ(shown, (std::vector<std::wstring>{L"值1", L"值3", L"", L""}));
    ASSERT_EQ(driver.MessageBoxes().size(), 1u);
    EXPECT_EQ(ws(driver.MessageBoxes()[0].text), L"输入不合法!");
    EXPECT_EQ(result, 1);
    // Three entries come back, one for each edit, although four values were passed in. Row 1 is
    // upper-cased here too.
    EXPECT_EQ(entries(out), (std::vector<std::wstring>{L"AB", L"", L"12"}));
}

TEST(HjdValuesDialogTest, TheQuestionButtonsToggleTheRowsHints) {
    std::vector<std::wstring> texts;
    std::vector<bool> visible;
    const ValuesRun run = runValues(
        [&](kwtest::Screen& screen, kwtest::DialogWindow& d) {
            // The hint window is reused for all rows: the handle found here stays valid for every
            // later step, and just its text and visibility change.
            d.Click(IDC_HJD_HINT2);
            kwtest::DialogWindow hint = screen.WaitDialog(L"变量信息说明");
            texts.push_back(ws(hint.Text(IDC_HJD_HINT_TEXT)));
            visible.push_back(IsWindowVisible(hint.Handle()) != FALSE);
            // Row 1 has no hint, because a list of two starts at row 2, so the text becomes empty.
            d.Click(IDC_HJD_HINT1);  // another row's button while showing: new text, hidden
            texts.push_back(ws(hint.Text(IDC_HJD_HINT_TEXT)));
            visible.push_back(IsWindowVisible(hint.Handle()) != FALSE);
            // The window is hidden at this point, so the click shows it again with row 3's text;
            // the same button once more hides it.
            d.Click(IDC_HJD_HINT3);
            texts.push_back(ws(hint.Text(IDC_HJD_HINT_TEXT)));
            visible.push_back(IsWindowVisible(hint.Handle()) != FALSE);
            d.Click(IDC_HJD_HINT3);
            visible.push_back(IsWindowVisible(hint.Handle()) != FALSE);
            d.Click(IDCANCEL);
        },
        list({L"B:梁宽\r\nB1:翼宽", L"H:梁高"}));
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"B:梁宽\r\nB1:翼宽", L"", L"H:梁高"}));
    EXPECT_EQ(visible, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(run.result, 0);
}
