#include "render/image_header.h"

#include <cstdint>

namespace engine {
namespace {

unsigned byteAt(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]);
}

unsigned long bigEndian(std::string_view bytes, std::size_t at, int count) {
    unsigned long value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | byteAt(bytes, at + static_cast<std::size_t>(i));
    return value;
}

// Whether the PNG's chunks each lie whole within the bytes, up to the closing IEND chunk: the decoder
// reads a file cut short as if the missing bytes were there, and may go round a damaged chunk for ever.
bool pngChunksComplete(std::string_view bytes) {
    constexpr std::size_t kSignatureSize = 8;
    constexpr std::size_t kChunkFrame = 4 + 4 + 4;  // length, name, checksum
    constexpr unsigned long kLongestChunk = 0x7FFFFFFF;
    std::size_t at = kSignatureSize;
    while (bytes.size() - at >= kChunkFrame) {
        const unsigned long length = bigEndian(bytes, at, 4);
        if (length > kLongestChunk || length > bytes.size() - at - kChunkFrame)
            return false;
        const bool last = bytes.substr(at + 4, 4) == "IEND";
        at += kChunkFrame + length;
        if (last)
            return true;
    }
    return false;
}

// A PNG starts with its signature and then, always first, the IHDR chunk: length 13, the name, width and
// height as 32-bit numbers.
std::optional<ImageHeader> pngHeader(std::string_view bytes) {
    constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
    constexpr std::size_t kHeaderEnd = 8 + 4 + 4 + 8;
    if (!bytes.starts_with(kSignature) || bytes.size() < kHeaderEnd || bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    return ImageHeader{ImageHeader::Format::Png, static_cast<long>(bigEndian(bytes, 16, 4)),
                       static_cast<long>(bigEndian(bytes, 20, 4)), pngChunksComplete(bytes)};
}

// The start-of-frame markers of every JPEG coding (not C4, C8 and CC, which are tables and a reserved code).
bool isStartOfFrame(unsigned marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Markers that stand alone, without a length: the restart markers and TEM.
bool hasNoLength(unsigned marker) {
    return (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01;
}

// A JPEG is a chain of marker segments after its start marker; the first start-of-frame segment holds the
// precision, the height and the width. Between segments, as the decoder does, bytes other than 0xFF are
// skipped and fill bytes 0xFF run up to the marker's code.
std::optional<ImageHeader> jpegHeader(std::string_view bytes) {
    if (bytes.size() < 4 || byteAt(bytes, 0) != 0xFF || byteAt(bytes, 1) != 0xD8)
        return std::nullopt;
    std::size_t at = 2;
    while (true) {
        while (at < bytes.size() && byteAt(bytes, at) != 0xFF)
            ++at;
        while (at < bytes.size() && byteAt(bytes, at) == 0xFF)
            ++at;
        if (at >= bytes.size())
            return std::nullopt;
        const unsigned marker = byteAt(bytes, at++);
        if (hasNoLength(marker))
            continue;
        // The image data or its end before any frame: not a picture the decoder would take.
        if (marker == 0xDA || marker == 0xD9 || at + 2 > bytes.size())
            return std::nullopt;
        const std::size_t length = bigEndian(bytes, at, 2);
        if (length < 2)
            return std::nullopt;
        if (isStartOfFrame(marker)) {
            if (length < 7 || at + 7 > bytes.size())
                return std::nullopt;
            return ImageHeader{ImageHeader::Format::Jpeg, static_cast<long>(bigEndian(bytes, at + 5, 2)),
                               static_cast<long>(bigEndian(bytes, at + 3, 2)), true};
        }
        at += length;
    }
}

}  // namespace

std::optional<ImageHeader> readImageHeader(std::string_view bytes) {
    if (std::optional<ImageHeader> png = pngHeader(bytes))
        return png;
    return jpegHeader(bytes);
}

std::string imageHeaderProblem(const ImageHeader& header) {
    const std::string size = std::to_string(header.width) + " by " + std::to_string(header.height);
    if (header.width <= 0 || header.height <= 0)
        return "the picture declares " + size + " pixels";
    if (header.width > kLargestImageSide || header.height > kLargestImageSide)
        return "the picture declares " + size + " pixels, more than " + std::to_string(kLargestImageSide) +
               " on a side";
    if (!header.whole)
        return "the file is cut short or damaged before its end";
    return {};
}

}  // namespace engine
