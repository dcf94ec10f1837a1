#pragma once

#include "engine/base/geometry.h"
#include "engine/input/touch.h"
#include "toolkit/QelBeganMenu.h"
#include "toolkit/QelTouchMenu.h"

// Set to 1 by a QelBeganMenu2 when a touch on one of its items ends as a tap; 0 at start. The toolkit never
// reads or clears it: that is for the code that owns the menu.
extern int scroll_item_tapped;

// A touch-began menu like QelBeganMenu that also judges, when a touch on an item ends, whether it was a tap
// rather than a drag: a touch that ends within 10 points horizontally of where it began is one. Points are
// in the scene's world coordinates.
class QelBeganMenu2 : public QelTouchMenu<QelBeganMenu2, QelTouchBeganFiring> {
  public:
    static constexpr float kTapDistance = 10;

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

  private:
    bool endedAsTap() const;

    engine::Vec2 latestPoint_;  // of the latest began or moved event
    engine::Vec2 endPoint_;
    float beganX_ = 0;
    // Kept from an earlier touch until this one moves.
    float latestMovedX_ = 0;
    float endX_ = 0;
};
