#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/scene/sprite.h"
#include "engine/text/text_alignment.h"

namespace engine {

// A sprite that shows text drawn with a TrueType or OpenType font. The font is found by name among the
// game's files ("Cookies" finds "Cookies.ttf" or "Cookies.otf"); characters it lacks come from the
// fallback fonts, so every script the game writes shows, shaped and in its own direction. The text is
// white, tinted by the node's colour, and rasterised at the screen's pixel density so that it stays sharp;
// sizes and the content size are in points. Drawn without an outline: a shadow or rim is a second, larger
// label behind.
class Label : public Sprite {
  public:
    // Null only when out of memory; a missing font falls back (with a log line), and text that no font can
    // show still gives a label.
    static Label* create(const std::string& text, const std::string& fontName, float fontSize);
    // Wrapped to the width of `dimensions` (0: one line a paragraph) and cut to its height (0: as high as
    // the text), each line aligned within the width.
    static Label* create(const std::string& text, const std::string& fontName, float fontSize,
                         Size dimensions, TextAlignment alignment = TextAlignment::Center);

    Label();
    using Sprite::init;
    bool init(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
              TextAlignment alignment);

    // Each setter draws the text again at once, so the content size is up to date when it returns.
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float fontSize);
    float getFontSize() const { return fontSize_; }
    void setDimensions(Size dimensions);
    Size getDimensions() const { return dimensions_; }
    void setHorizontalAlignment(TextAlignment alignment);
    TextAlignment getHorizontalAlignment() const { return alignment_; }

    int getLineCount() const { return lineCount_; }
    // Pixels a point of the picture shown: the screen's density when the text was last drawn.
    float getPixelsPerPoint() const { return pixelsPerPoint_; }

    // Draws the text again first when the screen's density has changed (the window was resized).
    void draw(RenderQueue& queue, const AffineTransform& nodeToTarget) override;

  private:
    // Sets a field that shapes the text and draws the text again when it changed.
    template <class T>
    void change(T& field, const T& value);
    void rasterise();

    std::string text_;
    std::string fontName_;
    float fontSize_ = 0;
    Size dimensions_;
    TextAlignment alignment_ = TextAlignment::Center;
    float pixelsPerPoint_ = 1;
    int lineCount_ = 0;
};

}  // namespace engine
