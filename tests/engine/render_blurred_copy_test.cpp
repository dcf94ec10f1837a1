#include <gtest/gtest.h>

#include "render/blurred_copy.h"

namespace {

using engine::Color4B;
using engine::Image;
using engine::Rect;
using engine::Size;
using engine::Vec2;

constexpr Color4B kRed(255, 0, 0, 255);
constexpr Color4B kBlue(0, 0, 255, 255);

// `width` by `height` pixels, each column coloured by `colourOf(x)`.
template <typename ColourOf>
Image columns(int width, int height, ColourOf colourOf) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, colourOf(x));
    }
    return image;
}

TEST(BlurredCopy, SoftensAHardEdgeAndKeepsTheColoursFarFromIt) {
    const Image source = columns(64, 64, [](int x) { return x < 32 ? kRed : kBlue; });
    const Image copy = engine::blurredCopy(source, Rect(0, 0, 64, 64), Size(256, 128));
    ASSERT_EQ(copy.width, 256);
    ASSERT_EQ(copy.height, 128);
    // The middle of the region, cut to the copy's shape: columns 0 to 63 of rows 16 to 47.
    EXPECT_GT(copy.pixelAt(0, 64).r, 230);
    EXPECT_GT(copy.pixelAt(255, 64).b, 230);
    const Color4B edge = copy.pixelAt(128, 64);
    EXPECT_GT(edge.r, 60);
    EXPECT_GT(edge.b, 60);
    // No step anywhere along a row: the colour changes by little from one pixel to the next.
    for (int x = 1; x < copy.width; ++x)
        EXPECT_LT(std::abs(copy.pixelAt(x, 64).r - copy.pixelAt(x - 1, 64).r), 12) << x;
}

TEST(BlurredCopy, IsOpaqueWithTransparentPartsBlack) {
    const Image source = columns(32, 32, [](int) { return Color4B(255, 255, 255, 0); });
    const Image copy = engine::blurredCopy(source, Rect(0, 0, 32, 32), Size(10, 10));
    EXPECT_EQ(copy.pixelAt(5, 5), Color4B(0, 0, 0, 255));
}

TEST(BlurredCopy, ShowsOnlyTheRegionAndOfItOnlyWhatLiesInTheSource) {
    // Red columns 0 to 15, blue from 16: a region over the blue ones that runs past the source's edge.
    const Image source = columns(32, 32, [](int x) { return x < 16 ? kRed : kBlue; });
    const Image copy = engine::blurredCopy(source, Rect(16, 0, 64, 32), Size(16, 32));
    ASSERT_FALSE(copy.empty());
    for (const Vec2 at : {Vec2(0, 0), Vec2(15, 31), Vec2(8, 16)})
        EXPECT_EQ(copy.pixelAt(static_cast<int>(at.x), static_cast<int>(at.y)), kBlue);
}

TEST(BlurredCopy, OfNothingIsNothing) {
    const Image source(8, 8, kRed);
    EXPECT_TRUE(engine::blurredCopy(source, Rect(20, 20, 5, 5), Size(10, 10)).empty());
    EXPECT_TRUE(engine::blurredCopy(source, Rect(0, 0, 8, 8), Size(0, 10)).empty());
    EXPECT_TRUE(engine::blurredCopy(Image(), Rect(0, 0, 8, 8), Size(10, 10)).empty());
}

}  // namespace
