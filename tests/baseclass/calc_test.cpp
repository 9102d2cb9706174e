#include <baseclass/calc.h>
#include <baseclass/number_text.h>

#include "support/strings.h"

#include <gtest/gtest.h>

namespace {

TEST(CalcTest, EvaluatesWholeExpressions) {
    struct Case {
        const wchar_t* text;
        double value;
    };
    const Case cases[] = {
        {L"2*(1.0)+100", 102}, {L"1+2*3", 7}, {L"(1+2)*3", 9}, {L"10-4-3", 3}, {L"12/4/3", 1},
        {L"-3+5", 2},          {L"2*-3", -6}, {L"--4", 4},     {L"+.5", 0.5},  {L"  7 * ( 2 - 0.5 ) ", 10.5},
        {L"0.5*350", 175},
    };
    for (const Case& c : cases) {
        double value = -1;
        EXPECT_TRUE(kwcommon::CalcString(c.text, value)) << c.text;
        EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        EXPECT_DOUBLE_EQ(kwcommon::Calc(c.text), c.value) << c.text;
    }
}

TEST(CalcTest, RefusesWhatIsNoWholeExpression) {
    const wchar_t* cases[] = {
        L"",   L" ",    L"bhc", L"2*(1.0)+bhc", L"1+",  L"*2",      L"(1", L"1)",  L"()",  L"2(1)", L"1 2",
        L"1.", L"1..2", L"1/0", L"1/(2-2)",     L"B10", L"B10@300", L"8@", L"1e3", L"2^3", L"１２", L"1,5",
    };
    for (const wchar_t* text : cases) {
        double value = 42;
        EXPECT_FALSE(kwcommon::CalcString(text, value)) << text;
        EXPECT_EQ(value, 42) << "a failure leaves the result: " << text;
        EXPECT_EQ(kwcommon::Calc(text), 0) << text;
    }
}

TEST(CalcTest, OverflowAndDeepNestingFailWithoutCrashing) {
    const CString huge = CString(L'9', 400);
    const CString tooDeep = CString(L'(', 5000) + L"1" + CString(L')', 5000);
    const CString deepSigns = CString(L'-', 100000) + L"1";
    const CString nearLimit = CString(L'(', kwcommon::kMaxCalcNesting - 1) + L"1" +
                              CString(L')', kwcommon::kMaxCalcNesting - 1);
    double value = 0;
    EXPECT_FALSE(kwcommon::CalcString(huge, value));
    EXPECT_FALSE(kwcommon::CalcString(huge + L"*" + huge, value));
    EXPECT_FALSE(kwcommon::CalcString(L"1" + CString(L'0', 300) + L"*1" + CString(L'0', 300), value));
    EXPECT_FALSE(kwcommon::CalcString(tooDeep, value));
    EXPECT_FALSE(kwcommon::CalcString(deepSigns, value));
    EXPECT_TRUE(kwcommon::CalcString(nearLimit, value));
    EXPECT_EQ(value, 1);
}

TEST(CalcTest, CalcAsIntTruncatesAndGivesZeroOnFailure) {
    struct Case {
        const wchar_t* text;
        int value;
    };
    const Case cases[] = {
        {L"8", 8},          {L"10", 10},         {L"7.9", 7}, {L"-7.9", -7},
        {L"B10", 0},        {L"B10@300", 0},     {L"6", 6},   {L"2147483647", 2147483647},
        {L"2147483648", 0}, {L"-2147483649", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(kwcommon::CalcAsInt(c.text), c.value) << c.text;
}

TEST(NumberTextTest, DigitsTextsAndDecimals) {
    EXPECT_TRUE(kwcommon::IsNumeric(L'0'));
    EXPECT_TRUE(kwcommon::IsNumeric(L'9'));
    EXPECT_FALSE(kwcommon::IsNumeric(L'a'));
    EXPECT_FALSE(kwcommon::IsNumeric(L'５'));  // a full-width digit is no digit here
    EXPECT_EQ(kwcommon::CStr(10000005), L"10000005");
    EXPECT_EQ(kwcommon::CStr(-3), L"-3");
    EXPECT_EQ(KwMfc::Fun::DoubleToString(700, 3), L"700.000");
    EXPECT_EQ(KwMfc::Fun::DoubleToString(2.0 / 3, 3), L"0.667");
    EXPECT_EQ(KwMfc::Fun::DoubleToString(2.4, -1), L"2");
}

}  // namespace
