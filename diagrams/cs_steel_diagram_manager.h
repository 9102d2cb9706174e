// The project's customised rebar shapes: the manager that lists them as
// thumbnails, deletes one and moves the whole set to and from an exchange
// file; and the settings of the host's pick-up of rebar lines.
#pragma once

#include "diagrams/vector_diagram_list.h"
#include "frame/export.h"

#include <mfc/controls.h>
#include <mfc/dialog.h>
#include <projectdb/customize_steel_diagram_table.h>

#include <memory>

class KWCOMMONUI_API CDlg_CsSteelDiagramManager : public CDialog {
public:
    explicit CDlg_CsSteelDiagramManager(CWnd* parent = nullptr);
    ~CDlg_CsSteelDiagramManager() override;

    CVectorDiagramList m_list;
    // Set once an import wrote the project's shapes, and once a shape was deleted.
    int m_bImported = 0;
    int m_bDeleted = 0;
    // The ids of the customised shapes, filled by the opener: their number
    // is the list's cell count.
    CStringArray m_arrIds;
    // The shape last clicked; empty while none is chosen.
    CString m_strChosenId;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    DECLARE_MESSAGE_MAP()
    afx_msg void OnImport();
    afx_msg void OnExport();
    afx_msg void OnDelete();
    LRESULT OnCellClick(WPARAM wParam, LPARAM lParam);

    // Shows the project's customised shapes anew, one cell per shape.
    void Refresh();

private:
    void choose(const CString& id);

    std::unique_ptr<CProject_CustomizeSteelDiagramTable> m_pResult;
};

class KWCOMMONUI_API CDlg_CsSteelPickUpSet : public CDialog {
public:
    explicit CDlg_CsSteelPickUpSet(CWnd* parent = nullptr);
    ~CDlg_CsSteelPickUpSet() override;

    // 1 polylines only (within the width range), 2 straight lines only, 3 both.
    int m_nMode = 3;
    // The width range of polylines, as the editor formats it ("%.0lf").
    CString m_strLower;
    CString m_strUpper;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    // Takes the boxes and widths; a choice that cannot be taken is refused
    // with a message and the dialog stays open.
    void OnOK() override;
    DECLARE_MESSAGE_MAP()
    afx_msg void OnPolylineClicked();

    CEdit m_editLower;
    CEdit m_editUpper;
};
