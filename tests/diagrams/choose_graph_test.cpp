// The shape chooser driven through its radio buttons, boxes, number edit and
// thumbnails, over the sample library and customised shapes.
#include "driver/dialog_driver.h"
#include "support/sample_data.h"
#include "support/strings.h"
#include "support/sysdata_folder.h"

#include <diagrams/choose_graph.h>
#include <diagrams/steel_diagram_manager.h>
#include <frame/kw_common_ui_interface.h>
#include <frame/opener.h>
#include <resources/resource.h>

#include <projectdb/project_var.h>

#include <gtest/gtest.h>

namespace {

// The thumbnails the list shows.
int shownCells(kwtest::DialogWindow& d) {
    // Walks the direct children of the list and skips hidden ones, so cells that exist but are not
    // shown do not count. IsWindowVisible looks at the parents too: with the dialog hidden the
    // result would be 0.
    HWND list = d.Control(IDC_CHOOSE_LIST);
    int shown = 0;
    for (HWND cell = GetWindow(list, GW_CHILD); cell; cell = GetWindow(cell, GW_HWNDNEXT))
        if (IsWindowVisible(cell)) ++shown;
    return shown;
}

// Cells count from 0 here, but their control ids start at 1. The messages are posted, so this
// returns before the click is handled; the caller has to wait, for example with WaitClosed, before
// it checks any effect.
void clickCell(kwtest::DialogWindow& d, int cell) {
    HWND window = GetDlgItem(d.Control(IDC_CHOOSE_LIST), cell + 1);
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
    PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
}

// The destructor body runs before the members are destroyed, so the manager is released while the
// sample data still exists. The text "before" in chosen shows whether a run has written to it.
struct Chooser : ::testing::Test {
    kwtest::SampleData data{L"ProjectA"};
    kwtest::DialogDriver driver;
    CString chosen = L"before";
    ~Chooser() override { CSteeldiagramManager::Release(); }

