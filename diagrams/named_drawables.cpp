/*
 * Writes a value to the drawables that carry a given name, choosing by run-time class where it
 * goes. SetNamedValue tests for text parameters first, asks LineOrCircleAttributes about shapes
 * with a single name, and looks into polyline vertices last. It does not stop at a match, so
 * drawables may share a name.
 */
#include "diagrams/named_drawables.h"

namespace diagrams {

// The cast names the concrete class first so that the compiler can adjust the pointer to its
// CParmAttributes base.
CParmAttributes* LineOrCircleAttributes(CDrawable* drawable) {
    if (drawable->IsKindOf(RUNTIME_CLASS(CLine))) return static_cast<CLine*>(drawable);
    if (drawable->IsKindOf(RUNTIME_CLASS(CCircle))) return static_cast<CCircle*>(drawable);
    return nullptr;
}

void SetNamedValue(const CDrawableArray& drawables, const CString& name, const CString& value, const CString* msgInfo) {
    // Without this an empty name would match the drawables that have no name.
    if (name.IsEmpty()) return;
    for (INT_PTR i = 0; i < drawables.GetSize(); ++i) {
        CDrawable* drawable = drawables[i];
        if (drawable->IsKindOf(RUNTIME_CLASS(CTextParm))) {
            CTextParm* parm = static_cast<CTextParm*>(drawable);
            if (parm->GetParmName() != name) continue;
            parm->SetText(value);
            if (msgInfo) parm->SetMsgInfo(*msgInfo);
        } else if (CParmAttributes* named = LineOrCircleAttributes(drawable)) {
            if (named->GetParmName() == name) named->SetMsgInfo(value);
        } else if (drawable->IsKindOf(RUNTIME_CLASS(CPLine))) {
            CPLine* pline = static_cast<CPLine*>(drawable);
            for (int k = 0; k < pline->GetVertexCount(); ++k) {
                CString vertexName, info;
                pline->GetSLineInfo(k, vertexName, info);
                if (vertexName == name) pline->SetSLineInfo(k, vertexName, value);
            }
        }
    }
}

}  // namespace diagrams
