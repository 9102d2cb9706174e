/*
 * Ties window handles to CWnd objects and carries messages to their handlers. CreateEx hooks the
 * creation so that SubclassWindow can install AfxWndProc before WM_NCCREATE arrives. From then on
 * messages pass through WindowProc and OnWndMsg to the message maps, with those that concern a
 * child control offered to that control first. What is left unhandled goes to the window's earlier
 * procedure. The handle maps, the creation hook and the current message are per thread, so an
 * object is found only on the thread that attached it.
 */
#include "mfc/wnd.h"

#include "mfc/app.h"
#include "mfc/dialog.h"
#include "mfc/exceptions.h"
#include "mfc/gdi.h"
#include "mfc/imagelist.h"
#include "mfc/menu.h"
#include "mfc/module.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)
IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

namespace {

// Windows are used from the thread that made them; the maps are per thread.
struct ThreadState {
    // Objects tied to a window by Attach. The map does not own them, and an object removes its
    // entry through Detach.
    std::unordered_map<HWND, CWnd*> permanent;
    // Wrappers made by FromHandle for windows without an object. The map owns them until
    // DeleteTempMap.
    std::unordered_map<HWND, CWnd*> temporary;
    // The object that waits for the next window created on this thread. It is null again once
    // cbtProc has taken it.
    CWnd* hookTarget = nullptr;
    HHOOK cbtHook = nullptr;
    MSG current{};
};

ThreadState& threadState() {
    static thread_local ThreadState s;
    return s;
}

// Classes of an extension module are registered with its own instance; a
// window of such a class is created with the module that has the class.
HINSTANCE instanceForClass(LPCWSTR className) {
    WNDCLASSW wc;
    HINSTANCE resource = AfxGetResourceHandle();
    // An extension's class is found only under the extension's own instance, so the resource
    // handle is used if it knows the class. GetClassInfoW serves as a test here and wc is not
    // read.
    if (className && resource != AfxGetInstanceHandle() && GetClassInfoW(resource, className, &wc)) return resource;
    return AfxGetInstanceHandle();
}

void attachToWindow(CWnd* wnd, HWND hwnd) {
    wnd->m_hWnd = hwnd;
    threadState().permanent[hwnd] = wnd;
}

// Saves the message being handled so that Default() can pass it on.
class CurrentMessage {
public:
    // Window procedures nest: a handler that sends a message enters AfxWndProc again before it
    // returns. Restoring the saved message lets the outer handler still call Default() with its
    // own message afterwards.
    CurrentMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) : m_saved(threadState().current) {
        threadState().current = MSG{hwnd, message, wParam, lParam, 0, {}};
    }
    ~CurrentMessage() { threadState().current = m_saved; }

private:
    MSG m_saved;
};

// WM_CTLCOLORMSGBOX to WM_CTLCOLORSTATIC: a control asks its parent for its colours.
bool isControlColour(UINT message) { return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC; }

LRESULT CALLBACK cbtProc(int code, WPARAM wParam, LPARAM lParam) {
    ThreadState& s = threadState();
    // This hook code comes before WM_NCCREATE, so an object subclassed here also sees WM_NCCREATE
    // and WM_CREATE.
    if (code == HCBT_CREATEWND && s.hookTarget) {
        HWND hwnd = reinterpret_cast<HWND>(wParam);
        CWnd* wnd = s.hookTarget;
        // Cleared before anything else happens, because the new window may create children while
        // it handles WM_CREATE, and those must not be attached to the same object. The null also
        // tells AfxUnhookWindowCreate that a window came.
        s.hookTarget = nullptr;
        wnd->SubclassWindow(hwnd);
    }
    return CallNextHookEx(s.cbtHook, code, wParam, lParam);
}

}  // namespace

// ---------------------------------------------------------------------------
// CCmdTarget

CCmdTarget::~CCmdTarget() = default;

