#include "toolkit/QelBeganMenu.h"

#include "engine/base/log.h"
#include "engine/base/ref.h"

// The engine menu's claim (waiting, enabled, visible with every ancestor, and an item under the touch:
// selected, state tracking), then the item fires at once.
bool QelTouchBeganFiring::onTouchBegan(engine::Touch* touch) {
    if (!QelButton::onTouchBegan(touch))
        return false;
    const engine::RefPtr<engine::MenuItem> item = getSelectedItem();
    item->activate();
    return true;
}

void QelTouchBeganFiring::onTouchEnded(engine::Touch*) {
    ENGINE_ASSERT(getState() == engine::MenuState::TrackingTouch, "[Menu ccTouchEnded] -- invalid state");
    if (engine::MenuItem* item = getSelectedItem())
        item->unselected();
    setState(engine::MenuState::Waiting);
}
