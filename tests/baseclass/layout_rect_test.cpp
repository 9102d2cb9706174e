#include <baseclass/layout_mgr.h>

#include <gtest/gtest.h>

namespace {

TEST(ScaleLayoutRectTest, EveryEdgeMovesInProportionToTheClientArea) {
    struct Case {
        CRect rect;
        CSize from, to;
        CRect expected;
    };
    const Case cases[] = {
        {{10, 20, 110, 40}, {200, 100}, {400, 200}, {20, 40, 220, 80}},  // doubled
        {{10, 20, 110, 40}, {200, 100}, {200, 100}, {10, 20, 110, 40}},  // the same size
        {{10, 20, 110, 40}, {200, 100}, {300, 100}, {15, 20, 165, 40}},  // wider only
        {{0, 0, 200, 100}, {200, 100}, {333, 157}, {0, 0, 333, 157}},    // the whole area stays whole
        {{1, 1, 3, 3}, {3, 3}, {4, 4}, {1, 1, 4, 4}},                    // rounded to the nearest pixel
        {{10, 20, 110, 40}, {0, 100}, {400, 200}, {10, 20, 110, 40}},    // no original width
        {{10, 20, 110, 40}, {200, 0}, {400, 200}, {10, 20, 110, 40}},    // no original height
    };
    for (const Case& c : cases) {
        const CRect scaled = ScaleLayoutRect(c.rect, c.from, c.to);
        EXPECT_TRUE(scaled == c.expected)
            << c.rect.left << "," << c.rect.top << " " << c.from.cx << "x" << c.from.cy << " -> " << c.to.cx << "x"
            << c.to.cy << " gives " << scaled.left << "," << scaled.top << "," << scaled.right << "," << scaled.bottom;
    }
}

}  // namespace