// The root of the map chain. The entry with a null pfn ends the table, and the null base function
// ends the walk in DispatchMessageMap.
const AFX_MSGMAP* PASCAL CCmdTarget::GetThisMessageMap() {
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

BOOL CCmdTarget::DispatchMessageMap(UINT message, UINT code, UINT id, AFX_MSGCALL& call) {
    // GetMessageMap is virtual, so the walk begins with the most derived class and its handlers
    // come before those of its bases.
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn; ++e) {
            if (e->nMessage != message || e->nCode != code) continue;
            // Two zeros match any id, otherwise the range is inclusive: 100 and 105 accept 100 to
            // 105. An entry for the single id 100 needs 100 in both fields, since with nLastID 0
            // nothing would match.
            if (e->nID != 0 || e->nLastID != 0)
                if (id < e->nID || id > e->nLastID) continue;
            // A handler that returns FALSE declines the message, and the search goes on through
            // later entries and base classes.
            if (e->pfn(this, *e, call)) return TRUE;
        }
    }
    return FALSE;
}

BOOL CCmdTarget::OnCmdMsg(UINT id, int code, AFX_MSGCALL& call) {
    return DispatchMessageMap(WM_COMMAND, UINT(code), id, call);
}

void CCmdTarget::BeginWaitCursor() { ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT)); }
void CCmdTarget::EndWaitCursor() { ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW)); }

// ---------------------------------------------------------------------------
// CWnd: handle map and subclassing

CWnd::CWnd() : m_hWnd(nullptr), m_pfnSuper(nullptr) {}

CWnd::~CWnd() {
    // An object that dies before its window takes the window with it.
    if (m_hWnd && FromHandlePermanent(m_hWnd) == this) {
        if (::IsWindow(m_hWnd)) ::DestroyWindow(m_hWnd);
        // A subclassed window has normally been detached by WM_NCDESTROY already. This covers an
        // object that was only attached and never saw that message.
        if (m_hWnd) Detach();
    }
}

CWnd* PASCAL CWnd::FromHandlePermanent(HWND hwnd) {
    if (!hwnd) return nullptr;
    auto& map = threadState().permanent;
    auto it = map.find(hwnd);
    return it == map.end() ? nullptr : it->second;
}

// Returns null only for a null handle. A pointer to a temporary wrapper is valid until
// DeleteTempMap, which AfxPumpMessage runs whenever the queue is empty, so it must not be stored.
CWnd* PASCAL CWnd::FromHandle(HWND hwnd) {
    if (!hwnd) return nullptr;
    if (CWnd* wnd = FromHandlePermanent(hwnd)) return wnd;
    auto& temp = threadState().temporary;
    auto it = temp.find(hwnd);
    if (it != temp.end()) return it->second;
    CWnd* wnd = new CWnd;
    wnd->m_hWnd = hwnd;
    temp[hwnd] = wnd;
    return wnd;
}

void PASCAL CWnd::DeleteTempMap() {
    auto& temp = threadState().temporary;
    for (auto& [hwnd, wnd] : temp) {
        // With its handle cleared, the wrapper's destructor cannot touch the window, which does
        // not belong to it.
        wnd->m_hWnd = nullptr;
        delete wnd;
    }
    temp.clear();
}

BOOL CWnd::Attach(HWND hwnd) {
    // An object has at most one window, and a window at most one permanent object on the thread.
    // Either one already being taken makes the call fail.
    if (!hwnd || m_hWnd || FromHandlePermanent(hwnd)) return FALSE;
    attachToWindow(this, hwnd);
    return TRUE;
}

HWND CWnd::Detach() {
    HWND hwnd = m_hWnd;
    if (hwnd) {
        auto& map = threadState().permanent;
        auto it = map.find(hwnd);
        if (it != map.end() && it->second == this) map.erase(it);
    }
    m_hWnd = nullptr;
    return hwnd;
}

BOOL CWnd::SubclassWindow(HWND hwnd) {
    if (!Attach(hwnd)) return FALSE;
    // The handle is already set at this point but messages do not reach the object yet, so an
    // override can prepare the window undisturbed.
    PreSubclassWindow();
    WNDPROC old = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
    // If AfxWndProc was already installed it must not become its own m_pfnSuper, or DefWindowProc
    // would call it again without end.
    if (old != &AfxWndProc) m_pfnSuper = old;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    if (!parent) return FALSE;
    HWND child = ::GetDlgItem(parent->m_hWnd, int(id));
    return child ? SubclassWindow(child) : FALSE;
}

HWND CWnd::UnsubclassWindow() {
    if (!m_hWnd) return nullptr;
    // The earlier procedure goes back while m_hWnd is still known, as Detach clears it. The window
    // itself lives on and its handle is returned.
    if (m_pfnSuper) SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = nullptr;
    return Detach();
}

