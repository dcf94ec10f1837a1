/*
 * Acts at most once per start, whether driven by step or update; starting again rearms it.
 */
#include "engine/action/instant_action.h"

namespace engine {

void InstantAction::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    acted_ = false;
}

void InstantAction::step(float) {
    update(1);
}

void InstantAction::update(float) {
    if (acted_ || !isRunning())
        return;
    // Set before act runs, so an update made from inside act does nothing.
    acted_ = true;
    act();
}

}  // namespace engine
