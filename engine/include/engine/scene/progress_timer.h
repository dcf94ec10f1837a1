#pragma once

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/render/render_queue.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite.h"

namespace engine {

enum class ProgressTimerType {
    // A sector that sweeps clockwise from twelve o'clock round the midpoint.
    Radial,
    // A rectangle that grows from the midpoint along the axes of the bar change rate.
    Bar,
};

// Shows its sprite's picture only up to a percentage: a bar that fills, or a clock hand that sweeps. The
// sprite is not a child: the timer draws its picture, with the sprite's texture rectangle, flips, colour
// and opacity (times the timer's own), so the sprite's position, scale and anchor play no part. The timer's
// content size is the sprite's and its anchor is its centre.
//
// The midpoint is a fraction of the picture (0 to 1 on each axis, y upwards): the centre of a radial timer,
// and the point a bar grows from. The bar change rate says how much each axis takes part (0 to 1): (1, 0)
// is a horizontal bar, (0, 1) a vertical one, (1, 1) a rectangle growing both ways; an axis with rate 0
// always shows whole. Reversed, a radial timer sweeps counter-clockwise and a bar grows from the mirrored
// midpoint.
class ProgressTimer : public Node {
  public:
    // Null when `sprite` is null.
    static ProgressTimer* create(Sprite* sprite);
    ProgressTimer();
    bool initWithSprite(Sprite* sprite);

    Sprite* getSprite() const { return sprite_.get(); }
    // A null sprite is logged and ignored.
    void setSprite(Sprite* sprite);
    void setType(ProgressTimerType type) { type_ = type; }
    ProgressTimerType getType() const { return type_; }
    // Held within 0 to 100, a value that is not a number taken as 0. Not virtual: what the progress
    // actions call.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    // Each coordinate held within 0 to 1 (0 when it is not a number).
    void setMidpoint(Vec2 midpoint);
    Vec2 getMidpoint() const { return midpoint_; }
    void setBarChangeRate(Vec2 rate);
    Vec2 getBarChangeRate() const { return barChangeRate_; }
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    bool isReverseDirection() const { return reverse_; }

    void draw(RenderQueue& queue, const AffineTransform& nodeToTarget) override;

  private:
    Color4B drawColor() const;
    void drawBar(RenderQueue& queue, const AffineTransform& nodeToTarget, Color4B color) const;
    void drawRadial(RenderQueue& queue, const AffineTransform& nodeToTarget, Color4B color) const;
    // A point of the picture given as a fraction of it (y upwards), as a corner in target pixels.
    RenderVertex vertexAt(Vec2 fraction, const AffineTransform& nodeToTarget, Color4B color) const;

    RefPtr<Sprite> sprite_;
    ProgressTimerType type_ = ProgressTimerType::Radial;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
    bool reverse_ = false;
};

}  // namespace engine
