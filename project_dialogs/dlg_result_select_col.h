// CDlg_Result_SelectCol: the user ticks the columns of the rebar result grid
// that are shown; OK stores the names of the unticked ones as the open
// project's hidden-column setting (CProjectInfoOpr). The columns come from
// the result grid's built-in layout; when they cannot be listed the dialog
// says so and keeps the stored setting.
#pragma once

#include "frame/export.h"

#include <mfc/controls.h>
#include <mfc/dialog.h>
#include <mfc/map.h>

class KWCOMMONUI_API CDlg_Result_SelectCol : public CDialog {
public:
    explicit CDlg_Result_SelectCol(CWnd* parent = nullptr);
    ~CDlg_Result_SelectCol() override;

    CTreeCtrl m_tree;
    CString m_strLayout;
    // Column caption to column name.
    CMapStringToString m_mapColumns;

protected:
    DECLARE_MESSAGE_MAP()

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnTreeClick(NMHDR* header, LRESULT* result);
    afx_msg void OnAll();
    afx_msg void OnNone();

    // The layout whose columns are listed: the result grid's.
    virtual CString LayoutText() const;
    void FillTree();
    void SetChecks();
    void CheckAll(BOOL check);

    // The columns were listed: OK may store the choice.
    bool m_bListed = false;
};
