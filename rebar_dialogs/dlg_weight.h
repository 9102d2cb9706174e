// CDlgWeight: the dialog in which the user keeps the open project's rebar
// unit weights (the shared unit-weight dataset of
// CAccessProject_SpecificGravityTable), one tab per rebar type: adds and
// deletes diameters, edits weights and, for ordinary rebar, recomputes every
// weight from a coefficient (weight = coefficient × diameter²).
//
// OK checks the rows of every type, writes the table and stores the last
// accepted coefficient as the project parameter "bzxs"; a check that fails or
// a write that fails shows a message and keeps the dialog open. Cancel puts
// the shared dataset back as the database holds it.
//
// CDlgWeightSet asks for one new diameter (mm) and its weight.
#pragma once

#include "frame/export.h"

#include <grid/dataset_grid.h>
#include <mfc/controls.h>
#include <mfc/dialog.h>
#include <projectdb/rebar_tables.h>

class KWCOMMONUI_API CDlgWeight : public CDialog {
public:
    // The weights of the shown type: the diameter column shows millimetres.
    class KWCOMMONUI_API CGridCtrl_Weight : public CGridCtrlForDataSet {
    public:
        CString GetCellText(CGridCell cell) override;
    };

    explicit CDlgWeight(CWnd* parent = nullptr);
    ~CDlgWeight() override;

    CString m_strError;
    CGridCtrl_Weight m_grid;
    CTabCtrl m_tab;
    CComboBox m_coefficient;

protected:
    DECLARE_MESSAGE_MAP()

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    afx_msg void OnTabChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnAdd();
    afx_msg void OnDelete();
    afx_msg void OnCoefficientChosen();
    afx_msg void OnCoefficientTyped();

    // The rebar type of a tab: 1, 5 or 6.
    static int TypeOfTab(int tab);
    // Shows the rows of the type and numbers them.
    void ShowType(int type);
    void Renumber();
    void Recompute(const CString& coefficient);

    CAccessProject_SpecificGravityTable m_table;
    CSQLDataSet* m_pDataSet = nullptr;
    int m_nMaxId = 0;
    // The coefficient the weights were last computed with, or the stored one.
    CString m_strCoefficient;
};

class KWCOMMONUI_API CDlgWeightSet : public CDialog {
public:
    explicit CDlgWeightSet(CWnd* parent = nullptr);
    ~CDlgWeightSet() override;

    CString m_strDiameter;
    CString m_strWeight;

protected:
    void DoDataExchange(CDataExchange* dx) override;
};
