// The drawables of a vector drawing: texts, text parameters, lines, circles,
// arcs and polylines.
//
// Each is a runtime class, so that callers tell the kinds apart with IsKindOf:
// a CTextParm is a kind of CText, and a CArc is a kind of CCircle. Lines,
// circles, arcs and the vertices of polylines may carry a parameter name and
// a message info, through which a drawing's parameters are read and written.
#pragma once

#include "geometry.h"

#include "vectorview/export.h"

#include <mfc/afx.h>

class CDrawingArchive;

class VECTORVIEW_API CDrawable : public CObject {
    DECLARE_DYNAMIC(CDrawable)
public:
    ~CDrawable() override;

    COLORREF GetPenColor() const { return m_penColor; }
    void SetPenColor(COLORREF color) { m_penColor = color; }

    // The upright rectangle around what the drawable draws, for zooming to the whole drawing.
    virtual CGeExtents2d GetExtents() const = 0;
    // Whether a drawing point lies on the drawable, within the tolerance (drawing units).
    virtual BOOL HitTest(const CGePoint2d& point, double tolerance) const = 0;
    // Reads or writes the fields in the drawing file; each kind adds its own after its base's.
    virtual void Serialize(CDrawingArchive& archive);

protected:
    CDrawable() = default;

private:
    COLORREF m_penColor = RGB(0, 0, 0);
};

// The name and message info by which a drawable takes part in a drawing's parameters.
class VECTORVIEW_API CParmAttributes {
public:
    CString GetParmName() const { return m_strParmName; }
    void SetParmName(const CString& name) { m_strParmName = name; }
    CString GetMsgInfo() const { return m_strMsgInfo; }
    void SetMsgInfo(const CString& info) { m_strMsgInfo = info; }

protected:
    void SerializeParmAttributes(CDrawingArchive& archive);

private:
    CString m_strParmName;
    CString m_strMsgInfo;
};

// A line of text. Its insertion point is on the bottom edge of the text: at
// the left end, the middle or the right end, as the alignment says.
class VECTORVIEW_API CText : public CDrawable {
    DECLARE_DYNCREATE(CText)
public:
    enum Alignment { alignLeft = 0, alignCenter = 1, alignRight = 2 };
    static constexpr int kAlignmentCount = 3;

    CText() = default;

    CGePoint2d GetInsertPoint() const { return m_ptInsert; }
    void SetInsertPoint(const CGePoint2d& point) { m_ptInsert = point; }
    double GetHeight() const { return m_dHeight; }
    void SetHeight(double height) { m_dHeight = height; }
    int GetAlignment() const { return m_nAlignment; }
    void SetAlignment(int alignment) { m_nAlignment = alignment; }
    CString GetText() const { return m_strText; }
    void SetText(const CString& text) { m_strText = text; }

    // The box of the text, estimated from its height: a wide (CJK) character
    // is as wide as the text is high, any other character 0.6 of that.
    CGeExtents2d GetExtents() const override;
    BOOL HitTest(const CGePoint2d& point, double tolerance) const override;
    void Serialize(CDrawingArchive& archive) override;

private:
    CGePoint2d m_ptInsert;
    double m_dHeight = 10.0;
    int m_nAlignment = alignLeft;
    CString m_strText;
};

// A text whose text is the value of a named parameter, edited in place by the user.
class VECTORVIEW_API CTextParm : public CText, public CParmAttributes {
    DECLARE_DYNCREATE(CTextParm)
public:
    CTextParm() = default;

    // 0 plain, 1 kept in upper case, 2 link expressions evaluated as numbers, 3 as texts.
    short GetParmType() const { return m_nParmType; }
    void SetParmType(short type) { m_nParmType = type; }
    CString GetParmDes() const { return m_strParmDes; }
    void SetParmDes(const CString& description) { m_strParmDes = description; }
    // A rule name, a pattern, or empty.
    CString GetParmRegularExp() const { return m_strParmRegularExp; }
    void SetParmRegularExp(const CString& rule) { m_strParmRegularExp = rule; }
    // Items "target operator expression" joined by '|'.
    CString GetParmModifedLinkExp() const { return m_strParmModifedLinkExp; }
    void SetParmModifedLinkExp(const CString& expressions) { m_strParmModifedLinkExp = expressions; }

