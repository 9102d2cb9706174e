// The file chooser, driven through its real window: the list of a folder's
// files of the chosen type, clicks and double clicks on them, a typed name,
// forbidden names and the messages the user gets.
#include "driver/dialog_driver.h"
#include "support/strings.h"
#include "support/sysdata_folder.h"

#include <controls/dialog_choose_file.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kList = 3447, kType = 3448, kFolder = 3449, kName = 3450;

std::vector<CString> listed(const kwtest::DialogWindow& dialog) {
    HWND list = dialog.Control(kList);
    std::vector<CString> names;
    int count = int(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        wchar_t text[MAX_PATH] = L"";
        LVITEMW item{};
        item.pszText = text;
        item.cchTextMax = MAX_PATH;
        SendMessageW(list, LVM_GETITEMTEXTW, WPARAM(i), LPARAM(&item));
        names.push_back(text);
    }
    return names;
}

// The middle of a listed item, for a click.
POINT itemPoint(const kwtest::DialogWindow& dialog, int index) {
    RECT rect{};
    rect.left = LVIR_LABEL;
    SendMessageW(dialog.Control(kList), LVM_GETITEMRECT, WPARAM(index), LPARAM(&rect));
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// Waits for the next message box, answers it and gives its text.
CString answeredBox(kwtest::Screen& screen) {
    kwtest::MessageBoxWindow box = screen.WaitMessageBox();
    CString text = box.Text();
    box.Answer(IDOK);
    return text;
}

class FileChooserTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = sysdata.Folder(L"\\图形库");
        for (const wchar_t* name : {L"a.kwjt", L"b.kwjt", L"c.kwdb"}) {
            HANDLE file = CreateFileW(folder + L"\\" + name, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
            ASSERT_NE(file, INVALID_HANDLE_VALUE);
            CloseHandle(file);
        }
        sysdata.Folder(L"\\图形库\\sub");
        sysdata.Folder(L"\\图形库\\old.kwjt");
        info.strCaption = L"选择图形文件";
        info.strFolder = folder;
        info.strExtSpec = L".kwjt|钢筋图形\\.kwjt;数据库\\.kwdb;所有文件\\.*;";
        info.strForbidNames = L"A.KWJT;";
        info.strForbidMsg = L"该文件不能选择";
    }

    int choose(kwtest::DialogDriver::Script script) {
        return driver.Run([&] { return CDialog_ChooseFile().ChooseFile(info, chosen); }, std::move(script));
    }

    kwtest::SysDataFolder sysdata;
    CString folder;
    CDialog_ChooseFile::FileInfo info;
    CString chosen = L"earlier";
    kwtest::DialogDriver driver;
};

TEST_F(FileChooserTest, ListsTheFilesOfTheChosenTypeAndNeverFolders) {
    int result = choose([&](kwtest::Screen& screen) {
        kwtest::DialogWindow dialog = screen.WaitDialog(L"选择图形文件");
        EXPECT_EQ(dialog.Text(kFolder), folder);
        EXPECT_FALSE(dialog.IsEnabled(kFolder));
        // The types keep the caller's order.
        EXPECT_EQ(dialog.Items(kType), (std::vector<CString>{L"钢筋图形", L"数据库", L"所有文件"}));
        EXPECT_EQ(dialog.Selection(kType), 0);
        EXPECT_EQ(listed(dialog), (std::vector<CString>{L"a.kwjt", L"b.kwjt"}));  // not the folder old.kwjt
        dialog.Select(kType, 1);
        EXPECT_EQ(listed(dialog), (std::vector<CString>{L"c.kwdb"}));
        dialog.Select(kType, 2);  // ".*" matches ".", "..", sub and old.kwjt too
        EXPECT_EQ(listed(dialog), (std::vector<CString>{L"a.kwjt", L"b.kwjt", L"c.kwdb"}));
        dialog.ClickAt(kList, itemPoint(dialog, 2));
        EXPECT_EQ(dialog.Text(kName), L"c.kwdb");
        dialog.Click(IDOK);
        dialog.WaitClosed();
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(chosen, L"c.kwdb");
}

TEST_F(FileChooserTest, AForbiddenNameIsRefusedWhateverItsCase) {
    int result = choose([&](kwtest::Screen& screen) {
        kwtest::DialogWindow dialog = screen.WaitDialog(L"选择图形文件");
        dialog.ClickAt(kList, itemPoint(dialog, 0));  // a.kwjt
        dialog.Click(IDOK);
        kwtest::MessageBoxWindow box = screen.WaitMessageBox();
        EXPECT_EQ(box.Text(), L"该文件不能选择");
        box.Answer(IDOK);
        dialog.DoubleClickAt(kList, itemPoint(dialog, 0));  // once, nothing else
        screen.WaitMessageBox().Answer(IDOK);
        dialog.Click(IDCANCEL);
        dialog.WaitClosed();
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(chosen, L"earlier");
    EXPECT_EQ(driver.MessageBoxes().size(), 2u);
}

TEST_F(FileChooserTest, ADoubleClickChoosesAFile) {
    int result = choose([&](kwtest::Screen& screen) {
        kwtest::DialogWindow dialog = screen.WaitDialog(L"选择图形文件");
        dialog.DoubleClickAt(kList, itemPoint(dialog, 1));
        dialog.WaitClosed();
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(chosen, L"b.kwjt");
}

TEST_F(FileChooserTest, ATypedNameMustBeAListedFile) {
    int result = choose([&](kwtest::Screen& screen) {
        kwtest::DialogWindow dialog = screen.WaitDialog(L"选择图形文件");
        dialog.Type(kName, L"z.kwjt");
        dialog.Click(IDOK);
        EXPECT_EQ(answeredBox(screen), L"请先选择文件");
        dialog.Type(kName, L"a.kwjt");  // listed but forbidden
        dialog.Click(IDOK);
        EXPECT_EQ(answeredBox(screen), L"该文件不能选择");
        dialog.Type(kName, L"B.KWJT");
        dialog.Click(IDOK);
        dialog.WaitClosed();
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(chosen, L"b.kwjt");  // the file's own name
}

TEST_F(FileChooserTest, WithoutFilesOrWithBadFileTypesOkAsksForAFile) {
    struct Case {
        const wchar_t* types;
        const wchar_t* firstMessage;
    };
    const Case cases[] = {
        {L".dwg|图纸\\.dwg;", nullptr},
        {L"钢筋图形\\.kwjt;", L"文件类型传入出错,钢筋图形\\.kwjt;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.types);
        info.strExtSpec = c.types;
        int result = choose([&](kwtest::Screen& screen) {
            if (c.firstMessage) EXPECT_EQ(answeredBox(screen), c.firstMessage);
            kwtest::DialogWindow dialog = screen.WaitDialog(L"选择图形文件");
            EXPECT_TRUE(listed(dialog).empty());
            dialog.Click(IDOK);
            EXPECT_EQ(answeredBox(screen), L"请先选择文件");
            dialog.Click(IDCANCEL);
            dialog.WaitClosed();
        });
        EXPECT_EQ(result, 0);
    }
}

}  // namespace
