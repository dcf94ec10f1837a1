/*
 * Starting and stopping bind an action to a node; stop keeps the original target, so the action
 * can still be looked up by it.
 */
#include "engine/action/action.h"

namespace engine {

Action::~Action() = default;

void Action::startWithTarget(Node* target) {
    target_ = target;
    originalTarget_ = target;
}

void Action::stop() {
    target_ = nullptr;
}

}  // namespace engine
