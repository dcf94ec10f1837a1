#pragma once

#include "engine/base/color.h"
#include "engine/base/ref.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

// A node that shows another node, its source, drawn off the screen into a texture every frame: a picture
// of the source that moves, turns, scales and fades as one. The source is placed in the render texture's
// content (its position in the content's points, y upwards) and is not a child: it may stand in the tree
// elsewhere as well, or only here (then its actions do not run). Its anchor is its centre.
class RenderTexture : public Node {
  public:
    // A texture of `size` points at the view's pixels per point, so that it is as sharp as the view.
    static RenderTexture* create(Size size);
    // Null, with a log line, when the texture would have no pixels.
    static RenderTexture* create(Size size, float pixelsPerPoint);
    RenderTexture();
    bool initWithSize(Size size, float pixelsPerPoint);

    // Retained until the render texture is cleaned up (so a render texture inside its own source does not
    // keep both alive); null shows only the clear colour.
    void setSource(Node* source) { source_ = source; }
    Node* getSource() const { return source_.get(); }
    // Transparent until set.
    void setClearColor(Color4B color) { clear_ = color; }
    Color4B getClearColor() const { return clear_; }
    Texture2D* getTexture() const { return texture_.get(); }

    void draw(RenderQueue& queue, const AffineTransform& nodeToTarget) override;
    // Lets go of the source, too.
    void cleanup() override;

  private:
    RefPtr<Texture2D> texture_;
    RefPtr<Node> source_;
    Color4B clear_{0, 0, 0, 0};
    float pixelsPerPoint_ = 1;
    // Set while the source is drawn, so that a render texture inside its own source draws nothing there.
    bool capturing_ = false;
};

}  // namespace engine
