/*
 * Shows one drawing in a window that refits on load and resize and zooms with the mouse wheel. The
 * document and the painter share m_coordTran: ZoomAll and OnMouseWheel change its scale and
 * origin, and VectorPaint then draws through it. LoadFile may run before Create, because Create
 * does the fit that a missing window made ZoomAll skip.
 */
#include "vectorview/vector_view.h"

#include "drawing_painter.h"

#include <mfc/module.h>

#include <cmath>

namespace {

// Each wheel notch scales the drawing by this factor.
constexpr double kWheelZoomFactor = 1.2;

}  // namespace

IMPLEMENT_DYNCREATE(CVectorView, CWnd)

BEGIN_MESSAGE_MAP(CVectorView, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_SETCURSOR()
    ON_WM_CHAR()
    ON_WM_MOUSEWHEEL()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CVectorView::CVectorView() { m_document.SetVectorViewCoordTran(&m_coordTran); }

CVectorView::~CVectorView() = default;

BOOL CVectorView::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    // Dialog items of the class "CVectorView" (registered by the library that
    // places them) are subclassed instead.
    const wchar_t* className = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                                                   LoadCursorW(nullptr, IDC_ARROW),
                                                   reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1), nullptr);
    if (!className) return FALSE;
    if (style == 0) style = WS_CHILD | WS_VISIBLE | WS_BORDER;
    if (!CWnd::Create(className, L"", style | WS_CHILD | WS_CLIPCHILDREN, rect, parent, id)) return FALSE;
    // Repeats the fit for a document loaded while there was no window.
    ZoomAll();
    return TRUE;
}

BOOL CVectorView::LoadFile(const BYTE* data, size_t length, CString* error) {
    if (!m_document.LoadFromBuffer(data, length, error)) return FALSE;
    ZoomAll();
    if (GetSafeHwnd()) Invalidate();
    return TRUE;
}

void CVectorView::ZoomAll() {
    if (!GetSafeHwnd()) return;
    CRect client;
    GetClientRect(&client);
    m_coordTran.ZoomExtents(m_document.GetExtents(), client, m_nZoomAllMargin);
}

void CVectorView::VectorPaint(CDC* dc) {
    CRect client;
    GetClientRect(&client);
    dc->FillSolidRect(&client, GetSysColor(COLOR_WINDOW));
    kwvectorview::PaintDrawing(*dc, m_document, m_coordTran);
}

void CVectorView::OnPaint() {
    CPaintDC dc(this);
    VectorPaint(&dc);
}

// VectorPaint fills the whole client area.
BOOL CVectorView::OnEraseBkgnd(CDC*) { return TRUE; }

// A resize refits the whole drawing, so a zoom made with the wheel is lost here.
void CVectorView::OnSize(UINT, int, int) { ZoomAll(); }

BOOL CVectorView::OnSetCursor(CWnd*, UINT hitTest, UINT) {
    if (hitTest != HTCLIENT) return BOOL(Default());
    SetCursor(LoadCursorW(nullptr, IDC_CROSS));
    return TRUE;
}

void CVectorView::OnChar(UINT, UINT, UINT) { Default(); }

BOOL CVectorView::OnMouseWheel(UINT, short delta, CPoint point) {
    // Wheel messages carry screen coordinates, while the origin below is in client coordinates.
    ScreenToClient(&point);
    // A delta of 120 (one notch) gives 1.2, -120 gives 1/1.2, and 60 from a fine wheel gives about
    // 1.095, so two half steps equal one notch.
    const double factor = std::pow(kWheelZoomFactor, double(delta) / WHEEL_DELTA);
    const double oldScale = m_coordTran.GetScale();
    if (!m_coordTran.SetScale(oldScale * factor)) return TRUE;
    // The drawing point under the cursor stays where it is.
    const double applied = m_coordTran.GetScale() / oldScale;
    const CGePoint2d origin = m_coordTran.GetDeviceOrigin();
    // With the cursor at x 300, the origin at 100 and a ratio of 1.2, the new origin is 300 - 200
    // * 1.2 = 60.
    m_coordTran.SetDeviceOrigin(
        CGePoint2d(point.x - (point.x - origin.x) * applied, point.y - (point.y - origin.y) * applied));
    Invalidate();
    return TRUE;
}

// Windows sends wheel and key messages to the focused window, so a click makes the view receive
// them.
void CVectorView::OnLButtonDown(UINT, CPoint) { SetFocus(); }
