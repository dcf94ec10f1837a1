/*
 * Follows one finger through the scene and ties the eyes and the instrument hint to it. A touch
 * stops the timed blinking and shows the hint of the tool in use, moves turn the eyes, and the
 * release restarts the blinking, drops the hint and lets Reset_Flag return the instruments.
 * Touch_Point holds the latest position in the director's GL coordinates.
 */
#include <string>

#include "AppGlobals.h"
#include "Brenvik_Phase1.h"
#include "QelAction.h"
#include "QelActionComposite.h"
#include "QelActionEase.h"
#include "QelImage.h"
#include "QelSound.h"
#include "QelTimer.h"
#include "ReferenceCanvas.h"
#include "engine/app/director.h"
#include "engine/input/touch.h"

// Treatment by dragging: the scene's own touch handlers.

namespace {

constexpr float kBlinkInterval = 5.0f;

// Any one touch of the set: the scene follows a single finger.
engine::Point scenePoint(const engine::TouchList& touches) {
    // Needs a non-empty list, which each handler checks first.
    engine::Vec2 inView = touches.front()->getLocationInView();
    // The shift is made in view coordinates, before the conversion. With the start value of 111 in
    // checkwinsize it is not applied.
    if (checkwinsize == 1)
        inView.y += float(I5_Height);
    return engine::Director::shared().convertToGL(inView);
}

}  // namespace

void Brenvik_Phase1::onTouchesBegan(const engine::TouchList& touches) {
    if (touches.empty())
        return;
    Touch_Point = scenePoint(touches);
    QelTimer::QelUnschedule(this, engine::method(&Brenvik_Phase1::EyeBlinkingExpression));
    if (Active_Tool != 0 && !Injecting && !Fork_Held)
        Hint_Image_Show();
}

void Brenvik_Phase1::onTouchesMoved(const engine::TouchList& touches) {
    if (touches.empty())
        return;
    Touch_Point = scenePoint(touches);
    EyeRotation();
}

void Brenvik_Phase1::onTouchesEnded(const engine::TouchList& touches) {
    if (touches.empty())
        return;
    Touch_Point = scenePoint(touches);
    NormalEyeRotation();
    QelTimer::QelSchedule(this, engine::method(&Brenvik_Phase1::EyeBlinkingExpression), kBlinkInterval);
    if (Active_Tool != 0 && !Injecting && !Fork_Held) {
        // Reset_Flag below goes by the active flags, so clearing the number here does not keep an
        // instrument from going back.
        Active_Tool = 0;
        Hint_Image->stopAllActions();
        Hint_Image->applyAction(QelEaseBounceOut::applyEaseBounceOut(QelScaleTo::applyScale(0.5f, 0)));
    }
    Reset_Flag();
    Injection_Sound_On = false;
    QelSound::stopEffect(Injection_Sound);
}

// The picture of the instrument in use springs up in the corner and rocks.
void Brenvik_Phase1::Hint_Image_Show() {
    const engine::Vec2 inUse = ReferenceCanvas::ref();
    Hint_Image->stopAllActions();
    // An Active_Tool of 3 loads Hint_3.png; the caller makes sure the number is not 0.
    Hint_Image->imageChange("Hint_" + std::to_string(Active_Tool) + ".png");
    Hint_Image->applyAction(
        QelEaseBounceOut::applyEaseBounceOut(QelScaleTo::applyScale(0.5f, inUse.x, inUse.y)));
    Hint_Image->applyRotation(10);
    // Swings between -20 and 20 degrees, one second each way, until stopAllActions ends it.
    Hint_Image->applyAction(QelRepeatForever::applyRepeatForever(
        QelSequence::applySequence(QelRotateTo::applyRotate(1, -20), QelRotateTo::applyRotate(1, 20))));
}
