/*
 * Checks the string class on literal cases, from formatting, replacing and searching to raw buffer
 * access and tokenizing. Two tests drive a table of cases through one loop; the others run a few
 * steps on local strings, where an editing step starts from the text the previous one left.
 * Searches that miss answer -1 and slices are cut to the text, while a bad index in GetAt raises
 * an exception.
 */
#include <mfc/afx.h>

#include "support/strings.h"

#include <gtest/gtest.h>

namespace {

TEST(CStringTest, IsOnePointerAndStartsEmptyWithoutAllocating) {
    CString a, b;
    EXPECT_EQ(sizeof(CString), sizeof(void*));
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(a.GetString(), b.GetString());  // the shared empty buffer
    EXPECT_STREQ(a, L"");
}

TEST(CStringTest, FormatKeepsTheWideConventions) {
    struct Case {
        const wchar_t* expected;
        CString text;
    };
    // Arguments are taken by value, so string literals decay to the pointers a variadic Format can
    // read. %s reads wide text and %S narrow text, the Windows rule for wide formats.
    auto format = [](const wchar_t* f, auto... args) {
        CString s;
        s.Format(f, args...);
        return s;
    };
    const Case cases[] = {
        {L"42", format(L"%d", 42)},
        {L"梁7", format(L"%s%d", L"梁", 7)},
        {L"A8", format(L"%c%d", L'A', 8)},
        {L"3.142", format(L"%.3f", 3.14159)},
        {L"3", format(L"%.f", 3.4)},
        {L"2.5", format(L"%.1f", 2.5)},
        {L"7", format(L"%.0lf", 7.2)},
        {L"1|2|3", format(L"%d|%d|%d", 1, 2, 3)},
        {L"Z007", format(L"%s%03d", L"Z", 7)},
        {L"A10@200", format(L"A%s@%d", L"10", 200)},
        {L"1.0.3.15", format(L"1.0.%d.%d", 3, 15)},
        {L"narrow", format(L"%S", "narrow")},
    };
    for (const Case& c : cases) EXPECT_STREQ(c.text, c.expected);

    CString grown;
    grown.Format(L"%s", CString(L'x', 5000).GetString());
    EXPECT_EQ(grown.GetLength(), 5000);
    grown.AppendFormat(L"-%d", 1);
    EXPECT_EQ(grown.Right(2), L"-1");
}

TEST(CStringTest, ReplaceEveryOccurrenceOnceCaseSensitive) {
    struct Case {
        const wchar_t* text;
        const wchar_t* from;
        const wchar_t* to;
        const wchar_t* expected;
        int count;
    };
    // Scanning resumes behind the replaced text: in aaa the first aa becomes b and the single a
    // left over no longer matches, giving ba and 1. An empty search text matches nothing.
    const Case cases[] = {
        {L"La+La*2", L"La", L"35", L"35+35*2", 2},
        {L"x+x", L"x", L"(x)", L"(x)+(x)", 2},  // the new text holds the old one
        {L"LA+La", L"la", L"1", L"LA+La", 0},
        {L"aaa", L"aa", L"b", L"ba", 1},
        {L"abc", L"b", L"", L"ac", 1},
        {L"abc", L"", L"z", L"abc", 0},
    };
    for (const Case& c : cases) {
        CString s(c.text);
        EXPECT_EQ(s.Replace(c.from, c.to), c.count) << c.text;
        EXPECT_STREQ(s, c.expected) << c.text;
    }
}

TEST(CStringTest, FindingAndSlicing) {
    CString s(L"A8@100/200");
    EXPECT_EQ(s.Find(L'@'), 2);
    EXPECT_EQ(s.Find(L"/"), 6);
    // The start index is part of the search: position 5 holds the second 0 of 100.
    EXPECT_EQ(s.Find(L'0', 5), 5);
    EXPECT_EQ(s.Find(L'x'), -1);
    EXPECT_EQ(s.Find(L'A', 50), -1);
    EXPECT_EQ(s.ReverseFind(L'0'), 9);
    EXPECT_EQ(s.FindOneOf(L"@/"), 2);
    EXPECT_EQ(s.Left(2), L"A8");
    EXPECT_EQ(s.Right(3), L"200");
    EXPECT_EQ(s.Mid(3, 3), L"100");
    EXPECT_EQ(s.Mid(7), L"200");
    EXPECT_EQ(s.Left(-1), L"");
    EXPECT_EQ(s.Mid(40), L"");
    EXPECT_EQ(s.Right(99), s);
}

TEST(CStringTest, CompareNoCaseFoldsAsciiOnly) {
    EXPECT_EQ(CString(L"ParmID").CompareNoCase(L"parmid"), 0);
    // By code B (66) comes before a (97); folding the case first puts a before b, hence less than
    // zero.
    EXPECT_LT(CString(L"a").CompareNoCase(L"B"), 0);
    // Full-width letters are not folded: compared by code.
    EXPECT_NE(CString(L"Ａ").CompareNoCase(L"ａ"), 0);
    EXPECT_EQ(CString(L"abc").Compare(L"abc"), 0);
    EXPECT_GT(CString(L"b").Compare(L"a"), 0);
}

TEST(CStringTest, EditingInPlace) {
    CString s(L"  4B22  ");
    s.Trim();
    EXPECT_EQ(s, L"4B22");
    s.MakeLower();
    EXPECT_EQ(s, L"4b22");
    s.MakeUpper();
    EXPECT_EQ(s, L"4B22");
    s.Insert(0, L"2*");
    EXPECT_EQ(s, L"2*4B22");
    s.Delete(0, 2);
    EXPECT_EQ(s, L"4B22");
    EXPECT_EQ(s.Remove(L'2'), 2);
    EXPECT_EQ(s, L"4B");
    s.TrimLeft(L'4');
    EXPECT_EQ(s, L"B");
    // Source and target share one buffer, which may have to be replaced by a larger one while it
    // is being read.
    s += s;  // appending to itself
    EXPECT_EQ(s, L"BB");
    s = s.Mid(1);  // assigning a part of itself
    EXPECT_EQ(s, L"B");
}

TEST(CStringTest, BufferAccess) {
    CString s;
    wchar_t* buffer = s.GetBuffer(10);
    wcscpy(buffer, L"钢筋");
    // The text was written behind the string's back; ReleaseBuffer finds the terminator and sets
    // the length to 2.
    s.ReleaseBuffer();
    EXPECT_EQ(s.GetLength(), 2);
    EXPECT_EQ(s, L"钢筋");
    s.GetBufferSetLength(1);
    EXPECT_EQ(s, L"钢");
}

TEST(CStringTest, TokenizeSkipsEmptyTokens) {
    CString s(L"a;;b;");
    // Carries the place reached from one call to the next. The third call finds nothing after the
    // last separator, answers empty and sets -1.
    int pos = 0;
    EXPECT_EQ(s.Tokenize(L";", pos), L"a");
    EXPECT_EQ(s.Tokenize(L";", pos), L"b");
    EXPECT_EQ(s.Tokenize(L";", pos), L"");
    EXPECT_EQ(pos, -1);
}

TEST(CStringTest, OutOfRangeAccessRaisesInvalidArgument) {
    CString s(L"ab");
    bool caught = false;
    try {
        // Valid indexes are 0 and 1; 2, where the terminator stands, is already refused.
        s.GetAt(2);
    } catch (CException* e) {
        caught = e->IsKindOf(RUNTIME_CLASS(CInvalidArgException));
        e->Delete();
    }
    EXPECT_TRUE(caught);
}

TEST(CStringTest, Concatenation) {
    CString a(L"A"), b(L"B");
    EXPECT_EQ(a + b, L"AB");
    EXPECT_EQ(a + L"x", L"Ax");
    EXPECT_EQ(L"x" + a, L"xA");
    EXPECT_EQ(a + L'@', L"A@");
    EXPECT_EQ(CString("ascii"), L"ascii");
}

}  // namespace
