// CGridCtrl_ParmsValue: the grid through which a user reads and edits the
// parameters of a component, one row per parameter of a dataset of the
// CSysComParamsSetTable layout. Grid column 1 is the value column (the
// layout binds it to "parmvalue"); each row's InputMode decides how its value
// is shown, offered for editing, checked and stored: the grid's operations
// hand the value column to the row's input-mode description
// (controls/parm_input_modes.h, InputModeOf), which a grid of the family
// replaces mode by mode. A row grows to two text lines when a word-wrapping
// cell does not fit; the vertical scroll bar still moves by whole rows.
//
// An edit is applied once, by the grid's SetEditText (convert, check, store
// or refuse with "输入不符合输入规则"); the end of an in-place edit stores
// nothing more and is reported to the parent as WM_NOTIFY -185 with a
// ParmEditNotify.
#pragma once

#include "controls/row_height_cache.h"
#include "frame/export.h"

#include <grid/dataset_grid.h>

class CParmInputMode;
class CParmRow;

// Sent to the parent after an in-place edit of a parameter ended.
constexpr int GN_PARM_EDITED = -185;

// The block of GN_PARM_EDITED. It starts with the grid's GridNotify (column,
// row from 0, and the editor's text); the words after it carry nothing and
// the two arrays are empty. It lives on the sender's stack for the call.
struct ParmEditNotify {
    GridNotify notify;
    ULONGLONG unused1[4];
    CStringArray names;
    ULONGLONG unused2[6];
    CUIntArray values;
};

// The value check of a parameter: 1 for an empty value; a formula
// (kDataTypeFormula) without a rule when it evaluates with its special
// constants; otherwise the rule's check, if there is a rule.
int CheckParmValueRule(const CString& name, const CString& value, int dataType, const CString& ruleName);

class KWCOMMONUI_API CGridCtrl_ParmsValue : public CGridCtrlForDataSet {
    DECLARE_DYNCREATE(CGridCtrl_ParmsValue)
public:
    // The column of the parameters' values.
    static constexpr int kValueColumn = 1;

    CGridCtrl_ParmsValue();
    ~CGridCtrl_ParmsValue() override;

    // The value column's editor for the focused row's input mode.
    void SetInputMode() override;
    // The row's own height (GetRowMaxHeight), measured again only when its
    // texts, column widths or the default height changed; every row
    // operation of the grid follows it.
    int GetRowHeight(int row) override;
    CString GetEditText(CGridCell cell) override;
    // Converts, checks and stores an edit of the value column by the row's
    // input mode; the conversions are left in text.
    void SetEditText(CGridCell cell, CString& text) override;
    CString GetCellText(CGridCell cell) override;
    void GetCellColors(CGridCell cell, CDC* dc) override;
    // Reports the finished edit to the parent (GN_PARM_EDITED).
    void FinishEditing() override;
    // Binds the dataset; one with a Hide field is first filtered to its shown
    // rows and sorted by ParmID, in place. The focused row stays (the last
    // when there are fewer rows); a grid left without a focused row (the
    // item-feature grid) stays without one.
    void SetDataSet(NDataModelDataSet* dataSet) override;
    using CGridCtrlForDataSet::SetDataSet;

    // The stored value of a text in a value list (the text itself without a
    // list or a match). Always 1.
    virtual int GetParmListValue(CGridCell cell, CString value, CString list, CString& out);

    void InitDataValue(NDataModelDataSet* dataSet) { SetDataSet(dataSet); }
    // Writes the text into "parmvalue" of the focused row, without repainting.
    void UpdateSZData(CString text);
    // The stored value of a display text in the grid's current value list,
    // the last one without a match.
    CString GetInputMode2ListValue(CString text);
    // The height of a row: the default height, or two text lines when one of
    // its word-wrapping cells is more than 40 pixels wider than its column.
    int GetRowMaxHeight(int row);
    // Writes each row of the dataset to the debug output as "field=value,"
    // pairs (Globel_Function::TraceDataSet); changes nothing.
    void TraceDataSet(NDataModelDataSet* dataSet);

protected:
    friend class CParmRow;

    // The description of an input mode number: the standard one
    // (StandardParmInputMode) unless a grid of the family has its own.
    virtual const CParmInputMode& InputModeOf(int mode) const;
    // Where a row's value list and rule name come from: its "listdata" and
    // "checkreg" fields, unless a grid of the family takes them elsewhere.
    virtual CString ParmValueListOf(const CParmRow& row);
    virtual CString ParmRuleOf(const CParmRow& row);
    // A typed text of a code row (kDataTypeCode) as it is stored: ToCodeText.
    virtual void ToStoredCode(CString& text);
    // CheckParmValueRule.
    int CheckParmValue_Regex(CString name, CString value, int dataType, CString ruleName);
    // The family's GetCellText: the value column by the row's input mode,
    // other columns the library's text; a fault is logged under the
    // operation's name ("Error:<operation><column>,<row>") and the library's
    // text is shown.
    CString ParmCellText(CGridCell cell, const wchar_t* operation);

private:
    // What a row's height is measured from: its word-wrapping cells, but not
    // the value of a mode that never widens its row.
    RowHeightInputs RowHeightInputsOf(int row);
    // The default height, or two text lines when a cell's text is more than
    // 40 pixels wider than its column.
    int MeasureRowHeight(const RowHeightInputs& inputs);

    RowHeightCache m_rowHeights;
    CDC m_measuringDc;
};
