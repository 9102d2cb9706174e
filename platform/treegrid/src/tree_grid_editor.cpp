#include "tree_grid_editor.h"

#include <algorithm>

// A window of the editor (the editor itself, or the combo's edit): it wants
// every key, and tells the editor when the focus leaves for another window.
class CTreeGridEditor::Part : public CWnd {
public:
    explicit Part(CTreeGridEditor& editor) : m_editor(editor) {}

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_GETDLGCODE) return DLGC_WANTALLKEYS | CWnd::WindowProc(message, wParam, lParam);
        const LRESULT result = CWnd::WindowProc(message, wParam, lParam);
        if (message == WM_KILLFOCUS) m_editor.LostFocusTo(reinterpret_cast<HWND>(wParam));
        return result;
    }

private:
    CTreeGridEditor& m_editor;
};

LRESULT CTreeGridEditor::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_GETDLGCODE) return DLGC_WANTALLKEYS | CWnd::WindowProc(message, wParam, lParam);
    const LRESULT result = CWnd::WindowProc(message, wParam, lParam);
    if (message == WM_KILLFOCUS) LostFocusTo(reinterpret_cast<HWND>(wParam));
    return result;
}

CTreeGridEditor::~CTreeGridEditor() {
    if (m_part) {
        if (m_part->m_hWnd) m_part->UnsubclassWindow();
        delete m_part;
    }
    if (m_hWnd) {
        m_ended = true;
        DestroyWindow();
    }
}

BOOL CTreeGridEditor::CreateEdit(const CRect& rect, const CString& text, CFont* font, UINT alignment) {
    const DWORD align = alignment == DT_RIGHT ? ES_RIGHT : alignment == DT_CENTER ? ES_CENTER : ES_LEFT;
    if (!CreateEx(0, L"EDIT", text, WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | align, rect.left, rect.top, rect.Width(),
                  rect.Height(), m_grid.m_hWnd, reinterpret_cast<HMENU>(UINT_PTR(IDC_INPLACE_CONTROL))))
        return FALSE;
    SetFont(font, FALSE);
    SendMessage(EM_SETSEL, WPARAM(text.GetLength()), LPARAM(text.GetLength()));
    return TRUE;
}

BOOL CTreeGridEditor::CreateCombo(const CRect& rect, int style, const CStringArray& strings, const CString& text,
                                  CFont* font, BOOL dropDown) {
    m_combo = true;
    const DWORD kind = style == CBS_DROPDOWNLIST ? CBS_DROPDOWNLIST : CBS_DROPDOWN;
    if (!CreateEx(0, L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_AUTOHSCROLL | kind, rect.left, rect.top,
                  rect.Width(), rect.Height() + 200, m_grid.m_hWnd,
                  reinterpret_cast<HMENU>(UINT_PTR(IDC_INPLACE_CONTROL))))
        return FALSE;
    SetFont(font, FALSE);
    SendMessage(CB_SETITEMHEIGHT, WPARAM(-1), LPARAM(std::max(8, int(rect.Height()) - 6)));
    for (INT_PTR i = 0; i < strings.GetSize(); ++i) SendMessage(CB_ADDSTRING, 0, LPARAM(strings[i].GetString()));
    const LRESULT index = SendMessage(CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(text.GetString()));
    if (index != CB_ERR) SendMessage(CB_SETCURSEL, WPARAM(index));
    if (kind == CBS_DROPDOWN) {
        SetWindowText(text);
        COMBOBOXINFO info{};
        info.cbSize = sizeof(info);
        if (::GetComboBoxInfo(m_hWnd, &info) && info.hwndItem) {
            m_part = new Part(*this);
            m_part->SubclassWindow(info.hwndItem);
            ::SendMessageW(info.hwndItem, EM_SETSEL, WPARAM(text.GetLength()), LPARAM(text.GetLength()));
        }
    }
    if (dropDown) SendMessage(CB_SHOWDROPDOWN, TRUE);
    return TRUE;
}

CString CTreeGridEditor::Text() const {
    if (m_combo && !m_part) {
        // A drop-down list has no edit: the chosen entry.
        const LRESULT index = ::SendMessageW(m_hWnd, CB_GETCURSEL, 0, 0);
        if (index == CB_ERR) return CString();
        CString text;
        const int length = int(::SendMessageW(m_hWnd, CB_GETLBTEXTLEN, WPARAM(index), 0));
        ::SendMessageW(m_hWnd, CB_GETLBTEXT, WPARAM(index), LPARAM(text.GetBufferSetLength(length)));
        text.ReleaseBuffer(length);
        return text;
    }
    return GetWindowText();
}

HWND CTreeGridEditor::TypingWindow() const { return m_part ? m_part->m_hWnd : m_hWnd; }

bool CTreeGridEditor::Contains(HWND window) const {
    return window && m_hWnd && (window == m_hWnd || ::IsChild(m_hWnd, window));
}

bool CTreeGridEditor::IsDropped() const { return m_combo && ::SendMessageW(m_hWnd, CB_GETDROPPEDSTATE, 0, 0); }

void CTreeGridEditor::LostFocusTo(HWND window) {
    if (m_ended || Contains(window)) return;
    // The drop-down list of the combo box is a window of its own.
    if (m_combo) {
        COMBOBOXINFO info{};
        info.cbSize = sizeof(info);
        if (::GetComboBoxInfo(m_hWnd, &info) && window == info.hwndList) return;
    }
    m_grid.EditorEnded(0, true);
}
