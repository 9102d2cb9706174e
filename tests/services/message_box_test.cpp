// The messages of the shared services, answered through the dialog driver.
#include "driver/dialog_driver.h"
#include "support/strings.h"
#include "support/sysdata_folder.h"

#include <frame/globel_function.h>
#include <frame/specconst_reg_manager.h>

#include <gtest/gtest.h>

namespace {

// Releases the shared CSpecConst_RegManager both before and after a test. The first Instance()
// call inside a test therefore builds a new one from the settings that this test wrote, and no
// constants leak into the next test.
class ServiceMessageTest : public ::testing::Test {
protected:
    void SetUp() override {
        CSpecConst_RegManager::Release();
        // The name written here is the caption that the rows with an empty caption expect.
        data.WriteIni(L"\\sysdata\\KwConfig.ini", {L"[SoftInfo]", L"SimSoftName=示例软件"});
    }
    void TearDown() override { CSpecConst_RegManager::Release(); }
    kwtest::SysDataFolder data;
};

TEST_F(ServiceMessageTest, TheLibraryBoxNamesTheSoftwareAndWarnsByDefault) {
    struct Case {
        const wchar_t* caption;
        UINT type;
        int answer;
        const wchar_t* shownCaption;
        UINT shownFlags;
    };
    // An empty caption becomes the software name. A plain MB_OK gains the warning icon, while a
    // type that brings its own icon, as MB_YESNO | MB_ICONQUESTION does, is shown unchanged.
    const Case cases[] = {
        {L"", MB_OK, IDOK, L"示例软件", MB_OK | MB_ICONWARNING},
        {L"", MB_YESNO | MB_ICONQUESTION, IDNO, L"示例软件", MB_YESNO | MB_ICONQUESTION},
        {L"标题", MB_OKCANCEL | MB_ICONINFORMATION, IDCANCEL, L"标题", MB_OKCANCEL | MB_ICONINFORMATION},
    };
    for (const Case& c : cases) {
        kwtest::DialogDriver driver;
        // Run hands back the result of its first function, so the button that the second function
        // presses must come out as the return value of KWMessageBox.
        const int pressed = driver.Run([&] { return Globel_Function::KWMessageBox(L"确定保存吗", c.caption, c.type); },
                                       [&](kwtest::Screen& screen) {
                                           kwtest::MessageBoxWindow box = screen.WaitMessageBox();
                                           EXPECT_EQ(box.Text(), L"确定保存吗");
                                           EXPECT_EQ(box.Caption(), c.shownCaption);
                                           EXPECT_EQ(box.Flags(), c.shownFlags);
                                           box.Answer(c.answer);
                                       });
        EXPECT_EQ(pressed, c.answer);
    }
}

TEST_F(ServiceMessageTest, AMalformedSpecialConstantIsReportedOnceAndTheRestLoads) {
    // Value3 is split at the semicolons: y|2 is a good pair, while bad and z|1|2 have too few and
    // too many parts and are reported by name. Name2 and Name3 are both zj, so their pairs must
    // end up together.
    data.WriteIni(L"\\sysdata\\SpecConst.ini", {L"[SpecConst]", L"Num=3", L"Name1=H1", L"Value1=H|3000;", L"Name2=zj",
                                                L"Value2=x|35;", L"Name3=zj", L"Value3=y|2;bad;z|1|2;"});
    kwtest::DialogDriver driver;
    driver.Run([] { return CSpecConst_RegManager::Instance(); },
               [](kwtest::Screen& screen) {
                   for (const wchar_t* text : {L"特殊替换参数出错!Name3::bad", L"特殊替换参数出错!Name3::z|1|2"}) {
                       kwtest::MessageBoxWindow box = screen.WaitMessageBox();
                       EXPECT_EQ(box.Text(), text);
                       EXPECT_EQ(box.Flags(), UINT(MB_OK));
                       box.Answer(IDOK);
                   }
               });
    // Counted after the run, so a third message would show up here as well.
    EXPECT_EQ(driver.MessageBoxes().size(), 2u);
    double result = 0;
    // x comes from Value2 and y from Value3: 35 * 2 = 70.
    EXPECT_EQ(CSpecConst_RegManager::Instance()->CheckString_SpecConst(-1, L"zj", L"x*y", result), 1);
    EXPECT_DOUBLE_EQ(result, 70);
    EXPECT_EQ(CSpecConst_RegManager::Instance()->CheckString_SpecConst(-1, L"H1", L"H", result), 1);
    EXPECT_DOUBLE_EQ(result, 3000);
}

TEST_F(ServiceMessageTest, ADamagedCountIsReportedInsteadOfStallingTheProgram) {
    // The count claims two billion entries but one is present. The message quotes the count, and
    // the entry that exists must still load, so x*2 gives 35 * 2 = 70.
    data.WriteIni(L"\\sysdata\\SpecConst.ini", {L"[SpecConst]", L"Num=2000000000", L"Name1=zj", L"Value1=x|35;"});
    kwtest::DialogDriver driver;
    driver.Run([] { return CSpecConst_RegManager::Instance(); },
               [](kwtest::Screen& screen) {
                   kwtest::MessageBoxWindow box = screen.WaitMessageBox();
                   EXPECT_EQ(box.Text(), L"特殊替换参数出错!Num::2000000000");
                   box.Answer(IDOK);
               });
    double result = 0;
    EXPECT_EQ(CSpecConst_RegManager::Instance()->CheckString_SpecConst(-1, L"zj", L"x*2", result), 1);
    EXPECT_DOUBLE_EQ(result, 70);
}

}  // namespace
