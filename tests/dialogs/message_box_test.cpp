// UIFunction::KWMessageBox: a real system box whose empty caption is the
// short software name, answered through the driver.
#include "driver/dialog_driver.h"
#include "support/strings.h"
#include "support/sysdata_folder.h"

#include <logicdata/message_box.h>

#include <gtest/gtest.h>

namespace {

// Tests that UIFunction::KWMessageBox hands its text and flags to a system box, returns the button
// pressed and replaces an empty caption. The replacement is SimSoftName from KwConfig.ini in the
// test's own system-data folder, or a fixed caption when that file is absent. The folder, and the
// ini where one is used, must be ready before the box opens.
TEST(KWMessageBoxTest, ShowsTheCallersBoxAndReturnsThePressedButton) {
    kwtest::SysDataFolder sysdata;
    sysdata.WriteIni(L"\\sysdata\\KwConfig.ini",
                     {L"[SoftInfo]", L"FullSoftName=示例钢筋软件", L"SimSoftName=示例软件"});
    struct Case {
        const wchar_t* text;
        const wchar_t* caption;
        UINT flags;
        const wchar_t* shownCaption;
        int answer;
    };
    // The flags are the system's own: 48 is the warning icon, and 36 is 32 + 4, the question icon
    // with Yes and No, which is why that case can be answered with IDNO.
    const Case cases[] = {
        {L"输入不符合输入规则", L"", 0, L"示例软件", IDOK},
        {L"1行2列：x不符合格式", L"", 48, L"示例软件", IDOK},
        {L"是否删除", L"", 36, L"示例软件", IDNO},
        {L"导出完成!", L"导出", 0, L"导出", IDOK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        kwtest::DialogDriver driver;
        int pressed = driver.Run([&] { return UIFunction::KWMessageBox(c.text, c.caption, c.flags); },
                                 [&](kwtest::Screen& screen) {
                                     kwtest::MessageBoxWindow box = screen.WaitMessageBox();
                                     EXPECT_EQ(box.Text(), c.text);
                                     // Three cases pass an empty caption and show the short name;
                                     // the last passes its own, which is shown as it is.
                                     EXPECT_EQ(box.Caption(), c.shownCaption);
                                     EXPECT_EQ(box.Flags(), c.flags);
                                     box.Answer(c.answer);
                                 });
        EXPECT_EQ(pressed, c.answer);
    }
}

TEST(KWMessageBoxTest, WithoutASoftwareNameTheCaptionFallsBack) {
    kwtest::SysDataFolder sysdata;  // no KwConfig.ini
    kwtest::DialogDriver driver;
    driver.Run([] { return UIFunction::KWMessageBox(L"请先选择文件"); },
               [](kwtest::Screen& screen) {
                   kwtest::MessageBoxWindow box = screen.WaitMessageBox();
                   EXPECT_EQ(box.Caption(), L"提示");
                   box.Answer(IDOK);
               });
}

}  // namespace
