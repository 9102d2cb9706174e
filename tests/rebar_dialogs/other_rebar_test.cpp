// The other-rebar editor: its notation and row rules, and the dialog opened
// through the facade on a copy of sample project A, driven through its grid,
// buttons and favourites tree, with host callbacks registered or not.
#include "driver/dialog_driver.h"
#include "support/error_log.h"
#include "support/sample_data.h"
#include "support/strings.h"
#include "tools/fixtures/sample_rows.h"

#include <diagrams/steel_diagram_manager.h>
#include <frame/kw_common_ui_interface.h>
#include <rebar_dialogs/other_rebar_rules.h>
#include <resources/resource.h>

#include <dataservice/connect_manager.h>
#include <dataservice/qtgj.h>
#include <mfc/file.h>
#include <projectdb/customize_steel_diagram_table.h>
#include <projectdb/qtgj_table.h>

#include <gtest/gtest.h>

#include <commctrl.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using kwtest::ws;

using fixtures::ShapeParmsText;

// One grid row as a test literal. The pointers are not copied, so they must point to string
// literals or other text that outlives the row; parms is a CString because ShapeParmsText builds
// it at run time.
struct Row {
    const wchar_t* name;
    const wchar_t* th;
    const wchar_t* gj;
    const wchar_t* xl;
    CString parms;
    const wchar_t* formula;
};

// Builds the rows text that is passed to GetQtgj, with the same dataset layout rowsOf uses to read
// the result back. An empty vector gives the XML of a dataset without rows.
CString rowsXml(const std::vector<Row>& rows) {
    std::unique_ptr<NDataModelDataSet> set(CKW_QTGJ::GetDataSet());
    for (const Row& r : rows) {
        const int row = set->InsertRow(0);
        // The number InsertRow returns is stored as the row's index field too, so index and
        // position agree in the input.
        set->SetAsInteger(CKW_QTGJ::index, row, row);
        set->SetAsString(CKW_QTGJ::steel_name, row, r.name);
        set->SetAsString(CKW_QTGJ::th, row, r.th);
        // The shape id fills both th and jt, which is why expected rows start with a pair such as
        // "4201|4201".
        set->SetAsString(CKW_QTGJ::jt, row, r.th);
        set->SetAsString(CKW_QTGJ::gj, row, r.gj);
        set->SetAsString(CKW_QTGJ::xl, row, r.xl);
        set->SetAsString(CKW_QTGJ::JTParms, row, r.parms);
        set->SetAsString(CKW_QTGJ::JTFormula, row, r.formula);
    }
    CString xml;
    set->SaveDataSetXMLBuf_NoDelete(xml);
    return xml;
}

// The rows of an XML text, each as "th|jt|gj|xl|name|formula".
std::vector<std::wstring> rowsOf(const CString& xml) {
    std::unique_ptr<NDataModelDataSet> set(CKW_QTGJ::GetDataSet());
    // Empty text counts as no rows and is not loaded. Text that does not load records a failure
    // and prints itself, but the helper still goes on and returns whatever rows the set holds.
    EXPECT_TRUE(xml.IsEmpty() || set->LoadDataSetXMLBuf(xml, 0)) << ws(xml);
    std::vector<std::wstring> rows;
    // Dataset rows are numbered from 1 to GetRowCount inclusive.
    for (int row = 1; row <= set->GetRowCount(); ++row)
        rows.push_back(ws(set->GetAsString(CKW_QTGJ::th, row) + L"|" + set->GetAsString(CKW_QTGJ::jt, row) + L"|" +
                          set->GetAsString(CKW_QTGJ::gj, row) + L"|" + set->GetAsString(CKW_QTGJ::xl, row) + L"|" +
                          set->GetAsString(CKW_QTGJ::steel_name, row) + L"|" +
                          set->GetAsString(CKW_QTGJ::JTFormula, row)));
    return rows;
}

// Row is 1-based. The load result is not checked here; the tests run rowsOf on the same text
// first, and that reports XML which does not load.
CString parmsOf(const CString& xml, int row) {
    std::unique_ptr<NDataModelDataSet> set(CKW_QTGJ::GetDataSet());
    set->LoadDataSetXMLBuf(xml, 0);
    return set->GetAsString(CKW_QTGJ::JTParms, row);
}

// The grid's column widths and its header: a point inside a cell, given the
// heights of the rows above it.
constexpr int kWidths[] = {40, 80, 50, 100, 200, 50};
// Sums the widths left of the column and the heights above the row, then goes 10 pixels into the
// cell. Column 3 of the first row is x = 40+80+50+10 = 180, y = 22+10 = 32; with {80} above it y
// becomes 112. Columns count from 0.
POINT cellPoint(int column, std::initializer_list<int> heightsAbove) {
    int x = 0;
    for (int c = 0; c < column; ++c) x += kWidths[c];
    int y = 22;
    for (int h : heightsAbove) y += h;
    return {x + 10, y + 10};
}

// Clicks a cell, types the text and commits it with Enter.
void enter(kwtest::DialogWindow& d, int column, std::initializer_list<int> heightsAbove, const wchar_t* text) {
    // Type and Key address the grid as a whole, so the click has to come first to pick the cell
    // that receives the text.
    d.ClickAt(IDC_FJGJ_GRID, cellPoint(column, heightsAbove));
    d.Type(IDC_FJGJ_GRID, text);
    d.Key(VK_RETURN);
}

// ---- the favourites tree, read through the driver ----
// The first item with the text, from the top; null when none has it.
const kwtest::TreeItem* findItem(const std::vector<kwtest::TreeItem>& items, const CString& text) {
    // The result points into the caller's vector, so that vector must stay alive and unchanged
    // while the pointer is used; childrenOf even computes the item's position from it.
    for (const kwtest::TreeItem& item : items)
        if (item.text == text) return &item;
    return nullptr;
}

