/*
 * Wraps the system's window controls in C++ classes whose methods mostly pack their arguments into
 * one window message, send it to the attached window and cast the answer back. The Create methods,
 * the tooltip's aside, go through createControl, which makes a child window of the control's
 * system class. Owner-draw work runs the other way: the parent reflects a message to
 * OnChildNotify, which turns it into DrawItem and its companions for a subclass to override. Items
 * and selection live in the control window and are not cached here, so the methods need a created
 * or attached window.
 */
#include "mfc/controls.h"

#include "mfc/imagelist.h"

#include <vector>

// The second argument must name the direct base, because inheritance tests follow that link:
// CBitmapButton names CButton and so counts as both a CButton and a CWnd. IMPLEMENT_DYNAMIC stores
// a null creation function, so these records offer no creation by name.
IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CBitmapButton, CButton)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)
IMPLEMENT_DYNAMIC(CListCtrl, CWnd)
IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)
IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)
IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)
IMPLEMENT_DYNAMIC(CRichEditCtrl, CWnd)

namespace {

// Turns the rectangle's edges into a position and a size: {10, 20, 110, 45} becomes a window at
// 10, 20 that is 100 wide and 25 high. WS_CHILD is added whatever the caller passes, and for a
// child window the menu argument of CreateEx carries the control's id.
BOOL createControl(CWnd& control, LPCWSTR className, LPCWSTR text, DWORD style, const RECT& rect, CWnd* parent,
                   UINT id) {
    return control.CreateEx(0, className, text, style | WS_CHILD, rect.left, rect.top, rect.right - rect.left,
                            rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr,
                            reinterpret_cast<HMENU>(UINT_PTR(id)));
}

// The owner-draw messages a parent reflects, turned into the control's virtual calls.
template <class Control>
BOOL ownerDrawNotify(Control& control, UINT message, LPARAM lParam, LRESULT* result) {
    // TRUE tells the system that the message was processed. WM_COMPAREITEM replaces it, since its
    // answer is an ordering: negative, zero or positive.
    LRESULT answer = TRUE;
    switch (message) {
    case WM_DRAWITEM: control.DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam)); break;
    case WM_MEASUREITEM: control.MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam)); break;
    case WM_COMPAREITEM: answer = control.CompareItem(reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam)); break;
    case WM_DELETEITEM: control.DeleteItem(reinterpret_cast<LPDELETEITEMSTRUCT>(lParam)); break;
    // The result stays untouched here, so the caller can still hand the message to
    // CWnd::OnChildNotify.
    default: return FALSE;
    }
    if (result) *result = answer;
    return TRUE;
}

// A text that a control hands out through a buffer of the caller's size:
// the buffer grows until the text fits.
template <class Fill>
CString growingText(Fill fill) {
    // The callback fills the buffer it is given and returns the number of characters written. A
    // failed read that returns 0 ends the loop with an empty text, because the buffer starts
    // zeroed.
    for (int size = 256;; size *= 2) {
        std::vector<wchar_t> buffer(size_t(size), 0);
        int length = fill(buffer.data(), size);
        // A length of size - 1 may be a full fit or a cut text, and the two look alike, so both
        // are read again. With 256 places, 254 characters are accepted, while 255 lead to another
        // read with 512.
        if (length < size - 1) return CString(buffer.data());
    }
}

}  // namespace

// ---------------------------------------------------------------------------

BOOL CStatic::Create(LPCWSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return createControl(*this, L"STATIC", text, style, rect, parent, id);
}

BOOL CButton::Create(LPCWSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return createControl(*this, L"BUTTON", caption, style, rect, parent, id);
}
// A three-state button can also answer BST_INDETERMINATE (2), so a non-zero result does not always
// mean ticked.
int CButton::GetCheck() const { return int(SendMessage(BM_GETCHECK)); }
void CButton::SetCheck(int check) { SendMessage(BM_SETCHECK, WPARAM(check)); }
UINT CButton::GetState() const { return UINT(SendMessage(BM_GETSTATE)); }
// Changes just the pushed look; the check state stays as it is and the parent gets no click
// notification.
void CButton::SetState(BOOL highlight) { SendMessage(BM_SETSTATE, highlight); }
// The low 16 bits of a window style belong to the control's class, the high 16 bits to the general
// WS_ styles, so the mask leaves the BS_ part.
UINT CButton::GetButtonStyle() const { return UINT(GetStyle() & 0xFFFF); }
void CButton::SetButtonStyle(UINT style, BOOL redraw) { SendMessage(BM_SETSTYLE, style, redraw); }
// Does nothing by default. An owner-drawn button has to override it, because OnChildNotify reports
// WM_DRAWITEM as handled even when nothing was painted.
void CButton::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // WM_DRAWITEM is the one owner-draw message a button needs, as it has no items to measure,
    // compare or delete; hence no ownerDrawNotify here.
    if (message != WM_DRAWITEM) return CWnd::OnChildNotify(message, wParam, lParam, result);
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    if (result) *result = TRUE;
    return TRUE;
}

