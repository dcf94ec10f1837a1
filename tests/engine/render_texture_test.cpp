#include <gtest/gtest.h>

#include "engine/render/texture.h"

namespace {

using engine::Color4B;
using engine::Image;
using engine::RefPtr;
using engine::Texture2D;

RefPtr<Texture2D> textureOf(const Image& image) {
    return RefPtr<Texture2D>(Texture2D::createWithImage(image));
}

// Pictures as the tools write them: clear texels are black.
TEST(TextureTexels, ClearTexelsBesideAPictureTakeItsColourAndStayClear) {
    Image image(5, 5, Color4B(0, 0, 0, 0));
    image.setPixel(2, 2, Color4B(200, 40, 20, 255));
    const RefPtr<Texture2D> texture = textureOf(image);
    ASSERT_TRUE(texture);
    const Image& texels = texture->image();
    EXPECT_EQ(texels.pixelAt(2, 2), Color4B(200, 40, 20, 255));
    for (const auto& [x, y] : {std::pair{1, 1}, {2, 1}, {3, 3}, {1, 2}})
        EXPECT_EQ(texels.pixelAt(x, y), Color4B(200, 40, 20, 0)) << x << ", " << y;
    // Out of a filter's reach the clear texels are left as they were.
    EXPECT_EQ(texels.pixelAt(0, 0), Color4B(0, 0, 0, 0));
    EXPECT_EQ(texels.pixelAt(4, 2), Color4B(0, 0, 0, 0));
}

TEST(TextureTexels, AClearTexelBetweenTwoColoursTakesTheirMeanAndPassesNothingOn) {
    Image image(4, 1, Color4B(0, 0, 0, 0));
    image.setPixel(0, 0, Color4B(100, 0, 200, 255));
    image.setPixel(2, 0, Color4B(200, 100, 0, 128));
    const RefPtr<Texture2D> texture = textureOf(image);
    ASSERT_TRUE(texture);
    const Image& texels = texture->image();
    EXPECT_EQ(texels.pixelAt(1, 0), Color4B(150, 50, 100, 0));
    // Beside the half-clear texel only: a bled texel is no source.
    EXPECT_EQ(texels.pixelAt(3, 0), Color4B(200, 100, 0, 0));
    EXPECT_EQ(texels.pixelAt(2, 0), Color4B(200, 100, 0, 128));
}

}  // namespace
