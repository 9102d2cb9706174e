// What the diagram code does with the named drawables of a drawing.
#pragma once

#include <vectorview/drawables.h>
#include <vectorview/graphic_document.h>

namespace diagrams {

// The name and message info of a line, circle or arc; null for any other drawable.
CParmAttributes* LineOrCircleAttributes(CDrawable* drawable);

// Gives a non-empty name's value to every drawable that carries the name:
// a text parameter takes it as its text (and msgInfo, when given, as its
// message info), a line, circle or arc as its message info, and each
// polyline vertex of that name as its info.
void SetNamedValue(const CDrawableArray& drawables, const CString& name, const CString& value,
                   const CString* msgInfo = nullptr);

}  // namespace diagrams
