// The window that shows a vector drawing, and its parameter-editing form.
//
// CVectorView paints its document with GDI, zoomed to the client area with a
// margin; the document exists with the object, so a view whose window was
// never created still loads and holds a drawing. Dialog items of the window
// class "CVectorView" become views through SubclassDlgItem.
//
// CVectorViewParm adds the in-place editing of text parameters: a left click
// over a text parameter opens an edit box on it; Enter (or the focus moving
// to another control) offers the typed text to OnAcceptEditData, which accepts it (non-zero) or
// refuses it (0, the box stays open); Escape drops the edit; Tab accepts and
// moves to the next text parameter.
#pragma once

#include "coord_tran.h"
#include "graphic_document.h"

#include "vectorview/export.h"

#include <mfc/controls.h>
#include <mfc/gdi.h>
#include <mfc/wnd.h>

class VECTORVIEW_API CVectorView : public CWnd {
    DECLARE_DYNCREATE(CVectorView)
public:
    CVectorView();
    ~CVectorView() override;

    // The margin (device units) that ZoomAll keeps free on every side.
    static constexpr int kDefaultZoomAllMargin = 10;

    using CWnd::Create;
    // A child window of the view's own class; style 0 gives a visible bordered child.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    CGraphicDocument* GetDocument() { return &m_document; }
    CVectorViewCoordTran* GetVectorViewCoordTran() { return &m_coordTran; }

    // Replaces the drawing by the bytes of a drawing file and zooms to it.
    // Damaged bytes leave the drawing as it was: FALSE, with the reason in `error`.
    BOOL LoadFile(const BYTE* data, size_t length, CString* error = nullptr);
    // Fits the whole drawing into the client area, keeping the margin free.
    void ZoomAll();
    void SetZoomAllMargin(int margin) { m_nZoomAllMargin = margin; }

    // Paints the drawing into the DC (the paint DC, or any other).
    virtual void VectorPaint(CDC* dc);

protected:
    DECLARE_MESSAGE_MAP()

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnSize(UINT type, int cx, int cy);
    // A cross over the drawing.
    afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    afx_msg void OnChar(UINT ch, UINT repeat, UINT flags);
    // Zooms by one step per notch around the point under the cursor.
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    // Takes the focus, so that the wheel reaches the view.
    afx_msg void OnLButtonDown(UINT flags, CPoint point);

    CGraphicDocument m_document;
    CVectorViewCoordTran m_coordTran;
    int m_nZoomAllMargin = kDefaultZoomAllMargin;
};

// The command that a view runs (such as a pick with the mouse); the parameter
// view only asks whether one runs.
class VECTORVIEW_API CCommandOperation {
public:
    virtual ~CCommandOperation();
    int GetHasCommand() const { return m_bHasCommand; }
    void BeginCommand() { m_bHasCommand = TRUE; }
    // Also called before a view paints a fresh drawing, to end a command left running.
    void EndCommand() { m_bHasCommand = FALSE; }

private:
    int m_bHasCommand = FALSE;
};

class CVectorViewParm;

// The edit box of an in-place edit; it hands Enter, Escape and Tab to its view.
class VECTORVIEW_API CParmEdit : public CEdit {
    DECLARE_DYNAMIC(CParmEdit)
public:
    explicit CParmEdit(CVectorViewParm& view) : m_view(view) {}

    void GetEditText(CString& text) const { GetWindowText(text); }
    void SetEditText(const CString& text) { SetWindowText(text); }
    // After a refused edit: selects the whole text and takes the focus, so that the user types again.
    void SelectAllText();

protected:
    DECLARE_MESSAGE_MAP()
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    afx_msg void OnChar(UINT ch, UINT repeat, UINT flags);
    LRESULT OnGetDlgCode(WPARAM wParam, LPARAM lParam);

private:
    CVectorViewParm& m_view;
};

class VECTORVIEW_API CVectorViewParm : public CVectorView {
    DECLARE_DYNCREATE(CVectorViewParm)
public:
    CVectorViewParm();
    ~CVectorViewParm() override;

    // The control id of the edit box, a child of the view.
    static constexpr UINT kEditorId = 1001;
    // Posted by the edit box for Enter, Escape and Tab (wParam the key), and
    // with kFocusLeft when the box loses the focus.
    static constexpr UINT kEditorKeyMessage = WM_APP + 0x3A1;
    static constexpr WPARAM kFocusLeft = 0;

    // Drops any edit and empties the drawing.
    void ResetVectorView();
    // The text parameter under a device point of the view, first in drawing order; null when none.
    CTextParm* HitTextParm(CPoint point);
    // The text parameter being edited, or null.
    CTextParm* GetEditParm() const { return m_pEditParm; }
    CParmEdit* GetParmEdit() { return m_pEditor; }
    // Drops the edit without offering its text.
    void CancelEdit();
    CCommandOperation* GetCommandOperation();

    void VectorPaint(CDC* dc) override;
    virtual CCommandOperation* OnCreateCommandOperationManager();
    // Draws what a subclass adds over the drawing; the int is not used. Returns 1.
    virtual int DrawSpecInfo(CDC* dc, int flags);
    // Opens the edit box over the parameter; FALSE when OnPreEditParm declines.
    virtual BOOL DoEditParm(CTextParm* parm);
    // Ends an edit: offers the text, takes it when accepted. FALSE when the
    // edit was refused and goes on; TRUE when none is open.
    virtual BOOL DoEndEdit();
    // Whether the parameter may be edited now.
    virtual BOOL OnPreEditParm(CTextParm* parm);
    // The edit box's text changed.
    virtual void OnEditChanged(CTextParm* parm);
    // A character is about to be typed; FALSE drops it.
    virtual BOOL OnEditChanging(CTextParm* parm, UINT ch);
    // Whether the typed text is taken: non-zero takes the edit box's text (a
    // subclass may have rewritten it there), 0 refuses it.
    virtual int OnAcceptEditData(CTextParm* parm, CString text);
    // The edit has ended with the text taken.
    virtual void OnEndEdit(CTextParm* parm);
    // Tab in the edit box: ends the edit and edits the next text parameter.
    virtual void OnEditTabDown(CTextParm* parm);
    // Whether a left click starts an edit.
    virtual BOOL CanParmEdit();

protected:
    DECLARE_MESSAGE_MAP()
    afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    afx_msg void OnDestroy();
    void OnEditorKillFocus();
    LRESULT OnEditorKey(WPARAM key, LPARAM);
    void OnEditorChange();

    // 1 while an edit is open; a subclass clears it when an edit has ended.
    int m_nEditState = 0;
    CParmEdit* m_pEditor = nullptr;

private:
    friend class CParmEdit;
    void closeEditor();
    bool focusMovedAway() const;

    CTextParm* m_pEditParm = nullptr;
    CCommandOperation* m_pCommandOperation = nullptr;
    // Set while the text is being offered, so that the focus moving to a
    // message box does not end the edit a second time.
    bool m_bEnding = false;
};
