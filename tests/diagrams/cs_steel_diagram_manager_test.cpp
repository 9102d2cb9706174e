// The customised-shapes manager over a copy of the sample project, driven
// through its buttons, thumbnails and file dialogs, and the pick-up settings.
#include "driver/dialog_driver.h"
#include "support/sample_data.h"
#include "support/strings.h"
#include "support/sysdata_folder.h"

#include <diagrams/cs_steel_diagram_manager.h>
#include <diagrams/steel_diagram_manager.h>
#include <frame/opener.h>
#include <resources/resource.h>

#include <dataservice/connect_manager.h>
#include <dataservice/shape_tables.h>
#include <projectdb/project_var.h>

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

using Fields = CProject_CustomizeSteelDiagramTable::CFieldInfo;

// Reads the ids from the project's own table on each call, so a test sees what was stored and not
// what a dialog still shows. Row numbers start at 1, and the loop condition also tests the
// pointer, so a null data set gives an empty set. Row order plays no part in the comparisons.
std::set<std::wstring> projectIds() {
    std::unique_ptr<CSQLDataSet> rows(CAccessProject_CustomizeSteelDiagramTable().GetDataSet());
    std::set<std::wstring> ids;
    for (int row = 1; rows && row <= rows->GetRowCount(); ++row)
        ids.insert(rows->GetAsString(Fields::id, row).GetString());
    return ids;
}

// The id is a borrowed pointer, so it must outlive the call to writeExchange; the tests pass
// literals.
struct Row {
    int logId;
    const wchar_t* id;
    int drawing;  // the system shape whose drawing the row takes; 0 for none
};

// An exchange file with the rows.
void writeExchange(const CString& path, std::initializer_list<Row> rows) {
    // The checks here are ASSERTs, which need a void function and leave only this helper when they
    // fail: the calling test goes on.
    CString error;
    auto db = CSQLiteDatabase::Open(path, CSQLiteDatabase::Create, error);
    ASSERT_TRUE(db) << error.GetString();
    CProject_CustomizeSteelDiagramTable table;
    ASSERT_TRUE(table.DoCreateSQLTable(db)) << table.GetLastError().GetString();
    ASSERT_TRUE(table.Query(db, CSQLSelect(CProject_CustomizeSteelDiagramTable::kTableName)));
    for (const Row& r : rows) {
        const int row = table.InsertRow(0);
        table.SetAsInteger(Fields::log_id, row, r.logId);
        table.SetAsString(Fields::id, row, r.id);
        table.SetAsInteger(Fields::height, row, 60);
        if (r.drawing) {
            BYTE* buffer = nullptr;
            int length = 0;
            ASSERT_TRUE(CAccessSysData_SteelDiagramTable().GetSteeldiagram(r.drawing, buffer, length));
            table.SetAsBinary(Fields::steeldata, row, buffer, size_t(length));
            // GetSteeldiagram hands over an array that is freed here with delete[], once for each
            // row that takes a drawing.
            delete[] buffer;
        }
    }
    ASSERT_TRUE(table.DoSqlUpdate()) << table.GetLastError().GetString();
}

// Takes the whole file, so that a test can compare it before and after an import and show that the
// import only read it.
std::string bytesOf(const CString& path) {
    HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    std::string bytes(size_t(GetFileSize(file, nullptr)), '\0');
    DWORD read = 0;
    ReadFile(file, bytes.data(), DWORD(bytes.size()), &read, nullptr);
    CloseHandle(file);
    return bytes;
}

// The manager over a copy of project A in a folder of the test's own.
struct Manager : ::testing::Test {
    kwtest::SampleData data;
    kwtest::SysDataFolder folder;
    // Built from folder, which must therefore stay declared above it.
    CString project = folder.Path(L"\\ProjectA.kwdb");
    kwtest::DialogDriver driver;
    // The value -1 means that no dialog has reported yet; run overwrites both with the dialog's
    // flags.
    int imported = -1, deleted = -1;
    CString chosen;

    Manager() {
        // The variable is set and the file copied before the project is opened, so deletions and
        // imports change the copy in folder and the sample stays as it was for the next test.
        SetEnvironmentVariableW(L"KW_SYSDATA_PATH", kwtest::SampleFolder());
        CopyFileW(kwtest::SampleFolder() + L"\\projects\\ProjectA.kwdb", project, FALSE);
        EXPECT_TRUE(CProjectVar::Instance()->OpenProject(project));
    }
    // The diagram manager is one instance shared by all tests. Releasing it keeps drawings cached
    // from this project out of the next test.
    ~Manager() override { CSteeldiagramManager::Release(); }

