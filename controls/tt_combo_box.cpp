#include "controls/tt_combo_box.h"

#include "controls/tt_combo_rules.h"

#include <mfc/module.h>

using namespace controls;

IMPLEMENT_DYNAMIC(CTTComboBox, CComboBox)

BEGIN_MESSAGE_MAP(CTTComboBox, CParmControlComboBox)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_CONTROL_REFLECT(CBN_DROPDOWN, &CTTComboBox::OnDropdown)
    ON_CONTROL_REFLECT_EX(CBN_SELCHANGE, &CTTComboBox::OnSelChange)
    ON_CONTROL_REFLECT_EX(CBN_CLOSEUP, &CTTComboBox::OnCloseUp)
    ON_WM_MOUSEWHEEL()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_MOUSEHOVER, &CTTComboBox::OnMouseOver)
    ON_MESSAGE(WM_MOUSELEAVE, &CTTComboBox::OnMouseLeave)
    ON_MESSAGE(CB_SETCURSEL, &CTTComboBox::OnSetCurSel)
END_MESSAGE_MAP()

const int CTTComboBox::alignLeft = 0;
const int CTTComboBox::alignRight = 1;
const int CTTComboBox::alignMiddle = 2;

CWnd CTTComboBox::m_tipWnd;
CFont CTTComboBox::m_font;
CMap<HWND, HWND, WNDPROC, WNDPROC> CTTComboBox::m_mapWndProc;
CMap<HWND, HWND, CTTComboBox*, CTTComboBox*> CTTComboBox::m_mapCombo;
unsigned int CTTComboBox::m_nDelayTime = 9000;
int CTTComboBox::m_isEnter = 0;
int CTTComboBox::m_OriginalSel = -1;
int CTTComboBox::m_nInstances = 0;

namespace {

const UINT_PTR kHideTimer = 1;
const UINT kTipTextFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;

void trackMouse(HWND window) {
    TRACKMOUSEEVENT track{};
    track.cbSize = sizeof(track);
    track.dwFlags = TME_HOVER | TME_LEAVE;
    track.hwndTrack = window;
    track.dwHoverTime = HOVER_DEFAULT;
    ::TrackMouseEvent(&track);
}

bool insideClient(HWND window, CPoint point) {
    RECT client;
    ::GetClientRect(window, &client);
    return ::PtInRect(&client, point) != FALSE;
}

// A move over a hooked part: tracking is asked for on the first; a move
// outside its client area counts as leaving it. Whether it was inside.
bool followMouse(HWND window, CPoint point, int& entered) {
    if (!entered) {
        trackMouse(window);
        entered = 1;
    }
    if (insideClient(window, point)) return true;
    ::SendMessageW(window, WM_MOUSELEAVE, 0, 0);
    return false;
}

}  // namespace

CTTComboBox::CTTComboBox() {
    m_mapTips.InitHashTable(10);
    ++m_nInstances;
    if (!m_font.GetSafeHandle()) {
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof(metrics);
        ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
        m_font.CreateFontIndirect(&metrics.lfStatusFont);
    }
    CreateTooltipWnd();
}

CTTComboBox::~CTTComboBox() {
    UninstallHooks();
    m_arrDisabled.RemoveAll();
    if (--m_nInstances == 0) DestroyTooltipWnd();
}

// --- the tip window, shared by every instance ---

void CTTComboBox::CreateTooltipWnd() {
    if (::IsWindow(m_tipWnd.GetSafeHwnd())) return;
    if (m_mapWndProc.GetHashTableSize() == 0) {
        m_mapWndProc.InitHashTable(10);
        m_mapCombo.InitHashTable(10);
    }
    const wchar_t* tipClass = AfxRegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW), nullptr, nullptr);
    if (!m_tipWnd.CreateEx(WS_EX_TOOLWINDOW, tipClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr)) return;
    HWND tip = m_tipWnd.GetSafeHwnd();
    auto previous = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(tip, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CTTComboBox::HookTipWndProc)));
    m_mapWndProc.SetAt(tip, previous);
}

