// The grey labels over annotated shapes: what the selected option of each
// polyline (system shapes) or of each segment (customised shapes) stands for.
#include "diagrams/vector_view_parm_parms.h"

#include <baseclass/fun.h>
#include <projectdb/project_var.h>

#include <algorithm>
#include <iterator>

namespace {

constexpr COLORREF kLabelColor = 0xADADAD;
constexpr int kLabelBoxSize = 500;
// Customised shapes have ids from here on.
constexpr int kFirstCustomisedId = 10000000;

constexpr int kSystemLabelledShapes[] = {80502, 80503, 80504, 80505, 80506, 80507, 80508, 80509, 81101,
                                         81102, 81103, 81301, 81302, 81303, 81304, 81401, 81402};
constexpr int kOwnLabelComTypes[] = {805, 811, 813, 814};

template <class List>
bool contains(const List& list, int value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// One label in a box from the midpoint of the two drawing points.
void drawLabel(CDC& dc, const CVectorViewCoordTran& coordTran, const CGePoint2d& from, const CGePoint2d& to,
               const CString& text) {
    if (text.IsEmpty()) return;
    const CGePoint2d a = coordTran.DPToLP_Double(from);
    const CGePoint2d b = coordTran.DPToLP_Double(to);
    const double x = (a.x + b.x) / 2;
    const double y = (a.y + b.y) / 2;
    CRect box(int(x), int(y), int(x + kLabelBoxSize), int(y + kLabelBoxSize));
    dc.DrawText(text, &box, 0);
}

// One label per polyline, between its ends, from the info of its first vertex.
void drawSystemLabels(CDC& dc, const CGraphicDocument& document, const CVectorViewCoordTran& coordTran) {
    const COLORREF oldColor = dc.SetTextColor(kLabelColor);
    const CDrawableArray& drawables = document.GetDrawableObjs();
    for (INT_PTR i = 0; i < drawables.GetSize(); ++i) {
        if (!drawables[i]->IsKindOf(RUNTIME_CLASS(CPLine))) continue;
        const CPLine* pline = static_cast<CPLine*>(drawables[i]);
        const CArray<CGePoint2d>& points = pline->GetPointList();
        CGePoint2d first, last;
        if (points.GetSize() >= 2) {
            first = points[0];
            last = points[points.GetSize() - 1];
        }
        CString name, info;
        pline->GetSLineInfo(0, name, info);
        drawLabel(dc, coordTran, first, last, CVectorViewParm_Parms::GetVectorLineData(info));
    }
    dc.SetTextColor(oldColor);
}

// One label per segment of each polyline, the last one back to the start.
void drawOwnLabels(CDC& dc, const CGraphicDocument& document, const CVectorViewCoordTran& coordTran) {
    const COLORREF oldColor = dc.SetTextColor(kLabelColor);
    const CDrawableArray& drawables = document.GetDrawableObjs();
    for (INT_PTR i = 0; i < drawables.GetSize(); ++i) {
        if (!drawables[i]->IsKindOf(RUNTIME_CLASS(CPLine))) continue;
        const CPLine* pline = static_cast<CPLine*>(drawables[i]);
        const CArray<CGePoint2d>& points = pline->GetPointList();
        const int n = int(points.GetSize());
        // A polyline of two points or fewer ends the labelling.
        if (n <= 2) break;
        for (int j = 0; j < n; ++j) {
            CString name, info;
            pline->GetSLineInfo(j, name, info);
            drawLabel(dc, coordTran, points[j], points[(j + 1) % n], CVectorViewParm_Parms::GetVectorLineData(info));
        }
    }
    dc.SetTextColor(oldColor);
}

}  // namespace

int CVectorViewParm_Parms::DrawSpecInfo(CDC* dc, int) {
    DrawSpecInfo(dc, *GetDocument(), *GetVectorViewCoordTran());
    return 1;
}

void CVectorViewParm_Parms::DrawSpecInfo(CDC* dc, const CGraphicDocument& document,
                                         const CVectorViewCoordTran& coordTran) {
    if (CProjectVar::Instance()->GetRunMode() == 1) return;
    CFont font;
    font.CreateFont(12, 0, 0, 0, 50, FALSE, FALSE, FALSE, 0, OUT_OUTLINE_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                    DEFAULT_PITCH, L"宋体");
    CFont* oldFont = dc->SelectObject(&font);
    const int id = _wtoi(m_strValue);
    if (contains(kSystemLabelledShapes, id))
        drawSystemLabels(*dc, document, coordTran);
    else if (id >= kFirstCustomisedId && contains(kOwnLabelComTypes, m_nComType))
        drawOwnLabels(*dc, document, coordTran);
    dc->SelectObject(oldFont);
}

void CVectorViewParm_Parms::DrawText_SysGraph(CDC* dc, int) {
    drawSystemLabels(*dc, *GetDocument(), *GetVectorViewCoordTran());
}

void CVectorViewParm_Parms::DrawText_OwnGraph(CDC* dc, int) {
    drawOwnLabels(*dc, *GetDocument(), *GetVectorViewCoordTran());
}

void CVectorViewParm_Parms::DrawTextW(CDC* dc, const CGePoint2d& from, const CGePoint2d& to, const CString& text) {
    drawLabel(*dc, *GetVectorViewCoordTran(), from, to, text);
}

CString CVectorViewParm_Parms::GetVectorLineData(const CString& info) {
    if (info.IsEmpty()) return CString();
    CStringArray parts;
    KwMfc::Fun::SplitCString(info, L'|', parts);
    if (parts.GetSize() != 2) return CString();
    CStringArray keys, lists, entries;
    KwMfc::Fun::SplitCString(parts[0], CString(L"$"), keys);
    // Without a key, or without the list the key's position chooses, no label can be chosen.
    if (keys.GetSize() == 0) return CString();
    const INT_PTR position = keys.GetSize() - 1;
    const CString& selected = keys[position];
    KwMfc::Fun::SplitCString(parts[1], CString(L"$"), lists);
    if (position >= lists.GetSize()) return CString();
    KwMfc::Fun::SplitCString(lists[position], L';', entries);
    for (INT_PTR i = 0; i < entries.GetSize(); ++i) {
        CStringArray entry;
        KwMfc::Fun::SplitCString(entries[i], L'\\', entry);
        if (entry.GetSize() != 2) return CString();
        if (entry[1] == selected) return entry[0];
    }
    return CString();
}
