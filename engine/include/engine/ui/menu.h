#pragma once

#include <vector>

#include "engine/base/array.h"
#include "engine/scene/layer.h"
#include "engine/ui/menu_item.h"

namespace engine {

enum class MenuState { Waiting, TrackingTouch };

// A layer of menu items that fires an item when the touch that pressed it is lifted over it. It stands at
// the window's centre until moved, so its items are placed as offsets from there, and it passes its
// opacity and colour to them.
//
// It registers as a targeted touch handler at priority kDefaultTouchPriority and swallows the touches it
// claims; both are settings, for menus that must register otherwise. It claims a touch that lands on an
// item while it is waiting, visible with all its ancestors, and enabled; it then tracks that one touch:
// moving off the item unselects it, moving back selects it again. Leaving the scene mid-touch returns it
// to waiting. An item's method may remove the item, or the whole menu, safely.
class Menu : public Layer {
  public:
    static constexpr int kDefaultTouchPriority = -128;

    static Menu* create();
    static Menu* createWithItems(const std::vector<MenuItem*>& items);
    // Elements that are not menu items are left out, with a log line.
    static Menu* createWithArray(const Array* items);

    bool init() override;
    bool initWithItems(const std::vector<MenuItem*>& items);

    // The menu's own switch: a disabled menu claims no touch.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // A change while registered registers the menu again.
    void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority_; }
    void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return swallowsTouches_; }

    MenuState getState() const { return state_; }
    // The item the tracked touch is on; none once that item has left the menu.
    MenuItem* getSelectedItem() const;

    // A row or a column centred on the menu's origin, in child order, `padding` points apart.
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(0); }
    void alignItemsHorizontallyWithPadding(float padding);
    void alignItemsVertically() { alignItemsVerticallyWithPadding(0); }
    void alignItemsVerticallyWithPadding(float padding);

    // The first item in child order that is visible and enabled and has the touch within its content.
    MenuItem* itemForTouch(const Touch* touch) const;
    // Whether this menu and every ancestor up to the root are visible.
    bool isVisibleWithAncestors() const;

    void registerWithTouchDispatcher() override;
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

    void onExit() override;

  protected:
    void setState(MenuState state) { state_ = state; }
    void setSelectedItem(MenuItem* item) { selectedItem_ = item; }
    // Selects the item now under the touch, if it changed, unselecting the one before.
    void followTouch(const Touch* touch);
    void registerAgain();

  private:
    bool enabled_ = true;
    int touchPriority_ = kDefaultTouchPriority;
    bool swallowsTouches_ = true;
    MenuState state_ = MenuState::Waiting;
    // Held, so that an item removed while pressed goes only when the menu lets go of it.
    RefPtr<MenuItem> selectedItem_;
};

}  // namespace engine