// ---------------------------------------------------------------------------
// CWnd: creation

void AfxHookWindowCreate(CWnd* wnd) {
    ThreadState& s = threadState();
    // The hook covers this thread only, and one that is already set is used again. Each call needs
    // a matching AfxUnhookWindowCreate, which removes the hook.
    if (!s.cbtHook) s.cbtHook = SetWindowsHookExW(WH_CBT, cbtProc, nullptr, GetCurrentThreadId());
    s.hookTarget = wnd;
}

BOOL AfxUnhookWindowCreate() {
    ThreadState& s = threadState();
    // cbtProc clears the target when it takes it, so a target that is still set means no window
    // was created for the object.
    BOOL attached = s.hookTarget == nullptr;
    s.hookTarget = nullptr;
    if (s.cbtHook) {
        UnhookWindowsHookEx(s.cbtHook);
        s.cbtHook = nullptr;
    }
    return attached;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCTW&) { return TRUE; }

BOOL CWnd::CreateEx(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menuOrId, LPVOID param) {
    CREATESTRUCTW cs{};
    cs.dwExStyle = exStyle;
    cs.lpszClass = className;
    cs.lpszName = windowName;
    cs.style = LONG(style);
    cs.x = x;
    cs.y = y;
    cs.cx = width;
    cs.cy = height;
    cs.hwndParent = parent;
    cs.hMenu = menuOrId;
    cs.hInstance = instanceForClass(className);
    cs.lpCreateParams = param;
    // An override may change cs, since the call below reads its values from there. FALSE cancels
    // the creation before any hook is set.
    if (!PreCreateWindow(cs)) return FALSE;
    AfxHookWindowCreate(this);
    HWND hwnd = CreateWindowExW(cs.dwExStyle, cs.lpszClass, cs.lpszName, DWORD(cs.style), cs.x, cs.y, cs.cx, cs.cy,
                                cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    AfxUnhookWindowCreate();
    // The null test must stay first. A failed creation can already have run PostNcDestroy, where
    // an override may have deleted this object, and then m_hWnd must not be read.
    return hwnd != nullptr && m_hWnd == hwnd;
}

BOOL CWnd::Create(LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id, void*) {
    // A child window has no menu, and the system takes its id through the same parameter. The
    // rectangle becomes a size: left 10 and right 110 give a width of 100.
    return CreateEx(0, className, windowName, style | WS_CHILD, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr, reinterpret_cast<HMENU>(UINT_PTR(id)));
}

BOOL CWnd::DestroyWindow() {
    if (!m_hWnd) return FALSE;
    return ::DestroyWindow(m_hWnd);
}

// ---------------------------------------------------------------------------
// CWnd: messages

LRESULT CALLBACK AfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* wnd = CWnd::FromHandlePermanent(hwnd);
    // A window that has no object on this thread still gets default handling.
    if (!wnd) return DefWindowProcW(hwnd, message, wParam, lParam);
    CurrentMessage current(hwnd, message, wParam, lParam);
    LRESULT result = 0;
    try {
        result = wnd->WindowProc(message, wParam, lParam);
    } catch (CException* e) {
        // An exception must not cross the system's window procedure frames.
        OutputDebugStringW(e->GetMessageText(L"unhandled exception in a window procedure").GetString());
        e->Delete();
    }
    // This is the last message a window receives, so the object lets go of the handle here.
    // PostNcDestroy must come last, because an override may delete the object, and wnd is not used
    // after it.
    if (message == WM_NCDESTROY) {
        WNDPROC super = wnd->m_pfnSuper;
        // The procedure is put back only while AfxWndProc is still the outermost one. Otherwise a
        // later subclass of the same window would be cut off.
        if (super && reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hwnd, GWLP_WNDPROC)) == &AfxWndProc)
            SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(super));
        wnd->m_pfnSuper = nullptr;
        wnd->Detach();
        wnd->PostNcDestroy();
    }
    return result;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
    return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The earlier procedure may be a special handle instead of a plain address, which
    // CallWindowProcW resolves, so it is never called directly.
    if (m_pfnSuper) return CallWindowProcW(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() {
    // Valid only while a message is being handled. The original parameters are used, so changes a
    // handler made to its own arguments are not passed on.
    const MSG& m = threadState().current;
    return DefWindowProc(m.message, m.wParam, m.lParam);
}

BOOL PASCAL CWnd::ReflectChildNotify(HWND child, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // Only a permanent object can have handlers of its own, so no temporary wrapper is made for
    // the control.
    CWnd* control = FromHandlePermanent(child);
    return control && control->OnChildNotify(message, wParam, lParam, result);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    AFX_MSGCALL call{message, wParam, lParam, 0};
    // Reflected messages are looked up under WM_REFLECT_BASE plus their number. This keeps a
    // control's handler for its own notification apart from its handlers for the same message sent
    // by its children.
    BOOL handled = FALSE;
    switch (message) {
    case WM_COMMAND: handled = DispatchMessageMap(WM_REFLECT_BASE + WM_COMMAND, HIWORD(wParam), 0, call); break;
    case WM_NOTIFY:
        handled = DispatchMessageMap(WM_REFLECT_BASE + WM_NOTIFY, reinterpret_cast<NMHDR*>(lParam)->code, 0, call);
        break;
    default:
        // The control colour messages share one reflected number: WM_CTLCOLOREDIT and
        // WM_CTLCOLORSTATIC both arrive as WM_REFLECT_BASE + WM_CTLCOLOR. The real message stays
        // in call.
        handled = DispatchMessageMap(WM_REFLECT_BASE + (isControlColour(message) ? WM_CTLCOLOR : message), 0, 0, call);
        break;
    }
    if (handled && result) *result = call.result;
    return handled;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT id = LOWORD(wParam);
    int code = HIWORD(wParam);
    HWND control = reinterpret_cast<HWND>(lParam);
    if (control) {
        LRESULT ignored = 0;
        // The control's result is dropped because OnWndMsg answers a handled WM_COMMAND with 0.
        if (ReflectChildNotify(control, WM_COMMAND, wParam, lParam, &ignored)) return TRUE;
    } else {
        // An accelerator arrives with 1 in the high word and a menu item with 0. Using 0 for both
        // lets one map entry serve them.
        code = 0;  // menu commands and accelerators
    }
    AFX_MSGCALL call{WM_COMMAND, wParam, lParam, 0};
    return OnCmdMsg(id, code, call);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
    if (!header) return FALSE;
    // The control gets its own notification first, and if it handles it the parent's map is not
    // searched. Otherwise the parent looks for an entry by notification code and control id.
    if (header->hwndFrom && ReflectChildNotify(header->hwndFrom, WM_NOTIFY, wParam, lParam, result)) return TRUE;
    AFX_MSGCALL call{WM_NOTIFY, wParam, lParam, 0};
    if (!DispatchMessageMap(WM_NOTIFY, header->code, UINT(header->idFrom), call)) return FALSE;
    *result = call.result;
    return TRUE;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (isControlColour(message)) {
        // The control may colour itself; else the parent's ON_WM_CTLCOLOR
        // handles every kind under the one map message WM_CTLCOLOR.
        if (ReflectChildNotify(reinterpret_cast<HWND>(lParam), message, wParam, lParam, result)) return TRUE;
        AFX_MSGCALL call{message, wParam, lParam, 0};
        if (!DispatchMessageMap(WM_CTLCOLOR, 0, 0, call)) return FALSE;
        *result = call.result;
        return TRUE;
    }
    switch (message) {
    case WM_COMMAND:
        if (OnCommand(wParam, lParam)) {
            *result = 0;
            return TRUE;
        }
        // FALSE sends the command on to DefWindowProc, with no second look in the maps under id 0.
        return FALSE;
    case WM_NOTIFY: return OnNotify(wParam, lParam, result);
    // WM_MEASUREITEM carries a control id but no window handle, so the control is looked up, and
    // wParam 0 means a menu. When a menu item is drawn, hwndItem holds the menu's handle, which
    // has no CWnd, so the message goes on to this window's own map.
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_COMPAREITEM:
    case WM_DELETEITEM: {
        // Owner-drawn controls paint and measure themselves.
        HWND control = message == WM_DRAWITEM ? reinterpret_cast<DRAWITEMSTRUCT*>(lParam)->hwndItem
                       : message == WM_MEASUREITEM
                           ? (wParam ? ::GetDlgItem(m_hWnd, int(reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->CtlID))
                                     : nullptr)
                       : message == WM_COMPAREITEM ? reinterpret_cast<COMPAREITEMSTRUCT*>(lParam)->hwndItem
                                                   : reinterpret_cast<DELETEITEMSTRUCT*>(lParam)->hwndItem;
        if (control && ReflectChildNotify(control, message, wParam, lParam, result)) return TRUE;
        break;
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
        // lParam names a scroll bar control. It is 0 for the window's own scroll bars, which go
        // straight to the map below.
        if (lParam && ReflectChildNotify(reinterpret_cast<HWND>(lParam), message, wParam, lParam, result)) return TRUE;
        break;
    default: break;
    }
    // Ordinary messages are looked up with code 0 and id 0, so their map entries must have 0 in
    // those fields.
    AFX_MSGCALL call{message, wParam, lParam, 0};
    if (!DispatchMessageMap(message, 0, 0, call)) return FALSE;
    *result = call.result;
    return TRUE;
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }
void CWnd::PreSubclassWindow() {}
void CWnd::PostNcDestroy() {}

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

int CWnd::OnCreate(LPCREATESTRUCT) { return int(Default()); }
// The arguments of these default handlers are there for overrides. Default() passes on the stored
// message, so an override that calls the base version with other values does not change what the
// system sees.
void CWnd::OnDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return BOOL(Default()); }
HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT) { return reinterpret_cast<HBRUSH>(Default()); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return BOOL(Default()); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return BOOL(Default()); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnCancelMode() { Default(); }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendMessageW(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::PostMessageW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendDlgItemMessageW(m_hWnd, id, message, wParam, lParam);
}

BOOL CWnd::IsDialogMessage(MSG* msg) { return ::IsDialogMessageW(m_hWnd, msg); }

BOOL CWnd::UpdateData(BOOL save) {
    // save gives the direction: TRUE moves the controls' contents into the members, FALSE the
    // other way. An exception stops the exchange and gives FALSE, and nothing here takes back what
    // was moved before it.
    CDataExchange dx(this, save);
    try {
        DoDataExchange(&dx);
    } catch (CException* e) {
        OutputDebugStringW(e->GetMessageText(L"data exchange failed").GetString());
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

// ---------------------------------------------------------------------------
// CWnd: thin wrappers

CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
// Only a top-level window has an owner in this sense. A child window gives null.
CWnd* CWnd::GetOwner() const { return FromHandle(::GetWindow(m_hWnd, GW_OWNER)); }
CWnd* CWnd::GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }
int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
CWnd* PASCAL CWnd::GetFocus() { return FromHandle(::GetFocus()); }
CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }

void CWnd::SetWindowText(LPCWSTR text) { ::SetWindowTextW(m_hWnd, text); }

void CWnd::GetWindowText(CString& text) const {
    // The length leaves out the terminating null, hence the + 1 below. It may also be larger than
    // the real text, so ReleaseBuffer sets the length again from the null that was written.
    int length = ::GetWindowTextLengthW(m_hWnd);
    ::GetWindowTextW(m_hWnd, text.GetBufferSetLength(length), length + 1);
    text.ReleaseBuffer();
}

CString CWnd::GetWindowText() const {
    CString text;
    GetWindowText(text);
    return text;
}

int CWnd::GetWindowTextLength() const { return ::GetWindowTextLengthW(m_hWnd); }
void CWnd::SetDlgItemText(int id, LPCWSTR text) { ::SetDlgItemTextW(m_hWnd, id, text); }

int CWnd::GetDlgItemText(int id, CString& text) const {
    HWND item = ::GetDlgItem(m_hWnd, id);
    // Emptied before the test, so that a missing control does not leave the caller with old text.
    text.Empty();
    if (!item) return 0;
    int length = ::GetWindowTextLengthW(item);
    ::GetWindowTextW(item, text.GetBufferSetLength(length), length + 1);
    text.ReleaseBuffer();
    return text.GetLength();
}

BOOL CWnd::ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
BOOL CWnd::EnableWindow(BOOL enable) { return ::EnableWindow(m_hWnd, enable); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
DWORD CWnd::GetStyle() const { return DWORD(::GetWindowLongPtrW(m_hWnd, GWL_STYLE)); }
DWORD CWnd::GetExStyle() const { return DWORD(::GetWindowLongPtrW(m_hWnd, GWL_EXSTYLE)); }

static BOOL modifyLong(HWND hwnd, int index, DWORD remove, DWORD add, UINT flags) {
    DWORD old = DWORD(::GetWindowLongPtrW(hwnd, index));
    // Bits are removed first and added second, so one named in both ends up set: old 6, remove 2,
    // add 8 gives 12. FALSE means that nothing had to change.
    DWORD updated = (old & ~remove) | add;
    if (old == updated) return FALSE;
    ::SetWindowLongPtrW(hwnd, index, LONG_PTR(updated));
    // The system keeps its computed frame until told otherwise, so a change to a border or caption
    // style shows only if the caller passes SWP_FRAMECHANGED.
    if (flags)
        ::SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
    return TRUE;
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags) {
    return modifyLong(m_hWnd, GWL_STYLE, remove, add, flags);
}
BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT flags) {
    return modifyLong(m_hWnd, GWL_EXSTYLE, remove, add, flags);
}

void CWnd::CheckDlgButton(int id, UINT check) { ::CheckDlgButton(m_hWnd, id, check); }
UINT CWnd::IsDlgButtonChecked(int id) const { return ::IsDlgButtonChecked(m_hWnd, id); }

void CWnd::GetClientRect(LPRECT rect) const { ::GetClientRect(m_hWnd, rect); }
void CWnd::GetWindowRect(LPRECT rect) const { ::GetWindowRect(m_hWnd, rect); }
void CWnd::ClientToScreen(LPPOINT point) const { ::ClientToScreen(m_hWnd, point); }
// A RECT has the layout of two POINTs, so both corners are mapped in one call. For a mirrored
// window the system then keeps left and right in order.
void CWnd::ClientToScreen(LPRECT rect) const { ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(rect), 2); }
void CWnd::ScreenToClient(LPPOINT point) const { ::ScreenToClient(m_hWnd, point); }
void CWnd::ScreenToClient(LPRECT rect) const { ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(rect), 2); }
void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
    ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}
