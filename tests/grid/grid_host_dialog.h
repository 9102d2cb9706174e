// A real dialog that hosts one grid of any class, for the tests that drive
// a grid as a user does: the template IDD_GRID_TEST with the grid IDC_GRID,
// laid out from a layout text and bound to a dataset before the script runs.
// Every notification of the grid is recorded.
#pragma once

#include "grid_test_ids.h"

#include "driver/dialog_driver.h"

#include <grid/dataset_grid.h>
#include <mfc/afx.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

struct GridNotice {
    int code;
    int column;
    int row;
    CString text;
};

template <class Grid>
class CGridHostDialog : public CDialog {
public:
    CGridHostDialog(const CString& layout, NDataModelDataSet& set)
        : CDialog(IDD_GRID_TEST), m_layout(layout), m_set(set) {}

    Grid m_grid;
    // Runs once the grid is laid out and bound.
    std::function<void(Grid&)> m_setUp = [](Grid&) {};
    std::vector<GridNotice> m_notices;

    // The codes of the notifications seen, in order.
    std::vector<int> Codes() const {
        std::vector<int> codes;
        for (const GridNotice& n : m_notices) codes.push_back(n.code);
        return codes;
    }

protected:
    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, IDC_GRID, m_grid); }
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        EXPECT_TRUE(m_grid.LoadGridSet(m_layout)) << m_grid.GetLayoutError().GetString();
        m_grid.SetDataSet(&m_set);
        m_setUp(m_grid);
        return TRUE;
    }
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        auto* block = reinterpret_cast<GridNotify*>(lParam);
        if (block->hdr.idFrom != IDC_GRID) return CDialog::OnNotify(wParam, lParam, result);
        m_notices.push_back({int(block->hdr.code), block->column, block->row, block->text});
        *result = 0;
        return TRUE;
    }

private:
    CString m_layout;
    NDataModelDataSet& m_set;
};

using GridScript = std::function<void(kwtest::Screen&, kwtest::DialogWindow&)>;

// Runs the dialog with the script, which ends with the dialog open; OK closes it.
inline void RunGridDialog(CDialog& dialog, const GridScript& script) {
    kwtest::DialogDriver driver;
    const INT_PTR result = driver.Run([&] { return dialog.DoModal(); },
                                      [&](kwtest::Screen& screen) {
                                          kwtest::DialogWindow d = screen.WaitDialog(L"表格测试");
                                          script(screen, d);
                                          d.Click(IDOK);
                                          d.WaitClosed();
                                      });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(driver.MessageBoxes().empty());
}

// The window of the dialog's thread that has the keyboard focus.
inline HWND FocusedWindow(kwtest::DialogWindow& d) {
    GUITHREADINFO info{sizeof(info)};
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(d.Handle(), nullptr), &info)) return nullptr;
    return info.hwndFocus;
}

// The text and the selection of the focused text box: the open editor.
struct EditorState {
    CString text;
    DWORD start = 0;
    DWORD end = 0;
    bool operator==(const EditorState&) const = default;
};

inline EditorState FocusedEditor(kwtest::DialogWindow& d) {
    EditorState state;
    HWND focus = FocusedWindow(d);
    if (!focus) return state;
    wchar_t text[128] = {};
    SendMessageTimeoutW(focus, WM_GETTEXT, 128, LPARAM(text), SMTO_NORMAL, 5000, nullptr);
    state.text = text;
    SendMessageTimeoutW(focus, EM_GETSEL, WPARAM(&state.start), LPARAM(&state.end), SMTO_NORMAL, 5000, nullptr);
    return state;
}

}  // namespace
