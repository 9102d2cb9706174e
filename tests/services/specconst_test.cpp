#include "support/strings.h"
#include "support/sysdata_folder.h"

#include <frame/specconst_reg_manager.h>

#include <gtest/gtest.h>

namespace {

class SpecConstTest : public ::testing::Test {
protected:
    void SetUp() override { CSpecConst_RegManager::Release(); }
    void TearDown() override { CSpecConst_RegManager::Release(); }

    // The fixture file: "zj" is listed twice, so its entries add up.
    void writeFile() {
        data.WriteIni(L"\\sysdata\\SpecConst.ini",
                      {L"[SpecConst]", L"Num=3", L"Name1=H1", L"Value1=H|3000;", L"Name2=zj", L"Value2=x|35;bhc|1.0;",
                       L"Name3=zj", L"Value3=y|2;;neg|-5;"});
    }

    double check(const wchar_t* key, const wchar_t* formula, int expected) {
        double result = -1;
        EXPECT_EQ(CSpecConst_RegManager::Instance()->CheckString_SpecConst(-1, key, formula, result), expected)
            << key << ": " << formula;
        return result;
    }

    kwtest::SysDataFolder data;
};

TEST_F(SpecConstTest, UnknownKeysReplaceTheDefaultNames) {
    writeFile();
    EXPECT_DOUBLE_EQ(check(L"nosuchkey", L"2*LaE+100", 1), 102);
    EXPECT_DOUBLE_EQ(check(L"", L"Lab*3", 1), 3);  // "Lab" goes whole: no stray "b" is left
    EXPECT_DOUBLE_EQ(check(L"", L"LabE(Lab)+LlE(Ll)+d", 1), 3);
    check(L"", L"bhc+1", 0);
    check(L"", L"La+", 0);
    check(L"", L"x*2", 0);
}

TEST_F(SpecConstTest, KnownKeysApplyTheirOwnItemsAfterTheBuiltInOnes) {
    writeFile();
    EXPECT_DOUBLE_EQ(check(L"zj", L"x*2", 1), 70);
    EXPECT_DOUBLE_EQ(check(L"zj", L"bhc+La", 1), 2);
    EXPECT_DOUBLE_EQ(check(L"zj", L"y*x", 1), 70);  // entries 2 and 3 add to one list
    EXPECT_DOUBLE_EQ(check(L"zj", L"2*neg", 1), -10);
    EXPECT_DOUBLE_EQ(check(L"H1", L"H-d", 1), 2999);
    check(L"H1", L"x*2", 0);  // another key's constants do not apply
    check(L"h1", L"H", 0);    // keys are compared case-sensitively
}

TEST_F(SpecConstTest, OneTextChecks) {
    writeFile();
    CSpecConst_RegManager* manager = CSpecConst_RegManager::Instance();
    struct Case {
        const wchar_t* value;
        int passes;
    };
    const Case cases[] = {{L"LlE+5", 1}, {L"bhc", 1}, {L"2*bhc+La*d", 1}, {L"bhc+x", 0}, {L"", 0}, {L"5/0", 0}};
    for (const Case& c : cases) EXPECT_EQ(manager->CheckValue(c.value), c.passes) << c.value;

    CStringArray names;
    names.Add(L"B");
    names.Add(L"H");
    EXPECT_EQ(manager->CheckValue(L"B*H+2", names), 1);
    EXPECT_EQ(manager->CheckValue(L"La+B", names), 0);  // only the names given are replaced
}

TEST_F(SpecConstTest, WithoutFileOrCountOnlyTheDefaultsApply) {
    EXPECT_DOUBLE_EQ(check(L"zj", L"La*2", 1), 2);
    check(L"zj", L"x*2", 0);
    CSpecConst_RegManager::Release();

    data.WriteIni(L"\\sysdata\\SpecConst.ini", {L"[SpecConst]", L"Name1=zj", L"Value1=x|35;"});
    check(L"zj", L"x*2", 0);
}

TEST_F(SpecConstTest, ReleaseReadsTheFileAgain) {
    check(L"zj", L"x*2", 0);
    writeFile();
    check(L"zj", L"x*2", 0);  // read once, at the first use
    CSpecConst_RegManager::Release();
    check(L"zj", L"x*2", 1);
}

}  // namespace
