#include <cstdint>
#include <string>

#include "engine/app/director.h"
#include "engine/input/touch.h"
#include "engine/particles/particle_system.h"
#include "layout/ReferenceCanvas.h"
#include "layout/ReferenceSway.h"
#include "layout/ReferenceWobble.h"
#include "scenes/Brenvik_Phase1/Brenvik_Phase1.h"
#include "scenes/Brenvik_Phase1/Brenvik_Phase1_Dragging.h"
#include "shell/AppGlobals.h"
#include "shell/SceneTouchPoint.h"
#include "toolkit/QelAction.h"
#include "toolkit/QelActionComposite.h"
#include "toolkit/QelActionEase.h"
#include "toolkit/QelBeganMenu.h"
#include "toolkit/QelButton.h"
#include "toolkit/QelImage.h"
#include "toolkit/QelSound.h"
#include "toolkit/QelTimer.h"

// Treatment by dragging: the scene's own touch handlers and the first page's instruments. The instrument in
// play follows the finger and its working point (its tip) rides at an offset from it; a wound the tip meets
// is treated a little on every move.

namespace {

using Scene = Brenvik_Phase1;
using engine::Vec2;
using ReferenceCanvas::meanScale;
using SurgeryDragging::covers;
using SurgeryDragging::fromFinger;
using SurgeryDragging::inScene;
using SurgeryDragging::meet;
using SurgeryDragging::placeTip;

// The dirt fades by a step a move and goes at once below the last steps; the patient remarks on the
// mouthwash once it has begun to fade.
constexpr int kRinseStep = 3;
constexpr int kRinsedBelow = 36;
constexpr int kMouthwashAtOrBelow = 224;

// The tongue water fills and empties by a twentieth of the mean scale a move.
constexpr float kWaterStep = 0.05f;
constexpr float kWaterFullFrom = 0.95f;
constexpr float kWaterEmptyAtOrBelow = 0.1f;

// Scale as (x, y) pairs of the reference scale.
engine::FiniteTimeAction* scaleToRef(float seconds, float a, float b) {
    const Vec2 scale = ReferenceCanvas::ref(a, b);
    return QelScaleTo::applyScale(seconds, scale.x, scale.y);
}

// The arrow leaves the mouth and bobs over the torch's switch.
void pointAtTorch(Scene& scene) {
    QelImage* arrow = scene.Hint_Arrow;
    arrow->stopAllActions();
    arrow->applyHidden(false);
    arrow->applyRotation(0);
    arrow->setPosition(scene.Torch_Menu->getPosition() + ReferenceCanvas::point(10, -70));
    sway(arrow, {0, -10}, 0.5f);
}

// With the tongue held down the patient drools: the drop swells, stretches twice and rests.
void startDrool(QelImage* drool) {
    drool->applyAction(QelRepeatForever::applyRepeatForever(QelSequence::applySequence(
        scaleToRef(0.3f, 1, 1), scaleToRef(0.2f, 1, 1.6f), scaleToRef(0.2f, 1, 1), scaleToRef(0.2f, 1, 1.4f),
        scaleToRef(0.2f, 1, 1), QelDelayTime::applyDelayTime(2))));
}

void fillTongueWater(QelImage* water) {
    const float full = meanScale();
    if (water->getScale() < full * kWaterFullFrom) {
        water->setScale(water->getScale() + full * kWaterStep);
    } else {
        water->setScale(full);
    }
}

// A treated boil's mark pops up on it and fades; the boil fades after it.
void fadeBoil(QelImage* boil, QelImage* mark) {
    const float mean = meanScale();
    mark->applyAction(QelSequence::applySequence(
        QelScaleTo::applyScale(0.1f, mean * 0.8f), QelScaleTo::applyScale(0.1f, mean * 0.5f),
        QelScaleTo::applyScale(0.1f, mean * 0.8f), QelFadeOut::applyFadeOut(1), QelHide::create()));
    boil->applyAction(QelSequence::applySequence(QelDelayTime::applyDelayTime(0.3f),
                                                 QelFadeOut::applyFadeOut(1), QelHide::create()));
}

void wobble(QelImage* tool) {
    tool->stopAllActions();
    tool->applyAction(referenceWobble());
}

// Four strokes over the drool, then the tissue is finished.
engine::FiniteTimeAction* wipe(Scene& scene) {
    const Vec2 stroke = ReferenceCanvas::point(80, 0);
    return QelSequence::applySequence(
        QelMoveBy::applyMove(0.2f, stroke.x, stroke.y), QelMoveBy::applyMove(0.2f, -stroke.x, -stroke.y),
        QelMoveBy::applyMove(0.2f, stroke.x, stroke.y), QelMoveBy::applyMove(0.2f, -stroke.x, -stroke.y),
        QelCallFunc::create(&scene, engine::method(&Scene::Tissue_after_Tag)));
}

}  // namespace

