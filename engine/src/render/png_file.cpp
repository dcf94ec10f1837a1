/*
 * Turns PNG bytes into an Image and back through libpng, in memory on both sides. Each public call
 * makes a Session, gives it to libpng as both error and stream pointer, and runs the work in a
 * helper that holds the setjmp. A failure inside libpng reaches fail(), which stores the reason
 * and jumps back to that helper; the public call then frees libpng's structures and passes the
 * reason on. Results are built in locals and moved to the caller only on success.
 */
#include "render/png_file.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "render/image_header.h"

namespace engine {
namespace {

// What libpng's callbacks reach: the bytes read or written, and the reason of a failure. libpng leaves a
// failing call by a long jump, so the reason is kept in plain storage.
struct Session {
    std::string_view input;
    std::size_t at = 0;
    std::string* output = nullptr;
    char reason[160] = "the PNG library failed";
};

// libpng keeps two user pointers: the error one is given when its structure is created, the stream
// one only by the later png_set_read_fn or png_set_write_fn. fail() uses the error one, which is
// there from the start.
Session& sessionOf(png_structp png, bool io) {
    return *static_cast<Session*>(io ? png_get_io_ptr(png) : png_get_error_ptr(png));
}

void readInput(png_structp png, png_bytep into, png_size_t count) {
    Session& session = sessionOf(png, true);
    // `at` never passes the input's size, so the subtraction cannot wrap: with 100 bytes and `at`
    // 90, a request for 10 passes and one for 11 fails. png_error does not return, so the copy
    // below is not reached then.
    if (count > session.input.size() - session.at)
        png_error(png, "the file ends before its picture does");
    std::memcpy(into, session.input.data() + session.at, count);
    session.at += count;
}

void writeOutput(png_structp png, png_bytep from, png_size_t count) {
    sessionOf(png, true).output->append(reinterpret_cast<const char*>(from), count);
}

// There is nothing to flush in a string, but with a null pointer libpng would fall back on its own
// flush, which expects a FILE.
void flushOutput(png_structp) {}

[[noreturn]] void fail(png_structp png, png_const_charp reason) {
    Session& session = sessionOf(png, false);
    // The text is copied, cut to 159 characters, because it may lie in a libpng frame that the
    // jump abandons.
    std::snprintf(session.reason, sizeof session.reason, "%s", reason);
    png_longjmp(png, 1);
}

// Without a handler of ours libpng would print its warnings to stderr.
void ignoreWarning(png_structp, png_const_charp) {}

// The marks among the text chunks before or after the picture. A drawn size that is not two whole numbers,
// each from the texels' side to the largest side a picture may have, is no mark.
void readMarks(png_structp png, png_infop info, int width, int height, PngFacts& facts) {
    png_textp texts = nullptr;
    int count = 0;
    png_get_text(png, info, &texts, &count);
    for (int i = 0; i < count; ++i) {
        if (!texts[i].text)
            continue;
        if (std::strcmp(texts[i].key, kClearTexelsKeyword) == 0 &&
            std::strcmp(texts[i].text, kClearTexelsBled) == 0)
            facts.clearTexelsBled = true;
        int drawnWidth = 0, drawnHeight = 0;
        char after = 0;
        // The %c catches anything after the second number: "64 32" converts two values and is
        // taken, "64 32x" converts three and is refused, and "64.5 32" stops after one.
        if (std::strcmp(texts[i].key, kDrawnSizeKeyword) == 0 &&
            std::sscanf(texts[i].text, "%d %d%c", &drawnWidth, &drawnHeight, &after) == 2 &&
            drawnWidth >= width && drawnHeight >= height && drawnWidth <= kLargestImageSide &&
            drawnHeight <= kLargestImageSide) {
            facts.drawnWidth = drawnWidth;
            facts.drawnHeight = drawnHeight;
        }
    }
}

// Whatever the file holds comes out as RGBA with 8 bits a channel; gamma is left as it is, so a picture
// shows the very values its file holds.
void expandToRgba(png_structp png, png_infop info) {
    // Both are read before any transformation is asked for, so they describe the file and not the
    // output. The requests must come after png_read_info and before png_read_update_info.
    const int depth = png_get_bit_depth(png, info);
    const int colour = png_get_color_type(png, info);
    if (depth == 16)
        png_set_strip_16(png);
    if (colour == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    if (colour == PNG_COLOR_TYPE_GRAY && depth < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    const bool transparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (transparency)
        png_set_tRNS_to_alpha(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    // Only a picture with neither an alpha channel nor a tRNS chunk still lacks its fourth byte;
    // it gets 255, fully opaque, after the blue.
    if (!(colour & PNG_COLOR_MASK_ALPHA) && !transparency)
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    // Lets png_read_image make all the passes of an interlaced file over the same rows.
    png_set_interlace_handling(png);
}

// The part of a decode that libpng may leave by a long jump: its frame holds nothing to destroy, and what
// it fills lives in the caller's.
bool readInto(png_structp png, png_infop info, png_infop end, Image& picture, std::vector<png_bytep>& rows,
              PngFacts& facts) {
    // setjmp gives 0 when first called; a jump from fail() comes back here with 1. The caller
    // frees libpng's structures in either case.
    if (setjmp(png_jmpbuf(png)))
        return false;
    // Each chunk's checksum covers the compressed bytes already; zlib's own sum on top only costs time.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    // Must precede png_read_info, which checks the declared sides against these limits.
    png_set_user_limits(png, kLargestImageSide, kLargestImageSide);
    png_read_info(png, info);
    expandToRgba(png, info);
    // Works out the row size anew with the transformations applied; the check below relies on it.
    png_read_update_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    // The rows are laid out four bytes a pixel, so a longer row from libpng would run into the
    // next one and, at the last, past the buffer.
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(width) * 4)
        png_error(png, "the picture does not come out as four bytes a pixel");
    picture = Image::uninitialised(static_cast<int>(width), static_cast<int>(height));
    rows.resize(height);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = picture.pixels.data() + y * rowBytes;
    png_read_image(png, rows.data());
    png_read_end(png, end);
    // Text ahead of the pixels lands in `info`, text after them in `end`. Where both give a drawn
    // size, the one in `end` wins, being read second.
    readMarks(png, info, static_cast<int>(width), static_cast<int>(height), facts);
    readMarks(png, end, static_cast<int>(width), static_cast<int>(height), facts);
    return true;
}

bool writeFrom(png_structp png, png_infop info, const Image& image, const PngFacts& facts, int level,
               std::vector<png_bytep>& rows) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_compression_level(png, level);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_text marks[2] = {};
    int markCount = 0;
    if (facts.clearTexelsBled) {
        marks[markCount].key = const_cast<char*>(kClearTexelsKeyword);
        marks[markCount++].text = const_cast<char*>(kClearTexelsBled);
    }
    // Two positive ints take at most 10 digits each, so with the space and the closing zero 22
    // characters are enough.
    char drawnSize[32];
    if (facts.drawnWidth > 0 && facts.drawnHeight > 0) {
        std::snprintf(drawnSize, sizeof drawnSize, "%d %d", facts.drawnWidth, facts.drawnHeight);
        marks[markCount].key = const_cast<char*>(kDrawnSizeKeyword);
        marks[markCount++].text = drawnSize;
    }
    for (int i = 0; i < markCount; ++i)
        marks[i].compression = PNG_TEXT_COMPRESSION_NONE;
    // The marks must be set before png_write_info, which writes them ahead of the pixels.
    if (markCount > 0)
        png_set_text(png, info, marks, markCount);
    png_write_info(png, info);
    rows.resize(static_cast<std::size_t>(image.height));
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    // libpng's signature wants pointers to non-const bytes; with no transformation set, it copies
    // each row before filtering it, so the image is not changed.
    for (int y = 0; y < image.height; ++y)
        rows[static_cast<std::size_t>(y)] = const_cast<png_bytep>(image.pixels.data() + y * rowBytes);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

bool decodePng(std::string_view bytes, Image& out, PngFacts& facts, std::string& error) {
    // libpng keeps a pointer to the session, so it must outlive the structures destroyed below.
    Session session;
    session.input = bytes;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &session, fail, ignoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    png_infop end = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || !end) {
        png_destroy_read_struct(&png, &info, &end);
        error = "out of memory for the PNG decoder";
        return false;
    }
    png_set_read_fn(png, &session, readInput);
    // The picture and the rows live here and not in readInto, so a jump out of libpng passes over
    // no destructor and they are released normally.
    Image picture;
    std::vector<png_bytep> rows;
    PngFacts found;
    const bool decoded = readInto(png, info, end, picture, rows, found);
    png_destroy_read_struct(&png, &info, &end);
    if (!decoded) {
        error = session.reason;
        return false;
    }
    // Nothing of the caller's but `error` is touched before this point.
    out = std::move(picture);
    facts = found;
    return true;
}

bool encodePng(const Image& image, const PngFacts& facts, int level, std::string& bytes, std::string& error) {
    // The size test also guards writeFrom, whose row pointers step through `pixels` by width * 4
    // bytes without looking at its length.
    if (image.empty() || image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        error = "the picture is empty";
        return false;
    }
    Session session;
    // Collects the output apart, so `bytes` keeps its old content when encoding fails.
    std::string written;
    session.output = &written;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &session, fail, ignoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        error = "out of memory for the PNG encoder";
        return false;
    }
    png_set_write_fn(png, &session, writeOutput, flushOutput);
    std::vector<png_bytep> rows;
    const bool encoded = writeFrom(png, info, image, facts, level, rows);
    png_destroy_write_struct(&png, &info);
    if (!encoded) {
        error = session.reason;
        return false;
    }
    bytes = std::move(written);
    return true;
}

}  // namespace engine
