/*
 * Maps drawing points to device points and back through one scale and one origin, the device
 * position of drawing point (0,0). The y term is subtracted because drawing y points up and device
 * y down. ZoomExtents sets both values together, and only after its checks have passed.
 */
#include "vectorview/coord_tran.h"

#include <algorithm>
#include <cmath>

CGePoint2d CVectorViewCoordTran::DPToLP_Double(const CGePoint2d& drawingPoint) const {
    return CGePoint2d(m_ptOrigin.x + m_dScale * drawingPoint.x, m_ptOrigin.y - m_dScale * drawingPoint.y);
}

CGePoint2d CVectorViewCoordTran::LPToDP_Double(const CGePoint2d& devicePoint) const {
    return CGePoint2d((devicePoint.x - m_ptOrigin.x) / m_dScale, (m_ptOrigin.y - devicePoint.y) / m_dScale);
}

BOOL CVectorViewCoordTran::SetScale(double scale) {
    // LPToDP_Double divides by the scale, so zero must not get in.
    if (!std::isfinite(scale) || scale <= 0.0) return FALSE;
    m_dScale = scale;
    return TRUE;
}

BOOL CVectorViewCoordTran::ZoomExtents(const CGeExtents2d& extents, const RECT& device, int margin) {
    double roomX = double(device.right) - device.left - 2.0 * margin;
    double roomY = double(device.bottom) - device.top - 2.0 * margin;
    if (extents.IsEmpty() || roomX <= 0.0 || roomY <= 0.0) return FALSE;
    double scale = m_dScale;
    double width = extents.Width();
    double height = extents.Height();
    if (width > 0.0 || height > 0.0) {
        // A flat side sets no limit; a single point keeps the current scale and is just centred.
        // Extents 300 by 500 in a room of 400 by 250 give min(1.33, 0.5) = 0.5.
        scale = std::min(width > 0.0 ? roomX / width : HUGE_VAL, height > 0.0 ? roomY / height : HUGE_VAL);
        if (!std::isfinite(scale) || scale <= 0.0) return FALSE;
    }
    double centerX = (extents.minPoint.x + extents.maxPoint.x) / 2.0;
    double centerY = (extents.minPoint.y + extents.maxPoint.y) / 2.0;
    m_dScale = scale;
    m_ptOrigin = CGePoint2d((double(device.left) + device.right) / 2.0 - scale * centerX,
                            (double(device.top) + device.bottom) / 2.0 + scale * centerY);
    return TRUE;
}
