/*
 * Checks rebar and number notations against rule lists through CKwRegOpr, which answers 1 for a
 * match and 0 for a refusal. A list joins its alternatives with | and may mix samples written as
 * ($...$) with regular expressions. Tables of accepted and refused texts go through expectTable,
 * while separate tests cover broken patterns, huge inputs and the cost bound with its log line.
 * The last tests tell rebar lists from other rules and turn grade codes into their display form.
 */
#include "support/strings.h"
#include "support/sysdata_folder.h"

#include <reginfo/kw_reg_opr.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

// One pattern list with the values it must take and those it must turn down.
struct PatternCase {
    const wchar_t* patterns;
    std::vector<const wchar_t*> accepted;
    std::vector<const wchar_t*> refused;
};

// Sends each value through CheckValue and CheckValue_Face, so a table row also states that the two
// agree.
void expectTable(const std::vector<PatternCase>& table) {
    for (const PatternCase& c : table) {
        for (const wchar_t* value : c.accepted) {
            EXPECT_EQ(CKwRegOpr::CheckValue(c.patterns, value), 1) << c.patterns << " should accept " << value;
            EXPECT_EQ(CKwRegOpr::CheckValue_Face(c.patterns, value), 1) << c.patterns << " " << value;
        }
        for (const wchar_t* value : c.refused) {
            EXPECT_EQ(CKwRegOpr::CheckValue(c.patterns, value), 0) << c.patterns << " should refuse " << value;
            EXPECT_EQ(CKwRegOpr::CheckValue_Face(c.patterns, value), 0) << c.patterns << " " << value;
        }
    }
}

TEST(NotationCheckTest, SampleNotations) {
    // A sample stands for its form, not for its own numbers: 5A6.5 takes 4B22 and 3D0.5, but
    // refuses 2.5A8 because the count must be whole, and 0A8 and 4A0 because neither number may be
    // zero. The range sample 6.5-12 does not compare its ends, so 10-8 passes.
    expectTable({
        {L"($5A6.5$)",
         {L"4B22", L"2A8", L"5A6.5", L"4BFE22", L"12CE25", L"1G5", L"3D0.5"},
         {L"A6.5@100", L"B22", L"4X22", L"4B", L"0A8", L"4A0", L"2.5A8", L"4B22 ", L"4b22", L"4H22", L"4B22.", L"4B.5",
          L""}},
        {L"($A6.5@100$)", {L"A8@100", L"C10@150", L"BFE12@200"}, {L"A8", L"A8@100/200", L"A8@", L"@100", L"A8-100"}},
        {L"($A6.5@100/200$)", {L"A8@100/200", L"C8@100/150.5"}, {L"A8@100", L"A8@100/", L"A8@100/200(2)"}},
        {L"($5A6.5@100/200$)", {L"2A8@100/200"}, {L"A8@100/200", L"2A8@100"}},
        {L"($5A6.5+$)", {L"5A6.5+", L"4C12+"}, {L"4C12", L"4C12++", L"+4C12"}},
        {L"($zhengss$)", {L"0", L"500", L"3000", L"007"}, {L"-1", L"1.5", L"a", L"", L" 1"}},
        {L"($6.5-12$)", {L"8-10", L"6.5-12", L"6-6.5", L"10-8"}, {L"8", L"8-", L"-10", L"0-10", L"8-10-12"}},
        // Alternatives: one matching alternative is enough.
        {L"($5A6.5$)|($A6.5@100$)|($A6.5@100/200$)", {L"4B22", L"A8@100", L"A8@100/200"}, {L"4B22@100", L"A8"}},
    });
}

