#pragma once

#include "engine/base/geometry.h"

// Where a node out of play waits: far outside the window, instead of being removed. It comes into play by
// being moved in. These are reference points (ReferenceCanvas::point), unless a caller places one as it
// stands, in window points.
namespace Parking {

// The instruments, until their button lifts them.
inline constexpr engine::Vec2 kInstrument = {1000, 10000};
// Where a picture is made before it is moved to its place, and where parts out of play wait.
inline constexpr engine::Vec2 kFarAway = {10000, 10000};
// The working points once their instrument has gone home; the next button when no page follows.
inline constexpr engine::Vec2 kFarAbove = {10000, 100000};
// A fork the plucker has pulled, placed as it stands: that y marks it as pulled.
inline constexpr engine::Vec2 kPulledFork = {10000, 100000000};
// The pointing arrow, once the torch is on.
inline constexpr engine::Vec2 kArrow = {10000, 190000};
// A language button that a scene keeps off screen for good.
inline constexpr engine::Vec2 kLanguageButton = {100000000, 210};

}  // namespace Parking
