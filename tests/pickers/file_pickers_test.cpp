// The file and folder pickers driven through the system's dialogs as a user
// drives them: a name typed into the file-name box, Open or Cancel pressed,
// the folder browser's choice confirmed or cancelled.
#include "driver/dialog_driver.h"
#include "support/strings.h"
#include "support/sysdata_folder.h"

#include <frame/file_pickers.h>

#include <gtest/gtest.h>
#include <shlobj.h>

namespace {

// Set by the system's dialog, not by this program.
constexpr int kFileNameBox = 1148;

// Gives each test a picker, a filled-in request and a folder with two files and a subfolder. Tests
// change single fields of the request before they open the dialog.
class FilePickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = sysdata.Folder(L"\\图形");
        for (const wchar_t* name : {L"a.kwjt", L"b.kwjt"}) {
            HANDLE file = CreateFileW(folder + L"\\" + name, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
            ASSERT_NE(file, INVALID_HANDLE_VALUE);
            CloseHandle(file);
        }
        // Gives the dialog a folder that can be typed like a file name.
        sysdata.Folder(L"\\图形\\sub");
        info.bOpen = 1;
        info.strTitle = L"选择图形文件";
        info.strInitFolder = folder;
        info.lpszFilter = L"钢筋图形 (*.kwjt)|*.kwjt|所有文件 (*.*)|*.*||";
        info.strDefExt = L"kwjt";
    }

    // Types each name in turn into the same dialog and presses Open.
    int typeAndOpen(std::vector<CString> names, CString& path) {
        // The picker reports 1 for a chosen file and 0 for a cancelled dialog, not the ids of the
        // buttons.
        return driver.Run([&] { return picker.GetFilePath(info, path); },
                          [&](kwtest::Screen& screen) {
                              kwtest::DialogWindow dialog = screen.WaitFileDialog(L"选择图形文件");
                              // The last name has to be one the dialog accepts, since the script
                              // then waits for it to close.
                              for (const CString& name : names) {
                                  dialog.Type(kFileNameBox, name);
                                  dialog.Click(IDOK);
                              }
                              dialog.WaitClosed();
                          });
    }

    kwtest::SysDataFolder sysdata;
    CString folder;
    CKWFileDialogEx picker;
    CKWFileDialogEx::FileDialogInfo info;
    kwtest::DialogDriver driver;
};

TEST_F(FilePickerTest, AChosenFileGivesItsPathTitleAndExtension) {
    CString title, extension;
    // Title and extension report 0 until a choice has been made and 1 afterwards, so callers can
    // tell no choice from an empty text.
    EXPECT_EQ(picker.GetFileTitle(title), 0);  // nothing chosen yet
    EXPECT_EQ(picker.GetFileExt(extension), 0);
    CString path;
    ASSERT_EQ(typeAndOpen({L"a.kwjt"}, path), 1);
    // Compared without case, as Windows does with file names.
    EXPECT_EQ(path.CompareNoCase(folder + L"\\a.kwjt"), 0);
    ASSERT_EQ(picker.GetFileTitle(title), 1);
    EXPECT_EQ(title, L"a");
    ASSERT_EQ(picker.GetFileExt(extension), 1);
    EXPECT_EQ(extension, L"kwjt");
}

TEST_F(FilePickerTest, ARefusedNameReopensTheDialogWhateverItsCase) {
    info.strRefusedNames = L"a|a bar|b";
    // A value set beforehand shows whether a cancelled call leaves the caller's path alone.
    CString path = L"earlier";
    int result = driver.Run(
        [&] { return picker.GetFilePath(info, path); },
        [&](kwtest::Screen& screen) {
            kwtest::DialogWindow first = screen.WaitFileDialog(L"选择图形文件");
            // The title B matches the entry b. The refusal takes effect after the dialog has
            // closed, so the script waits for that and then looks for a new one.
            first.Type(kFileNameBox, L"B.kwjt");
            first.Click(IDOK);
            first.WaitClosed();
            kwtest::DialogWindow again = screen.WaitFileDialog(L"选择图形文件");  // silently, no message
            again.Click(IDCANCEL);
            again.WaitClosed();
        });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(path, L"earlier");
    EXPECT_TRUE(driver.MessageBoxes().empty());
    CString title;
    // The refused name was confirmed in the first dialog, but it must not be kept as the choice.
    EXPECT_EQ(picker.GetFileTitle(title), 0);
}

