/*
 * Grows bounding boxes from points and other boxes, tests points against them and measures the
 * distance from a point to a segment.
 */
#include "vectorview/geometry.h"

#include <algorithm>

void CGeExtents2d::AddPoint(const CGePoint2d& point) {
    minPoint.x = std::min(minPoint.x, point.x);
    minPoint.y = std::min(minPoint.y, point.y);
    maxPoint.x = std::max(maxPoint.x, point.x);
    maxPoint.y = std::max(maxPoint.y, point.y);
}

void CGeExtents2d::AddExtents(const CGeExtents2d& other) {
    // The corners of an empty box are not real points and must not stretch this one.
    if (other.IsEmpty()) return;
    AddPoint(other.minPoint);
    AddPoint(other.maxPoint);
}

bool CGeExtents2d::Contains(const CGePoint2d& point, double tolerance) const {
    return !IsEmpty() && point.x >= minPoint.x - tolerance && point.x <= maxPoint.x + tolerance &&
           point.y >= minPoint.y - tolerance && point.y <= maxPoint.y + tolerance;
}

double DistanceToSegment(const CGePoint2d& point, const CGePoint2d& a, const CGePoint2d& b) {
    double dx = b.x - a.x;
    double dy = b.y - a.y;
    double lengthSquared = dx * dx + dy * dy;
    // A segment of no length takes t = 0, which measures to a without dividing by zero.
    double t = lengthSquared > 0.0 ? ((point.x - a.x) * dx + (point.y - a.y) * dy) / lengthSquared : 0.0;
    // Keeps the nearest point on the segment: from (0,0) to (10,0), point (13,4) gives t = 1.3,
    // cut to 1, and distance 5.
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(point.x - (a.x + t * dx), point.y - (a.y + t * dy));
}
