/*
 * Turns a transition number into one of the engine's scene transitions or into its display name.
 * One table row holds both the name and the small function that makes the transition, so a
 * number's name and its effect are kept side by side. The number itself is the row's index, and
 * both lookups put it through the same range check first. The table is constant and a transition
 * is made only when a row's function is called, so the lookups share no changing state and can
 * come in any order.
 */
#include "toolkit/QelTransition.h"

#include <array>

#include "engine/transition/transitions.h"

namespace {

using engine::FlipAxis;
using engine::ProgressReveal;
using engine::Scene;
using engine::Side;
using engine::TileSweep;
using engine::TransitionScene;

// One row of the table. `make` is a plain function pointer, which the lambdas below convert to
// because they capture nothing; one that captured a variable would not compile. Each lambda spells
// out TransitionScene* as its return type, because a lambda returning a pointer to a derived class
// would not convert to this type.
struct Kind {
    const char* name;
    TransitionScene* (*make)(float seconds, Scene* scene);
};

// In the order of QelTransition.
const std::array<Kind, kQelTransitionCount> kKinds = {{
    {"cross-fade",
     [](float s, Scene* in) -> TransitionScene* { return engine::TransitionCrossFade::create(s, in); }},
    {"fade through a colour",
     [](float s, Scene* in) -> TransitionScene* { return engine::TransitionFade::create(s, in); }},
    {"tiles fade toward bottom-left",
     [](float s, Scene* in) -> TransitionScene* {
         // Rows are found by position alone: this is the third, so number 2,
         // QelFadeTilesTowardBottomLeft. Moving or inserting a row shifts the later ones away from
         // their enumerators without a compile error. Rows beyond kQelTransitionCount fail to
         // compile, but too few would leave entries with a null `make` at the end, which the range
         // check lets through.
         return engine::TransitionFadeTiles::create(s, in, TileSweep::TowardBottomLeft);
     }},
    {"tiles fade downward",
     [](float s, Scene* in) -> TransitionScene* {
         return engine::TransitionFadeTiles::create(s, in, TileSweep::Downward);
     }},
    {"tiles fade toward top-right",
     [](float s, Scene* in) -> TransitionScene* {
         return engine::TransitionFadeTiles::create(s, in, TileSweep::TowardTopRight);
     }},
    {"tiles fade upward",
     [](float s, Scene* in) -> TransitionScene* {
         return engine::TransitionFadeTiles::create(s, in, TileSweep::Upward);
     }},
    {"flip angular",
     [](float s, Scene* in) -> TransitionScene* {
         // The flips share one engine class and differ in the axis: 6 is angular, 7 is X and 8 is
         // Y, an order the zoom-flips repeat as 31, 32 and 33.
         return engine::TransitionFlip::create(s, in, FlipAxis::Angular);
     }},
    {"flip X",
     [](float s, Scene* in) -> TransitionScene* {
         return engine::TransitionFlip::create(s, in, FlipAxis::X);
     }},
    {"flip Y",
     [](float s, Scene* in) -> TransitionScene* {
         return engine::TransitionFlip::create(s, in, FlipAxis::Y);
     }},
    {"jump-zoom",
     [](float s, Scene* in) -> TransitionScene* { return engine::TransitionJumpZoom::create(s, in); }},
    {"move in from the bottom",
     [](float s, Scene* in) -> TransitionScene* {
         // The sides run bottom, left, right, top, here as 10 to 13 and in the slide-in rows as 24
         // to 27, so a move-in number plus 14 is the slide-in from the same side.
         return engine::TransitionMoveIn::create(s, in, Side::Bottom);
     }},
    {"move in from the left",
     [](float s, Scene* in) -> TransitionScene* {
         return engine::TransitionMoveIn::create(s, in, Side::Left);
     }},
    {"move in from the right",
     [](float s, Scene* in) -> TransitionScene* {
         return engine::TransitionMoveIn::create(s, in, Side::Right);
     }},
    {"move in from the top",
     [](float s, Scene* in) -> TransitionScene* {
         return engine::TransitionMoveIn::create(s, in, Side::Top);
     }},
    {"page turn",
     [](float s, Scene* in) -> TransitionScene* { return engine::TransitionPageTurn::create(s, in); }},
    {"progress",
     [](float s, Scene* in) -> TransitionScene* { return engine::TransitionProgress::create(s, in); }},
    {"progress horizontal",
     [](float s, Scene* in) -> TransitionScene* {
         // Number 15, the row before, names no reveal and leaves that to the engine's factory;
         // this row and the five after it, 16 to 21, each name theirs.
         return engine::TransitionProgress::create(s, in, ProgressReveal::Horizontal);
     }},
    {"progress in-out",
     [](float s, Scene* in) -> TransitionScene* {
         return engine::TransitionProgress::create(s, in, ProgressReveal::InOut);
     }},
    {"progress out-in",
     [](float s, Scene* in) -> TransitionScene* {
         return engine::TransitionProgress::create(s, in, ProgressReveal::OutIn);
     }},
    {"progress radial counter-clockwise",
     [](float s, Scene* in) -> TransitionScene* {
         return engine::TransitionProgress::create(s, in, ProgressReveal::RadialCounterClockwise);
     }},
    {"progress radial clockwise",
     [](float s, Scene* in) -> TransitionScene* {
         return engine::TransitionProgress::create(s, in, ProgressReveal::RadialClockwise);
     }},
    {"progress vertical",
     [](float s, Scene* in) -> TransitionScene* {
         return engine::TransitionProgress::create(s, in, ProgressReveal::Vertical);
     }},
    {"roto-zoom",
     [](float s, Scene* in) -> TransitionScene* { return engine::TransitionRotoZoom::create(s, in); }},
    {"shrink-grow",
     [](float s, Scene* in) -> TransitionScene* { return engine::TransitionShrinkGrow::create(s, in); }},
    {"slide in from the bottom",
     [](float s, Scene* in) -> TransitionScene* {
         return engine::TransitionSlideIn::create(s, in, Side::Bottom);
     }},
    {"slide in from the left",
     [](float s, Scene* in) -> TransitionScene* {
         return engine::TransitionSlideIn::create(s, in, Side::Left);
     }},
    {"slide in from the right",
     [](float s, Scene* in) -> TransitionScene* {
         return engine::TransitionSlideIn::create(s, in, Side::Right);
     }},
    {"slide in from the top",
     [](float s, Scene* in) -> TransitionScene* {
         return engine::TransitionSlideIn::create(s, in, Side::Top);
     }},
    {"split columns",
     [](float s, Scene* in) -> TransitionScene* {
         return engine::TransitionSplit::create(s, in, engine::TransitionSplit::Into::Columns);
     }},
    {"split rows",
     [](float s, Scene* in) -> TransitionScene* {
         return engine::TransitionSplit::create(s, in, engine::TransitionSplit::Into::Rows);
     }},
    {"turn off tiles",
     [](float s, Scene* in) -> TransitionScene* { return engine::TransitionTurnOffTiles::create(s, in); }},
    {"zoom-flip angular",
     [](float s, Scene* in) -> TransitionScene* {
         return engine::TransitionZoomFlip::create(s, in, FlipAxis::Angular);
     }},
    {"zoom-flip X",
     [](float s, Scene* in) -> TransitionScene* {
         return engine::TransitionZoomFlip::create(s, in, FlipAxis::X);
     }},
    {"zoom-flip Y",
     [](float s, Scene* in) -> TransitionScene* {
         return engine::TransitionZoomFlip::create(s, in, FlipAxis::Y);
     }},
}};

// Both ends matter: a negative number would turn into a huge index when cast to size_t, and 34 is
// already one past the last row. The array's [] does no check of its own, so this must come before
// any indexing.
bool known(int transition) {
    return transition >= 0 && transition < kQelTransitionCount;
}

}  // namespace

// The number and the scene are tested before the row is read, so a null scene also gives null and
// no factory runs. With a scene, 7 runs the "flip X" row, while 34 gives null.
engine::TransitionScene* QelTransitionTo(int transition, float duration, engine::Scene* scene) {
    return known(transition) && scene ? kKinds[static_cast<std::size_t>(transition)].make(duration, scene)
                                      : nullptr;
}

// The name is a string literal: it lasts for the whole run and the caller must not free it. An
// unknown number gives "" rather than null, so the result can be printed without a test.
const char* QelTransitionName(int transition) {
    return known(transition) ? kKinds[static_cast<std::size_t>(transition)].name : "";
}
