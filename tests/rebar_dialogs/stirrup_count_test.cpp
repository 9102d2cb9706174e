// The stirrup-count calculator: its counting and zone rules, and the dialog
// driven as a user meets it on the sample stirrup drawing.
#include <frame/globel_function.h>
#include <rebar_dialogs/stirrup_count_rules.h>
#include <resources/rebar_ids.h>

#include "driver/dialog_driver.h"
#include "support/sample_data.h"
#include "support/strings.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

using kwtest::ws;

// Each zone's height over its own spacing, then what is left of H over A4, plus one closing
// stirrup.
const wchar_t kFormula[] = L"A/A1+B/A2+C/A3+(H-A-B-C)/A4+1";

// A, B, C, H, A1, A2, A3, A4.
rebar_dialogs::StirrupZones zones(const wchar_t* a, const wchar_t* b, const wchar_t* c, const wchar_t* h,
                                  const wchar_t* a1, const wchar_t* a2, const wchar_t* a3, const wchar_t* a4) {
    // Filled by position, so the order matters: index 0 is A, 3 is H, 4 is A1 and 7 is A4. The
    // grid rows typed into further down follow the same order.
    return {a, b, c, h, a1, a2, a3, a4};
}

}  // namespace

// Each case gives a formula, its zones and either a count or a fault text. Fractions round up, so
// H/A4+0.2 = 20.2 gives 21 while an exact 20 stays 20. Rounding comes before the range check:
// 2147483646.5 becomes INT_MAX and -2147483648.5 becomes INT_MIN, and both pass, while H*1000000 =
// 3000000000 is refused.
TEST(StirrupCountRulesTest, CountsRoundUpAndZeroZonesCountNothing) {
    // By the formula this is 5 + 5 + 0 + 2000/200 + 1 = 21. C/A3 is 0/0 here and has to count as
    // nothing, not as an error. The same holds for the remainder when A and B fill H: 15 + 15 + 0
    // + 0 + 1 = 31 with A4 at 0.
    const auto defaults = zones(L"500", L"500", L"0", L"3000", L"100", L"100", L"0", L"200");
    const struct {
        const wchar_t* formula;
        rebar_dialogs::StirrupZones zones;
        int count;
        const wchar_t* fault;
    } cases[] = {
        {kFormula, defaults, 21, L""},
        // A1 goes with A and A2 with B: 6 + 10 + 0 + 9.5 + 1 = 26.5.
        {kFormula, zones(L"600", L"500", L"0", L"3000", L"100", L"50", L"0", L"200"), 27, L""},
        {L"H/A4+0.2", zones(L"0", L"0", L"0", L"4000", L"0", L"0", L"0", L"200"), 21, L""},
        {L"H/A4", zones(L"0", L"0", L"0", L"4000", L"0", L"0", L"0", L"200"), 20, L""},
        {kFormula, zones(L"1500", L"1500", L"0", L"3000", L"100", L"100", L"0", L"0"), 31, L""},
        // A zone of some height needs a spacing to be counted.
        {kFormula, zones(L"500", L"500", L"0", L"3000", L"0", L"100", L"0", L"200"), -1,
         L"A1不能为0：高度不为0的区段须有间距"},
        {kFormula, zones(L"500", L"500", L"300", L"3000", L"100", L"100", L"0", L"200"), -1,
         L"A3不能为0：高度不为0的区段须有间距"},
        {kFormula, zones(L"500", L"500", L"0", L"3000", L"100", L"100", L"0", L"0"), -1,
         L"A4不能为0：高度不为0的区段须有间距"},
        {L"A/A1+", defaults, -1, L"计算公式无法计算，请检查公式!"},
        {L"A/X", defaults, -1, L"计算公式无法计算，请检查公式!"},
        // Counts past an int are refused, not wrapped.
        {L"H*1000000", defaults, -1, L"箍筋根数超出范围，请检查公式和参数!"},
        {L"-H*1000000", defaults, -1, L"箍筋根数超出范围，请检查公式和参数!"},
        {L"2147483647", defaults, INT_MAX, L""},
        {L"2147483646.5", defaults, INT_MAX, L""},
        {L"-2147483648.5", defaults, INT_MIN, L""},
    };
    for (const auto& c : cases) {
        // Reset for each case to the value that the faulty cases expect, so a count written
        // despite a fault would show up.
        int count = -1;
        EXPECT_EQ(ws(rebar_dialogs::StirrupCount(c.formula, c.zones, count)), c.fault) << ws(c.formula);
        EXPECT_EQ(count, c.count) << ws(c.formula);
    }
}

