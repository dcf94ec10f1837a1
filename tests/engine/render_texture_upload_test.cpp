#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "headless_director.h"

// The renderer's copy of a picture is made a band of rows at a time, the memory of a band handed back once
// copied when the picture goes afterwards; on the software renderer the copy is written in place, into room
// made ahead for a picture still being decoded. Whatever the way, the frame must show every row, and a
// picture that stays must keep every byte.

namespace {

using engine::Image;
using engine::Texture2D;

// Taller than a band of rows (a megabyte) and than the frame, every pixel telling its row and column.
constexpr int kWidth = 320;
constexpr int kHeight = 1000;

Image pattern(int width = kWidth, int height = kHeight) {
    Image image = Image::uninitialised(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y,
                           engine::Color4B(static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y),
                                           static_cast<std::uint8_t>(y / 256 * 60 + x), 255));
        }
    }
    return image;
}

// Pixels made "elsewhere": handed over when first asked for.
class ReadyPixels : public engine::PendingPixels {
  public:
    explicit ReadyPixels(Image image) : image_(std::move(image)) {}
    Image take() override { return std::move(image_); }

  private:
    Image image_;
};

class TextureUpload : public testing::Test {
  protected:
    // Shows the picture's rows from `firstRow` down to fill the 480-pixel-high frame, at one texel a pixel.
    Image framed(Texture2D* texture, int firstRow) {
        engine::Scene* scene = engine::Scene::create();
        engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
        sprite->setPosition({kWidth / 2.0f, 480.0f + firstRow - kHeight / 2.0f});
        scene->addChild(sprite);
        headless_.show(scene);
        return headless_.picture();
    }

    // Whether `shown` is texel (x, y) of `picture` or one beside it, within rounding: drawn at one texel a
    // pixel, the software renderer's filtering takes some pixels from the next row or column over.
    static bool nearAny(engine::Color4B shown, const Image& picture, int x, int y) {
        const auto close = [](int p, int q) { return p - q <= 2 && q - p <= 2; };
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const engine::Color4B texel = picture.pixelAt(x + dx, y + dy);
                if (close(shown.r, texel.r) && close(shown.g, texel.g) && close(shown.b, texel.b))
                    return true;
            }
        }
        return false;
    }

    // Whether the frame shows rows `firstRow` on of `expected`.
    static testing::AssertionResult showsRows(const Image& frame, const Image& expected, int firstRow) {
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                const engine::Color4B shown = frame.pixelAt(x, y);
                const int row = y + firstRow;
                if (nearAny(shown, expected, x, row))
                    continue;
                const engine::Color4B wanted = expected.pixelAt(x, row);
                return testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") of row " << row << " shows " << int(shown.r)
                       << ", " << int(shown.g) << ", " << int(shown.b) << " for " << int(wanted.r) << ", "
                       << int(wanted.g) << ", " << int(wanted.b);
            }
        }
        return testing::AssertionSuccess();
    }

    testing_support::HeadlessDirector headless_;
};

TEST_F(TextureUpload, APictureMadeInMemoryShowsWholeAndKeepsEveryByte) {
    const Image expected = pattern();
    Texture2D* texture = Texture2D::createWithImage(pattern(), engine::ClearTexels::AlreadyBled);
    EXPECT_TRUE(showsRows(framed(texture, 0), expected, 0));
    EXPECT_EQ(texture->memoryBytes(), expected.pixels.size());
    EXPECT_TRUE(texture->image().pixels == expected.pixels);
    EXPECT_TRUE(showsRows(framed(texture, kHeight - 480), expected, kHeight - 480));
}

// A picture being decoded has room made for it once the renderer has drawn a frame (before that, room may
// never be filled), or has none; either way it lets go of its pixels once copied, and makes them again, the
// same, when asked.
class TextureUploadAfterAFrame : public TextureUpload, public testing::WithParamInterface<bool> {};

TEST_P(TextureUploadAfterAFrame, APictureThatCanBeMadeAgainShowsWholeAndLetsGoOfItsPixels) {
    if (GetParam())
        headless_.picture();
    const Image expected = pattern();
    Texture2D* texture = Texture2D::createPending(kWidth, kHeight, std::make_shared<ReadyPixels>(pattern()));
    ASSERT_NE(texture, nullptr);
    texture->setRemakePixels([] { return pattern(); });
    EXPECT_TRUE(showsRows(framed(texture, kHeight - 480), expected, kHeight - 480));
    EXPECT_EQ(texture->memoryBytes(), 0u);
    EXPECT_TRUE(showsRows(framed(texture, 0), expected, 0));
    EXPECT_TRUE(texture->image().pixels == expected.pixels);
}

INSTANTIATE_TEST_SUITE_P(Rooms, TextureUploadAfterAFrame, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "MadeAfterAFrame" : "MadeBeforeAnyFrame";
                         });

// A decode that gives pixels of another size than its file announced (a damaged file's stand-in) does not
// fit the room made for it: they are copied into a texture of their own size.
TEST_F(TextureUpload, PixelsOfAnotherSizeThanAnnouncedStillShow) {
    headless_.picture();
    Texture2D* texture = Texture2D::createPending(
        kWidth, kHeight, std::make_shared<ReadyPixels>(Image(4, 4, engine::Color4B(200, 40, 90, 255))));
    ASSERT_NE(texture, nullptr);
    texture->setRemakePixels([] { return Image(4, 4, engine::Color4B(200, 40, 90, 255)); });
    const Image frame = framed(texture, 0);
    EXPECT_TRUE(showsRows(frame, Image(kWidth, kHeight, engine::Color4B(200, 40, 90, 255)), 0));
}

}  // namespace