BOOL CBitmapButton::LoadBitmaps(UINT up, UINT down, UINT focus, UINT disabled) {
    // Frees the bitmaps of an earlier call first, so that a reload neither leaks them nor leaves
    // an old focus or disabled picture beside a new normal one.
    for (CBitmap* bitmap : {&m_bitmap, &m_bitmapSel, &m_bitmapFocus, &m_bitmapDisabled}) bitmap->DeleteObject();
    if (!m_bitmap.LoadBitmap(up)) return FALSE;
    // Zero means that the button has no picture for this state. A failed load of an optional
    // picture does not fail the call either, since DrawItem falls back to the normal one whenever
    // a handle is null.
    if (down) m_bitmapSel.LoadBitmap(down);
    if (focus) m_bitmapFocus.LoadBitmap(focus);
    if (disabled) m_bitmapDisabled.LoadBitmap(disabled);
    return TRUE;
}

void CBitmapButton::SizeToContent() {
    BITMAP info{};
    // Without a normal bitmap there is no size to take, so the button keeps the one it has.
    if (!m_bitmap.m_hObject || !m_bitmap.GetBitmap(&info)) return;
    // SWP_NOMOVE and SWP_NOZORDER make the call ignore the zero position and the null insert-after
    // window; the size alone changes.
    SetWindowPos(nullptr, 0, 0, info.bmWidth, info.bmHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The button types are values in one field of the style, not separate flags, so the whole
// BS_TYPEMASK field is cleared before BS_OWNERDRAW goes in.
void CBitmapButton::PreSubclassWindow() {
    // The bitmaps are painted by DrawItem, so the button must be owner-drawn.
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
    CButton::PreSubclassWindow();
}

void CBitmapButton::DrawItem(LPDRAWITEMSTRUCT item) {
    CBitmap* shown = &m_bitmap;
    // The order sets the priority when several states hold at once: pressed wins over focused, and
    // focused over disabled. A state whose bitmap is missing falls through to the next test and at
    // last to the normal bitmap, so a pressed button with no pressed picture can still show the
    // focus one.
    if ((item->itemState & ODS_SELECTED) && m_bitmapSel.m_hObject)
        shown = &m_bitmapSel;
    else if ((item->itemState & ODS_FOCUS) && m_bitmapFocus.m_hObject)
        shown = &m_bitmapFocus;
    else if ((item->itemState & ODS_DISABLED) && m_bitmapDisabled.m_hObject)
        shown = &m_bitmapDisabled;
    if (!shown->m_hObject) return;
    CDC* target = CDC::FromHandle(item->hDC);
    CDC memory;
    memory.CreateCompatibleDC(target);
    // The previous bitmap is kept because the memory DC must get it back before it is destroyed.
    CBitmap* old = memory.SelectObject(shown);
    const RECT& r = item->rcItem;
    // Copies pixel for pixel from the bitmap's top left corner without scaling. A button smaller
    // than the picture crops it; SizeToContent makes the two match.
    target->BitBlt(r.left, r.top, r.right - r.left, r.bottom - r.top, &memory, 0, 0, SRCCOPY);
    // A bitmap can be selected into one DC at a time, and cannot be deleted while selected, so it
    // is taken out again before the memory DC goes.
    memory.SelectObject(old);
}

// ---------------------------------------------------------------------------

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return createControl(*this, L"EDIT", L"", style, rect, parent, id);
}
void CEdit::SetSel(int start, int end, BOOL noScroll) {
    SendMessage(EM_SETSEL, WPARAM(start), LPARAM(end));
    // EM_SETSEL moves the selection without scrolling to it, so the caret is brought into view by
    // a second message. A range of 0 to -1 selects the whole text.
    if (!noScroll) SendMessage(EM_SCROLLCARET);
}
void CEdit::GetSel(int& start, int& end) const {
    // The message's return value packs both ends into 16 bits each; the two DWORD pointers deliver
    // positions beyond 65535 as well.
    DWORD s = 0, e = 0;
    SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
    start = int(s);
    end = int(e);
}
void CEdit::ReplaceSel(LPCWSTR text, BOOL canUndo) {
    SendMessage(EM_REPLACESEL, canUndo, reinterpret_cast<LPARAM>(text));
}
BOOL CEdit::SetReadOnly(BOOL readOnly) { return BOOL(SendMessage(EM_SETREADONLY, readOnly)); }
// Limits what the user can type or paste; text set by the program is not cut to it.
void CEdit::SetLimitText(UINT limit) { SendMessage(EM_SETLIMITTEXT, limit); }
int CEdit::GetLineCount() const { return int(SendMessage(EM_GETLINECOUNT)); }

// ---------------------------------------------------------------------------

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return createControl(*this, L"COMBOBOX", L"", style, rect, parent, id);
}
int CComboBox::AddString(LPCWSTR text) { return int(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text))); }
// An index of -1 appends. Unlike AddString, this does not sort the new text into place in a list
// with the sort style.
int CComboBox::InsertString(int index, LPCWSTR text) {
    return int(SendMessage(CB_INSERTSTRING, WPARAM(index), reinterpret_cast<LPARAM>(text)));
}
// Later items move down by one index, so a loop that deletes several should run from the highest
// index to the lowest. The answer is the number of items left, or CB_ERR for a bad index.
int CComboBox::DeleteString(UINT index) { return int(SendMessage(CB_DELETESTRING, index)); }
void CComboBox::ResetContent() { SendMessage(CB_RESETCONTENT); }
int CComboBox::GetCount() const { return int(SendMessage(CB_GETCOUNT)); }
int CComboBox::GetCurSel() const { return int(SendMessage(CB_GETCURSEL)); }
// An index of -1 clears the selection, and the message then answers CB_ERR although nothing
// failed. The parent gets no selection-change notification from this call.
int CComboBox::SetCurSel(int index) { return int(SendMessage(CB_SETCURSEL, WPARAM(index))); }
void CComboBox::GetLBText(int index, CString& text) const {
    int length = GetLBTextLen(index);
    // CB_ERR is negative and marks an index outside the list; the caller's string is emptied so
    // that it cannot keep the text of an earlier item.
    if (length < 0) {
        text.Empty();
        return;
    }
    // CB_GETLBTEXT takes no buffer size, so the string must be made long enough from the measured
    // length before the message is sent.
    SendMessage(CB_GETLBTEXT, WPARAM(index), reinterpret_cast<LPARAM>(text.GetBufferSetLength(length)));
    text.ReleaseBuffer();
}
int CComboBox::GetLBTextLen(int index) const { return int(SendMessage(CB_GETLBTEXTLEN, WPARAM(index))); }
// Matches the beginning of an item, ignoring case, whereas FindStringExact needs the whole text.
// The search starts after startAfter and wraps round to the top, so -1 searches from the first
// item.
int CComboBox::FindString(int startAfter, LPCWSTR text) const {
    return int(SendMessage(CB_FINDSTRING, WPARAM(startAfter), reinterpret_cast<LPARAM>(text)));
}
int CComboBox::FindStringExact(int startAfter, LPCWSTR text) const {
    return int(SendMessage(CB_FINDSTRINGEXACT, WPARAM(startAfter), reinterpret_cast<LPARAM>(text)));
}
int CComboBox::SelectString(int startAfter, LPCWSTR text) {
    return int(SendMessage(CB_SELECTSTRING, WPARAM(startAfter), reinterpret_cast<LPARAM>(text)));
}
int CComboBox::SetItemData(int index, DWORD_PTR data) {
    return int(SendMessage(CB_SETITEMDATA, WPARAM(index), LPARAM(data)));
}
DWORD_PTR CComboBox::GetItemData(int index) const { return DWORD_PTR(SendMessage(CB_GETITEMDATA, WPARAM(index))); }
// An index of -1 addresses the selection field instead of the list's items.
int CComboBox::SetItemHeight(int index, UINT height) {
    return int(SendMessage(CB_SETITEMHEIGHT, WPARAM(index), LPARAM(height)));
}
int CComboBox::GetItemHeight(int index) const { return int(SendMessage(CB_GETITEMHEIGHT, WPARAM(index))); }
BOOL CComboBox::GetDroppedState() const { return BOOL(SendMessage(CB_GETDROPPEDSTATE)); }
void CComboBox::ShowDropDown(BOOL show) { SendMessage(CB_SHOWDROPDOWN, show); }
int CComboBox::GetDroppedWidth() const { return int(SendMessage(CB_GETDROPPEDWIDTH)); }
int CComboBox::SetDroppedWidth(UINT width) { return int(SendMessage(CB_SETDROPPEDWIDTH, width)); }
// The caller must set info->cbSize before the call, as the system checks it.
BOOL CComboBox::GetComboBoxInfo(PCOMBOBOXINFO info) const { return ::GetComboBoxInfo(m_hWnd, info); }
BOOL CComboBox::LimitText(int limit) { return BOOL(SendMessage(CB_LIMITTEXT, WPARAM(limit))); }
void CComboBox::DrawItem(LPDRAWITEMSTRUCT) {}
void CComboBox::MeasureItem(LPMEASUREITEMSTRUCT) {}
// Zero means equal, so a sorted owner-draw combo box that stores no strings needs an override to
// get a meaningful order.
int CComboBox::CompareItem(LPCOMPAREITEMSTRUCT) { return 0; }
void CComboBox::DeleteItem(LPDELETEITEMSTRUCT) {}
BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // The owner-draw messages end here; everything else, such as a reflected command, goes on to
    // the base class.
    if (ownerDrawNotify(*this, message, lParam, result)) return TRUE;
    return CWnd::OnChildNotify(message, wParam, lParam, result);
}

