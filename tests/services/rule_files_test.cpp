/*
 * Checks the path from a file name in the project to a value in a rule file. IsPlainFileName
 * decides which names may be used, SysDataFilePath joins an accepted name to a folder under the
 * system-data root, and ReadRuleValue and WriteRuleValue work on the resulting ini file.
 */
#include "support/strings.h"
#include "support/sysdata_folder.h"

#include <frame/rule_files.h>

#include <gtest/gtest.h>

namespace {

TEST(RuleFilesTest, OnlyPlainNamesStayInsideTheirFolder) {
    // Near misses that must pass: ..a merely starts with dots, CONSOLE merely starts with CON, and
    // COM10 lies beyond the reserved COM1 to COM9.
    const wchar_t* plain[] = {L"示例定额规则.ini", L"a", L"a b.ini", L"..a", L"v1.2.ini", L"CONSOLE.ini", L"COM10"};
    // Names made of dots and spaces, separators, drive prefixes, wildcards and other characters
    // that Windows forbids, and device names. The latter stay reserved in lower case, with an
    // extension or with a space before it.
    const wchar_t* refused[] = {L"",
                                L".",
                                L"..",
                                L"...",
                                L". .",
                                L"..\\x.ini",
                                L"../x.ini",
                                L"sub\\a.ini",
                                L"C:x.ini",
                                L"C:\\Windows\\win.ini",
                                L"\\\\server\\share\\a.ini",
                                L"a?.ini",
                                L"a*.ini",
                                L"a|b",
                                L"a\"b",
                                L"a<b",
                                L"a\tb",
                                L"CON",
                                L"con.ini",
                                L"NUL .ini",
                                L"LPT1",
                                L"com3.kwdb"};
    for (const wchar_t* name : plain) EXPECT_TRUE(frame::IsPlainFileName(name)) << name;
    for (const wchar_t* name : refused) EXPECT_FALSE(frame::IsPlainFileName(name)) << name;
}

TEST(RuleFilesTest, PathsAreBuiltUnderTheSystemDataFolder) {
    kwtest::SysDataFolder data;
    CString path = L"untouched";
    // The extension is empty because rule names carry their own; library names get theirs from
    // kLibraryExtension.
    ASSERT_TRUE(frame::SysDataFilePath(frame::kQuotaRuleFolder, L"示例定额规则.ini", L"", path));
    EXPECT_EQ(path, data.Root() + L"\\定额计算规则\\示例定额规则.ini");
    ASSERT_TRUE(frame::SysDataFilePath(frame::kBillLibraryFolder, L"示例清单库", frame::kLibraryExtension, path));
    EXPECT_EQ(path, data.Root() + L"\\清单库\\示例清单库.kwdb");
    // Set again so that the last check can show that a refused name leaves the output path
    // unwritten.
    path = L"untouched";
    EXPECT_FALSE(frame::SysDataFilePath(frame::kQuotaLibraryFolder, L"..\\..\\x", frame::kLibraryExtension, path));
    EXPECT_FALSE(frame::SysDataFilePath(frame::kBillRuleFolder, L"", L"", path));
    EXPECT_EQ(path, L"untouched");
}

TEST(RuleFilesTest, RuleValuesRoundTripAndLongOnesAreCut) {
    kwtest::SysDataFolder data;
    data.Folder(L"\\定额计算规则");
    const CString existing = data.WriteIni(L"\\定额计算规则\\示例定额规则.ini", {L"[1]", L"2=0.5"});
    EXPECT_EQ(frame::ReadRuleValue(existing, 1, 2), L"0.5");
    EXPECT_EQ(frame::ReadRuleValue(existing, 1, 3), L"");
    EXPECT_EQ(frame::ReadRuleValue(existing, 2, 2), L"");
    frame::WriteRuleValue(existing, 1, 3, L"按规范计算");
    // Section numbers may be negative. Of the 1200 characters written, 999 come back.
    frame::WriteRuleValue(existing, -4, 12, CString(L'长', 1200));
    EXPECT_EQ(frame::ReadRuleValue(existing, 1, 3), L"按规范计算");
    EXPECT_EQ(frame::ReadRuleValue(existing, 1, 2), L"0.5");
    EXPECT_EQ(frame::ReadRuleValue(existing, -4, 12), CString(L'长', 999));

    // A rule file the project names but the folder lacks is created, and keeps Chinese.
    const CString fresh = data.Path(L"\\定额计算规则\\新规则.ini");
    // The file does not exist yet, but its folder was made above. Reading the Chinese text back
    // shows that the newly created file can hold it.
    frame::WriteRuleValue(fresh, 7, 8, L"中文值");
    EXPECT_EQ(frame::ReadRuleValue(fresh, 7, 8), L"中文值");
}

}  // namespace
