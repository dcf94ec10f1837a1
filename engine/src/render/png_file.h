#pragma once

#include <string>
#include <string_view>

#include "engine/render/image.h"

namespace engine {

// What a PNG says of itself beyond its pixels: whether the asset pipeline has bled the colour of its
// visible texels into its clear ones (see clear_texel_bleed.h), as a text chunk "Clear texels" = "bled".
struct PngFacts {
    bool clearTexelsBled = false;
};

inline constexpr const char* kClearTexelsKeyword = "Clear texels";
inline constexpr const char* kClearTexelsBled = "bled";

// Decodes a PNG of any colour type and depth, interlaced or not, into RGBA with 8 bits a channel, each row
// straight into its place in `out`: no buffer between the inflater and the picture. False with the decoder's
// reason when the file is damaged or not a PNG; `out` is then left as it was. The caller has checked the
// picture's declared size (image_header.h); the decoder refuses larger sides all the same.
bool decodePng(std::string_view bytes, Image& out, PngFacts& facts, std::string& error);

// The picture as an RGBA PNG, marked as bled when `facts` says so. `level` is zlib's, 1 (fast) to 9 (small).
bool encodePng(const Image& image, const PngFacts& facts, int level, std::string& bytes, std::string& error);

}  // namespace engine
