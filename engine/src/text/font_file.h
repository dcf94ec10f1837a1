#pragma once

#include <string>
#include <tuple>

namespace engine::text {

// A face of a font file (collections hold several faces).
struct FontFile {
    std::string path;
    long faceIndex = 0;
    // Spelt out: not every standard library this builds with compares strings with <=>.
    bool operator==(const FontFile& other) const = default;
    bool operator<(const FontFile& other) const {
        return std::tie(path, faceIndex) < std::tie(other.path, other.faceIndex);
    }
};

}  // namespace engine::text
