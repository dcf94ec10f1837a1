/*
 * Draws a rectangle of a texture as one quad. The ways of making a sprite, from a file, a texture
 * or a frame, lead to initWithTexture(), and changes of texture, rect or flip end in
 * updateTexCoords(), which works out the coordinates and whether there is anything to show. draw()
 * only reads those results, so code that changes such a field has to call updateTexCoords()
 * afterwards.
 */
#include "engine/scene/sprite.h"

#include <typeinfo>

#include "engine/render/texture_cache.h"
#include "engine/scene/sprite_frame_cache.h"

namespace engine {

Sprite* Sprite::create() {
    return createAutoreleased<Sprite>();
}

Sprite* Sprite::create(const std::string& fileName) {
    return createWithTexture(TextureCache::shared().addImage(fileName));
}

Sprite* Sprite::create(const std::string& fileName, const Rect& rect) {
    return createWithTexture(TextureCache::shared().addImage(fileName), rect);
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    // Without a texture there is still a sprite, with an empty rect, and it draws nothing.
    const Rect whole = texture ? Rect(Vec2(), texture->getContentSize()) : Rect();
    return createWithTexture(texture, whole);
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createAutoreleasedWith<Sprite>(
        [&](Sprite& sprite) { return sprite.initWithTexture(texture, rect); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame)
        return nullptr;
    return createWithTexture(frame->getTexture(), frame->getRect());
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return createWithSpriteFrame(SpriteFrameCache::shared().getSpriteFrameByName(frameName));
}

Sprite::Sprite() {
    anchor_ = Vec2(0.5f, 0.5f);
}

bool Sprite::init() {
    return initWithTexture(nullptr, Rect());
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    // The object is whole by now, so its type is what it will stay (not so in the constructor).
    plainSprite_ = typeid(*this) == typeid(Sprite);
    drawsAsSprite_ = plainSprite_ || drawsAsSprite();
    // Set before the rect, because setTextureRect() leads to coordinates worked out from this
    // texture.
    texture_ = texture;
    setTextureRect(rect);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame)
        return false;
    return initWithTexture(frame->getTexture(), frame->getRect());
}

void Sprite::setTexture(Texture2D* texture) {
    // The rect and the size stay as they were, so a sprite that was made empty shows nothing until
    // it is given a rect as well.
    texture_ = texture;
    updateTexCoords();
}

void Sprite::setTextureRect(const Rect& rect) {
    textureRect_ = rect;
    setContentSize(rect.size);
    updateTexCoords();
}

void Sprite::setFlipX(bool flip) {
    flipX_ = flip;
    updateTexCoords();
}

void Sprite::setFlipY(bool flip) {
    flipY_ = flip;
    updateTexCoords();
}

void Sprite::updateTexCoords() {
    const bool emptyRect = textureRect_.size.width <= 0 || textureRect_.size.height <= 0;
    // A picture without a visible texel draws nothing, and no quad goes to the renderer for it.
    showsPicture_ = texture_ && !emptyRect && !texture_->isBlank();
    updateChildVisit();
    // showsPicture_ is already false in this case, so the old coordinates that stay behind are not
    // drawn.
    if (!texture_)
        return;
    const float width = static_cast<float>(texture_->getPixelsWide());
    const float height = static_cast<float>(texture_->getPixelsHigh());
    // A 64 x 64 rect at (64, 0) in a 256 x 128 texture gives left 0.25, right 0.5, top 0 and
    // bottom 0.5; a horizontal flip then swaps 0.25 and 0.5.
    TexCoordRect own{textureRect_.minX() / width, textureRect_.minY() / height, textureRect_.maxX() / width,
                     textureRect_.maxY() / height};
    if (flipX_)
        std::swap(own.left, own.right);
    if (flipY_)
        std::swap(own.top, own.bottom);
    texCoords_ = texture_->drawnCoords(own);
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame)
        return;
    texture_ = frame->getTexture();
    setTextureRect(frame->getRect());
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    // Compares texture and rect rather than the frame object, so another frame for the same area
    // matches too.
    return frame && frame->getTexture() == texture_.get() && frame->getRect() == textureRect_;
}

SpriteFrame* Sprite::displayFrame() const {
    return SpriteFrame::create(texture_.get(), textureRect_);
}

void Sprite::visit(RenderQueue& queue, const AffineTransform& parentToTarget) {
    // The short way is for objects of exactly this class without a grid; a subclass goes through
    // Node::visit().
    if (plainSprite_ && !grid_)
        visitPlain(queue, parentToTarget);
    else
        Node::visit(queue, parentToTarget);
}

void Sprite::draw(RenderQueue& queue, const AffineTransform& nodeToTarget) {
    if (showsPicture_) {
        queue.addQuad(texture_->drawnTexture(), blend_, nodeToTarget, Rect(Vec2(), contentSize_), texCoords_,
                      quadColor());
    }
}

}  // namespace engine