void CTTComboBox::DestroyTooltipWnd() {
    HWND tip = m_tipWnd.GetSafeHwnd();
    if (tip) {
        WNDPROC previous = nullptr;
        if (m_mapWndProc.Lookup(tip, previous))
            ::SetWindowLongPtrW(tip, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
        m_tipWnd.DestroyWindow();
    }
    m_mapWndProc.RemoveAll();
    m_mapCombo.RemoveAll();
    m_OriginalSel = -1;
    m_isEnter = 0;
}

LRESULT CTTComboBox::callPrevious(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WNDPROC previous = nullptr;
    if (m_mapWndProc.Lookup(window, previous) && previous)
        return ::CallWindowProcW(previous, window, message, wParam, lParam);
    return ::DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK CTTComboBox::HookTipWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: HandleOnPaint(window); return 0;
    case WM_TIMER:
        if (wParam == kHideTimer) {
            ::KillTimer(window, kHideTimer);
            ::ShowWindow(window, SW_HIDE);
        }
        break;
    case WM_SHOWWINDOW:
        if (!wParam) ::ReleaseCapture();
        break;
    default: break;
    }
    return callPrevious(window, message, wParam, lParam);
}

void CTTComboBox::HandleOnPaint(HWND tip) {
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(tip, &paint);
    RECT client;
    ::GetClientRect(tip, &client);
    HBRUSH back = ::CreateSolidBrush(::GetSysColor(COLOR_INFOBK));
    ::FillRect(dc, &client, back);
    ::DeleteObject(back);
    ::FrameRect(dc, &client, HBRUSH(::GetStockObject(BLACK_BRUSH)));
    wchar_t text[512] = L"";
    ::GetWindowTextW(tip, text, 512);
    int oldMode = ::SetBkMode(dc, TRANSPARENT);
    HGDIOBJ oldFont = ::SelectObject(dc, HFONT(m_font));
    ::DrawTextW(dc, text, -1, &client, kTipTextFormat);
    ::SelectObject(dc, oldFont);
    ::SetBkMode(dc, oldMode);
    ::EndPaint(tip, &paint);
}

void CTTComboBox::leavePart() {
    m_OriginalSel = -1;
    m_isEnter = 0;
    HideTip();
}

void CTTComboBox::HideTip() {
    if (HWND tip = m_tipWnd.GetSafeHwnd()) {
        ::KillTimer(tip, kHideTimer);
        ::ShowWindow(tip, SW_HIDE);
    }
}

