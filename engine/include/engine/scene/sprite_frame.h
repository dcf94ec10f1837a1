#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/render/texture.h"

namespace engine {

// A picture a sprite can show: a texture and the rectangle of it, in the texture's pixels from its top-left
// corner. Frame animations step a sprite through a list of these.
class SpriteFrame : public Ref {
  public:
    // Autoreleased; null when `texture` is null.
    static SpriteFrame* create(Texture2D* texture, const Rect& rect);
    static SpriteFrame* create(Texture2D* texture);
    // The whole picture of an image file, through the texture cache (the placeholder when it is missing).
    static SpriteFrame* create(const std::string& fileName);

    bool init(Texture2D* texture, const Rect& rect);

    Texture2D* getTexture() const { return texture_.get(); }
    const Rect& getRect() const { return rect_; }
    Size getOriginalSize() const { return rect_.size; }
    SpriteFrame* clone() const;

  private:
    RefPtr<Texture2D> texture_;
    Rect rect_;
};

}  // namespace engine
