/*
 * Runs a grid effect on the outgoing scene while the incoming one lies beneath it. The create
 * functions choose an effect and hand it to initWithEffect; progress starts it on the outgoing
 * scene at the first step and then feeds it the transition's own progress. The effect is therefore
 * driven from here, and restoreScenes has to stop it if it is still running.
 */
#include "engine/transition/grid_transitions.h"

#include <algorithm>
#include <cmath>

#include "engine/app/director.h"
#include "engine/grid/grid_3d_effects.h"
#include "engine/grid/tile_effects.h"

namespace engine {
namespace {

// Tiles of about 40 points: 8 x 12 on the 320 x 480 window.
GridSize tilesOfTheWindow() {
    const Size window = Director::shared().getWinSize();
    constexpr float kTile = 40;
    // At least one tile each way, even in a tiny window: 15 points would round to 0 tiles.
    return {std::max(1, static_cast<int>(std::lround(window.width / kTile))),
            std::max(1, static_cast<int>(std::lround(window.height / kTile)))};
}

constexpr unsigned kSplits = 3;
constexpr GridSize kPageCells{12, 18};

// Upward leaves the switch and meets the final return, which also gives any other value a valid
// effect.
GridAction* tileFade(float seconds, TileSweep sweep) {
    switch (sweep) {
        case TileSweep::TowardBottomLeft:
            return FadeOutBLTiles::create(seconds, tilesOfTheWindow());
        case TileSweep::Downward:
            return FadeOutDownTiles::create(seconds, tilesOfTheWindow());
        case TileSweep::TowardTopRight:
            return FadeOutTRTiles::create(seconds, tilesOfTheWindow());
        case TileSweep::Upward:
            break;
    }
    return FadeOutUpTiles::create(seconds, tilesOfTheWindow());
}

// Shared by the transitions that need nothing beyond an effect; the sweep variant has its own
// initialiser.
template <class Transition>
Transition* throughGrid(float seconds, Scene* incoming, GridAction* effect) {
    return createAutoreleasedWith<Transition>(
        [&](Transition& transition) { return transition.initWithEffect(seconds, incoming, effect); });
}

}  // namespace

bool TransitionThroughGrid::initWithEffect(float seconds, Scene* incoming, GridAction* effect) {
    // A missing effect fails the initialisation at once, so progress can use effect_ without
    // checking it.
    if (!effect || !initWithDuration(seconds, incoming))
        return false;
    effect_ = effect;
    return true;
}

void TransitionThroughGrid::progress(float t) {
    Scene* out = getOutScene();
    if (!out)
        return;
    // The effect is started once, and not in initWithEffect, because it needs the outgoing scene
    // as its target.
    if (!started_) {
        started_ = true;
        effect_->startWithTarget(out);
    }
    effect_->update(t);
}

// The outgoing scene goes on top, so the incoming one shows wherever the effect takes parts of it
// away.
void TransitionThroughGrid::drawScenes(RenderQueue& queue, const AffineTransform& parentToTarget) {
    drawScene(getInScene(), queue, parentToTarget);
    drawScene(getOutScene(), queue, parentToTarget);
}

void TransitionThroughGrid::restoreScenes() {
    // started_ is tested first: a transition that ends before its first step has an effect with no
    // target to stop.
    if (started_ && effect_->isRunning())
        effect_->stop();
    TransitionScene::restoreScenes();
}

TransitionFadeTiles* TransitionFadeTiles::create(float seconds, Scene* incoming, TileSweep sweep) {
    return createAutoreleasedWith<TransitionFadeTiles>(
        [&](TransitionFadeTiles& fade) { return fade.initWithSweep(seconds, incoming, sweep); });
}

bool TransitionFadeTiles::initWithSweep(float seconds, Scene* incoming, TileSweep sweep) {
    return initWithEffect(seconds, incoming, tileFade(seconds, sweep));
}

TransitionTurnOffTiles* TransitionTurnOffTiles::create(float seconds, Scene* incoming) {
    return throughGrid<TransitionTurnOffTiles>(seconds, incoming,
                                               TurnOffTiles::create(seconds, tilesOfTheWindow()));
}

TransitionSplit* TransitionSplit::create(float seconds, Scene* incoming, Into into) {
    // The casts give both branches one pointer type, which the conditional operator needs.
    GridAction* split = into == Into::Columns ? static_cast<GridAction*>(SplitCols::create(seconds, kSplits))
                                              : static_cast<GridAction*>(SplitRows::create(seconds, kSplits));
    return throughGrid<TransitionSplit>(seconds, incoming, split);
}

TransitionPageTurn* TransitionPageTurn::create(float seconds, Scene* incoming) {
    return throughGrid<TransitionPageTurn>(seconds, incoming, PageTurn3D::create(seconds, kPageCells));
}

}  // namespace engine
