// The picker's checks apart from its windows: refused names, the typed name
// against the listed ones, and what a confirmed dialog falls back to.
#include "support/strings.h"

#include <frame/file_picker_rules.h>

#include <gtest/gtest.h>

namespace {

// The refused names form one string parted by bars. An entry must match as a whole, so bar is not
// refused by a bar. It may match either the title or the full name: x.kwjt does not equal the
// title x but does equal X.KWJT when case is ignored. An empty list refuses nothing.
TEST(FilePickerRulesTest, RefusedNamesCompareWithoutCase) {
    struct Case {
        const wchar_t* refused;
        const wchar_t* title;
        const wchar_t* name;
        bool result;
    };
    const Case cases[] = {
        {L"a|a bar|b", L"b", L"b.kwjt", true},
        {L"a|a bar|b", L"B", L"B.kwjt", true},
        {L"a|a bar|b", L"a bar", L"a bar.kwjt", true},
        {L"a|a bar|b", L"bar", L"bar.kwjt", false},
        {L"x.kwjt", L"x", L"X.KWJT", true},
        {L"", L"a", L"a.kwjt", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frame::IsRefusedFileName(c.refused, c.title, c.name), c.result) << c.refused << " " << c.name;
}

TEST(FilePickerRulesTest, TypedNamesFindTheirListedItem) {
    CStringArray listed;
    for (const wchar_t* name : {L"sub", L"a.kwjt", L"卷.2024.kwjt"}) listed.Add(name);
    EXPECT_EQ(frame::FindListedName(L"A.KWJT", listed), 1);
    EXPECT_EQ(frame::FindListedName(L"卷.2024.kwjt", listed), 2);
    // The beginning of a listed name is no match, and -1 reports that. Matches are indexes counted
    // from zero.
    EXPECT_EQ(frame::FindListedName(L"su", listed), -1);
}

TEST(FilePickerRulesTest, AnEmptyAnswerFallsBackToThePickedItem) {
    frame::PickedFile none = frame::ResolvePickedFile({}, L"D:\\图形\\sub", L"sub", L"kwjt");
    EXPECT_EQ(none.path, L"D:\\图形\\sub");
    EXPECT_EQ(none.title, L"sub");
    // The fallback name is title and extension joined as they are, without a dot: sub and kwjt
    // give subkwjt.
    EXPECT_EQ(none.name, L"subkwjt");
    EXPECT_EQ(none.extension, L"kwjt");
    frame::PickedFile given = frame::ResolvePickedFile({L"D:\\a.kwdb", L"a", L"a.kwdb", L"kwdb"}, L"D:\\sub", L"sub",
                                                       L"kwjt");
    // An answer that is filled in wins over the picked item in the fields checked here.
    EXPECT_EQ(given.path, L"D:\\a.kwdb");
    EXPECT_EQ(given.extension, L"kwdb");
    // The default folder is built below the root that is passed in.
    EXPECT_EQ(frame::DefaultPickerFolder(L"C:\\kw"), L"C:\\kw\\工程库\\CAD2012");
}

}  // namespace