void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
    ::MoveWindow(m_hWnd, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags) {
    // A null insertAfter is the same value as HWND_TOP, so the window moves to the top of the
    // order unless flags has SWP_NOZORDER.
    return ::SetWindowPos(m_hWnd, insertAfter ? insertAfter->m_hWnd : nullptr, x, y, cx, cy, flags);
}

void CWnd::CenterWindow(CWnd* alternateOwner) {
    HWND owner = alternateOwner ? alternateOwner->m_hWnd : ::GetWindow(m_hWnd, GW_OWNER);
    // A child is placed relative to its parent, even when an alternate owner was given.
    if (GetStyle() & WS_CHILD) owner = ::GetParent(m_hWnd);
    RECT area, self;
    ::GetWindowRect(m_hWnd, &self);
    // A hidden or minimised owner has no useful place on the screen, so the primary monitor's work
    // area is used instead.
    if (owner && ::IsWindowVisible(owner) && !::IsIconic(owner)) {
        ::GetWindowRect(owner, &area);
    } else {
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    }
    int w = self.right - self.left, h = self.bottom - self.top;
    // Half of the spare room goes before the window: in an area from 100 to 500, a width of 200
    // gives 100 + (400 - 200) / 2 = 200.
    POINT topLeft{area.left + (area.right - area.left - w) / 2, area.top + (area.bottom - area.top - h) / 2};
    // Up to here the position is in screen coordinates, but a child is positioned in its parent's
    // client coordinates.
    if (GetStyle() & WS_CHILD) {
        ::ScreenToClient(owner, &topLeft);
    } else {
        // A pop-up centred on a small owner near the screen's edge stays on
        // the screen, its caption first.
        RECT work;
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
        // With a work area from 0 to 1920 and a width of 400, 1700 becomes 1520 and -50 becomes 0.
        // The lower limit is applied last, so a window wider than the area begins at its left
        // edge.
        topLeft.x = std::max(std::min(topLeft.x, LONG(work.right - w)), work.left);
        topLeft.y = std::max(std::min(topLeft.y, LONG(work.bottom - h)), work.top);
    }
    ::SetWindowPos(m_hWnd, nullptr, topLeft.x, topLeft.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWnd::Invalidate(BOOL erase) { ::InvalidateRect(m_hWnd, nullptr, erase); }
void CWnd::InvalidateRect(LPCRECT rect, BOOL erase) { ::InvalidateRect(m_hWnd, rect, erase); }
void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }
BOOL CWnd::RedrawWindow(LPCRECT update, HRGN region, UINT flags) {
    return ::RedrawWindow(m_hWnd, update, region, flags);
}

BOOL CWnd::GetScrollInfo(int bar, LPSCROLLINFO info, UINT mask) {
    // The size and mask are filled in for the caller. Only the fields named by mask are written.
    info->cbSize = sizeof(SCROLLINFO);
    info->fMask = mask;
    return ::GetScrollInfo(m_hWnd, bar, info);
}
BOOL CWnd::SetScrollInfo(int bar, LPSCROLLINFO info, BOOL redraw) {
    // Here fMask stays the caller's and must say which fields are valid. The system's return value
    // is the scroll position, where 0 is normal, so it is not reported as success or failure.
    info->cbSize = sizeof(SCROLLINFO);
    ::SetScrollInfo(m_hWnd, bar, info, redraw);
    return TRUE;
}
void CWnd::ShowScrollBar(UINT bar, BOOL show) { ::ShowScrollBar(m_hWnd, int(bar), show); }
BOOL CWnd::EnableScrollBar(int bar, UINT arrows) { return ::EnableScrollBar(m_hWnd, UINT(bar), arrows); }

// The context must go back through ReleaseDC of the same window, because that call passes this
// object's handle.
CDC* CWnd::GetDC() { return CDC::FromHandle(::GetDC(m_hWnd)); }
int CWnd::ReleaseDC(CDC* dc) { return dc ? ::ReleaseDC(m_hWnd, dc->m_hDC) : 0; }
void CWnd::SetFont(CFont* font, BOOL redraw) {
    // The window does not take over the font, so the CFont has to live as long as the window uses
    // it. Null selects the system font.
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font ? font->m_hObject : nullptr), redraw);
}
CFont* CWnd::GetFont() const { return CFont::FromHandle(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT))); }

