#pragma once

#include <vector>

#include "engine/base/array.h"
#include "engine/base/geometry.h"
#include "engine/input/touch.h"
#include "engine/scene/layer.h"
#include "engine/ui/menu_item.h"
#include "toolkit/QelScrollingMenu.h"

// Which way a scroll view's strip runs.
enum SlideDirection {
    SlideVertical = 0,    // a column, dragged up and down
    SlideHorizontal = 1,  // a row, dragged sideways
};

// A strip of buttons that the player drags along its direction; released, it flies on three times its
// last step, or snaps back to its first or last position when dragged past it. Every button carries a lock
// badge ("Icon-Small.png" at its centre, a picture above it), hidden until shown with addLock.
//
// The layer hears every touch first (a targeted handler at priority -150 that claims every touch and
// swallows none) and drags the strip; the buttons' QelScrollingMenu (priority -128) then fires a button
// only for a tap. A drag counts only while it stays within the strip's band across its direction.
class QelScroll : public engine::Layer {
  public:
    static constexpr int kTouchPriority = -150;

    // The buttons (image menu items; other elements are left out) in array order, `gap` points apart, with
    // the strip across its direction at `position` (a row at its y, a column at its x). Any number of
    // buttons. Null when the layer cannot be made. The caller adds it to a scene.
    static QelScroll* create(engine::Array* buttons, int gap, engine::Vec2 position,
                             SlideDirection direction);
    bool initWithButtons(engine::Array* buttons, int gap, engine::Vec2 position, SlideDirection direction);

    // To the last position (a row at x = W - half length, a column at y = half length) in 0.1 s.
    void moveToNextPage();
    // To the first position (a row at x = half length, a column at y = H - half length) in 0.1 s.
    void moveToPreviousPage();
    // To the first position at once.
    void resetPosition();

    // Shows the lock badges of the buttons `from` to `to`, counted from 1, both included. A range outside
    // 1 to the count of buttons (or one that ends before it starts) is logged and changes nothing.
    void addLock(int from, int to);
    // Hides the lock badge at `index`, counted from 0; an index outside the buttons is logged.
    void removeLock(int index);
    void removeLocks();
    // Shows or hides the strip's buttons.
    void applyHidden(bool hidden);
    // Switches the buttons' touches and the dragging off (true) or both on again (false).
    void touchOff(bool off);
    // Switches the dragging off or on; the buttons still work.
    void offScrolling(bool off);
    int fetchCount() const { return static_cast<int>(locks_.size()); }

    // The strip's menu and a button's badge, for those who look closer.
    QelScrollingMenu* menu() const { return menu_; }
    engine::MenuItem* lockBadge(int index) const;

    void registerWithTouchDispatcher() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

  private:
    bool isRow() const { return direction_ == SlideHorizontal; }
    // The strip's band across its direction, out to `reach` on either side of its line.
    bool withinBand(engine::Vec2 location, float reach) const;
    // A move of the strip in the base bounce ease, which keeps the move's timing.
    void moveStripTo(engine::Vec2 destination, float seconds);
    // Runs a move of the strip in place of the one under way.
    void runStripMove(engine::Action* move);
    void flingOrSnap(engine::Vec2 location);
    engine::Vec2 firstPosition() const;
    engine::Vec2 lastPosition() const;

    std::vector<engine::MenuItem*> locks_;  // one a button, children of the buttons
    QelScrollingMenu* menu_ = nullptr;
    engine::Vec2 lastTouch_;
    engine::Vec2 position_;
    SlideDirection direction_ = SlideHorizontal;
    float itemWidth_ = 0;
    float itemHeight_ = 0;
    float gap_ = 0;
    float halfLength_ = 0;
    bool touchOff_ = false;
    bool touchInside_ = false;
    bool scrollingOff_ = false;
    engine::Vec2 lastStep_;
};
