/*
 * Collects the named pictures into one animation and wraps it in an action; with four names and a
 * delay of 0.1 it lasts 0.4 seconds.
 */
#include "toolkit/QelFrameAnimation.h"

#include "engine/action/animation.h"
#include "engine/base/string.h"
#include "toolkit/QelArray.h"

engine::Animate* QelFrameAnimation::applyFrame(float delay, engine::Array* fileNames) {
    engine::Animation* animation = engine::Animation::create();
    animation->setDelayPerUnit(delay);
    // Elements that are not strings add no frame, so they shorten the animation.
    for (const engine::String* fileName : QelElementsOf<engine::String>(fileNames, "a file name"))
        animation->addSpriteFrameWithFileName(fileName->text());
    return engine::Animate::create(animation);
}
