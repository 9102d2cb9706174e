// CPoint, CSize and CRect: the Win32 POINT, SIZE and RECT with their arithmetic.
// Each is layout-compatible with its Win32 record, so either can stand for the other.
#pragma once

#include "core.h"

#include <algorithm>

// Adds constructors, operators and edge arithmetic to three plain Win32 records. Operators take
// the base record as their argument, so wrapped and plain values mix, and results come back
// wrapped for further chaining. The rectangle hands overlap, containment and equality tests to the
// matching Win32 functions and does simple edge changes itself. These classes must gain no data
// members or virtual functions, because callers pass them where the system expects its own record.
// Constructors and setters store edges as given, so a rectangle can have a negative width or
// height.
class CSize : public SIZE {
public:
    CSize() noexcept : SIZE{0, 0} {}
    CSize(int x, int y) noexcept : SIZE{x, y} {}
    CSize(SIZE size) noexcept : SIZE(size) {}

    bool operator==(SIZE other) const noexcept { return cx == other.cx && cy == other.cy; }
    bool operator!=(SIZE other) const noexcept { return !(*this == other); }
    CSize operator+(SIZE other) const noexcept { return CSize(cx + other.cx, cy + other.cy); }
    CSize operator-(SIZE other) const noexcept { return CSize(cx - other.cx, cy - other.cy); }
    CSize operator-() const noexcept { return CSize(-cx, -cy); }
};

class CPoint : public POINT {
public:
    CPoint() noexcept : POINT{0, 0} {}
    CPoint(int x0, int y0) noexcept : POINT{x0, y0} {}
    CPoint(POINT point) noexcept : POINT(point) {}
    // A point packed into a message's lParam or a DWORD: x low, y high, both signed.
    explicit CPoint(DWORD packed) noexcept : POINT{short(LOWORD(packed)), short(HIWORD(packed))} {}

    void Offset(int dx, int dy) noexcept {
        x += dx;
        y += dy;
    }
    void Offset(SIZE size) noexcept { Offset(size.cx, size.cy); }
    bool operator==(POINT other) const noexcept { return x == other.x && y == other.y; }
    bool operator!=(POINT other) const noexcept { return !(*this == other); }
    CPoint& operator+=(SIZE size) noexcept {
        Offset(size);
        return *this;
    }
    CPoint& operator-=(SIZE size) noexcept {
        Offset(-size.cx, -size.cy);
        return *this;
    }
    CPoint operator+(SIZE size) const noexcept { return CPoint(x + size.cx, y + size.cy); }
    CPoint operator-(SIZE size) const noexcept { return CPoint(x - size.cx, y - size.cy); }
    // The operand's type picks the meaning: a point minus a size is a moved point, while a point
    // minus a point is the distance between them. (30,50) minus (10,20) gives the size (20,30).
    CSize operator-(POINT other) const noexcept { return CSize(x - other.x, y - other.y); }
    CPoint operator-() const noexcept { return CPoint(-x, -y); }
};

