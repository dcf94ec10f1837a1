#pragma once

#include <span>

#include "engine/action/interval_action.h"

// A pop: a node scaled to one size after another, each step a multiple of a unit scale (the mean scale,
// mostly) reached in its own time, as the screens' buttons bounce when pressed or pop in.
struct ScaleStep {
    float scale;
    float seconds;
};

// The steps as one sequence, not yet run; each step wrapped in the plain bounce ease when `bounceEased`,
// which keeps its timing.
engine::IntervalAction* scalePop(std::span<const ScaleStep> steps, float unit, bool bounceEased = false);
