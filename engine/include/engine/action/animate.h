#pragma once

#include <cstddef>
#include <vector>

#include "engine/action/animation.h"
#include "engine/action/interval_action.h"
#include "engine/base/ref.h"

namespace engine {

class Sprite;
class SpriteFrame;

// Plays an animation on a sprite: frame i shows from i x delayPerUnit on, and the sprite ends on the last
// frame, or on the frame it showed before when the animation restores it. It takes the animation's frames
// as they are when the action is made. On a node that is not a sprite it logs that and changes nothing.
class Animate : public IntervalAction {
  public:
    static Animate* create(Animation* animation);
    // Logs and fails without an animation.
    bool init(Animation* animation);
    Animate* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    Animation* getAnimation() const { return animation_.get(); }

  private:
    RefPtr<Animation> animation_;
    std::vector<RefPtr<SpriteFrame>> frames_;
    float delayPerUnit_ = 0;
    bool restoreOriginalFrame_ = false;
    Sprite* sprite_ = nullptr;  // the target, while running on a sprite
    RefPtr<SpriteFrame> originalFrame_;
    std::size_t shown_ = 0;  // index of the frame shown plus one; 0 before the first
};

}  // namespace engine
