#pragma once

#include "engine/input/touch.h"
#include "toolkit/QelButton.h"
#include "toolkit/QelTouchMenu.h"

// A menu that fires its item the moment a touch lands on it, inside the touch-began handling, and fires
// nothing when the touch moves or ends: moving only changes which item shows its selected image, and the
// end shows the normal image again. The touch it claims is not swallowed, so a scene sees, in its own
// touch handling, the touch that just pressed one of its buttons and can start dragging from it.
class QelTouchBeganFiring : public QelButton {
  public:
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
};

// The touch-began menu the scenes put their instrument, tool-panel and gift buttons in.
class QelBeganMenu : public QelTouchMenu<QelBeganMenu, QelTouchBeganFiring> {};
