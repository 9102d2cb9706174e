// CFileDialog: the system's Open and Save dialogs driven as a user drives
// them (a name typed into the file-name box, Open or Save pressed, or
// Cancel), and the hook's calls into the object.
#include "driver/dialog_driver.h"
#include "support/strings.h"

#include <mfc/afx.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

// These ids belong to the controls of the system's own dialog, so they have to match what Windows
// assigns and cannot be renumbered here.
constexpr int kFileNameBox = 1148;
constexpr int kFileTypeBox = 1136;
constexpr int kReadOnlyBox = 1040;

// Pairs of a label and a pattern, parted by bars and closed by a double bar. The file-type box
// shows just the two labels.
const wchar_t kFilter[] = L"kwjt Files (*.kwjt)|*.kwjt|All Files (*.*)|*.*||";

// A folder of sample files, shown first by every dialog of a test.
class FileDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // GetTempPathW returns a path that already ends in a backslash, so the folder name is
        // appended without a separator.
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        folder = CString(temp) + L"kw_file_dialog_test";
        // The result is ignored because the folder may remain from an interrupted run. If it is
        // really absent, the CreateFileW below fails and stops the test.
        CreateDirectoryW(folder, nullptr);
        for (const wchar_t* name : kFiles) {
            // CREATE_ALWAYS empties a leftover file instead of failing on it. The tests need the
            // names to exist, not any content.
            HANDLE file = CreateFileW(path(name), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
            ASSERT_NE(file, INVALID_HANDLE_VALUE);
            CloseHandle(file);
        }
    }
    void TearDown() override {
        // RemoveDirectoryW removes only an empty folder, so the files have to go first.
        for (const wchar_t* name : kFiles) DeleteFileW(path(name));
        RemoveDirectoryW(folder);
    }

    CString path(const CString& name) const { return folder + L"\\" + name; }

    // Opens the dialog on the sample folder, types the name and confirms it.
    INT_PTR chooseName(CFileDialog& dialog, const CString& typed) {
        // The structure holds a bare pointer into the string's buffer, so folder must stay alive
        // and unchanged until DoModal returns.
        dialog.m_ofn.lpstrInitialDir = folder;
        // DoModal blocks until the dialog closes, so the user's part is a second callable. Run
        // passes on the value DoModal returned, which the tests compare with IDOK.
        return driver.Run([&] { return dialog.DoModal(); },
                          [&](kwtest::Screen& screen) {
                              kwtest::DialogWindow window = screen.WaitFileDialog();
                              window.Type(kFileNameBox, typed);
                              window.Click(IDOK);
                              // This expects the first confirmation to close the dialog. A test in
                              // which a question appears in between has to write its own script.
                              window.WaitClosed();
                          });
    }
    INT_PTR cancel(CFileDialog& dialog) {
        // Cancelled runs start in the same folder as confirmed ones, so the two differ only in the
        // button pressed.
        dialog.m_ofn.lpstrInitialDir = folder;
        return driver.Run([&] { return dialog.DoModal(); },
                          [](kwtest::Screen& screen) {
                              kwtest::DialogWindow window = screen.WaitFileDialog();
                              window.Click(IDCANCEL);
                              window.WaitClosed();
                          });
    }

    // The names cover a plain extension, one that the first filter hides, a second dot inside the
    // name, and no extension.
    static constexpr const wchar_t* kFiles[] = {L"甲.kwjt", L"乙.kwdb", L"丙.kwjt", L"卷.2024.kwjt", L"丁"};
    CString folder;
    kwtest::DialogDriver driver;
};

// GetNextPathName moves the position forward and sets it to null after the last path, which ends
// the loop. With nothing chosen the start position is already null and the result is empty.
std::vector<CString> chosenPaths(const CFileDialog& dialog) {
    std::vector<CString> paths;
    for (POSITION position = dialog.GetStartPosition(); position;) paths.push_back(dialog.GetNextPathName(position));
    return paths;
}