void CTTComboBox::ShowTip(HWND source, CRect rect, const CString& text, bool explicitTip, bool keepBottom,
                          bool alwaysCapture) {
    HWND tip = m_tipWnd.GetSafeHwnd();
    if (!tip) return;
    CRect measured = rect;
    HDC dc = ::GetDC(tip);
    HGDIOBJ oldFont = ::SelectObject(dc, HFONT(m_font));
    ::DrawTextW(dc, text.GetString(), text.GetLength(), &measured, DT_CALCRECT | kTipTextFormat);
    ::SelectObject(dc, oldFont);
    ::ReleaseDC(tip, dc);
    if (!NeedsTip(rect.right, measured.right, explicitTip)) {
        HideTip();
        return;
    }
    if (keepBottom) measured.bottom = rect.bottom;
    measured.InflateRect(2, 2);
    POINT corners[2] = {{measured.left, measured.top}, {measured.right, measured.bottom}};
    ::MapWindowPoints(source, nullptr, corners, 2);
    ::SetWindowTextW(tip, text.GetString());
    ::ShowWindow(tip, SW_HIDE);
    if (alwaysCapture || ::GetCapture() != source) ::SetCapture(source);
    ::SetWindowPos(tip, HWND_TOPMOST, corners[0].x, corners[0].y, corners[1].x - corners[0].x,
                   corners[1].y - corners[0].y, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    ::SetTimer(tip, kHideTimer, m_nDelayTime, nullptr);
}

// --- the hooked list and edit ---

void CTTComboBox::PreSubclassWindow() {
    CParmControlComboBox::PreSubclassWindow();
    if (m_bToolTip == 1) InstallHookForListboxAndEditbox();
}

void CTTComboBox::InstallHookForListboxAndEditbox() {
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    if (!::GetComboBoxInfo(m_hWnd, &info)) return;
    m_rcButton = info.rcButton;
    m_hListBox = info.hwndList;
    m_hEditBox = info.hwndItem;
    auto hook = [this](HWND window, WNDPROC procedure) {
        if (!window || window == m_hWnd) return;
        auto previous = reinterpret_cast<WNDPROC>(
            ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
        m_mapWndProc.SetAt(window, previous);
        m_mapCombo.SetAt(window, this);
    };
    hook(m_hListBox, &CTTComboBox::HookListboxWndProc);
    hook(m_hEditBox, &CTTComboBox::HookEditboxWndProc);
}

void CTTComboBox::UninstallHooks() {
    for (HWND window : {m_hListBox, m_hEditBox}) {
        if (!window) continue;
        WNDPROC previous = nullptr;
        if (m_mapWndProc.Lookup(window, previous) && ::IsWindow(window))
            ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
        m_mapWndProc.RemoveKey(window);
        m_mapCombo.RemoveKey(window);
    }
    m_hListBox = m_hEditBox = nullptr;
}

void CTTComboBox::OnDestroy() {
    UninstallHooks();
    HideTip();
    CParmControlComboBox::OnDestroy();
}

LRESULT CALLBACK CTTComboBox::HookListboxWndProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
    CTTComboBox* owner = nullptr;
    m_mapCombo.Lookup(list, owner);
    const CPoint point(short(LOWORD(lParam)), short(HIWORD(lParam)));
    switch (message) {
    case WM_MOUSEMOVE: {
        if (followMouse(list, point, m_isEnter) && owner) owner->HandleListboxMouseMove(list, point);
        // The list's selection follows the pointer, onto disabled items too.
        const LRESULT result = callPrevious(list, message, wParam, lParam);
        if (owner) owner->noteAllowedSelection();
        return result;
    }
    case WM_MOUSELEAVE: leavePart(); break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:  // a dropped list picks the item under the pointer on release
        if (owner && insideClient(list, point)) {
            DWORD hit = DWORD(::SendMessageW(list, LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y)));
            if (!HIWORD(hit) && IsDisabled(owner->m_arrDisabled, int(LOWORD(hit)))) return 1;
        }
        break;
    case WM_CAPTURECHANGED: return 1;
    case WM_SHOWWINDOW:
        if (owner) {
            if (wParam == 1)
                owner->AlignListBoxWithCombo();
            else
                owner->m_bListAligned = false;
        }
        break;
    case WM_WINDOWPOSCHANGED: {
        // A list shown by SetWindowPos gets no WM_SHOWWINDOW: it is aligned
        // once shown and placed.
        LRESULT result = callPrevious(list, message, wParam, lParam);
        const UINT flags = reinterpret_cast<const WINDOWPOS*>(lParam)->flags;
        if (owner && (flags & SWP_SHOWWINDOW)) owner->AlignListBoxWithCombo();
        if (owner && (flags & SWP_HIDEWINDOW)) owner->m_bListAligned = false;
        return result;
    }
    default: break;
    }
    return callPrevious(list, message, wParam, lParam);
}

