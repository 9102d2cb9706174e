// Message maps.
//
// A class's map is a static table of entries, each naming the message (or
// command or notification) it handles and a small handler function that
// unpacks the message's arguments and calls the member. The map chains to its
// base's map through a function, so a base in another module works too, and
// a map may name any ancestor as its base to skip the ones between.
//
//   BEGIN_MESSAGE_MAP(CMyDialog, CDialog)
//       ON_BN_CLICKED(IDC_APPLY, &CMyDialog::OnApply)
//       ON_WM_PAINT()
//   END_MESSAGE_MAP()
#pragma once

#include "core.h"
#include "geometry.h"

class CCmdTarget;

// The message being dispatched, and the result the handler leaves for the sender.
struct AFX_MSGCALL {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT result;
};

struct AFX_MSGMAP_ENTRY;
// Returns FALSE when the handler declines the message, so that dispatch goes on.
typedef BOOL (*AFX_MSGHANDLER)(CCmdTarget* target, const AFX_MSGMAP_ENTRY& entry, AFX_MSGCALL& call);

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;  // window message; WM_COMMAND and WM_NOTIFY for commands and notifications
    UINT nCode;     // control notification code, or 0
    UINT nID;       // first control id, or 0
    UINT nLastID;   // last control id of a range
    AFX_MSGHANDLER pfn;
};

