#pragma once

#include <vector>

#include "engine/app/director.h"
#include "engine/base/array.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "toolkit/QelArgumentList.h"
#include "toolkit/QelArray.h"
#include "toolkit/QelNodeAccessors.h"

// The accessors of the toolkit's menu, over an engine menu reached through `Reach`.
template <class Reach>
class QelButtonAccessors : public QelNodeAccessors<engine::Menu, Reach> {
    using Accessors = QelNodeAccessors<engine::Menu, Reach>;

  public:
    using Accessors::Accessors;

    using Accessors::applyEnabled;
    using Accessors::applyPosition;
    using Accessors::applyRotation;
    using Accessors::fetchEnable;
    using Accessors::fetchRotation;

    // Registers the menu with the touch dispatcher, or unregisters it; it is registered only while it is in
    // the running scene.
    void applyTouchEnabled(bool enabled) { this->qelNode().setTouchEnabled(enabled); }
    // Whether the touch dispatcher has the menu now, not merely whether its switch is on.
    bool fetchTouchEnable() const {
        return engine::Director::shared().getTouchDispatcher().hasTargetedDelegate(&this->qelNode());
    }
};

// The menu's accessors on any engine menu, whoever made it.
using QelButtonView = QelButtonAccessors<QelNodeView<engine::Menu>>;

// The toolkit's menu: an engine menu with the toolkit's factories and accessors. A QelButton is a plain
// menu: it fires an item when the touch that pressed it is lifted over it, and it is served before the
// touch-began menus and swallows what it claims. Its factories make real QelButton objects; the touch
// menus (QelBeganMenu and its kin) derive from it; any other menu is used through QelButton::of.
//
// The btnAdd forms take the first item and the further ones up to a null, and add the menu to `parent`
// (z-order 0, no tag).
class QelButton : public QelButtonAccessors<QelOwnNode<engine::Menu>> {
  public:
    // The menu's origin at (x, y) in the parent: a lone item's anchor point lands there.
    template <class... More>
    requires QelListOf<engine::MenuItem, More...>
    static QelButton* btnAdd(engine::MenuItem* item, engine::Node* parent, float x, float y, More... more) {
        return placedIn(parent, x, y, menuWithItems<QelButton>(QelArgumentsBeforeNull(item, {more...})));
    }
    // These two leave the menu at the window's centre.
    template <class... More>
    requires QelListOf<engine::MenuItem, More...>
    static QelButton* btnAdd(engine::MenuItem* item, engine::Node* parent, More... more) {
        return addedTo(parent, menuWithItems<QelButton>(QelArgumentsBeforeNull(item, {more...})));
    }
    template <class... More>
    requires QelListOf<engine::MenuItem, More...>
    static QelButton* btnAdd(engine::Node* parent, engine::MenuItem* item, More... more) {
        return addedTo(parent, menuWithItems<QelButton>(QelArgumentsBeforeNull(item, {more...})));
    }
    // The menu items of the array, in order; not added to anything.
    static QelButton* btnAddWithArray(engine::Array* items) {
        return menuWithItems<QelButton>(QelElementsOf<engine::MenuItem>(items, "a menu item"));
    }

    // The same accessors on a menu that is not a QelButton (or may not be).
    static QelButtonView of(engine::Menu* menu) { return QelButtonView(menu); }

  protected:
    // A new autoreleased menu of class MenuClass holding `items`; null when it cannot be made.
    template <class MenuClass>
    static MenuClass* menuWithItems(const std::vector<engine::MenuItem*>& items) {
        return engine::createAutoreleasedWith<MenuClass>(
            [&](MenuClass& menu) { return menu.initWithItems(items); });
    }
    // Adds `menu` to `parent`; nothing when there is no menu.
    template <class MenuClass>
    static MenuClass* addedTo(engine::Node* parent, MenuClass* menu) {
        if (menu)
            parent->addChild(menu);
        return menu;
    }
    // The same, with the menu placed at (x, y).
    template <class MenuClass>
    static MenuClass* placedIn(engine::Node* parent, float x, float y, MenuClass* menu) {
        if (menu)
            menu->setPosition(x, y);
        return addedTo(parent, menu);
    }
};
