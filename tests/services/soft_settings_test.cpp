#include "support/strings.h"
#include "support/sysdata_folder.h"

#include <frame/globel_function.h>
#include <frame/soft_version.h>

#include <gtest/gtest.h>

namespace {

class SoftSettingsTest : public ::testing::Test {
protected:
    void writeConfig(const CString& softCode) {
        data.WriteIni(L"\\sysdata\\KwConfig.ini", {L"[SoftInfo]", L"FullSoftName=示例钢筋软件", L"SimSoftName=示例软件",
                                                   L"SoftCode=" + softCode, L"[Debug]", L"bShowDebugInfo=1"});
    }
    kwtest::SysDataFolder data;
};

TEST_F(SoftSettingsTest, IdentityComesFromTheSettingsFile) {
    writeConfig(L"0123456789abcdef0123456789ABCDEF");
    EXPECT_EQ(Globel_Function::GetFullSoftName(), L"示例钢筋软件");
    EXPECT_EQ(Globel_Function::GetSimSoftName(), L"示例软件");
    EXPECT_EQ(Globel_Function::GetSoftCode_NoChange(), L"0123456789abcdef0123456789ABCDEF");
    EXPECT_EQ(Globel_Function::GetSoftCode(), 0);
    // The library's own version resource holds 2, 3, 0, 15.
    EXPECT_EQ(Globel_Function::GetSoftVersion(), L"2.3");
    EXPECT_EQ(Globel_Function::GetFullSoftVersion(), L"2.3.0.15");
}

TEST_F(SoftSettingsTest, EditionsAreTheBuildCodesExactly) {
    struct Case {
        CString code;
        int edition;
    };
    CString lowerFirst = KW_EDITION_CODE_1;
    lowerFirst.MakeLower();
    const Case cases[] = {{KW_EDITION_CODE_1, 1},
                          {KW_EDITION_CODE_2, 2},
                          {CString(KW_EDITION_CODE_2) + L"0", 0},
                          {CString(KW_EDITION_CODE_1).Left(31), 0},
                          {L"", 0}};
    for (const Case& c : cases) {
        kwtest::SysDataFolder own;
        own.WriteIni(L"\\sysdata\\KwConfig.ini", {L"[SoftInfo]", L"SoftCode=" + c.code});
        EXPECT_EQ(Globel_Function::GetSoftCode(), c.edition) << c.code.GetString();
    }
}

TEST_F(SoftSettingsTest, EditionTwoShortensTheVersion) {
    writeConfig(KW_EDITION_CODE_2);
    EXPECT_EQ(Globel_Function::GetSoftVersion(), L"1.0");
    EXPECT_EQ(Globel_Function::GetFullSoftVersion(), L"1.0.0.15");
}

TEST(SoftVersionTextTest, FourPartsOrNothing) {
    struct Case {
        const wchar_t* version;
        int edition;
        const wchar_t* shortText;
        const wchar_t* fullText;
    };
    const Case cases[] = {
        {L"2, 3, 0, 15", 0, L"2.3", L"2.3.0.15"},
        {L"2, 3, 0, 15", 1, L"2.3", L"2.3.0.15"},
        {L"2, 3, 0, 15", 2, L"1.0", L"1.0.0.15"},
        {L"2,3,0", 0, L"", L""},
        {L"2,3,0,15,1", 0, L"", L""},
        {L"", 0, L"", L""},
        {L"10,20,30,40", 2, L"1.0", L"1.0.30.40"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(frame::SoftVersionText(c.version, c.edition, false), c.shortText) << c.version;
        EXPECT_EQ(frame::SoftVersionText(c.version, c.edition, true), c.fullText) << c.version;
    }
}

TEST_F(SoftSettingsTest, ReadKWConfigInfoReadsAnyKeyAndTellsAMissingOne) {
    writeConfig(L"x");
    CString value = L"untouched";
    EXPECT_TRUE(Globel_Function::ReadKWConfigInfo(L"Debug", L"bShowDebugInfo", value));
    EXPECT_EQ(value, L"1");
    EXPECT_TRUE(Globel_Function::ReadKWConfigInfo(L"SoftInfo", L"SimSoftName", value));
    EXPECT_EQ(value, L"示例软件");
    value = L"untouched";
    EXPECT_FALSE(Globel_Function::ReadKWConfigInfo(L"Debug", L"nosuchkey", value));
    EXPECT_EQ(value, L"untouched");
}

TEST_F(SoftSettingsTest, WithoutFileTheNamesAreEmpty) {
    EXPECT_EQ(Globel_Function::GetFullSoftName(), L"");
    EXPECT_EQ(Globel_Function::GetSimSoftName(), L"");
    EXPECT_EQ(Globel_Function::GetSoftCode(), 0);
    EXPECT_EQ(Globel_Function::GetSoftVersion(), L"2.3");
}

}  // namespace