// The map and its entry macros are laid out by hand, one entry to a line
// where it fits: the formatter would split their initialisers apart.
// clang-format off
struct AFX_MSGMAP {
    const AFX_MSGMAP* (PASCAL* pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Messages reflected from a parent back to the control that sent them.
#define WM_REFLECT_BASE 0xBC00

// The one map message under which every WM_CTLCOLORxxx kind is dispatched;
// the handler gets the kind (CTLCOLOR_EDIT, CTLCOLOR_STATIC, ...).
#ifndef WM_CTLCOLOR
#define WM_CTLCOLOR 0x0019
#endif

#define DECLARE_MESSAGE_MAP()                             \
protected:                                                \
    static const AFX_MSGMAP* PASCAL GetThisMessageMap();  \
    const AFX_MSGMAP* GetMessageMap() const override;     \
                                                          \
public:

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                       \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* PASCAL theClass::GetThisMessageMap() {                          \
        using ThisClass [[maybe_unused]] = theClass;                                  \
        using TheBaseClass = baseClass;                                               \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                                  \
    {0, 0, 0, 0, nullptr}};                                                                \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
    return &messageMap;                                                                    \
    }

// A handler body with the target already cast to the map's class as `self`
// and the call as `c`.
#define AFX_MSG_HANDLER(...)                                                         \
    [](CCmdTarget* _target, const AFX_MSGMAP_ENTRY& _entry, AFX_MSGCALL& c) -> BOOL { \
        (void)_entry;                                                                \
        ThisClass* self = static_cast<ThisClass*>(_target);                         \
        __VA_ARGS__                                                                  \
    }

// ---- generic entries ----
#define ON_MESSAGE(message, memberFxn)                                                             \
    {message, 0, 0, 0, AFX_MSG_HANDLER(c.result = (self->*(memberFxn))(c.wParam, c.lParam); return TRUE;)},

#define ON_COMMAND(id, memberFxn) \
    {WM_COMMAND, 0, id, id, AFX_MSG_HANDLER((self->*(memberFxn))(); return TRUE;)},

#define ON_COMMAND_RANGE(id, idLast, memberFxn) \
    {WM_COMMAND, 0, id, idLast, AFX_MSG_HANDLER((self->*(memberFxn))(LOWORD(c.wParam)); return TRUE;)},

#define ON_CONTROL(code, id, memberFxn) \
    {WM_COMMAND, code, id, id, AFX_MSG_HANDLER((self->*(memberFxn))(); return TRUE;)},

#define ON_CONTROL_RANGE(code, id, idLast, memberFxn) \
    {WM_COMMAND, code, id, idLast, AFX_MSG_HANDLER((self->*(memberFxn))(LOWORD(c.wParam)); return TRUE;)},

#define ON_NOTIFY(code, id, memberFxn)                                                            \
    {WM_NOTIFY, UINT(code), id, id,                                                               \
     AFX_MSG_HANDLER((self->*(memberFxn))(reinterpret_cast<NMHDR*>(c.lParam), &c.result); return TRUE;)},

#define ON_NOTIFY_RANGE(code, id, idLast, memberFxn)                                                \
    {WM_NOTIFY, UINT(code), id, idLast,                                                             \
     AFX_MSG_HANDLER((self->*(memberFxn))(UINT(reinterpret_cast<NMHDR*>(c.lParam)->idFrom),        \
                                          reinterpret_cast<NMHDR*>(c.lParam), &c.result);           \
                     return TRUE;)},

// ---- reflected notifications, handled by the control that sent them ----
#define ON_CONTROL_REFLECT(code, memberFxn) \
    {WM_REFLECT_BASE + WM_COMMAND, UINT(code), 0, 0, AFX_MSG_HANDLER((self->*(memberFxn))(); return TRUE;)},

// The handler returns FALSE to let the parent handle the notification too.
#define ON_CONTROL_REFLECT_EX(code, memberFxn) \
    {WM_REFLECT_BASE + WM_COMMAND, UINT(code), 0, 0, AFX_MSG_HANDLER(return (self->*(memberFxn))();)},

#define ON_NOTIFY_REFLECT(code, memberFxn)                                                          \
    {WM_REFLECT_BASE + WM_NOTIFY, UINT(code), 0, 0,                                                 \
     AFX_MSG_HANDLER((self->*(memberFxn))(reinterpret_cast<NMHDR*>(c.lParam), &c.result); return TRUE;)},

#define ON_NOTIFY_REFLECT_EX(code, memberFxn)                                                       \
    {WM_REFLECT_BASE + WM_NOTIFY, UINT(code), 0, 0,                                                 \
     AFX_MSG_HANDLER(return (self->*(memberFxn))(reinterpret_cast<NMHDR*>(c.lParam), &c.result);)},

// ---- button, edit, combo and list notifications ----
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_SELENDCANCEL(id, memberFxn) ON_CONTROL(CBN_SELENDCANCEL, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)

// ---- window messages ----
#define ON_WM_CREATE()                                                                                   \
    {WM_CREATE, 0, 0, 0,                                                                                 \
     AFX_MSG_HANDLER(c.result = self->OnCreate(reinterpret_cast<LPCREATESTRUCT>(c.lParam)); return TRUE;)},
#define ON_WM_DESTROY() {WM_DESTROY, 0, 0, 0, AFX_MSG_HANDLER(self->OnDestroy(); return TRUE;)},
#define ON_WM_CLOSE() {WM_CLOSE, 0, 0, 0, AFX_MSG_HANDLER(self->OnClose(); return TRUE;)},
#define ON_WM_PAINT() {WM_PAINT, 0, 0, 0, AFX_MSG_HANDLER(self->OnPaint(); return TRUE;)},
#define ON_WM_ERASEBKGND()                                                                                  \
    {WM_ERASEBKGND, 0, 0, 0,                                                                                \
     AFX_MSG_HANDLER(c.result = self->OnEraseBkgnd(CDC::FromHandle(reinterpret_cast<HDC>(c.wParam))); return TRUE;)},
#define ON_WM_SIZE()                                                                                       \
    {WM_SIZE, 0, 0, 0,                                                                                     \
     AFX_MSG_HANDLER(self->OnSize(UINT(c.wParam), short(LOWORD(c.lParam)), short(HIWORD(c.lParam))); return TRUE;)},
#define ON_WM_TIMER() {WM_TIMER, 0, 0, 0, AFX_MSG_HANDLER(self->OnTimer(UINT_PTR(c.wParam)); return TRUE;)},

// ---- control colours ----
// OnCtlColor(CDC* dc, CWnd* control, UINT kind) -> HBRUSH, in the parent.
#define ON_WM_CTLCOLOR()                                                                                      \
    {WM_CTLCOLOR, 0, 0, 0,                                                                                    \
     AFX_MSG_HANDLER(c.result = reinterpret_cast<LRESULT>(                                                     \
                         self->OnCtlColor(CDC::FromHandle(reinterpret_cast<HDC>(c.wParam)),                    \
                                          CWnd::FromHandle(reinterpret_cast<HWND>(c.lParam)),                  \
                                          c.message - WM_CTLCOLORMSGBOX));                                     \
                     return TRUE;)},
// CtlColor(CDC* dc, UINT kind) -> HBRUSH, in the control; a null brush leaves it to the parent.
#define ON_WM_CTLCOLOR_REFLECT()                                                                             \
    {WM_REFLECT_BASE + WM_CTLCOLOR, 0, 0, 0,                                                                 \
     AFX_MSG_HANDLER(HBRUSH brush = self->CtlColor(CDC::FromHandle(reinterpret_cast<HDC>(c.wParam)),           \
                                                   c.message - WM_CTLCOLORMSGBOX);                             \
                     c.result = reinterpret_cast<LRESULT>(brush); return brush != nullptr;)},

// ---- mouse ----
#define AFX_MSG_POINT CPoint(short(LOWORD(c.lParam)), short(HIWORD(c.lParam)))
#define ON_WM_MOUSEMOVE() \
    {WM_MOUSEMOVE, 0, 0, 0, AFX_MSG_HANDLER(self->OnMouseMove(UINT(c.wParam), AFX_MSG_POINT); return TRUE;)},
#define ON_WM_LBUTTONDOWN() \
    {WM_LBUTTONDOWN, 0, 0, 0, AFX_MSG_HANDLER(self->OnLButtonDown(UINT(c.wParam), AFX_MSG_POINT); return TRUE;)},
#define ON_WM_LBUTTONUP() \
    {WM_LBUTTONUP, 0, 0, 0, AFX_MSG_HANDLER(self->OnLButtonUp(UINT(c.wParam), AFX_MSG_POINT); return TRUE;)},
#define ON_WM_LBUTTONDBLCLK() \
    {WM_LBUTTONDBLCLK, 0, 0, 0, AFX_MSG_HANDLER(self->OnLButtonDblClk(UINT(c.wParam), AFX_MSG_POINT); return TRUE;)},
// OnMouseWheel(UINT keys, short delta, CPoint screenPoint) -> BOOL
#define ON_WM_MOUSEWHEEL()                                                                                \
    {WM_MOUSEWHEEL, 0, 0, 0,                                                                              \
     AFX_MSG_HANDLER(c.result = self->OnMouseWheel(LOWORD(c.wParam), short(HIWORD(c.wParam)), AFX_MSG_POINT); \
                     return TRUE;)},
// OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) -> BOOL
#define ON_WM_SETCURSOR()                                                                              \
    {WM_SETCURSOR, 0, 0, 0,                                                                            \
     AFX_MSG_HANDLER(c.result = self->OnSetCursor(CWnd::FromHandle(reinterpret_cast<HWND>(c.wParam)),   \
                                                  LOWORD(c.lParam), HIWORD(c.lParam));                 \
                     return TRUE;)},
#define ON_WM_CANCELMODE() {WM_CANCELMODE, 0, 0, 0, AFX_MSG_HANDLER(self->OnCancelMode(); return TRUE;)},

// ---- keyboard: OnXxx(UINT key or character, UINT repeat count, UINT flags) ----
#define AFX_MSG_KEY_ARGS UINT(c.wParam), UINT(LOWORD(c.lParam)), UINT(HIWORD(c.lParam))
#define ON_WM_KEYDOWN() {WM_KEYDOWN, 0, 0, 0, AFX_MSG_HANDLER(self->OnKeyDown(AFX_MSG_KEY_ARGS); return TRUE;)},
#define ON_WM_KEYUP() {WM_KEYUP, 0, 0, 0, AFX_MSG_HANDLER(self->OnKeyUp(AFX_MSG_KEY_ARGS); return TRUE;)},
#define ON_WM_CHAR() {WM_CHAR, 0, 0, 0, AFX_MSG_HANDLER(self->OnChar(AFX_MSG_KEY_ARGS); return TRUE;)},

// ---- scrolling: OnXScroll(UINT code, UINT position, CScrollBar* bar); the bar
// is null for the window's own scroll bars and for bars without an object ----
#define AFX_MSG_SCROLL_ARGS                                    \
    UINT(LOWORD(c.wParam)), UINT(HIWORD(c.wParam)),            \
        dynamic_cast<CScrollBar*>(CWnd::FromHandlePermanent(reinterpret_cast<HWND>(c.lParam)))
#define ON_WM_VSCROLL() {WM_VSCROLL, 0, 0, 0, AFX_MSG_HANDLER(self->OnVScroll(AFX_MSG_SCROLL_ARGS); return TRUE;)},
#define ON_WM_HSCROLL() {WM_HSCROLL, 0, 0, 0, AFX_MSG_HANDLER(self->OnHScroll(AFX_MSG_SCROLL_ARGS); return TRUE;)},
// clang-format on
