// Paints a drawing off screen: into any DC, fitted to a rectangle, without a window.
#pragma once

#include "coord_tran.h"
#include <vectorview/export.h>
#include "graphic_document.h"

#include <mfc/gdi.h>

class VECTORVIEW_API CVectorGraphic {
public:
    CVectorGraphic() = default;
    virtual ~CVectorGraphic();

    // The transform to paint through; not owned. Without one the renderer uses its own.
    void SetVectorViewCoordTran(CVectorViewCoordTran* coordTran) { m_pCoordTran = coordTran; }
    CVectorViewCoordTran* GetVectorViewCoordTran() { return m_pCoordTran ? m_pCoordTran : &m_ownCoordTran; }
    // The margin (device units) that ZoomAll keeps free on every side.
    void SetZoomAllMargin(int margin) { m_nZoomAllMargin = margin; }
    // The drawing to paint; not owned.
    void SetDocument(CGraphicDocument* document) { m_pDocument = document; }
    CGraphicDocument* GetDocument() const { return m_pDocument; }

    // Fits the drawing into the rectangle, which OnDraw then fills; FALSE
    // (transform unchanged) without a drawing or when it does not fit.
    BOOL ZoomAll(const RECT& rect);
    // Fills the rectangle of the last ZoomAll white and paints the drawing.
    virtual void OnDraw(CDC* dc);

private:
    CVectorViewCoordTran* m_pCoordTran = nullptr;
    CVectorViewCoordTran m_ownCoordTran;
    CGraphicDocument* m_pDocument = nullptr;
    int m_nZoomAllMargin = 10;
    CRect m_rect;
};