void Brenvik_Phase1::onTouchesBegan(const engine::TouchList& touches) {
    for (const engine::Touch* touch : touches)
        Finger_Lands(*touch);
}

void Brenvik_Phase1::onTouchesMoved(const engine::TouchList& touches) {
    for (const engine::Touch* touch : touches)
        Finger_Moves(*touch);
}

void Brenvik_Phase1::onTouchesEnded(const engine::TouchList& touches) {
    for (const engine::Touch* touch : touches)
        Finger_Lifts(*touch);
}

// The system took the finger (a call, the notification shade): the instrument must still go home, or it
// would stay in play with every button disabled.
void Brenvik_Phase1::onTouchesCancelled(const engine::TouchList& touches) {
    onTouchesEnded(touches);
}

bool Brenvik_Phase1::Drag_Begins_At(Vec2 point) const {
    return Active_Tool != Tool::kNone || MouthPlate_Active || JoyStick_Handle_Under(point) ||
           Gift_Thumb_Under(point);
}

bool Brenvik_Phase1::Follows(const engine::Touch& touch) const {
    return Drag_Finger.isDown() ? Drag_Finger.follows(touch) : First_Finger.follows(touch);
}

void Brenvik_Phase1::Finger_Lands(const engine::Touch& touch) {
    First_Finger.lands(touch);
    const Vec2 at = sceneTouchPoint(touch);
    if (!Drag_Finger.isDown() && Drag_Begins_At(at))
        Drag_Finger.handTo(touch);
    if (!Follows(touch))
        return;
    Touch_Point = at;
    QelTimer::QelUnschedule(this, engine::method(&Brenvik_Phase1::EyeBlinkingExpression));
    if (Active_Tool != Tool::kNone && !Injecting && !Fork_Held)
        Hint_Image_Show();
    Gift_Thumbs_Touch();
    JoyStick_Handle_Touch();
}

void Brenvik_Phase1::Finger_Moves(const engine::Touch& touch) {
    if (!Follows(touch))
        return;
    Touch_Previous_Point = previousSceneTouchPoint(touch);
    Touch_Point = sceneTouchPoint(touch);
    EyeRotation();
    MouthPlate_Block();
    Shower_Block();
    Vaccume_Block();
    Tube_Block();
    Tissue_Block();
    Injection_Block();
    Cotton_Block();
    Plucker_Block();
    PluckerCotton_Block();
    JoyStick_Handle_Drag();
}

// Only the scene's finger lets go of what it holds; the next finger down may take up a syringe or a fork
// left waiting.
void Brenvik_Phase1::Finger_Lifts(const engine::Touch& touch) {
    const bool followed = Follows(touch);
    Drag_Finger.lifts(touch);
    First_Finger.lifts(touch);
    if (!followed)
        return;
    Touch_Point = sceneTouchPoint(touch);
    NormalEyeRotation();
    QelTimer::QelSchedule(this, engine::method(&Brenvik_Phase1::EyeBlinkingExpression), kBlinkInterval);
    if (Active_Tool != Tool::kNone && !Injecting && !Fork_Held) {
        Active_Tool = Tool::kNone;
        Hint_Image_Hide();
    }
    Reset_Flag();
    Injection_Sound_On = false;
    QelSound::stopEffect(Injection_Sound);
    JoyStick_Handle_Release();
}

// The picture of the instrument in use springs up in the corner and rocks.
void Brenvik_Phase1::Hint_Image_Show() {
    const Vec2 inUse = ReferenceCanvas::ref();
    Hint_Image->stopAllActions();
    Hint_Image->imageChange("Hint_" + std::to_string(Active_Tool) + ".png");
    Hint_Image->applyAction(
        QelEaseBounceOut::applyEaseBounceOut(QelScaleTo::applyScale(0.5f, inUse.x, inUse.y)));
    Hint_Image->applyRotation(10);
    Hint_Image->applyAction(QelRepeatForever::applyRepeatForever(
        QelSequence::applySequence(QelRotateTo::applyRotate(1, -20), QelRotateTo::applyRotate(1, 20))));
}

void Brenvik_Phase1::Hint_Image_Hide() {
    Hint_Image->stopAllActions();
    Hint_Image->applyAction(QelEaseBounceOut::applyEaseBounceOut(QelScaleTo::applyScale(0.5f, 0)));
}

