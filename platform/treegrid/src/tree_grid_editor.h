// The tree grid's in-place editor: an edit, or a combo box for a combo cell,
// made with the control id IDC_INPLACE_CONTROL as a child of the grid. The
// grid routes its ending keys (PreTranslateMessage); losing the focus to a
// window outside the editor ends it too.
#pragma once

#include "treegrid/tree_grid.h"

class CTreeGridEditor : public CWnd {
public:
    explicit CTreeGridEditor(CTreeGridCtrl& grid) : m_grid(grid) {}
    ~CTreeGridEditor() override;

    // An edit over the rectangle holding the text, its caret at the end.
    BOOL CreateEdit(const CRect& rect, const CString& text, CFont* font, UINT alignment);
    // A combo box of the style offering the strings, showing the text.
    BOOL CreateCombo(const CRect& rect, int style, const CStringArray& strings, const CString& text, CFont* font,
                     BOOL dropDown);
    CString Text() const;
    // The window with the keyboard focus in the editor: the combo's edit, or the editor.
    HWND TypingWindow() const;
    bool Contains(HWND window) const;
    bool IsCombo() const { return m_combo; }
    bool IsDropped() const;

    // Set once the grid has taken the editor's end: later focus losses do nothing.
    bool m_ended = false;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    class Part;
    friend class Part;
    void LostFocusTo(HWND window);

    CTreeGridCtrl& m_grid;
    bool m_combo = false;
    Part* m_part = nullptr;  // the combo's edit, subclassed
};
