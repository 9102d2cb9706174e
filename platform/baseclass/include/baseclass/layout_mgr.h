// The layout of a resizable window's controls, kept in proportion.
//
// What a layout does: the window's direct children, as they stand when the
// layout is taken (InitLayout), keep their place and size in proportion to
// the client area when the window is resized, so a dialog laid out by its
// template keeps that layout at any size without declaring anything per
// control. The window cannot be made smaller than it was when the layout
// was taken. A layout that is not resizable leaves the window and its
// controls as they are. Sizes are not remembered between runs.
#pragma once

#include "baseclass/export.h"

#include <mfc/wnd.h>

#include <vector>

// A control's rectangle after its window's client area went from one size
// to another: every edge moves in proportion (rounded to the nearest
// pixel). An empty original size leaves the rectangle as it is.
KWBASECLASS_API CRect ScaleLayoutRect(const CRect& rect, CSize from, CSize to);

class KWBASECLASS_API CLayoutMgr {
public:
    explicit CLayoutMgr(bool resizable);
    virtual ~CLayoutMgr();
    CLayoutMgr(const CLayoutMgr&) = delete;
    CLayoutMgr& operator=(const CLayoutMgr&) = delete;

    bool IsResizable() const { return m_resizable; }

    // Takes the layout of the window's controls as they stand now. A
    // resizable layout first gives the window a sizing border, keeping its
    // client area as it was. Taking it again replaces the earlier one.
    void InitLayout(CWnd* window);
    // Moves the controls for the window's new client size. Nothing before
    // InitLayout, for a layout that is not resizable, for a minimised
    // window, or once the window laid out is gone (the object may lay out
    // the next window it gets, as a dialog run again does).
    void ResizeLayout(UINT type, int cx, int cy);
    // Keeps a resizable window at least as large as when the layout was taken.
    void LimitTrackSize(MINMAXINFO* info) const;

private:
    struct Control {
        HWND window;
        CRect rect;  // in the client area, when the layout was taken
    };

    // True while the window whose layout was taken is still the owner's.
    bool isLaidOut() const;

    bool m_resizable;
    CWnd* m_owner = nullptr;
    HWND m_laidOut = nullptr;
    CSize m_client;
    CSize m_smallest;  // the whole window's size
    std::vector<Control> m_controls;
};
