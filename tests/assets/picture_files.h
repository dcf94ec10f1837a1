#pragma once

// Reading the generated pictures: the pixel size a PNG declares, and its decoded pixels.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>

#include "asset_manifest.h"
#include "engine/render/image.h"
#include "engine/render/image_file.h"

namespace asset_test {

struct PixelSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    bool operator==(const PixelSize&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const PixelSize& size) {
    return out << size.width << "x" << size.height;
}

// The size the PNG declares in its IHDR chunk, the first chunk after the eight-byte signature.
inline std::optional<PixelSize> pngSize(const std::string& name) {
    std::ifstream in(assetDir() / name, std::ios::binary);
    unsigned char head[24] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head) || std::string(head + 12, head + 16) != "IHDR") {
        return std::nullopt;
    }
    auto word = [&](int at) {
        return std::uint32_t(head[at]) << 24 | std::uint32_t(head[at + 1]) << 16 |
               std::uint32_t(head[at + 2]) << 8 | head[at + 3];
    };
    return PixelSize{word(16), word(20)};
}

inline engine::Image decodedPicture(const std::string& name) {
    std::ifstream in(assetDir() / name, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    engine::Image image;
    std::string error;
    EXPECT_TRUE(engine::decodeImage(bytes, image, error)) << name << ": " << error;
    return image;
}

}  // namespace asset_test