    void Serialize(CDrawingArchive& archive) override;

private:
    short m_nParmType = 0;
    CString m_strParmDes;
    CString m_strParmRegularExp;
    CString m_strParmModifedLinkExp;
};

class VECTORVIEW_API CLine : public CDrawable, public CParmAttributes {
    DECLARE_DYNCREATE(CLine)
public:
    CLine() = default;
    CLine(const CGePoint2d& start, const CGePoint2d& end) : m_ptStart(start), m_ptEnd(end) {}

    CGePoint2d GetStartPoint() const { return m_ptStart; }
    void SetStartPoint(const CGePoint2d& point) { m_ptStart = point; }
    CGePoint2d GetEndPoint() const { return m_ptEnd; }
    void SetEndPoint(const CGePoint2d& point) { m_ptEnd = point; }

    CGeExtents2d GetExtents() const override;
    BOOL HitTest(const CGePoint2d& point, double tolerance) const override;
    void Serialize(CDrawingArchive& archive) override;

private:
    CGePoint2d m_ptStart;
    CGePoint2d m_ptEnd;
};

class VECTORVIEW_API CCircle : public CDrawable, public CParmAttributes {
    DECLARE_DYNCREATE(CCircle)
public:
    CCircle() = default;

    CGePoint2d GetCenter() const { return m_ptCenter; }
    void SetCenter(const CGePoint2d& point) { m_ptCenter = point; }
    double GetRadius() const { return m_dRadius; }
    void SetRadius(double radius) { m_dRadius = radius; }

    CGeExtents2d GetExtents() const override;
    BOOL HitTest(const CGePoint2d& point, double tolerance) const override;
    void Serialize(CDrawingArchive& archive) override;

private:
    CGePoint2d m_ptCenter;
    double m_dRadius = 10.0;
};

// A part of a circle, drawn counter-clockwise from the start angle to the end
// angle (degrees from the x axis). Equal angles draw the whole circle.
class VECTORVIEW_API CArc : public CCircle {
    DECLARE_DYNCREATE(CArc)
public:
    CArc() = default;

    double GetStartAngle() const { return m_dStartAngle; }
    void SetStartAngle(double degrees) { m_dStartAngle = degrees; }
    double GetEndAngle() const { return m_dEndAngle; }
    void SetEndAngle(double degrees) { m_dEndAngle = degrees; }
    // The angle the arc turns through, more than 0 and at most 360 degrees.
    double GetSweep() const;
    CGePoint2d GetStartPoint() const;
    CGePoint2d GetEndPoint() const;

    CGeExtents2d GetExtents() const override;
    BOOL HitTest(const CGePoint2d& point, double tolerance) const override;
    void Serialize(CDrawingArchive& archive) override;

private:
    bool coversAngle(double degrees) const;

    double m_dStartAngle = 0.0;
    double m_dEndAngle = 90.0;
};

// A polyline. Vertex k carries a name and an info for the segment that starts
// at it: from point k to point k + 1, and from the last point back to the
// first on a closed polyline.
class VECTORVIEW_API CPLine : public CDrawable {
    DECLARE_DYNCREATE(CPLine)
public:
    CPLine() = default;

    int GetVertexCount() const { return int(m_points.GetSize()); }
    const CArray<CGePoint2d>& GetPointList() const { return m_points; }
    void AddVertex(const CGePoint2d& point, const CString& name = CString(), const CString& info = CString());
    void RemoveAllVertices();
    // FALSE, with the strings untouched, for a vertex that does not exist.
    BOOL GetSLineInfo(int vertex, CString& name, CString& info) const;
    // FALSE, with nothing changed, for a vertex that does not exist.
    BOOL SetSLineInfo(int vertex, const CString& name, const CString& info);
    BOOL IsClosed() const { return m_bClosed; }
    void SetClosed(BOOL closed) { m_bClosed = closed ? TRUE : FALSE; }

    CGeExtents2d GetExtents() const override;
    BOOL HitTest(const CGePoint2d& point, double tolerance) const override;
    void Serialize(CDrawingArchive& archive) override;

private:
    bool hasVertex(int vertex) const { return vertex >= 0 && vertex < GetVertexCount(); }

    CArray<CGePoint2d> m_points;
    CStringArray m_names;
    CStringArray m_infos;
    BOOL m_bClosed = FALSE;
};
