/*
 * Collects an array's finite-time actions in order; other elements, null ones included, are logged
 * and skipped. The array itself must not be null.
 */
#include "QelActionComposite.h"

#include "engine/base/log.h"

std::vector<engine::FiniteTimeAction*> QelActionsOf(const engine::Array* array) {
    std::vector<engine::FiniteTimeAction*> actions;
    for (engine::Ref* element : *array) {
        if (auto* action = dynamic_cast<engine::FiniteTimeAction*>(element)) {
            actions.push_back(action);
        } else {
            engine::log("Qel actions: an array element that is not a finite-time action is left out");
        }
    }
    return actions;
}
