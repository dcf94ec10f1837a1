#pragma once

#include "engine/scene/node.h"
#include "engine/ui/menu_item.h"
#include "toolkit/QelArgumentList.h"
#include "toolkit/QelBeganMenu.h"
#include "toolkit/QelTouchMenu.h"

// A touch-began menu like QelBeganMenu, whose btnAdd takes the first item before the parent.
class QelMoveMenu : public QelTouchMenu<QelMoveMenu, QelTouchBeganFiring> {
  public:
    // The menu at (x, y) in `parent` with `first` and the further items up to a null.
    template <class... More>
    requires QelListOf<engine::MenuItem, More...>
    static QelMoveMenu* btnAdd(engine::MenuItem* first, engine::Node* parent, float x, float y,
                               More... more) {
        return QelTouchMenu::btnAdd(parent, x, y, first, more...);
    }
};
