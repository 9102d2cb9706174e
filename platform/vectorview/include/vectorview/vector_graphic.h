// Paints a drawing off screen: into any DC, fitted to a rectangle, without a window.
#pragma once

#include "coord_tran.h"
#include "graphic_document.h"

#include "vectorview/export.h"

#include <mfc/gdi.h>

// What the owner of a drawing draws over it once its drawables are painted
// (labels and the like). The caller hands the document it painted and the
// transform it painted through, so one hook draws the same over a drawing in
// a view, a grid cell or a thumbnail.
class VECTORVIEW_API CVectorSpecInfoHook {
public:
    virtual ~CVectorSpecInfoHook();
    // dc: where the drawing was painted, with its selections as they were
    // before; coordTran turns the document's points into dc's coordinates.
    virtual void DrawSpecInfo(CDC* dc, const CGraphicDocument& document, const CVectorViewCoordTran& coordTran) = 0;
};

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
    // The hook that draws over each painted drawing; not owned; null for none.
    void SetSpecInfoHook(CVectorSpecInfoHook* hook) { m_pSpecInfoHook = hook; }

    // Fits the drawing into the rectangle, which OnDraw then fills; FALSE
    // (transform unchanged) without a drawing or when it does not fit.
    BOOL ZoomAll(const RECT& rect);
    // Fills the rectangle of the last ZoomAll white, paints the drawing and
    // then lets the hook draw over it.
    virtual void OnDraw(CDC* dc);

private:
    CVectorViewCoordTran* m_pCoordTran = nullptr;
    CVectorViewCoordTran m_ownCoordTran;
    CGraphicDocument* m_pDocument = nullptr;
    CVectorSpecInfoHook* m_pSpecInfoHook = nullptr;
    int m_nZoomAllMargin = 10;
    CRect m_rect;
};
