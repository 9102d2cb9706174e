/*
 * Checks the drawable kinds and the document that holds them, without any file or parser. Shapes
 * are built through their setters, then asked for their runtime class, extents, hit tests and
 * vertex info, mostly in tables whose rows carry a label that is printed on failure. Two helpers
 * make the arcs and texts that both the extents and the hit tests use, so a change to a helper
 * moves the expected numbers in both tables. The last test follows drawables into a document and
 * out again.
 */
#include <vectorview/graphic_document.h>

#include "support/strings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

TEST(DrawablesTest, KindsAreRuntimeClassesWithTheirBases) {
    CArc arc;
    CTextParm parm;
    CText text;
    EXPECT_TRUE(arc.IsKindOf(RUNTIME_CLASS(CCircle)));
    EXPECT_TRUE(arc.IsKindOf(RUNTIME_CLASS(CDrawable)));
    EXPECT_FALSE(arc.IsKindOf(RUNTIME_CLASS(CLine)));
    EXPECT_TRUE(parm.IsKindOf(RUNTIME_CLASS(CText)));
    EXPECT_FALSE(text.IsKindOf(RUNTIME_CLASS(CTextParm)));
    for (CRuntimeClass* kind :
         {RUNTIME_CLASS(CText), RUNTIME_CLASS(CTextParm), RUNTIME_CLASS(CLine), RUNTIME_CLASS(CCircle),
          RUNTIME_CLASS(CArc), RUNTIME_CLASS(CPLine), RUNTIME_CLASS(CGraphicDocument)}) {
        // CreateObject gives null for a class that has a runtime class but no dynamic creation, so
        // this catches a kind declared with the wrong macro. The object is deleted through its
        // CObject base.
        std::unique_ptr<CObject> made(kind->CreateObject());
        ASSERT_NE(made, nullptr) << kind->m_lpszClassName;
        EXPECT_EQ(made->GetRuntimeClass(), kind);
    }
}

// Angles are in degrees and run counter-clockwise. The centre keeps its default, which the
// expected points take to be (0, 0).
std::unique_ptr<CArc> arcOf(double start, double end) {
    auto arc = std::make_unique<CArc>();
    arc->SetRadius(10);
    arc->SetStartAngle(start);
    arc->SetEndAngle(end);
    return arc;
}

// The insert point (100, 0) and height 10 are fixed because the expected boxes build on them. An
// ASCII character counts 6 wide and a wide one 10, so "AB" spans 12: 100 to 112 when left aligned,
// 88 to 100 when right aligned.
std::unique_ptr<CText> textOf(const wchar_t* text, int alignment) {
    auto t = std::make_unique<CText>();
    t->SetInsertPoint(CGePoint2d(100, 0));
    t->SetHeight(10);
    t->SetAlignment(alignment);
    t->SetText(text);
    return t;
}

TEST(DrawablesTest, ExtentsCoverWhatIsDrawn) {
    auto circle = std::make_unique<CCircle>();
    circle->SetCenter(CGePoint2d(5, 5));
    circle->SetRadius(2);
    auto pline = std::make_unique<CPLine>();
    pline->AddVertex(CGePoint2d(0, 0));
    pline->AddVertex(CGePoint2d(-3, 8));
    // An arc from 45 to 135 degrees has its ends at 10 * sqrt(0.5), about 7.07, on both axes, but
    // its top reaches y = 10 between them. Extents taken from the end points alone would miss
    // that.
    const double halfDiagonal = 10 * std::sqrt(0.5);
    struct Case {
        const char* what;
        std::unique_ptr<CDrawable> drawable;
        CGePoint2d min, max;
    } cases[] = {
        {"line", std::make_unique<CLine>(CGePoint2d(4, 1), CGePoint2d(-2, 3)), {-2, 1}, {4, 3}},
        {"circle", std::move(circle), {3, 3}, {7, 7}},
        {"quarter arc", arcOf(0, 90), {0, 0}, {10, 10}},
        {"arc over the top", arcOf(45, 135), {-halfDiagonal, halfDiagonal}, {halfDiagonal, 10}},
        {"arc across 0 degrees", arcOf(270, 90), {0, -10}, {10, 10}},
        {"whole arc", arcOf(30, 30), {-10, -10}, {10, 10}},
        {"left text, two ASCII characters", textOf(L"AB", CText::alignLeft), {100, 0}, {112, 10}},
        {"centred text, two wide characters", textOf(L"说明", CText::alignCenter), {90, 0}, {110, 10}},
        {"right text", textOf(L"AB", CText::alignRight), {88, 0}, {100, 10}},
        {"pline", std::move(pline), {-3, 0}, {0, 8}},
    };
    for (const Case& c : cases) {
        CGeExtents2d extents = c.drawable->GetExtents();
        // Arc ends come from sines and cosines, which are rarely exact in a double, hence the
        // small tolerance.
        EXPECT_NEAR(extents.minPoint.x, c.min.x, 1e-9) << c.what;
        EXPECT_NEAR(extents.minPoint.y, c.min.y, 1e-9) << c.what;
        EXPECT_NEAR(extents.maxPoint.x, c.max.x, 1e-9) << c.what;
        EXPECT_NEAR(extents.maxPoint.y, c.max.y, 1e-9) << c.what;
    }
}