LRESULT CALLBACK CTTComboBox::HookEditboxWndProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    CTTComboBox* owner = nullptr;
    m_mapCombo.Lookup(edit, owner);
    const CPoint point(short(LOWORD(lParam)), short(HIWORD(lParam)));
    switch (message) {
    case WM_MOUSEMOVE: followMouse(edit, point, m_isEnter); break;
    case WM_MOUSEHOVER:
        if (owner) owner->HandleEditboxMouseOver(edit);
        break;
    case WM_MOUSELEAVE:
        m_OriginalSel = -1;
        m_isEnter = 0;
        HideTip();
        break;
    default: break;
    }
    return callPrevious(edit, message, wParam, lParam);
}

bool CTTComboBox::explicitTip(int position, CString& text) const { return m_mapTips.Lookup(position, text) != FALSE; }

void CTTComboBox::HandleListboxMouseMove(HWND list, CPoint point) {
    DWORD hit = DWORD(::SendMessageW(list, LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y)));
    if (HIWORD(hit)) return;
    const int item = int(LOWORD(hit));
    if (item >= GetCount() || item == m_OriginalSel) return;
    m_OriginalSel = item;
    CString text;
    const bool own = explicitTip(item, text);
    if (!own) GetLBText(item, text);
    CRect rect;
    ::SendMessageW(list, LB_GETITEMRECT, WPARAM(item), LPARAM(&rect));
    ShowTip(list, rect, text, own, false, false);
}

void CTTComboBox::HandleEditboxMouseOver(HWND edit) {
    wchar_t text[512] = L"";
    ::GetWindowTextW(edit, text, 512);
    CRect rect;
    ::GetClientRect(edit, &rect);
    ShowTip(edit, rect, text, false, true, true);
}

LRESULT CTTComboBox::OnMouseOver(WPARAM, LPARAM) {
    if (!m_bToolTip) return 0;
    CRect rect;
    GetClientRect(&rect);
    rect.DeflateRect(2, 2);
    rect.right -= m_rcButton.Width();
    CString text;
    const bool own = explicitTip(GetCurSel(), text);
    if (!own) text = GetWindowText();
    ShowTip(m_hWnd, rect, text, own, true, true);
    return 0;
}

void CTTComboBox::OnMouseMove(UINT flags, CPoint point) {
    followMouse(m_hWnd, point, m_isEnter);
    CParmControlComboBox::OnMouseMove(flags, point);
}

LRESULT CTTComboBox::OnMouseLeave(WPARAM, LPARAM) {
    m_isEnter = 0;
    HideTip();
    return 0;
}

void CTTComboBox::OnLButtonDown(UINT flags, CPoint point) {
    if (::IsWindowVisible(m_tipWnd.GetSafeHwnd())) ::ReleaseCapture();
    CParmControlComboBox::OnLButtonDown(flags, point);
}

void CTTComboBox::OnDropdown() {}

void CTTComboBox::AlignListBoxWithCombo() {
    // Once each time the list drops.
    if (!m_hListBox || m_bListAligned) return;
    m_bListAligned = true;
    CRect client;
    GetClientRect(&client);
    const int shift = ListShift(m_nAlignStyle, GetDroppedWidth(), client.Width());
    RECT list;
    ::GetWindowRect(m_hListBox, &list);
    ::MoveWindow(m_hListBox, list.left - shift, list.top, list.right - list.left, list.bottom - list.top, TRUE);
}

// --- disabled items ---

int CTTComboBox::SetDisabledItem(int position, int flag) {
    return SetDisabled(m_arrDisabled, position, flag, GetCount()) ? 1 : 0;
}

void CTTComboBox::keepAllowedSelection(int step) {
    const int selected = GetCurSel();
    const int allowed = AllowedItem(m_arrDisabled, selected, step, GetCount(), m_nLastAllowed);
    if (allowed != selected) SetCurSel(allowed);
    m_nLastAllowed = GetCurSel();
}

void CTTComboBox::noteAllowedSelection() {
    const int selected = GetCurSel();
    if (selected >= 0 && !IsDisabled(m_arrDisabled, selected)) m_nLastAllowed = selected;
}

