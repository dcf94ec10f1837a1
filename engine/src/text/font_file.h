#pragma once

#include <compare>
#include <string>

namespace engine::text {

// A face of a font file (collections hold several faces).
struct FontFile {
    std::string path;
    long faceIndex = 0;
    auto operator<=>(const FontFile&) const = default;
};

}  // namespace engine::text
