/*
 * A sprite whose texture is a picture of its text, rendered anew as a whole when the text, font,
 * size, box, alignment or screen scale changes. init() and the setters store their values and then
 * call rasterise(), which gathers them into a request, has it rendered, and sets the texture in
 * pixels and the node's size in points. draw() compares the scale last rendered at with the
 * current one and renders again first if they differ.
 */
#include "engine/text/label.h"

#include "engine/app/director.h"
#include "engine/render/image.h"
#include "text/text_renderer.h"

namespace engine {
namespace {

float screenDensity() {
    return Director::shared().viewFit().scale;
}

// White glyphs, so that the node's colour tints them; the coverage becomes the alpha.
Image imageOf(const text::Coverage& coverage) {
    Image image(coverage.width, coverage.height, Color4B(255, 255, 255, 0));
    // Four bytes a pixel with alpha last: coverage value 2 lands in byte 2 * 4 + 3 = 11.
    for (std::size_t i = 0; i < coverage.alpha.size(); ++i)
        image.pixels[i * 4 + 3] = coverage.alpha[i];
    return image;
}

// The text's picture, which lets go of its pixels once the renderer has them: the same request renders
// the same pixels again if they are asked for once more.
Texture2D* textureOf(const text::TextRequest& request, const text::Coverage& coverage) {
    Texture2D* texture = Texture2D::createWithImage(imageOf(coverage));
    // The request is captured by value, so the pixels can be remade as they were even after the
    // label has changed its text or is gone.
    if (texture)
        texture->setRemakePixels([request] { return imageOf(text::renderText(request).coverage); });
    return texture;
}

}  // namespace

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize) {
    return create(text, fontName, fontSize, Size(), TextAlignment::Center);
}

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                     TextAlignment alignment) {
    return createAutoreleased<Label>(text, fontName, fontSize, dimensions, alignment);
}

Label::Label() = default;

bool Label::init(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                 TextAlignment alignment) {
    if (!Sprite::init())
        return false;
    text_ = text;
    fontName_ = fontName;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    alignment_ = alignment;
    rasterise();
    return true;
}

// The field is assigned before rendering because rasterise() reads the members. Setting an equal
// value costs no new texture.
template <class T>
void Label::change(T& field, const T& value) {
    if (field == value)
        return;
    field = value;
    rasterise();
}

void Label::setString(const std::string& text) {
    change(text_, text);
}
void Label::setFontName(const std::string& fontName) {
    change(fontName_, fontName);
}
void Label::setFontSize(float fontSize) {
    change(fontSize_, fontSize);
}
void Label::setDimensions(Size dimensions) {
    change(dimensions_, dimensions);
}
void Label::setHorizontalAlignment(TextAlignment alignment) {
    change(alignment_, alignment);
}

void Label::draw(RenderQueue& queue, const AffineTransform& nodeToTarget) {
    // Exact comparison of floats works here: the stored value came from the same function, so it
    // differs only when the scale does.
    if (screenDensity() != pixelsPerPoint_)
        rasterise();
    Sprite::draw(queue, nodeToTarget);
}

void Label::rasterise() {
    // Stored even when the result is blank, or draw() would render again every frame.
    pixelsPerPoint_ = screenDensity();
    const text::TextRequest request{text_, fontName_, fontSize_, dimensions_, alignment_, pixelsPerPoint_};
    const text::RenderedText rendered = text::renderText(request);
    lineCount_ = rendered.lineCount;
    // Blank text, or text no font could be opened for, has no coverage and leaves the label
    // without a texture.
    Texture2D* texture = rendered.coverage.empty() ? nullptr : textureOf(request, rendered.coverage);
    setTexture(texture);
    // A picture of 100 x 40 pixels at 2 pixels a point gets a 100 x 40 texture rectangle but a
    // node size of 50 x 20.
    const Size pixels = texture ? texture->getContentSize() : Size();
    setTextureRect(Rect(Vec2(), pixels));
    // The picture holds pixels; the node measures points.
    setContentSize(rendered.sizeInPoints);
}

}  // namespace engine
