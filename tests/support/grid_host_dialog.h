// A real modal dialog that hosts one dataset grid, for tests that drive a
// grid the way a user does: the template IDD_GRID_HOST ("表格测试") holds the
// grid IDC_GRID (a "CGridCtrl" window, whose class the support registers
// for the program before any test), an edit IDC_OTHER to move the focus to,
// OK and Cancel.
//
//   kwtest::GridHost<CGridCtrlForDataSet> dialog(set, layoutXml);
//   kwtest::DriveGridHost(dialog, driver, [](kwtest::Screen&, kwtest::DialogWindow& d) {
//       d.Type(IDC_GRID, L"箍筋");
//       d.Key(VK_RETURN);
//   });
//   EXPECT_EQ(dialog.NoticesOf(GN_BEFORE_STORE).size(), 1u);
#pragma once

#include "support/grid_host_ids.h"

#include "driver/dialog_driver.h"

#include <grid/dataset_grid.h>
#include <mfc/dialog.h>

#include <functional>
#include <ostream>
#include <vector>

namespace kwtest {

// One notification the grid sent its parent.
struct GridNotice {
    int code;
    int column;
    int row;
    CString text;  // as the grid sent it, before the parent's answer
    bool operator==(const GridNotice&) const = default;
};
std::ostream& operator<<(std::ostream& out, const GridNotice& notice);

// The dialog, for any grid object. It loads the layout into the grid and
// binds the dataset in OnInitDialog, records every notification of the grid
// and keeps what the grid showed when OK closed it.
class GridHostDialog : public CDialog {
public:
    GridHostDialog(NDataModelDataSet& set, const CString& layout);

    // Every notification of the grid, in order, and those of one code.
    std::vector<GridNotice> m_notices;
    std::vector<GridNotice> NoticesOf(int code) const;
    // What the grid showed when OK closed the dialog.
    int m_topRow = -1;
    int m_scrollPos = -1;
    CGridCell m_focused;

protected:
    virtual CGridCtrlForDataSet& HostedGrid() = 0;
    // After the layout is loaded and the dataset bound, before the dialog shows.
    virtual void PrepareGrid() {}
    // The result of a notification; 0 unless overridden.
    virtual LRESULT Answer(GridNotify& block, WPARAM wParam, LPARAM lParam) { return 0; }

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnOK() override;

private:
    NDataModelDataSet& m_set;
    CString m_layout;
};

// The dialog with its own grid object of the given class; m_setUp runs on
// the grid before the dialog shows.
template <class Grid>
class GridHost : public GridHostDialog {
public:
    GridHost(NDataModelDataSet& set, const CString& layout) : GridHostDialog(set, layout) {}

    Grid m_grid;
    std::function<void(Grid&)> m_setUp = [](Grid&) {};

protected:
    CGridCtrlForDataSet& HostedGrid() override { return m_grid; }
    void PrepareGrid() override { m_setUp(m_grid); }
};

using GridHostScript = std::function<void(Screen&, DialogWindow&)>;

// Runs the dialog modally while the script drives it; the script ends with
// the dialog open, and OK then closes it (the dialog must end with IDOK).
void DriveGridHost(GridHostDialog& dialog, DialogDriver& driver, const GridHostScript& script);
// The same with a driver of its own, for a script during which the dialog
// shows no message box.
void DriveGridHost(GridHostDialog& dialog, const GridHostScript& script);

}  // namespace kwtest
