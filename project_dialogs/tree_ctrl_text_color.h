// A tree control that paints chosen items in a colour, a font and bold of
// their own. Other items paint as the tree does; a selected item keeps the
// system's selection colours while the tree has the focus.
//
//   tree.SetItemColor(item, RGB(255, 0, 0));
//   tree.SetItemBold(item, TRUE);
#pragma once

#include "frame/export.h"

#include <mfc/controls.h>
#include <mfc/map.h>

class KWCOMMONUI_API CTreeCtrlTextColor : public CTreeCtrl {
    DECLARE_DYNAMIC(CTreeCtrlTextColor)
public:
    struct Color_Font {
        COLORREF color;    // (COLORREF)-1: none
        LOGFONTW logfont;  // an empty face name: none
    };

    CTreeCtrlTextColor();
    ~CTreeCtrlTextColor() override;

    // Sets the colour and keeps the item's font (none for a new entry).
    void SetItemColor(HTREEITEM item, COLORREF color);
    // Sets the font and keeps the item's colour (none for a new entry).
    void SetItemFont(HTREEITEM item, LOGFONTW& logfont);
    void SetItemBold(HTREEITEM item, int bold);
    // The item's colour; (COLORREF)-1 without one.
    COLORREF GetItemColor(HTREEITEM item);
    // 1 and the font when the item has one, else 0.
    int GetItemFont(HTREEITEM item, LOGFONTW* logfont);
    // The item's TVIS_BOLD state bit.
    int GetItemBold(HTREEITEM item);

protected:
    afx_msg void OnPaint();
    // An item's colour and font go with it, so that a later item given the
    // same handle starts plain; the parent is told of the deletion as well.
    afx_msg BOOL OnDeleteItem(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    CMap<HTREEITEM, HTREEITEM, Color_Font, Color_Font&> m_mapColorFont;
};
