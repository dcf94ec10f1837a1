#pragma once

#include <string>
#include <string_view>

#include "engine/render/image.h"

namespace engine {

// What a PNG says of itself beyond its pixels, in text chunks: whether the asset pipeline has bled the colour
// of its visible texels into its clear ones (see clear_texel_bleed.h), "Clear texels" = "bled"; and the size
// the picture is drawn at when that is larger than its texels, "Drawn size" = "WIDTH HEIGHT" (a picture
// whose detail needs fewer texels than its size, as a plain black mask does).
struct PngFacts {
    bool clearTexelsBled = false;
    int drawnWidth = 0, drawnHeight = 0;  // zero: the size of its texels
};

inline constexpr const char* kClearTexelsKeyword = "Clear texels";
inline constexpr const char* kClearTexelsBled = "bled";
inline constexpr const char* kDrawnSizeKeyword = "Drawn size";

// Decodes a PNG of any colour type and depth, interlaced or not, into RGBA with 8 bits a channel, each row
// straight into its place in `out`: no buffer between the inflater and the picture. False with the decoder's
// reason when the file is damaged or not a PNG; `out` is then left as it was. The caller has checked the
// picture's declared size (image_header.h); the decoder refuses larger sides all the same.
bool decodePng(std::string_view bytes, Image& out, PngFacts& facts, std::string& error);

// The picture as an RGBA PNG, with the marks `facts` gives. `level` is zlib's, 1 (fast) to 9 (small).
bool encodePng(const Image& image, const PngFacts& facts, int level, std::string& bytes, std::string& error);

}  // namespace engine
