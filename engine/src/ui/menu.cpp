/*
 * Lets one touch at a time pick and activate an item among a menu's children. A touch that begins
 * on a usable item moves the menu from waiting to tracking; moves shift the selection to the item
 * under the finger, and the end activates the one it stops on. A cancel, or the menu leaving the
 * stage, puts the selected item back without activating it. The two align methods place the
 * children around the menu's own origin.
 */
#include "engine/ui/menu.h"

#include "engine/app/director.h"
#include "engine/base/log.h"
#include "engine/input/touch.h"
#include "engine/input/touch_dispatcher.h"

namespace engine {

Menu* Menu::create() {
    return createWithItems({});
}

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items) {
    return createAutoreleasedWith<Menu>([&](Menu& menu) { return menu.initWithItems(items); });
}

Menu* Menu::createWithArray(const Array* items) {
    std::vector<MenuItem*> menuItems;
    if (items) {
        for (Ref* object : *items) {
            auto* item = dynamic_cast<MenuItem*>(object);
            ENGINE_ASSERT(item, "a menu holds menu items only; another object is left out");
            // Objects of another type are skipped, and a null array gives an empty menu.
            if (item)
                menuItems.push_back(item);
        }
    }
    return createWithItems(menuItems);
}

bool Menu::init() {
    return initWithItems({});
}

bool Menu::initWithItems(const std::vector<MenuItem*>& items) {
    if (!Layer::init())
        return false;
    const Size window = Director::shared().getWinSize();
    // The origin sits at the middle of the window, so items laid out around zero appear centred.
    setPosition(Vec2(window.width / 2, window.height / 2));
    for (MenuItem* item : items)
        addChild(item);
    setTouchEnabled(true);
    return true;
}

// --- Settings -----------------------------------------------------------------------------------------

void Menu::setTouchPriority(int priority) {
    if (touchPriority_ == priority)
        return;
    touchPriority_ = priority;
    registerAgain();
}

void Menu::setSwallowsTouches(bool swallows) {
    if (swallowsTouches_ == swallows)
        return;
    swallowsTouches_ = swallows;
    registerAgain();
}

// The dispatcher is given priority and swallowing at registration, so a change needs a new one. A
// menu that is not running or takes no touches is left alone and must not be added here.
void Menu::registerAgain() {
    if (!isRunning() || !isTouchEnabled())
        return;
    Director::shared().getTouchDispatcher().removeDelegate(this);
    registerWithTouchDispatcher();
}

void Menu::registerWithTouchDispatcher() {
    Director::shared().getTouchDispatcher().addTargetedDelegate(this, touchPriority_, swallowsTouches_);
}

MenuItem* Menu::getSelectedItem() const {
    // An item may have been taken out of the menu since it was selected; it then no longer counts.
    return selectedItem_ && selectedItem_->getParent() == this ? selectedItem_.get() : nullptr;
}

// --- Layout -------------------------------------------------------------------------------------------

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    // Starting at minus one padding leaves gaps between items and none after the last. Widths 100
    // and 60 with padding 10 make 170, so x starts at -85 and the centres fall at -35 and 55.
    float width = -padding;
    for (const Node* child : getChildren())
        width += child->getContentSize().width * child->getScaleX() + padding;
    float x = -width / 2;
    for (Node* child : getChildren()) {
        const float childWidth = child->getContentSize().width * child->getScaleX();
        child->setPosition(Vec2(x + childWidth / 2, 0));
        x += childWidth + padding;
    }
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    float height = -padding;
    for (const Node* child : getChildren())
        height += child->getContentSize().height * child->getScaleY() + padding;
    // Starts at the top and works down, so the first child is the highest. Heights 40 and 20 with
    // padding 10 make 70, which puts the centres at 15 and -25.
    float y = height / 2;
    for (Node* child : getChildren()) {
        const float childHeight = child->getContentSize().height * child->getScaleY();
        child->setPosition(Vec2(0, y - childHeight / 2));
        y -= childHeight + padding;
    }
}

// --- Touches ------------------------------------------------------------------------------------------

MenuItem* Menu::itemForTouch(const Touch* touch) const {
    const Vec2 location = touch->getLocation();
    // Where items overlap, the first one in child order gets the touch.
    for (Node* child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(location))
            return item;
    }
    return nullptr;
}

bool Menu::isVisibleWithAncestors() const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible())
            return false;
    }
    return true;
}

bool Menu::onTouchBegan(Touch* touch) {
    // A second touch is refused while one is tracked, which keeps state_ and the selection tied to
    // a single finger.
    if (state_ != MenuState::Waiting || !enabled_ || !isVisibleWithAncestors())
        return false;
    MenuItem* item = itemForTouch(touch);
    // Set even when no item was hit, which clears the selection left from the touch before.
    setSelectedItem(item);
    if (!item)
        return false;
    state_ = MenuState::TrackingTouch;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    ENGINE_ASSERT(state_ == MenuState::TrackingTouch, "[Menu ccTouchMoved] -- invalid state");
    followTouch(touch);
}

void Menu::followTouch(const Touch* touch) {
    MenuItem* item = itemForTouch(touch);
    MenuItem* before = getSelectedItem();
    // Staying on the same item changes nothing, so its callbacks run when the finger enters or
    // leaves.
    if (item == before)
        return;
    if (before)
        before->unselected();
    setSelectedItem(item);
    if (item)
        item->selected();
}

void Menu::onTouchEnded(Touch* touch) {
    ENGINE_ASSERT(state_ == MenuState::TrackingTouch, "[Menu ccTouchEnded] -- invalid state");
    // The end may come without a move from where the touch last was: where it ends decides.
    followTouch(touch);
    // The reference keeps the item alive through activate, whose handler may remove it from the
    // menu. It is unselected first, so the handler finds it back in its resting state.
    if (const RefPtr<MenuItem> item = getSelectedItem()) {
        item->unselected();
        item->activate();
    }
    state_ = MenuState::Waiting;
}

void Menu::onTouchCancelled(Touch*) {
    ENGINE_ASSERT(state_ == MenuState::TrackingTouch, "[Menu ccTouchCancelled] -- invalid state");
    if (MenuItem* item = getSelectedItem())
        item->unselected();
    state_ = MenuState::Waiting;
}

void Menu::onExit() {
    // Once the menu has left, the end of this touch may not reach it; left in tracking, it would
    // refuse new touches after coming back.
    if (state_ == MenuState::TrackingTouch) {
        if (MenuItem* item = getSelectedItem())
            item->unselected();
        state_ = MenuState::Waiting;
        setSelectedItem(nullptr);
    }
    Layer::onExit();
}

}  // namespace engine
