// CTreeGridCtrl_ParmsValue: a component's parameters (one row of a
// CSysComParamsSetTable dataset per parameter) in the tree grid, the user
// editing the value column (column 1, the layout's "parmvalue").
//
// Each row's InputMode gives its value cell an editor (controls::TreeGridModeOf
// in controls/parms_value_rules.h holds what each mode does): 1 a plain cell;
// 2 and 3 a combo cell offering the display texts of the row's value list
// (CKwComParamsOpr::GetListData, "是\1;否\2;" for ZDCMG and ZDCDJ), showing
// the display text of the value (2: the last entry's for a value in no
// entry, 3: the value itself); every other mode a push-button cell "..."
// showing a caption (GetButtonCellText).
//
// A typed value is converted (data type 1: '-' to '@', upper case; a
// display text to its value), checked (CheckParmValue_Regex with the
// parameter's rule from CKwComParamsOpr::GetCheckReg), written and reported
// to the owner as WM_NOTIFY -178 (a GV_DISPINFO holding row and column); a
// value that fails is refused with "输入不符合规则!" and nothing is
// written. Modes 4, 5, 6, 7 and 9 take no typed value: nothing is written
// and SetItemText gives 0.
//
// Keys: Tab and Enter move down, Left and Right do nothing; an edit ended
// with Tab or a navigation key opens the editor of the cell the focus moved to.
#pragma once

#include "frame/export.h"

#include <treegrid/tree_grid.h>

// Sent to the owner after a value was written.
constexpr int TGN_PARM_WRITTEN = -178;

class KWCOMMONUI_API CTreeGridCtrl_ParmsValue : public CTreeGridCtrlForDataSet {
    DECLARE_DYNCREATE(CTreeGridCtrl_ParmsValue)
public:
    static constexpr int kValueColumn = 1;

    CTreeGridCtrl_ParmsValue();
    ~CTreeGridCtrl_ParmsValue() override;

    // Writes a typed value as told above; 1 when written, 0 when refused,
    // not written or the row takes no typed value.
    int SetItemText(int row, int column, const CString& text) override;
    // Binds, then sets every row's editor; 0 when the base refuses the dataset.
    int SetDataSet(NDataModelDataSet* dataSet) override;
    // Sets the editor of the cell's row (column 1) by its InputMode; 0
    // without a dataset, its InputMode field, a value column, or such a row.
    virtual int ReSetInputMode(CCellID cell);
    // The same for the focus cell.
    virtual int ReSetInputMode();

    // 1 for a value that passes: empty values always; data type 2 without
    // a rule by the special constants; otherwise the rule, if any.
    int CheckParmValue_Regex(CString name, CString value, int dataType, CString ruleName);
    // The caption of a push-button cell of the row.
    CString GetButtonCellText(int row);
    // The row's value list.
    CString GetRowListData(int row);

    // The value-list lookups of the tree grid, where only an entry of
    // exactly two parts (text \ value) counts and comparisons are exact.
    // The entries up to the first that is not of two parts.
    static void GetListValue(CString list, CStringArray& texts, CStringArray& values);
    // The display text of a value: 1 with the entry's text; 0 with the last
    // entry's text (unchanged for an empty list) for a value of no entry; 1
    // with the value itself for a list holding a malformed entry.
    static int GetName_ListData(CString value, CString list, CString& name);
    // The mirror: the value of a display text.
    static int GetValue_ListData(CString text, CString list, CString& value);

protected:
    DECLARE_MESSAGE_MAP()

    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    afx_msg void OnKeyUp(UINT key, UINT repeat, UINT flags);
    afx_msg void OnEndInPlaceEdit(NMHDR* header, LRESULT* result);

    bool HasRow(int row) const;
    int RowMode(int row) const;

    CBtnDataBase m_btnData;
};