// The check made on an edit, apart from the count. The zones may not add up to more than H (2600 +
// 500 > 3000), and a spacing may not exceed the height of its zone. For A4 that height is the
// remainder: with H at 1100 it is 100, less than 200. A spacing of 100 for the empty zone C fails
// in the same way, 100 > 0.
TEST(StirrupCountRulesTest, EachEditMustFitTheHeightAndSpacings) {
    const std::pair<rebar_dialogs::StirrupZones, const wchar_t*> cases[] = {
        {zones(L"500", L"500", L"0", L"3000", L"100", L"100", L"0", L"200"), L""},
        {zones(L"2600", L"500", L"0", L"3000", L"100", L"100", L"0", L"200"), L"A+B+C>H不符合要求"},
        {zones(L"500", L"500", L"0", L"3000", L"600", L"100", L"0", L"200"), L"间距>高度  不符合要求"},
        {zones(L"500", L"500", L"0", L"1100", L"100", L"100", L"0", L"200"), L"间距>高度  不符合要求"},
        {zones(L"500", L"500", L"0", L"3000", L"100", L"100", L"100", L"200"), L"间距>高度  不符合要求"},
        // A zone's height and its spacing are typed one after the other: a
        // zone without a spacing is left to the count.
        {zones(L"500", L"500", L"0", L"3000", L"0", L"100", L"0", L"200"), L""},
        {zones(L"500", L"500", L"300", L"3000", L"100", L"100", L"0", L"200"), L""},
        {zones(L"500", L"500", L"0", L"3000", L"100", L"100", L"0", L"0"), L""},
    };
    // The failure label shows A and A1, the values at index 0 and 4.
    for (const auto& [z, fault] : cases)
        EXPECT_EQ(ws(rebar_dialogs::StirrupZoneError(z)), fault) << ws(z[0] + L" " + z[4]);
}

