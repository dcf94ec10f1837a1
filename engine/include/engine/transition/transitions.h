#pragma once

// Every scene transition of the engine, for code that offers many kinds.
#include "engine/scene/transition.h"
#include "engine/transition/cross_fade.h"
#include "engine/transition/flip_transitions.h"
#include "engine/transition/grid_transitions.h"
#include "engine/transition/move_transitions.h"
#include "engine/transition/progress_transitions.h"