// Lists the direct children only, in tree order. A parent that is not in the tree gives an empty
// list, the same as one without children, so an expected empty list does not prove that the parent
// exists.
std::vector<std::wstring> childrenOf(kwtest::DialogWindow& d, const wchar_t* parent) {
    const std::vector<kwtest::TreeItem> items = d.TreeItems(IDC_FJGJ_TREE);
    std::vector<std::wstring> names;
    const kwtest::TreeItem* item = findItem(items, parent);
    if (!item) return names;
    // The tree comes as a flat list from the top with a depth for each item. The scan starts right
    // after the parent and stops at the first item that is not deeper, which is where the parent's
    // subtree ends; deeper descendants are passed over by the depth test.
    for (size_t i = size_t(item - items.data()) + 1; i < items.size() && items[i].depth > item->depth; ++i)
        if (items[i].depth == item->depth + 1) names.push_back(ws(items[i].text));
    return names;
}

// Makes the item the tree's current one, which the delete command in the favourites test then
// works on. A missing text records a failure, returns null and lets the script run on, so the
// dialog can still be closed.
HTREEITEM selectItem(kwtest::DialogWindow& d, const wchar_t* text) {
    HWND tree = d.Control(IDC_FJGJ_TREE);
    const std::vector<kwtest::TreeItem> items = d.TreeItems(IDC_FJGJ_TREE);
    const kwtest::TreeItem* found = findItem(items, text);
    EXPECT_NE(found, nullptr) << ws(text);
    HTREEITEM item = found ? found->handle : nullptr;
    SendMessageW(tree, TVM_ENSUREVISIBLE, 0, LPARAM(item));
    SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, LPARAM(item));
    return item;
}

