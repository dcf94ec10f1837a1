#include "toolkit/QelBeganMenu2.h"

#include "engine/ui/menu_item.h"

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
    const bool endsOnAnItem = getSelectedItem() != nullptr;
    QelTouchBeganFiring::onTouchEnded(touch);
    if (endsOnAnItem && endedAsTap())
        scroll_item_tapped = 1;
}

// Judged by the latest move: after a move to the right, an end less than kTapDistance right of the start
// (or anywhere left of it); after a move to the left, an end less than kTapDistance left of the start (or
// anywhere right of it); without a sideways move, any end.
bool QelBeganMenu2::endedAsTap() const {
    const bool movedRight = latestMovedX_ > beganX_;
    const bool movedLeft = latestMovedX_ < beganX_;
    const bool movedNotSideways = latestMovedX_ == beganX_;
    return (movedRight && endX_ - beganX_ < kTapDistance) ||
           (movedLeft && (endX_ == beganX_ || beganX_ - endX_ < kTapDistance)) || movedNotSideways;
}
