// A text of everything a drawing holds, for comparing drawings in tests.
#pragma once

#include <vectorview/graphic_document.h>

#include <string>

namespace kwtest {

// Seventeen significant digits tell any two different finite doubles apart, so a coordinate that
// changes only in its last bit still changes the text.
inline std::wstring number(double value) {
    CString text;
    text.Format(L"%.17g", value);
    return std::wstring(text.GetString());
}

inline std::wstring point(const CGePoint2d& p) { return number(p.x) + L"," + number(p.y); }

// The quotes mark where a text begins and ends, so an empty text or a trailing space shows up in a
// comparison.
inline std::wstring quoted(const CString& text) { return L"\"" + std::wstring(text.GetString()) + L"\""; }

inline std::wstring dumpDrawable(const CDrawable& d) {
    std::wstring out = CString(d.GetRuntimeClass()->m_lpszClassName).GetString();
    out += L" pen=" + std::to_wstring(d.GetPenColor());
    // Set by the branches for CTextParm, CLine and CCircle, so that one statement further down
    // prints name and info for them. It stays null for a plain CText and for a CPLine.
    const CParmAttributes* attributes = nullptr;
    // IsKindOf also holds for derived kinds, so the branches add up: a CTextParm passes this one
    // and the next, and a CArc passes the circle's before its own.
    if (d.IsKindOf(RUNTIME_CLASS(CText))) {
        const auto& text = static_cast<const CText&>(d);
        out += L" at=" + point(text.GetInsertPoint()) + L" h=" + number(text.GetHeight()) + L" align=" +
               std::to_wstring(text.GetAlignment()) + L" text=" + quoted(text.GetText());
    }
    if (d.IsKindOf(RUNTIME_CLASS(CTextParm))) {
        const auto& parm = static_cast<const CTextParm&>(d);
        out += L" type=" + std::to_wstring(parm.GetParmType()) + L" des=" + quoted(parm.GetParmDes()) + L" rule=" +
               quoted(parm.GetParmRegularExp()) + L" link=" + quoted(parm.GetParmModifedLinkExp());
        attributes = &parm;
    }
    if (d.IsKindOf(RUNTIME_CLASS(CLine))) {
        const auto& line = static_cast<const CLine&>(d);
        out += L" from=" + point(line.GetStartPoint()) + L" to=" + point(line.GetEndPoint());
        attributes = &line;
    }
    if (d.IsKindOf(RUNTIME_CLASS(CCircle))) {
        const auto& circle = static_cast<const CCircle&>(d);
        out += L" c=" + point(circle.GetCenter()) + L" r=" + number(circle.GetRadius());
        attributes = &circle;
    }
    if (d.IsKindOf(RUNTIME_CLASS(CArc))) {
        const auto& arc = static_cast<const CArc&>(d);
        out += L" angles=" + number(arc.GetStartAngle()) + L".." + number(arc.GetEndAngle());
    }
    if (attributes) out += L" name=" + quoted(attributes->GetParmName()) + L" info=" + quoted(attributes->GetMsgInfo());
    if (d.IsKindOf(RUNTIME_CLASS(CPLine))) {
        const auto& pline = static_cast<const CPLine&>(d);
        out += pline.IsClosed() ? L" closed" : L" open";
        for (int k = 0; k < pline.GetVertexCount(); ++k) {
            // A polyline has a name and info for each vertex, so they are read by index here and
            // not through the attributes pointer.
            CString name, info;
            pline.GetSLineInfo(k, name, info);
            out += L" [" + point(pline.GetPointList()[k]) + L" " + quoted(name) + L" " + quoted(info) + L"]";
        }
    }
    return out;
}

inline std::wstring dump(const CGraphicDocument& document) {
    std::wstring out;
    const CDrawableArray& drawables = document.GetDrawableObjs();
    // One line per drawable in document order, so two drawings with the same shapes in a different
    // order do not compare equal. An empty document gives an empty text.
    for (INT_PTR i = 0; i < drawables.GetSize(); ++i) out += dumpDrawable(*drawables[i]) + L"\n";
    return out;
}

}  // namespace kwtest