    // Shows the dialog while the script operates it. The first callback prepares the dialog, the
    // second copies its results into the fixture, where a test reads them after run has returned.
    // It can be called several times in one test; each run then starts from the project as the
    // previous one left it.
    void run(const kwtest::DialogDriver::Script& script) {
        driver.Run(
            [&] {
                return frame::RunDialogInModule<CDlg_CsSteelDiagramManager>(
                    [](CDlg_CsSteelDiagramManager& dialog) {
                        // The same three ids are given on each run, even when an earlier import
                        // has already changed the project's rows.
                        for (const wchar_t* id : {L"Z1", L"Z10", L"Z2"}) dialog.m_arrIds.Add(id);
                    },
                    [&](CDlg_CsSteelDiagramManager& dialog, INT_PTR result) {
                        imported = dialog.m_bImported;
                        deleted = dialog.m_bDeleted;
                        chosen = dialog.m_strChosenId;
                        return int(result);
                    },
                    nullptr);
            },
            script);
    }
};

// A click on a thumbnail (cells are counted from 0).
void clickCell(kwtest::DialogWindow& d, int cell) {
    // Cell windows carry control ids from 1, so cell 0 is child 1. Button down is posted before
    // button up, and the point (20, 20) is relative to the thumbnail's own corner.
    HWND window = GetDlgItem(d.Control(IDC_CSMANAGER_LIST), cell + 1);
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
    PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
    d.Key(VK_SHIFT);  // returns once the click was handled
}

// Returns when the file dialog has closed, which says nothing yet about the outcome of the import.
// Callers go on to wait for the message box or to press OK.
void importFile(kwtest::Screen& screen, kwtest::DialogWindow& d, const CString& path) {
    d.Click(IDC_CSMANAGER_IMPORT);
    kwtest::DialogWindow files = screen.WaitFileDialog();
    files.Type(1148, path);
    files.Click(IDOK);
    files.WaitClosed();
}

TEST_F(Manager, DeleteAsksFirstAndForgetsTheShapeEverywhere) {
    // Asking for Z1 first puts its drawing in the cache. Without this, the null check at the end
    // would not show that the deletion reaches the cache as well as the table.
    CMemFile* cached = CSteeldiagramManager::Instance()->GetCsDiagramFile(L"Z1");
    ASSERT_NE(cached, nullptr);
    run([](kwtest::Screen& screen) {
        kwtest::DialogWindow d = screen.WaitDialog(L"自定义简图管理");
        // With nothing selected there is nothing to delete, so the button starts disabled.
        EXPECT_FALSE(d.IsEnabled(IDC_CSMANAGER_DELETE));
        clickCell(d, 0);  // Z1: ids sort as text, Z1 Z10 Z2
        EXPECT_TRUE(d.IsEnabled(IDC_CSMANAGER_DELETE));
        d.Click(IDC_CSMANAGER_DELETE);
        kwtest::MessageBoxWindow question = screen.WaitMessageBox();
        EXPECT_NE(question.Text().Find(L"Z1"), -1);
        question.Answer(IDNO);
        // The key returns after the answer has been handled, so the next check sees the state that
        // No leaves behind: Z1 is still selected and can be deleted.
        d.Key(VK_SHIFT);
        EXPECT_TRUE(d.IsEnabled(IDC_CSMANAGER_DELETE));
        d.Click(IDC_CSMANAGER_DELETE);
        screen.WaitMessageBox().Answer(IDYES);
        d.Key(VK_SHIFT);  // returns once the deletion is done
        EXPECT_FALSE(d.IsEnabled(IDC_CSMANAGER_DELETE));
        // With Z1 gone the cells hold Z10 and Z2, so cell 1 is Z2 and becomes the chosen id.
        clickCell(d, 1);  // Z2, which has no drawing, still has its cell
        d.Click(IDOK);
        d.WaitClosed();
    });
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(imported, 0);
    EXPECT_EQ(chosen, L"Z2");
    EXPECT_EQ(projectIds(), (std::set<std::wstring>{L"Z10", L"Z2"}));
    EXPECT_EQ(CSteeldiagramManager::Instance()->GetCsDiagramFile(L"Z1"), nullptr);
    // The exchange files below pair this number with Z1. The drawing has to be gone when asked for
    // by number as well as by id.
    EXPECT_EQ(CSteeldiagramManager::Instance()->GetDiagramFile(10000005), nullptr);
}

