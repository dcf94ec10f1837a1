#pragma once

#include <initializer_list>

#include "engine/base/array.h"
#include "engine/base/geometry.h"
#include "engine/input/touch.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "toolkit/QelArgumentList.h"

// The world location of the last touch that fired a button of any scrolling menu; 0 at start.
extern float getposX;
extern float getposY;

// The menu of a paged scroll view: a plain engine menu (priority -128, swallowing what it claims) that fires
// a button when the touch that pressed it ends as a tap, within kTapDistance points horizontally of where
// it began, so that dragging the strip presses nothing. Only horizontal travel counts, for a column too.
class QelScrollingMenu : public engine::Menu {
  public:
    static constexpr float kTapDistance = 15;

    // The menu items of the array in array order; a null array gives an empty menu. Null when the menu
    // cannot be made. The menu is not added anywhere.
    static QelScrollingMenu* createWithArray(engine::Array* items);
    // `first` and the items of `list` up to a null; a null `first` gives an empty menu.
    static QelScrollingMenu* createWithItems(engine::MenuItem* first,
                                             std::initializer_list<engine::MenuItem*> list);
    template <class... More>
    requires QelListOf<engine::MenuItem, More...>
    static QelScrollingMenu* create(engine::MenuItem* first, More... more) {
        return createWithItems(first, {more...});
    }
    static QelScrollingMenu* create() { return createWithItems(nullptr, {}); }

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

  private:
    static QelScrollingMenu* withItems(const std::vector<engine::MenuItem*>& items);

    engine::Vec2 latestPoint_;  // of the latest began or moved event
    engine::Vec2 endPoint_;
    float beganX_ = 0;
    // Kept from an earlier touch until this one moves.
    float latestMovedX_ = 0;
    float endX_ = 0;
};
