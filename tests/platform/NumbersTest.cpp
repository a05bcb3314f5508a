/*
 * Checks that RoundHalfEven sends exact halves to the even neighbour, and that a LayoutKey's
 * edges, written in twips, read back snapped to whole screen pixels of the size SetScreenPixel
 * sets, with separate horizontal and vertical sizes.
 */
#include <gtest/gtest.h>

#include "model/LayoutDocument.h"
#include "platform/Numbers.h"

namespace tpb {
namespace {

TEST(Numbers, RoundHalfEven) {
    struct Case {
        double in, out;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
                 {2.4999, 2}, {2.5001, 3}, {12.5, 12}, {13.5, 14}, {7, 7}};
    for (const Case& c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
}

class PixelGrid : public ::testing::Test {
protected:
    // The pixel size is shared state, so each test restores 15 by 15 twips for the next.
    void TearDown() override { SetScreenPixel({15, 15}); }
};

TEST_F(PixelGrid, KeyRectangleReadsBackInWholePixels) {
    struct Case {
        double twipsPerPixel, written, readBack;
    } cases[] = {
        {15, 100, 105},  // 6.67 pixels -> 7
        {15, 900, 900},
        {15, 7.5, 0},    // half a pixel goes to the even neighbour, 0
        {15, 22.5, 30},  // 1.5 pixels -> 2
        {12, 100, 96},   // 8.33 pixels -> 8
        {12, 18, 24},    // 1.5 pixels -> 2
        {20, 100, 100},
        {14.4, 100, 100.8},  // 6.94 pixels -> 7
    };
    for (const Case& c : cases) {
        SetScreenPixel({c.twipsPerPixel, c.twipsPerPixel});
        LayoutKey key;
        key.Move(c.written, c.written, c.written, c.written);
        EXPECT_FLOAT_EQ(key.Width(), static_cast<float>(c.readBack)) << c.twipsPerPixel << " " << c.written;
        EXPECT_FLOAT_EQ(key.Left(), static_cast<float>(c.readBack));
    }
}

TEST_F(PixelGrid, HorizontalAndVerticalPixelsDiffer) {
    SetScreenPixel({12, 20});
    LayoutKey key;
    key.Move(100, 100, 100, 100);
    // Left uses the 12-twip horizontal pixel: 100 / 12 = 8.33 pixels, rounded to 8, gives 96; Top
    // uses the 20-twip vertical pixel, exactly 5 pixels, so 100 stays.
    EXPECT_FLOAT_EQ(key.Left(), 96);
    EXPECT_FLOAT_EQ(key.Top(), 100);
}

}  // namespace
}  // namespace tpb
