/*
 * Reveals one scene over the other through a progress timer. Each frame the lower scene is drawn
 * straight to the queue, the upper one is drawn into a picture, and a timer showing part of that
 * picture is drawn on top. The chosen reveal decides the timer's shape and which scene is the
 * upper one.
 */
#include "engine/transition/progress_transitions.h"

#include "engine/app/director.h"
#include "engine/scene/sprite.h"

namespace engine {
namespace {

struct TimerShape {
    ProgressTimerType type;
    Vec2 midpoint;
    Vec2 rate;
    bool reverse;
};

TimerShape shapeOf(ProgressReveal reveal) {
    switch (reveal) {
        case ProgressReveal::Base:
            return {ProgressTimerType::Bar, {0, 0}, {1, 1}, false};
        case ProgressReveal::Horizontal:
            return {ProgressTimerType::Bar, {0, 0.5f}, {1, 0}, false};
        // Both use a bar that changes about the centre in both directions; drawScenes makes the
        // difference by swapping the scenes and running the percentage backwards.
        case ProgressReveal::InOut:
        case ProgressReveal::OutIn:
            return {ProgressTimerType::Bar, {0.5f, 0.5f}, {1, 1}, false};
        case ProgressReveal::RadialCounterClockwise:
            return {ProgressTimerType::Radial, {0.5f, 0.5f}, {1, 1}, true};
        case ProgressReveal::RadialClockwise:
            return {ProgressTimerType::Radial, {0.5f, 0.5f}, {1, 1}, false};
        case ProgressReveal::Vertical:
            break;
    }
    return {ProgressTimerType::Bar, {0.5f, 0}, {0, 1}, false};
}

}  // namespace

TransitionProgress* TransitionProgress::create(float seconds, Scene* incoming, ProgressReveal reveal) {
    return createAutoreleasedWith<TransitionProgress>(
        [&](TransitionProgress& transition) { return transition.initWithReveal(seconds, incoming, reveal); });
}

bool TransitionProgress::initWithReveal(float seconds, Scene* incoming, ProgressReveal reveal) {
    reveal_ = reveal;
    return initWithDuration(seconds, incoming);
}

ProgressTimer* TransitionProgress::timerOver(Texture2D* picture) {
    // The timer is kept while the picture has the same texture and built anew when that changes,
    // so it does not go on showing an old one.
    if (timer_ && timer_->getSprite()->getTexture() == picture)
        return timer_.get();
    timer_ = ProgressTimer::create(Sprite::createWithTexture(picture));
    const TimerShape shape = shapeOf(reveal_);
    timer_->setType(shape.type);
    timer_->setMidpoint(shape.midpoint);
    timer_->setBarChangeRate(shape.rate);
    timer_->setReverseDirection(shape.reverse);
    return timer_.get();
}

void TransitionProgress::drawScenes(RenderQueue& queue, const AffineTransform& parentToTarget) {
    // For OutIn the outgoing scene lies on top and shrinks away: at progress_ 0.25 its timer shows
    // 75 percent, where the other reveals show 25 percent of the incoming scene.
    const bool outOnTop = reveal_ == ProgressReveal::OutIn;
    Scene* under = outOnTop ? getInScene() : getOutScene();
    Scene* over = outOnTop ? getOutScene() : getInScene();
    drawScene(under, queue, parentToTarget);
    // With no upper scene or no pass, the frame keeps the lower scene alone.
    RenderQueue* pass = over ? picture_.begin(queue, Director::shared().getClearColor()) : nullptr;
    if (!pass)
        return;
    over->visit(*pass, parentToTarget);
    ProgressTimer* timer = timerOver(picture_.texture());
    timer->setPercentage(outOnTop ? 100 * (1 - progress_) : 100 * progress_);
    // The picture has the target's pixels: the timer stands in them, y downwards.
    const Size pixels = queue.targetSize();
    timer->setPosition(pixels.width / 2, pixels.height / 2);
    // Maps y to the height minus y: with 960 pixels, the timer's lower edge at 0 lands on 960 and
    // its centre stays at 480.
    timer->visit(queue, AffineTransform{1, 0, 0, -1, 0, pixels.height});
}

}  // namespace engine
