// The post-pour-strip schemes dialog driven through the facade as a user
// meets it: section types, the scheme list, the drawing's dimensions and the
// rebar rows, on sample projects of both standard modes.
#include <dataservice/hjd_tables.h>
#include <frame/kw_common_ui_interface.h>
#include <logicdata/vector_parms_table.h>
#include <resources/rebar_ids.h>

#include "driver/dialog_driver.h"
#include "support/sample_data.h"
#include "support/strings.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

using Scheme = CHjdDataSetOpr::constdata;
using Face = CSysHjdface_InfoTable::CFieldInfo;

using kwtest::ws;

// The five-second limit keeps a hung dialog from hanging the test; on a timeout the result stays
// 0. The tree message used below carries a pointer that Windows does not marshal between
// processes, so the window must live in this process.
LRESULT sendTo(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, 5000, &result);
    return LRESULT(result);
}

// The scheme items of the tree, top to bottom.
std::vector<kwtest::TreeItem> treeItems(kwtest::DialogWindow& d) {
    std::vector<kwtest::TreeItem> items = d.TreeItems(IDC_HJD_TREE);
    // Child nodes are dropped, so an index into the result is the position of a scheme and not of
    // a visible tree line.
    std::erase_if(items, [](const kwtest::TreeItem& item) { return item.depth > 0; });
    return items;
}

std::vector<std::wstring> treeTexts(kwtest::DialogWindow& d) {
    std::vector<std::wstring> texts;
    for (const kwtest::TreeItem& item : treeItems(d)) texts.push_back(ws(item.text));
    return texts;
}

