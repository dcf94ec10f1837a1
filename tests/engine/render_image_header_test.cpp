/*
 * Tests reading a picture's format and size from its first bytes, and turning down oversized or
 * damaged pictures when decoding. Two parameterised suites walk tables of named cases: one hands
 * the bytes to readImageHeader, the other to decodeImage. A case holds a function that makes its
 * bytes, from a file in the test data folder, a PNG written and read back, a forged PNG or a JPEG
 * header put together by hand. The data folder comes from an environment variable that must be set
 * before the run.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "engine/render/image_file.h"
#include "file_text.h"
#include "forged_picture.h"
#include "render/image_header.h"
#include "scratch_folder.h"

namespace {

using engine::Image;
using engine::ImageHeader;
using Format = ImageHeader::Format;

const std::string& kForgedPng = testing_support::forgedHugePng();

std::string testPicture(const std::string& name) {
    const char* folder = std::getenv("BRENVIK_TEST_DATA");
    // EXPECT rather than ASSERT, because ASSERT needs a function that returns void. The run goes
    // on after the failure, so the next line must replace a null folder before building a path.
    EXPECT_NE(folder, nullptr) << "run the tests through ctest";
    return testing_support::readFileText(std::filesystem::path(folder ? folder : ".") / "pictures" / name);
}

std::string pngOf(int width, int height) {
    testing_support::ScratchFolder folder;
    std::string error;
    EXPECT_TRUE(engine::writePng(Image(width, height), (folder / "made.png").string(), error)) << error;
    return testing_support::readFileText(folder / "made.png");
}

// A JPEG's start marker, then `segments`, then a frame header of the given coding for `width` x `height`.
std::string jpegWith(const std::string& segments, unsigned char frameMarker, int width, int height) {
    std::string bytes = "\xff\xd8" + segments + "\xff" + std::string(1, static_cast<char>(frameMarker));
    // The length 0x000b is 11, the size of this array: it counts its own two bytes but not the
    // marker. Height comes before width, high byte first, so 300 x 200 gives 0x00 0xc8 and then
    // 0x01 0x2c.
    const unsigned char frame[] = {0x00,
                                   0x0b,
                                   0x08,
                                   static_cast<unsigned char>(height >> 8),
                                   static_cast<unsigned char>(height),
                                   static_cast<unsigned char>(width >> 8),
                                   static_cast<unsigned char>(width),
                                   0x01,
                                   0x01,
                                   0x11,
                                   0x00};
    // The size is passed because the frame starts with a zero byte, where a C string would end.
    bytes.append(reinterpret_cast<const char*>(frame), sizeof frame);
    return bytes;
}

// The cases' bytes are made when a test runs, not when the tests are registered.
using Bytes = std::function<std::string()>;

struct HeaderCase {
    const char* name;
    Bytes bytes;
    std::optional<Format> format;
    long width = 0;
    long height = 0;
};

void PrintTo(const HeaderCase& c, std::ostream* out) {
    *out << c.name;
}

class ImageHeaderReading : public testing::TestWithParam<HeaderCase> {};

TEST_P(ImageHeaderReading, TellsTheSizeBeforeAnyPixelIsDecoded) {
    const std::optional<ImageHeader> header = engine::readImageHeader(GetParam().bytes());
    ASSERT_EQ(header.has_value(), GetParam().format.has_value());
    if (!header)
        return;
    EXPECT_EQ(header->format, *GetParam().format);
    EXPECT_EQ(header->width, GetParam().width);
    EXPECT_EQ(header->height, GetParam().height);
}

// The length is given because the literal holds zero bytes; without it the string would end after
// two bytes.
const std::string kApp0("\xff\xe0\x00\x04\x00\x00", 6);

// The PNG cut at 23 bytes lacks the last byte of its height: 8 of signature, then 4 each of
// length, type, width and height make 24. In the cut JPEG 2 + 6 + 2 bytes come before the frame,
// so 12 leaves only the frame's length. 0xc4 lies among the frame markers but carries tables, so
// the reader must step over it to the 0xc1 frame. A segment length of 1 cannot be, as it counts
// its own two bytes.
INSTANTIATE_TEST_SUITE_P(
    Files, ImageHeaderReading,
    testing::Values(
        HeaderCase{"ForgedPng", [] { return kForgedPng; }, Format::Png, 65535, 65535},
        HeaderCase{"WrittenPng", [] { return pngOf(7, 3); }, Format::Png, 7, 3},
        HeaderCase{"PngCutInItsHeader", [] { return kForgedPng.substr(0, 23); }, std::nullopt},
        HeaderCase{"PngWithoutHeaderFirst", [] { return std::string(kForgedPng).replace(12, 4, "IDAT"); },
                   std::nullopt},
        HeaderCase{"BaselineJpeg", [] { return testPicture("blue_16x16.jpg"); }, Format::Jpeg, 16, 16},
        HeaderCase{"ProgressiveJpeg", [] { return testPicture("progressive_4096x4.jpg"); }, Format::Jpeg,
                   4096, 4},
        HeaderCase{"JpegAfterASegment", [] { return jpegWith(kApp0, 0xc0, 300, 200); }, Format::Jpeg, 300,
                   200},
        HeaderCase{"JpegAfterStrayAndFillBytes",
                   [] { return jpegWith("\x12\x34\xff\xff" + kApp0.substr(1), 0xc2, 5, 6); }, Format::Jpeg, 5,
                   6},
        HeaderCase{"JpegTablesAreNoFrame",
                   [] { return jpegWith(std::string("\xff\xc4\x00\x02", 4), 0xc1, 9, 8); }, Format::Jpeg, 9,
                   8},
        HeaderCase{"JpegScanBeforeAnyFrame", [] { return std::string("\xff\xd8\xff\xda\x00\x02", 6); },
                   std::nullopt},
        HeaderCase{"JpegCutInItsFrame", [] { return jpegWith(kApp0, 0xc0, 300, 200).substr(0, 12); },
                   std::nullopt},
        HeaderCase{"JpegWithAShortLength", [] { return std::string("\xff\xd8\xff\xe1\x00\x01", 6); },
                   std::nullopt},
        HeaderCase{"NoPicture", [] { return std::string("GIF89a\x01\x00\x01\x00", 10); }, std::nullopt},
        HeaderCase{"Empty", [] { return std::string(); }, std::nullopt}),
    [](const testing::TestParamInfo<HeaderCase>& info) { return info.param.name; });

struct DecodeCase {
    const char* name;
    Bytes bytes;
    // Empty when the picture decodes; otherwise what the error says.
    std::string refusal;
};

void PrintTo(const DecodeCase& c, std::ostream* out) {
    *out << c.name;
}

class ImageDecoding : public testing::TestWithParam<DecodeCase> {};

TEST_P(ImageDecoding, RefusesPicturesLargerThanTheLargestSideFromTheirHeader) {
    Image image;
    std::string error;
    const bool decoded = engine::decodeImage(GetParam().bytes(), image, error);
    EXPECT_EQ(decoded, GetParam().refusal.empty()) << error;
    if (decoded) {
        EXPECT_LE(image.width, engine::kLargestImageSide);
        EXPECT_LE(image.height, engine::kLargestImageSide);
    } else {
        // The refusal may be just a part of the message. An empty one is found in any text, so a
        // picture refused against expectation fails at the check of `decoded` above, not here.
        EXPECT_NE(error.find(GetParam().refusal), std::string::npos) << error;
        EXPECT_TRUE(image.empty());
    }
}

// 8192 is the last side that decodes and 8193 the first refused, tried in both directions. The PNG
// cut to 60 bytes still has its whole header, which ends at byte 33, so its size passes and the
// failure comes from the data after it. Bytes after a PNG's end do no harm.
INSTANTIATE_TEST_SUITE_P(
    Sizes, ImageDecoding,
    testing::Values(
        DecodeCase{"WideAsTheLargestSide", [] { return pngOf(8192, 1); }, ""},
        DecodeCase{"OnePixelWiderPng", [] { return pngOf(8193, 1); },
                   "the picture declares 8193 by 1 pixels, more than 8192 on a side"},
        DecodeCase{"OnePixelTallerPng", [] { return pngOf(1, 8193); }, "declares 1 by 8193 pixels"},
        DecodeCase{"ForgedPng", [] { return kForgedPng; }, "declares 65535 by 65535 pixels"},
        DecodeCase{"SmallJpeg", [] { return testPicture("blue_16x16.jpg"); }, ""},
        DecodeCase{"WideJpeg", [] { return testPicture("wide_8193x2.jpg"); }, "declares 8193 by 2 pixels"},
        DecodeCase{"JpegOfNoPixels", [] { return jpegWith(kApp0, 0xc0, 0, 5); }, "declares 0 by 5 pixels"},
        DecodeCase{"PngCutShort", [] { return pngOf(64, 64).substr(0, 60); },
                   "the file is cut short or damaged before its end"},
        DecodeCase{"PngWithAChunkLongerThanTheFile",
                   [] { return testPicture("png_that_loops_the_decoder.png"); },
                   "the file is cut short or damaged before its end"},
        DecodeCase{"PngWithBytesAfterItsEnd", [] { return pngOf(5, 4) + "trailing bytes"; }, ""},
        DecodeCase{"OtherFormat", [] { return std::string("BM\x3a\x00\x00\x00", 6); },
                   "not a PNG or JPEG picture"}),
    [](const testing::TestParamInfo<DecodeCase>& info) { return info.param.name; });

}  // namespace
