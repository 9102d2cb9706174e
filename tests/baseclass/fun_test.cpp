#include <baseclass/fun.h>

#include "support/strings.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<CString> parts(const CString& text, const CString& separator) {
    CStringArray array;
    array.Add(L"stale");
    KwMfc::Fun::SplitCString(text, separator, array);
    std::vector<CString> out;
    for (INT_PTR i = 0; i < array.GetSize(); ++i) out.push_back(array[i]);
    return out;
}

TEST(SplitTest, KeepsMiddleEmptyPartsAndDropsTheClosingOne) {
    struct Case {
        const wchar_t* text;
        const wchar_t* separator;
        std::vector<CString> expected;
    };
    const Case cases[] = {
        {L"", L";", {}},
        {L"x;", L";", {L"x"}},
        {L"是\\1;否\\0;", L";", {L"是\\1", L"否\\0"}},
        {L"a||b", L"|", {L"a", L"", L"b"}},
        {L"|a", L"|", {L"", L"a"}},
        {L"a$1$b$2", L"$", {L"a", L"1", L"b", L"2"}},
        {L"a<>b<>", L"<>", {L"a", L"b"}},
        {L"abc", L"", {L"abc"}},
    };
    for (const Case& c : cases) EXPECT_EQ(parts(c.text, c.separator), c.expected) << c.text;
    CStringArray array;
    KwMfc::Fun::SplitCString(CString(L"1|2"), L'|', array);
    EXPECT_EQ(array.GetSize(), 2);
}

class IniTest : public ::testing::Test {
protected:
    void SetUp() override {
        wchar_t folder[MAX_PATH];
        GetTempPathW(MAX_PATH, folder);
        file = CString(folder) + L"kw_fun_test.ini";
        DeleteFileW(file);
    }
    void TearDown() override { DeleteFileW(file); }
    CString file;
};

TEST_F(IniTest, ChineseValuesSurviveInANewFile) {
    ASSERT_TRUE(kwcommon::WriteIniFileInfo(L"SoftInfo", L"SoftName", L"钢筋算量", file));
    ASSERT_TRUE(kwcommon::WriteIniFileInfo(L"SoftInfo", L"Empty", L"", file));
    CString value;
    EXPECT_TRUE(KwMfc::Fun::ReadIniFileInfo(L"SoftInfo", L"SoftName", value, file));
    EXPECT_EQ(value, L"钢筋算量");
    EXPECT_TRUE(kwcommon::ReadIniFileInfo(L"SoftInfo", L"Empty", value, file, 1000));
    EXPECT_EQ(value, L"");
}

TEST_F(IniTest, MissingKeyIsToldApartAndLeavesTheValue) {
    kwcommon::WriteIniFileInfo(L"Globe", L"Max", L"100", file);
    CString value(L"untouched");
    EXPECT_FALSE(KwMfc::Fun::ReadIniFileInfo(L"Globe", L"Min", value, file));
    EXPECT_FALSE(kwcommon::ReadIniFileInfo(L"Other", L"Max", value, file, 1000));
    EXPECT_FALSE(KwMfc::Fun::ReadIniFileInfo(L"Globe", L"Max", value, file + L".absent"));
    EXPECT_EQ(value, L"untouched");
}

TEST_F(IniTest, LongValuesAreCutToTheBuffer) {
    CString longValue(L'x', 1500);
    kwcommon::WriteIniFileInfo(L"S", L"K", longValue, file);
    CString value;
    EXPECT_TRUE(KwMfc::Fun::ReadIniFileInfo(L"S", L"K", value, file));
    EXPECT_EQ(value.GetLength(), 999);
    EXPECT_TRUE(kwcommon::ReadIniFileInfo(L"S", L"K", value, file, 2000));
    EXPECT_EQ(value.GetLength(), 1500);
}

TEST(SysDataPathTest, SettingWinsAndBothFormsAgree) {
    SetEnvironmentVariableW(L"KW_SYSDATA_PATH", L"C:\\fixtures\\系统数据\\");
    EXPECT_EQ(KwMfc::Fun::GetSysDataPath(), L"C:\\fixtures\\系统数据");
    EXPECT_EQ(KwMfc::Fun::GetSysDataPath(GetModuleHandleW(nullptr)), KwMfc::Fun::GetSysDataPath());
    SetEnvironmentVariableW(L"KW_SYSDATA_PATH", nullptr);
    CString program = KwMfc::Fun::GetFilePath(nullptr);
    EXPECT_EQ(KwMfc::Fun::GetSysDataPath() + L"\\" + program.Mid(program.ReverseFind(L'\\') + 1), program);
}

}  // namespace
