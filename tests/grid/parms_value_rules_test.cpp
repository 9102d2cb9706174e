// The component-parameter grid's rules that need no window.
#include <controls/parms_value_rules.h>

#include <mfc/exceptions.h>

#include "support/strings.h"

#include <gtest/gtest.h>

namespace {

using namespace controls;

// Both functions get the row's component type, its name and a third text, here "自定义". That third
// text comes back only for certain names. The other rows get one of two fixed wordings, and the
// cell and its editor may differ for the same row.
TEST(ParmsValueRulesTest, ComputedRowsAreWordedByComponentTypeAndName) {
    struct Case {
        int comtype;
        const wchar_t* name;
        const wchar_t* cell;
        const wchar_t* editor;
    };
    // Some names count only together with a type: X_wzcd gives "按设置计算" under 811 and 902, while
    // fjpz gives it under 1103 and 1105 but not under 811. In five rows the cell and the editor
    // differ; tgzdzf under 202 shows "按设置计算", yet its editor opens with "按规范计算".
    const Case cases[] = {
        {101, L"anything", L"按规范计算", L"按规范计算"},
        {102, L"gzqtqdbgz", L"按设置计算", L"按设置计算"},
        {811, L"X_wzcd", L"按设置计算", L"按设置计算"},
        {814, L"Sx_wzcd", L"按设置计算", L"按设置计算"},
        {902, L"X_wzcd", L"按设置计算", L"按设置计算"},
        {1103, L"fjpz", L"按设置计算", L"按设置计算"},
        {1105, L"fjpz", L"按设置计算", L"按设置计算"},
        {811, L"fjpz", L"按规范计算", L"按规范计算"},  // a pair's name under another type
        {202, L"tgzdzf", L"按设置计算", L"按规范计算"},
        {101, L"CGSZ", L"按设置计算", L"按规范计算"},
        {101, L"qtgj", L"自定义", L"自定义"},
        {601, L"dkjj", L"自定义", L"自定义"},
        {407, L"bdjqj", L"自定义", L"自定义"},
        {1103, L"sxjqj", L"自定义", L"按规范计算"},
        {0, L"jyzjj", L"自定义", L"按规范计算"},
        {202, L"sgfsxcj", L"自定义", L"按规范计算"},
        {101, L"QTGJ", L"按规范计算", L"按规范计算"},  // names are compared exactly
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ComputedCellText(c.comtype, c.name, L"自定义"), c.cell)
            << c.comtype << " " << CString(c.name).GetString();
        EXPECT_EQ(ComputedEditText(c.comtype, c.name, L"自定义"), c.editor)
            << c.comtype << " " << CString(c.name).GetString();
    }
}

TEST(ParmsValueRulesTest, ListValuesAreShownAndStoredByTheirEntries) {
    CStringArray values, texts;
    values.Add(L"1");
    texts.Add(L"是");
    values.Add(L"0");
    texts.Add(L"否");
    struct Case {
        const wchar_t* stored;
        bool closed;
        const wchar_t* shown;
    };
    // The flag decides what happens to a value outside the list. With "7", a closed list shows its
    // last entry, "否", and an open one shows "7" itself. An empty value in an open list stays
    // empty.
    const Case shown[] = {{L"1", true, L"是"},  {L"0", true, L"否"}, {L"7", true, L"否"},
                          {L"1", false, L"是"}, {L"7", false, L"7"}, {L"", false, L""}};
    for (const Case& c : shown) EXPECT_EQ(ListDisplayText(values, texts, c.stored, c.closed), c.shown) << c.closed;
    // An empty list has no last entry to fall back on, so even a closed one shows the stored
    // value.
    EXPECT_EQ(ListDisplayText(CStringArray(), CStringArray(), L"7", true), L"7");

    EXPECT_EQ(ClosedListValue(values, texts, L"是"), L"1");
    EXPECT_EQ(ClosedListValue(values, texts, L"否"), L"0");
    EXPECT_EQ(ClosedListValue(values, texts, L"也许"), L"0");  // the last value
    // Storing through an empty list has no such way out and throws. The flag is checked after the
    // block, so a call that throws nothing fails the test too.
    bool thrown = false;
    try {
        ClosedListValue(CStringArray(), CStringArray(), L"是");
    } catch (CException* e) {
        thrown = e->IsKindOf(RUNTIME_CLASS(CInvalidArgException));
        // MFC exceptions are caught by pointer, and the catcher must release them with Delete.
        e->Delete();
    }
    EXPECT_TRUE(thrown);
}

TEST(ParmsValueRulesTest, CodeTextsTurnDashesIntoAtsAndUpperCase) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"c-25", L"C@25"}, {L"a8-100-200", L"A8@100@200"}, {L"B@1", L"B@1"}, {L"", L""}};
    for (const auto& [typed, stored] : cases) {
        // ToCodeText changes its argument in place, so each literal is first copied into a
        // CString.
        CString text = typed;
        ToCodeText(text);
        EXPECT_EQ(text, stored);
    }
}

TEST(ParmsValueRulesTest, EditStylesFollowTheInputMode) {
    // Modes 2 and 3 give style 2, modes 4 to 7 give style 1, and the rest, 0, 8 and 9 included,
    // give style 0.
    const std::pair<int, int> cases[] = {{1, 0}, {2, 2}, {3, 2}, {4, 1}, {5, 1},
                                         {6, 1}, {7, 1}, {0, 0}, {8, 0}, {9, 0}};
    for (const auto& [mode, style] : cases) EXPECT_EQ(EditStyleOf(mode), style) << mode;
}

TEST(ParmsValueRulesTest, ARowGrowsToTwoLinesOnlyPastFortyPixelsOverItsColumn) {
    struct Case {
        int defaultHeight;
        CSize text;
        int width;
        int height;
    };
    // In the second row the text is 141 - 100 = 41 pixels too wide, one past the limit, so the
    // height is 2 * 12 + 2 = 26. With a default of 30 the same text keeps 30, because the larger
    // height wins.
    const Case cases[] = {
        {20, CSize(140, 12), 100, 20},  // exactly 40 wider
        {20, CSize(141, 12), 100, 26},  // two lines of 12 and 2
        {20, CSize(900, 12), 100, 26},  // never more than two lines
        {30, CSize(141, 12), 100, 30},  // never below the default
        {20, CSize(50, 12), 100, 20},
    };
    for (const Case& c : cases) EXPECT_EQ(WrappedRowHeight(c.defaultHeight, c.text, c.width), c.height) << c.text.cx;
}

}  // namespace
