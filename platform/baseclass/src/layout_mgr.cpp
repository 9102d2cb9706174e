#include "baseclass/layout_mgr.h"

namespace {

int scaled(LONG value, LONG from, LONG to) { return MulDiv(value, to, from); }

}  // namespace

CRect ScaleLayoutRect(const CRect& rect, CSize from, CSize to) {
    if (from.cx <= 0 || from.cy <= 0) return rect;
    return CRect(scaled(rect.left, from.cx, to.cx), scaled(rect.top, from.cy, to.cy),
                 scaled(rect.right, from.cx, to.cx), scaled(rect.bottom, from.cy, to.cy));
}

CLayoutMgr::CLayoutMgr(bool resizable) : m_resizable(resizable) {}

CLayoutMgr::~CLayoutMgr() = default;

void CLayoutMgr::InitLayout(CWnd* window) {
    m_owner = nullptr;
    m_laidOut = nullptr;
    m_controls.clear();
    if (!m_resizable || !window || !window->m_hWnd) return;
    CRect client;
    window->GetClientRect(&client);
    if (!(window->GetStyle() & WS_THICKFRAME)) {
        // The border takes its room from the window, not from the client area.
        window->ModifyStyle(0, WS_THICKFRAME);
        CRect frame = client;
        ::AdjustWindowRectEx(&frame, window->GetStyle(), FALSE, window->GetExStyle());
        window->SetWindowPos(nullptr, 0, 0, frame.Width(), frame.Height(),
                             SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        window->GetClientRect(&client);
    }
    CRect whole;
    window->GetWindowRect(&whole);
    m_smallest = whole.Size();
    m_client = client.Size();
    for (HWND child = ::GetWindow(window->m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        CRect rect;
        ::GetWindowRect(child, &rect);
        ::MapWindowPoints(nullptr, window->m_hWnd, reinterpret_cast<LPPOINT>(&rect), 2);
        m_controls.push_back({child, rect});
    }
    m_owner = window;
    m_laidOut = window->m_hWnd;
}

bool CLayoutMgr::isLaidOut() const { return m_owner && m_laidOut && m_owner->m_hWnd == m_laidOut; }

void CLayoutMgr::ResizeLayout(UINT type, int cx, int cy) {
    if (!isLaidOut() || type == SIZE_MINIMIZED) return;
    for (const Control& control : m_controls) {
        const CRect rect = ScaleLayoutRect(control.rect, m_client, CSize(cx, cy));
        ::SetWindowPos(control.window, nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                       SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Group boxes and labels leave traces where they stood.
    ::InvalidateRect(m_laidOut, nullptr, TRUE);
}

void CLayoutMgr::LimitTrackSize(MINMAXINFO* info) const {
    if (!isLaidOut()) return;
    info->ptMinTrackSize.x = m_smallest.cx;
    info->ptMinTrackSize.y = m_smallest.cy;
}
