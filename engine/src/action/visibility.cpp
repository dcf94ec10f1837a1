/*
 * Shows or hides a node in one act with no duration to set: act writes the visible flag of the
 * target.
 */
#include "engine/action/visibility.h"

#include "engine/scene/node.h"

namespace engine {

Show* Show::create() {
    return createAutoreleased<Show>();
}

Show* Show::clone() const {
    return create();
}

void Show::act() {
    target_->setVisible(true);
}

Hide* Hide::create() {
    return createAutoreleased<Hide>();
}

Hide* Hide::clone() const {
    return create();
}

void Hide::act() {
    target_->setVisible(false);
}

}  // namespace engine
