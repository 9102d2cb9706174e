#include "vectorview/vector_view.h"

#include <algorithm>
#include <cmath>

namespace {

// How near to a text (device pixels) a click still hits it.
constexpr double kHitTolerancePixels = 3.0;
// The edit box is at least this wide and high (device pixels).
constexpr int kMinEditorWidth = 60;
constexpr int kMinEditorHeight = 20;

// The device box of a text, grown to a size that one can type into.
CRect editorBox(const CTextParm& parm, const CVectorViewCoordTran& coordTran) {
    const CGeExtents2d extents = parm.GetExtents();
    const CGePoint2d topLeft = coordTran.DPToLP_Double(CGePoint2d(extents.minPoint.x, extents.maxPoint.y));
    const CGePoint2d bottomRight = coordTran.DPToLP_Double(CGePoint2d(extents.maxPoint.x, extents.minPoint.y));
    CRect box(int(std::floor(topLeft.x)), int(std::floor(topLeft.y)), int(std::ceil(bottomRight.x)),
              int(std::ceil(bottomRight.y)));
    const int width = std::max(kMinEditorWidth, int(box.Width()) + 8);
    const int height = std::max(kMinEditorHeight, int(box.Height()) + 4);
    const CPoint centre((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    return CRect(centre.x - width / 2, centre.y - height / 2, centre.x - width / 2 + width,
                 centre.y - height / 2 + height);
}

}  // namespace

// ---------------------------------------------------------------------------
// CCommandOperation

CCommandOperation::~CCommandOperation() = default;

// ---------------------------------------------------------------------------
// CParmEdit

IMPLEMENT_DYNAMIC(CParmEdit, CEdit)

BEGIN_MESSAGE_MAP(CParmEdit, CEdit)
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_MESSAGE(WM_GETDLGCODE, &CParmEdit::OnGetDlgCode)
END_MESSAGE_MAP()

void CParmEdit::SelectAllText() {
    SetSel(0, -1);
    SetFocus();
}

// The view ends or moves the edit once this message has returned: the box is
// destroyed then, never inside one of its own messages.
void CParmEdit::OnKeyDown(UINT key, UINT, UINT) {
    if (key == VK_RETURN || key == VK_ESCAPE || key == VK_TAB)
        m_view.PostMessage(CVectorViewParm::kEditorKeyMessage, key);
    else
        Default();
}

void CParmEdit::OnChar(UINT ch, UINT, UINT) {
    // Enter, Escape and Tab were handled as keys.
    if (ch == L'\r' || ch == L'\n' || ch == 27 || ch == L'\t') return;
    if (!m_view.OnEditChanging(m_view.GetEditParm(), ch)) return;
    Default();
}

// Enter, Escape and Tab reach the box also inside a dialog.
LRESULT CParmEdit::OnGetDlgCode(WPARAM, LPARAM) { return Default() | DLGC_WANTALLKEYS; }

// ---------------------------------------------------------------------------
// CVectorViewParm

IMPLEMENT_DYNCREATE(CVectorViewParm, CVectorView)

BEGIN_MESSAGE_MAP(CVectorViewParm, CVectorView)
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEWHEEL()
    ON_WM_DESTROY()
    ON_EN_KILLFOCUS(CVectorViewParm::kEditorId, &CVectorViewParm::OnEditorKillFocus)
    ON_MESSAGE(CVectorViewParm::kEditorKeyMessage, &CVectorViewParm::OnEditorKey)
    ON_EN_CHANGE(CVectorViewParm::kEditorId, &CVectorViewParm::OnEditorChange)
END_MESSAGE_MAP()

CVectorViewParm::CVectorViewParm() = default;

CVectorViewParm::~CVectorViewParm() {
    delete m_pEditor;
    delete m_pCommandOperation;
}

void CVectorViewParm::ResetVectorView() {
    CancelEdit();
    m_document.Reset();
    if (GetSafeHwnd()) Invalidate();
}

CTextParm* CVectorViewParm::HitTextParm(CPoint point) {
    const CGePoint2d at = m_coordTran.LPToDP_Double(CGePoint2d(point.x, point.y));
    const double tolerance = kHitTolerancePixels / m_coordTran.GetScale();
    const CDrawableArray& drawables = m_document.GetDrawableObjs();
    for (INT_PTR i = 0; i < drawables.GetSize(); ++i) {
        if (!drawables[i]->IsKindOf(RUNTIME_CLASS(CTextParm))) continue;
        if (drawables[i]->HitTest(at, tolerance)) return static_cast<CTextParm*>(drawables[i]);
    }
    return nullptr;
}

CCommandOperation* CVectorViewParm::GetCommandOperation() {
    if (!m_pCommandOperation) m_pCommandOperation = OnCreateCommandOperationManager();
    return m_pCommandOperation;
}

void CVectorViewParm::VectorPaint(CDC* dc) {
    CVectorView::VectorPaint(dc);
    DrawSpecInfo(dc, 0);
}

CCommandOperation* CVectorViewParm::OnCreateCommandOperationManager() { return new CCommandOperation; }

int CVectorViewParm::DrawSpecInfo(CDC*, int) { return 1; }

BOOL CVectorViewParm::DoEditParm(CTextParm* parm) {
    if (!parm || !GetSafeHwnd()) return FALSE;
    if (!DoEndEdit()) return FALSE;
    if (!OnPreEditParm(parm)) return FALSE;
    m_pEditParm = parm;
    m_nEditState = 1;
    m_pEditor = new CParmEdit(*this);
    if (!m_pEditor->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, editorBox(*parm, m_coordTran), this,
                           kEditorId)) {
        closeEditor();
        return FALSE;
    }
    m_pEditor->SetFont(CFont::FromHandle(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT))));
    m_pEditor->SetEditText(parm->GetText());
    m_pEditor->SelectAllText();
    return TRUE;
}

