#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine::text {

// Glyph coverage of a rasterised piece of text: one byte a pixel, rows from the top.
struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;

    bool empty() const { return width <= 0 || height <= 0; }
};

// How a run of text is shaped: its ISO 15924 script tag ("Latn", "Arab", ...) and its direction.
struct Shaping {
    const char* script = "Latn";
    bool rightToLeft = false;
};

// One font file opened at one pixel size. Sizes and positions are in pixels; the baseline sits ascent()
// pixels below the top of what render() returns.
class FontFace {
  public:
    virtual ~FontFace() = default;

    virtual bool hasGlyph(char32_t codepoint) const = 0;
    virtual int ascent() const = 0;
    // Below the baseline, as a positive number.
    virtual int descent() const = 0;
    // The advance width of the shaped run.
    virtual int measure(const std::string& utf8, Shaping shaping) = 0;
    virtual Coverage render(const std::string& utf8, Shaping shaping) = 0;
};

}  // namespace engine::text