// ---------------------------------------------------------------------------

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return createControl(*this, L"LISTBOX", L"", style, rect, parent, id);
}
int CListBox::AddString(LPCWSTR text) { return int(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text))); }
int CListBox::InsertString(int index, LPCWSTR text) {
    return int(SendMessage(LB_INSERTSTRING, WPARAM(index), reinterpret_cast<LPARAM>(text)));
}
int CListBox::DeleteString(UINT index) { return int(SendMessage(LB_DELETESTRING, index)); }
void CListBox::ResetContent() { SendMessage(LB_RESETCONTENT); }
int CListBox::GetCount() const { return int(SendMessage(LB_GETCOUNT)); }
int CListBox::GetCurSel() const { return int(SendMessage(LB_GETCURSEL)); }
int CListBox::SetCurSel(int index) { return int(SendMessage(LB_SETCURSEL, WPARAM(index))); }
// Answers a positive value when selected, 0 when not and LB_ERR (-1) for a bad index, so test for
// > 0 and not merely for non-zero.
int CListBox::GetSel(int index) const { return int(SendMessage(LB_GETSEL, WPARAM(index))); }
// For lists with multiple selection; a single-selection list uses SetCurSel. The message takes the
// flag first and the index second, the reverse of this method's parameters, and an index of -1
// applies to all items.
int CListBox::SetSel(int index, BOOL select) { return int(SendMessage(LB_SETSEL, select, LPARAM(index))); }
int CListBox::GetSelCount() const { return int(SendMessage(LB_GETSELCOUNT)); }
void CListBox::GetText(int index, CString& text) const {
    int length = GetTextLen(index);
    // Same pattern as CComboBox::GetLBText: a negative length is LB_ERR, and the length has to be
    // known first because LB_GETTEXT is not told the size of the buffer.
    if (length < 0) {
        text.Empty();
        return;
    }
    SendMessage(LB_GETTEXT, WPARAM(index), reinterpret_cast<LPARAM>(text.GetBufferSetLength(length)));
    text.ReleaseBuffer();
}
int CListBox::GetTextLen(int index) const { return int(SendMessage(LB_GETTEXTLEN, WPARAM(index))); }
int CListBox::FindStringExact(int startAfter, LPCWSTR text) const {
    return int(SendMessage(LB_FINDSTRINGEXACT, WPARAM(startAfter), reinterpret_cast<LPARAM>(text)));
}
int CListBox::SetItemData(int index, DWORD_PTR data) {
    return int(SendMessage(LB_SETITEMDATA, WPARAM(index), LPARAM(data)));
}
DWORD_PTR CListBox::GetItemData(int index) const { return DWORD_PTR(SendMessage(LB_GETITEMDATA, WPARAM(index))); }
int CListBox::GetItemRect(int index, LPRECT rect) const {
    return int(SendMessage(LB_GETITEMRECT, WPARAM(index), reinterpret_cast<LPARAM>(rect)));
}
int CListBox::GetTopIndex() const { return int(SendMessage(LB_GETTOPINDEX)); }
int CListBox::SetTopIndex(int index) { return int(SendMessage(LB_SETTOPINDEX, WPARAM(index))); }
UINT CListBox::ItemFromPoint(CPoint point, BOOL& outside) const {
    DWORD answer = DWORD(SendMessage(LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y)));
    // The point is in client coordinates. The low word holds the index of the nearest item even
    // when the point lies outside the client area, which the high word reports, so check outside
    // before using the index.
    outside = HIWORD(answer) != 0;
    return LOWORD(answer);
}
void CListBox::DrawItem(LPDRAWITEMSTRUCT) {}
void CListBox::MeasureItem(LPMEASUREITEMSTRUCT) {}
int CListBox::CompareItem(LPCOMPAREITEMSTRUCT) { return 0; }
void CListBox::DeleteItem(LPDELETEITEMSTRUCT) {}
BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // Runs the same translation as the combo box; a list box without owner-draw styles does not
    // receive these messages and ends up in the base class.
    if (ownerDrawNotify(*this, message, lParam, result)) return TRUE;
    return CWnd::OnChildNotify(message, wParam, lParam, result);
}

