// The grammar of link expressions and the substitution of parameter names.
#include <diagrams/link_expressions.h>

#include "support/strings.h"

#include <gtest/gtest.h>

#include <map>

using namespace diagrams;

// Checks the three steps behind a link such as "L3=L1+L2": ParseLinkItem splits it into target,
// operator and expression, SubstituteNames puts values in place of names, and ComparisonHolds or
// LeadingNumber deals with the resulting numbers. These are free functions without a view or
// window, so each test feeds them plain strings and numbers.
TEST(LinkExpressions, TheFirstOperatorSearchedForSplitsTheItem) {
    const struct {
        const wchar_t* item;
        const wchar_t* target;
        LinkOperator op;
        const wchar_t* expression;
    } cases[] = {
        {L"L3=L1+L2", L"L3", kAssign, L"L1+L2"},
        {L"L1>L4", L"L1", kGreater, L"L4"},
        {L"L1<L4", L"L1", kLess, L"L4"},
        {L"L1>=L2", L"L1", kGreaterEqual, L"L2"},
        {L"L1<=L2*2", L"L1", kLessEqual, L"L2*2"},
        // ">=" is searched before "=", wherever it stands.
        {L"A=B>=C", L"A=B", kGreaterEqual, L"C"},
        {L" L1 = 5 ", L" L1 ", kAssign, L" 5 "},
    };
    for (const auto& c : cases) {
        LinkItem item;
        ASSERT_TRUE(ParseLinkItem(c.item, item)) << c.item;
        EXPECT_EQ(item.target, CString(c.target)) << c.item;
        EXPECT_EQ(item.op, c.op) << c.item;
        EXPECT_EQ(item.expression, CString(c.expression)) << c.item;
    }
    // An item without an operator is refused, and so is an empty one.
    LinkItem item;
    EXPECT_FALSE(ParseLinkItem(L"L1+L2", item));
    EXPECT_FALSE(ParseLinkItem(L"", item));
}

TEST(LinkExpressions, NamesAreReplacedByTheirValuesAndOtherTokensPass) {
    // The entry under the empty name is a trap: if an empty token were looked up, its text would
    // appear in the result, for example before the bracket of "(L1+L2)/2".
    const std::map<CString, CString> values = {{L"L1", L"600"}, {L"L2", L"350"}, {L"", L"说明"}};
    // An unknown name comes back as itself, which is how numbers and L9 pass through unchanged.
    auto valueOf = [&](const CString& name) {
        auto found = values.find(name);
        return found == values.end() ? name : found->second;
    };
    const struct {
        const wchar_t* expression;
        const wchar_t* substituted;
    } cases[] = {
        {L"L2*2+100", L"350*2+100"},
        {L"0.5*L2", L"0.5*350"},
        // An empty token before a bracket names nothing, not the unnamed text.
        {L"(L1+L2)/2", L"(600+350)/2"},
        {L"L1-", L"600-"},
        {L"L9", L"L9"},
        {L"", L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SubstituteNames(c.expression, valueOf), CString(c.substituted)) << c.expression;
}

TEST(LinkExpressions, ComparisonsAndLeadingNumbers) {
    // The operator stands between the two numbers in the order given, so this is 2 > 1. Equal
    // numbers separate the strict operators from the inclusive ones.
    EXPECT_TRUE(ComparisonHolds(kGreater, 2, 1));
    EXPECT_FALSE(ComparisonHolds(kGreater, 1, 1));
    EXPECT_TRUE(ComparisonHolds(kGreaterEqual, 1, 1));
    EXPECT_FALSE(ComparisonHolds(kLess, 1, 1));
    EXPECT_TRUE(ComparisonHolds(kLessEqual, 1, 1));
    EXPECT_FALSE(ComparisonHolds(kLessEqual, 2, 1));
    // Reading stops at the first character that cannot continue the number, and a text that starts
    // with none gives 0. A sign, a missing leading zero and an exponent are accepted: "2.5e2" is
    // 2.5 * 100 = 250.
    EXPECT_DOUBLE_EQ(LeadingNumber(L"12.5mm"), 12.5);
    EXPECT_DOUBLE_EQ(LeadingNumber(L"abc"), 0.0);
    EXPECT_DOUBLE_EQ(LeadingNumber(L""), 0.0);
    EXPECT_DOUBLE_EQ(LeadingNumber(L"-.5"), -0.5);
    EXPECT_DOUBLE_EQ(LeadingNumber(L"+3"), 3.0);
    EXPECT_DOUBLE_EQ(LeadingNumber(L"2.5e2"), 250.0);
    // Only decimal numbers count: these start with none.
    EXPECT_DOUBLE_EQ(LeadingNumber(L"nan"), 0.0);
    EXPECT_DOUBLE_EQ(LeadingNumber(L"-inf"), 0.0);
    EXPECT_DOUBLE_EQ(LeadingNumber(L"infinity"), 0.0);
    // The standard wcstod would read 16 here and -16 from "-0x1p4", so this reading must not
    // simply follow it.
    EXPECT_DOUBLE_EQ(LeadingNumber(L"0x10"), 0.0);
    EXPECT_DOUBLE_EQ(LeadingNumber(L"-0x1p4"), 0.0);
}
