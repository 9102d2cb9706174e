// Item-feature and changed-line grids: small forms of the component-parameter
// grid (CGridCtrl_ParmsValue), which they keep for binding, row heights,
// painting, colours and the report of a finished edit (-185).
//
// CGridCtrl_XMTZ shows a bill item's features: every column shows the field
// its caption names; the output column ("output1") is a yes/no pick list
// (是 1, 否 0) and stores the chosen value, unchecked. No line is focused
// until the user chooses one; binding again keeps it so.
//
// CGridCtrl_ShowChangeLine colours each row by whether it differs from a
// reference dataset (CheckHasChange); CGridCtrl_Fjcc is one that takes ten
// elevation-reference words in any cell as they are.
#pragma once

#include "controls/grid_ctrl_parms_value.h"

class KWCOMMONUI_API CGridCtrl_XMTZ : public CGridCtrl_ParmsValue {
public:
    CGridCtrl_XMTZ();
    ~CGridCtrl_XMTZ() override;

    // The output column becomes the yes/no pick list; no other column changes.
    void SetInputMode() override;
    // The field of the column's caption; the output column's display text
    // (否 for a value of neither entry). Empty without a dataset row.
    CString GetEditText(CGridCell cell) override;
    CString GetCellText(CGridCell cell) override;
    // The output column stores the value of the chosen text; others their text.
    void SetEditText(CGridCell cell, CString& text) override;

private:
    bool IsOutputColumn(int column) const;
    CString FieldText(CGridCell cell);
};

class KWCOMMONUI_API CGridCtrl_ShowChangeLine : public CGridCtrl_ParmsValue {
    DECLARE_DYNCREATE(CGridCtrl_ShowChangeLine)
public:
    CGridCtrl_ShowChangeLine();
    ~CGridCtrl_ShowChangeLine() override;

    // Marks each row that differs in some field's text (exact) from the same
    // row of the reference. No marks when either dataset is missing or they
    // differ in field or row count. Nothing is repainted.
    void CheckHasChange(NDataModelDataSet* reference);
    // The parameter grid's colours, then a marked row's background.
    void GetCellColors(CGridCell cell, CDC* dc) override;

    const CUIntArray& ChangeMarks() const { return m_changeMarks; }

protected:
    CUIntArray m_changeMarks;  // one per grid row: 1 changed, 0 not
    COLORREF m_changedColor;
    COLORREF m_unchangedColor;
};

class KWCOMMONUI_API CGridCtrl_Fjcc : public CGridCtrl_ShowChangeLine {
public:
    CGridCtrl_Fjcc();
    ~CGridCtrl_Fjcc() override;

    // One of the elevation-reference words is stored as it is; any other
    // text goes through the parameter grid's checks.
    void SetEditText(CGridCell cell, CString& text) override;
    static bool IsElevationReference(const CString& text);
};
