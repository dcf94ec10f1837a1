#pragma once

#include <initializer_list>

#include "engine/app/director.h"
#include "engine/scene/node.h"
#include "engine/ui/menu_item.h"
#include "toolkit/QelArgumentList.h"
#include "toolkit/QelArray.h"
#include "toolkit/QelButton.h"

// What the toolkit's touch menus share, over the class `Touching` that says how they answer touches: their
// factories, which make menus of class Self, and their registration with the touch dispatcher at priority
// 0 without swallowing. So a plain menu (priority -128, swallowing) under the same point is served first
// and hides the touch from them, and the handlers served after them, the layers' own touch handling among
// them, still receive the touches they claim. The engine menu's touch priority setting plays no part.
template <class Self, class Touching = QelButton>
class QelTouchMenu : public Touching {
  public:
    static constexpr int kTouchPriority = 0;

    // The menu items of the array in array order; a null array gives an empty menu. Null when the menu
    // cannot be made.
    static Self* createWithArray(engine::Array* items) {
        return QelButton::menuWithItems<Self>(QelElementsOf<engine::MenuItem>(items, "a menu item"));
    }
    // `first` and the items of `list` up to a null; a null `first` gives an empty menu.
    static Self* createWithItems(engine::MenuItem* first, std::initializer_list<engine::MenuItem*> list) {
        return QelButton::menuWithItems<Self>(QelArgumentsBeforeNull(first, list));
    }
    template <class... More>
    requires QelListOf<engine::MenuItem, More...>
    static Self* create(engine::MenuItem* first, More... more) { return createWithItems(first, {more...}); }
    static Self* create() { return createWithItems(nullptr, {}); }

    // The menu at (x, y) in `parent`, added to it (z-order 0, no tag): a lone item's anchor point lands on
    // (x, y). Nothing is added when the menu cannot be made.
    template <class... More>
    requires QelListOf<engine::MenuItem, More...>
    static Self* btnAdd(engine::Node* parent, float x, float y, engine::MenuItem* first, More... more) {
        return QelButton::placedIn(parent, x, y, createWithItems(first, {more...}));
    }

    void registerWithTouchDispatcher() override {
        engine::Director::shared().getTouchDispatcher().addTargetedDelegate(this, kTouchPriority, false);
    }
};