void clickTreeItem(kwtest::DialogWindow& d, size_t index) {
    RECT rect{};
    const HTREEITEM item = treeItems(d).at(index).handle;
    // TVM_GETITEMRECT reads the item handle from the start of the same buffer it later fills with
    // the rectangle. Copying the bytes avoids writing a handle through a RECT pointer.
    std::memcpy(&rect, &item, sizeof item);  // the item goes in where the rectangle comes out
    // TRUE asks for the rectangle of the item's text alone, so the middle of it is a point on the
    // label and the click selects the item.
    sendTo(d.Control(IDC_HJD_TREE), TVM_GETITEMRECT, TRUE, LPARAM(&rect));
    d.ClickAt(IDC_HJD_TREE, POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
}

// A click on a cell of the rebar grid (rows from 0; columns 85, 200, 200 wide).
void clickCell(kwtest::DialogWindow& d, int row, int column) {
    // One x inside each column: the columns start at 0, 85 and 285. The header takes 22 pixels and
    // a row 20, so row 2 is clicked at y = 22 + 40 + 10 = 72.
    const int x[] = {40, 150, 300};
    d.ClickAt(IDC_HJD_GRID, POINT{x[column], 22 + 20 * row + 10});
}

CRect clientRect(kwtest::DialogWindow& d, int id) {
    CRect rect;
    GetWindowRect(d.Control(id), &rect);
    // A rectangle is passed as two points, hence the count of 2; the null source window means
    // screen coordinates. The result can be compared with the other controls of the same dialog.
    MapWindowPoints(nullptr, d.Handle(), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Opens the in-place editor of the first dimension text found on the drawing
// and enters the text; returns what the dimension showed, "" when none was found.
CString editDimension(kwtest::DialogWindow& d, const wchar_t* text) {
    HWND view = d.Control(IDC_HJD_DRAWING);
    RECT client{};
    GetClientRect(view, &client);
    // The positions of the dimension texts aren't known here, so the drawing is probed in steps of
    // 8 by 6 pixels until a click opens an editor. A text smaller than a step could be missed.
    for (int y = 4; y < client.bottom; y += 6)
        for (int x = 4; x < client.right; x += 8) {
            d.ClickAt(IDC_HJD_DRAWING, POINT{x, y});
            HWND editor = d.FocusedWindow();
            // The editor is recognised as a focused direct child of the drawing; a click that hits
            // nothing leaves the focus elsewhere and the scan goes on.
            if (!editor || GetParent(editor) != view) continue;
            wchar_t old[64] = {};
            // The old text must be read before the typing below replaces it.
            sendTo(editor, WM_GETTEXT, 64, LPARAM(old));
            // Selecting from 0 to -1 marks the whole text, so the first character typed replaces
            // it. Selection and characters are posted to the same queue and therefore arrive in
            // this order.
            PostMessageW(editor, EM_SETSEL, 0, -1);
            for (const wchar_t* c = text; *c; ++c) PostMessageW(editor, WM_CHAR, WPARAM(*c), 1);
            d.Key(VK_RETURN);
            return old;
        }
    return CString();
}

// A scheme dataset as the host keeps it.
struct SchemeRow {
    const wchar_t* name;
    // The width range and the height range, joined by a bar as in kRanges.
    const wchar_t* content;
    // The diagram id, which decides the section type shown for kinds that have types.
    const wchar_t* vectorId;
    const wchar_t* mainFace = nullptr;  // null: the default rows
};

CString defaultRows() {
    // The rows are borrowed from the first default scheme of kind 19, whatever kind the test
    // opens. The caller owns the dataset returned, hence the unique_ptr.
    std::unique_ptr<NDataModelDataSet> defaults(CHjdDataSetOpr::GetDataSet(CHjdDataSetOpr::Kind19));
    return defaults->GetAsString(Scheme::MainFace, 1);
}

CString schemesXml(std::initializer_list<SchemeRow> rows) {
    std::unique_ptr<NDataModelDataSet> set(CHjdDataSetOpr::GetTotalDataSet());
    for (const SchemeRow& row : rows) {
        // InsertRow hands back the number of the new row, which the four fields below are written
        // to.
        const int r = set->InsertRow(0);
        set->SetAsString(Scheme::FAName, r, row.name);
        set->SetAsString(Scheme::FAContent, r, row.content);
        set->SetAsString(Scheme::VectorID, r, row.vectorId);
        // The rebar rows are a dataset of their own, stored as XML text inside this field. That is
        // why a test can damage the rows of one scheme and leave the rest of the set readable.
        set->SetAsString(Scheme::MainFace, r, row.mainFace ? CString(row.mainFace) : defaultRows());
    }
    CString xml;
    // With no rows given, this still yields a readable set without schemes. That differs from an
    // empty text, for which the dialog starts from the defaults of its kind.
    set->SaveDataSetXMLBuf(xml);
    return xml;
}

std::unique_ptr<NDataModelDataSet> schemesOf(const CString& xml) {
    std::unique_ptr<NDataModelDataSet> set(CHjdDataSetOpr::GetTotalDataSet());
    // EXPECT rather than ASSERT, which can't be used in a function returning a value. A text that
    // fails to load is reported by its first 200 characters, and the set is returned all the same.
    EXPECT_TRUE(set->LoadDataSetXMLBuf(xml, 0)) << ws(xml.Left(200));
    return set;
}

std::unique_ptr<NDataModelDataSet> rowsOf(const NDataModelDataSet& schemes, int row) {
    std::unique_ptr<NDataModelDataSet> rows(CHjdDataSetOpr::GetMainFaceDataSet());
    EXPECT_TRUE(rows->LoadDataSetXMLBuf(schemes.GetAsString(Scheme::MainFace, row), 0));
    return rows;
}

// The value of a parameter in a scheme's stored drawing values; "" when none.
std::wstring dimensionOf(const NDataModelDataSet& schemes, int row, const wchar_t* name) {
    CProject_VectorParmsTable parms;
    parms.InitFieldStr();
    // Unreadable drawing values and an absent parameter both come back as "", so a test that needs
    // to tell them apart must look at the stored text itself.
    if (!parms.LoadDataSetXMLBuf(schemes.GetAsString(Scheme::VectorParm, row), 0)) return L"";
    for (int r = 1; r <= parms.GetRowCount(); ++r)
        if (parms.GetAsString(CProject_VectorParmsTable::CFieldInfo::parmname, r) == name)
            return ws(parms.GetAsString(CProject_VectorParmsTable::CFieldInfo::parmvalue, r));
    return L"";
}

struct SchemesRun {
    // Starts at neither of the results the dialog gives, 1 for OK and 0 for cancel, so a run that
    // set nothing can't pass for either.
    int result = -1;
    CString xml;
    std::vector<kwtest::MessageBoxRecord> boxes;
};

// boxesFirst: message boxes the dialog shows before it appears, answered with OK.
SchemesRun runSchemes(const wchar_t* project, int kind, const CString& xml,
                      const std::function<void(kwtest::Screen&, kwtest::DialogWindow&)>& script, int boxesFirst = 0) {
    // The sample project is set up before the driver and, as a local declared first, is torn down
    // last, so it outlives the dialog.
    kwtest::SampleData sample(project);
    SchemesRun run;
    // The text goes in as the host's schemes and is replaced by the dialog on OK, so tests read
    // the outcome from run.xml.
    run.xml = xml;
    kwtest::DialogDriver driver;
    run.result = driver.Run(
        [&] {
            return CKwCommonUIInterface::Instance()->ShowHjdDlg(L"后浇带设置", CHjdDataSetOpr::CType(kind), run.xml,
                                                                L"后浇带");
        },
        [&](kwtest::Screen& screen) {
            // These boxes come up before the dialog does. Waiting for the dialog first would wait
            // for a window that can't appear until they are answered.
            for (int i = 0; i < boxesFirst; ++i) screen.WaitMessageBox().Answer(IDOK);
            kwtest::DialogWindow d = screen.WaitDialog(L"后浇带设置");
            script(screen, d);
            // The script has to end with a click that closes the dialog, OK or cancel, or this
            // wait is not met.
            d.WaitClosed();
        });
    run.boxes = driver.MessageBoxes();
    return run;
}

const wchar_t kRanges[] = L"250<=B<=650|250<=H<=650";

}  // namespace

TEST(HjdSettingTest, TheSectionTypeComesFromTheDataAndSwitchingAsksFirst) {
    std::vector<std::wstring> shown;
    CRect main, drawing, grid, cancel, ok;
    bool listVisible = true, boxVisible = false;
    // 120722 is the fourth type of family 302, so the box must open on 类型四 without the user
    // choosing. One scheme is given because this family takes its type from the data just when
    // there is a single scheme.
    const SchemesRun run = runSchemes(L"ProjectC", 3, schemesXml({{L"方案A", kRanges, L"120722"}}),
                                      [&](kwtest::Screen& screen, kwtest::DialogWindow& d) {
                                          const auto items = d.Items(IDC_HJD_SECTION);
                                          shown.push_back(ws(items.at(size_t(d.Selection(IDC_HJD_SECTION)))));
                                          // Joined with "or", so that one list control left
                                          // visible is enough to fail the check below.
                                          listVisible = d.IsVisible(IDC_HJD_TREE) || d.IsVisible(IDC_HJD_ADD);
                                          boxVisible = d.IsVisible(IDC_HJD_SECTION) &&
                                                       d.IsVisible(IDC_HJD_SECTION_LABEL);
                                          main = clientRect(d, IDC_HJD_MAIN_GROUP);
                                          drawing = clientRect(d, IDC_HJD_DRAWING);
                                          grid = clientRect(d, IDC_HJD_GRID);
                                          cancel = clientRect(d, IDCANCEL);
                                          ok = clientRect(d, IDOK);
                                          // The first switch is declined and the box must return
                                          // to 类型四; the second is accepted and must stay on 类型二.
                                          // The selection is read after each answer, since the box
                                          // changes before the question is settled.
                                          d.Select(IDC_HJD_SECTION, 1);
                                          screen.WaitMessageBox().Answer(IDNO);
                                          shown.push_back(ws(items.at(size_t(d.Selection(IDC_HJD_SECTION)))));
                                          d.Select(IDC_HJD_SECTION, 1);
                                          screen.WaitMessageBox().Answer(IDYES);
                                          shown.push_back(ws(items.at(size_t(d.Selection(IDC_HJD_SECTION)))));
                                          d.Click(IDOK);
                                      });
    EXPECT_EQ(shown, (std::vector<std::wstring>{L"类型四", L"类型四", L"类型二"}));
    EXPECT_FALSE(listVisible);
    EXPECT_TRUE(boxVisible);
    // The list's room is gone: the main group at (15, 0), drawing and grid
    // inside it, the buttons below its right edge.
    EXPECT_EQ(main.TopLeft(), CPoint(15, 0));
    // Positions are checked relative to one another instead of as fixed numbers, apart from the
    // group's corner, so the drawing and grid may have whatever size the layout gives them.
    EXPECT_EQ(drawing.TopLeft(), CPoint(main.left + 10, main.top + 30));
    EXPECT_EQ(grid.TopLeft(), CPoint(main.left + 10, drawing.bottom + 10));
    EXPECT_LE(grid.bottom, main.bottom);
    EXPECT_EQ(cancel.right, main.right);
    EXPECT_EQ(cancel.top, main.bottom + 10);
    EXPECT_EQ(ok.right, cancel.left - 5);
    ASSERT_EQ(run.boxes.size(), 2u);
    EXPECT_EQ(ws(run.boxes[0].text), L"切换截面类型将放弃当前的所有修改，是否继续?");
    EXPECT_EQ(run.result, 1);
    // The switch dropped the host's scheme for the defaults of the new type.
    auto schemes = schemesOf(run.xml);
    ASSERT_EQ(schemes->GetRowCount(), 1);
    EXPECT_EQ(ws(schemes->GetAsString(Scheme::FAName, 1)), L"方案1");
    // Index 1 in the box is the second type, and 120720 is its diagram id; the host's 120722 is
    // gone together with its scheme name.
    EXPECT_EQ(ws(schemes->GetAsString(Scheme::VectorID, 1)), L"120720");
}

TEST(HjdSettingTest, AnOlderDiagramIdShowsTheFirstTypeAndKeepsItsId) {
    std::wstring shown;
    // 80904 is in none of the type lists, so the box falls back to the first type while the
    // scheme's own id has to survive OK.
    const SchemesRun run = runSchemes(L"ProjectC", 3, schemesXml({{L"方案A", kRanges, L"80904"}}),
                                      [&](kwtest::Screen&, kwtest::DialogWindow& d) {
                                          shown = ws(d.Items(IDC_HJD_SECTION).at(size_t(d.Selection(IDC_HJD_SECTION))));
                                          d.Click(IDOK);
                                      });
    EXPECT_EQ(shown, L"类型一");
    auto schemes = schemesOf(run.xml);
    EXPECT_EQ(ws(schemes->GetAsString(Scheme::VectorID, 1)), L"80904");
    // The drawing of 120719 was on screen: its dimensions were stored.
    EXPECT_EQ(dimensionOf(*schemes, 1, L"B"), L"300");
}

TEST(HjdSettingTest, SchemesAreAddedCopiedModifiedAndDeleted) {
    std::vector<std::vector<std::wstring>> trees;
    CString edited;
    // An empty text makes the dialog start with the default scheme of kind 12, the single 方案1
    // recorded first.
    const SchemesRun run = runSchemes(L"ProjectC", 12, L"", [&](kwtest::Screen& screen, kwtest::DialogWindow& d) {
        trees.push_back(treeTexts(d));
        d.Click(IDC_HJD_DELETE);  // the only scheme stays
        screen.WaitMessageBox().Answer(IDOK);
        // The edit is made on the first scheme before others exist. It is checked at the end,
        // after several changes of the selected scheme, so it also shows that leaving a scheme
        // keeps its dimensions.
        edited = editDimension(d, L"450");

        d.Click(IDC_HJD_ADD);
        // The values dialog opens on top of the main one and must be gone before the tree is read,
        // as the new scheme is added after it closes.
        kwtest::DialogWindow add = screen.WaitDialog(L"设置值");
        add.Type(IDC_HJD_VALUE1, L"方案2");
        add.Type(IDC_HJD_VALUE2, L"300<=B<=800");
        add.Click(IDOK);
        add.WaitClosed();
        trees.push_back(treeTexts(d));

        // The copy takes over the name, so two items read 方案2. It also becomes the current scheme:
        // the modify step that follows renames the third item and not the second.
        d.Click(IDC_HJD_COPY);
        trees.push_back(treeTexts(d));

        d.Click(IDC_HJD_MODIFY);
        kwtest::DialogWindow modify = screen.WaitDialog(L"设置值");
        EXPECT_EQ(ws(modify.Text(IDC_HJD_VALUE2)), L"300<=B<=800");
        modify.Type(IDC_HJD_VALUE1, L"方案3");
        // Row 3 of the values dialog is the height range. It is stored behind the width range,
        // giving "300<=B<=800|H<900" in the content field.
        modify.Type(IDC_HJD_VALUE3, L"H<900");
        modify.Click(IDOK);
        modify.WaitClosed();
        trees.push_back(treeTexts(d));

        // Removes the original 方案2, leaving the renamed copy at row 2 of the stored set. With
        // another scheme left, no message box comes up.
        clickTreeItem(d, 1);
        d.Click(IDC_HJD_DELETE);
        trees.push_back(treeTexts(d));

        clickTreeItem(d, 0);
        d.Click(IDC_HJD_COPY);  // the copy takes the edited dimension on screen
        d.Click(IDOK);
    });
    EXPECT_EQ(trees, (std::vector<std::vector<std::wstring>>{{L"方案1"},
                                                             {L"方案1", L"方案2"},
                                                             {L"方案1", L"方案2", L"方案2"},
                                                             {L"方案1", L"方案2", L"方案3"},
                                                             {L"方案1", L"方案3"}}));
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(ws(run.boxes[0].text), L"最后一个节点不允许删除!");
    EXPECT_FALSE(edited.IsEmpty());
    EXPECT_EQ(run.result, 1);
    auto schemes = schemesOf(run.xml);
    ASSERT_EQ(schemes->GetRowCount(), 3);
    EXPECT_EQ(ws(schemes->GetAsString(Scheme::FAName, 2)), L"方案3");
    EXPECT_EQ(ws(schemes->GetAsString(Scheme::FAContent, 2)), L"300<=B<=800|H<900");
    EXPECT_EQ(ws(schemes->GetAsString(Scheme::VectorID, 2)), L"80903");
    EXPECT_EQ(ws(schemes->GetAsString(Scheme::FAName, 3)), L"方案1");
    // The scan edits whichever dimension it meets first, so the test doesn't know which of the
    // three became 450. It counts that exactly one did and that the copy in row 3 agrees with row
    // 1 on all three.
    int changed = 0;
    for (const wchar_t* name : {L"B", L"B1", L"H"}) {
        changed += dimensionOf(*schemes, 1, name) == L"450";
        EXPECT_EQ(dimensionOf(*schemes, 1, name), dimensionOf(*schemes, 3, name)) << ws(name);
    }
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(rowsOf(*schemes, 2)->GetRowCount(), 3);
}

TEST(HjdSettingTest, ARebarRowIsEditedInTheValuesDialog) {
    std::vector<std::wstring> shown;
    const SchemesRun run = runSchemes(L"ProjectC", 19, L"", [&](kwtest::Screen& screen, kwtest::DialogWindow& d) {
        // If this click did open a dialog, the message box and window waits that follow would meet
        // the wrong window.
        clickCell(d, 0, 1);  // not the rebar column: nothing opens
        clickCell(d, 2, 2);  // the other-rebar row opens the other-rebar editor
        // This editor is opened twice: cancelled once, then accepted without rows. The first must
        // be closed before the grid can take the second click.
        kwtest::DialogWindow other = screen.WaitDialog(L"后浇带其他钢筋");
        other.Click(IDCANCEL);
        other.WaitClosed();
        clickCell(d, 2, 2);
        kwtest::DialogWindow accepted = screen.WaitDialog(L"后浇带其他钢筋");
        accepted.Click(IDOK);  // no rows of other rebar
        accepted.WaitClosed();
        clickCell(d, 0, 2);
        kwtest::DialogWindow values = screen.WaitDialog(L"上部纵筋");
        for (int id : {IDC_HJD_NAME2, IDC_HJD_VALUE1, IDC_HJD_EXAMPLE2, IDC_HJD_EXAMPLE3})
            shown.push_back(ws(values.Text(id)));
        values.Click(IDC_HJD_HINT3);
        kwtest::DialogWindow hint = screen.WaitDialog(L"变量信息说明");
        shown.push_back(ws(hint.Text(IDC_HJD_HINT_TEXT)));
        // X is not among the names row 2 may use, HJDK and La. The check runs when the focus
        // leaves the edit, so typing into row 1 on the next line brings up the message.
        values.Type(IDC_HJD_VALUE2, L"HJDK/150+X");
        // Typed in lower case on purpose; the stored value is expected as 4C22.
        values.Type(IDC_HJD_VALUE1, L"4c22");
        screen.WaitMessageBox().Answer(IDOK);  // row 2 refused on leaving
        values.Type(IDC_HJD_VALUE2, L"HJDK/150+2");
        values.Click(IDOK);
        values.WaitClosed();

        clickCell(d, 1, 2);
        kwtest::DialogWindow cancelled = screen.WaitDialog(L"附加箍筋");
        // This text is discarded by the cancel, so row 2 of the stored rows must still read
        // A8@200.
        cancelled.Type(IDC_HJD_VALUE1, L"A10@100");
        cancelled.Click(IDCANCEL);
        cancelled.WaitClosed();
        d.Click(IDOK);
    });
    // The example texts show parameter names in words: HJDK/200+1 appears as 后浇带宽/200+1. The hint
    // keeps the short names, since it is there to explain them.
    EXPECT_EQ(shown, (std::vector<std::wstring>{L"钢筋数量", L"4C20", L"后浇带宽/200+1", L"后浇带宽+2*La",
                                                L"HJDK:后浇带宽\r\nLa:锚固值"}));
    // One box for the whole run, so the corrected formula and the cancelled dialog raised none.
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(ws(run.boxes[0].text), L"输入不合法!");
    auto schemes = schemesOf(run.xml);
    auto rows = rowsOf(*schemes, 1);
    ASSERT_EQ(rows->GetRowCount(), 3);
    EXPECT_EQ(ws(rows->GetAsString(Face::GJValue, 1)), L"4C22");
    EXPECT_EQ(ws(rows->GetAsString(Face::SLValue, 1)), L"HJDK/150+2");
    EXPECT_EQ(ws(rows->GetAsString(Face::GJValue, 2)), L"A8@200");
    // The editor's rows, none, came back as the row's quantity.
    EXPECT_EQ(ws(rows->GetAsString(Face::GJValue, 3)), L"");
    // For the other-rebar row the quantity field holds a dataset as XML, not a formula. Accepting
    // the editor without rows stores a readable set with none, not an empty text.
    std::unique_ptr<NDataModelDataSet> others(new NDataModelDataSet);
    EXPECT_TRUE(others->LoadDataSetXMLBuf(rows->GetAsString(Face::SLValue, 3), 0));
    EXPECT_EQ(others->GetRowCount(), 0);
}

TEST(HjdSettingTest, DamagedTextsAreReportedAndKept) {
    // Cut off in the middle of a tag, so the set can't be loaded as a whole.
    const CString damaged = L"<DataSet><broken";
    const SchemesRun cancelled = runSchemes(
        L"ProjectC", 19, damaged, [](kwtest::Screen&, kwtest::DialogWindow& d) { d.Click(IDCANCEL); }, 1);
    ASSERT_EQ(cancelled.boxes.size(), 1u);
    EXPECT_EQ(ws(cancelled.boxes[0].text), L"后浇带方案数据已损坏，无法读取，将使用默认方案!");
    EXPECT_EQ(cancelled.result, 0);
    // Cancel must hand back the very text the host gave, even though the dialog itself was showing
    // the default scheme.
    EXPECT_EQ(ws(cancelled.xml), ws(damaged));

    // Damaged rows of one scheme are kept while they are not edited.
    const SchemesRun kept = runSchemes(
        L"ProjectC", 0, schemesXml({{L"方案A", kRanges, L"80901", L"<rows"}, {L"方案B", kRanges, L"80901"}}),
        [](kwtest::Screen& screen, kwtest::DialogWindow& d) {
            // Leaving the damaged scheme and coming back reads its rows again, so the message
            // appears a second time: one box before the dialog, one here.
            clickTreeItem(d, 1);
            clickTreeItem(d, 0);
            screen.WaitMessageBox().Answer(IDOK);
            d.Click(IDOK);
        },
        1);
    ASSERT_EQ(kept.boxes.size(), 2u);
    EXPECT_EQ(ws(kept.boxes[0].text), L"该方案的钢筋数据已损坏，无法读取!");
    auto schemes = schemesOf(kept.xml);
    // OK writes the whole set, and the unreadable text must pass through unaltered. Storing the
    // empty grid in its place would lose the host's data.
    EXPECT_EQ(ws(schemes->GetAsString(Scheme::MainFace, 1)), L"<rows");
}

TEST(HjdSettingTest, TheOlderStandardRunsKindTwelveAsElevenAndAMissingDrawingKeepsTheValues) {
    bool listVisible = false, boxVisible = true;
    // ProjectA uses the older standard, where kind 12 takes the form of kind 11: the scheme list
    // is visible and the section box hidden. Under the newer standard kind 12 shows both.
    const SchemesRun run = runSchemes(L"ProjectA", 12, L"", [&](kwtest::Screen&, kwtest::DialogWindow& d) {
        listVisible = d.IsVisible(IDC_HJD_TREE);
        boxVisible = d.IsVisible(IDC_HJD_SECTION);
        d.Click(IDOK);
    });
    EXPECT_TRUE(listVisible);
    EXPECT_FALSE(boxVisible);
    EXPECT_EQ(run.result, 1);

    // Type 7 of family 104 has no drawing: its stored dimensions stay.
    std::unique_ptr<NDataModelDataSet> set(CHjdDataSetOpr::GetTotalDataSet());
    const int r = set->InsertRow(0);
    set->SetAsString(Scheme::FAName, r, L"方案A");
    set->SetAsString(Scheme::FAContent, r, kRanges);
    set->SetAsString(Scheme::VectorID, r, L"120736");
    // Deliberately not a dataset, so any rewriting on OK shows. With a drawing on screen its
    // dimensions are stored over this field, as in the test of the older diagram id.
    set->SetAsString(Scheme::VectorParm, r, L"kept as it was");
    CString xml;
    set->SaveDataSetXMLBuf(xml);
    const SchemesRun missing = runSchemes(L"ProjectC", 12, xml,
                                          [&](kwtest::Screen&, kwtest::DialogWindow& d) { d.Click(IDOK); });
    auto schemes = schemesOf(missing.xml);
    EXPECT_EQ(ws(schemes->GetAsString(Scheme::VectorParm, 1)), L"kept as it was");
}

TEST(HjdSettingTest, SwitchingTheTypeOfAListedKindRebuildsTheList) {
    std::vector<std::vector<std::wstring>> trees;
    const SchemesRun run = runSchemes(L"ProjectC", 13,
                                      schemesXml({{L"方案A", kRanges, L"120731"}, {L"方案B", kRanges, L"120731"}}),
                                      [&](kwtest::Screen& screen, kwtest::DialogWindow& d) {
                                          trees.push_back(treeTexts(d));
                                          // The schemes hold 120731, the second type of family
                                          // 104, and index 2 picks the third, 120732. After the
                                          // yes both of the host's schemes are dropped and a
                                          // single default one is listed.
                                          d.Select(IDC_HJD_SECTION, 2);
                                          screen.WaitMessageBox().Answer(IDYES);
                                          trees.push_back(treeTexts(d));
                                          d.Click(IDOK);
                                      });
    EXPECT_EQ(trees, (std::vector<std::vector<std::wstring>>{{L"方案A", L"方案B"}, {L"方案1"}}));
    auto schemes = schemesOf(run.xml);
    ASSERT_EQ(schemes->GetRowCount(), 1);
    EXPECT_EQ(ws(schemes->GetAsString(Scheme::VectorID, 1)), L"120732");
}

TEST(HjdSettingTest, AddWorksOnAnEmptySetAndSaysWhenNoTemplateIsThere) {
    // Accepts the values dialog as it opens, so the name and ranges stored are the ones the dialog
    // was filled with.
    const auto addScheme = [](kwtest::Screen& screen, kwtest::DialogWindow& d) {
        d.Click(IDC_HJD_ADD);
        kwtest::DialogWindow add = screen.WaitDialog(L"设置值");
        add.Click(IDOK);
        add.WaitClosed();
    };
    std::vector<std::wstring> tree;
    // A readable set without schemes is respected: the tree starts empty instead of being filled
    // with defaults, and adding must work with no scheme selected.
    const SchemesRun added = runSchemes(L"ProjectC", 0, schemesXml({}),
                                        [&](kwtest::Screen& screen, kwtest::DialogWindow& d) {
                                            addScheme(screen, d);
                                            tree = treeTexts(d);
                                            d.Click(IDOK);
                                        });
    EXPECT_EQ(tree, (std::vector<std::wstring>{L"方案1"}));
    auto schemes = schemesOf(added.xml);
    ASSERT_EQ(schemes->GetRowCount(), 1);
    EXPECT_EQ(ws(schemes->GetAsString(Scheme::FAContent, 1)), kRanges);
    // The added scheme brings the three default rebar rows with it, not just a name and ranges.
    EXPECT_EQ(rowsOf(*schemes, 1)->GetRowCount(), 3);

    // Kind 10 has no default scheme.
    const SchemesRun refused = runSchemes(L"ProjectC", 10, L"", [&](kwtest::Screen& screen, kwtest::DialogWindow& d) {
        // The values dialog comes first, and the refusal is shown after its OK, so the box has to
        // be awaited after addScheme returns.
        addScheme(screen, d);
        screen.WaitMessageBox().Answer(IDOK);
        d.Click(IDOK);
    });
    ASSERT_EQ(refused.boxes.size(), 1u);
    EXPECT_EQ(ws(refused.boxes[0].text), L"没有可用的方案模板，无法添加方案!");
    // Even with no scheme, OK returns a text that loads as a set, here one without rows.
    EXPECT_EQ(schemesOf(refused.xml)->GetRowCount(), 0);
}
