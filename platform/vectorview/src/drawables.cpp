/*
 * Gives each kind of drawable its extents, its hit test and its place in the drawing file. Extents
 * and hit tests work in drawing units, tolerance included. Serialize runs the same field list for
 * loading and saving, base class fields first, so the order of the calls is the file layout. Arcs
 * build on the circle's code and narrow it to the angles they cover.
 */
#include "vectorview/drawables.h"

#include "drawing_archive.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// The drawing reader creates records through CreateObject, which needs DYNCREATE; CDrawable itself
// is only DYNAMIC, so it can't be created that way.
IMPLEMENT_DYNAMIC(CDrawable, CObject)
IMPLEMENT_DYNCREATE(CText, CDrawable)
IMPLEMENT_DYNCREATE(CTextParm, CText)
IMPLEMENT_DYNCREATE(CLine, CDrawable)
IMPLEMENT_DYNCREATE(CCircle, CDrawable)
IMPLEMENT_DYNCREATE(CArc, CCircle)
IMPLEMENT_DYNCREATE(CPLine, CDrawable)

namespace {

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// Degrees brought into [0, 360).
double normalizedDegrees(double degrees) {
    // fmod keeps the sign of its argument, so -90 stays -90 here and needs the 360 added to become
    // 270.
    double d = std::fmod(degrees, 360.0);
    return d < 0.0 ? d + 360.0 : d;
}

bool isWideCharacter(wchar_t ch) { return ch >= 0x2E80; }

}  // namespace

// ---- CDrawable ----

CDrawable::~CDrawable() = default;

void CDrawable::Serialize(CDrawingArchive& archive) { archive.Color(m_penColor); }

// Shared by text parameters, lines and circles, each of which calls it at its own point in the
// field order.
void CParmAttributes::SerializeParmAttributes(CDrawingArchive& archive) {
    archive.Text(m_strParmName, "parameter name");
    archive.Text(m_strMsgInfo, "message info");
}

// ---- CText ----

CGeExtents2d CText::GetExtents() const {
    double width = 0.0;
    // The width is an estimate from the character count, not a font measurement: 1.0 or 0.6 of the
    // height per character. "L1" at height 40 is 48 wide, so centred on x = 150 it spans 126 to
    // 174. An empty text still gives extents, of zero width.
    for (int i = 0; i < m_strText.GetLength(); ++i) width += isWideCharacter(m_strText[i]) ? 1.0 : 0.6;
    width *= m_dHeight;
    double left = m_ptInsert.x;
    if (m_nAlignment == alignCenter) left -= width / 2.0;
    if (m_nAlignment == alignRight) left -= width;
    CGeExtents2d extents;
    extents.AddPoint(CGePoint2d(left, m_ptInsert.y));
    extents.AddPoint(CGePoint2d(left + width, m_ptInsert.y + m_dHeight));
    return extents;
}

BOOL CText::HitTest(const CGePoint2d& point, double tolerance) const { return GetExtents().Contains(point, tolerance); }

void CText::Serialize(CDrawingArchive& archive) {
    CDrawable::Serialize(archive);
    archive.Point(m_ptInsert, "insertion point");
    archive.Size(m_dHeight, "text height");
    archive.Choice(m_nAlignment, kAlignmentCount, "alignment");
    archive.Text(m_strText, "text");
}

// ---- CTextParm ----

void CTextParm::Serialize(CDrawingArchive& archive) {
    CText::Serialize(archive);
    SerializeParmAttributes(archive);
    archive.Short(m_nParmType, "parameter type");
    archive.Text(m_strParmDes, "description");
    archive.Text(m_strParmRegularExp, "check rule");
    archive.Text(m_strParmModifedLinkExp, "link expressions");
}

// ---- CLine ----

CGeExtents2d CLine::GetExtents() const {
    CGeExtents2d extents;
    extents.AddPoint(m_ptStart);
    extents.AddPoint(m_ptEnd);
    return extents;
}

BOOL CLine::HitTest(const CGePoint2d& point, double tolerance) const {
    return DistanceToSegment(point, m_ptStart, m_ptEnd) <= tolerance;
}

void CLine::Serialize(CDrawingArchive& archive) {
    CDrawable::Serialize(archive);
    archive.Point(m_ptStart, "start point");
    archive.Point(m_ptEnd, "end point");
    SerializeParmAttributes(archive);
}

// ---- CCircle ----

CGeExtents2d CCircle::GetExtents() const {
    CGeExtents2d extents;
    extents.AddPoint(CGePoint2d(m_ptCenter.x - m_dRadius, m_ptCenter.y - m_dRadius));
    extents.AddPoint(CGePoint2d(m_ptCenter.x + m_dRadius, m_ptCenter.y + m_dRadius));
    return extents;
}

BOOL CCircle::HitTest(const CGePoint2d& point, double tolerance) const {
    double distance = std::hypot(point.x - m_ptCenter.x, point.y - m_ptCenter.y);
    // Only the outline counts: a point well inside the circle is no hit.
    return std::fabs(distance - m_dRadius) <= tolerance;
}

void CCircle::Serialize(CDrawingArchive& archive) {
    CDrawable::Serialize(archive);
    archive.Point(m_ptCenter, "centre");
    archive.Size(m_dRadius, "radius");
    SerializeParmAttributes(archive);
}

// ---- CArc ----

double CArc::GetSweep() const {
    // Counter-clockwise from start to end: 270 to 45 gives -225, brought to 135. Equal angles, or
    // 0 and 360, leave 0, which is taken as the full circle.
    double sweep = normalizedDegrees(m_dEndAngle - m_dStartAngle);
    return sweep == 0.0 ? 360.0 : sweep;
}

