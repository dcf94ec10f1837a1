#include "layout/NodeSpaces.h"
#include "layout/ReferenceCanvas.h"
#include "scenes/Brenvik_Joystick_Phase/Brenvik_Joystick_Phase.h"
#include "scenes/Brenvik_Phase1/Brenvik_Phase1.h"
#include "shell/AppGlobals.h"
#include "toolkit/QelAction.h"
#include "toolkit/QelActionComposite.h"
#include "toolkit/QelImage.h"
#include "toolkit/QelSound.h"
#include "toolkit/QelTimer.h"

// The zoom hand-off: the zoom handle pulled down over the mouth opens the zoom view over the scene, and a
// watch on every frame takes control back once the view has closed.

namespace {

using Scene = Brenvik_Phase1;

// The handle runs down a fixed line (reference x); pulled below the threshold (reference y) it snaps
// there and the zoom view opens half a second later, above everything of the scene.
constexpr float kHandleLineX = 430;
constexpr float kThresholdY = 642;
constexpr float kOpenDelay = 0.5f;
constexpr float kReturnSeconds = 0.3f;
constexpr int kZoomViewZOrder = 1500;

void stopZoomMachine(Scene& scene) {
    QelSound::stopEffect(scene.Zoom_Sound_Id);
    scene.Zoom_Sound_On = false;
}

}  // namespace

// The handle hangs in the patient's mouth layer, which breathes: its box is taken in the scene's space.
bool Brenvik_Phase1::JoyStick_Handle_Under(engine::Vec2 point) const {
    return JoyStick_Drag_Enabled && NodeSpaces::boundingBoxIn(JoyStick_Handle, this).containsPoint(point);
}

void Brenvik_Phase1::JoyStick_Handle_Touch() {
    if (!JoyStick_Handle_Under(Touch_Point))
        return;
    QelSound::playEffect("zoom button.mp3");
    SettingHide();
}

// The handle follows the finger down its line, humming; below the threshold it hands over to the zoom view.
void Brenvik_Phase1::JoyStick_Handle_Drag() {
    if (!JoyStick_Handle_Under(Touch_Point))
        return;
    JoyStick_Handle->setPosition(ReferenceCanvas::x(kHandleLineX), Touch_Point.y);
    if (!Zoom_Sound_On) {
        Zoom_Sound_On = true;
        Zoom_Sound_Id = QelSound::playEffect("zoom machine.mp3", true);
    }
    if (JoyStick_Handle->getPositionY() >= ReferenceCanvas::y(kThresholdY))
        return;
    stopZoomMachine(*this);
    JoyStick_Drag_Enabled = false;
    JoyStick_Open = true;
    JoyStick_Handle->setPosition(ReferenceCanvas::point(kHandleLineX, kThresholdY));
    runAction(QelSequence::applySequence(
        QelDelayTime::applyDelayTime(kOpenDelay),
        QelCallFunc::create(this, engine::method(&Brenvik_Phase1::JOYSTICKVIEW_CALL))));
    QelTimer::QelSchedule(this, engine::method(&Brenvik_Phase1::JOYSTICKVIEW_CLOSE));
}

// A handle let go above the threshold stays where the finger left it.
void Brenvik_Phase1::JoyStick_Handle_Release() {
    if (!JoyStick_Drag_Enabled)
        return;
    stopZoomMachine(*this);
    SettingShow();
}

void Brenvik_Phase1::JOYSTICKVIEW_CALL() {
    BTN_DISBLE();
    if (Brenvik_Joystick_Phase* zoom = Brenvik_Joystick_Phase::create())
        addChild(zoom, kZoomViewZOrder);
}

// Once the view has closed: with its tasks done the handle leaves and the popup leads on to the gift
// page; without them the handle comes back to wait for another try.
void Brenvik_Phase1::JOYSTICKVIEW_CLOSE(float) {
    if (JoyStick_Open)
        return;
    if (JoyStick_Completed) {
        if (!NextView_Shown_3) {
            NextView_Shown_3 = true;
            runAction(QelSequence::applySequence(
                QelDelayTime::applyDelayTime(0),
                QelCallFunc::create(this, engine::method(&Brenvik_Phase1::NextViewPanel_Popup))));
        }
        BTN_ENABLE();
        JoyStick_Handle->setPosition(handlePlace(kHandleAbove));
    } else {
        const engine::Vec2 waiting = handlePlace(kHandleWaiting);
        JoyStick_Handle->runAction(QelSequence::applySequence(
            QelMoveTo::applyMove(kReturnSeconds, waiting.x, waiting.y),
            QelCallFunc::create(this, engine::method(&Brenvik_Phase1::BTN_ENABLE))));
    }
    QelTimer::QelUnschedule(this, engine::method(&Brenvik_Phase1::JOYSTICKVIEW_CLOSE));
}