// Without a callback the timer arrives as WM_TIMER.
UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc) { return ::SetTimer(m_hWnd, id, elapse, proc); }
BOOL CWnd::KillTimer(UINT_PTR id) { return ::KillTimer(m_hWnd, id); }
CWnd* CWnd::SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
CWnd* PASCAL CWnd::GetCapture() { return FromHandle(::GetCapture()); }

int CWnd::MessageBox(LPCWSTR text, LPCWSTR caption, UINT type) {
    // For a null caption the system would show its own word for an error, so the application's
    // name is used.
    return ::MessageBoxW(m_hWnd, text, caption ? caption : AfxGetAppName(), type);
}

// ---------------------------------------------------------------------------
// Message pump

BOOL AfxPreTranslateMessage(MSG* msg) {
    // The walk ends at the top-level window: a dialog's owner does not
    // translate the keys meant for the dialog.
    for (HWND hwnd = msg->hwnd; hwnd;
         hwnd = (::GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_CHILD) ? ::GetParent(hwnd) : nullptr) {
        // The window the message is meant for is asked first, then its parents, so a control can
        // take a key before its dialog does. Windows without a permanent object are passed over.
        if (CWnd* wnd = CWnd::FromHandlePermanent(hwnd))
            if (wnd->PreTranslateMessage(msg)) return TRUE;
    }
    return FALSE;
}

void AfxDeleteTempObjects() {
    // Pointers returned by the FromHandle functions for temporary wrappers are dead after these
    // calls.
    CWnd::DeleteTempMap();
    CDC::DeleteTempMap();
    CGdiObject::DeleteTempMap();
    CMenu::DeleteTempMap();
    CImageList::DeleteTempMap();
}

BOOL AfxPumpMessage() {
    MSG msg;
    // The peek leaves any message in the queue. An empty queue is the moment to drop temporary
    // wrappers, so a handler that runs this loop itself must not keep such pointers across it.
    if (!::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) AfxDeleteTempObjects();
    // GetMessageW returns 0 for WM_QUIT and -1 for an error, and both end the loop.
    if (::GetMessageW(&msg, nullptr, 0, 0) <= 0) return FALSE;
    // A message taken by PreTranslateMessage is not dispatched, otherwise the same key would act
    // twice. The return value is still TRUE, because the loop goes on.
    if (!AfxPreTranslateMessage(&msg)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return TRUE;
}
