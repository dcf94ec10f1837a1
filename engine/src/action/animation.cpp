/*
 * Collects the frames and the delay that an animation is played from. init goes through
 * addSpriteFrame and setDelayPerUnit, so null frames are dropped and bad delays replaced in the
 * same way whether values come at creation or later.
 */
#include "engine/action/animation.h"

#include "engine/base/log.h"
#include "engine/scene/sprite_frame.h"

namespace engine {

Animation* Animation::create() {
    return createAutoreleased<Animation>();
}

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit) {
    return createAutoreleased<Animation>(frames, delayPerUnit);
}

bool Animation::init(const std::vector<SpriteFrame*>& frames, float delayPerUnit) {
    for (SpriteFrame* frame : frames)
        addSpriteFrame(frame);
    setDelayPerUnit(delayPerUnit);
    return true;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        log("Animation: a null sprite frame is left out");
        return;
    }
    frames_.emplace_back(frame);
}

void Animation::addSpriteFrameWithFileName(const std::string& fileName) {
    addSpriteFrame(SpriteFrame::create(fileName));
}

void Animation::setDelayPerUnit(float delayPerUnit) {
    // Negated, and not written as delayPerUnit < 0, so that NaN, which fails the comparison,
    // becomes 0 just as -1 does.
    if (!(delayPerUnit >= 0)) {
        log("Animation: delay %g is not valid; using 0", double(delayPerUnit));
        delayPerUnit = 0;
    }
    delayPerUnit_ = delayPerUnit;
}

}  // namespace engine
