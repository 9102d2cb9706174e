// The slab and beam parameter grids: forms of the common-parameter grid
// (CGridCtrl_ComParams) for the host's input windows.
//
// Both offer the value column by their own modes: 1 typed; 2 a pick list
// of the parameter service's list (a stored value in no entry shows the
// last entry); 3 a pick list that shows such a value as it is, of the
// row's "parmvalue_base" list in the slab grid and of the service's in the
// beam grid; 4, 5 and 6 no editor; every other mode typed. Each mode offers,
// shows and converts through one list. Rules always come from the service.
// A code row's text is only upper-cased. A value that breaks its rule is
// refused with "输入不符合输入规则" and the stored value goes back into the
// editor. Modes 4 to 6 with a rule take a host's edit straight into the
// dataset (an empty one too) once it passes.
//
// The beam grid also:
// - locks the columns "a1" to "a4", "kh" and "kc" on every row, and the six
//   end-support columns on the first row when a1 + a2 <= 0 and on the last
//   row when a3 + a4 <= 0 (greyed there, RGB(200, 200, 200)); a lock holds
//   whether the cell is reached by mouse or keys, and never makes a grid
//   the host made read-only editable;
// - remembers each stored value per field (controls/input_history.h),
//   offers a typed column's history as its pick list, newest first, and
//   completes typed text from it.
// The slab grid offers the history operations to its host only.
#pragma once

#include "controls/grid_ctrl_com_params.h"

class KWCOMMONUI_API CGridCtrl_ParmBanJin : public CGridCtrl_ComParams {
    DECLARE_DYNCREATE(CGridCtrl_ParmBanJin)
public:
    CGridCtrl_ParmBanJin();
    ~CGridCtrl_ParmBanJin() override;

    void SetInputMode() override;
    void SetEditText(CGridCell cell, CString& text) override;
    CString GetCellText(CGridCell cell) override;
    void GetCellColors(CGridCell cell, CDC* dc) override;
    void EditChange(UINT ch, UINT repeat, UINT flags) override;
    void CellClick(CGridCell cell, UINT flags, int x, int y) override;

    // The input history (controls/input_history.h): records the cell's
    // stored value; completion and its comparisons; names never remembered.
    void InitGride(CGridCell cell);
    int GetSimilarValue(CStringArray& entries, CString key, CString typed, CString& completion, int& matched);
    int CompareStrings(CString typed, CString entry);
    int Equals(wchar_t a, wchar_t b);
    void SetInputBUJIYI(CString name);

protected:
    const CParmInputMode& InputModeOf(int mode) const override;
    CString ParmRuleOf(const CParmRow& row) override;
    void ToStoredCode(CString& text) override;

    CStringArray m_namesNotRemembered;
};

class KWCOMMONUI_API CGridCtrl_ParmLiang : public CGridCtrl_ComParams {
    DECLARE_DYNCREATE(CGridCtrl_ParmLiang)
public:
    CGridCtrl_ParmLiang();
    ~CGridCtrl_ParmLiang() override;

    // The value column by its mode, then the history of a typed column as
    // its pick list.
    void SetInputMode() override;
    // Stores as the slab grid does (nothing into a locked cell), then
    // records the stored value.
    void SetEditText(CGridCell cell, CString& text) override;
    CString GetCellText(CGridCell cell) override;
    void GetCellColors(CGridCell cell, CDC* dc) override;
    // Completes the typed text from the field's history.
    void EditChange(UINT ch, UINT repeat, UINT flags) override;
    void CellClick(CGridCell cell, UINT flags, int x, int y) override;

    void InitGride(CGridCell cell);
    int GetSimilarValue(CStringArray& entries, CString key, CString typed, CString& completion, int& matched);
    int CompareStrings(CString typed, CString entry);
    int Equals(wchar_t a, wchar_t b);
    void SetInputBUJIYI(CString name);

    // Whether the cell is locked now.
    BOOL IsCellLocked(CGridCell cell);
    // A locked cell takes no edit, however it is reached.
    BOOL IsCellReadOnly(CGridCell cell) override;

protected:
    const CParmInputMode& InputModeOf(int mode) const override;
    CString ParmRuleOf(const CParmRow& row) override;
    void ToStoredCode(CString& text) override;

private:
    bool Greyed(CGridCell cell);
    // The history key of a cell: its field, or the parameter's name in the value column.
    CString HistoryKey(CGridCell cell);
    void OfferHistory();

    CStringArray m_namesNotRemembered;
    CUIntArray m_historyColumns;  // columns whose pick list is a history
};