    // Opens the dialog through the public interface while the script operates it. The result is 1
    // when a shape was chosen, with its number in chosen, and 0 after Cancel.
    int run(const kwtest::DialogDriver::Script& script) {
        return driver.Run([&] { return CKwCommonUIInterface::Instance()->ChoooseGraph(chosen, nullptr); }, script);
    }
};

TEST_F(Chooser, TypingAFigureNumberNarrowsTheListAndAClickChooses) {
    const int result = run([](kwtest::Screen& screen) {
        kwtest::DialogWindow d = screen.WaitDialog(L"选择钢筋图形");
        EXPECT_FALSE(d.IsEnabled(IDC_CHOOSE_NUMBER));
        d.Click(IDC_CHOOSE_BY_NUMBER);
        EXPECT_TRUE(d.IsVisible(IDC_CHOOSE_HELP));
        EXPECT_FALSE(d.IsEnabled(IDC_CHOOSE_BENDS));
        // The typed text is matched from the start of the number: 420 finds 4200, 4201 and 4209,
        // while 42011 finds none. An empty box shows nothing rather than everything. The case 420
        // must stay last, because the click below picks from the cells it leaves.
        const struct {
            const wchar_t* typed;
            int shown;
        } cases[] = {
            {L"4", 7},  // 4001 to 4221; 4299 has no drawing and no cell
            {L"42", 5}, {L"4201", 1}, {L"42011", 0}, {L"", 0}, {L"x", 0}, {L"420", 3},
        };
        for (const auto& c : cases) {
            d.Type(IDC_CHOOSE_NUMBER, c.typed);
            EXPECT_EQ(shownCells(d), c.shown) << testing::PrintToString(std::wstring(c.typed));
        }
        d.Key(VK_RETURN);  // Enter chooses nothing
        EXPECT_TRUE(IsWindow(d.Handle()));
        // Index 1 is the second cell, hence 4201.
        clickCell(d, 1);  // 4200 4201 4209
        d.WaitClosed();
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(chosen, L"4201");
    EXPECT_TRUE(driver.MessageBoxes().empty());
}

TEST_F(Chooser, BrowsingTheLibraryByBendsAndHooks) {
    const int result = run([](kwtest::Screen& screen) {
        kwtest::DialogWindow d = screen.WaitDialog(L"选择钢筋图形");
        // Only the counts that occur in the library are offered, so there is no entry for 3. A
        // position in the box is therefore not the count itself: position 2, selected below, is
        // 4段.
        EXPECT_EQ(d.Items(IDC_CHOOSE_BENDS), (std::vector<CString>{L"1段", L"2段", L"4段"}));
        EXPECT_EQ(d.Items(IDC_CHOOSE_HOOKS), (std::vector<CString>{L"0钩"}));
        EXPECT_EQ(shownCells(d), 1);  // 1001
        d.Select(IDC_CHOOSE_BENDS, 2);
        // The hooks on offer depend on the chosen bends, so the bends must be selected first.
        EXPECT_EQ(d.Items(IDC_CHOOSE_HOOKS), (std::vector<CString>{L"0钩", L"1钩", L"2钩"}));
        d.Select(IDC_CHOOSE_HOOKS, 2);
        EXPECT_EQ(shownCells(d), 5);
        clickCell(d, 4);
        d.WaitClosed();
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(chosen, L"4221");
}

TEST_F(Chooser, TheCustomisedViewShowsTheShapesThatHaveDrawings) {
    const int result = run([](kwtest::Screen& screen) {
        kwtest::DialogWindow d = screen.WaitDialog(L"选择钢筋图形");
        EXPECT_FALSE(d.IsEnabled(IDC_CHOOSE_MANAGE));
        d.Click(IDC_CHOOSE_CUSTOMISED);
        EXPECT_TRUE(d.IsEnabled(IDC_CHOOSE_MANAGE));
        EXPECT_EQ(shownCells(d), 2);  // Z1 and Z10; Z2 has no drawing
        // Z2 takes up no cell, so the second one belongs to Z10.
        clickCell(d, 1);
        d.WaitClosed();
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(chosen, L"Z10");
}

TEST_F(Chooser, TheRestrictedModeShowsOnlyTheListedShapes) {
    CUIntArray ids;
    for (UINT id : {1001u, 2101u, 4001u, 4101u, 4200u, 4201u, 4221u}) ids.Add(id);
    // This overload takes the list of permitted shapes. All seven ids get a cell at once, without
    // any choice of bends or hooks.
    const int result = driver.Run([&] { return CKwCommonUIInterface::Instance()->ChoooseGraph(ids, chosen, nullptr); },
                                  [](kwtest::Screen& screen) {
                                      kwtest::DialogWindow d = screen.WaitDialog(L"选择钢筋图形");
                                      CRect window, list;
                                      GetWindowRect(d.Handle(), &window);
                                      GetWindowRect(d.Control(IDC_CHOOSE_LIST), &list);
                                      // In this mode the window shrinks to the list and its
                                      // border, as the controls for browsing are hidden.
                                      EXPECT_EQ(window.Size(), CSize(476, 406));
                                      EXPECT_EQ(list.Size(), CSize(456, 306));
                                      EXPECT_EQ(shownCells(d), 7);
                                      for (int id : {IDC_CHOOSE_BY_FEATURES, IDC_CHOOSE_BY_NUMBER, IDC_CHOOSE_BENDS,
                                                     IDC_CHOOSE_CUSTOMISED, IDC_CHOOSE_MANAGE})
                                          EXPECT_FALSE(d.IsVisible(id)) << id;
                                      EXPECT_FALSE(d.IsEnabled(IDC_CHOOSE_CUSTOMISED));
                                      d.Click(IDCANCEL);
                                      d.WaitClosed();
                                  });
    EXPECT_EQ(result, 0);
    // Cancel must leave the caller's text untouched.
    EXPECT_EQ(chosen, L"before");
}

// Creates the dialog class directly instead of using the fixture, because the change flag is a
// member of the dialog and the result of ChoooseGraph does not carry it.
TEST(ChooserManager, ADeletionInTheManagerIsReportedAfterCancel) {
    kwtest::SampleData data;
    kwtest::SysDataFolder folder;
    SetEnvironmentVariableW(L"KW_SYSDATA_PATH", kwtest::SampleFolder());
    // The test deletes a shape, so it works on a copy of the project in its own folder and leaves
    // the sample file as it is.
    const CString project = folder.Path(L"\\ProjectA.kwdb");
    CopyFileW(kwtest::SampleFolder() + L"\\projects\\ProjectA.kwdb", project, FALSE);
    ASSERT_TRUE(CProjectVar::Instance()->OpenProject(project));
    // Neither 0 nor 1, so a callback that never ran is not mistaken for an unchanged dialog.
    int changed = -1;
    kwtest::DialogDriver driver;
    const int result = driver.Run(
        [&] {
            // The second callback gets the dialog object together with its modal result, which is
            // the point where the flag can still be read.
            return frame::RunDialogInModule<CDlg_ChooseGraph>([](CDlg_ChooseGraph&) {},
                                                              [&](CDlg_ChooseGraph& dialog, INT_PTR modal) {
                                                                  changed = dialog.m_bCsChanged;
                                                                  return int(modal);
                                                              },
                                                              nullptr);
        },
        [](kwtest::Screen& screen) {
            kwtest::DialogWindow d = screen.WaitDialog(L"选择钢筋图形");
            d.Click(IDC_CHOOSE_CUSTOMISED);
            d.Click(IDC_CHOOSE_MANAGE);
            kwtest::DialogWindow manager = screen.WaitDialog(L"自定义简图管理");
            // Control id 1 is the first cell, Z1. The click selects it, and Delete needs that
            // selection, which is why the script waits for the click to be handled first.
            HWND cell = GetDlgItem(manager.Control(IDC_CSMANAGER_LIST), 1);
            PostMessageW(cell, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
            PostMessageW(cell, WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
            manager.Key(VK_SHIFT);  // returns once the click was handled
            manager.Click(IDC_CSMANAGER_DELETE);
            screen.WaitMessageBox().Answer(IDYES);
            manager.Click(IDOK);
            manager.WaitClosed();
            // The chooser behind the manager must refresh its own list as soon as the manager
            // closes, without being reopened.
            EXPECT_EQ(shownCells(d), 1);  // Z10 is left
            d.Click(IDCANCEL);
            d.WaitClosed();
        });
    // Done here, as this test has no fixture destructor, and before the folder with the project
    // copy goes out of scope.
    CSteeldiagramManager::Release();
    EXPECT_EQ(result, IDCANCEL);
    // Cancel only gives up the choice of a shape; the deletion has already happened, so the caller
    // must still learn of it.
    EXPECT_EQ(changed, 1);
}

}  // namespace