TEST_F(FilePickerTest, AFolderConfirmedWithTheFolderMessageSetIsRefusedButAListedFileIsTaken) {
    // Setting this text turns the folder check on and is also the message shown.
    info.strFolderMsg = L"请选择图形文件，不能选择文件夹！";
    CString path;
    int result = driver.Run([&] { return picker.GetFilePath(info, path); },
                            [&](kwtest::Screen& screen) {
                                kwtest::DialogWindow dialog = screen.WaitFileDialog(L"选择图形文件");
                                // With the folder's name confirmed, the message appears while the
                                // dialog is still open, so the same window is used again below.
                                dialog.Type(kFileNameBox, L"sub");
                                dialog.Click(IDOK);
                                kwtest::MessageBoxWindow box = screen.WaitMessageBox();
                                EXPECT_EQ(box.Text(), L"请选择图形文件，不能选择文件夹！");
                                box.Answer(IDOK);
                                EXPECT_TRUE(IsWindow(dialog.Handle()));  // still open
                                dialog.Type(kFileNameBox, L"b.kwjt");    // a listed file, its extension shown
                                dialog.Click(IDOK);
                                dialog.WaitClosed();
                            });
    ASSERT_EQ(result, 1);
    EXPECT_EQ(path.CompareNoCase(folder + L"\\b.kwjt"), 0);
    // Exactly one message means that the folder was refused and the listed file was not.
    EXPECT_EQ(driver.MessageBoxes().size(), 1u);
}

TEST_F(FilePickerTest, CancelCanBeDisabledAndTheDefaultFolderIsMade) {
    info.bCancelEnabled = 0;
    // Without a start folder the picker falls back to its default one, which does not exist yet
    // and has to be created.
    info.strInitFolder.Empty();
    CString path;
    int result = driver.Run([&] { return picker.GetFilePath(info, path); },
                            [&](kwtest::Screen& screen) {
                                kwtest::DialogWindow dialog = screen.WaitFileDialog(L"选择图形文件");
                                EXPECT_FALSE(dialog.IsEnabled(IDCANCEL));
                                // The dialog now starts elsewhere, so the file needs its full
                                // path.
                                dialog.Type(kFileNameBox, folder + L"\\a.kwjt");
                                dialog.Click(IDOK);
                                dialog.WaitClosed();
                            });
    EXPECT_EQ(result, 1);
    DWORD attributes = GetFileAttributesW(sysdata.Path(L"\\工程库\\CAD2012"));
    // Must be checked apart from the directory bit: INVALID_FILE_ATTRIBUTES has every bit set and
    // would pass the next test.
    EXPECT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

TEST(DirectoryPickerTest, ChoosingGivesTheFolderAndCancellingKeepsIt) {
    CKWDirectoryDialog picker;
    picker.SetDefaultPath(L"C:\\");
    kwtest::DialogDriver driver;
    INT_PTR result = driver.Run([&] { return picker.DoModal(); },
                                [](kwtest::Screen& screen) {
                                    kwtest::DialogWindow browser = screen.WaitFolderBrowser();
                                    EXPECT_EQ(browser.Text(IDOK).IsEmpty(), false);
                                    browser.Click(IDOK);  // the shell's own starting folder
                                    browser.WaitClosed();
                                });
    ASSERT_EQ(result, IDOK);
    // Starts out empty, so a failed lookup leaves a valid string that does not match a real path.
    wchar_t desktop[MAX_PATH] = L"";
    SHGetFolderPathW(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, 0, desktop);
    // The confirmed folder is the desktop, where the browser opened, and not the default path set
    // above.
    EXPECT_EQ(picker.GetDirPath().CompareNoCase(desktop), 0) << picker.GetDirPath().GetString();

    // The same object runs again. Cancelling keeps the folder of the earlier run, whereas a
    // cancelled CFileDialog drops its path.
    result = driver.Run([&] { return picker.DoModal(); },
                        [](kwtest::Screen& screen) {
                            kwtest::DialogWindow browser = screen.WaitFolderBrowser();
                            browser.Click(IDCANCEL);
                            browser.WaitClosed();
                        });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(picker.GetDirPath().CompareNoCase(desktop), 0);
}

}  // namespace

namespace {

TEST(ThumbnailFileDialogTest, OpensAndGivesTheChosenFile) {
    kwtest::SysDataFolder sysdata;
    CString folder = sysdata.Folder(L"\\缩略图");
    HANDLE file = CreateFileW(folder + L"\\墙.kwjt", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    CloseHandle(file);
    CFileDialogExp dialog(TRUE, L"kwjt", nullptr, OFN_HIDEREADONLY, L"钢筋图形 (*.kwjt)|*.kwjt||");
    // The derived dialog must have CFileDialog in its chain of class records, so code that checks
    // types at run time accepts it.
    EXPECT_TRUE(dialog.IsKindOf(RUNTIME_CLASS(CFileDialog)));
    dialog.m_ofn.lpstrInitialDir = folder;
    kwtest::DialogDriver driver;
    INT_PTR result = driver.Run([&] { return dialog.DoModal(); },
                                [](kwtest::Screen& screen) {
                                    kwtest::DialogWindow window = screen.WaitFileDialog();
                                    // Typed without an extension; the default one completes it to
                                    // 墙.kwjt, the file made above.
                                    window.Type(kFileNameBox, L"墙");
                                    window.Click(IDOK);
                                    window.WaitClosed();
                                });
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(dialog.GetFileName(), L"墙.kwjt");
}

}  // namespace
