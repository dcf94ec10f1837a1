#pragma once

#include <string>
#include <typeinfo>

#include "engine/scene/node.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_frame.h"
#include "toolkit/QelByteConversion.h"
#include "toolkit/QelNodeAccessors.h"

// The accessors of the toolkit's image, over an engine sprite reached through `Reach`.
template <class Reach>
class QelImageAccessors : public QelNodeAccessors<engine::Sprite, Reach> {
    using Accessors = QelNodeAccessors<engine::Sprite, Reach>;

  public:
    using Accessors::Accessors;

    using Accessors::applyRotation;
    using Accessors::fetchHidden;
    using Accessors::fetchPosition;
    using Accessors::fetchRotation;

    void applyFlipX(bool flip) { this->qelNode().setFlipX(flip); }
    void applyFlipY(bool flip) { this->qelNode().setFlipY(flip); }
    // Each component's low byte.
    void applyColor(int r, int g, int b) {
        this->qelNode().setColor({QelColorByte(r), QelColorByte(g), QelColorByte(b)});
    }
};

// The image's accessors on any engine sprite, whoever made it: QelImage::of(sprite).applyAlpha(128).
using QelImageView = QelImageAccessors<QelNodeView<engine::Sprite>>;

// The toolkit's image: an engine sprite with the toolkit's factories and accessors. Every factory makes a
// real QelImage, so a sprite the toolkit made may be used through this class wherever it is found; any
// other sprite is used through QelImage::of. An image file the engine cannot read gives a sprite of the
// engine's placeholder picture (its name is logged), so a scene keeps every node it expects.
class QelImage : public QelImageAccessors<QelOwnNode<engine::Sprite>> {
  public:
    // The whole picture of an image file, placed at (x, y) in `parent` and added to it (z-order 0, no tag).
    static QelImage* imageAdd(engine::Node* parent, const std::string& fileName, float x, float y);
    // The same, left at (0, 0).
    static QelImage* imageAdd(engine::Node* parent, const std::string& fileName);
    // Not added to anything.
    static QelImage* imageAdd(const std::string& fileName);
    // Null when `frame` is null.
    static QelImage* imageAddWithSpriteFrame(engine::SpriteFrame* frame);
    // A frame of the sprite-frame cache; a name the cache does not know is reported and gives null.
    static QelImage* imageAddWithSpriteFrameName(const std::string& frameName);

    // The same accessors on a sprite that is not a QelImage (or may not be).
    static QelImageView of(engine::Sprite* sprite) { return QelImageView(sprite); }

    // Swaps in the picture of another file of the same pixel size; everything else about the sprite stays.
    void imageChange(const std::string& fileName);

  protected:
    // The image is drawn as an engine sprite is (a subclass that draws otherwise is not).
    bool drawsAsSprite() const override { return typeid(*this) == typeid(QelImage); }
};
