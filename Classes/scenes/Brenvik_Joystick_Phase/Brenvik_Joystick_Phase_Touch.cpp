#include "engine/base/log.h"
#include "scenes/Brenvik_Joystick_Phase/Brenvik_Joystick_Phase.h"
#include "shell/SceneTouchPoint.h"
#include "toolkit/QelImage.h"

// The zoom view's touch handlers. The instrument buttons fire as a touch lands and let it through, so
// the touch that picked an instrument is the one that then drags it here.

void Brenvik_Joystick_Phase::onTouchesBegan(const engine::TouchList& touches) {
    if (touches.empty())
        return;
    Touch_Point = sceneTouchPoint(touches);
    Hint_Show();
    if (JoyStick_Button->boundingBox().containsPoint(Touch_Point))
        JoyStick_Hold();
}

void Brenvik_Joystick_Phase::onTouchesMoved(const engine::TouchList& touches) {
    if (touches.empty())
        return;
    Touch_Point = sceneTouchPoint(touches);
    engine::logDebug("POSX*%.0f,POSY*%.0f", Touch_Point.x, Touch_Point.y);
    if (JoyStick_Touched)
        JoyStick_Step();
    DustCleaner_Block();
    Tube_Block();
    GreenDustCleaner_Block();
    Laser_Block();
}

void Brenvik_Joystick_Phase::onTouchesEnded(const engine::TouchList& touches) {
    if (touches.empty())
        return;
    Touch_Point = sceneTouchPoint(touches);
    Hint_Hide();
    Reset_Flag();
    JoyStick_Release();
    engine::logDebug(" POSX * %.0f , POSY * %.0f  ", Touch_Point.x, Touch_Point.y);
}

// The system took the finger (a call, the notification shade): the knob and the instrument in play must
// still let go, or the lens would fly on and every button stay disabled.
void Brenvik_Joystick_Phase::onTouchesCancelled(const engine::TouchList& touches) {
    onTouchesEnded(touches);
}
