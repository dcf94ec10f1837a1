#pragma once

#include <string>

namespace testing_support {

// A whole 1 x 1 PNG whose header, checksum included, declares 65535 by 65535 pixels: 70 bytes that would
// ask a decoder for 16 GiB.
inline const std::string& forgedHugePng() {
    static const std::string bytes(
        "\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\xff\xff\x00\x00\xff\xff\x08\x06\x00\x00\x00\xb6\x05"
        "\xd9\x50\x00\x00\x00\x0dIDAT\x78\xda\x63\xfc\xcf\xc0\xf0\x1f\x00\x05\x05\x02\x00\x5f\xc8\xf1\xd2\x00"
        "\x00\x00\x00IEND\xae\x42\x60\x82",
        70);
    return bytes;
}

// The same file in base64, as a particle file embeds a picture.
constexpr const char* kForgedHugePngBase64 =
    "iVBORw0KGgoAAAANSUhEUgAA//8AAP//CAYAAAC2BdlQAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==";

}  // namespace testing_support
