/*
 * Turns the outgoing scene through a quarter turn, then swaps to the incoming one and turns it
 * through the remaining quarter to rest. progress sets the angle and the half, and drawScenes
 * reads that half to draw one scene alone. Both variants share this path and differ in a flag that
 * also shrinks the scene towards the middle.
 */
#include "engine/transition/flip_transitions.h"

#include <cmath>
#include <numbers>

#include "engine/action/easing.h"
#include "engine/grid/grid_3d_effects.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float axisAngle(FlipAxis axis) {
    switch (axis) {
        case FlipAxis::Angular:
            return kPi / 4;
        case FlipAxis::X:
            return kPi / 2;
        case FlipAxis::Y:
            break;
    }
    return 0;
}

}  // namespace

TransitionFlip* TransitionFlip::create(float seconds, Scene* incoming, FlipAxis axis) {
    return createAutoreleasedWith<TransitionFlip>(
        [&](TransitionFlip& flip) { return flip.initWithAxis(seconds, incoming, axis, false); });
}

TransitionZoomFlip* TransitionZoomFlip::create(float seconds, Scene* incoming, FlipAxis axis) {
    return createAutoreleasedWith<TransitionZoomFlip>(
        [&](TransitionZoomFlip& flip) { return flip.initWithAxis(seconds, incoming, axis, true); });
}

bool TransitionFlip::initWithAxis(float seconds, Scene* incoming, FlipAxis axis, bool zoom) {
    if (!initWithDuration(seconds, incoming))
        return false;
    axis_ = axisAngle(axis);
    zoom_ = zoom;
    return true;
}

// The one-cell grid is made on first use and kept, so later frames bend the same sheet instead of
// replacing it.
Grid3D* TransitionFlip::sheetOf(Scene* scene, RefPtr<Grid3D>& sheet) {
    if (!sheet) {
        sheet = Grid3D::create({1, 1});
        scene->setGrid(sheet.get());
    }
    return sheet.get();
}

void TransitionFlip::progress(float t) {
    const float eased = easing::sineInOut(t);
    // The sine is 0 at both ends and 1 in the middle, so a zoom flip goes from full size to half
    // and back.
    const float scale = zoom_ ? 1 - 0.5f * std::sin(kPi * eased) : 1;
    firstHalf_ = eased < 0.5f;
    if (firstHalf_) {
        if (Scene* out = getOutScene())
            turnSheet(*sheetOf(out, outSheet_), axis_, kPi * eased, scale);
    } else {
        // Starts at minus a quarter turn when eased is 0.5 and reaches 0 at the end, leaving the
        // scene unturned.
        turnSheet(*sheetOf(getInScene(), inSheet_), axis_, -kPi * (1 - eased), scale);
    }
}

void TransitionFlip::drawScenes(RenderQueue& queue, const AffineTransform& parentToTarget) {
    drawScene(firstHalf_ ? getOutScene() : getInScene(), queue, parentToTarget);
}

void TransitionFlip::restoreScenes() {
    outSheet_.reset();
    inSheet_.reset();
    TransitionScene::restoreScenes();
}

}  // namespace engine
