// The grid's in-place editors. Both report to their grid; the grid decides
// when an edit is applied and ends.
#pragma once

#include "grid/virtual_grid.h"

namespace kwgrid {

// The window text is typed into: a plain edit, or the edit of a pick list.
// Losing the focus to a window outside the editor ends the edit.
class InplaceEdit : public CEdit {
public:
    // owner: the pick list whose edit this is; null for a plain editor.
    InplaceEdit(CVirtualGridCtrl& grid, HWND owner) : m_grid(grid), m_owner(owner) {}

protected:
    DECLARE_MESSAGE_MAP()
    afx_msg LRESULT OnKillFocus(WPARAM newFocus, LPARAM);

    CVirtualGridCtrl& m_grid;
    HWND m_owner;
};

// A pick list with typing allowed; its edit is an InplaceEdit.
class InplaceList : public CComboBox {
public:
    explicit InplaceList(CVirtualGridCtrl& grid) : m_grid(grid) {}
    ~InplaceList() override;
    BOOL CreateFor(CWnd* parent, UINT id, CFont* font);
    InplaceEdit* TypingEdit() const { return m_edit; }
    void Fill(const CStringArray& entries, const CString& text);

private:
    CVirtualGridCtrl& m_grid;
    InplaceEdit* m_edit = nullptr;
};

}  // namespace kwgrid