TEST(NotationCheckTest, RegularExpressionsMatchTheWholeValue) {
    // A match must cover the whole value: A8@200x is refused although its start fits. A single x
    // passes x{2}y?|[^0-9]+ through the second alternative, and an empty alternative, as in a|,
    // accepts the empty text.
    expectTable({
        {L"([A-Za-z](([1-9]\\d*)|(6.5))[@-][1-9]\\d*)",
         {L"A8@200", L"A8-200", L"b6.5@1"},
         {L"A0@200", L"A8@200x", L"8@200"}},
        {L"\\d+(\\.\\d+)?", {L"12", L"0.5"}, {L"12.", L"a12", L"1 2"}},
        {L"(\\d+[<]=?B<=?\\d+)|(B[<=]\\d+)|(B<=\\d+)",
         {L"300<B<=500", L"B<600", L"B=600", L"B<=600"},
         {L"B>600", L"300<B"}},
        {L"^a{2,3}$", {L"aa", L"aaa"}, {L"a", L"aaaa"}},
        {L"x{2}y?|[^0-9]+", {L"xx", L"xxy", L"x", L"中文"}, {L"x1", L"xx2", L""}},
        {L"[\\d.]+|\\s*", {L"1.2.3", L"", L"  "}, {L"1,2"}},
        {L"a|", {L"a", L""}, {L"b"}},
        // Classes: overlapping ranges, class escapes inside brackets, negation to the last code.
        {L"[a-cb-e]+|[^\\D]|[\\W\\d]x", {L"abcde", L"7", L"-x", L"3x"}, {L"f", L"ax", L"_x", L"77"}},
        {L"[^a]", {L"\xFFFF", L"\x01", L"b"}, {L"a", L""}},
        // Samples and expressions mixed in one list.
        {L"($5A6.5$)|\\d+", {L"4B22", L"42"}, {L"B22"}},
    });
}

TEST(NotationCheckTest, InvalidPatternsMatchNothing) {
    // Broken samples, unbalanced brackets, back references, look-ahead, word boundaries and bad
    // repeat counts. Patterns such as a** or (?=a)a could match the text a if their syntax were
    // taken, so the 0 shows that the pattern itself is refused.
    const wchar_t* patterns[] = {L"($$)",   L"($5a6.5$)", L"($5A6.$)", L"($5A*6$)", L"(\\d",   L"a**",    L"[a",
                                 L"(a)\\1", L"(?=a)a",    L"\\bword",  L"*a",       L"a{5,2}", L"a{1001}"};
    for (const wchar_t* p : patterns) {
        EXPECT_EQ(CKwRegOpr::CheckValue(p, L"a"), 0) << p;
        EXPECT_EQ(CKwRegOpr::CheckValue(p, L"5A6"), 0) << p;
    }
    // An invalid alternative does not spoil a valid one.
    EXPECT_EQ(CKwRegOpr::CheckValue(L"($5a$)|($zhengss$)", L"12"), 1);
}

TEST(NotationCheckTest, HostileInputNeitherRecursesNorHangs) {
    // The long value must be walked without a call per character, which could exhaust the stack.
    const CString longValue = CString(L'1', 200000);
    EXPECT_EQ(CKwRegOpr::CheckValue(L"($zhengss$)", longValue), 1);
    EXPECT_EQ(CKwRegOpr::CheckValue(L"($5A6.5$)", longValue + L"A8"), 1);
    // Nested repeats over a long run with no b at the end: a matcher that backtracks would try
    // exponentially many ways to split the run.
    EXPECT_EQ(CKwRegOpr::CheckValue(L"(a*)*b", CString(L'a', 100000)), 0);
    EXPECT_EQ(CKwRegOpr::CheckValue(L"(a|aa)+$", CString(L'a', 100000)), 1);
    // Groups nested 100000 deep are refused, whereas 32 levels, tested next, still work.
    const CString deepGroups = CString(L'(', 100000) + L"a" + CString(L')', 100000);
    EXPECT_EQ(CKwRegOpr::CheckValue(deepGroups, L"a"), 0);
    const CString nestedLimit = CString(L'(', 32) + L"a" + CString(L')', 32);
    EXPECT_EQ(CKwRegOpr::CheckValue(nestedLimit, L"a"), 1);
    // Written out, these nested counts would need 1000 * 1000 * 1000 copies of a.
    EXPECT_EQ(CKwRegOpr::CheckValue(L"((a{1000}){1000}){1000}", L"a"), 0);
    EXPECT_EQ(CKwRegOpr::CheckValue(CString(L"a") + CString(L'*', 100000), L"a"), 0);
}

