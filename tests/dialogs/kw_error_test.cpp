// KWERROR::PrintInfo appends one line per call to the log of the system-data folder.
#include "support/strings.h"
#include "support/sysdata_folder.h"

#include <kernel/kw_error.h>
#include <mfc/array.h>

#include <gtest/gtest.h>

namespace {

TEST(KwErrorTest, EachCallAppendsOneLineWithItsLevelAndText) {
    kwtest::SysDataFolder sysdata;
    EXPECT_EQ(KWERROR::LogFilePath(), sysdata.File(L"KwError.log"));
    KWERROR::PrintInfo(L"Error:SetEditText2,3,4B22", 101);
    KWERROR::PrintInfo(L"Error:CKWFileDialog打开文件出错,Step=3\r\n第二行", 1001);
    CStringArray lines;
    CString log = sysdata.ReadUtf8(L"KwError.log");
    ASSERT_TRUE(log.Right(2) == L"\r\n");
    int start = 0;
    for (int end; (end = log.Find(L"\r\n", start)) >= 0; start = end + 2) lines.Add(log.Mid(start, end - start));
    ASSERT_EQ(lines.GetSize(), 2);
    // "yyyy-mm-dd hh:mm:ss " then the level and the text
    EXPECT_EQ(lines[0].Mid(20), L"[101] Error:SetEditText2,3,4B22");
    EXPECT_EQ(lines[1].Mid(20), L"[1001] Error:CKWFileDialog打开文件出错,Step=3  第二行");
    EXPECT_EQ(lines[0][4], L'-');
    EXPECT_EQ(lines[0][13], L':');
}

}  // namespace
