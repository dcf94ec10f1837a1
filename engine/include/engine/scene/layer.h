#pragma once

#include "engine/base/color.h"
#include "engine/render/render_queue.h"
#include "engine/scene/node.h"

namespace engine {

// A node the size of the window that groups what a scene shows. Its lower-left corner sits at its position
// (scale and rotation still pivot on its centre), and it passes its opacity and colour to its children.
class Layer : public Node {
  public:
    static Layer* create();
    bool init() override;
};

// A layer filled with one colour (opacity is the colour's alpha), the window's size unless a size is given.
// Its own opacity and colour stay with it: children keep theirs.
class LayerColor : public Layer {
  public:
    static LayerColor* create(Color4B color);
    static LayerColor* create(Color4B color, float width, float height);

    bool init() override;
    bool initWithColor(Color4B color);
    bool initWithColor(Color4B color, float width, float height);

    void setBlendMode(BlendMode mode) { blend_ = mode; }
    BlendMode getBlendMode() const { return blend_; }

    void draw(RenderQueue& queue, const AffineTransform& nodeToTarget) override;

  private:
    BlendMode blend_ = BlendMode::Normal;
};

}  // namespace engine