// Both passes work on the same project. The second imports over the result of the first and must
// again end with Z1 and Z3, so rows are replaced and not added.
TEST_F(Manager, AGoodFileReplacesEveryShapeInAnyCaseOfItsExtension) {
    for (const wchar_t* name : {L"\\shapes.kwjt", L"\\SHAPES.KWDB"}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(name)));
        const CString path = folder.Path(name);
        // Z1 gets the drawing of system shape 4201, which the length comparison below relies on.
        writeExchange(path, {{10000005, L"Z1", 4201}, {10000009, L"Z3", 4001}});
        const std::string before = bytesOf(path);
        // On the first pass this is the sample's drawing, on the second the one imported by the
        // first pass. After the import the pointer is only compared, never followed, since the old
        // file may no longer exist.
        CMemFile* old = CSteeldiagramManager::Instance()->GetCsDiagramFile(L"Z1");
        run([&](kwtest::Screen& screen) {
            kwtest::DialogWindow d = screen.WaitDialog(L"自定义简图管理");
            importFile(screen, d, path);
            d.Click(IDOK);
            d.WaitClosed();
        });
        EXPECT_EQ(imported, 1);
        EXPECT_EQ(projectIds(), (std::set<std::wstring>{L"Z1", L"Z3"}));
        EXPECT_TRUE(driver.MessageBoxes().empty());
        // The cache shows the imported drawing, not the one cached before.
        CMemFile* now = CSteeldiagramManager::Instance()->GetCsDiagramFile(L"Z1");
        ASSERT_NE(now, nullptr);
        EXPECT_NE(now, old);
        EXPECT_EQ(now->GetLength(), CSteeldiagramManager::Instance()->GetDiagramFile(4201)->GetLength());
        EXPECT_EQ(bytesOf(path), before);
    }
}

TEST_F(Manager, AFileThatIsNoGoodShapeFileIsRefusedAndChangesNothing) {
    const CString notADb = folder.Path(L"\\notadb.kwjt");
    HANDLE file = CreateFileW(notADb, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    // The 14 bytes are the text without its terminating zero.
    WriteFile(file, "not a database", 14, &written, nullptr);
    CloseHandle(file);
    const CString noTable = folder.Path(L"\\notable.kwjt");
    {
        // The block ends the life of db before the file is read and imported.
        CString error;
        auto db = CSQLiteDatabase::Open(noTable, CSQLiteDatabase::Create, error);
        db->ExecuteScript(L"CREATE TABLE Other (a INTEGER);", error);
    }
    const CString noValidRow = folder.Path(L"\\novalid.kwjt");
    // Two rows that do not count: one has the log id 5, far below those of the accepted rows, the
    // other has an id equal to the number of a system shape. With no valid row left, the file is
    // refused as a whole.
    writeExchange(noValidRow, {{5, L"Z7", 4201}, {10000011, L"4201", 4201}});
    const CString otherType = folder.Path(L"\\shapes.txt");
    // The row is one that the previous test imports successfully, so only the extension can cause
    // the refusal.
    writeExchange(otherType, {{10000005, L"Z1", 4201}});

    for (const CString& path : {notADb, noTable, noValidRow, otherType}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(path.GetString())));
        const std::string before = bytesOf(path);
        run([&](kwtest::Screen& screen) {
            kwtest::DialogWindow d = screen.WaitDialog(L"自定义简图管理");
            importFile(screen, d, path);
            kwtest::MessageBoxWindow box = screen.WaitMessageBox();
            EXPECT_EQ(box.Text(), L"导入失败！");
            box.Answer(IDOK);
            d.Click(IDOK);
            d.WaitClosed();
        });
        EXPECT_EQ(imported, 0);
        // The sample's three shapes are still there after each refusal, so the next file meets the
        // same starting state.
        EXPECT_EQ(projectIds(), (std::set<std::wstring>{L"Z1", L"Z10", L"Z2"}));
        EXPECT_EQ(bytesOf(path), before);
    }
}

TEST_F(Manager, ExportReplacesTheRowsOfAnExistingFile) {
    const CString path = folder.Path(L"\\out.kwjt");
    // Z20 is not in the project. If export added to the file instead of replacing its rows, there
    // would be four rows below and not three.
    writeExchange(path, {{10000020, L"Z20", 4201}});
    run([&](kwtest::Screen& screen) {
        kwtest::DialogWindow d = screen.WaitDialog(L"自定义简图管理");
        d.Click(IDC_CSMANAGER_EXPORT);
        kwtest::DialogWindow files = screen.WaitFileDialog();
        files.Type(1148, path);
        files.Click(IDOK);
        screen.WaitMessageBox().Answer(IDYES);  // the file exists: replace it
        files.WaitClosed();
        d.Click(IDOK);
        d.WaitClosed();
    });
    CString error;
    auto db = CSQLiteDatabase::Open(path, CSQLiteDatabase::ReadOnly, error);
    ASSERT_TRUE(db);
    CProject_CustomizeSteelDiagramTable rows;
    // Sorted by log id the order is Z1, Z2, Z10, unlike the text order of the thumbnails, so Z10
    // is expected in row 3.
    ASSERT_TRUE(rows.Query(db, CSQLSelect(CProject_CustomizeSteelDiagramTable::kTableName).OrderBy(Fields::log_id)));
    ASSERT_EQ(rows.GetRowCount(), 3);
    EXPECT_EQ(rows.GetAsString(Fields::id, 1), L"Z1");
    EXPECT_EQ(rows.GetAsString(Fields::id, 3), L"Z10");
    EXPECT_GT(rows.GetAsBinary(Fields::steeldata, 1).size(), 0u);
}

