#include "toolkit/QelScrollingMenu.h"

#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "toolkit/QelArray.h"
#include "toolkit/QelTapVerdict.h"

float getposX = 0;
float getposY = 0;

QelScrollingMenu* QelScrollingMenu::createWithArray(engine::Array* items) {
    return withItems(QelElementsOf<engine::MenuItem>(items, "a menu item"));
}

QelScrollingMenu* QelScrollingMenu::createWithItems(engine::MenuItem* first,
                                                    std::initializer_list<engine::MenuItem*> list) {
    return withItems(QelArgumentsBeforeNull(first, list));
}

QelScrollingMenu* QelScrollingMenu::withItems(const std::vector<engine::MenuItem*>& items) {
    return engine::createAutoreleasedWith<QelScrollingMenu>(
        [&](QelScrollingMenu& menu) { return menu.initWithItems(items); });
}

// The points are noted whether or not the menu then claims the touch.
bool QelScrollingMenu::onTouchBegan(engine::Touch* touch) {
    latestPoint_ = touch->getLocation();
    beganX_ = latestPoint_.x;
    return Menu::onTouchBegan(touch);
}

void QelScrollingMenu::onTouchMoved(engine::Touch* touch) {
    latestPoint_ = touch->getLocation();
    latestMovedX_ = latestPoint_.x;
    Menu::onTouchMoved(touch);
}

// Where the touch ends decides which button it is on, as for the engine menu; the button fires only when
// the touch was a tap.
void QelScrollingMenu::onTouchEnded(engine::Touch* touch) {
    ENGINE_ASSERT(getState() == engine::MenuState::TrackingTouch, "[Menu ccTouchEnded] -- invalid state");
    endPoint_ = touch->getLocation();
    endX_ = endPoint_.x;
    followTouch(touch);
    if (const engine::RefPtr<engine::MenuItem> item = getSelectedItem()) {
        item->unselected();
        if (QelEndedAsTap(beganX_, latestMovedX_, endX_, kTapDistance)) {
            getposX = endPoint_.x;
            getposY = endPoint_.y;
            item->activate();
        }
    }
    setState(engine::MenuState::Waiting);
}
