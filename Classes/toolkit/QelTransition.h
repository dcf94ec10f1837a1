#pragma once

#include "engine/scene/scene.h"
#include "engine/scene/transition.h"

// The scene transitions QelNavigation::presentView offers, by number: each the engine's transition of that
// kind.
enum QelTransition {
    QelCrossFade = 0,
    QelFadeThroughColour = 1,
    QelFadeTilesTowardBottomLeft = 2,
    QelFadeTilesDownward = 3,
    QelFadeTilesTowardTopRight = 4,
    QelFadeTilesUpward = 5,
    QelFlipAngular = 6,
    QelFlipX = 7,
    QelFlipY = 8,
    QelJumpZoom = 9,
    QelMoveInFromBottom = 10,
    QelMoveInFromLeft = 11,
    QelMoveInFromRight = 12,
    QelMoveInFromTop = 13,
    QelPageTurnForward = 14,
    QelProgress = 15,
    QelProgressHorizontal = 16,
    QelProgressInOut = 17,
    QelProgressOutIn = 18,
    QelProgressRadialCounterClockwise = 19,
    QelProgressRadialClockwise = 20,
    QelProgressVertical = 21,
    QelRotoZoom = 22,
    QelShrinkGrow = 23,
    QelSlideInFromBottom = 24,
    QelSlideInFromLeft = 25,
    QelSlideInFromRight = 26,
    QelSlideInFromTop = 27,
    QelSplitColumns = 28,
    QelSplitRows = 29,
    QelTurnOffTiles = 30,
    QelZoomFlipAngular = 31,
    QelZoomFlipX = 32,
    QelZoomFlipY = 33,
};

constexpr int kQelTransitionCount = 34;

// The engine's transition of that number into `scene` over `duration` seconds (autoreleased); null for a
// number outside 0 to 33.
engine::TransitionScene* QelTransitionTo(int transition, float duration, engine::Scene* scene);
// Its name on screen ("flip X", "progress radial clockwise"); empty outside 0 to 33.
const char* QelTransitionName(int transition);
