// The transform between drawing coordinates (y up) and a window's device
// coordinates (y down): device = origin + scale * (x, -y).
#pragma once

#include "geometry.h"

#include "vectorview/export.h"

#include <windows.h>

class VECTORVIEW_API CVectorViewCoordTran {
public:
    CVectorViewCoordTran() = default;

    // A drawing point in device coordinates, as doubles.
    CGePoint2d DPToLP_Double(const CGePoint2d& drawingPoint) const;
    // A device point in drawing coordinates.
    CGePoint2d LPToDP_Double(const CGePoint2d& devicePoint) const;

    double GetScale() const { return m_dScale; }
    // Device units per drawing unit: positive and finite, else FALSE with the scale unchanged.
    BOOL SetScale(double scale);
    // Where the drawing's origin lies on the device.
    CGePoint2d GetDeviceOrigin() const { return m_ptOrigin; }
    void SetDeviceOrigin(const CGePoint2d& origin) { m_ptOrigin = origin; }

    // Scales and places the extents in the middle of the device rectangle,
    // keeping the margin free on every side. FALSE, with nothing changed, for
    // empty extents or a rectangle with no room inside the margin. Extents of
    // one point keep the scale and only centre it.
    BOOL ZoomExtents(const CGeExtents2d& extents, const RECT& device, int margin);

private:
    double m_dScale = 1.0;
    CGePoint2d m_ptOrigin;
};
