#pragma once

#include <string>

#include "engine/render/render_queue.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite_frame.h"

namespace engine {

// A node that shows a rectangle of a texture, tinted by its colour and faded by its opacity. Its content
// size is the rectangle's size; its anchor is its centre.
class Sprite : public Node {
  public:
    static Sprite* create();
    // The whole picture of an image file, through the texture cache. A file that is missing or cannot be
    // decoded shows the cache's placeholder (see TextureCache); getTexture()->isPlaceholder() tells.
    static Sprite* create(const std::string& fileName);
    static Sprite* create(const std::string& fileName, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    // Null when `frame` is null.
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // Null when the sprite-frame cache has no frame of that name.
    static Sprite* createWithSpriteFrameName(const std::string& frameName);

    Sprite();
    bool init() override;
    bool initWithTexture(Texture2D* texture, const Rect& rect);
    bool initWithSpriteFrame(SpriteFrame* frame);

    // Swaps the texture only: rectangle, position, anchor, scale, rotation, visibility and running actions
    // stay as they are, so a replacement picture should have the same pixel size.
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_.get(); }
    // The rectangle of the texture shown, in its pixels from the top-left corner; it sets the content size.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return textureRect_; }
    // The rectangle and the flips in fractions of the texture drawn from (the picture's atlas page, or the
    // picture itself), as the quad takes them.
    const TexCoordRect& getTexCoords() const { return texCoords_; }
    // What the quad draws from: the texture's atlas page, or the texture itself.
    Texture2D* getDrawnTexture() const { return texture_ ? texture_->drawnTexture() : nullptr; }

    // Shows the frame's texture and rectangle.
    void setDisplayFrame(SpriteFrame* frame);
    bool isFrameDisplayed(const SpriteFrame* frame) const;
    // A new frame of what the sprite shows now (autoreleased).
    SpriteFrame* displayFrame() const;

    void setFlipX(bool flip);
    bool isFlipX() const { return flipX_; }
    void setFlipY(bool flip);
    bool isFlipY() const { return flipY_; }
    void setBlendMode(BlendMode mode) { blend_ = mode; }
    BlendMode getBlendMode() const { return blend_; }

    void visit(RenderQueue& queue, const AffineTransform& parentToTarget) override;
    void draw(RenderQueue& queue, const AffineTransform& nodeToTarget) override;
    // The visit of a sprite of this very class, whose draw is known; Node's visit calls it directly.
    void visitPlain(RenderQueue& queue, const AffineTransform& parentToTarget);
    // The quad of a sprite that draws alone (a plain visible leaf showing a picture), from its parent's
    // visit.
    void drawAlone(RenderQueue& queue, const ParentToTarget& parent);
    // The quad of a visible leaf showing a picture whose class draws as Sprite does, from its parent's
    // visit: the very quad its own visit would add.
    void drawLeaf(RenderQueue& queue, const AffineTransform& parentToTarget);

  protected:
    // Whether the object's class leaves the visit and the draw to Sprite's, so that its parent's visit may
    // draw it as its own visit would (see Node::visitChildren). Asked once, as the sprite is initialised; a
    // subclass that overrides neither says so for its own class.
    virtual bool drawsAsSprite() const { return false; }

  private:
    void updateTexCoords();

    RefPtr<Texture2D> texture_;
    Rect textureRect_;
    TexCoordRect texCoords_;  // the rectangle and the flips in the texture's fractions
    bool flipX_ = false;
    bool flipY_ = false;
    BlendMode blend_ = BlendMode::Normal;
};

// Most sprites are leaves of the tree: their visit draws their quad at once, from the transform as it is
// made, with no virtual draw. Those with children go the general way.
inline void Sprite::visitPlain(RenderQueue& queue, const AffineTransform& parentToTarget) {
    if (!children_.empty()) [[unlikely]] {
        Node::visit(queue, parentToTarget);
        return;
    }
    if (visible_ && showsPicture_) {
        queue.addQuad(texture_->drawnTexture(), blend_, currentTransform(), parentToTarget,
                      parentToTarget.determinant(), contentSize_, texCoords_, quadColor());
    }
}

inline void Sprite::drawAlone(RenderQueue& queue, const ParentToTarget& parent) {
    queue.addQuad(texture_->drawnTexture(), blend_, currentTransform(), parent.transform, parent.determinant,
                  contentSize_, texCoords_,
                  parent.cascades ? times(colorAndOpacity_, parent.handedDown) : colorAndOpacity_);
}

inline void Sprite::drawLeaf(RenderQueue& queue, const AffineTransform& parentToTarget) {
    queue.addQuad(texture_->drawnTexture(), blend_, currentTransform().concat(parentToTarget),
                  Rect(Vec2(), contentSize_), texCoords_, quadColor());
}

}  // namespace engine
