// Points, extents and the ranges of numbers a drawing accepts.
//
// Drawing coordinates are in drawing units (millimetres of the rebar), with y
// pointing up; the coordinate transform turns them into device coordinates.
#pragma once

#include "vectorview/export.h"

#include <cmath>

struct VECTORVIEW_API CGePoint2d {
    double x = 0.0;
    double y = 0.0;

    CGePoint2d() = default;
    CGePoint2d(double px, double py) : x(px), y(py) {}
    bool operator==(const CGePoint2d& other) const = default;
};

// The smallest upright rectangle around some points; empty until a point is added.
struct VECTORVIEW_API CGeExtents2d {
    CGePoint2d minPoint{HUGE_VAL, HUGE_VAL};
    CGePoint2d maxPoint{-HUGE_VAL, -HUGE_VAL};

    bool IsEmpty() const { return minPoint.x > maxPoint.x || minPoint.y > maxPoint.y; }
    double Width() const { return IsEmpty() ? 0.0 : maxPoint.x - minPoint.x; }
    double Height() const { return IsEmpty() ? 0.0 : maxPoint.y - minPoint.y; }
    void AddPoint(const CGePoint2d& point);
    void AddExtents(const CGeExtents2d& other);
    // Whether the point lies inside, or within the tolerance of the border.
    bool Contains(const CGePoint2d& point, double tolerance = 0.0) const;
};

// Distance from a point to the segment from a to b.
VECTORVIEW_API double DistanceToSegment(const CGePoint2d& point, const CGePoint2d& a, const CGePoint2d& b);

// The numbers a drawing may hold. The bounds keep device coordinates, which
// the view truncates to integers, far from overflow.
namespace kwvectorview {

inline constexpr double kMaxCoordinate = 1.0e7;
inline constexpr double kMaxAngle = 360.0;

// A coordinate: finite and within the bound.
inline bool IsCoordinate(double value) { return std::isfinite(value) && std::fabs(value) <= kMaxCoordinate; }
// A text height or a radius: positive, finite and within the bound.
inline bool IsSize(double value) { return std::isfinite(value) && value > 0.0 && value <= kMaxCoordinate; }
// An angle in degrees, from -360 to 360.
inline bool IsAngle(double value) { return std::isfinite(value) && std::fabs(value) <= kMaxAngle; }

}  // namespace kwvectorview
