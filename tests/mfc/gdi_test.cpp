// GDI wrappers: painting into a memory DC, selection that hands back the
// replaced object, and temporary wrappers that never free their handle.
#include <mfc/afx.h>

#include "support/strings.h"

#include <gtest/gtest.h>

namespace {

class GdiTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A null window gives the DC of the whole screen.
        CClientDC screen(nullptr);
        ASSERT_TRUE(memory.CreateCompatibleDC(&screen));
        // The bitmap is made compatible with the screen, not with the memory DC: a new memory DC
        // holds a monochrome bitmap, and one made to match it would lose the colours the tests
        // read back.
        ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 40, 30));
        oldBitmap = memory.SelectObject(&bitmap);
    }
    // GDI does not delete a bitmap that is selected into a DC, and the bitmap member is destroyed
    // before the DC, so it has to be deselected here.
    void TearDown() override { memory.SelectObject(oldBitmap); }
    CDC memory;
    CBitmap bitmap;
    CBitmap* oldBitmap = nullptr;
};

TEST_F(GdiTest, FillsLinesAndTextLandInTheBitmap) {
    memory.FillSolidRect(CRect(0, 0, 40, 30), RGB(255, 255, 255));
    // This overload takes a position and a size, so it fills columns and rows 2 to 5, which
    // include the pixel (3, 3).
    memory.FillSolidRect(2, 2, 4, 4, RGB(255, 0, 0));
    CPen pen(PS_SOLID, 1, RGB(0, 0, 255));
    CPen* oldPen = memory.SelectObject(&pen);
    memory.MoveTo(0, 20);
    memory.LineTo(40, 20);
    // The pen must leave the DC before its destructor deletes it.
    memory.SelectObject(oldPen);
    EXPECT_EQ(memory.GetPixel(3, 3), RGB(255, 0, 0));
    EXPECT_EQ(memory.GetPixel(10, 20), RGB(0, 0, 255));
    EXPECT_EQ(memory.GetPixel(10, 10), RGB(255, 255, 255));
    EXPECT_EQ(memory.GetBkColor(), RGB(255, 255, 255));  // FillSolidRect puts the colour back

    CRect measured(0, 0, 0, 0);
    // DT_CALCRECT draws nothing and writes the needed size into the rectangle.
    memory.DrawText(CString(L"钢筋"), &measured, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_GT(measured.Width(), 0);
    EXPECT_EQ(memory.GetTextExtent(L"钢筋", 2).cy, measured.Height());
}

TEST_F(GdiTest, SelectionReturnsTheOwningWrapperOrATemporaryThatKeepsItsHandle) {
    CPen first(PS_SOLID, 1, RGB(1, 2, 3));
    CPen second(PS_DOT, 1, RGB(4, 5, 6));
    CPen* original = memory.SelectObject(&first);
    ASSERT_NE(original, nullptr);
    EXPECT_EQ(memory.SelectObject(&second), &first);
    // The raw handle is saved because the wrapper may be gone after the temporary objects are
    // deleted.
    HGDIOBJ stockPen = original->m_hObject;
    EXPECT_EQ(CGdiObject::FromHandle(stockPen), original);
    memory.SelectObject(original);
    AfxDeleteTempObjects();
    LOGPEN info{};
    EXPECT_EQ(GetObjectW(stockPen, sizeof(info), &info), int(sizeof(info)));  // not deleted with its temporary
    EXPECT_EQ(first.GetObject(sizeof(info), &info), int(sizeof(info)));
    EXPECT_EQ(info.lopnColor, RGB(1, 2, 3));
}

TEST(GeometryTest, RectanglesPointsAndSizesCombine) {
    CRect r(10, 10, 50, 30);
    r.DeflateRect(5, 2);
    EXPECT_EQ(r, CRect(15, 12, 45, 28));
    EXPECT_EQ(r.Size(), CSize(30, 16));
    EXPECT_EQ(r.CenterPoint(), CPoint(30, 20));
    // The union is the smallest rectangle around both operands, and the intersection below is
    // empty when they do not meet.
    EXPECT_EQ(r | CRect(0, 0, 20, 20), CRect(0, 0, 45, 28));
    EXPECT_EQ(r & CRect(0, 0, 20, 20), CRect(15, 12, 20, 20));
    EXPECT_TRUE((r & CRect(100, 100, 120, 120)).IsRectEmpty());
    EXPECT_EQ(CPoint(5, 5) - CPoint(2, 1), CSize(3, 4));
    CRect moved(r);
    moved.OffsetRect(CPoint(1, -1));
    EXPECT_EQ(moved.TopLeft(), CPoint(16, 11));
}

}  // namespace
