// The shape chooser: the user picks one rebar shape by clicking its
// drawing, from the system library (by bends and hooks, or by a typed part
// of the figure number) or among the project's customised shapes. In the
// restricted mode only the shapes whose figure numbers the opener lists are
// shown. Every cell shows the shape of the row it stands for: shapes
// without a drawing are left out.
#pragma once

#include "diagrams/vector_diagram_list.h"
#include "frame/export.h"

#include <mfc/array.h>
#include <mfc/controls.h>
#include <mfc/dialog.h>

#include <memory>
#include <vector>

class CSysSteelDiagramTable;
class CSysSteelDiagram_LibTable;
class CSQLDataSet;

class KWCOMMONUI_API CDlg_ChooseGraph : public CDialog {
public:
    explicit CDlg_ChooseGraph(CWnd* parent = nullptr);
    ~CDlg_ChooseGraph() override;

    // The dialog's loop runs with this module's resources.
    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;

    // ---- the opener's settings ----
    // 1: a click picks from the library shapes (browsing); 0: from the result.
    int m_bBrowse = 1;
    // 1: only the shapes of m_arrAllowedIds are shown.
    int m_bRestricted = 0;
    CUIntArray m_arrAllowedIds;

    // ---- results ----
    // After IDOK: the chosen shape's id ("4201", or a customised id holding "Z").
    CString m_strChosenId;
    // 1 when the project's customised shapes changed while the dialog was open.
    int m_bCsChanged = 0;

    // The shapes shown, one id per cell in the order of the cells.
    const std::vector<CString>& GetShownIds() const { return m_shownIds; }

    CVectorDiagramList m_list;
    CComboBox m_comboBends;
    CComboBox m_comboHooks;
    CEdit m_editNumber;
    CButton m_radioFeatures;
    CButton m_radioNumber;
    CButton m_radioCustomised;
    CButton m_buttonManage;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    // Enter does not close the dialog: a click on a drawing chooses.
    void OnOK() override;
    void OnCancel() override;
    DECLARE_MESSAGE_MAP()
    afx_msg void OnBendsChosen();
    afx_msg void OnHooksChosen();
    afx_msg void OnNothing();
    afx_msg void OnByFeatures();
    afx_msg void OnByNumber();
    afx_msg void OnCustomised();
    afx_msg void OnManage();
    afx_msg void OnNumberChanged();
    LRESULT OnCellClick(WPARAM wParam, LPARAM lParam);

    void SearchByNumber();
    void LoadCustomised();

private:
    void initRestricted();
    // Shows the drawings of the ids, in order: ids without a drawing get no cell.
    void show(const std::vector<int>& figures);
    void freeDataSets();

    std::unique_ptr<CSysSteelDiagram_LibTable> m_pLibs;
    std::unique_ptr<CSysSteelDiagram_LibTable> m_pSubLibs;
    std::unique_ptr<CSysSteelDiagramTable> m_pLibShapes;
    std::unique_ptr<CSQLDataSet> m_pResult;
    std::vector<CString> m_shownIds;
};
