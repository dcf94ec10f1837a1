/*
 * Builds a frame animation from image file names, each frame lasting the given delay. Names keep
 * their array order, and elements that are not engine strings are logged and skipped, so they take
 * no time.
 */
#include "QelFrameAnimation.h"

#include "engine/action/animation.h"
#include "engine/base/log.h"
#include "engine/base/string.h"

engine::Animate* QelFrameAnimation::applyFrame(float delay, engine::Array* fileNames) {
    engine::Animation* animation = engine::Animation::create();
    animation->setDelayPerUnit(delay);
    for (engine::Ref* element : *fileNames) {
        if (auto* fileName = dynamic_cast<engine::String*>(element)) {
            animation->addSpriteFrameWithFileName(fileName->text());
        } else {
            engine::log("QelFrameAnimation: an element that is not a file name is left out");
        }
    }
    return engine::Animate::create(animation);
}
