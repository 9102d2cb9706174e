// The unit-weight dialog's rules: diameters shown and typed, the
// coefficient's typing check, weights from a coefficient, the row checks.
#include <rebar_dialogs/weight_rules.h>

#include "support/strings.h"

#include <gtest/gtest.h>

#include <string>

namespace {
using kwtest::ws;
}  // namespace

// Diameters are whole tenths: 65 shows as 6.5, and 120 as 12 without a decimal. Digits past the
// tenth are dropped, so 6.55 reads as 65, and text that is no number reads as 0.
TEST(WeightRulesTest, DiametersShownAndTyped) {
    EXPECT_EQ(ws(rebar_dialogs::WeightDiameterText(65)), L"6.5");
    EXPECT_EQ(ws(rebar_dialogs::WeightDiameterText(120)), L"12");
    EXPECT_EQ(rebar_dialogs::WeightDiameterFromText(L"6.5"), 65);
    EXPECT_EQ(rebar_dialogs::WeightDiameterFromText(L"6.55"), 65);
    EXPECT_EQ(rebar_dialogs::WeightDiameterFromText(L"abc"), 0);
}

// The typing check lets through what may still become a number, such as an empty text, "0" or
// "0."; the positive check refuses these.
TEST(WeightRulesTest, CoefficientTypingCheckAndPositiveNumbers) {
    const struct {
        const wchar_t* text;
        const wchar_t* error;
        bool positive;
    } cases[] = {
        {L"0.00617", L"", true},
        {L"", L"", false},
        {L"0", L"", false},
        {L"0.", L"", false},
        {L"12", L"", true},
        {L".5", L"第一位不能是小数点", false},
        {L"0.0a", L"不能输入非数字字符", false},
        {L"-1", L"不能输入非数字字符", false},
        {L"0.1.2", L"小数点个数不能大于1", false},
        {L"1.2a.", L"不能输入非数字字符", false},  // the first failure wins
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ws(rebar_dialogs::CoefficientTypingError(c.text)), c.error) << ws(c.text);
        EXPECT_EQ(rebar_dialogs::IsPositiveNumberText(c.text), c.positive) << ws(c.text);
    }
}

// The weight is the coefficient times the squared diameter, to three decimals: 0.00617 * 25 * 25 =
// 3.85625 gives 3.856.
TEST(WeightRulesTest, WeightsFromACoefficient) {
    const std::pair<int, const wchar_t*> cases[] = {
        {60, L"0.222"}, {80, L"0.395"}, {100, L"0.617"}, {120, L"0.888"}, {250, L"3.856"}};
    for (const auto& [tenths, weight] : cases) EXPECT_EQ(ws(rebar_dialogs::WeightOf(tenths, 0.00617)), weight);
    EXPECT_EQ(ws(rebar_dialogs::WeightOf(250, 0.006165)), L"3.853");
}

// A row gets one message at most, and the weight being empty comes before a bad diameter: row 3
// has both faults and is reported for its weight. Row 5 repeats the 60 of row 1. A weight of zero
// or below counts as wrong input.
TEST(WeightRulesTest, RowChecksNameTheTypeAndEveryBadRow) {
    const std::vector<rebar_dialogs::WeightRow> rows = {
        {60, L"0.222"}, {80, L"abc"}, {0, L""}, {0, L"0.5"}, {60, L"0.3"}, {100, L"-1"}, {120, L"0"},
    };
    EXPECT_EQ(ws(rebar_dialogs::WeightRowErrors(L"冷轧扭", rows)),
              L"冷轧扭：第2行比重输入错误!\r\n"
              L"冷轧扭：第3行比重不能为空!\r\n"
              L"冷轧扭：第4行直径输入错误!\r\n"
              L"冷轧扭：第5行直径重复!\r\n"
              L"冷轧扭：第6行比重输入错误!\r\n"
              L"冷轧扭：第7行比重输入错误!\r\n");
    EXPECT_EQ(ws(rebar_dialogs::WeightRowErrors(L"普通钢筋", {{60, L"0.222"}, {65, L"0.26"}})), L"");
}
