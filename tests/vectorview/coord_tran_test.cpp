/*
 * Checks how CVectorViewCoordTran maps drawing points to device points and back, and how it fits a
 * drawing into a device rectangle. Each test builds its own transform, so no state passes between
 * them. Scale and origin are set by hand in the first test and derived by ZoomExtents in the later
 * ones, where mapped points show the result.
 */
#include <vectorview/coord_tran.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

CGeExtents2d extentsOf(std::initializer_list<CGePoint2d> points) {
    CGeExtents2d extents;
    for (const CGePoint2d& p : points) extents.AddPoint(p);
    return extents;
}

TEST(CoordTranTest, MapsDrawingPointsToDeviceWithYDownAndBack) {
    CVectorViewCoordTran tran;
    ASSERT_TRUE(tran.SetScale(0.5));
    tran.SetDeviceOrigin(CGePoint2d(100, 200));
    struct Case {
        CGePoint2d drawing, device;
    } cases[] = {{{0, 0}, {100, 200}}, {{40, 60}, {120, 170}}, {{-40, -60}, {80, 230}}};
    for (const Case& c : cases) {
        // Device y grows downwards, so the scaled y is subtracted: (40, 60) at scale 0.5 gives 100
        // + 20 = 120 and 200 - 30 = 170.
        EXPECT_EQ(tran.DPToLP_Double(c.drawing), c.device);
        EXPECT_EQ(tran.LPToDP_Double(c.device), c.drawing);
    }
}

TEST(CoordTranTest, RefusesAScaleThatIsNotPositiveAndFinite) {
    CVectorViewCoordTran tran;
    for (double bad : {0.0, -1.0, std::nan(""), HUGE_VAL}) {
        EXPECT_FALSE(tran.SetScale(bad));
        EXPECT_EQ(tran.GetScale(), 1.0);
    }
}

TEST(CoordTranTest, ZoomExtentsCentresTheDrawingInsideTheMargin) {
    CVectorViewCoordTran tran;
    const RECT device = {0, 0, 220, 320};
    // The margin comes off both sides, leaving 200 by 300; 200 / 400 and 300 / 600 both give 0.5.
    ASSERT_TRUE(tran.ZoomExtents(extentsOf({{0, 0}, {400, 600}}), device, 10));
    EXPECT_DOUBLE_EQ(tran.GetScale(), 0.5);
    EXPECT_EQ(tran.DPToLP_Double(CGePoint2d(0, 600)), CGePoint2d(10, 10));
    EXPECT_EQ(tran.DPToLP_Double(CGePoint2d(400, 0)), CGePoint2d(210, 310));

    // A vertical line is scaled by its height alone; a single point keeps the scale.
    ASSERT_TRUE(tran.ZoomExtents(extentsOf({{5, 0}, {5, 100}}), device, 10));
    EXPECT_DOUBLE_EQ(tran.GetScale(), 3.0);
    EXPECT_EQ(tran.DPToLP_Double(CGePoint2d(5, 50)), CGePoint2d(110, 160));
    ASSERT_TRUE(tran.ZoomExtents(extentsOf({{7, 7}}), device, 10));
    EXPECT_DOUBLE_EQ(tran.GetScale(), 3.0);
    EXPECT_EQ(tran.DPToLP_Double(CGePoint2d(7, 7)), CGePoint2d(110, 160));
}

TEST(CoordTranTest, ZoomExtentsWithoutRoomChangesNothing) {
    CVectorViewCoordTran tran;
    tran.SetDeviceOrigin(CGePoint2d(3, 4));
    EXPECT_FALSE(tran.ZoomExtents(CGeExtents2d(), RECT{0, 0, 100, 100}, 10));
    // Two margins of 10 use up the whole width of 20, which leaves nothing to scale into.
    EXPECT_FALSE(tran.ZoomExtents(extentsOf({{0, 0}, {1, 1}}), RECT{0, 0, 20, 100}, 10));
    EXPECT_EQ(tran.GetScale(), 1.0);
    EXPECT_EQ(tran.GetDeviceOrigin(), CGePoint2d(3, 4));
}

}  // namespace
