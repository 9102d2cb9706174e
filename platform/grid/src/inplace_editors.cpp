/*
 * Ties the grid's editors to focus changes, and wraps the edit window inside a combo box so that
 * typing in a pick list is watched like typing in a plain edit.
 */
#include "inplace_editors.h"

namespace kwgrid {

BEGIN_MESSAGE_MAP(InplaceEdit, CEdit)
    ON_MESSAGE(WM_KILLFOCUS, &InplaceEdit::OnKillFocus)
END_MESSAGE_MAP()

LRESULT InplaceEdit::OnKillFocus(WPARAM newFocus, LPARAM) {
    LRESULT result = Default();
    HWND to = reinterpret_cast<HWND>(newFocus);
    HWND editor = m_owner ? m_owner : m_hWnd;
    // Moving between the combo box and its own child windows stays inside the editor.
    if (to != editor && !(to && IsChild(editor, to))) m_grid.EditorLostFocus();
    return result;
}

InplaceList::~InplaceList() {
    if (m_edit) {
        // The window belongs to the combo box, so it is detached before its wrapper is deleted.
        m_edit->UnsubclassWindow();
        delete m_edit;
    }
}

BOOL InplaceList::CreateFor(CWnd* parent, UINT id, CFont* font) {
    if (!Create(WS_CHILD | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, CRect(0, 0, 10, 200), parent, id)) return FALSE;
    SetFont(font, FALSE);
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    if (!GetComboBoxInfo(&info) || !info.hwndItem) return FALSE;
    m_edit = new InplaceEdit(m_grid, m_hWnd);
    return m_edit->SubclassWindow(info.hwndItem);
}

void InplaceList::Fill(const CStringArray& entries, const CString& text) {
    ResetContent();
    for (INT_PTR i = 0; i < entries.GetSize(); ++i) AddString(entries[i]);
    SetWindowText(text);
}

}  // namespace kwgrid
