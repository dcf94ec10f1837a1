#include <algorithm>
#include <iterator>

#include "engine/base/log.h"
#include "engine/input/touch.h"
#include "scenes/Brenvik_Joystick_Phase/Brenvik_Joystick_Phase.h"
#include "scenes/Brenvik_Joystick_Phase/Brenvik_Joystick_Phase_Data.h"
#include "shell/SceneTouchPoint.h"
#include "toolkit/QelImage.h"

// The zoom view's touch handlers, a finger at a time. The instrument buttons fire as a touch lands and let
// it through, so the touch that picked an instrument is the one that then drags it here; a finger on the
// knob steers the lens at the same time. With one finger, whatever it does is the view's.

namespace {

bool instrumentInPlay(const Brenvik_Joystick_Phase& zoom) {
    return std::any_of(std::begin(Brenvik_Joystick_Phase_Data::kInstruments),
                       std::end(Brenvik_Joystick_Phase_Data::kInstruments),
                       [&](const Brenvik_Joystick_Phase_Data::ZoomInstrument& instrument) {
                           return zoom.*instrument.active;
                       });
}

}  // namespace

bool Brenvik_Joystick_Phase::Drives_Instrument(const engine::Touch& touch) const {
    return !Tool_Finger.isDown() || Tool_Finger.follows(touch);
}

void Brenvik_Joystick_Phase::onTouchesBegan(const engine::TouchList& touches) {
    for (const engine::Touch* touch : touches) {
        const engine::Vec2 at = sceneTouchPoint(*touch);
        if (!Knob_Finger.isDown() && JoyStick_Button->boundingBox().containsPoint(at)) {
            Knob_Finger.handTo(*touch);
            JoyStick_Hold();
        } else if (!Tool_Finger.isDown() && instrumentInPlay(*this)) {
            Tool_Finger.handTo(*touch);
        }
        if (!Drives_Instrument(*touch))
            continue;
        Touch_Point = at;
        Hint_Show();
    }
}

void Brenvik_Joystick_Phase::onTouchesMoved(const engine::TouchList& touches) {
    for (const engine::Touch* touch : touches) {
        const engine::Vec2 at = sceneTouchPoint(*touch);
        if (Knob_Finger.follows(*touch))
            JoyStick_Step(at);
        if (!Drives_Instrument(*touch))
            continue;
        Touch_Point = at;
        engine::logDebug("POSX*%.0f,POSY*%.0f", Touch_Point.x, Touch_Point.y);
        DustCleaner_Block();
        Tube_Block();
        GreenDustCleaner_Block();
        Laser_Block();
    }
}

void Brenvik_Joystick_Phase::onTouchesEnded(const engine::TouchList& touches) {
    for (const engine::Touch* touch : touches) {
        const bool drives = Drives_Instrument(*touch);
        Tool_Finger.lifts(*touch);
        if (drives) {
            Touch_Point = sceneTouchPoint(*touch);
            Hint_Hide();
            Reset_Flag();
        }
        if (Knob_Finger.lifts(*touch))
            JoyStick_Release();
        engine::logDebug(" POSX * %.0f , POSY * %.0f  ", Touch_Point.x, Touch_Point.y);
    }
}

// The system took the finger (a call, the notification shade): the knob and the instrument in play must
// still let go, or the lens would fly on and every button stay disabled.
void Brenvik_Joystick_Phase::onTouchesCancelled(const engine::TouchList& touches) {
    onTouchesEnded(touches);
}
