/*
 * Keeps a colour and font per item handle in a map and draws the items found there over the tree's
 * own painting. The setters change the map or the item's bold state, OnPaint reads both, and
 * OnDeleteItem drops the entry when an item goes. Painting is done in a memory bitmap and copied
 * to the screen once, so the first drawing of a coloured item is not seen.
 */
#include "project_dialogs/tree_ctrl_text_color.h"

IMPLEMENT_DYNAMIC(CTreeCtrlTextColor, CTreeCtrl)

BEGIN_MESSAGE_MAP(CTreeCtrlTextColor, CTreeCtrl)
    ON_WM_PAINT()
    ON_NOTIFY_REFLECT_EX(TVN_DELETEITEMW, &CTreeCtrlTextColor::OnDeleteItem)
END_MESSAGE_MAP()

namespace {

// RGB leaves the top byte zero, so no colour made with it equals this value.
const COLORREF kNoColor = COLORREF(-1);

CTreeCtrlTextColor::Color_Font plainEntry() {
    CTreeCtrlTextColor::Color_Font entry{};
    entry.color = kNoColor;
    return entry;
}

}  // namespace

// The table size has to be set while the map is still empty.
CTreeCtrlTextColor::CTreeCtrlTextColor() { m_mapColorFont.InitHashTable(10); }
CTreeCtrlTextColor::~CTreeCtrlTextColor() = default;

// Lookup leaves entry untouched when the item is missing, so the plain values stand in. The tree
// is not invalidated here; the colour shows at the next repaint.
void CTreeCtrlTextColor::SetItemColor(HTREEITEM item, COLORREF color) {
    Color_Font entry = plainEntry();
    m_mapColorFont.Lookup(item, entry);
    entry.color = color;
    m_mapColorFont.SetAt(item, entry);
}

// A font with an empty face name is stored but counts as none, both in GetItemFont and in OnPaint.
void CTreeCtrlTextColor::SetItemFont(HTREEITEM item, LOGFONTW& logfont) {
    Color_Font entry = plainEntry();
    m_mapColorFont.Lookup(item, entry);
    entry.logfont = logfont;
    m_mapColorFont.SetAt(item, entry);
}

// Bold lives in the tree's own item state, not in the map, so it also works for items without an
// entry.
void CTreeCtrlTextColor::SetItemBold(HTREEITEM item, int bold) { SetItemState(item, bold ? TVIS_BOLD : 0, TVIS_BOLD); }

COLORREF CTreeCtrlTextColor::GetItemColor(HTREEITEM item) {
    Color_Font entry;
    return m_mapColorFont.Lookup(item, entry) ? entry.color : kNoColor;
}

int CTreeCtrlTextColor::GetItemFont(HTREEITEM item, LOGFONTW* logfont) {
    Color_Font entry;
    if (!m_mapColorFont.Lookup(item, entry) || entry.logfont.lfFaceName[0] == 0) return 0;
    if (logfont) *logfont = entry.logfont;
    return 1;
}

int CTreeCtrlTextColor::GetItemBold(HTREEITEM item) { return (GetItemState(item, TVIS_BOLD) & TVIS_BOLD) ? 1 : 0; }

BOOL CTreeCtrlTextColor::OnDeleteItem(NMHDR* header, LRESULT* result) {
    const auto* tree = reinterpret_cast<const NMTREEVIEWW*>(header);
    // For a deletion the item's handle comes in itemOld.
    m_mapColorFont.RemoveKey(tree->itemOld.hItem);
    *result = 0;
    return FALSE;
}

void CTreeCtrlTextColor::OnPaint() {
    PAINTSTRUCT paint;
    HDC screen = ::BeginPaint(m_hWnd, &paint);
    RECT clip, client;
    ::GetClipBox(screen, &clip);
    ::GetClientRect(m_hWnd, &client);
    HDC memory = ::CreateCompatibleDC(screen);
    // Made from the screen DC because a new memory DC holds a monochrome bitmap. It covers the
    // whole client area, so item rectangles can be used without an offset.
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, client.right - client.left, client.bottom - client.top);
    HGDIOBJ oldBitmap = ::SelectObject(memory, bitmap);
    ::IntersectClipRect(memory, clip.left, clip.top, clip.right, clip.bottom);

    // The tree paints itself into the memory DC; coloured items are drawn over.
    CTreeCtrl::DefWindowProc(WM_PAINT, WPARAM(memory), 0);

    const bool focused = ::GetFocus() == m_hWnd;
    HFONT treeFont = HFONT(CTreeCtrl::SendMessage(WM_GETFONT));
    if (!treeFont) treeFont = HFONT(::GetStockObject(DEFAULT_GUI_FONT));
    // GetVisibleCount counts items that fit fully; the extra one covers an item cut off at the
    // bottom edge. If 10 fit, up to 11 are visited.
    UINT left = GetVisibleCount() + 1;
    for (HTREEITEM item = GetFirstVisibleItem(); item && left > 0; item = GetNextVisibleItem(item), --left) {
        Color_Font entry;
        if (!m_mapColorFont.Lookup(item, entry)) continue;
        UINT state = GetItemState(item, TVIS_SELECTED | TVIS_DROPHILITED | TVIS_BOLD);
        // Without the focus a selected item is drawn over as well, in its own colour on the window
        // background.
        if ((state & (TVIS_SELECTED | TVIS_DROPHILITED)) && focused) continue;
        LOGFONTW logfont{};
        if (entry.logfont.lfFaceName[0])
            logfont = entry.logfont;
        else
            ::GetObjectW(treeFont, sizeof(logfont), &logfont);
        // The bold state overrides the weight of the item's own font.
        if (state & TVIS_BOLD) logfont.lfWeight = FW_BOLD;
        HFONT font = ::CreateFontIndirectW(&logfont);
        HGDIOBJ oldFont = ::SelectObject(memory, font);
        COLORREF oldText = ::SetTextColor(memory,
                                          entry.color == kNoColor ? ::GetSysColor(COLOR_WINDOWTEXT) : entry.color);
        COLORREF oldBack = ::SetBkColor(memory, ::GetSysColor(COLOR_WINDOW));
        // Opaque text paints its background too, covering the caption the tree has already drawn
        // at this place.
        int oldMode = ::SetBkMode(memory, OPAQUE);
        RECT text;
        GetItemRect(item, &text, TRUE);
        CString caption = GetItemText(item);
        ::TextOutW(memory, text.left + 2, text.top + 1, caption.GetString(), caption.GetLength());
        ::SetBkMode(memory, oldMode);
        ::SetBkColor(memory, oldBack);
        ::SetTextColor(memory, oldText);
        ::SelectObject(memory, oldFont);
        ::DeleteObject(font);
    }

    ::BitBlt(screen, clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top, memory, clip.left, clip.top,
             SRCCOPY);
    ::SelectObject(memory, oldBitmap);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::EndPaint(m_hWnd, &paint);
}