// ---- pick-up settings ----

struct PickUp {
    // The mode combines the two check boxes: 1 is the polyline box alone, 2 the line box alone, 3
    // both. The lower limit can be edited only while the polyline box is checked, hence not in
    // mode 2.
    int mode = 1;
    CString lower = L"5", upper = L"200";
    int result = -1;
};

// The settings travel both ways through p: they fill the dialog before it shows and are replaced
// by its values when it ends.
void runPickUp(kwtest::DialogDriver& driver, PickUp& p, const kwtest::DialogDriver::Script& script) {
    p.result = driver.Run(
        [&] {
            return frame::OpenDialog<CDlg_CsSteelPickUpSet>(
                [&](CDlg_CsSteelPickUpSet& dialog) {
                    dialog.m_nMode = p.mode;
                    dialog.m_strLower = p.lower;
                    dialog.m_strUpper = p.upper;
                },
                [&](CDlg_CsSteelPickUpSet& dialog) {
                    p.mode = dialog.m_nMode;
                    p.lower = dialog.m_strLower;
                    p.upper = dialog.m_strUpper;
                },
                nullptr);
        },
        script);
}

// Answers the warning too, because the dialog beneath can go on only after the box is closed.
void warned(kwtest::Screen& screen, const wchar_t* text) {
    kwtest::MessageBoxWindow box = screen.WaitMessageBox();
    EXPECT_EQ(box.Text(), text);
    box.Answer(IDOK);
}

TEST(PickUpSettings, OkWithoutChangesKeepsTheMode) {
    for (int mode : {1, 2, 3}) {
        PickUp p;
        p.mode = mode;
        kwtest::DialogDriver driver;
        runPickUp(driver, p, [&](kwtest::Screen& screen) {
            kwtest::DialogWindow d = screen.WaitDialog(L"设置");
            // Mode 2 leaves the polyline box clear, so the lower limit is disabled there and
            // enabled in modes 1 and 3.
            EXPECT_EQ(d.IsEnabled(IDC_PICKUP_LOWER), mode != 2);
            EXPECT_EQ(d.Text(IDC_PICKUP_UPPER), L"200");
            d.Click(IDOK);
            d.WaitClosed();
        });
        EXPECT_EQ(p.result, 1);
        EXPECT_EQ(p.mode, mode);
    }
}

// Three refusals in one run of the dialog: no line type, a limit that is no number, and limits in
// the wrong order. Each step mends the previous mistake, so the next OK gets as far as the next
// check.
TEST(PickUpSettings, AChoiceThatCannotBeTakenIsRefusedAndTheDialogStaysOpen) {
    PickUp p;
    kwtest::DialogDriver driver;
    runPickUp(driver, p, [](kwtest::Screen& screen) {
        kwtest::DialogWindow d = screen.WaitDialog(L"设置");
        d.Click(IDC_PICKUP_PLINE);  // both boxes now clear
        EXPECT_FALSE(d.IsEnabled(IDC_PICKUP_LOWER));
        d.Click(IDOK);
        warned(screen, L"请选择需要提取的线型！");
        d.Click(IDC_PICKUP_PLINE);
        d.Click(IDC_PICKUP_LINE);
        // A Chinese numeral is text and not a number to the dialog, although it means five.
        d.Type(IDC_PICKUP_LOWER, L"五");
        d.Click(IDOK);
        warned(screen, L"线宽必须是数字！");
        // A number this time, but above the upper limit of 200.
        d.Type(IDC_PICKUP_LOWER, L"300");
        d.Click(IDOK);
        warned(screen, L"线宽下限不能大于上限！");
        d.Type(IDC_PICKUP_LOWER, L"10");
        d.Click(IDOK);
        d.WaitClosed();
    });
    EXPECT_EQ(p.result, 1);
    // Both boxes are checked at the end, which turns the initial mode 1 into 3.
    EXPECT_EQ(p.mode, 3);
    EXPECT_EQ(p.lower, L"10");
    // One box for each refusal; the last OK, with 10 below 200, shows none.
    EXPECT_EQ(driver.MessageBoxes().size(), 3u);
}

}  // namespace