TEST(NotationCheckTest, ACheckPastItsBoundRefusesTheValueAndLogsTheRule) {
    kwtest::SysDataFolder sysdata;
    const CString as(L'a', 200000);
    // Four equal alternatives once the loop has added three, each of them expensive on a long run
    // of a.
    CString fourCostly = L"(.*a){1000}b";
    for (int i = 0; i < 3; ++i) fourCostly += L"|(.*a){1000}b";
    // 20001 small alternatives against a short value, so that the cost lies in compiling them
    // rather than in matching.
    CString manyCompiles = L"a{1000}b";
    for (int i = 0; i < 20000; ++i) manyCompiles += L"|a{1000}b";
    struct Case {
        CString patterns;
        CString value;
    };
    const Case costly[] = {
        {fourCostly, as},                     // the bound is shared by the alternatives
        {L"(.*a){1000}", as},                 // refused although it would match
        {L"(.*a){1000}b|\\d*", as + L"1"},    // a cheap alternative after the bound is not tried
        {manyCompiles, CString(L'a', 2000)},  // compiling counts too
    };
    for (const Case& c : costly) {
        // The log grows from case to case; its length beforehand lets Mid cut out what this check
        // added.
        const int before = sysdata.ReadUtf8(L"KwError.log").GetLength();
        EXPECT_EQ(CKwRegOpr::CheckValue(c.patterns, c.value), 0) << c.patterns.Left(40).GetString();
        const CString added = sysdata.ReadUtf8(L"KwError.log").Mid(before);
        // The log quotes at most 200 characters of a rule and then three dots. Of these cases just
        // manyCompiles, with 8 + 20000 * 9 = 180008 characters, is cut.
        const CString rule = c.patterns.GetLength() > 200 ? c.patterns.Left(200) + L"..." : c.patterns;
        CString expected;
        expected.Format(
            L"[201] Error:CKwRegOpr::CheckValue: the check of rule \"%s\" against a value of %d "
            L"characters was too costly and was stopped; the value is refused\r\n",
            rule.GetString(), c.value.GetLength());
        // Mid(20) skips the time stamp. Comparing the whole remainder also proves that no second
        // line was written.
        EXPECT_EQ(added.Mid(20), expected) << "one line after the time";
    }
    // Ordinary checks, matching or not, stay within the bound and log nothing.
    const CString before = sysdata.ReadUtf8(L"KwError.log");
    EXPECT_EQ(CKwRegOpr::CheckValue(L"($5A6.5$)|(a|aa)+$", as), 1);
    EXPECT_EQ(CKwRegOpr::CheckValue(L"($5A6.5$)", CString(L'1', 200000) + L"A8"), 1);
    // This 0 is a real mismatch, since the value holds no b; the unchanged log below tells it
    // apart from a check that was stopped.
    EXPECT_EQ(CKwRegOpr::CheckValue(L"(.*a){10}b", CString(L'a', 1000)), 0);
    EXPECT_EQ(sysdata.ReadUtf8(L"KwError.log"), before);
}

TEST(NotationCheckTest, RebarNotationListsAreToldFromOtherRules) {
    struct Case {
        const wchar_t* patterns;
        int steel;
    };
    // One rebar sample among the alternatives is enough for 1. An expression such as ([A-Za-z]\d+)
    // gives 0 although it would accept A8, and so does the invalid sample ($5a$).
    const Case cases[] = {
        {L"($5A6.5$)", 1}, {L"($zhengss$)|($A6.5@100$)", 1}, {L"($zhengss$)", 0}, {L"($6.5-12$)", 0},
        {L"\\d+", 0},      {L"([A-Za-z]\\d+)", 0},           {L"($5a$)", 0},      {L"", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(CKwRegOpr::IsSteelReg(c.patterns), c.steel) << c.patterns;
}

TEST(NotationCheckTest, GradeDisplayFormResolvesAliases) {
    struct Case {
        const wchar_t* code;
        const wchar_t* shown;
    };
    // An alias is replaced only when it is the whole code: h becomes BF, but h1 stays h1. Codes
    // without an alias come back unchanged.
    const Case cases[] = {{L"h", L"BF"}, {L"k", L"BE"}, {L"n", L"BFE"}, {L"p", L"EFE"}, {L"BE", L"BE"},
                          {L"A", L"A"},  {L"g", L"g"},  {L"q", L"q"},   {L"h1", L"h1"}, {L"", L""}};
    for (const Case& c : cases) EXPECT_EQ(kwregopr::GetGjRankShow(c.code), c.shown) << c.code;
}

}  // namespace
