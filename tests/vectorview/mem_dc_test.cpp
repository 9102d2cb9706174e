// The memory DC of the control kits, painting into bitmaps.
#include "support/view_host.h"

#include <controlkits/mem_dc.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace kwtest;

namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 100;
constexpr COLORREF kGreen = RGB(0, 160, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);

// A target with a picture of its own and red text, large, over a transparent background.
void prepare(Canvas& target) {
    static CFont font;
    // Only the first call creates the font. Being static, it outlives the canvases that still have
    // it selected when they are destroyed.
    if (!font.GetSafeHandle())
        font.CreateFont(24, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, 0, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                        DEFAULT_QUALITY, DEFAULT_PITCH, L"宋体");
    target.dc.FillSolidRect(0, 0, kWidth, kHeight, kGreen);
    target.dc.FillSolidRect(0, 40, kWidth, 20, RGB(0, 0, 255));
    target.dc.SelectObject(&font);
    target.dc.SetTextColor(kRed);
    target.dc.SetBkMode(TRANSPARENT);
}

// What a cell paints: a fill, a line, a text in the DC's own font and colours,
// and a square outside the cell.
void paintCell(CDC& dc) {
    dc.FillSolidRect(60, 10, 50, 20, RGB(255, 255, 0));
    dc.MoveTo(50, 5);
    dc.LineTo(150, 95);
    dc.TextOut(55, 42, L"A8@100");
    dc.FillSolidRect(0, 0, 10, 10, kRed);
}

// Row by row from the top, so pixel (x, y) is entry y * 200 + x and two results compare as whole
// pictures.
std::vector<COLORREF> pixels(const Canvas& canvas) {
    std::vector<COLORREF> all;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) all.push_back(canvas.at(x, y));
    return all;
}

}  // namespace

TEST(MemDC, PaintsWhatTheTargetWouldShowInsideTheRectangleOnceItEnds) {
    const CRect cell(40, 0, 160, kHeight);
    Canvas direct(kWidth, kHeight);
    prepare(direct);
    // This clip makes the direct painting comparable: the cell spans x 40 to 160, so the red
    // square at x 0 to 10 is cut off here as well.
    direct.dc.IntersectClipRect(&cell);
    paintCell(direct.dc);

    Canvas target(kWidth, kHeight);
    prepare(target);
    const std::vector<COLORREF> before = pixels(target);
    {
        // The inner block ends the life of the memory DC. Its picture reaches the target at the
        // closing brace, so the checks on the result have to stand after it.
        CMemDC dc(&target.dc, &cell);
        paintCell(dc);
        EXPECT_EQ(pixels(target), before) << "nothing reaches the target while the cell paints";
    }
    EXPECT_NE(pixels(target), before);
    EXPECT_EQ(pixels(target), pixels(direct));
}

TEST(MemDC, WithoutARectangleItPaintsTheClipBoxAndAnEmptyOneNothing) {
    Canvas target(kWidth, kHeight);
    target.dc.FillSolidRect(0, 0, kWidth, kHeight, kGreen);
    // Left equals right, so the width is 0 although the height is 30. A pointer to such a
    // rectangle must not be treated like a missing pointer, which means the clip box.
    const CRect empty(50, 50, 50, 80);
    {
        CMemDC dc(&target.dc, &empty);
        dc.FillSolidRect(0, 0, kWidth, kHeight, kRed);
    }
    const std::vector<COLORREF> untouched = pixels(target);
    EXPECT_EQ(std::count(untouched.begin(), untouched.end(), kRed), 0);

    target.dc.IntersectClipRect(20, 10, 60, 30);
    {
        CMemDC dc(&target.dc);
        dc.FillSolidRect(0, 0, kWidth, kHeight, kRed);
    }
    const std::vector<COLORREF> after = pixels(target);
    // The fill covers the whole canvas, but the clip box lets through 60 - 20 = 40 columns and 30
    // - 10 = 20 rows, 800 pixels.
    EXPECT_EQ(std::count(after.begin(), after.end(), kRed), 40 * 20);
    EXPECT_EQ(target.at(20, 10), kRed);
    // Right and bottom are exclusive, so (59, 29) is the last pixel inside the box.
    EXPECT_EQ(target.at(59, 29), kRed);
}