// ---------------------------------------------------------------------------

int CScrollBar::GetScrollPos() const { return ::GetScrollPos(m_hWnd, SB_CTL); }
// SB_CTL says that the handle is itself a scroll bar control; the other bar codes address the
// standard bars at the edge of a window.
int CScrollBar::SetScrollPos(int position, BOOL redraw) { return ::SetScrollPos(m_hWnd, SB_CTL, position, redraw); }
void CScrollBar::SetScrollRange(int minimum, int maximum, BOOL redraw) {
    ::SetScrollRange(m_hWnd, SB_CTL, minimum, maximum, redraw);
}
void CScrollBar::GetScrollRange(int* minimum, int* maximum) const {
    ::GetScrollRange(m_hWnd, SB_CTL, minimum, maximum);
}

// ---------------------------------------------------------------------------

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return createControl(*this, WC_LISTVIEWW, L"", style, rect, parent, id);
}
DWORD CListCtrl::SetExtendedStyle(DWORD style) {
    // A zero mask in wParam replaces the whole set of extended styles. To add one, combine it with
    // GetExtendedStyle first.
    return DWORD(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LPARAM(style)));
}
DWORD CListCtrl::GetExtendedStyle() const { return DWORD(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE)); }
int CListCtrl::InsertColumn(int column, LPCWSTR heading, int format, int width, int subItem) {
    LVCOLUMNW info{};
    info.mask = LVCF_FMT | LVCF_TEXT;
    info.fmt = format;
    info.pszText = const_cast<LPWSTR>(heading);
    // A negative width or subItem means not given: its mask bit stays clear and the control uses
    // its own default instead of reading the field.
    if (width >= 0) {
        info.mask |= LVCF_WIDTH;
        info.cx = width;
    }
    if (subItem >= 0) {
        info.mask |= LVCF_SUBITEM;
        info.iSubItem = subItem;
    }
    return int(SendMessage(LVM_INSERTCOLUMNW, WPARAM(column), reinterpret_cast<LPARAM>(&info)));
}
BOOL CListCtrl::DeleteColumn(int column) { return BOOL(SendMessage(LVM_DELETECOLUMN, WPARAM(column))); }
int CListCtrl::GetColumnWidth(int column) const { return int(SendMessage(LVM_GETCOLUMNWIDTH, WPARAM(column))); }
BOOL CListCtrl::SetColumnWidth(int column, int width) {
    // The width travels in the low word, so -1 (LVSCW_AUTOSIZE) arrives as 0xFFFF.
    return BOOL(SendMessage(LVM_SETCOLUMNWIDTH, WPARAM(column), MAKELPARAM(width, 0)));
}
// Returns the index the item really got, or -1 on failure. In a sorted list it can differ from the
// requested one, so use the returned index for any following SetItemText.
int CListCtrl::InsertItem(const LVITEMW* item) {
    return int(SendMessage(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(item)));
}
int CListCtrl::InsertItem(int index, LPCWSTR text) {
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = index;
    item.pszText = const_cast<LPWSTR>(text);
    return InsertItem(&item);
}
int CListCtrl::InsertItem(int index, LPCWSTR text, int image) {
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE;
    item.iItem = index;
    item.pszText = const_cast<LPWSTR>(text);
    item.iImage = image;
    return InsertItem(&item);
}
BOOL CListCtrl::SetItem(const LVITEMW* item) {
    return BOOL(SendMessage(LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(item)));
}
// The mask decides which of the arguments count; the control ignores fields whose LVIF_ bit is not
// set, so callers may pass null or zero for them.
BOOL CListCtrl::SetItem(int index, int subItem, UINT mask, LPCWSTR text, int image, UINT state, UINT stateMask,
                        LPARAM data) {
    LVITEMW item{};
    item.mask = mask;
    item.iItem = index;
    item.iSubItem = subItem;
    item.pszText = const_cast<LPWSTR>(text);
    item.iImage = image;
    item.state = state;
    item.stateMask = stateMask;
    item.lParam = data;
    return SetItem(&item);
}
BOOL CListCtrl::SetItemText(int index, int subItem, LPCWSTR text) {
    LVITEMW item{};
    item.iSubItem = subItem;
    item.pszText = const_cast<LPWSTR>(text);
    // The row goes in wParam and the column in the structure. This message needs no mask, which is
    // why none is set. Column 0 is the item's own text.
    return BOOL(SendMessage(LVM_SETITEMTEXTW, WPARAM(index), reinterpret_cast<LPARAM>(&item)));
}
CString CListCtrl::GetItemText(int index, int subItem) const {
    return growingText([&](wchar_t* buffer, int size) {
        LVITEMW item{};
        item.iSubItem = subItem;
        item.pszText = buffer;
        item.cchTextMax = size;
        // LVM_GETITEMTEXTW answers the number of characters copied, just what growingText needs to
        // tell whether the text was cut.
        return int(SendMessage(LVM_GETITEMTEXTW, WPARAM(index), reinterpret_cast<LPARAM>(&item)));
    });
}
BOOL CListCtrl::SetItemData(int index, DWORD_PTR data) {
    // The application value belongs to the row, not to a column, so the sub-item is always 0.
    return SetItem(index, 0, LVIF_PARAM, nullptr, 0, 0, 0, LPARAM(data));
}
DWORD_PTR CListCtrl::GetItemData(int index) const {
    LVITEMW item{};
    item.mask = LVIF_PARAM;
    item.iItem = index;
    // The result of the message is not checked: for a bad index the zero-initialised lParam
    // remains, which looks the same as stored data of 0.
    SendMessage(LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    return DWORD_PTR(item.lParam);
}
// Bits outside mask keep their value: state 0 with mask LVIS_SELECTED deselects the item and
// leaves its focus alone. An index of -1 applies the change to all items.
BOOL CListCtrl::SetItemState(int index, UINT state, UINT mask) {
    LVITEMW item{};
    item.state = state;
    item.stateMask = mask;
    return BOOL(SendMessage(LVM_SETITEMSTATE, WPARAM(index), reinterpret_cast<LPARAM>(&item)));
}
UINT CListCtrl::GetItemState(int index, UINT mask) const {
    return UINT(SendMessage(LVM_GETITEMSTATE, WPARAM(index), LPARAM(mask)));
}
int CListCtrl::GetItemCount() const { return int(SendMessage(LVM_GETITEMCOUNT)); }
BOOL CListCtrl::DeleteItem(int index) { return BOOL(SendMessage(LVM_DELETEITEM, WPARAM(index))); }
BOOL CListCtrl::DeleteAllItems() { return BOOL(SendMessage(LVM_DELETEALLITEMS)); }
BOOL CListCtrl::EnsureVisible(int index, BOOL partialOK) {
    return BOOL(SendMessage(LVM_ENSUREVISIBLE, WPARAM(index), partialOK));
}
// The search begins after start, so -1 includes the first item; -1 comes back when no item
// matches.
int CListCtrl::GetNextItem(int start, int flags) const {
    return int(SendMessage(LVM_GETNEXTITEM, WPARAM(start), MAKELPARAM(flags, 0)));
}
UINT CListCtrl::GetSelectedCount() const { return UINT(SendMessage(LVM_GETSELECTEDCOUNT)); }
// A POSITION here is the item's index plus one, so item 0 gives a non-null value and the -1 of an
// empty selection gives null.
POSITION CListCtrl::GetFirstSelectedItemPosition() const {
    return reinterpret_cast<POSITION>(INT_PTR(GetNextItem(-1, LVNI_SELECTED) + 1));
}
int CListCtrl::GetNextSelectedItem(POSITION& position) const {
    // With items 0 and 3 selected the first position is 1: this call returns 0 and moves the
    // position to 4, the next returns 3 and sets it to null. The caller must stop at null, where
    // the returned index would be -1.
    int index = int(reinterpret_cast<INT_PTR>(position)) - 1;
    // The next item is looked up before the caller handles this one, so deleting the returned item
    // shifts the index that the position already holds.
    position = reinterpret_cast<POSITION>(INT_PTR(GetNextItem(index, LVNI_SELECTED) + 1));
    return index;
}
// Returns the list that was set before for the same kind. A null images argument sends a null
// handle, which takes the current list away.
CImageList* CListCtrl::SetImageList(CImageList* images, int kind) {
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(SendMessage(
        LVM_SETIMAGELIST, WPARAM(kind), reinterpret_cast<LPARAM>(images ? images->m_hImageList : nullptr))));
}

