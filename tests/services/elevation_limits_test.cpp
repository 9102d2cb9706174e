/*
 * Checks which elevations the limit checker accepts, given as integers, doubles or texts, in
 * metres or millimetres. Each test first has the fixture write a settings file, or none, and
 * initialize the shared checker from it. Tables of small calls then compare the answers, 1 for
 * accepted and 0 for refused. The checker is a single instance, so its limits are those of the
 * latest initialization.
 */
#include "support/strings.h"
#include "support/sysdata_folder.h"

#include <frame/bg_limit_opr.h>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace {

// One call on the checker with its expected answer; the text names the case when it fails.
struct Case {
    const char* what;
    std::function<int(const CBgLimitOpr&)> check;
    int expected;
};

void expectAll(const CBgLimitOpr& limits, const std::vector<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(c.check(limits), c.expected) << c.what;
}

// Limits read from a settings file of the given [Globe] lines; none: no file.
class ElevationLimitsTest : public ::testing::Test {
protected:
    // Returns the shared instance, not a copy: a second call within a test would also change the
    // limits seen through the first reference.
    const CBgLimitOpr& limits(const std::vector<CString>& globe) {
        if (!globe.empty()) {
            std::vector<CString> lines{L"[Globe]"};
            lines.insert(lines.end(), globe.begin(), globe.end());
            data.WriteIni(L"\\sysdata\\KwConfig.ini", lines);
        }
        // Has to follow the writing of the file, as this is where the settings are read. Running
        // it for each test also replaces the limits left by the one before.
        CBgLimitOpr::GetInstance().Init();
        return CBgLimitOpr::GetInstance();
    }
    kwtest::SysDataFolder data;
};

// The limits themselves are refused: 99999 mm passes and 100000 mm does not. Fractions of a
// millimetre are cut off before comparing, so 99999.9 counts as 99999 and passes. Units are
// matched without regard to case, and an unknown or empty unit refuses the value whatever its
// size.
TEST_F(ElevationLimitsTest, DefaultsAreStrictlyBetweenMinusAndPlusOneHundredMetres) {
    const CBgLimitOpr& l = limits({});
    EXPECT_EQ(l.GetHintMsg(), L"标高输入有误,请重新输入!");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    expectAll(l, {
                     {"99.999 m", [](auto& l) { return l.CheckdBgM(99.999); }, 1},
                     {"100 m", [](auto& l) { return l.CheckdBgM(100); }, 0},
                     {"-99999 mm", [](auto& l) { return l.CheckiBgMM(-99999); }, 1},
                     {"-100000 mm", [](auto& l) { return l.CheckiBgMM(-100000); }, 0},
                     {"-100 m", [](auto& l) { return l.CheckiBgM(-100); }, 0},
                     {"99999.9 mm truncates", [](auto& l) { return l.CheckdBgMM(99999.9); }, 1},
                     {"-99999.9 mm truncates toward zero", [](auto& l) { return l.CheckdBgMM(-99999.9); }, 1},
                     {"NaN", [nan](auto& l) { return l.CheckdBgMM(nan); }, 0},
                     {"infinity", [inf](auto& l) { return l.CheckdBgM(-inf); }, 0},
                     {"unit M", [](auto& l) { return l.CheckBg(5, CString(L"M")); }, 1},
                     {"unit Mm", [](auto& l) { return l.CheckBg(5.5, CString(L"Mm")); }, 1},
                     {"unit cm", [](auto& l) { return l.CheckBg(5, CString(L"cm")); }, 0},
                     {"no unit", [](auto& l) { return l.CheckBg(5, CString()); }, 0},
                     {"text 150 m", [](auto& l) { return l.CheckBg(CString(L"150"), CString(L"m")); }, 0},
                     {"text 150 mm", [](auto& l) { return l.CheckBg(CString(L"150"), CString(L"MM")); }, 1},
                     {"text unit km", [](auto& l) { return l.CheckBg(CString(L"1"), CString(L"km")); }, 0},
                 });
}