TEST_F(FileDialogTest, TheConfirmedNameGivesPathNameTitleAndExtension) {
    struct Case {
        // TRUE makes an Open dialog, FALSE a Save dialog.
        BOOL open;
        const wchar_t* defaultExt;
        const wchar_t* typed;
        const wchar_t* name;
        const wchar_t* title;
        const wchar_t* ext;
    };
    // Only the last dot starts the extension, so 卷.2024.kwjt has the title 卷.2024. The Save rows
    // show that a default extension works with or without its leading dot and is added just when
    // none was typed: 导出 becomes 导出.kwjt, while 导出.kwdb keeps its own.
    const Case cases[] = {
        {TRUE, nullptr, L"甲.kwjt", L"甲.kwjt", L"甲", L"kwjt"},
        {TRUE, nullptr, L"乙.kwdb", L"乙.kwdb", L"乙", L"kwdb"},  // a file the filter hides
        {TRUE, nullptr, L"卷.2024.kwjt", L"卷.2024.kwjt", L"卷.2024", L"kwjt"},
        {TRUE, nullptr, L"丁", L"丁", L"丁", L""},
        {FALSE, L".kwjt", L"导出", L"导出.kwjt", L"导出", L"kwjt"},
        {FALSE, L"kwjt", L"导出", L"导出.kwjt", L"导出", L"kwjt"},
        {FALSE, L".kwjt", L"导出.kwdb", L"导出.kwdb", L"导出", L"kwdb"},
    };
    for (const Case& c : cases) {
        // The names typed into the Save dialogs are not among the sample files, so the overwrite
        // prompt does not appear and chooseName can wait for the dialog to close.
        CFileDialog dialog(c.open, c.defaultExt, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFilter);
        // A fatal check, because the getters below describe a confirmed choice and would mislead
        // after a failed run.
        ASSERT_EQ(chooseName(dialog, c.typed), IDOK) << c.typed;
        EXPECT_EQ(dialog.GetPathName(), path(c.name)) << c.typed;
        EXPECT_EQ(dialog.GetFileName(), c.name) << c.typed;
        EXPECT_EQ(dialog.GetFileTitle(), c.title) << c.typed;
        EXPECT_EQ(dialog.GetFileExt(), c.ext) << c.typed;
        // Walking the positions also works for a single choice and gives exactly the path that
        // GetPathName returns.
        EXPECT_EQ(chosenPaths(dialog), std::vector<CString>{path(c.name)}) << c.typed;
    }
}

TEST_F(FileDialogTest, SeveralQuotedNamesAreWalkedInOrderAndTheFirstNamesTheChoice) {
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_ALLOWMULTISELECT | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFilter);
    // Several names are typed in quotes with spaces between them. Their order is deliberately not
    // that of kFiles, so the next check shows that the typed order is kept.
    ASSERT_EQ(chooseName(dialog, L"\"丙.kwjt\" \"甲.kwjt\" \"乙.kwdb\""), IDOK);
    EXPECT_EQ(chosenPaths(dialog), (std::vector<CString>{path(L"丙.kwjt"), path(L"甲.kwjt"), path(L"乙.kwdb")}));
    EXPECT_EQ(dialog.GetPathName(), path(L"丙.kwjt"));
    EXPECT_EQ(dialog.GetFileTitle(), L"丙");

    // A null position is what a finished walk leaves behind. Asking for another path with it must
    // raise an exception instead of reading past the list.
    POSITION past = nullptr;
    bool refused = false;
    try {
        dialog.GetNextPathName(past);
    } catch (CException* e) {
        refused = e->IsKindOf(RUNTIME_CLASS(CInvalidArgException));
        // MFC exceptions are thrown as pointers, and the handler that ends one frees it with
        // Delete.
        e->Delete();
    }
    EXPECT_TRUE(refused);
}

TEST_F(FileDialogTest, OneObjectRunsAgainAndACancelledRunChoosesNothing) {
    CFileDialog dialog(TRUE, nullptr, L"丙.kwjt", OFN_HIDEREADONLY, kFilter);
    // The name given to the constructor is a suggestion for the file-name box and does not count
    // as a choice before the dialog is confirmed.
    EXPECT_EQ(dialog.GetPathName(), L"");
    EXPECT_EQ(cancel(dialog), IDCANCEL);
    EXPECT_EQ(dialog.GetPathName(), L"");
    ASSERT_EQ(chooseName(dialog, L"甲.kwjt"), IDOK);
    EXPECT_EQ(dialog.GetPathName(), path(L"甲.kwjt"));
    EXPECT_EQ(cancel(dialog), IDCANCEL);
    // The path of the earlier confirmed run must not survive a cancelled one, or a caller who
    // ignores the result would use a stale file.
    EXPECT_EQ(dialog.GetPathName(), L"");
    EXPECT_EQ(dialog.GetStartPosition(), nullptr);
    ASSERT_EQ(chooseName(dialog, L"丙.kwjt"), IDOK);
    EXPECT_EQ(dialog.GetFileName(), L"丙.kwjt");
}