// ---------------------------------------------------------------------------

BOOL CTreeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return createControl(*this, WC_TREEVIEWW, L"", style, rect, parent, id);
}
HTREEITEM CTreeCtrl::InsertItem(LPTVINSERTSTRUCTW insert) {
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(insert)));
}
// The two image fields carry indexes into the tree's image list: one for the normal picture and
// one shown while the item is selected.
HTREEITEM CTreeCtrl::InsertItem(LPCWSTR text, int image, int selectedImage, HTREEITEM parent, HTREEITEM after) {
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent;
    insert.hInsertAfter = after;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    insert.item.pszText = const_cast<LPWSTR>(text);
    insert.item.iImage = image;
    insert.item.iSelectedImage = selectedImage;
    return InsertItem(&insert);
}
// Leaves the image bits out of the mask, so the image fields are not read from the structure.
HTREEITEM CTreeCtrl::InsertItem(LPCWSTR text, HTREEITEM parent, HTREEITEM after) {
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent;
    insert.hInsertAfter = after;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = const_cast<LPWSTR>(text);
    return InsertItem(&insert);
}
// Takes the item's whole subtree with it, so handles to its descendants must not be used
// afterwards.
BOOL CTreeCtrl::DeleteItem(HTREEITEM item) {
    return BOOL(SendMessage(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(item)));
}
// TVI_ROOT stands for the invisible root above the top-level items, so deleting it empties the
// tree.
BOOL CTreeCtrl::DeleteAllItems() { return DeleteItem(TVI_ROOT); }
BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data) {
    TVITEMW info{};
    info.mask = TVIF_PARAM;
    info.hItem = item;
    info.lParam = LPARAM(data);
    return BOOL(SendMessage(TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&info)));
}
DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const {
    TVITEMW info{};
    info.mask = TVIF_PARAM;
    info.hItem = item;
    // As in the list control, a failed read leaves the zeroed lParam, which cannot be told from
    // stored data of 0.
    SendMessage(TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&info));
    return DWORD_PTR(info.lParam);
}
CString CTreeCtrl::GetItemText(HTREEITEM item) const {
    return growingText([&](wchar_t* buffer, int size) {
        TVITEMW info{};
        info.mask = TVIF_TEXT;
        info.hItem = item;
        info.pszText = buffer;
        info.cchTextMax = size;
        SendMessage(TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&info));
        // TVM_GETITEMW answers success or failure and not a length, so the length is counted in
        // the buffer; a failed read leaves the buffer zeroed and counts as 0.
        return int(wcslen(buffer));
    });
}
BOOL CTreeCtrl::SetItemText(HTREEITEM item, LPCWSTR text) {
    TVITEMW info{};
    info.mask = TVIF_TEXT;
    info.hItem = item;
    info.pszText = const_cast<LPWSTR>(text);
    return BOOL(SendMessage(TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&info)));
}
UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT mask) const {
    return UINT(SendMessage(TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), LPARAM(mask)));
}
// Only bits named in mask change, so a state can be cleared by passing 0 with its bit in the mask.
BOOL CTreeCtrl::SetItemState(HTREEITEM item, UINT state, UINT mask) {
    TVITEMW info{};
    info.mask = TVIF_STATE;
    info.hItem = item;
    info.state = state;
    info.stateMask = mask;
    return BOOL(SendMessage(TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&info)));
}
BOOL CTreeCtrl::GetItemRect(HTREEITEM item, LPRECT rect, BOOL textOnly) const {
    // The message takes the item in the rectangle it fills.
    *reinterpret_cast<HTREEITEM*>(rect) = item;
    // False when the item is not visible, for example under a collapsed parent; the rectangle then
    // holds no usable coordinates.
    return BOOL(SendMessage(TVM_GETITEMRECT, textOnly, reinterpret_cast<LPARAM>(rect)));
}
// The state image index sits in bits 12 to 15: 0x2000 >> 12 is 2 and counts as ticked, while
// 0x1000 gives 1, the empty box. An item without a box gives 0 and so reads as unticked.
BOOL CTreeCtrl::GetCheck(HTREEITEM item) const {
    // State image 2 is the ticked box of TVS_CHECKBOXES.
    return (GetItemState(item, TVIS_STATEIMAGEMASK) >> 12) == 2;
}
BOOL CTreeCtrl::SetCheck(HTREEITEM item, BOOL check) {
    // Builds the reverse of GetCheck: index 2 becomes 0x2000 and index 1 becomes 0x1000. The mask
    // keeps selection, expansion and the other states unchanged.
    return SetItemState(item, INDEXTOSTATEIMAGEMASK(check ? 2 : 1), TVIS_STATEIMAGEMASK);
}
// The code picks the relation to follow, and null means that there is no such item. The navigation
// methods below differ just in that code; those that pass a null item ask about the tree as a
// whole.
HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM item, UINT code) const {
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(item)));
}
HTREEITEM CTreeCtrl::GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const { return GetNextItem(item, TVGN_CHILD); }
HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_NEXT); }
HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PREVIOUS); }
HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PARENT); }
HTREEITEM CTreeCtrl::GetFirstVisibleItem() const { return GetNextItem(nullptr, TVGN_FIRSTVISIBLE); }
HTREEITEM CTreeCtrl::GetNextVisibleItem(HTREEITEM item) const { return GetNextItem(item, TVGN_NEXTVISIBLE); }
HTREEITEM CTreeCtrl::GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }
// Looks for an actual first child. An item that merely shows an expand button, with children still
// to be inserted, answers false.
BOOL CTreeCtrl::ItemHasChildren(HTREEITEM item) const { return GetChildItem(item) != nullptr; }
UINT CTreeCtrl::GetVisibleCount() const { return UINT(SendMessage(TVM_GETVISIBLECOUNT)); }
UINT CTreeCtrl::GetCount() const { return UINT(SendMessage(TVM_GETCOUNT)); }
BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code) {
    return BOOL(SendMessage(TVM_EXPAND, code, reinterpret_cast<LPARAM>(item)));
}
BOOL CTreeCtrl::SelectItem(HTREEITEM item) {
    // TVGN_CARET makes the item the selected one; a null item removes the selection.
    return BOOL(SendMessage(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item)));
}
BOOL CTreeCtrl::EnsureVisible(HTREEITEM item) {
    return BOOL(SendMessage(TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item)));
}
HTREEITEM CTreeCtrl::HitTest(CPoint point, UINT* flags) const {
    TVHITTESTINFO info{};
    info.pt = point;
    HTREEITEM item = HitTest(&info);
    // The flags are filled in by the message, so they are copied out after the call. They tell
    // which part of the item, or which side of the window, the point hit; the returned item is
    // null when there is none at that point.
    if (flags) *flags = info.flags;
    return item;
}
HTREEITEM CTreeCtrl::HitTest(TVHITTESTINFO* info) const {
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_HITTEST, 0, reinterpret_cast<LPARAM>(info)));
}
CImageList* CTreeCtrl::SetImageList(CImageList* images, int kind) {
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(SendMessage(
        TVM_SETIMAGELIST, WPARAM(kind), reinterpret_cast<LPARAM>(images ? images->m_hImageList : nullptr))));
}

