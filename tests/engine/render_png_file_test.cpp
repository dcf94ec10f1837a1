#include <gtest/gtest.h>

#include <string>

#include "engine/render/image_file.h"
#include "file_text.h"
#include "scratch_folder.h"

namespace {

using engine::Color4B;
using engine::Image;

// PNG files as other tools write them, made byte for byte: a 2 x 1 palette picture whose second colour is
// half clear (tRNS), an 8 x 1 picture of one bit a pixel in grey, and a 1 x 1 picture of 16 bits a channel.
const std::string kPalettePng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01"
    "\x08\x03\x00\x00\x00\xc3\xfc\x8f\xb8\x00\x00\x00\x06\x50\x4c\x54\x45\xff\x00\x00\x00\xff\x00\xd2"
    "\x87\xef\x71\x00\x00\x00\x02\x74\x52\x4e\x53\xff\x80\x08\x0f\xb3\x6a\x00\x00\x00\x0b\x49\x44\x41"
    "\x54\x78\x9c\x63\x60\x60\x04\x00\x00\x04\x00\x02\xbf\x7a\x3f\x4a\x00\x00\x00\x00\x49\x45\x4e\x44"
    "\xae\x42\x60\x82",
    100);
const std::string kOneBitGreyPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x08\x00\x00\x00\x01"
    "\x01\x00\x00\x00\x00\xcb\x7b\xd2\xee\x00\x00\x00\x0a\x49\x44\x41\x54\x78\x9c\x63\xd8\x00\x00\x00"
    "\xb2\x00\xb1\x55\x0a\xe8\x2a\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    67);
const std::string kSixteenBitPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01"
    "\x10\x02\x00\x00\x00\xc0\xe7\x8f\x9d\x00\x00\x00\x0f\x49\x44\x41\x54\x78\x9c\x63\x10\x32\x69\x60"
    "\xf8\xff\x1f\x00\x06\x74\x02\xc5\x65\x2a\x58\xe3\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    72);

Image decoded(const std::string& bytes) {
    Image image;
    std::string error;
    EXPECT_TRUE(engine::decodeImage(bytes, image, error)) << error;
    return image;
}

TEST(PngFiles, EveryColourTypeComesOutAsRgbaWithEightBitsAChannel) {
    const Image palette = decoded(kPalettePng);
    ASSERT_EQ(palette.width, 2);
    EXPECT_EQ(palette.pixelAt(0, 0), Color4B(255, 0, 0, 255));
    EXPECT_EQ(palette.pixelAt(1, 0), Color4B(0, 255, 0, 128));

    const Image grey = decoded(kOneBitGreyPng);
    ASSERT_EQ(grey.width, 8);
    const Color4B white(255, 255, 255, 255), black(0, 0, 0, 255);
    const Color4B expected[8] = {white, black, white, white, black, black, black, black};
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(grey.pixelAt(x, 0), expected[x]) << x;

    const Image deep = decoded(kSixteenBitPng);
    ASSERT_EQ(deep.width, 1);
    EXPECT_EQ(deep.pixelAt(0, 0), Color4B(0x12, 0x80, 0xff, 255));
}

// The asset pipeline marks what it has bled; a file without the mark says nothing of the kind.
TEST(PngFiles, AWrittenPictureComesBackTexelForTexelWithItsMark) {
    testing_support::ScratchFolder folder;
    Image picture(3, 2, Color4B(10, 20, 30, 0));
    picture.setPixel(1, 1, Color4B(200, 100, 50, 255));
    picture.setPixel(2, 0, Color4B(1, 2, 3, 4));
    for (const bool marked : {true, false}) {
        const std::string path = (folder / (marked ? "marked.png" : "plain.png")).string();
        std::string error;
        ASSERT_TRUE(engine::writePng(picture, path, error, engine::ImageFileFacts{marked})) << error;
        Image back;
        engine::ImageFileFacts facts{!marked};
        ASSERT_TRUE(engine::decodeImage(testing_support::readFileText(path), back, error, &facts)) << error;
        EXPECT_EQ(facts.clearTexelsBled, marked);
        EXPECT_EQ(back.width, 3);
        EXPECT_EQ(back.height, 2);
        EXPECT_TRUE(back.pixels == picture.pixels);
    }
}

// A picture drawn larger than its texels carries the size it is drawn at; a mark that would draw it smaller
// than its texels, or that is not two numbers, says nothing.
TEST(PngFiles, TheSizeAPictureIsDrawnAtComesBackAndAMarkThatCannotBeIsIgnored) {
    struct Case {
        const char* what;
        int drawnWidth, drawnHeight;
        int readWidth, readHeight;
    };
    const Case cases[] = {
        {"twice its texels", 6, 4, 6, 4},
        {"unmarked", 0, 0, 0, 0},
        {"narrower than its texels", 2, 4, 0, 0},
        {"wider than any picture", 100000, 4, 0, 0},
    };
    testing_support::ScratchFolder folder;
    const Image picture(3, 2, Color4B(0, 0, 0, 255));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = (folder / "marked.png").string();
        std::string error;
        ASSERT_TRUE(engine::writePng(picture, path, error, {true, c.drawnWidth, c.drawnHeight})) << error;
        Image back;
        engine::ImageFileFacts facts;
        ASSERT_TRUE(engine::decodeImage(testing_support::readFileText(path), back, error, &facts)) << error;
        EXPECT_TRUE(facts.clearTexelsBled);
        EXPECT_EQ(facts.drawnWidth, c.readWidth);
        EXPECT_EQ(facts.drawnHeight, c.readHeight);
        EXPECT_EQ(back.width, 3);
    }
}

TEST(PngFiles, ADamagedFileIsRefusedWithAReasonAndLeavesThePictureAsItWas) {
    const std::string cut = kPalettePng.substr(0, kPalettePng.size() - 30);
    std::string flipped = kPalettePng;
    flipped[flipped.size() - 20] ^= 0x40;  // inside the compressed pixels: the chunk's checksum fails
    for (const std::string& bytes : {cut, flipped}) {
        Image image(1, 1, Color4B(9, 9, 9, 9));
        std::string error;
        EXPECT_FALSE(engine::decodeImage(bytes, image, error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(image.width, 1);
        EXPECT_EQ(image.pixelAt(0, 0), Color4B(9, 9, 9, 9));
    }
}

}  // namespace
