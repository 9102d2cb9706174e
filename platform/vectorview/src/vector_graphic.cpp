/*
 * Fits a document into a rectangle and paints it there on a white ground. ZoomAll stores the
 * rectangle that OnDraw later fills, so it has to come first. The hook, if set, draws last and so
 * lies on top.
 */
#include "vectorview/vector_graphic.h"

#include "drawing_painter.h"

CVectorSpecInfoHook::~CVectorSpecInfoHook() = default;

CVectorGraphic::~CVectorGraphic() = default;

BOOL CVectorGraphic::ZoomAll(const RECT& rect) {
    m_rect = rect;
    if (!m_pDocument) return FALSE;
    return GetVectorViewCoordTran()->ZoomExtents(m_pDocument->GetExtents(), rect, m_nZoomAllMargin);
}

void CVectorGraphic::OnDraw(CDC* dc) {
    if (!dc) return;
    dc->FillSolidRect(&m_rect, RGB(255, 255, 255));
    if (!m_pDocument) return;
    kwvectorview::PaintDrawing(*dc, *m_pDocument, *GetVectorViewCoordTran());
    if (m_pSpecInfoHook) m_pSpecInfoHook->DrawSpecInfo(dc, *m_pDocument, *GetVectorViewCoordTran());
}