LRESULT CTTComboBox::OnSetCurSel(WPARAM, LPARAM) {
    const LRESULT result = Default();
    noteAllowedSelection();
    return result;
}

BOOL CTTComboBox::OnCloseUp() {
    // A list closed over a disabled item it pointed at keeps the last allowed one.
    if (IsDisabled(m_arrDisabled, GetCurSel())) SetCurSel(m_nLastAllowed);
    noteAllowedSelection();
    return FALSE;  // the parent hears of it too
}

BOOL CTTComboBox::OnSelChange() {
    if (m_bWheeling) return FALSE;  // the wheel's own step follows
    const int selected = GetCurSel();
    keepAllowedSelection(selected >= m_nLastAllowed ? 1 : -1);
    return FALSE;  // the parent hears of the change too
}

BOOL CTTComboBox::OnMouseWheel(UINT, short delta, CPoint) {
    m_bWheeling = true;
    LRESULT result = Default();
    m_bWheeling = false;
    if (GetCurSel() != -1) keepAllowedSelection(delta < 0 ? 1 : -1);
    return BOOL(result);
}

// --- lists and tips ---

void CTTComboBox::SetDataList(CString list) {
    m_arrDisabled.RemoveAll();
    m_mapTips.RemoveAll();
    m_nLastAllowed = -1;
    CParmControlComboBox::SetDataList(list);
}

void CTTComboBox::FreeDataList() {
    m_arrDisabled.RemoveAll();
    m_mapTips.RemoveAll();
    m_nLastAllowed = -1;
    CParmControlComboBox::FreeDataList();
}

void CTTComboBox::SetTipText(int position, LPCWSTR text) {
    if (!m_hListBox) return;
    if (text)
        m_mapTips.SetAt(position, CString(text));
    else
        m_mapTips.RemoveKey(position);
}

CWnd* CTTComboBox::GetEditBox() { return ::IsWindow(m_hEditBox) ? CWnd::FromHandle(m_hEditBox) : nullptr; }
CWnd* CTTComboBox::GetListBox() { return ::IsWindow(m_hListBox) ? CWnd::FromHandle(m_hListBox) : nullptr; }

BOOL CTTComboBox::PreTranslateMessage(MSG* msg) {
    // Every tip comes from the shared tip window: nothing is relayed.
    return CWnd::PreTranslateMessage(msg);
}

// --- owner drawing ---

void CTTComboBox::DrawItem(LPDRAWITEMSTRUCT item) {
    if (int(item->itemID) < 0 || int(item->itemID) >= GetCount()) return;
    CString text;
    GetLBText(int(item->itemID), text);
    HDC dc = item->hDC;
    const COLORREF oldText = ::GetTextColor(dc);
    const COLORREF oldBack = ::GetBkColor(dc);
    const bool disabled = IsDisabled(m_arrDisabled, int(item->itemID));
    if ((item->itemState & ODS_SELECTED) && !disabled) {
        ::SetTextColor(dc, ::GetSysColor(COLOR_HIGHLIGHTTEXT));
        ::SetBkColor(dc, ::GetSysColor(COLOR_HIGHLIGHT));
        HBRUSH fill = ::CreateSolidBrush(::GetSysColor(COLOR_HIGHLIGHT));
        ::FillRect(dc, &item->rcItem, fill);
        ::DeleteObject(fill);
    } else {
        HBRUSH fill = ::CreateSolidBrush(oldBack);
        ::FillRect(dc, &item->rcItem, fill);
        ::DeleteObject(fill);
    }
    if (item->itemState & ODS_DISABLED) ::SetTextColor(dc, ::GetSysColor(COLOR_GRAYTEXT));
    RECT rect = item->rcItem;
    ::DrawTextW(dc, text.GetString(), text.GetLength(), &rect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    ::SetTextColor(dc, oldText);
    ::SetBkColor(dc, oldBack);
}

void CTTComboBox::MeasureItem(LPMEASUREITEMSTRUCT) {}
