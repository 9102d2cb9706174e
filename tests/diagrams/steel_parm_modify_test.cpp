// The shape-parameter editor driven through its controls: from the facade
// for a system shape, and on its own for a customised one.
#include "driver/dialog_driver.h"
#include "support/sample_data.h"
#include "support/strings.h"
#include "support/view_host.h"

#include <diagrams/steel_diagram_manager.h>
#include <diagrams/steel_parm_modify.h>
#include <frame/kw_common_ui_interface.h>
#include <frame/opener.h>
#include <resources/resource.h>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// Runs the shape-parameter dialog on a scripted driver and compares what the caller gets back: the
// result code, the dataset's rows and the formula. The Editor fixture holds the dataset and
// formula, and its run method opens the dialog for shape 4201 through the facade; the two tests
// after it open CDlg_SteelParmModify directly and set its members. The drawing is borrowed from
// the CSteeldiagramManager cache, so the cache is released only after the dialog has closed. Rows
// are flattened to name=value strings, so one comparison covers their order, names and values.
std::vector<std::wstring> rowsOf(const NDataModelDataSet& set) {
    std::vector<std::wstring> rows;
    // Dataset rows are numbered from 1, so the last one is GetRowCount() itself; an empty dataset
    // gives an empty vector.
    for (int row = 1; row <= set.GetRowCount(); ++row)
        rows.push_back((set.GetAsString(L"parmname", row) + L"=" + set.GetAsString(L"parmvalue", row)).GetString());
    return rows;
}

// The stirrup's editor from the facade, with the script's actions.
struct Editor : ::testing::Test {
    kwtest::SampleData data;
    CKW_TranStringDataSet parms;
    // A marker text: if it is still there after a run, the editor did not write the formula back.
    CString formulaOut = L"unchanged";
    kwtest::DialogDriver driver;

    // The dataset gets its two fields but no rows, so a test that adds none sees the rows the
    // editor fills in itself, B and H for shape 4201.
    Editor() {
        parms.AddField(L"parmname", DM_FIELD_WSTRING);
        parms.AddField(L"parmvalue", DM_FIELD_WSTRING);
    }
    // The body runs before the members are destroyed, so the cache goes while the sample data
    // still exists.
    ~Editor() override { CSteeldiagramManager::Release(); }

    // Gives the facade's own return value, 1 after OK and 0 after Cancel. With check 0 any text is
    // taken as a value; with 1 a bad value brings up a message box.
    int run(int check, const kwtest::DialogDriver::Script& script) {
        return driver.Run(
            [&] {
                return CKwCommonUIInterface::Instance()->SteelParmModify(
                    CSteeldiagramManager::Instance()->GetDiagramFile(4201), 4201, L"2*(H+B)", &parms, formulaOut,
                    nullptr, check);
            },
            script);
    }
};

// Types a value into the first row's value, where the cursor starts.
void typeFirstValue(kwtest::DialogWindow& d, const CString& text) {
    d.Type(IDC_STEELPARM_GRID, text);
    // Return commits the cell; the typed text alone is still only in the grid's editor.
    d.Key(VK_RETURN);
}

TEST_F(Editor, OkHandsBackTheFilledAndEditedRowsAndTheFormula) {
    const int result = run(0, [](kwtest::Screen& screen) {
        kwtest::DialogWindow d = screen.WaitDialog(L"参数修改");
        EXPECT_EQ(d.Text(IDC_STEELPARM_ID), L"4201");
        EXPECT_EQ(d.Text(IDC_STEELPARM_FORMULA), L"2*(H+B)");
        typeFirstValue(d, L"La+300");  // no check: any text
        d.Type(IDC_STEELPARM_FORMULA, L"2*(H+B)+100");
        d.Click(IDOK);
        d.WaitClosed();
    });
    EXPECT_EQ(result, 1);
    // The editor sorts by name, so the first row is B and takes the typed text, while H was filled
    // in without a value.
    EXPECT_EQ(rowsOf(parms), (std::vector<std::wstring>{L"B=La+300", L"H="}));
    EXPECT_EQ(formulaOut, L"2*(H+B)+100");
    EXPECT_TRUE(driver.MessageBoxes().empty());
}

