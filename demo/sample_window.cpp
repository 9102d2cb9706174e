#include "sample_window.h"

namespace demo {

namespace {
// Height of the band below the control that holds the two lines.
constexpr int kTextBand = 60;
}  // namespace

BEGIN_MESSAGE_MAP(CSampleWindow, CWnd)
    ON_WM_PAINT()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

BOOL CSampleWindow::CreateFrame(CWnd* owner, const wchar_t* caption, const RECT& place, const wchar_t* hint,
                                int fontHeight) {
    const wchar_t* className = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, LoadCursorW(nullptr, IDC_ARROW),
                                                   reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    m_created = CreateEx(0, className, caption, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, place.left, place.top,
                         place.right - place.left, place.bottom - place.top, owner ? owner->GetSafeHwnd() : nullptr,
                         nullptr);
    if (!m_created) return FALSE;
    m_hint = hint;
    m_font = CreateFontW(-fontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"宋体");
    return TRUE;
}

CRect CSampleWindow::ControlRect() const {
    CRect client;
    GetClientRect(&client);
    return CRect(10, 10, client.right - 10, client.bottom - kTextBand);
}

void CSampleWindow::ReportEdit(const CString& text) {
    m_lastEdit = text;
    Invalidate();
}

void CSampleWindow::OnPaint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(m_hWnd, &ps);
    HGDIOBJ oldFont = SelectObject(dc, m_font);
    SetBkMode(dc, TRANSPARENT);
    CRect client;
    GetClientRect(&client);
    TextOutW(dc, 12, client.bottom - 50, m_hint, m_hint.GetLength());
    TextOutW(dc, 12, client.bottom - 28, m_lastEdit, m_lastEdit.GetLength());
    SelectObject(dc, oldFont);
    EndPaint(m_hWnd, &ps);
}

void CSampleWindow::OnDestroy() {
    if (m_font) DeleteObject(m_font);
    m_font = nullptr;
}

void CSampleWindow::PostNcDestroy() {
    if (m_created) delete this;
}

}  // namespace demo
