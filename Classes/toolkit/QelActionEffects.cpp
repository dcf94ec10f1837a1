/*
 * Turns an effect number into an engine action and runs it on a node. Every public overload fills
 * in missing times with 0 and calls play, which measures the window, then either runs the squash
 * itself or takes the steps from effectOf and puts them behind a delay. Wherever the node stands
 * at the moment of the call counts as its home, so an entering effect or a shake started while an
 * earlier one still has the node displaced adopts that displaced point as home. No state is kept
 * between calls.
 */
#include "toolkit/QelActionEffects.h"

#include <array>
#include <vector>

#include "engine/action/delay.h"
#include "engine/action/ease.h"
#include "engine/action/move.h"
#include "engine/action/scale.h"
#include "engine/action/sequence.h"
#include "engine/app/director.h"

namespace {

using engine::Vec2;

constexpr float kShakeStep = 0.03f;
// The shake's targets from where the node stands, in steps of (W / 768, H / 1024); the last is home.
constexpr std::array<Vec2, 16> kShake = {{{3, 3},
                                          {0, -4},
                                          {-5, 0},
                                          {3, 1},
                                          {3, 3},
                                          {0, -5},
                                          {-5, 0},
                                          {3, 3},
                                          {0, -4},
                                          {-5, 0},
                                          {3, 3},
                                          {3, 3},
                                          {0, -4},
                                          {-5, 0},
                                          {3, 3},
                                          {0, 0}}};

struct Window {
    float width, height;  // W and H
    float fx, fy;         // W / 768 and H / 1024
    float mean;           // (fx + fy) / 2
};

// Measured afresh for each effect. A window of 768 x 1536 gives fx 1, fy 1.5 and a mean of 1.25.
Window window() {
    const engine::Size size = engine::Director::shared().getWinSize();
    const float fx = size.width / 768, fy = size.height / 1024;
    return {fx * 768, fy * 1024, fx, fy, (fx + fy) / 2};
}

// An entering move: the node is put at `start` at once and brought back home after the delay.
engine::FiniteTimeAction* enter(engine::Node* node, Vec2 start, float duration, bool bounce) {
    // Read before the node is displaced; in the other order the move would end at its own start.
    const Vec2 home = node->getPosition();
    // Takes effect now, not when the action starts, so the node is already away from home during
    // the delay.
    node->setPosition(start);
    engine::IntervalAction* move = engine::MoveTo::create(duration, home);
    // The two eases are unrelated pointer types, so one branch needs the cast to give the
    // conditional a common type.
    return bounce ? static_cast<engine::FiniteTimeAction*>(engine::EaseBounceOut::create(move))
                  : engine::EaseBackOut::create(move);
}

// The end is a fixed point worked out before the delay, not an offset from where the node stands
// once the delay is over.
engine::FiniteTimeAction* leave(Vec2 end, float duration) {
    return engine::EaseBackIn::create(engine::MoveTo::create(duration, end));
}

// Each target is measured from home, not from the target before it, so the steps do not add up.
// With fx and fy 1 and home (100, 200) the node goes to (103, 203), (100, 196), (95, 200) and so
// on, and ends at (100, 200).
engine::FiniteTimeAction* shake(Vec2 home, const Window& w) {
    std::vector<engine::FiniteTimeAction*> moves;
    for (Vec2 step : kShake)
        moves.push_back(engine::MoveTo::create(kShakeStep, home + Vec2(step.x * w.fx, step.y * w.fy)));
    return engine::Sequence::create(moves);
}

// The effect's steps after its delay; none for a number outside the table.
engine::FiniteTimeAction* effectOf(engine::Node* node, float duration, int effect, const Window& w) {
    const Vec2 at = node->getPosition();
    switch (effect) {
        case EffectEnterFromTop:
            return enter(node, {at.x, at.y + w.height}, duration, false);
        case EffectEnterFromBottom:
            return enter(node, {at.x, at.y - w.height}, duration, false);
        case EffectEnterFromLeft:
            return enter(node, {at.x - w.width, at.y}, duration, false);
        case EffectEnterFromRight:
            return enter(node, {at.x + w.width, at.y}, duration, true);
        case EffectLeaveUpward:
            return leave({at.x, at.y + w.height}, duration);
        case EffectLeaveDownward:
            return leave({at.x, at.y - w.height}, duration);
        case EffectLeaveToTheLeft:
            return leave({at.x - w.width, at.y}, duration);
        case EffectLeaveToTheRight:
            return leave({at.x + w.width, at.y}, duration);
        case EffectPulse:
            // Both scales are absolute: with a mean of 1.25 the node goes to 1.0 and then to 1.25,
            // whatever scale it had before. Each half takes the full duration, so the pulse lasts
            // twice that.
            return engine::Sequence::createWithTwoActions(engine::ScaleTo::create(duration, 0.8f * w.mean),
                                                          engine::ScaleTo::create(duration, w.mean));
        case EffectShake:
            return shake(at, w);
        // The null tells play to run nothing. The squash has no case here because play deals with
        // it first.
        default:
            return nullptr;
    }
}

}  // namespace

void QelActionEffects::play(engine::Node* node, float duration, float delay, int effect) {
    if (!node)
        return;
    const Window w = window();
    // Handled apart from the table because it must not get the delay that the other effects are
    // wrapped in. Its three steps take a full duration each, and the last one sets both axes to
    // the mean scale.
    if (effect == EffectSquash) {
        node->runAction(engine::Sequence::create({engine::ScaleTo::create(duration, 0.9f * w.mean, w.mean),
                                                  engine::ScaleTo::create(duration, w.mean, 0.9f * w.mean),
                                                  engine::ScaleTo::create(duration, w.mean, w.mean)}));
        return;
    }
    // For an entering effect, effectOf has already moved the node by the time the sequence is
    // built.
    if (engine::FiniteTimeAction* steps = effectOf(node, duration, effect, w))
        node->runAction(engine::Sequence::createWithTwoActions(engine::Delay::create(delay), steps));
}

void QelActionEffects::QelEntryAction(engine::Sprite* node, float duration, float delay, int effect) {
    play(node, duration, delay, effect);
}

void QelActionEffects::QelEntryAction(engine::Sprite* node, float duration, int effect) {
    play(node, duration, 0, effect);
}

void QelActionEffects::QelEntryAction(engine::Sprite* node, int effect) {
    play(node, 0, 0, effect);
}

void QelActionEffects::QelEntryAction(engine::MenuItem* node, float duration, float delay, int effect) {
    play(node, duration, delay, effect);
}

void QelActionEffects::QelEntryAction(engine::MenuItem* node, float duration, int effect) {
    play(node, duration, 0, effect);
}

void QelActionEffects::QelEntryAction(engine::MenuItem* node, int effect) {
    play(node, 0, 0, effect);
}

void QelActionEffects::QelEntryAction(engine::Menu* node, float duration, float delay, int effect) {
    play(node, duration, delay, effect);
}

void QelActionEffects::QelEntryAction(engine::Menu* node, float duration, int effect) {
    play(node, duration, 0, effect);
}

void QelActionEffects::QelEntryAction(engine::Menu* node, int effect) {
    play(node, 0, 0, effect);
}