BOOL CVectorViewParm::DoEndEdit() {
    if (!m_pEditParm || !m_pEditor) return TRUE;
    if (m_bEnding) return FALSE;
    m_bEnding = true;
    CTextParm* parm = m_pEditParm;
    CString typed;
    m_pEditor->GetEditText(typed);
    const int accepted = OnAcceptEditData(parm, typed);
    m_bEnding = false;
    if (!accepted) {
        if (m_pEditor) m_pEditor->SelectAllText();
        return FALSE;
    }
    // The subclass may have rewritten the text in the box.
    m_pEditor->GetEditText(typed);
    parm->SetText(typed);
    closeEditor();
    OnEndEdit(parm);
    Invalidate();
    return TRUE;
}

void CVectorViewParm::CancelEdit() {
    if (!m_pEditor) return;
    closeEditor();
    m_nEditState = 0;
    if (GetSafeHwnd()) Invalidate();
}

void CVectorViewParm::closeEditor() {
    m_pEditParm = nullptr;
    CParmEdit* editor = m_pEditor;
    m_pEditor = nullptr;
    // The box loses the focus as it goes; that is no request to end an edit.
    const bool ending = m_bEnding;
    m_bEnding = true;
    if (editor && editor->GetSafeHwnd()) editor->DestroyWindow();
    m_bEnding = ending;
    delete editor;
}

BOOL CVectorViewParm::OnPreEditParm(CTextParm*) { return TRUE; }

void CVectorViewParm::OnEditChanged(CTextParm*) {}

BOOL CVectorViewParm::OnEditChanging(CTextParm*, UINT) { return TRUE; }

int CVectorViewParm::OnAcceptEditData(CTextParm*, CString) { return 1; }

void CVectorViewParm::OnEndEdit(CTextParm*) {}

void CVectorViewParm::OnEditTabDown(CTextParm* parm) {
    const CDrawableArray& drawables = m_document.GetDrawableObjs();
    INT_PTR current = -1;
    for (INT_PTR i = 0; i < drawables.GetSize(); ++i)
        if (drawables[i] == parm) current = i;
    if (!DoEndEdit()) return;
    for (INT_PTR step = 1; step <= drawables.GetSize(); ++step) {
        CDrawable* next = drawables[(current + step) % drawables.GetSize()];
        if (next->IsKindOf(RUNTIME_CLASS(CTextParm))) {
            DoEditParm(static_cast<CTextParm*>(next));
            return;
        }
    }
}

BOOL CVectorViewParm::CanParmEdit() { return TRUE; }

BOOL CVectorViewParm::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
    if (hitTest == HTCLIENT && !GetCommandOperation()->GetHasCommand()) {
        CPoint point;
        GetCursorPos(&point);
        ScreenToClient(&point);
        if (CanParmEdit() && HitTextParm(point)) {
            SetCursor(LoadCursorW(nullptr, IDC_IBEAM));
            return TRUE;
        }
    }
    return CVectorView::OnSetCursor(wnd, hitTest, message);
}

void CVectorViewParm::OnLButtonDown(UINT flags, CPoint point) {
    // An open edit ends first, before the view takes the focus from its box.
    if (!DoEndEdit()) return;
    CVectorView::OnLButtonDown(flags, point);
    if (!CanParmEdit()) return;
    if (CTextParm* parm = HitTextParm(point)) DoEditParm(parm);
}

BOOL CVectorViewParm::OnMouseWheel(UINT flags, short delta, CPoint point) {
    // The box would no longer sit on its text.
    if (!DoEndEdit()) return TRUE;
    return CVectorView::OnMouseWheel(flags, delta, point);
}

void CVectorViewParm::OnDestroy() {
    closeEditor();
    CVectorView::OnDestroy();
}

void CVectorViewParm::OnEditorKillFocus() {
    if (!m_bEnding) PostMessage(kEditorKeyMessage, kFocusLeft);
}

// The focus has left the box for another control when it is neither back in
// the box nor on the top-level window (which takes it for a moment while a
// message box closes) nor nowhere.
bool CVectorViewParm::focusMovedAway() const {
    HWND focus = ::GetFocus();
    return focus && focus != m_pEditor->GetSafeHwnd() && focus != GetAncestor(GetSafeHwnd(), GA_ROOT);
}

LRESULT CVectorViewParm::OnEditorKey(WPARAM key, LPARAM) {
    CTextParm* parm = m_pEditParm;
    if (!parm || !m_pEditor) return 0;
    if (key == kFocusLeft && focusMovedAway()) DoEndEdit();
    if (key == VK_RETURN)
        DoEndEdit();
    else if (key == VK_ESCAPE)
        CancelEdit();
    else if (key == VK_TAB)
        OnEditTabDown(parm);
    return 0;
}

void CVectorViewParm::OnEditorChange() {
    if (m_pEditParm) OnEditChanged(m_pEditParm);
}
