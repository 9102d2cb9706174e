// The shape-parameter editor: the named parameters of one rebar shape in a
// grid and its length formula in an edit, beside the shape's drawing.
//
// The opener writes the inputs into the members and runs the dialog. The
// dialog edits the opener's parameter dataset in place and keeps no copy:
// the edits are there after OK and after Cancel alike; only OK writes the
// formula edit into m_strFormula. A dataset without rows is filled first
// (from the project's customised shape or the system library); the rows are
// sorted by name.
#pragma once

#include "diagrams/vector_diagram_list.h"
#include "frame/export.h"

#include <dataset/dataset.h>
#include <grid/dataset_grid.h>
#include <kernel/dialog_common.h>
#include <mfc/controls.h>

class KWCOMMONUI_API CDlg_SteelParmModify : public CDialog_Common {
public:
    explicit CDlg_SteelParmModify(CWnd* parent = nullptr);
    ~CDlg_SteelParmModify() override;

    // ---- written by the opener ----
    // The figure number as text, or a customised shape's id (holding "Z").
    CString m_strDiagramId;
    // 1: an empty dataset is filled from the customised shape's stored
    // parameters; 0: from the system library, with empty values.
    int m_bCsDiagram = 0;
    // The rows edited in place; not owned.
    NDataModelDataSet* m_pParmDataSet = nullptr;
    // The drawing; not owned.
    CMemFile* m_pVectorFile = nullptr;
    // In: the formula shown; out after OK: the formula edited.
    CString m_strFormula;
    // Non-zero: every edited value must pass the special-constant check.
    int m_bCheck = 0;

    BOOL OnInitDialog() override;

    CGridCtrlForDataSet m_grid;
    CVectorDiagram m_view;
    CEdit m_editFormula;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnCancel() override;
    DECLARE_MESSAGE_MAP()
    afx_msg void OnGridBeforeStore(NMHDR* header, LRESULT* result);
    afx_msg void OnViewParmEdited(NMHDR* header, LRESULT* result);

private:
    void fillEmpty();
    // The drawing's texts show the rows' values, or the names where there is none.
    void showValuesOnDrawing();
    int rowOf(const CString& name) const;
};