// Selecting first also scrolls the item into view; without that its rectangle could lie outside
// the visible part of the tree and the double click would miss it.
void doubleClickItem(kwtest::DialogWindow& d, const wchar_t* text) {
    HTREEITEM item = selectItem(d, text);
    // TVM_GETITEMRECT takes the item handle from the start of the same RECT that it fills in, so
    // the handle is written there before the message is sent.
    RECT rect{};
    *reinterpret_cast<HTREEITEM*>(&rect) = item;
    // TRUE asks for the rectangle of the item's text alone, not the whole line, so the middle of
    // it lies on the label.
    SendMessageW(d.Control(IDC_FJGJ_TREE), TVM_GETITEMRECT, TRUE, LPARAM(&rect));
    d.DoubleClickAt(IDC_FJGJ_TREE, {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
}

// Keeps the order in which the boxes appeared, so one comparison checks the texts, their order and
// that no further box was shown.
std::vector<std::wstring> texts(const std::vector<kwtest::MessageBoxRecord>& boxes) {
    std::vector<std::wstring> all;
    for (const auto& box : boxes) all.push_back(ws(box.text));
    return all;
}

// ---- host callbacks ----
struct Host {
    // The callbacks are plain functions without a context argument, so their inputs and records
    // are static and shared by the test body, the dialog script and the callbacks. The fixture
    // resets them around each of its tests.
    static inline int pickUps = 0;
    static inline int zooms = 0;
    // Tells whether the editor was out of sight during the latest callback. It stays false unless
    // the script has first stored the dialog's handle in editor.
    static inline bool editorHidden = false;
    static inline HWND editor = nullptr;
    static inline CWnd* window = nullptr;
    // lengths, shapes and formulas set how many entries pickUp adds to its arrays. They are
    // independent, so a test can hand the editor arrays of unequal length.
    static inline std::vector<double> lengths;
    static inline int shapes = 0;
    static inline int formulas = 0;
    static inline std::vector<double> settings;  // the mode and widths of the last pick-up

    // Has to run inside a callback: by the time the script's click returns, the editor is visible
    // again.
    static void seen() { editorHidden = editor && !IsWindowVisible(editor); }
    static CWnd* fromWnd() { return window; }
    // Plays a user who draws the project's shape Z1 again, with formula L1+L2 and values for both
    // lengths. If Z1 cannot be read it returns 0 and leaves all three outputs as they were.
    static int freeDraw(CMemFile* drawing, CString& formula, NDataModelDataSet*& parameters) {
        seen();
        BYTE* buffer = nullptr;
        int length = 0;
        if (!CAccessProject_CustomizeSteelDiagramTable().GetSteelData(L"Z1", buffer, length)) return 0;
        drawing->Write(buffer, UINT(length));
        // GetSteelData allocates the buffer and leaves it to the caller. CMemFile::Write has
        // copied the bytes by now, so the buffer can go.
        delete[] buffer;
        formula = L"L1+L2";
        auto* set = CJTParmDataSet::GetDataSet();
        set->LoadDataSetInfo(ShapeParmsText({{L"L1", L"300"}, {L"L2", L"200"}}));
        // The set leaves through the reference parameter and is not deleted here; the receiver
        // takes it over.
        parameters = set;
        return 1;
    }
    // Records the settings it was given, then fills the four arrays from the counts in Host. It
    // returns 1 even when it adds nothing.
    static int pickUp(int mode, double lower, double upper, CArray<CMemFile*, CMemFile*>& drawings,
                      CStringArray& formulaTexts, CArray<NDataModelDataSet*, NDataModelDataSet*>& parameters,
                      CArray<double, double>& picked) {
        seen();
        ++pickUps;
        settings = {double(mode), lower, upper};
        for (int i = 0; i < shapes; ++i) {
            BYTE* buffer = nullptr;
            int length = 0;
            CAccessProject_CustomizeSteelDiagramTable().GetSteelData(L"Z10", buffer, length);
            // Files are created on the heap because the array carries bare pointers that must
            // outlive this call; nothing in Host deletes them.
            auto* file = new CMemFile(1024);
            file->Write(buffer, UINT(length));
            delete[] buffer;
            drawings.Add(file);
            // A null entry keeps this array as long as the drawings array while giving the shape
            // no parameters. That is why OK later refuses the picked row.
            parameters.Add(nullptr);
        }
        for (int i = 0; i < formulas; ++i) formulaTexts.Add(L"2*L1");
        for (double length : lengths) picked.Add(length);
        return 1;
    }
    // Counts the call before throwing, so a test can tell a zoom that failed from one that was
    // never called.
    static void zoomThrows() {
        seen();
        ++zooms;
        throw std::runtime_error("the host's drawing failed");
    }
    // Registered callbacks are global and would reach into the next test, so they are removed
    // together with the recorded state.
    static void reset() {
        CKwCommonUIInterface::UnRegistCallBackFun();
        pickUps = zooms = shapes = formulas = 0;
        editorHidden = false;
        editor = nullptr;
        window = nullptr;
        lengths.clear();
    }
};

// Gives each test its own copy of the project, so shapes and favourites written by one test are
// not seen by another.
struct Editor : ::testing::Test {
    kwtest::SampleProjectCopy project{L"ProjectA"};
    kwtest::DialogDriver driver;
    // Marker text: if it is still there after the dialog closes, the editor did not touch the
    // output.
    CString figures = L"unchanged";
    CString xmlOut = L"unchanged";

    Editor() { Host::reset(); }
    // The destructor body runs before the members are destroyed, so the callbacks and the diagram
    // manager are released while the project copy still exists.
    ~Editor() override {
        Host::reset();
        CSteeldiagramManager::Release();
    }

    // Opens the editor without a parent window and returns GetQtgj's result, which is 1 after an
    // accepted OK and 0 after Cancel. The outputs go to figures and xmlOut, which keep their
    // values between two openings in one test.
    int open(int typeCode, const CString& xml, const kwtest::DialogDriver::Script& script,
             const CString& notation = L"2B20", int stirrup = 1, const CString& title = L"",
             const CString& figure = L"") {
        // The first function opens the dialog and returns only once it has closed; the script
        // works on the dialog in the meantime.
        return driver.Run(
            [&] {
                return CKwCommonUIInterface::Instance()->GetQtgj(notation, xml, typeCode, figures, xmlOut, nullptr,
                                                                 stirrup, title, figure);
            },
            script);
    }
};

// A row on a built-in shape, whose id 4201 appears unchanged in the figures text.
const Row kStirrupRow{L"其他钢筋1", L"4201", L"A8@100", L"2", ShapeParmsText({{L"H", L"500"}, {L"B", L"300"}}),
                      L"2*(H+B)"};
// A row on a customised shape. The rows hold the number 10000005, while the figures text names the
// same shape Z1; in the same way 10000007 is Z10 and 10000008 is Z11.
const Row kCustomisedRow{L"其他钢筋2", L"10000005", L"2B25", L"1", ShapeParmsText({{L"L1", L"300"}, {L"L2", L"200"}}),
                         L"L1+L2"};

}  // namespace

// The same notation is judged by component type: A8@100/200 passes for 101 and 201 but not for
// 302, and 2B25@100/200 passes for 101 but not for 201. Type 205 takes 4B22 and refuses A8@100.
TEST(OtherRebarRules, NotationsByComponentType) {
    const struct {
        int type;
        const wchar_t* notation;
        int accepted;
    } cases[] = {
        {101, L"A8@100/200", 1}, {101, L"4B22", 1},       {101, L"2B25@100/200", 1}, {101, L"A8@", 0},
        {302, L"A8@100", 1},     {302, L"A8@100/200", 0}, {201, L"A8@100/200", 1},   {201, L"2B25@100/200", 0},
        {205, L"A8@100", 0},     {205, L"4B22", 1},       {501, L"A8@200", 1},       {501, L"B12-150", 1},
        {503, L"A8@200", 0},     {609, L"A8@100", 1},     {1110, L"A8@100", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rebar_dialogs::other_rebar_rules::CheckNotation(c.type, c.notation), c.accepted)
            << c.type << " " << ws(c.notation);
}

TEST(OtherRebarRules, CountsTitlesCaptionsAndDefaultFigures) {
    // Only whole numbers above zero pass. "00" consists of digits but is still zero, and "1.5" is
    // refused rather than cut to 1.
    for (const auto& [count, positive] : std::vector<std::pair<const wchar_t*, int>>{
             {L"1", 1}, {L"12", 1}, {L"0", 0}, {L"00", 0}, {L"-2", 0}, {L"1.5", 0}, {L"", 0}, {L"abc", 0}})
        EXPECT_EQ(rebar_dialogs::other_rebar_rules::IsPositiveCount(count), positive) << ws(count);
    EXPECT_EQ(ws(rebar_dialogs::other_rebar_rules::TitleOf(113)), L"梁其它钢筋设置");
    EXPECT_EQ(ws(rebar_dialogs::other_rebar_rules::TitleOf(203)), L"柱其它钢筋设置");
    EXPECT_EQ(ws(rebar_dialogs::other_rebar_rules::TitleOf(609)), L"其它钢筋设置");
    // No title from this rule for 302, although the dialog opened for 302 with an empty title
    // shows 柱附加箍筋设置.
    EXPECT_EQ(ws(rebar_dialogs::other_rebar_rules::TitleOf(302)), L"");
    // For 101 the flag decides between the two captions. For 609 flag 1 still gives 配筋, while the
    // title 施工缝附加竖向插筋 gives 箍筋 even with flag 0.
    EXPECT_EQ(ws(rebar_dialogs::other_rebar_rules::NotationCaption(1, 101, L"")), L"箍筋");
    EXPECT_EQ(ws(rebar_dialogs::other_rebar_rules::NotationCaption(0, 101, L"")), L"配筋");
    EXPECT_EQ(ws(rebar_dialogs::other_rebar_rules::NotationCaption(1, 609, L"")), L"配筋");
    EXPECT_EQ(ws(rebar_dialogs::other_rebar_rules::NotationCaption(0, 609, L"施工缝附加竖向插筋")), L"箍筋");
    // An empty figure takes a default that depends on the type, 4201 or 4221. A numeric text is
    // used as it is, and Z3 gives 4201 even for 302, where an empty text would give 4221.
    EXPECT_EQ(rebar_dialogs::other_rebar_rules::DefaultFigure(L"", 101), 4201);
    EXPECT_EQ(rebar_dialogs::other_rebar_rules::DefaultFigure(L"", 203), 4201);
    EXPECT_EQ(rebar_dialogs::other_rebar_rules::DefaultFigure(L"", 302), 4221);
    EXPECT_EQ(rebar_dialogs::other_rebar_rules::DefaultFigure(L"Z3", 302), 4201);
    EXPECT_EQ(rebar_dialogs::other_rebar_rules::DefaultFigure(L"1001", 101), 1001);
}

TEST_F(Editor, ABeamsRowsAreEditedCheckedAndHandedBackWithLogIds) {
    const int result = open(101, rowsXml({kStirrupRow, kCustomisedRow}), [](kwtest::Screen& screen) {
        kwtest::DialogWindow d = screen.WaitDialog(L"梁其它钢筋设置");
        enter(d, 3, {}, L"a8@100/200");  // upper-cased and accepted in a beam
        enter(d, 1, {}, L"Abc");         // the name keeps its case
        // The refused count is dropped by Escape after the box is answered, so the row keeps its
        // 2, as the returned rows show.
        enter(d, 5, {}, L"-2");
        screen.WaitMessageBox().Answer(IDOK);
        d.Key(VK_ESCAPE);
        // 80 is the height of the first row, so this types into the second. The text is
        // upper-cased before the check, which is why the message quotes A8@.
        enter(d, 3, {80}, L"a8@");
        screen.WaitMessageBox().Answer(IDOK);
        d.Key(VK_ESCAPE);
        // Clicking column 0 makes the first row current, and Copy works on that row. The copy
        // carries the edits made above and lands at the end, not below its source.
        d.ClickAt(IDC_FJGJ_GRID, cellPoint(0, {}));
        d.Click(IDC_FJGJ_COPY);
        d.Click(IDOK);
        d.WaitClosed();
    });
    // The messages count rows from 1 but columns from 0, as cellPoint does: 5 is the count column
    // and 3 the notation column.
    EXPECT_EQ(texts(driver.MessageBoxes()),
              (std::vector<std::wstring>{L"1行5列：-2不符合格式", L"2行3列：A8@不符合格式"}));
    EXPECT_EQ(driver.MessageBoxes()[0].flags & MB_ICONMASK, UINT(MB_ICONWARNING));
    EXPECT_EQ(result, 1);
    // One entry per row in grid order, each closed by a semicolon, so the copied row repeats 4201.
    EXPECT_EQ(ws(figures), L"4201;Z1;4201;");
    EXPECT_EQ(rowsOf(xmlOut), (std::vector<std::wstring>{L"4201|4201|A8@100/200|2|Abc|2*(H+B)",
                                                         L"10000005|10000005|2B25|1|其他钢筋2|L1+L2",
                                                         L"4201|4201|A8@100/200|2|Abc|2*(H+B)"}));
    EXPECT_EQ(ws(parmsOf(xmlOut, 3)), ws(parmsOf(xmlOut, 1)));
}

TEST_F(Editor, AFailedOKChangesNothingAndAMissingCustomisedShapeIsReported) {
    // Z3 is no shape of the project; the count of the third row is no whole number.
    const Row third{L"其他钢筋3", L"4201", L"A8@100", L"2.5", ShapeParmsText({{L"H", L"500"}, {L"B", L""}}),
                    L"2*(H+B)"};
    // The first row is complete; the second lacks notation, shape, parameters and a valid count;
    // the third has an unset B and a fractional count.
    const int result = open(101, rowsXml({kStirrupRow, {L"其他钢筋2", L"Z3", L"", L"0", L"", L""}, third}),
                            [](kwtest::Screen& screen) {
                                kwtest::DialogWindow d = screen.WaitDialog(L"梁其它钢筋设置");
                                d.Click(IDC_FJGJ_FAVOURITE);
                                kwtest::DialogWindow name = screen.WaitDialog(L"收藏名称设置");
                                name.Type(IDC_COMMON_VALUE, L"未写入");
                                name.Click(IDOK);
                                name.WaitClosed();
                                d.Click(IDOK);
                                screen.WaitMessageBox().Answer(IDOK);
                                d.Click(IDOK);  // the same rows, the same lines
                                screen.WaitMessageBox().Answer(IDOK);
                                d.Click(IDCANCEL);
                                d.WaitClosed();
                            });
    // The lines come in two passes: first notation, shape and parameters row by row, then the
    // counts, so row 2 appears again after row 3. A count of 0 and one of 2.5 get different
    // messages.
    const std::wstring lines =
        L"第2行箍筋为空!\r\n第2行自定义简图Z3已不存在!\r\n第2行简图参数没写!\r\n第3行简图参数B没赋值!\r\n"
        L"第2行数量不能为0!\r\n第3行数量应为正整数!\r\n";
    // Two equal texts show that a refused OK neither changes the rows nor carries old lines into
    // the next check.
    EXPECT_EQ(texts(driver.MessageBoxes()), (std::vector<std::wstring>{lines, lines}));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ws(figures), L"unchanged");
    EXPECT_EQ(ws(xmlOut), L"unchanged");
    // Neither failed OK nor Cancel wrote the favourite.
    std::unique_ptr<CSQLDataSet> favourites(CAccessProject_QtgjTable().GetDataSet());
    ASSERT_TRUE(favourites);
    // The project starts with five favourites, so a sixth row would mean that the new one had been
    // written.
    EXPECT_EQ(favourites->GetRowCount(), 5);
}

// Runs the grid from empty to one picked row. The scripted host returns a single length and no
// drawing.
TEST_F(Editor, AWallsRowsComeFromNewDeleteAndPickUp) {
    Host::lengths = {1234.6};
    CKwCommonUIInterface::RegistCallBackPickUp(&Host::pickUp);
    const int result = open(
        302, L"<DataSet><Fields>",
        [](kwtest::Screen& screen) {
            screen.WaitMessageBox().Answer(IDOK);  // the damaged rows
            kwtest::DialogWindow d = screen.WaitDialog(L"柱附加箍筋设置");
            // From here on the pick-up callback can check that the editor has stepped aside.
            Host::editor = d.Handle();
            d.Click(IDC_FJGJ_CLEAR);  // nothing to clear: no question
            d.Click(IDC_FJGJ_NEW);
            enter(d, 3, {}, L"a8@100/200");  // not a wall's notation
            screen.WaitMessageBox().Answer(IDOK);
            d.Key(VK_ESCAPE);
            d.Click(IDOK);  // the new row has no parameters yet
            screen.WaitMessageBox().Answer(IDOK);
            d.ClickAt(IDC_FJGJ_GRID, cellPoint(3, {}));
            d.Click(IDC_FJGJ_DELETE);
            screen.WaitMessageBox().Answer(IDYES);
            d.Click(IDC_FJGJ_DELETE);  // no row left: nothing asked
            d.Click(IDC_FJGJ_PICKUP);
            EXPECT_TRUE(IsWindowVisible(d.Handle()));
            d.Click(IDC_FJGJ_CLEAR);
            // Answering No keeps the picked row, which the OK below then hands back.
            screen.WaitMessageBox().Answer(IDNO);
            d.Click(IDOK);
            d.WaitClosed();
        },
        L"A8@100", 0);
    // Five boxes for the whole script: Clear on an empty grid and Delete with no row left would
    // each have added another.
    EXPECT_EQ(texts(driver.MessageBoxes()),
              (std::vector<std::wstring>{L"平法界面中\"其他箍筋\"处数据遭遇破坏！", L"1行3列：A8@100/200不符合格式",
                                         L"第1行简图参数没写!\r\n", L"是否删除", L"是否清空"}));
    EXPECT_EQ(Host::pickUps, 1);
    EXPECT_TRUE(Host::editorHidden);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(ws(figures), L"1001;");
    // A picked length without a drawing becomes a row on shape 1001 with the notation the dialog
    // was opened with, a count of 1, no name and the formula L.
    EXPECT_EQ(rowsOf(xmlOut), (std::vector<std::wstring>{L"1001|1001|A8@100|1||L"}));
    // The length is rounded to a whole number: 1234.6 becomes 1235.
    EXPECT_EQ(ws(parmsOf(xmlOut, 1)), ws(ShapeParmsText({{L"L", L"1235"}})));
}

namespace {

// Posts a menu command to the dialog; the script then waits for what it shows.
void command(kwtest::DialogWindow& d, int id) { PostMessageW(d.Handle(), WM_COMMAND, id, 0); }

// Reads the project's table directly, so it shows what was really stored and not what the tree
// displays. A null dataset ends the loop at once and gives an empty list.
std::vector<std::wstring> favouritesInTable() {
    std::unique_ptr<CSQLDataSet> set(CAccessProject_QtgjTable().GetDataSet());
    std::vector<std::wstring> rows;
    for (int row = 1; set && row <= set->GetRowCount(); ++row) {
        CString line;
        line.Format(L"%d|%d|%s", set->GetAsInteger(CProject_QtgjTable::CFieldInfo::id, row),
                    set->GetAsInteger(CProject_QtgjTable::CFieldInfo::comtype, row),
                    set->GetAsString(CProject_QtgjTable::CFieldInfo::showname, row).GetString());
        rows.push_back(ws(line));
    }
    return rows;
}

using Names = std::vector<std::wstring>;

}  // namespace

// Opens the editor three times on one project copy: the first opening saves and deletes
// favourites, the second is cancelled, and the third adds a row from the favourite the first one
// stored.
TEST_F(Editor, FavouritesAreSavedDeletedOnOKAndReusedInTheNextOpening) {
    int result = open(101, rowsXml({kStirrupRow}), [](kwtest::Screen& screen) {
        kwtest::DialogWindow d = screen.WaitDialog(L"梁其它钢筋设置");
        EXPECT_EQ(childrenOf(d, L"砼柱"), Names{L"柱常用附加箍筋"});
        EXPECT_EQ(childrenOf(d, L"挑檐"), Names{L"窗边加筋"});  // 挑檐 carries 602
        EXPECT_EQ(childrenOf(d, L"窗"), Names{});
        EXPECT_EQ(childrenOf(d, L"其他"), Names{L"通用收藏"});
        d.Click(IDC_FJGJ_FAVOURITE);
        kwtest::DialogWindow name = screen.WaitDialog(L"收藏名称设置");
        name.Type(IDC_COMMON_VALUE, L"我的收藏");
        name.Click(IDOK);
        name.WaitClosed();
        // The favourite shows in the tree at once, under the group of the dialog's type 101,
        // before OK has written anything.
        EXPECT_EQ(childrenOf(d, L"框架梁"), (Names{L"梁附加吊筋", L"我的收藏"}));
        // A group is selected on purpose: the delete command answers it with a message and removes
        // nothing.
        selectItem(d, L"框架梁");
        command(d, ID_FJGJ_DELETE_FAVOURITE);
        screen.WaitMessageBox().Answer(IDOK);
        selectItem(d, L"梁附加吊筋");
        command(d, ID_FJGJ_DELETE_FAVOURITE);
        screen.WaitMessageBox().Answer(IDNO);  // kept
        // The item stays selected after No, so the command is posted again without a new
        // selection.
        command(d, ID_FJGJ_DELETE_FAVOURITE);
        screen.WaitMessageBox().Answer(IDYES);
        EXPECT_EQ(childrenOf(d, L"框架梁"), Names{L"我的收藏"});
        d.Click(IDOK);
        d.WaitClosed();
    });
    EXPECT_EQ(texts(driver.MessageBoxes()), (Names{L"只能删除构件节点!", L"是否删除", L"是否删除"}));
    EXPECT_EQ(result, 1);
    // Id 2 is gone and the new favourite has id 6. The type 410 favourite is still stored.
    EXPECT_EQ(favouritesInTable(), (Names{L"1|201|柱常用附加箍筋", L"3|602|窗边加筋", L"4|-1|通用收藏",
                                          L"5|410|不显示的收藏", L"6|101|我的收藏"}));

    // A column type the tree does not list files its favourite under 其他;
    // Cancel writes nothing.
    result = open(609, L"", [](kwtest::Screen& screen) {
        kwtest::DialogWindow d = screen.WaitDialog(L"其它钢筋设置");
        d.Click(IDC_FJGJ_FAVOURITE);
        kwtest::DialogWindow name = screen.WaitDialog(L"收藏名称设置");
        name.Type(IDC_COMMON_VALUE, L"不留下");
        name.Click(IDOK);
        name.WaitClosed();
        EXPECT_EQ(childrenOf(d, L"其他"), (Names{L"通用收藏", L"不留下"}));
        d.Click(IDCANCEL);
        d.WaitClosed();
    });
    EXPECT_EQ(result, 0);
    // Still the five left by the first opening.
    EXPECT_EQ(favouritesInTable().size(), 5u);

    // The first opening wrote both outputs, so they are set back; whatever is found afterwards
    // comes from the third opening.
    figures = xmlOut = L"unchanged";
    result = open(101, L"", [](kwtest::Screen& screen) {
        kwtest::DialogWindow d = screen.WaitDialog(L"梁其它钢筋设置");
        doubleClickItem(d, L"梁");  // a group adds nothing
        doubleClickItem(d, L"我的收藏");
        screen.WaitMessageBox().Answer(IDYES);
        d.Click(IDOK);
        d.WaitClosed();
    });
    // The boxes of the latest Run only: the three from the first opening are no longer listed. The
    // double click on the group asked nothing.
    EXPECT_EQ(texts(driver.MessageBoxes()), Names{L"确认添加"});
    EXPECT_EQ(result, 1);
    EXPECT_EQ(ws(figures), L"4201;");
    // The favourite brings back the whole row it was made from: shape, notation, count, name and
    // formula.
    EXPECT_EQ(rowsOf(xmlOut), Names{L"4201|4201|A8@100|2|其他钢筋1|2*(H+B)"});
}

TEST_F(Editor, AFreeDrawingBecomesACustomisedRowAndTheWindowsAboveAPostPourStripStepAside) {
    // outer owns inner, and inner is the editor's parent. Because the host names outer as its own
    // window, only inner and the editor should be hidden during a callback.
    CWnd outer, inner;
    ASSERT_TRUE(
        outer.CreateEx(0, L"STATIC", L"outer", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
    ASSERT_TRUE(inner.CreateEx(0, L"STATIC", L"inner", WS_POPUP | WS_CAPTION | WS_VISIBLE, 20, 20, 200, 100,
                               outer.GetSafeHwnd(), nullptr));
    Host::window = &outer;  // the host draws in the outer window: it stays shown
    CKwCommonUIInterface::RegistCallBackFromWnd(&Host::fromWnd);
    CKwCommonUIInterface::RegistCallBackDrawFree(&Host::freeDraw);
    CKwCommonUIInterface::RegistCallBackZoom(&Host::zoomThrows);
    // Static because the callback is a plain function and cannot reach the test's automatic
    // variables.
    static bool innerHidden = false, outerShown = false;
    struct Watch {
        static int draw(CMemFile* drawing, CString& formula, NDataModelDataSet*& parameters) {
            // Visibility is read inside the callback, since both windows are shown again once the
            // click returns.
            innerHidden = !IsWindowVisible(FindWindowW(L"STATIC", L"inner"));
            outerShown = IsWindowVisible(FindWindowW(L"STATIC", L"outer")) != 0;
            return Host::freeDraw(drawing, formula, parameters);
        }
    };
    // Takes the place of freeDraw registered above; it notes the visibility first and then calls
    // freeDraw for the drawing.
    CKwCommonUIInterface::RegistCallBackDrawFree(&Watch::draw);
    int result = 0;
    const std::string logged = kwtest::LoggedBy([&] {
        result = driver.Run(
            [&] {
                // Called directly because open passes no parent window, and this test needs inner
                // as the parent.
                return CKwCommonUIInterface::Instance()->GetQtgj(L"2B20", L"", 809, figures, xmlOut, &inner, 1, L"",
                                                                 L"");
            },
            [](kwtest::Screen& screen) {
                kwtest::DialogWindow d = screen.WaitDialog(L"柱附加箍筋设置");
                Host::editor = d.Handle();
                d.Click(IDC_FJGJ_DRAW);
                EXPECT_TRUE(IsWindowVisible(d.Handle()));
                EXPECT_TRUE(IsWindowVisible(FindWindowW(L"STATIC", L"inner")));
                d.Click(IDC_FJGJ_ZOOM);  // the host's zoom throws: the editor comes back all the same
                EXPECT_TRUE(IsWindowVisible(d.Handle()));
                d.Click(IDOK);
                d.WaitClosed();
            });
    });
    // The exception ends inside the editor: it leaves a log entry but no message box, and the
    // dialog can still be accepted.
    EXPECT_NE(logged.find("[101] Error:ZoomCsSteel\r\n"), std::string::npos) << logged;
    EXPECT_TRUE(innerHidden);
    EXPECT_TRUE(outerShown);
    EXPECT_EQ(Host::zooms, 1);
    EXPECT_TRUE(driver.MessageBoxes().empty());
    EXPECT_EQ(result, 1);
    // The drawing is stored as a new shape, numbered after the project's Z10.
    EXPECT_EQ(ws(figures), L"Z11;");
    // The new row carries 4B22 and not the 2B20 the dialog was opened with.
    EXPECT_EQ(rowsOf(xmlOut), Names{L"10000008|10000008|4B22|1|其他钢筋 1|L1+L2"});
    CAccessProject_CustomizeSteelDiagramTable table;
    EXPECT_EQ(ws(table.GetFormula(L"Z11")), L"L1+L2");
    std::unique_ptr<CSQLDataSet> shape(table.GetDataSet(L"Z11"));
    ASSERT_TRUE(shape && shape->GetRowCount() == 1);
    EXPECT_EQ(shape->GetAsInteger(CProject_CustomizeSteelDiagramTable::CFieldInfo::height, 1), 50);
    BYTE* stored = nullptr;
    int length = 0;
    // The stored bytes come back in a buffer that the test must free; only their presence is
    // checked.
    ASSERT_TRUE(table.GetSteelData(L"Z11", stored, length));
    delete[] stored;
    EXPECT_GT(length, 0);
}

// Two drawings and two parameter entries meet one formula, so the pairing ends after the first.
TEST_F(Editor, PickedShapesAndLengthsBecomeRowsUpToTheShortestArray) {
    Host::shapes = 2;
    Host::formulas = 1;  // one formula for two drawings: one shape is stored
    Host::lengths = {1234.6, 500.0};
    CKwCommonUIInterface::RegistCallBackPickUp(&Host::pickUp);
    const int result = open(104, L"", [](kwtest::Screen& screen) {
        kwtest::DialogWindow d = screen.WaitDialog(L"梁其它钢筋设置");
        d.Click(IDC_FJGJ_PICKUP);
        d.Click(IDOK);  // the picked shape has no parameter set
        screen.WaitMessageBox().Answer(IDOK);
        d.Click(IDCANCEL);
        d.WaitClosed();
    });
    EXPECT_EQ(texts(driver.MessageBoxes()), Names{L"第1行简图参数没写!\r\n"});
    EXPECT_EQ(result, 0);
    // The shape is written when it is picked, so Cancel does not take it back.
    std::unique_ptr<CSQLDataSet> shape(CAccessProject_CustomizeSteelDiagramTable().GetDataSet(L"Z11"));
    ASSERT_TRUE(shape && shape->GetRowCount() == 1);
    // The second drawing had no formula to go with it and was not stored.
    std::unique_ptr<CSQLDataSet> none(CAccessProject_CustomizeSteelDiagramTable().GetDataSet(L"Z12"));
    ASSERT_TRUE(none && none->GetRowCount() == 0);
}

TEST_F(Editor, ShapesChosenInTheChooserReplaceTheRowsShapeAndItsParameters) {
    const int result = open(101, rowsXml({kStirrupRow}), [](kwtest::Screen& screen) {
        kwtest::DialogWindow d = screen.WaitDialog(L"梁其它钢筋设置");
        // The figure cell's button, at the cell's right end once the cell has the focus.
        d.ClickAt(IDC_FJGJ_GRID, cellPoint(2, {}));
        // x is 164, 6 pixels inside the right edge of column 2 at 170; y is 32, in the first row.
        // The button is there only after the click above has given the cell the focus.
        d.ClickAt(IDC_FJGJ_GRID, {40 + 80 + 50 - 6, 22 + 10});
        kwtest::DialogWindow chooser = screen.WaitDialog(L"选择钢筋图形");
        chooser.Click(IDC_CHOOSE_CUSTOMISED);
        HWND cell = GetDlgItem(chooser.Control(IDC_CHOOSE_LIST), 2);  // Z10: no parameter set
        // Posted rather than sent, so the script does not wait inside the click that closes the
        // chooser; WaitClosed does the waiting.
        PostMessageW(cell, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
        PostMessageW(cell, WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
        chooser.WaitClosed();
        d.Click(IDOK);
        screen.WaitMessageBox().Answer(IDOK);
        d.Click(IDCANCEL);
        d.WaitClosed();
    });
    // The old shape's parameters went with it; the typed notation stays.
    EXPECT_EQ(texts(driver.MessageBoxes()), Names{L"第1行简图参数没写!\r\n"});
    EXPECT_EQ(result, 0);
}

// Deleting a shape in the manager reaches back into the open editor: the rows that use it
// disappear, the others stay.
TEST_F(Editor, RowsOfADeletedCustomisedShapeAreRemovedAndNamedAfterTheChooser) {
    // This row has no notation, which OK would refuse. It is accepted below only because the row
    // has been removed by then.
    const Row onZ1{L"其他钢筋1", L"10000005", L"", L"1", ShapeParmsText({{L"L1", L"300"}, {L"L2", L"200"}}), L"L1+L2"};
    const Row onZ10{L"其他钢筋2", L"10000007", L"2B25", L"1", ShapeParmsText({{L"L1", L"900"}}), L"2*L1"};
    const int result = open(101, rowsXml({onZ1, onZ10, kStirrupRow}), [](kwtest::Screen& screen) {
        kwtest::DialogWindow d = screen.WaitDialog(L"梁其它钢筋设置");
        d.ClickAt(IDC_FJGJ_GRID, cellPoint(2, {}));
        d.ClickAt(IDC_FJGJ_GRID, {40 + 80 + 50 - 6, 22 + 10});
        kwtest::DialogWindow chooser = screen.WaitDialog(L"选择钢筋图形");
        chooser.Click(IDC_CHOOSE_CUSTOMISED);
        chooser.Click(IDC_CHOOSE_MANAGE);
        kwtest::DialogWindow manager = screen.WaitDialog(L"自定义简图管理");
        HWND cell = GetDlgItem(manager.Control(IDC_CSMANAGER_LIST), 1);  // Z1
        PostMessageW(cell, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
        PostMessageW(cell, WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
        manager.Key(VK_SHIFT);
        manager.Click(IDC_CSMANAGER_DELETE);
        screen.WaitMessageBox().Answer(IDYES);
        manager.Click(IDOK);
        manager.WaitClosed();
        // Cancelling the chooser does not undo the deletion made in the manager.
        chooser.Click(IDCANCEL);
        chooser.WaitClosed();
        screen.WaitMessageBox().Answer(IDOK);  // the removed row
        d.Click(IDOK);
        d.WaitClosed();
    });
    const Names boxes = texts(driver.MessageBoxes());
    ASSERT_EQ(boxes.size(), 2u);
    // The message gives the row number from before the removal and the shape's Z name.
    EXPECT_EQ(boxes[1], L"以下行的自定义简图已被删除,这些行已移除:\r\n第1行(Z1)\r\n");
    EXPECT_EQ(result, 1);
    EXPECT_EQ(ws(figures), L"Z10;4201;");
    // The remaining customised row keeps its notation and parameters.
    EXPECT_EQ(rowsOf(xmlOut),
              (Names{L"10000007|10000007|2B25|1|其他钢筋2|2*L1", L"4201|4201|A8@100|2|其他钢筋1|2*(H+B)"}));
}

// With nothing registered the three host buttons show no message and leave the editor visible and
// enabled.
TEST_F(Editor, WithoutCallbacksTheHostButtonsOnlyStepAsideAndThePanelFolds) {
    const int result = open(303, L"", [](kwtest::Screen& screen) {
        kwtest::DialogWindow d = screen.WaitDialog(L"柱附加箍筋设置");
        RECT full{}, folded{}, back{};
        GetWindowRect(d.Handle(), &full);
        for (int button : {IDC_FJGJ_DRAW, IDC_FJGJ_PICKUP, IDC_FJGJ_ZOOM}) {
            d.Click(button);
            EXPECT_TRUE(IsWindowVisible(d.Handle())) << button;
            EXPECT_TRUE(IsWindowEnabled(d.Handle())) << button;
        }
        d.Click(IDC_FJGJ_PANEL);
        EXPECT_EQ(ws(d.Text(IDC_FJGJ_PANEL)), L">");
        GetWindowRect(d.Handle(), &folded);
        // Folding takes exactly the panel's 200 pixels off the width and leaves the height alone.
        // The button shows > while folded and < while open.
        EXPECT_EQ(folded.right - folded.left, full.right - full.left - 200);
        EXPECT_EQ(folded.bottom - folded.top, full.bottom - full.top);
        d.Click(IDC_FJGJ_PANEL);
        EXPECT_EQ(ws(d.Text(IDC_FJGJ_PANEL)), L"<");
        GetWindowRect(d.Handle(), &back);
        EXPECT_EQ(back.right - back.left, full.right - full.left);
        d.Click(IDOK);
        d.WaitClosed();
    });
    EXPECT_TRUE(driver.MessageBoxes().empty());
    EXPECT_EQ(result, 1);
    // OK on an empty grid still writes the outputs: the marker text is replaced by an empty one.
    EXPECT_EQ(ws(figures), L"");
    EXPECT_EQ(rowsOf(xmlOut), Names{});
}

// A project whose table of customised shapes is gone: a drawn shape cannot be stored.
TEST(OtherRebarEditor, AShapeThatCannotBeStoredIsReportedAndAddsNoRow) {
    // Does not use the fixture, so it resets the host and releases the diagram manager itself.
    kwtest::SampleProjectCopy project(L"ProjectA");
    CString error;
    ASSERT_TRUE(CConnectManager::Instance()
                    ->GetDataBase(CKwDataBase::ProjectData)
                    ->ExecuteScript(L"DROP TABLE CustomizeSteelDiagram;", error))
        << ws(error);
    struct Draw {
        // Reports success with five arbitrary bytes and no parameters; that is enough, because the
        // store has to fail before the row is made.
        static int some(CMemFile* drawing, CString& formula, NDataModelDataSet*&) {
            drawing->Write("shape", 5);
            formula = L"L";
            return 1;
        }
    };
    Host::reset();
    CKwCommonUIInterface::RegistCallBackDrawFree(&Draw::some);
    CString figures = L"unchanged", xml = L"unchanged";
    kwtest::DialogDriver driver;
    const int result = driver.Run(
        [&] {
            return CKwCommonUIInterface::Instance()->GetQtgj(L"2B20", L"", 101, figures, xml, nullptr, 1, L"", L"");
        },
        [](kwtest::Screen& screen) {
            kwtest::DialogWindow d = screen.WaitDialog(L"梁其它钢筋设置");
            d.Click(IDC_FJGJ_DRAW);
            screen.WaitMessageBox().Answer(IDOK);
            d.Click(IDOK);
            d.WaitClosed();
        });
    // Both run while the local project copy still exists, in the same order as in the fixture.
    Host::reset();
    CSteeldiagramManager::Release();
    EXPECT_EQ(texts(driver.MessageBoxes()), std::vector<std::wstring>{L"自定义钢筋图形保存失败!"});
    // OK is accepted with no figures, so the shape that could not be stored left no half-made row
    // behind.
    EXPECT_EQ(result, 1);
    EXPECT_EQ(ws(figures), L"");
}

TEST_F(Editor, ThePickUpSettingsGoToTheHostAsTheyWereLastSet) {
    CKwCommonUIInterface::RegistCallBackPickUp(&Host::pickUp);
    const int result = open(101, L"", [](kwtest::Screen& screen) {
        kwtest::DialogWindow d = screen.WaitDialog(L"梁其它钢筋设置");
        // A pick-up before any settings are changed; the second one further down uses the new
        // settings.
        d.Click(IDC_FJGJ_PICKUP);
        d.Click(IDC_FJGJ_PICKUP_SET);
        kwtest::DialogWindow settings = screen.WaitDialog(L"设置");
        EXPECT_EQ(ws(settings.Text(IDC_PICKUP_LOWER)), L"5");
        EXPECT_EQ(ws(settings.Text(IDC_PICKUP_UPPER)), L"200");
        settings.Click(IDC_PICKUP_LINE);  // polylines only
        settings.Type(IDC_PICKUP_LOWER, L"5.5");
        settings.Type(IDC_PICKUP_UPPER, L"150");
        settings.Click(IDOK);
        settings.WaitClosed();
        d.Click(IDC_FJGJ_PICKUP);
        d.Click(IDC_FJGJ_PICKUP_SET);
        kwtest::DialogWindow again = screen.WaitDialog(L"设置");
        // The host receives 5.5, but the reopened settings dialog shows the bound rounded to 6.
        EXPECT_EQ(ws(again.Text(IDC_PICKUP_LOWER)), L"6");  // handed over whole
        again.Click(IDCANCEL);
        again.WaitClosed();
        d.Click(IDCANCEL);
        d.WaitClosed();
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Host::pickUps, 2);
    // Each pick-up overwrites the recorded settings, so these are the second call's: mode 1 for
    // polylines only, then the lower and upper bounds. Cancelling the reopened settings and the
    // editor comes later and does not affect them.
    EXPECT_EQ(Host::settings, (std::vector<double>{1, 5.5, 150}));
}
