/*
 * Plays a list of frames on a sprite over the length of an interval. init copies the frames and
 * timing out of the animation, startWithTarget finds the sprite and notes the frame it shows,
 * update turns the interval's fraction into a frame index, and stop puts the noted frame back if
 * the animation asked for that.
 */
#include "engine/action/animate.h"

#include <algorithm>
#include <cmath>

#include "action_time.h"
#include "engine/base/log.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_frame.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
    return createAutoreleased<Animate>(animation);
}

bool Animate::init(Animation* animation) {
    if (!animation) {
        log("Animate: no animation to play");
        return false;
    }
    if (animation->getFrames().empty())
        log("Animate: the animation has no frames; it will show nothing");
    animation_ = animation;
    frames_ = animation->getFrames();
    delayPerUnit_ = animation->getDelayPerUnit();
    restoreOriginalFrame_ = animation->getRestoreOriginalFrame();
    setDuration(delayPerUnit_ * float(frames_.size()));
    return true;
}

Animate* Animate::clone() const {
    // From the frames this action took, whatever became of its animation since.
    Animation* copy = Animation::create();
    for (const RefPtr<SpriteFrame>& frame : frames_)
        copy->addSpriteFrame(frame.get());
    copy->setDelayPerUnit(delayPerUnit_);
    copy->setRestoreOriginalFrame(restoreOriginalFrame_);
    return create(copy);
}

void Animate::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // Holds the index of the frame on show plus one; 0 means none yet, so the first update sets
    // even frame 0.
    shown_ = 0;
    sprite_ = dynamic_cast<Sprite*>(target);
    if (!sprite_)
        log("Animate: the node is not a sprite; the animation shows nothing");
    originalFrame_.reset();
    if (sprite_ && restoreOriginalFrame_)
        originalFrame_ = sprite_->displayFrame();
}

void Animate::stop() {
    // Must come before sprite_ is cleared. originalFrame_ is set only when restoring was asked
    // for, so it doubles as that flag.
    if (sprite_ && originalFrame_)
        sprite_->setDisplayFrame(originalFrame_.get());
    sprite_ = nullptr;
    originalFrame_.reset();
    IntervalAction::stop();
}

void Animate::update(float t) {
    if (!sprite_ || frames_.empty())
        return;
    // Frame i is due at i x delay; a moment that falls on a frame boundary shows the new frame.
    const double time = double(t) * duration_ + action_time::kTolerance;
    // With 4 frames at a delay of 0.5, t = 0.5 is time 1.0 and gives frame 2; t = 1 gives 4, which
    // the clamp below brings back to 3. Without a delay the last frame shows at once, and nothing
    // is divided by zero.
    const double due = delayPerUnit_ > 0 ? std::floor(time / delayPerUnit_) : double(frames_.size());
    const std::size_t index = std::size_t(std::clamp(due, 0.0, double(frames_.size() - 1)));
    if (shown_ == index + 1)
        return;
    shown_ = index + 1;
    sprite_->setDisplayFrame(frames_[index].get());
}

}  // namespace engine