TEST(DrawablesTest, HitTestsFollowTheShapeWithinTheTolerance) {
    CLine line(CGePoint2d(0, 0), CGePoint2d(100, 0));
    CCircle circle;
    circle.SetRadius(10);
    std::unique_ptr<CArc> upperHalf = arcOf(0, 180);
    CPLine open;
    for (CGePoint2d p : {CGePoint2d(0, 0), CGePoint2d(100, 0), CGePoint2d(100, 100)}) open.AddVertex(p);
    CPLine closed;
    for (CGePoint2d p : {CGePoint2d(0, 0), CGePoint2d(100, 0), CGePoint2d(100, 100)}) closed.AddVertex(p);
    closed.SetClosed(TRUE);
    std::unique_ptr<CText> text = textOf(L"AB", CText::alignLeft);
    struct Case {
        const char* what;
        // Only a reference is kept, so the shapes above have to outlive the table.
        const CDrawable& drawable;
        CGePoint2d point;
        bool hit;
    } cases[] = {
        {"on the line", line, {50, 1.5}, true},
        {"beyond the line's end", line, {103, 0}, false},
        {"on the circle", circle, {0, -11}, true},
        {"at the circle's centre", circle, {0, 0}, false},
        {"on the arc", *upperHalf, {0, 10}, true},
        {"on the arc's missing half", *upperHalf, {0, -10}, false},
        {"near the arc's end", *upperHalf, {10, -1}, true},
        {"on the closing segment of a closed pline", closed, {50, 50}, true},
        {"where an open pline has no segment", open, {50, 50}, false},
        {"on a pline's second segment", open, {101, 60}, true},
        {"inside the text", *text, {105, 5}, true},
        {"beside the text", *text, {120, 5}, false},
    };
    // With a tolerance of 2, (103, 0) misses the line because it lies 3 past the end, while (10,
    // -1) hits the arc although its angle is outside the sweep, being 1 away from the end at (10,
    // 0).
    for (const Case& c : cases) EXPECT_EQ(c.drawable.HitTest(c.point, 2.0) != FALSE, c.hit) << c.what;
}

TEST(DrawablesTest, VertexInfoOutsideThePolylineIsRefused) {
    CPLine pline;
    pline.AddVertex(CGePoint2d(0, 0), L"A", L"10");
    pline.AddVertex(CGePoint2d(1, 0));
    CString name = L"keep", info = L"keep";
    // The polyline has vertices 0 and 1, so these are the nearest indexes outside on either side.
    for (int vertex : {-1, 2}) {
        EXPECT_FALSE(pline.GetSLineInfo(vertex, name, info));
        EXPECT_FALSE(pline.SetSLineInfo(vertex, L"X", L"Y"));
    }
    EXPECT_EQ(name, L"keep");
    ASSERT_TRUE(pline.SetSLineInfo(1, L"B", L"20"));
    // Vertex 0 still has its first values, so neither the refused writes nor the write to vertex 1
    // reached it.
    ASSERT_TRUE(pline.GetSLineInfo(0, name, info));
    EXPECT_EQ(name + info, L"A10");
    ASSERT_TRUE(pline.GetSLineInfo(1, name, info));
    EXPECT_EQ(name + info, L"B20");
}

TEST(DrawablesTest, DocumentOwnsItsDrawablesInOrderAndSpansThem) {
    CGraphicDocument document;
    EXPECT_TRUE(document.GetExtents().IsEmpty());
    auto* first = new CLine(CGePoint2d(0, 0), CGePoint2d(10, 0));
    auto* second = new CCircle;
    second->SetCenter(CGePoint2d(50, 50));
    document.AddDrawable(first);
    // A null is skipped and takes up no place, so the circle ends up at index 1.
    document.AddDrawable(nullptr);
    document.AddDrawable(second);
    ASSERT_EQ(document.GetDrawableObjs().GetSize(), 2);
    EXPECT_EQ(document.GetDrawableObjs()[0], first);
    EXPECT_EQ(document.GetDrawableObjs()[1], second);
    CGeExtents2d extents = document.GetExtents();
    EXPECT_EQ(extents.minPoint, CGePoint2d(0, 0));
    // The circle's radius was never set: 50 + 10 = 60 relies on a default radius of 10.
    EXPECT_EQ(extents.maxPoint, CGePoint2d(60, 60));
    // The document owns the drawables, so first and second must not be used after this.
    document.Reset();
    EXPECT_EQ(document.GetDrawableObjs().GetSize(), 0);
}

}  // namespace