CGePoint2d CArc::GetStartPoint() const {
    CGePoint2d center = GetCenter();
    return CGePoint2d(center.x + GetRadius() * std::cos(radians(m_dStartAngle)),
                      center.y + GetRadius() * std::sin(radians(m_dStartAngle)));
}

CGePoint2d CArc::GetEndPoint() const {
    CGePoint2d center = GetCenter();
    return CGePoint2d(center.x + GetRadius() * std::cos(radians(m_dEndAngle)),
                      center.y + GetRadius() * std::sin(radians(m_dEndAngle)));
}

// Measures from the start angle, so arcs that pass through 0 need no special case. With start 270
// and sweep 135, angle 0 lies 90 along and is covered, while angle 90 lies 180 along and is not.
bool CArc::coversAngle(double degrees) const { return normalizedDegrees(degrees - m_dStartAngle) <= GetSweep(); }

CGeExtents2d CArc::GetExtents() const {
    CGeExtents2d extents;
    // The end points alone would miss any bulge between them. An arc from 0 to 135 with centre
    // (150,250) and radius 40 reaches y = 290 only through its crossing at 90 degrees.
    extents.AddPoint(GetStartPoint());
    extents.AddPoint(GetEndPoint());
    // The points where the arc crosses the axes through its centre.
    CGePoint2d center = GetCenter();
    const double r = GetRadius();
    // Ordered by angle, 0, 90, 180 and 270, to match 90 * quarter in the loop below.
    const CGePoint2d axisPoints[] = {
        {center.x + r, center.y}, {center.x, center.y + r}, {center.x - r, center.y}, {center.x, center.y - r}};
    for (int quarter = 0; quarter < 4; ++quarter)
        if (coversAngle(90.0 * quarter)) extents.AddPoint(axisPoints[quarter]);
    return extents;
}

BOOL CArc::HitTest(const CGePoint2d& point, double tolerance) const {
    if (!CCircle::HitTest(point, tolerance)) return FALSE;
    CGePoint2d center = GetCenter();
    // atan2 gives -180 to 180; coversAngle normalizes it. The drawing's y points up, so the angle
    // runs counter-clockwise like the stored ones.
    double degrees = std::atan2(point.y - center.y, point.x - center.x) * 180.0 / std::numbers::pi;
    if (coversAngle(degrees)) return TRUE;
    // Near the ends the circle test alone would reach past them.
    auto closeTo = [&](const CGePoint2d& end) { return std::hypot(point.x - end.x, point.y - end.y) <= tolerance; };
    // A point just past an end fails the angle test yet may still be within the tolerance of that
    // end.
    return closeTo(GetStartPoint()) || closeTo(GetEndPoint());
}

void CArc::Serialize(CDrawingArchive& archive) {
    CCircle::Serialize(archive);
    archive.Angle(m_dStartAngle, "start angle");
    archive.Angle(m_dEndAngle, "end angle");
}

// ---- CPLine ----

void CPLine::AddVertex(const CGePoint2d& point, const CString& name, const CString& info) {
    // Three parallel arrays share the vertex index, so they must grow, shrink and be resized
    // together.
    m_points.Add(point);
    m_names.Add(name);
    m_infos.Add(info);
}

void CPLine::RemoveAllVertices() {
    m_points.RemoveAll();
    m_names.RemoveAll();
    m_infos.RemoveAll();
}

BOOL CPLine::GetSLineInfo(int vertex, CString& name, CString& info) const {
    // An index without a vertex leaves the output strings as they were.
    if (!hasVertex(vertex)) return FALSE;
    name = m_names[vertex];
    info = m_infos[vertex];
    return TRUE;
}

BOOL CPLine::SetSLineInfo(int vertex, const CString& name, const CString& info) {
    if (!hasVertex(vertex)) return FALSE;
    m_names[vertex] = name;
    m_infos[vertex] = info;
    return TRUE;
}

CGeExtents2d CPLine::GetExtents() const {
    CGeExtents2d extents;
    for (int k = 0; k < GetVertexCount(); ++k) extents.AddPoint(m_points[k]);
    return extents;
}

BOOL CPLine::HitTest(const CGePoint2d& point, double tolerance) const {
    const int n = GetVertexCount();
    // A single vertex has no segment for the loop to test, so it is treated as a segment of zero
    // length.
    if (n == 1) return DistanceToSegment(point, m_points[0], m_points[0]) <= tolerance;
    for (int k = 0; k + 1 < n; ++k)
        if (DistanceToSegment(point, m_points[k], m_points[k + 1]) <= tolerance) return TRUE;
    // The closing segment exists only from three vertices on; with two it would retrace the one
    // already tested. Without vertices the result is FALSE.
    return m_bClosed && n > 2 && DistanceToSegment(point, m_points[n - 1], m_points[0]) <= tolerance;
}

void CPLine::Serialize(CDrawingArchive& archive) {
    CDrawable::Serialize(archive);
    archive.Flag(m_bClosed, "closed flag");
    int count = GetVertexCount();
    // Saving writes the current count; loading replaces it with the stored one, after refusing a
    // count above the bytes left in the record. That check also bounds the allocation below.
    archive.Count(count, "vertex count");
    if (archive.IsLoading()) {
        // The loop fills elements by index, so the arrays must have their full size first.
        m_points.SetSize(count);
        m_names.SetSize(count);
        m_infos.SetSize(count);
    }
    for (int k = 0; k < count; ++k) {
        archive.Point(m_points[k], "vertex point");
        archive.Text(m_names[k], "vertex name");
        archive.Text(m_infos[k], "vertex info");
    }
}