TEST_F(FileDialogTest, SavingOverAnExistingFileAsksFirstAndNoKeepsTheDialogOpen) {
    CFileDialog dialog(FALSE, L".kwjt", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFilter);
    dialog.m_ofn.lpstrInitialDir = folder;
    // chooseName does not fit here, because the first press of Save brings up a question instead
    // of closing the dialog.
    INT_PTR result = driver.Run([&] { return dialog.DoModal(); },
                                [](kwtest::Screen& screen) {
                                    kwtest::DialogWindow window = screen.WaitFileDialog();
                                    // The default extension is added before the check for an
                                    // existing file: 甲 becomes 甲.kwjt, which is a sample file, so
                                    // the question appears.
                                    window.Type(kFileNameBox, L"甲");
                                    window.Click(IDOK);
                                    kwtest::MessageBoxWindow question = screen.WaitMessageBox();
                                    EXPECT_EQ(question.Buttons(), (std::vector<int>{IDYES, IDNO}));
                                    question.Answer(IDNO);
                                    // No returns to the same dialog, so the window found earlier
                                    // is still the one to type into. 新.kwjt does not exist and is
                                    // accepted without a second question.
                                    window.Type(kFileNameBox, L"新");
                                    window.Click(IDOK);
                                    window.WaitClosed();
                                });
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(dialog.GetPathName(), path(L"新.kwjt"));
}

// Records the hook's calls and what the object sees of the dialog then.
class CRecordingFileDialog : public CFileDialog {
public:
    using CFileDialog::CFileDialog;

    // Names of the hook calls in the order they arrived.
    std::vector<CString> calls;
    HWND visibleDialog = nullptr;
    bool foundFromHookChild = false;
    // Makes OnInitDone throw after it has recorded what it saw.
    bool raiseInInitDone = false;

    BOOL OnInitDialog() override {
        calls.push_back(L"OnInitDialog");
        return CFileDialog::OnInitDialog();
    }
    void OnInitDone() override {
        calls.push_back(L"OnInitDone");
        // The object is attached to the hook's child window, not to the dialog the user sees,
        // which is therefore its parent.
        visibleDialog = GetParent()->GetSafeHwnd();
        // The hook's child has the id 0 within the visible dialog. Looking it up in the permanent
        // map must lead back to this very object.
        foundFromHookChild = CWnd::FromHandlePermanent(::GetDlgItem(visibleDialog, 0)) == this;
        if (raiseInInitDone) AfxThrowInvalidArgException();
    }
    void OnFileNameChange() override {
        // The system may report several changes in a row for one typed name. Runs of them are
        // folded into one entry so that the expected list does not depend on their number.
        if (calls.empty() || calls.back() != L"OnFileNameChange") calls.push_back(L"OnFileNameChange");
    }
};

TEST_F(FileDialogTest, TheHookFindsTheObjectFromItsChildAndCallsItInOrder) {
    CRecordingFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, kFilter);
    dialog.m_ofn.lpstrTitle = L"导入简图";
    dialog.m_ofn.lpstrInitialDir = folder;
    HWND seen = nullptr;
    INT_PTR result = driver.Run(
        [&] { return dialog.DoModal(); },
        [&](kwtest::Screen& screen) {
            kwtest::DialogWindow window = screen.WaitFileDialog(L"导入简图");
            // Kept for after the run, where it is compared with the parent that OnInitDone saw.
            seen = window.Handle();
            EXPECT_EQ(window.Items(kFileTypeBox), (std::vector<CString>{L"kwjt Files (*.kwjt)", L"All Files (*.*)"}));
            // OFN_HIDEREADONLY keeps the read-only box out of sight.
            EXPECT_FALSE(window.IsVisible(kReadOnlyBox));
            window.Type(kFileNameBox, L"甲.kwjt");
            window.Click(IDOK);
            window.WaitClosed();
        });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.calls, (std::vector<CString>{L"OnInitDialog", L"OnInitDone", L"OnFileNameChange"}));
    EXPECT_EQ(dialog.visibleDialog, seen);
    EXPECT_TRUE(dialog.foundFromHookChild);
    // The object has let go of its window once the dialog is closed, which is what allows another
    // DoModal.
    EXPECT_EQ(dialog.m_hWnd, nullptr);
}

TEST_F(FileDialogTest, AnExceptionInAHookCallLeavesTheDialogUsable) {
    CRecordingFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, kFilter);
    // The hook is called from system code, so the exception must be stopped before it gets there.
    // The dialog then has to take a name as usual.
    dialog.raiseInInitDone = true;
    ASSERT_EQ(chooseName(dialog, L"丙.kwjt"), IDOK);
    EXPECT_EQ(dialog.GetPathName(), path(L"丙.kwjt"));
}

}  // namespace
