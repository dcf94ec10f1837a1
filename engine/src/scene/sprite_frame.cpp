/*
 * Pairs a texture with the rect of it that a sprite shows; init() refuses a null texture, so a
 * frame that was set up has one.
 */
#include "engine/scene/sprite_frame.h"

#include "engine/render/texture_cache.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect) {
    return createAutoreleased<SpriteFrame>(texture, rect);
}

SpriteFrame* SpriteFrame::create(Texture2D* texture) {
    if (!texture)
        return nullptr;
    return create(texture, Rect(Vec2(), texture->getContentSize()));
}

SpriteFrame* SpriteFrame::create(const std::string& fileName) {
    return create(TextureCache::shared().addImage(fileName));
}

bool SpriteFrame::init(Texture2D* texture, const Rect& rect) {
    if (!texture)
        return false;
    texture_ = texture;
    rect_ = rect;
    return true;
}

SpriteFrame* SpriteFrame::clone() const {
    // The copy is a new frame object on the same texture.
    return create(texture_.get(), rect_);
}

}  // namespace engine
