/*
 * Notes where a touch begins, moves and ends around the base menu's own handling, which fires the
 * item at the start. When the touch ends, the horizontal positions decide whether the global flag
 * is raised.
 */
#include "toolkit/QelBeganMenu2.h"

#include "engine/ui/menu_item.h"
#include "toolkit/QelTapVerdict.h"

int scroll_item_tapped = 0;

// The points are noted whether or not the menu then claims the touch.
bool QelBeganMenu2::onTouchBegan(engine::Touch* touch) {
    latestPoint_ = touch->getLocation();
    beganX_ = latestPoint_.x;
    return QelTouchBeganFiring::onTouchBegan(touch);
}

void QelBeganMenu2::onTouchMoved(engine::Touch* touch) {
    latestPoint_ = touch->getLocation();
    latestMovedX_ = latestPoint_.x;
    QelTouchBeganFiring::onTouchMoved(touch);
}

void QelBeganMenu2::onTouchEnded(engine::Touch* touch) {
    endPoint_ = touch->getLocation();
    endX_ = endPoint_.x;
    // Asked before the base handler, which deselects the item and sets the menu back to waiting.
    const bool endsOnAnItem = getSelectedItem() != nullptr;
    QelTouchBeganFiring::onTouchEnded(touch);
    if (endsOnAnItem && endedAsTap())
        scroll_item_tapped = 1;
}

bool QelBeganMenu2::endedAsTap() const {
    return QelEndedAsTap(beganX_, latestMovedX_, endX_, kTapDistance);
}
