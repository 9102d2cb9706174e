// GDI painting of a drawing's drawables through a coordinate transform.
#pragma once

#include "vectorview/coord_tran.h"
#include "vectorview/graphic_document.h"

#include <mfc/gdi.h>

namespace kwvectorview {

// Draws every drawable in drawing order, each in its pen colour: lines,
// circles, arcs and polylines one pixel wide, texts at their insertion points
// with a font as high as the text. Leaves the DC's selections as it found them.
void PaintDrawing(CDC& dc, const CGraphicDocument& document, const CVectorViewCoordTran& coordTran);

}  // namespace kwvectorview