class CRect : public RECT {
public:
    CRect() noexcept : RECT{0, 0, 0, 0} {}
    CRect(int l, int t, int r, int b) noexcept : RECT{l, t, r, b} {}
    CRect(const RECT& rect) noexcept : RECT(rect) {}
    // Reads through the pointer at once, so it must not be null; the rectangle keeps its own copy
    // of the edges.
    CRect(LPCRECT rect) noexcept : RECT(*rect) {}
    // Right and bottom are derived, not stored sizes: (10,20) with size (30,40) becomes the edges
    // 10, 20, 40, 60.
    CRect(POINT topLeft, SIZE size) noexcept : RECT{topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy} {}
    CRect(POINT topLeft, POINT bottomRight) noexcept : RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}

    // Lets a rectangle go straight to a Win32 call that fills or changes it. The pointer refers to
    // this object and lasts only as long as it does.
    operator LPRECT() noexcept { return this; }
    operator LPCRECT() const noexcept { return this; }

    // Right and bottom lie just outside the area, so no 1 is added. The result is negative when
    // the edges are crossed.
    int Width() const noexcept { return right - left; }
    int Height() const noexcept { return bottom - top; }
    CSize Size() const noexcept { return CSize(Width(), Height()); }
    CPoint TopLeft() const noexcept { return CPoint(left, top); }
    CPoint BottomRight() const noexcept { return CPoint(right, bottom); }
    // Division truncates toward zero, so an odd sum rounds up for negative coordinates: edges -3
    // and 0 give -1, edges 0 and 3 give 1.
    CPoint CenterPoint() const noexcept { return CPoint((left + right) / 2, (top + bottom) / 2); }
    BOOL IsRectEmpty() const noexcept { return ::IsRectEmpty(this); }
    // Stricter than IsRectEmpty: edges 5, 5, 5, 5 enclose nothing and are empty, but they are not
    // null.
    BOOL IsRectNull() const noexcept { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    // Points on the left and top edges count as inside, those on the right and bottom edges do
    // not. Crossed edges contain no point, so normalize first if they may occur.
    BOOL PtInRect(POINT point) const noexcept { return ::PtInRect(this, point); }

    void SetRect(int l, int t, int r, int b) noexcept { *this = CRect(l, t, r, b); }
    void SetRectEmpty() noexcept { SetRect(0, 0, 0, 0); }
    void InflateRect(int dx, int dy) noexcept { ::InflateRect(this, dx, dy); }
    void InflateRect(SIZE size) noexcept { InflateRect(size.cx, size.cy); }
    void InflateRect(int l, int t, int r, int b) noexcept {
        left -= l;
        top -= t;
        right += r;
        bottom += b;
    }
    void DeflateRect(int dx, int dy) noexcept { InflateRect(-dx, -dy); }
    void DeflateRect(SIZE size) noexcept { InflateRect(-size.cx, -size.cy); }
    // Nothing stops the edges from crossing: taking 6 from the left and 6 from the right of a
    // rectangle spanning 0 to 10 leaves left 6, right 4 and a width of -2.
    void DeflateRect(int l, int t, int r, int b) noexcept { InflateRect(-l, -t, -r, -b); }
    void OffsetRect(int dx, int dy) noexcept { ::OffsetRect(this, dx, dy); }
    void OffsetRect(SIZE size) noexcept { OffsetRect(size.cx, size.cy); }
    void OffsetRect(POINT point) noexcept { OffsetRect(point.x, point.y); }
    // Shifts by the distance to the target, which keeps the size: edges 10, 20, 30, 50 moved to
    // (0,0) become 0, 0, 20, 30.
    void MoveToXY(int x, int y) noexcept { OffsetRect(x - left, y - top); }
    void NormalizeRect() noexcept {
        // Each axis is tested on its own, since a rectangle dragged up and to the right has only
        // its vertical edges crossed.
        if (left > right) std::swap(left, right);
        if (top > bottom) std::swap(top, bottom);
    }
    // Both return whether the result is not empty.
    BOOL IntersectRect(LPCRECT a, LPCRECT b) noexcept { return ::IntersectRect(this, a, b); }
    // An empty operand is ignored rather than stretched to: joining 5, 5, 5, 5 with 10, 10, 20, 20
    // gives 10, 10, 20, 20.
    BOOL UnionRect(LPCRECT a, LPCRECT b) noexcept { return ::UnionRect(this, a, b); }

    // Compares the four edges, so two empty rectangles at different positions are unequal.
    bool operator==(const RECT& other) const noexcept { return ::EqualRect(this, &other) != FALSE; }
    bool operator!=(const RECT& other) const noexcept { return !(*this == other); }
    CRect& operator+=(POINT point) noexcept {
        OffsetRect(point);
        return *this;
    }
    CRect& operator-=(POINT point) noexcept {
        OffsetRect(-point.x, -point.y);
        return *this;
    }
    // Without an overlap all four edges become zero, so the former position is lost; test the
    // result with IsRectEmpty.
    CRect& operator&=(const RECT& other) noexcept {
        ::IntersectRect(this, this, &other);
        return *this;
    }
    CRect& operator|=(const RECT& other) noexcept {
        ::UnionRect(this, this, &other);
        return *this;
    }
    CRect operator&(const RECT& other) const noexcept {
        CRect r(*this);
        return r &= other;
    }
    CRect operator|(const RECT& other) const noexcept {
        CRect r(*this);
        return r |= other;
    }
};
