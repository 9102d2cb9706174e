// The in-place editor as a user meets it while typing: which keys stay in
// it, and a grid that completes typed text through its text box.
#include "support/grid_host_dialog.h"
#include "support/strings.h"

#include <gtest/gtest.h>

namespace {

const wchar_t kLayout[] =
    L"<GridSet><GridHeaderFace>"
    L"<Section Caption=\"名称\" ColumnName=\"name\" Width=\"100\"/>"
    L"<Section Caption=\"是否\" ColumnName=\"flag\" Width=\"100\"/>"
    L"</GridHeaderFace><GridStytle><HeaderStytle Height=\"22\"/><Rows Height=\"20\"/></GridStytle></GridSet>";

enum Column { kName, kFlag };

// Three rows: name "n1" .. "n3", flag "是".
void fillRows(NDataModelDataSet& set) {
    set.AddField(L"name", DM_FIELD_WSTRING);
    set.AddField(L"flag", DM_FIELD_WSTRING);
    for (const wchar_t* name : {L"n1", L"n2", L"n3"}) {
        const int row = set.InsertRow(0);
        set.SetAsString(L"name", row, name);
        set.SetAsString(L"flag", row, L"是");
    }
}

// The flag column is a pick list of 是 and 否.
template <class Grid>
void offerPickList(Grid& grid) {
    CStringArray entries;
    entries.Add(L"是");
    entries.Add(L"否");
    grid.GetColumns()[kFlag].SetEditStyle(kEditPickList);
    grid.GetColumns()[kFlag].SetPickList(entries);
}

// A grid whose host hands every key to the grid's key handler first, as a
// grid that routes its keys itself does.
class CKeyRoutingGrid : public CGridCtrlForDataSet {
public:
    BOOL PreTranslateMessage(MSG* msg) override {
        if (msg->message == WM_KEYDOWN && GridKeyDown(UINT(msg->wParam))) return TRUE;
        return CGridCtrlForDataSet::PreTranslateMessage(msg);
    }
};

// Runs a dialog of the grid on the rows above with the focus on a cell and
// the script at work; gives the text the cell's field then holds.
template <class Grid>
CString editCell(CGridCell cell, const std::function<void(kwtest::DialogWindow&, Grid&)>& script) {
    NDataModelDataSet set;
    fillRows(set);
    kwtest::GridHost<Grid> dialog(set, kLayout);
    dialog.m_setUp = [cell](Grid& g) {
        offerPickList(g);
        g.SetCursor(cell, TRUE, TRUE);
    };
    kwtest::DriveGridHost(dialog, [&](kwtest::Screen&, kwtest::DialogWindow& d) { script(d, dialog.m_grid); });
    return set.GetAsString(cell.x == kName ? L"name" : L"flag", cell.y + 1);
}

// The text and the selection of the focused text box: the open editor.
struct EditorState {
    CString text;
    DWORD start = 0;
    DWORD end = 0;
    bool operator==(const EditorState&) const = default;
};

EditorState focusedEditor(kwtest::DialogWindow& d) {
    EditorState state;
    state.text = d.FocusedText();
    SendMessageTimeoutW(d.FocusedWindow(), EM_GETSEL, WPARAM(&state.start), LPARAM(&state.end), SMTO_NORMAL, 5000,
                        nullptr);
    return state;
}

struct KeysSeen {
    CString stored;
    CGridCell focus;
};

// Opens the editor on row 1 of a column by typing "ab", moves about in it
// with the given keys, types x, and commits with Enter.
template <class Grid>
KeysSeen editWithKeys(Column column, std::initializer_list<UINT> keys) {
    KeysSeen seen;
    seen.stored = editCell<Grid>(CGridCell(column, 1), [&](kwtest::DialogWindow& d, Grid& grid) {
        d.Type(IDC_GRID, L"ab");
        for (UINT key : keys) d.Key(key);
        d.Key('X');
        d.Key(VK_RETURN);
        seen.focus = d.OnDialogThread([&] { return grid.GetCellFocused(); });
    });
    return seen;
}

TEST(GridEditorKeysTest, WhileEditingTheArrowsAndHomeAndEndMoveInTheTextAndEnterCommits) {
    struct Case {
        const char* name;
        KeysSeen (*edit)(Column, std::initializer_list<UINT>);
        Column column;
        std::initializer_list<UINT> keys;
        const wchar_t* stored;
    };
    const Case cases[] = {
        {"typed", &editWithKeys<CGridCtrlForDataSet>, kName, {VK_UP, VK_DOWN, VK_LEFT}, L"axb"},
        {"typed, home", &editWithKeys<CGridCtrlForDataSet>, kName, {VK_HOME}, L"xab"},
        {"typed, keys routed by the grid", &editWithKeys<CKeyRoutingGrid>, kName, {VK_UP, VK_HOME, VK_RIGHT}, L"axb"},
        {"typed, keys routed by the grid, end", &editWithKeys<CKeyRoutingGrid>, kName, {VK_LEFT, VK_END}, L"abx"},
        {"pick list", &editWithKeys<CGridCtrlForDataSet>, kFlag, {VK_HOME, VK_RIGHT}, L"axb"},
        {"pick list, keys routed by the grid",
         &editWithKeys<CKeyRoutingGrid>,
         kFlag,
         {VK_LEFT, VK_HOME, VK_END},
         L"abx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const KeysSeen seen = c.edit(c.column, c.keys);
        EXPECT_EQ(seen.stored, c.stored);
        EXPECT_EQ(seen.focus, CGridCell(c.column, 1));
    }
}

// Completes typed text to "abx", the one entry it knows, selecting the
// completed tail, as a grid with an input history does.
class CCompletingGrid : public CGridCtrlForDataSet {
public:
    void EditChange(UINT ch, UINT repeat, UINT flags) override {
        CGridCtrlForDataSet::EditChange(ch, repeat, flags);
        CEdit* box = GetEditBox();
        const CString typed = box->GetWindowText();
        const CString entry = L"abx";
        if (typed.IsEmpty() || entry.Find(typed) != 0) return;
        box->SetWindowText(entry);
        box->SetSel(typed.GetLength(), entry.GetLength());
    }
};

TEST(GridEditorCompletionTest, ATypedTextIsCompletedWithItsTailSelectedInEveryKindOfEditor) {
    for (Column column : {kName, kFlag}) {
        SCOPED_TRACE(column);
        std::vector<EditorState> states;
        const CString stored = editCell<CCompletingGrid>(CGridCell(column, 0),
                                                         [&](kwtest::DialogWindow& d, CCompletingGrid&) {
                                                             // A key's character is handled once a later key was.
                                                             auto typeKey = [&](UINT key) {
                                                                 d.Key(key);
                                                                 d.Key(VK_SHIFT);
                                                             };
                                                             d.Type(IDC_GRID, L"a");
                                                             states.push_back(focusedEditor(d));
                                                             typeKey('B');  // replaces the selected tail
                                                             states.push_back(focusedEditor(d));
                                                             typeKey('C');  // completes to nothing
                                                             states.push_back(focusedEditor(d));
                                                             d.Key(VK_BACK);
                                                             d.Key(VK_RETURN);
                                                         });
        EXPECT_EQ(states, (std::vector<EditorState>{{L"abx", 1, 3}, {L"abx", 2, 3}, {L"abc", 3, 3}}));
        EXPECT_EQ(stored, L"ab");
    }
}

}  // namespace
