// The grey labels over annotated shapes, painted into a bitmap.
#include "diagram_test_support.h"

#include <projectdb/project_var.h>
#include <vectorview/vector_graphic.h>

#include <gtest/gtest.h>

using namespace kwtest;
using namespace kwtest;

namespace {

constexpr COLORREF kLabelColor = 0xADADAD;

// A view of a shape in a real window, its labels painted into a bitmap.
struct Annotations : testing::Test {
    void SetUp() override { ASSERT_TRUE(host.Open()); }
    void TearDown() override { CProjectVar::Instance()->SetRunMode(0); }

    void show(const CByteArray& bytes, const wchar_t* id, int comType) {
        ASSERT_TRUE(view.Create(0, CRect(0, 0, 600, 400), &host, 1));
        load(view, bytes);
        view.SetValue(id);
        view.SetComType(comType);
    }
    // The grey pixels in the 40 x 16 box right and below a drawing point, where
    // a label starts (through the view's transform unless another is given).
    int greyAt(const Canvas& canvas, const CGePoint2d& point) {
        return greyAt(canvas, point, *view.GetVectorViewCoordTran());
    }
    int greyAt(const Canvas& canvas, const CGePoint2d& point, const CVectorViewCoordTran& coordTran) {
        const CGePoint2d device = coordTran.DPToLP_Double(point);
        int count = 0;
        for (int y = int(device.y); y < int(device.y) + 16; ++y)
            for (int x = int(device.x); x < int(device.x) + 40; ++x) count += canvas.at(x, y) == kLabelColor;
        return count;
    }
    int greyTotal(const Canvas& canvas) { return int(greyPixels(canvas).size()); }
    std::vector<CPoint> greyPixels(const Canvas& canvas) {
        std::vector<CPoint> grey;
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 600; ++x)
                if (canvas.at(x, y) == kLabelColor) grey.emplace_back(x, y);
        return grey;
    }

    HostWindow host;
    CVectorViewParm_Parms view;
};

}  // namespace

TEST(VectorLineData, TheLastKeyChoosesTheListAndItsEntry) {
    const struct {
        const wchar_t* info;
        const wchar_t* label;
    } cases[] = {
        {L"2$1|a\\1;b\\2;$x\\1;y\\2;", L"x"},
        {L"1|上\\1;下\\2;", L"上"},
        {L"2|左\\1;右\\2;", L"右"},
        {L"3|上\\1;下\\2;", L""},
        {L"", L""},
        {L"1|a\\1|b", L""},
        {L"no bar", L""},
        {L"1|a1;b\\1;", L""},
        // Position 2 needs a third list.
        {L"1$1$1|a\\1;$b\\1;", L""},
        {L"|a\\1;", L""},
    };
    for (const auto& c : cases) EXPECT_EQ(CVectorViewParm_Parms::GetVectorLineData(c.info), CString(c.label)) << c.info;
}

TEST_F(Annotations, ASystemShapeOfTheListGetsOneLabelBetweenItsEnds) {
    show(libraryShape(L"80502"), L"80502", 0);
    Canvas canvas(600, 400);
    view.VectorPaint(&canvas.dc);
    // Between the first point (0,300) and the last (1000,200).
    EXPECT_GT(greyAt(canvas, CGePoint2d(500, 250)), 5);

    CProjectVar::Instance()->SetRunMode(1);
    Canvas plain(600, 400);
    view.VectorPaint(&plain.dc);
    EXPECT_EQ(greyTotal(plain), 0);
}

TEST_F(Annotations, AShapeOutsideTheListGetsNoLabel) {
    show(libraryShape(L"80502"), L"80510", 0);
    Canvas canvas(600, 400);
    view.VectorPaint(&canvas.dc);
    EXPECT_EQ(greyTotal(canvas), 0);
}

TEST_F(Annotations, ACustomisedShapeGetsOneLabelPerSegmentForItsComponentTypes) {
    show(libraryShape(L"Z1"), L"10000005", 813);
    Canvas canvas(600, 400);
    view.VectorPaint(&canvas.dc);
    // The midpoints of the four sides of the closed 800 x 400 outline, the last one back to the start.
    for (const CGePoint2d& middle :
         {CGePoint2d(400, 0), CGePoint2d(800, 200), CGePoint2d(400, 400), CGePoint2d(0, 200)})
        EXPECT_GT(greyAt(canvas, middle), 5) << middle.x << "," << middle.y;

    view.SetComType(812);
    Canvas other(600, 400);
    view.VectorPaint(&other.dc);
    EXPECT_EQ(greyTotal(other), 0);
}

TEST_F(Annotations, APolylineOfTwoPointsEndsTheLabelling) {
    show(drawingBytes(L"pline 0,0 100,0 | v0 info=\"1|a\\1;\"\n"
                      L"pline closed 0,100 800,100 800,400 0,400 | v0 info=\"1|上\\1;\"\n"),
         L"10000005", 805);
    Canvas canvas(600, 400);
    view.VectorPaint(&canvas.dc);
    EXPECT_EQ(greyTotal(canvas), 0);
}

TEST_F(Annotations, ARendererGivenTheViewPaintsTheLabelsTheViewPaints) {
    const struct {
        const wchar_t* shape;
        const wchar_t* id;
        int comType;
    } cases[] = {{L"80502", L"80502", 0}, {L"Z1", L"10000005", 813}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        show(libraryShape(c.shape), c.id, c.comType);
        Canvas painted(600, 400);
        view.VectorPaint(&painted.dc);
        // The renderer fits the same drawing into the same client area, through a transform of its own.
        CRect client;
        view.GetClientRect(&client);
        CVectorViewCoordTran coordTran;
        CVectorGraphic graphic;
        graphic.SetVectorViewCoordTran(&coordTran);
        graphic.SetDocument(view.GetDocument());
        graphic.SetSpecInfoHook(&view);
        ASSERT_TRUE(graphic.ZoomAll(client));
        Canvas rendered(600, 400);
        graphic.OnDraw(&rendered.dc);
        EXPECT_GT(greyTotal(painted), 5);
        EXPECT_EQ(greyPixels(rendered), greyPixels(painted));
        view.DestroyWindow();
    }
}

TEST_F(Annotations, AViewWithoutAWindowLabelsADrawingPaintedIntoACell) {
    CVectorViewParm_Parms labels;
    labels.SetValue(L"80502");
    CGraphicDocument document;
    const CByteArray bytes = libraryShape(L"80502");
    ASSERT_TRUE(document.LoadFromBuffer(bytes.GetData(), size_t(bytes.GetSize())));
    CVectorViewCoordTran coordTran;
    CVectorGraphic graphic;
    graphic.SetVectorViewCoordTran(&coordTran);
    graphic.SetDocument(&document);
    graphic.SetSpecInfoHook(&labels);
    ASSERT_TRUE(graphic.ZoomAll(CRect(300, 200, 500, 300)));
    Canvas cell(600, 400);
    graphic.OnDraw(&cell.dc);
    // Between the first point (0,300) and the last (1000,200), in the cell.
    EXPECT_GT(greyAt(cell, CGePoint2d(500, 250), coordTran), 5);

    CProjectVar::Instance()->SetRunMode(1);
    Canvas plain(600, 400);
    graphic.OnDraw(&plain.dc);
    EXPECT_EQ(greyTotal(plain), 0);
}
