// The image header check: any bytes give a header or none, and a picture the check lets through decodes
// to the size its header declared, never larger than the largest side.
#include <cstdint>
#include <string>

#include "engine/render/image_file.h"
#include "fuzz_check.h"
#include "render/image_header.h"

namespace {

// Decoding is the decoder's own work; it is tried on pictures small enough to keep the fuzzer quick.
constexpr long kMostPixelsDecoded = 1 << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::quietLog();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const auto header = engine::readImageHeader(bytes);
    const bool allowed = header && engine::imageHeaderProblem(*header).empty();
    if (header && !allowed) {
        engine::Image image;
        std::string error;
        FUZZ_CHECK(!engine::decodeImage(bytes, image, error));
        return 0;
    }
    if (!allowed || header->width * header->height > kMostPixelsDecoded)
        return 0;
    engine::Image image;
    std::string error;
    if (engine::decodeImage(bytes, image, error)) {
        FUZZ_CHECK(image.width == header->width && image.height == header->height);
        FUZZ_CHECK(image.pixels.size() == static_cast<std::size_t>(image.width) * image.height * 4);
    }
    return 0;
}