// ---------------------------------------------------------------------------

BOOL CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return createControl(*this, WC_TABCONTROLW, L"", style, rect, parent, id);
}
// Returns the new tab's index, or -1 on failure. The tab control makes no page windows: showing
// the page that belongs to the current tab is up to its owner.
LONG CTabCtrl::InsertItem(int index, LPCWSTR text) {
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<LPWSTR>(text);
    return LONG(SendMessage(TCM_INSERTITEMW, WPARAM(index), reinterpret_cast<LPARAM>(&item)));
}
int CTabCtrl::GetCurSel() const { return int(SendMessage(TCM_GETCURSEL)); }
// Does not send the selection-change notifications to the parent, so code that switches tabs here
// must also update the page itself. Returns the previously selected index, or -1.
int CTabCtrl::SetCurSel(int index) { return int(SendMessage(TCM_SETCURSEL, WPARAM(index))); }
int CTabCtrl::GetItemCount() const { return int(SendMessage(TCM_GETITEMCOUNT)); }
BOOL CTabCtrl::DeleteAllItems() { return BOOL(SendMessage(TCM_DELETEALLITEMS)); }

// ---------------------------------------------------------------------------

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style) {
    // Calls CreateEx directly because a tooltip is a popup and createControl would force WS_CHILD.
    // TTS_NOPREFIX keeps ampersands in the text, and TTS_ALWAYSTIP shows tips even while the owner
    // window is inactive.
    return CreateEx(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP | style,
                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, parent ? parent->m_hWnd : nullptr,
                    nullptr);
}
// Builds the record that names a tool. The control finds a tool by window and id together, so
// DelTool and UpdateTipText must be given the same pair as AddTool. The window must not be null.
// TTF_SUBCLASS lets the tooltip watch the window's mouse messages by itself, without RelayEvent.
TTTOOLINFOW CToolTipCtrl::toolInfo(CWnd* wnd, UINT_PTR id, LPCWSTR text) const {
    TTTOOLINFOW info{};
    info.cbSize = sizeof(info);
    info.uFlags = TTF_SUBCLASS;
    info.hwnd = wnd->m_hWnd;
    info.uId = id;
    // Id 0 means that the whole window is the tool, identified by its handle; any other id names
    // an area inside the window.
    if (id == 0) {
        info.uFlags |= TTF_IDISHWND;
        info.uId = reinterpret_cast<UINT_PTR>(wnd->m_hWnd);
    }
    info.lpszText = const_cast<LPWSTR>(text);
    return info;
}
BOOL CToolTipCtrl::AddTool(CWnd* wnd, LPCWSTR text, LPCRECT rect, UINT_PTR id) {
    TTTOOLINFOW info = toolInfo(wnd, id, text);
    // A whole-window tool needs no rectangle, so rect is ignored for id 0. For an area tool, a
    // null rect takes the client area as it is now; it does not follow a later change of the
    // window's size.
    if (id != 0) {
        if (rect)
            info.rect = *rect;
        else
            ::GetClientRect(wnd->m_hWnd, &info.rect);
    }
    return BOOL(SendMessage(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info)));
}
void CToolTipCtrl::DelTool(CWnd* wnd, UINT_PTR id) {
    // Window and id are enough to find the tool, so no text is passed.
    TTTOOLINFOW info = toolInfo(wnd, id, nullptr);
    SendMessage(TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}
void CToolTipCtrl::UpdateTipText(LPCWSTR text, CWnd* wnd, UINT_PTR id) {
    TTTOOLINFOW info = toolInfo(wnd, id, text);
    SendMessage(TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
}
void CToolTipCtrl::Activate(BOOL active) { SendMessage(TTM_ACTIVATE, active); }
// Setting a width also lets the tip break into several lines; -1 lifts the limit. The previous
// width is returned.
int CToolTipCtrl::SetMaxTipWidth(int width) { return int(SendMessage(TTM_SETMAXTIPWIDTH, 0, width)); }
void CToolTipCtrl::RelayEvent(MSG* msg) { SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(msg)); }

// ---------------------------------------------------------------------------

BOOL AfxInitRichEdit2() {
    // Loading the library registers the rich edit window class. The static runs the load once,
    // keeps the library for the life of the process and also remembers a failure, so later calls
    // do not try again.
    static const HMODULE library = ::LoadLibraryW(L"riched20.dll");
    return library != nullptr;
}

BOOL CRichEditCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    // The window class does not exist until the library is loaded, so creation has to come after
    // this check. A rich edit control in a dialog template needs the same call before the dialog
    // is created.
    if (!AfxInitRichEdit2()) return FALSE;
    return createControl(*this, RICHEDIT_CLASSW, L"", style, rect, parent, id);
}
BOOL CRichEditCtrl::SetReadOnly(BOOL readOnly) { return BOOL(SendMessage(EM_SETREADONLY, readOnly)); }
void CRichEditCtrl::SetSel(long start, long end) {
    // EM_EXSETSEL takes the range through a structure with 32-bit ends. As with the plain edit
    // control, 0 to -1 selects everything; unlike CEdit::SetSel, no separate scroll message
    // follows.
    CHARRANGE range{start, end};
    SendMessage(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
}
void CRichEditCtrl::ReplaceSel(LPCWSTR text, BOOL canUndo) {
    SendMessage(EM_REPLACESEL, canUndo, reinterpret_cast<LPARAM>(text));
}
long CRichEditCtrl::GetTextLength() const { return long(SendMessage(WM_GETTEXTLENGTH)); }