// The dialog edits the caller's dataset in place: Cancel only tells the
// caller so and keeps the formula it had.
TEST_F(Editor, CancelKeepsTheEditsInTheCallersDatasetButNotTheFormula) {
    for (bool filled : {false, true}) {
        SCOPED_TRACE(filled ? "with rows" : "empty");
        // The first pass leaves B=300 and an empty H in the shared dataset, which would otherwise
        // be the second pass's input.
        parms.Reset();
        if (filled)
            for (const wchar_t* name : {L"H", L"B"}) {
                const int row = parms.InsertRow(0);
                parms.SetAsString(L"parmname", row, name);
                parms.SetAsString(L"parmvalue", row, L"500");
            }
        const int result = run(0, [](kwtest::Screen& screen) {
            kwtest::DialogWindow d = screen.WaitDialog(L"参数修改");
            typeFirstValue(d, L"300");
            d.Type(IDC_STEELPARM_FORMULA, L"H");
            d.Click(IDCANCEL);
            d.WaitClosed();
        });
        EXPECT_EQ(result, 0);
        // Only B was typed over, so H keeps what it had on opening: 500 when the test supplied the
        // rows, nothing when the editor filled them in.
        EXPECT_EQ(rowsOf(parms), (std::vector<std::wstring>{L"B=300", filled ? L"H=500" : L"H="}));
        EXPECT_EQ(formulaOut, L"unchanged");
    }
}

TEST_F(Editor, RowsAlreadyThereAreShownSortedAndKept) {
    for (const wchar_t* name : {L"H", L"B"}) {
        const int row = parms.InsertRow(0);
        parms.SetAsString(L"parmname", row, name);
        // The CString makes this a comparison of text; two wchar_t pointers would be compared by
        // address. H gets 600 and B gets 400.
        parms.SetAsString(L"parmvalue", row, name == CString(L"H") ? L"600" : L"400");
    }
    run(0, [](kwtest::Screen& screen) {
        kwtest::DialogWindow d = screen.WaitDialog(L"参数修改");
        d.Click(IDOK);
        d.WaitClosed();
    });
    // H was inserted first, yet B comes first here: the sorting is done in the caller's dataset
    // and not just on the screen.
    EXPECT_EQ(rowsOf(parms), (std::vector<std::wstring>{L"B=400", L"H=600"}));
}

