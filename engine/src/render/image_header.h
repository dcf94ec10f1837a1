#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What an image file says about itself before any pixel is decoded: enough to refuse a picture that would
// take more memory than a game's picture may, however few bytes the file has.
struct ImageHeader {
    enum class Format { Png, Jpeg };
    Format format = Format::Png;
    long width = 0;
    long height = 0;
    // Whether the file's parts lie whole within its bytes (a JPEG's decoder ends a file cut short itself).
    bool whole = true;
};

// The largest side a picture may have; no texture of the game comes near it, and most renderers cannot
// draw a larger one.
constexpr long kLargestImageSide = 8192;

// The header of a PNG or JPEG file, read as their decoders read it; nothing when the bytes are neither.
std::optional<ImageHeader> readImageHeader(std::string_view bytes);

// Empty when a picture of this header may be decoded; otherwise why not, for a log line.
std::string imageHeaderProblem(const ImageHeader& header);

}  // namespace engine
