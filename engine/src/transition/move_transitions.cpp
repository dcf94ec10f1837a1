/*
 * Moves, scales and turns the two scenes as a transition advances. Each progress works out the
 * whole pose from t alone and keeps nothing from the step before, so steps may be skipped or
 * uneven. The drawScenes overrides then draw the outgoing scene first and the incoming one over
 * it. The directional transitions store an offset of one window in initFrom, which their progress
 * scales down to zero for the incoming scene.
 */
#include "engine/transition/move_transitions.h"

#include <cmath>
#include <numbers>

#include "engine/action/easing.h"
#include "engine/app/director.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Where a scene stands when it is just outside the window on `side`.
Vec2 outsideOn(Side side) {
    const Size window = Director::shared().getWinSize();
    switch (side) {
        case Side::Bottom:
            return {0, -window.height};
        case Side::Left:
            return {-window.width, 0};
        case Side::Right:
            return {window.width, 0};
        case Side::Top:
            break;
    }
    return {0, window.height};
}

template <class Transition>
Transition* from(float seconds, Scene* incoming, Side side) {
    return createAutoreleasedWith<Transition>(
        [&](Transition& transition) { return transition.initFrom(seconds, incoming, side); });
}

template <class Transition>
Transition* plain(float seconds, Scene* incoming) {
    return createAutoreleasedWith<Transition>(
        [&](Transition& transition) { return transition.initWithDuration(seconds, incoming); });
}

// Progress within the part of the transition from `start` to `end`, held within 0 to 1.
float within(float t, float start, float end) {
    return std::clamp((t - start) / (end - start), 0.0f, 1.0f);
}

// Sets what to draw of the scene, when there is one.
void place(Scene* scene, Vec2 position, float scale = 1, float rotation = 0) {
    if (!scene)
        return;
    scene->setPosition(position);
    scene->setScale(scale);
    scene->setRotation(rotation);
}

}  // namespace

// --- Move in ----------------------------------------------------------------------------------------------

TransitionMoveIn* TransitionMoveIn::create(float seconds, Scene* incoming, Side side) {
    return from<TransitionMoveIn>(seconds, incoming, side);
}

bool TransitionMoveIn::initFrom(float seconds, Scene* incoming, Side side) {
    offset_ = outsideOn(side);
    return initWithDuration(seconds, incoming);
}

void TransitionMoveIn::progress(float t) {
    // The outgoing scene is left where it is and gets covered.
    place(getInScene(), offset_ * (1 - easing::sineOut(t)));
}

void TransitionMoveIn::drawScenes(RenderQueue& queue, const AffineTransform& parentToTarget) {
    drawScene(getOutScene(), queue, parentToTarget);
    drawScene(getInScene(), queue, parentToTarget);
}

// --- Slide in ---------------------------------------------------------------------------------------------

TransitionSlideIn* TransitionSlideIn::create(float seconds, Scene* incoming, Side side) {
    return from<TransitionSlideIn>(seconds, incoming, side);
}

bool TransitionSlideIn::initFrom(float seconds, Scene* incoming, Side side) {
    offset_ = outsideOn(side);
    return initWithDuration(seconds, incoming);
}

void TransitionSlideIn::progress(float t) {
    const float moved = easing::sineOut(t);
    // The two positions differ by exactly offset_ at every step, so the scenes travel edge to
    // edge. From the right on a window 320 wide, moved = 0.25 puts the incoming scene at 240 and
    // the outgoing one at -80.
    place(getInScene(), offset_ * (1 - moved));
    place(getOutScene(), -offset_ * moved);
}

void TransitionSlideIn::drawScenes(RenderQueue& queue, const AffineTransform& parentToTarget) {
    drawScene(getOutScene(), queue, parentToTarget);
    drawScene(getInScene(), queue, parentToTarget);
}

// --- Jump zoom --------------------------------------------------------------------------------------------

TransitionJumpZoom* TransitionJumpZoom::create(float seconds, Scene* incoming) {
    return plain<TransitionJumpZoom>(seconds, incoming);
}

// A third to shrink, a third to jump across, a third to grow.
void TransitionJumpZoom::progress(float t) {
    const Size window = Director::shared().getWinSize();
    const float jump = within(t, 1.0f / 3, 2.0f / 3);
    // The absolute sine over a full turn makes two hops, each a quarter of the window high, that
    // touch down at jump 0, 0.5 and 1. Both scenes use the same height and so stay level.
    const float height = window.height / 4 * std::fabs(std::sin(kPi * 2 * jump));
    // The outgoing scene is at half size before it starts to move, and the incoming one starts to
    // grow once it has arrived. At t = 0.5 on a window 320 wide they stand at -160 and 160, both
    // at half size.
    place(getOutScene(), {-window.width * jump, height}, 1 - 0.5f * within(t, 0, 1.0f / 3));
    place(getInScene(), {window.width * (1 - jump), height}, 0.5f + 0.5f * within(t, 2.0f / 3, 1));
}

void TransitionJumpZoom::drawScenes(RenderQueue& queue, const AffineTransform& parentToTarget) {
    drawScene(getOutScene(), queue, parentToTarget);
    drawScene(getInScene(), queue, parentToTarget);
}

// --- Roto zoom --------------------------------------------------------------------------------------------

TransitionRotoZoom* TransitionRotoZoom::create(float seconds, Scene* incoming) {
    return plain<TransitionRotoZoom>(seconds, incoming);
}

void TransitionRotoZoom::progress(float t) {
    const bool secondHalf = t >= 0.5f;
    // The scenes change places at t = 0.5, where both have scale 0, so the swap is not seen.
    showInScene(secondHalf);
    const float out = within(t, 0, 0.5f), in = within(t, 0.5f, 1);
    // Two full turns while shrinking to nothing; the incoming scene unwinds two turns as it grows
    // and ends upright at full size.
    place(getOutScene(), {}, 1 - out, 720 * out);
    place(getInScene(), {}, in, -720 * (1 - in));
}

// --- Shrink grow ------------------------------------------------------------------------------------------

TransitionShrinkGrow* TransitionShrinkGrow::create(float seconds, Scene* incoming) {
    return plain<TransitionShrinkGrow>(seconds, incoming);
}

void TransitionShrinkGrow::progress(float t) {
    const float grown = easing::sineOut(t);
    if (Scene* out = getOutScene()) {
        // The scenes scale about different points, two thirds and one third of the way across, so
        // one shrinks towards the right while the other grows from the left.
        out->setAnchorPoint({2.0f / 3, 0.5f});
        out->setScale(1 - grown);
    }
    getInScene()->setAnchorPoint({1.0f / 3, 0.5f});
    getInScene()->setScale(grown);
}

void TransitionShrinkGrow::drawScenes(RenderQueue& queue, const AffineTransform& parentToTarget) {
    drawScene(getOutScene(), queue, parentToTarget);
    drawScene(getInScene(), queue, parentToTarget);
}

}  // namespace engine