namespace {

// Puts the focus on the value cell of a row (from 0) as a click does, types
// the text and commits it with Enter.
void enterValue(kwtest::DialogWindow& d, int row, const wchar_t* text) {
    HWND grid = d.Control(IDC_GJJSGS_GRID);
    // Client coordinates of the cell: row 0 is clicked at y 32 and row 5 at y 132. They are tied
    // to the grid's header and row heights, so a change of that layout makes the clicks land on
    // another cell.
    const LPARAM at = MAKELPARAM(110 + 45, 22 + 20 * row + 10);
    // Posted rather than sent: the call returns at once, and the dialog's thread takes the press
    // and the release from its queue in this order.
    PostMessageW(grid, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(grid, WM_LBUTTONUP, 0, at);
    d.Type(IDC_GJJSGS_GRID, text);
    d.Key(VK_RETURN);
}

// What remains to be checked once the dialog has closed: its return value, the handed-back count
// and the message boxes in the order they appeared.
struct CalculatorRun {
    int result;
    CString count;
    std::vector<kwtest::MessageBoxRecord> boxes;
};

// Runs the calculator on the sample data while the script plays the user. The script has to end
// with a click that closes the dialog, because the wait for closing follows it directly.
CalculatorRun runCalculator(const std::function<void(kwtest::Screen&, kwtest::DialogWindow&)>& script) {
    kwtest::SampleData sample;
    CalculatorRun run;
    // A text that no calculation yields, so a dialog that leaves the count alone can be told from
    // one that writes it.
    run.count = L"unchanged";
    kwtest::DialogDriver driver;
    run.result = driver.Run([&] { return Globel_Function::GetCalGJGSDlg(L"柱", run.count, nullptr); },
                            [&](kwtest::Screen& screen) {
                                kwtest::DialogWindow d = screen.WaitDialog(L"箍筋根数计算器");
                                script(screen, d);
                                d.WaitClosed();
                            });
    run.boxes = driver.MessageBoxes();
    return run;
}

}  // namespace

TEST(StirrupCalculatorTest, TheDefaultsCountTwentyOneAndOKHandsBackATypedResult) {
    CString shown;
    const CalculatorRun run = runCalculator([&](kwtest::Screen&, kwtest::DialogWindow& d) {
        // Read before the typing below replaces it; the captured string outlives the dialog, so it
        // can be compared afterwards.
        shown = d.Text(IDC_GJJSGS_RESULT);
        d.Type(IDC_GJJSGS_RESULT, L"99");
        d.Click(IDOK);
    });
    EXPECT_EQ(ws(shown), L"21");
    EXPECT_TRUE(run.boxes.empty());
    EXPECT_EQ(run.result, 1);
    // The typed text comes back as it stands; OK does not put the computed 21 in its place.
    EXPECT_EQ(ws(run.count), L"99");
}

TEST(StirrupCalculatorTest, AcceptedValuesRecountAndRefusedOnesKeepTheCell) {
    std::vector<std::wstring> shown;
    const CalculatorRun run = runCalculator([&](kwtest::Screen& screen, kwtest::DialogWindow& d) {
        // Row 0 is A and row 5 is A2, which gives 6 + 10 + 0 + 9.5 + 1 = 26.5, shown as 27.
        enterValue(d, 0, L"600");
        enterValue(d, 5, L"50");
        shown.push_back(ws(d.Text(IDC_GJJSGS_RESULT)));
        // Refused in turn: A = 2600 with B = 500 exceeds H, A1 = 700 exceeds the A of 600 just
        // entered, and "abc" is no number.
        const std::pair<int, const wchar_t*> refused[] = {{0, L"2600"}, {4, L"700"}, {2, L"abc"}};
        for (const auto& [row, text] : refused) {
            enterValue(d, row, text);
            screen.WaitMessageBox().Answer(IDOK);
            d.Key(VK_ESCAPE);  // gives up the refused edit
        }
        // Still 27, so none of the refused values entered the count.
        shown.push_back(ws(d.Text(IDC_GJJSGS_RESULT)));
        d.Click(IDOK);
    });
    EXPECT_EQ(shown, (std::vector<std::wstring>{L"27", L"27"}));
    ASSERT_EQ(run.boxes.size(), 3u);
    EXPECT_EQ(ws(run.boxes[0].text), L"A+B+C>H不符合要求");
    EXPECT_EQ(ws(run.boxes[1].text), L"间距>高度  不符合要求");
    // The message numbers rows and columns from 1, so grid row 2 is named as row 3.
    EXPECT_EQ(ws(run.boxes[2].text), L"3行2列：abc不符合格式");
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(ws(run.count), L"27");
}

// A zone is added height first and removed spacing first; in between the
// zone has no spacing and gives no count, and OK stays open.
TEST(StirrupCalculatorTest, AZoneIsTypedInOneEditAfterTheOther) {
    std::vector<std::wstring> shown;
    const CalculatorRun run = runCalculator([&](kwtest::Screen& screen, kwtest::DialogWindow& d) {
        // The height alone passes the edit check, but A3 is still 0. The count therefore fails, a
        // message appears and the result box is emptied.
        enterValue(d, 2, L"300");  // C
        screen.WaitMessageBox().Answer(IDOK);
        shown.push_back(ws(d.Text(IDC_GJJSGS_RESULT)));
        // OK counts again and meets the same fault, which is why the A3 message is expected twice.
        d.Click(IDOK);
        screen.WaitMessageBox().Answer(IDOK);
        // The sum is 22.5, shown as 23.
        enterValue(d, 6, L"100");  // A3: 5 + 5 + 3 + 8.5 + 1
        shown.push_back(ws(d.Text(IDC_GJJSGS_RESULT)));
        // A is still 500 and now lacks a spacing, so the result empties again until A itself is
        // set to 0.
        enterValue(d, 4, L"0");  // A1
        screen.WaitMessageBox().Answer(IDOK);
        shown.push_back(ws(d.Text(IDC_GJJSGS_RESULT)));
        enterValue(d, 0, L"0");  // A: 0 + 5 + 3 + 11 + 1
        shown.push_back(ws(d.Text(IDC_GJJSGS_RESULT)));
        d.Click(IDOK);
    });
    EXPECT_EQ(shown, (std::vector<std::wstring>{L"", L"23", L"", L"20"}));
    std::vector<std::wstring> boxes;
    for (const auto& box : run.boxes) boxes.push_back(ws(box.text));
    EXPECT_EQ(boxes,
              (std::vector<std::wstring>{L"A3不能为0：高度不为0的区段须有间距", L"A3不能为0：高度不为0的区段须有间距",
                                         L"A1不能为0：高度不为0的区段须有间距"}));
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(ws(run.count), L"20");
}

TEST(StirrupCalculatorTest, AFormulaThatGivesNoCountKeepsTheDialogOpen) {
    std::vector<std::wstring> shown;
    const CalculatorRun run = runCalculator([&](kwtest::Screen& screen, kwtest::DialogWindow& d) {
        // The two ways to get no count: a formula that cannot be worked out, and one whose value,
        // 3000000000, does not fit an int.
        for (const wchar_t* formula : {L"A/A1+", L"H*1000000"}) {
            d.Type(IDC_GJJSGS_FORMULA, formula);
            d.Click(IDOK);  // the edit loses the focus first, then OK checks again
            screen.WaitMessageBox().Answer(IDOK);
            screen.WaitMessageBox().Answer(IDOK);
            shown.push_back(ws(d.Text(IDC_GJJSGS_RESULT)));
        }
        // 3000/200 = 15. This formula adds no closing stirrup, and OK now closes without a further
        // message.
        d.Type(IDC_GJJSGS_FORMULA, L"H/A4");
        d.Click(IDOK);
    });
    EXPECT_EQ(shown, (std::vector<std::wstring>{L"", L""}));
    ASSERT_EQ(run.boxes.size(), 4u);
    // Each formula raises two boxes, so index 0 opens the first pair and index 2 the second.
    EXPECT_EQ(ws(run.boxes[0].text), L"计算公式无法计算，请检查公式!");
    EXPECT_EQ(ws(run.boxes[2].text), L"箍筋根数超出范围，请检查公式和参数!");
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(ws(run.count), L"15");
}

TEST(StirrupCalculatorTest, CloseLeavesTheResultUnchanged) {
    const CalculatorRun run = runCalculator([](kwtest::Screen&, kwtest::DialogWindow& d) { d.Click(IDCANCEL); });
    EXPECT_EQ(run.result, 0);
    EXPECT_EQ(ws(run.count), L"unchanged");
}