TEST_F(ElevationLimitsTest, OnlyDecimalNumbersPassAsTexts) {
    const CBgLimitOpr& l = limits({});
    struct Text {
        const wchar_t* text;
        int metres;  // CheckstrBgM
    };
    // An optional sign, digits and one decimal point, with blanks allowed around the number but
    // not inside it. Exponents, hexadecimal, sums and full-width digits are refused, though some
    // number parsers would take part of them.
    const Text texts[] = {
        {L"0", 1},   {L"-2.5", 1}, {L" 12 ", 1}, {L"+3", 1},    {L".5", 1},   {L"5.", 1},  {L"-99.9", 1}, {L"100", 0},
        {L"abc", 0}, {L"", 0},     {L"  ", 0},   {L"12abc", 0}, {L"1e1", 0},  {L"1,5", 0}, {L"+", 0},     {L"-.", 0},
        {L"1+2", 0}, {L"--1", 0},  {L"0x10", 0}, {L"inf", 0},   {L"１２", 0}, {L"1 2", 0},
    };
    for (const Text& t : texts) EXPECT_EQ(l.CheckstrBgM(t.text), t.metres) << t.text;
    EXPECT_EQ(l.CheckstrBgMM(L"99999"), 1);
    EXPECT_EQ(l.CheckstrBgMM(L"150000"), 0);
    EXPECT_EQ(l.CheckstrBgMM(L"标高"), 0);
}

// Limits are given in whole metres: 2.5 is cut to 2, so 1999 mm passes and 2000 mm does not. The
// lower limit is just as strict: -2.9999 m passes and -3 m fails.
TEST_F(ElevationLimitsTest, LimitsAndMessageComeFromTheSettingsFile) {
    const CBgLimitOpr& l = limits({L"MaxBg=2.5", L"MinBg=-3", L"ErrBgHintMsg=标高超出范围!"});
    EXPECT_EQ(l.GetHintMsg(), L"标高超出范围!");
    expectAll(l, {
                     {"1999 mm", [](auto& l) { return l.CheckiBgMM(1999); }, 1},
                     {"2000 mm (2.5 reads as 2 m)", [](auto& l) { return l.CheckiBgMM(2000); }, 0},
                     {"-2.9999 m", [](auto& l) { return l.CheckdBgM(-2.9999); }, 1},
                     {"-3 m", [](auto& l) { return l.CheckiBgM(-3); }, 0},
                 });
    // A copy keeps the limits.
    CBgLimitOpr copy = l;
    EXPECT_EQ(copy.CheckiBgMM(2000), 0);
    EXPECT_EQ(copy.GetHintMsg(), L"标高超出范围!");
}

// Values are compared as int millimetres, so metres must still fit after the factor of 1000:
// 2000000 m gives 2000000000, while 3000000 m would exceed INT_MAX. The file's 99999999 m is too
// large as well and is held at 2147483 m, which is why 2147482999 mm is the highest value to pass.
TEST_F(ElevationLimitsTest, AmountsBeyondAnIntAreRefused) {
    const CBgLimitOpr& l = limits({L"MaxBg=99999999", L"MinBg=-99999999"});
    expectAll(l, {
                     {"2000000 m fits", [](auto& l) { return l.CheckiBgM(2000000); }, 1},
                     {"3000000 m does not", [](auto& l) { return l.CheckiBgM(3000000); }, 0},
                     {"INT_MIN m", [](auto& l) { return l.CheckiBgM(INT_MIN); }, 0},
                     {"1e300 m", [](auto& l) { return l.CheckdBgM(1e300); }, 0},
                     {"the top limit is kept within an int", [](auto& l) { return l.CheckiBgMM(2147482999); }, 1},
                     {"INT_MAX mm", [](auto& l) { return l.CheckiBgMM(INT_MAX); }, 0},
                 });
}

}  // namespace
