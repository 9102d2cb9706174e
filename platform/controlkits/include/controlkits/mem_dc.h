// The memory device context of the control kits, for painting without flicker.
//
//   CPaintDC paint(this);
//   CMemDC dc(&paint, &cell);   // a bitmap the size of the cell
//   dc.FillSolidRect(&cell, colour);
//   ...                         // copied onto the paint DC when dc ends
//
// Painting goes into a bitmap that stands for the rectangle of the target,
// in the target's coordinates (MM_TEXT: logical units are pixels), and
// reaches the target in one copy when the object ends, so the screen never
// shows a half-painted state. The bitmap starts as a copy of what the target
// shows there, and the DC starts with the target's font, text and background
// colours and background mode: painting through it gives the same pixels as
// painting straight onto the target, clipped to the rectangle. An empty
// rectangle takes painting and copies nothing.
#pragma once

#include <mfc/gdi.h>

#include <algorithm>

class CMemDC : public CDC {
public:
    // The rectangle of the target to paint; null for the target's clip box.
    // A painter that fills the whole rectangle itself passes copyTarget
    // false: the bitmap then starts blank instead of as a copy of the target
    // (reading the screen back is the dear part of an off-screen paint).
    explicit CMemDC(CDC* target, const CRect* rect = nullptr, bool copyTarget = true) : m_pTarget(target) {
        if (rect)
            m_rect = *rect;
        else
            target->GetClipBox(&m_rect);
        m_rect.NormalizeRect();
        if (!CreateCompatibleDC(target)) return;
        // A bitmap of at least one pixel, so that the DC has a surface even for an empty rectangle.
        m_bitmap.CreateCompatibleBitmap(target, std::max(m_rect.Width(), 1), std::max(m_rect.Height(), 1));
        m_oldBitmap = SelectObject(m_bitmap.GetSafeHandle());
        ::SetWindowOrgEx(m_hDC, m_rect.left, m_rect.top, nullptr);
        SelectObject(::GetCurrentObject(target->m_hDC, OBJ_FONT));
        SetTextColor(target->GetTextColor());
        SetBkColor(target->GetBkColor());
        SetBkMode(target->GetBkMode());
        if (copyTarget && !m_rect.IsRectEmpty())
            BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), target, m_rect.left, m_rect.top, SRCCOPY);
    }

    ~CMemDC() override {
        if (!m_hDC) return;
        if (!m_rect.IsRectEmpty())
            m_pTarget->BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), this, m_rect.left, m_rect.top,
                              SRCCOPY);
        if (m_oldBitmap) SelectObject(m_oldBitmap);
    }

    CMemDC(const CMemDC&) = delete;
    CMemDC& operator=(const CMemDC&) = delete;

private:
    CDC* m_pTarget;
    CRect m_rect;
    CBitmap m_bitmap;
    HGDIOBJ m_oldBitmap = nullptr;
};
