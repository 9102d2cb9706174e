/*
 * Paints a document's drawables onto a device context in array order, so a later one covers an
 * earlier one where they meet. PaintDrawing takes the fill away once for the whole pass;
 * paintDrawable then finds the kind of each drawable, selects a pen of its colour and calls the
 * painter for that kind. The painters turn drawing coordinates into whole pixels through toDevice.
 * Created pens and fonts are deselected before they are deleted.
 */
#include "drawing_painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kwvectorview {
namespace {

// The face of parameter texts; it holds the Chinese characters of descriptions.
constexpr const wchar_t* kTextFace = L"宋体";

POINT toDevice(const CVectorViewCoordTran& coordTran, const CGePoint2d& point) {
    const CGePoint2d device = coordTran.DPToLP_Double(point);
    return POINT{LONG(std::lround(device.x)), LONG(std::lround(device.y))};
}

void paintLine(HDC dc, const CLine& line, const CVectorViewCoordTran& coordTran) {
    const POINT start = toDevice(coordTran, line.GetStartPoint());
    const POINT end = toDevice(coordTran, line.GetEndPoint());
    MoveToEx(dc, start.x, start.y, nullptr);
    LineTo(dc, end.x, end.y);
}

RECT circleBox(const CCircle& circle, const CVectorViewCoordTran& coordTran) {
    const CGePoint2d c = circle.GetCenter();
    const double r = circle.GetRadius();
    // y grows upwards in the drawing, so the top edge of the box lies at c.y + r.
    const POINT topLeft = toDevice(coordTran, CGePoint2d(c.x - r, c.y + r));
    const POINT bottomRight = toDevice(coordTran, CGePoint2d(c.x + r, c.y - r));
    // GDI leaves the right and bottom edges of a box out, hence the + 1: a circle around pixel 100
    // with a radius of 10 pixels gets the box 90 to 111 and covers 90 to 110.
    return RECT{topLeft.x, topLeft.y, bottomRight.x + 1, bottomRight.y + 1};
}

void paintCircle(HDC dc, const CCircle& circle, const CVectorViewCoordTran& coordTran) {
    const RECT box = circleBox(circle, coordTran);
    Ellipse(dc, box.left, box.top, box.right, box.bottom);
}

// GDI draws counter-clockwise as seen on the screen, which is the drawing's
// counter-clockwise too, since the transform only turns y over.
void paintArc(HDC dc, const CArc& arc, const CVectorViewCoordTran& coordTran) {
    const RECT box = circleBox(arc, coordTran);
    const POINT start = toDevice(coordTran, arc.GetStartPoint());
    const POINT end = toDevice(coordTran, arc.GetEndPoint());
    SetArcDirection(dc, AD_COUNTERCLOCKWISE);
    Arc(dc, box.left, box.top, box.right, box.bottom, start.x, start.y, end.x, end.y);
}

void paintPLine(HDC dc, const CPLine& pline, const CVectorViewCoordTran& coordTran) {
    const CArray<CGePoint2d>& points = pline.GetPointList();
    std::vector<POINT> device;
    for (INT_PTR i = 0; i < points.GetSize(); ++i) device.push_back(toDevice(coordTran, points[i]));
    // A closed polyline stores its first vertex once, so the closing side is drawn by going back
    // to it.
    if (pline.IsClosed() && !device.empty()) device.push_back(device.front());
    if (device.size() >= 2) Polyline(dc, device.data(), int(device.size()));
}

void paintText(HDC dc, const CText& text, const CVectorViewCoordTran& coordTran) {
    // The height follows the zoom: 2.5 at scale 4 gives 10 pixels. It stays at 1 or more because
    // GDI takes a height of 0 as a request for its default size.
    const int height = std::max(1, int(std::lround(text.GetHeight() * coordTran.GetScale())));
    // A negative height asks for the height of the characters, without the internal leading of the
    // cell.
    HFONT font = CreateFontW(-height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, kTextFace);
    HGDIOBJ oldFont = SelectObject(dc, font);
    UINT align = TA_BOTTOM | TA_LEFT;
    if (text.GetAlignment() == CText::alignCenter) align = TA_BOTTOM | TA_CENTER;
    if (text.GetAlignment() == CText::alignRight) align = TA_BOTTOM | TA_RIGHT;
    const UINT oldAlign = SetTextAlign(dc, align);
    const COLORREF oldColor = SetTextColor(dc, text.GetPenColor());
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const POINT at = toDevice(coordTran, text.GetInsertPoint());
    const CString shown = text.GetText();
    TextOutW(dc, at.x, at.y, shown, shown.GetLength());
    SetBkMode(dc, oldMode);
    SetTextColor(dc, oldColor);
    SetTextAlign(dc, oldAlign);
    SelectObject(dc, oldFont);
    DeleteObject(font);
}

void paintDrawable(HDC dc, const CDrawable& drawable, const CVectorViewCoordTran& coordTran) {
    // Texts go first and return early, since they take their colour from SetTextColor and need no
    // pen.
    if (const CText* text = dynamic_cast<const CText*>(&drawable)) return paintText(dc, *text, coordTran);
    HPEN pen = CreatePen(PS_SOLID, 1, drawable.GetPenColor());
    HGDIOBJ oldPen = SelectObject(dc, pen);
    // CArc is also a CCircle, so it must be tested before CCircle; the other way round, arcs would
    // come out as full circles.
    if (const CLine* line = dynamic_cast<const CLine*>(&drawable))
        paintLine(dc, *line, coordTran);
    else if (const CArc* arc = dynamic_cast<const CArc*>(&drawable))
        paintArc(dc, *arc, coordTran);
    else if (const CCircle* circle = dynamic_cast<const CCircle*>(&drawable))
        paintCircle(dc, *circle, coordTran);
    else if (const CPLine* pline = dynamic_cast<const CPLine*>(&drawable))
        paintPLine(dc, *pline, coordTran);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
}

}  // namespace

void PaintDrawing(CDC& dc, const CGraphicDocument& document, const CVectorViewCoordTran& coordTran) {
    HDC hdc = dc.GetSafeHdc();
    // Ellipse fills its inside with the current brush; the null brush keeps what was drawn
    // underneath visible.
    HGDIOBJ oldBrush = SelectObject(hdc, GetStockObject(NULL_BRUSH));
    const CDrawableArray& drawables = document.GetDrawableObjs();
    for (INT_PTR i = 0; i < drawables.GetSize(); ++i) paintDrawable(hdc, *drawables[i], coordTran);
    SelectObject(hdc, oldBrush);
}

}  // namespace kwvectorview
