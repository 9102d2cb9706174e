// The per-field input history: its recording, pick list and completion
// rules, and the ini file it lives in.
#include "support/strings.h"
#include "support/sysdata_folder.h"

#include <controls/input_history.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace controls::input_history;

// Checks the input history of a field, which is one string of entries parted by "|" with the
// newest last. Record appends to it within limits of count and length, PickList turns it round for
// display, GetSimilarValue completes typed text from a list of entries, and Read and Write keep it
// in an ini file. The helper joins entries into that stored form, so that expected histories can
// be built from lists.
CString joined(const std::vector<CString>& entries) {
    CString text;
    for (size_t i = 0; i < entries.size(); ++i) text += (i ? L"|" : L"") + entries[i];
    return text;
}

TEST(InputHistoryTest, RecordingKeepsTheNewestTenWholeEntries) {
    std::vector<CString> ten, hundredWide;
    for (int i = 1; i <= 10; ++i) {
        CString entry;
        entry.Format(L"%d", i * 100);
        ten.push_back(entry);
        hundredWide.push_back(CString(wchar_t(L'a' + i), 95));
    }
    hundredWide.resize(9);  // 9 entries of 95 characters: 863 characters
    struct Case {
        CString history;
        CString value;
        bool changed;
        CString recorded;
    };
    // Two limits apply. An eleventh entry pushes out the oldest, "100". The nine wide entries
    // still take "zz" (866 characters), but with 200 more they would reach 1064; dropping the
    // first leaves 767 + 1 + 200 = 968, which fits. Entries are dropped whole, never cut.
    const Case cases[] = {
        {L"", L"100", true, L"100"},
        {L"100|200", L"300", true, L"100|200|300"},
        {L"100|200", L"200", false, L""},  // used again: not moved
        {L"100|200", L"", false, L""},
        {L"100|200", L"A|B", false, L""},  // would read back as two entries
        {joined(ten), L"1100", true, joined(std::vector<CString>(ten.begin() + 1, ten.end())) + L"|1100"},
        {joined(hundredWide), L"zz", true, joined(hundredWide) + L"|zz"},
        {joined(hundredWide), CString(L'z', 200), true,
         joined(std::vector<CString>(hundredWide.begin() + 1, hundredWide.end())) + L"|" + CString(L'z', 200)},
        {L"", CString(L'z', 1000), false, L""},  // longer than any history may be
    };
    for (const Case& c : cases) {
        CString recorded;
        EXPECT_EQ(Record(c.history, c.value, recorded), c.changed) << c.history.GetString();
        // The output is compared only after a change; for a refused value the result alone counts.
        if (c.changed) {
            EXPECT_EQ(recorded, c.recorded);
            EXPECT_LE(recorded.GetLength(), kMaxStoredLength);
        }
    }
    CStringArray offered;
    PickList(L"100|200|300", offered);
    ASSERT_EQ(offered.GetSize(), 3);
    EXPECT_EQ(offered[0], L"300");
    EXPECT_EQ(offered[2], L"100");
}

TEST(InputHistoryTest, CompletesOnlyFromTheOneEntryTheTypedTextBegins) {
    // The comparison has three results: 0 for equal, -1 for smaller and 1 for greater, with ASCII
    // letters equal in either case.
    EXPECT_EQ(Equals(L'a', L'a'), 0);
    EXPECT_EQ(Equals(L'a', L'A'), 0);
    EXPECT_EQ(Equals(L'[', L'{'), -1);  // 32 apart but no letters
    EXPECT_EQ(Equals(L'b', L'a'), 1);
    EXPECT_EQ(Equals(L'钢', L'筋'), 1);  // no case folding beyond ASCII letters
    // The result is the length of the first text if the second begins with it, otherwise -1. So
    // "ab" against "ABX" gives 2, and an empty text matches with length 0.
    EXPECT_EQ(CompareStrings(L"ab", L"A"), -1);
    EXPECT_EQ(CompareStrings(L"ab", L"ABX"), 2);
    EXPECT_EQ(CompareStrings(L"", L"x"), 0);
    struct Case {
        std::vector<const wchar_t*> entries;
        const wchar_t* typed;
        int result;
        const wchar_t* completion;
        int matched;
    };
    // A completion needs exactly one entry that begins with the typed text: "a" fits both and
    // gives nothing, "ab" leaves only "abx". An empty text and a match inside an entry, such as
    // "b" in "a1b", complete nothing.
    const Case cases[] = {
        {{L"A1B", L"abx"}, L"a", 0, L"", 0},  // both begin with it
        {{L"A1B", L"abx"}, L"ab", 1, L"abx", 2},
        {{L"A1B", L"abx"}, L"AB", 1, L"abx", 2},
        {{L"a1b"}, L"a1b", 1, L"a1b", 3},
        {{L"a1b"}, L"", 0, L"", 0},
        {{L"a1b"}, L"b", 0, L"", 0},
        {{}, L"a", 0, L"", 0},
    };
    for (const Case& c : cases) {
        CStringArray entries;
        for (const wchar_t* e : c.entries) entries.Add(e);
        CString completion;
        int matched = 0;
        EXPECT_EQ(GetSimilarValue(entries, L"key", c.typed, completion, matched), c.result) << c.typed;
        EXPECT_EQ(completion, c.completion) << c.typed;
        EXPECT_EQ(matched, c.matched) << c.typed;
    }
}

TEST(InputHistoryTest, LivesInTheGridIniOfTheSystemDataFolder) {
    kwtest::SysDataFolder folder;
    const CString file = folder.Path(L"\\Grid.ini");
    EXPECT_EQ(FilePath(), file);
    CString value;
    // A missing key gives 0 and the text "error". Read turns that text into an empty history, so
    // "error" alone can never be a stored history.
    EXPECT_EQ(ReadIniValue(L"Liang", L"zkj", value, file), 0);
    EXPECT_EQ(value, L"error");
    EXPECT_EQ(Read(L"zkj"), L"");
    Write(L"zkj", L"error");  // what a missing key reads as: no history either
    EXPECT_EQ(Read(L"zkj"), L"");
    Write(L"zkj", L"100|钢筋");
    EXPECT_EQ(ReadIniValue(L"Liang", L"zkj", value, file), 1);
    EXPECT_EQ(value, L"100|钢筋");
    // A history written longer than a reader of 1000 characters takes is read whole here.
    const CString longHistory = CString(L'x', 1500);
    EXPECT_EQ(WriteIniValue(L"Liang", L"long", longHistory, file), 1);
    EXPECT_EQ(Read(L"long"), longHistory);
    // The general reader stops at 999 characters, while Read above returned all 1500 from the same
    // key.
    ReadIniValue(L"Liang", L"long", value, file);
    EXPECT_EQ(value.GetLength(), 999);
}

}  // namespace