// The plate is placed once its centre is over the place marked for it; it is not offered again.
void Brenvik_Phase1::MouthPlate_Block() {
    if (!MouthPlate_Active)
        return;
    MouthPlate_Tool->setPosition(Touch_Point);
    if (!covers(*this, MouthPlate_Target, MouthPlate_Tool->getPosition()))
        return;
    MouthPlate_Tool->applyHidden(true);
    QelSound::playEffect("tongue press.mp3");
    MouthPlate_Target->imageChange("Mouth_Pad2.png");
    MouthPlate_Target->applyHidden(false);
    MouthPlate_Active = false;
    MouthPlate_Placed = true;
    Char_MouthUp->applyHidden(false);
    Char_MouthDown->applyHidden(true);
    pointAtTorch(*this);
    startDrool(Lip_Water);
    Next_Menu->setPosition(ReferenceCanvas::point(635, 950));
    Torch_Menu->applyEnabled(true);
    HappyExpression();
}

// Rinsing fills the tongue with water and washes the dirt away, in the light only.
void Brenvik_Phase1::Shower_Block() {
    if (!Shower_Active)
        return;
    Shower_Tool->setPosition(Touch_Point);
    if (Water_Particle)
        Water_Particle->setPosition(fromFinger(*this, 20, 140));
    placeTip(*this, Tool::kShower);
    if (!meet(*this, Shower_Tip, Mouth_Dust) || !Torch_On)
        return;
    fillTongueWater(Tongue_Water);
    if (Mouth_Dust->getOpacity() < kRinsedBelow) {
        Mouth_Dust->setOpacity(0);
        if (!Shower_Done) {
            Shower_Done = true;
            Partical_method(inScene(*this, Mouth_Dust));
            HappyExpression();
        }
    } else {
        Mouth_Dust->setOpacity(static_cast<std::uint8_t>(Mouth_Dust->getOpacity() - kRinseStep));
    }
    if (!Mouthwash_Said && !Shower_Done && Mouth_Dust->getOpacity() <= kMouthwashAtOrBelow) {
        Mouthwash_Said = true;
        QelSound::playEffect("oh mouthwash.mp3");
    }
}

// The vacuum can empty the tongue at any time, but it counts only once the shower is done.
void Brenvik_Phase1::Vaccume_Block() {
    if (!Vaccume_Active)
        return;
    Vaccume_Tool->setPosition(Touch_Point);
    placeTip(*this, Tool::kVaccume);
    if (!meet(*this, Vaccume_Tip, Tongue_Water) || !Torch_On)
        return;
    if (Tongue_Water->getScale() > kWaterEmptyAtOrBelow) {
        Tongue_Water->setScale(Tongue_Water->getScale() - meanScale() * kWaterStep);
        return;
    }
    Tongue_Water->setScale(0);
    if (!Vaccume_Done && Shower_Done) {
        Vaccume_Done = true;
        QelSound::playEffect("feel good.mp3");
        Partical_method(inScene(*this, Tongue_Water));
    }
}

void Brenvik_Phase1::Tube_Block() {
    if (!Tube_Active)
        return;
    Tube_Tool->setPosition(Touch_Point);
    placeTip(*this, Tool::kTube);
    for (int boil = 0; boil < 3; ++boil) {
        if (meet(*this, Tube_Injury[boil], Tube_Tip) && !Tube_Cleaned[boil] && Torch_On)
            Tube_Clean(boil);
    }
}

// A boil is cleaned at the tip's first touch and never reacts again.
void Brenvik_Phase1::Tube_Clean(int boil) {
    Tube_Cleaned[boil] = true;
    QelSound::playEffect("boil remover.mp3");
    Tube_fade();
    if (Tube_Particle)
        Tube_Particle->setPosition(inScene(*this, Tube_Injury[boil]));
    Tube_Hint[boil]->applyHidden(true);
    fadeBoil(Tube_Injury[boil], Tube_Mark[boil]);
    wobble(Tube_Tool);
    if (Expression_State == ExpressionState::kNeutral)
        LeftEyeCloseAnimation();
    if (!Tube_Done && Tube_Cleaned[0] && Tube_Cleaned[1] && Tube_Cleaned[2]) {
        Tube_Done = true;
        QelSound::playEffect("i am feeling much better.mp3");
        Partical_method(inScene(*this, Tongue_Water));
    }
}

// The tissue needs no light: once on the drool it wipes it by itself and goes home.
void Brenvik_Phase1::Tissue_Block() {
    if (!Tissue_Active)
        return;
    Tissue_Tool->setPosition(Touch_Point);
    if (!covers(*this, Lip_Water, Tissue_Tool->getPosition()))
        return;
    Tissue_Active = false;
    Tissue_Sound = QelSound::playEffect("tissue.mp3", true);
    // Its sway stops with the swelling: a move still running would carry the drool back from where the
    // tissue's end parks it.
    Lip_Water->stopAllActions();
    ReferenceCanvas::applyScale(Lip_Water, ReferenceCanvas::mean());
    Tissue_Tool->setPosition(inScene(*this, Lip_Water) + ReferenceCanvas::point(-40, 0));
    Tissue_Tool->applyAction(wipe(*this));
    Lip_Water->applyAction(QelScaleTo::applyScale(0.6f, 0));
    HappyExpression();
}
