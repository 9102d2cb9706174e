#include "support/sample_data.h"
#include "support/strings.h"

#include <frame/bg_limit_opr.h>
#include <frame/globel_function.h>

#include <reginfo/kw_reg_opr.h>

#include <gtest/gtest.h>

namespace {

TEST(RuleCheckTest, TheTablesPatternDecidesElseTheRuleNameIsThePattern) {
    kwtest::SampleData samples;
    struct Case {
        const wchar_t* value;
        const wchar_t* rule;
        int accepted;
    };
    const Case cases[] = {
        // Rules of the check-rule table.
        {L"12.5", L"shuzhi", 1},
        {L"12.", L"shuzhi", 0},
        {L"12.5", L"zhengshu", 0},
        {L"300", L"zhengshu", 1},
        {L"A8@100/200", L"gjgs", 1},
        {L"A8@100", L"gjgs", 1},
        {L"gjgs", L"gjgs", 0},    // the name is not matched against itself
        {L"A8@100", L"GJGS", 0},  // names are exact: no rule, and no valid pattern
        // Rule names that the table does not hold are patterns themselves.
        {L"4B22", L"($5A6.5$)", 1},
        {L"B22", L"($5A6.5$)", 0},
        {L"8-10", L"($6.5-12$)", 1},
        {L"B<=300", L"(\\d+[<]=?B<=?\\d+)|(B[<=]\\d+)|(B<=\\d+)", 1},
        {L"nosuchrule", L"nosuchrule", 1},
        {L"x", L"nosuchrule", 0},
        {L"", L"", 1},
        {L"1", L"", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Globel_Function::CheckRegex_RegName(c.value, c.rule), c.accepted) << c.value << " / " << c.rule;
    // The value comes first: swapped, the value is taken as the pattern.
    EXPECT_EQ(Globel_Function::CheckRegex_RegName(L"($5A6.5$)", L"4B22"), 0);
}

TEST(RuleCheckTest, RebarFormatsAreKnownByTheirTablePatternToo) {
    kwtest::SampleData samples;
    struct Case {
        const wchar_t* rule;
        int steel;
    };
    const Case cases[] = {{L"gjgs", 1},       {L"shuzhi", 0},      {L"zhengshu", 0}, {L"($5A6.5$)", 1},
                          {L"nosuchrule", 0}, {L"($zhengss$)", 0}, {L"", 0}};
    for (const Case& c : cases) EXPECT_EQ(CKwRegOpr::IsSteelReg(c.rule), c.steel) << c.rule;
}

TEST(RuleCheckTest, ComponentElevationsAreCheckedInMillimetres) {
    kwtest::SampleData samples;
    CBgLimitOpr::GetInstance().Init();  // the samples hold no settings: the defaults
    struct Case {
        int comtype;
        const wchar_t* name;
        const wchar_t* value;
        int accepted;
    };
    const Case cases[] = {
        {503, L"jcdbg", L"150000", 0}, {503, L"jcdbg", L"-1500", 1}, {101, L"jdbg", L"abc", 0},
        {0, L"jdibg", L"100000", 0},   {0, L"lddbg", L"99999", 1},   {503, L"JCDBG", L"150000", 1},
        {503, L"dbbg", L"150000", 0},  {503, L"dbbg", L"-500", 1},   {101, L"lmbg", L"", 0},
        {101, L"dbbg", L"150000", 1},  {503, L"cd", L"150000", 1},   {503, L"cd", L"文字", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CGjsxBgOpr::CheckGjsx(c.comtype, c.name, c.value), c.accepted)
            << c.comtype << " " << c.name << " " << c.value;
}

}  // namespace
