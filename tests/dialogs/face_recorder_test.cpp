// CFaceRecorder: dialog states kept per section in the system-data folder.
#include "support/strings.h"
#include "support/sysdata_folder.h"

#include <frame/face_recorder.h>

#include <gtest/gtest.h>

namespace {

// Tests that CFaceRecorder keeps text by section and key and converts it on reading. The fixture's
// folder member is created anew for each test and outlives the recorders made in it, so values
// written by one test do not reach the next. The last test also reads the ini file directly to
// check where a value was stored.
class FaceRecorderTest : public ::testing::Test {
protected:
    kwtest::SysDataFolder sysdata;
};

TEST_F(FaceRecorderTest, TypedGettersReadTheStoredTextOrGiveTheirDefault) {
    CFaceRecorder recorder(CFaceRecorder::KN_DialogAutoGzz);
    struct Case {
        const wchar_t* stored;  // null: never written
        int asInt;
        double asDouble;
        int asBool;
    };
    // Numbers are read from the start of the text, so 12.5mm gives 12 and 12.5. Stored text
    // without a number, even empty text, gives 0; the default is for a key that was never written.
    const Case cases[] = {
        {L"2", 2, 2.0, 1},        {L"0", 0, 0.0, 0}, {L"柱", 0, 0.0, 0},
        {L"12.5mm", 12, 12.5, 1}, {L"", 0, 0.0, 0},  {nullptr, -7, -7.5, -1},
    };
    int n = 0;
    for (const Case& c : cases) {
        CString key;
        // Each case has its own key, key1 to key6, so the last one really is missing from the
        // file.
        key.Format(L"key%d", ++n);
        SCOPED_TRACE(key.GetString());
        if (c.stored) {
            ASSERT_TRUE(recorder.WriteValue(key, c.stored));
        }
        EXPECT_EQ(recorder.GetValueAsInt(key, -7), c.asInt);
        EXPECT_EQ(recorder.GetValueAsDouble(key, -7.5), c.asDouble);
        EXPECT_EQ(recorder.GetValueAsBOOL(key, -1), c.asBool);
        EXPECT_EQ(recorder.GetValue(key, L"默认", 100), c.stored ? c.stored : L"默认");
    }
}

TEST_F(FaceRecorderTest, ReadingTellsAMissingKeyAndLeavesTheValue) {
    CFaceRecorder recorder(L"DialogAutoQL");
    CString value = L"原值";
    EXPECT_FALSE(recorder.ReadValue(L"层", value, 1000));
    EXPECT_EQ(value, L"原值");
    ASSERT_TRUE(recorder.WriteValue(L"层", L"第一层"));
    EXPECT_TRUE(recorder.ReadValue(L"层", value, 1000));
    EXPECT_EQ(value, L"第一层");
    // The size counts the terminating null, so 3 leaves room for two characters.
    EXPECT_TRUE(recorder.ReadValue(L"层", value, 3));  // cut to the buffer
    EXPECT_EQ(value, L"第一");
}

TEST_F(FaceRecorderTest, SectionsKeepTheirValuesApartInTheFileOfTheSystemDataFolder) {
    CFaceRecorder wall(CFaceRecorder::KN_DialogAutoWall_JiaYe);
    CFaceRecorder beam(CFaceRecorder::KN_DialogAutoQL);
    wall.WriteValue(L"Mode", L"1");
    beam.WriteValue(L"Mode", L"2");
    // The copy reads 1 and not 2: it works on the same section as the recorder it was made from.
    CFaceRecorder copy(wall);
    EXPECT_EQ(copy.GetValueAsInt(L"Mode", 0), 1);
    EXPECT_EQ(beam.GetValueAsInt(L"Mode", 0), 2);
    wchar_t stored[16] = L"";
    GetPrivateProfileStringW(L"DialogAutoWallJiaYe", L"Mode", L"", stored, 16, sysdata.File(L"FaceRecorder.ini"));
    EXPECT_STREQ(stored, L"1");
}

}  // namespace
