#pragma once

#include <string>

#include "QelNodeAccessors.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_frame.h"

// The toolkit's image: an engine sprite with the toolkit's factories and accessors. Every factory makes a
// real QelImage, so a sprite the toolkit made may be used through this class wherever it is found.
class QelImage : public QelNodeAccessors<engine::Sprite> {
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

    // Swaps in the picture of another file of the same pixel size; everything else about the sprite stays.
    void imageChange(const std::string& fileName);

    using QelNodeAccessors::applyRotation;
    using QelNodeAccessors::fetchHidden;
    using QelNodeAccessors::fetchPosition;
    using QelNodeAccessors::fetchRotation;

    void applyFlipX(bool flip) { setFlipX(flip); }
    void applyFlipY(bool flip) { setFlipY(flip); }
    // Each component's low byte.
    void applyColor(int r, int g, int b);
};