TEST_F(Editor, WithTheCheckABadValueIsRefusedWithAMessage) {
    const int result = run(1, [](kwtest::Screen& screen) {
        kwtest::DialogWindow d = screen.WaitDialog(L"参数修改");
        d.Type(IDC_STEELPARM_GRID, L"abc");
        d.Key(VK_RETURN);
        kwtest::MessageBoxWindow box = screen.WaitMessageBox();
        EXPECT_EQ(box.Text(), L"输入不符合规则!");
        // The box has to be answered before the correcting keys are sent, because they are meant
        // for the editor behind it.
        box.Answer(IDOK);
        // The editor stays open on the refused text: the user corrects it.
        for (UINT key : {UINT(VK_BACK), UINT(VK_BACK), UINT(VK_BACK), UINT('3'), UINT('5'), UINT('0'), UINT(VK_RETURN)})
            d.Key(key);
        d.Click(IDOK);
        d.WaitClosed();
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(rowsOf(parms), (std::vector<std::wstring>{L"B=350", L"H="}));
    // Three backspaces remove abc, then 3, 5, 0 and Return commit 350. That value passes the
    // check, so abc remains the cause of the only message.
    EXPECT_EQ(driver.MessageBoxes().size(), 1u);
}

TEST(EditorDrawing, AValueEditedOnTheDrawingReachesTheRows) {
    kwtest::SampleData data;
    CKW_TranStringDataSet parms;
    // Set while the dialog is being prepared, so that the script can reach its view; it points to
    // a dialog that exists only during the driver's run.
    CDlg_SteelParmModify* editor = nullptr;
    kwtest::DialogDriver driver;
    const int result = driver.Run(
        [&] {
            return frame::OpenDialog<CDlg_SteelParmModify>(
                [&](CDlg_SteelParmModify& dialog) {
                    editor = &dialog;
                    // These members carry what the facade takes as arguments: the shape's id, the
                    // caller's dataset and the borrowed drawing.
                    dialog.m_strDiagramId = L"4201";
                    dialog.m_pParmDataSet = &parms;
                    dialog.m_pVectorFile = CSteeldiagramManager::Instance()->GetDiagramFile(4201);
                },
                [](CDlg_SteelParmModify&) {}, nullptr);
        },
        [&](kwtest::Screen& screen) {
            kwtest::DialogWindow d = screen.WaitDialog(L"参数修改");
            // The text B on the drawing, where the user clicks it.
            const std::optional<CPoint> at = d.OnDialogThread([&]() -> std::optional<CPoint> {
                // The view belongs to the dialog's thread, so its texts are looked up and measured
                // there and only a point comes back to the script. No point means that the drawing
                // has no text B.
                CTextParm* b = kwtest::textParm(editor->m_view, L"B");
                if (!b) return std::nullopt;
                return kwtest::centreOf(editor->m_view, *b);
            });
            ASSERT_TRUE(at.has_value());
            // The point is in the view's client coordinates, as mouse messages expect; button down
            // and up together make the click that starts editing.
            PostMessageW(d.Control(IDC_STEELPARM_VIEW), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at->x, at->y));
            PostMessageW(d.Control(IDC_STEELPARM_VIEW), WM_LBUTTONUP, 0, MAKELPARAM(at->x, at->y));
            // One backspace clears the text being edited, then 3, 2, 0 and Return commit it, which
            // gives B=320 in the rows.
            for (UINT key : {UINT(VK_BACK), UINT('3'), UINT('2'), UINT('0'), UINT(VK_RETURN)}) d.Key(key);
            d.Click(IDOK);
            d.WaitClosed();
        });
    // No fixture does this here. It must follow the run, since the dialog holds a pointer to a
    // file owned by the cache.
    CSteeldiagramManager::Release();
    EXPECT_EQ(result, 1);
    EXPECT_EQ(rowsOf(parms), (std::vector<std::wstring>{L"B=320", L"H="}));
}

TEST(CustomisedShapeEditor, AnEmptyDatasetTakesTheStoredParameters) {
    kwtest::SampleData data(L"ProjectA");
    CKW_TranStringDataSet parms;
    kwtest::DialogDriver driver;
    const int result = driver.Run(
        [&] {
            return frame::OpenDialog<CDlg_SteelParmModify>(
                [&](CDlg_SteelParmModify& dialog) {
                    dialog.m_strDiagramId = L"Z1";
                    // Marks the id as the name of a customised shape. The drawing has to be
                    // fetched by that same name, through GetCsDiagramFile.
                    dialog.m_bCsDiagram = 1;
                    dialog.m_pParmDataSet = &parms;
                    dialog.m_pVectorFile = CSteeldiagramManager::Instance()->GetCsDiagramFile(L"Z1");
                },
                [](CDlg_SteelParmModify&) {}, nullptr);
        },
        [](kwtest::Screen& screen) {
            kwtest::DialogWindow d = screen.WaitDialog(L"参数修改");
            EXPECT_EQ(d.Text(IDC_STEELPARM_ID), L"Z1");
            d.Click(IDOK);
            d.WaitClosed();
        });
    CSteeldiagramManager::Release();
    EXPECT_EQ(result, 1);
    // The dataset went in without fields or rows, so both names and both values were supplied by
    // the editor.
    EXPECT_EQ(rowsOf(parms), (std::vector<std::wstring>{L"L1=300", L"L2=200"}));
}

}  // namespace
