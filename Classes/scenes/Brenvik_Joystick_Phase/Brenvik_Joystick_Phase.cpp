#include "scenes/Brenvik_Joystick_Phase/Brenvik_Joystick_Phase.h"

#include <vector>

#include "engine/action/rotate.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "host/ad_dialog.h"
#include "host/demo_class.h"
#include "layout/ImagePlacement.h"
#include "layout/ReferenceCanvas.h"
#include "scenes/Brenvik_Joystick_Phase/Brenvik_Joystick_Phase_Data.h"
#include "scenes/Character_Selection_Screen/Character_Selection_Screen.h"
#include "shell/AppGlobals.h"
#include "shell/SceneChange.h"
#include "shell/ViewScale.h"
#include "toolkit/QelAction.h"
#include "toolkit/QelActionComposite.h"
#include "toolkit/QelBeganMenu.h"
#include "toolkit/QelButton.h"
#include "toolkit/QelButtonImage.h"
#include "toolkit/QelImage.h"
#include "toolkit/QelSound.h"
#include "toolkit/QelTimer.h"

// The shell of the zoom view: the order it is built in, the lens, the back button and key, all of its
// menus on and off at once, and its closing.

using namespace Brenvik_Joystick_Phase_Data;
using Tool = Brenvik_Joystick_Phase::Tool;

namespace {

constexpr int kTallScreenOffset = 44;
constexpr float kShrinkDelay = 0.2f;
constexpr float kShrinkSeconds = 0.3f;

// The five menus that are switched together: only whether they hear touches changes, not whether they show.
void setMenusEnabled(Zoom& zoom, bool enabled) {
    for (QelButton* menu :
         {static_cast<QelButton*>(zoom.Tube_Menu), zoom.BTN_Prev_Menu,
          static_cast<QelButton*>(zoom.DustCleaner_Menu), static_cast<QelButton*>(zoom.GreenDustCleaner_Menu),
          static_cast<QelButton*>(zoom.Laser_Menu)})
        menu->applyEnabled(enabled);
}

}  // namespace

engine::Scene* Brenvik_Joystick_Phase::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (Brenvik_Joystick_Phase* layer = create())
        scene->addChild(layer);
    return scene;
}

Brenvik_Joystick_Phase* Brenvik_Joystick_Phase::create() {
    return engine::createAutoreleased<Brenvik_Joystick_Phase>();
}

Brenvik_Joystick_Phase::~Brenvik_Joystick_Phase() = default;

bool Brenvik_Joystick_Phase::init() {
    if (!Layer::init())
        return false;
    Loaded_Screens.load("zoom");
    ScaleMyView_Init();
    QelTimer::QelSchedule(this, engine::method(&Brenvik_Joystick_Phase::ScaleMyView));
    is_main_screen = false;
    if (checkwinsize == 1)
        I5_Height = kTallScreenOffset;
    engine::log("Open Web View......");
    brenvik::showAdDialog();
    Hint_No = 0;
    setTouchEnabled(true);
    setKeypadEnabled(true);
    Lens_Create();
    Back_Button_Create();
    Injury_Create();
    demoClass::QelPromotion_ShowHomeScreenPopup(false);
    QelTimer::QelSchedule(this, engine::method(&Brenvik_Joystick_Phase::hi));
    return true;
}

void Brenvik_Joystick_Phase::ScaleMyView_Init() {
    ViewScale::ScaleMyView_Init(this);
}

void Brenvik_Joystick_Phase::ScaleMyView(float) {
    ViewScale::ScaleMyView(this);
}

void Brenvik_Joystick_Phase::hi(float) {
    demoClass::QelPromotion_HideMoreButton();
}

// --- Building ------------------------------------------------------------------------------------------

// The throat, the mask with its window, the lens's ring and the three invisible areas of the window.
void Brenvik_Joystick_Phase::Lens_Create() {
    if (checkwinsize == 1) {
        JoyStick_Bg = QelImage::imageAdd(this, "Joy_Stick_Bg_I5.png", 160, 284 - float(I5_Height));
    } else {
        JoyStick_Bg = placeImage(this, {.image = "Joy_Stick_Bg.png", .at = kLensCentre});
    }
    const Vec2 mean = ReferenceCanvas::mean();
    JoyStick_Mask = placeImage(
        this, {.image = "image_Blcak.png", .at = kLensCentre, .scale = mean, .zOrder = kLensZOrder});
    JoyStick_Glass = placeImage(
        this, {.image = "Joy_Stick_Glass.png", .at = kLensCentre, .scale = mean, .zOrder = kLensZOrder});
    const Vec2 touch2At = kLensCentre + Vec2(kTouch2Offset, 0);
    JoyStick_Touch1 = placeImage(
        this, {.image = "Joy_Stick_Touch1.png", .at = kLensCentre, .zOrder = kLensZOrder, .hidden = true});
    JoyStick_Touch2 = placeImage(
        this, {.image = "Joy_Stick_Touch2.png", .at = touch2At, .zOrder = kLensZOrder, .hidden = true});
    JoyStick_Touch3 = placeImage(
        this, {.image = "Joy_Stick_Touch3.png", .at = kLensCentre, .zOrder = kLensZOrder, .hidden = true});
}

void Brenvik_Joystick_Phase::Back_Button_Create() {
    BTN_Prev = QelButtonImage::imageAdd("BTN_Previous.png", "BTN_Previous.png", this,
                                        engine::method(&Brenvik_Joystick_Phase::BTN_PrevAction));
    BTN_Prev->applyScale(ReferenceCanvas::meanScale());
    const Vec2 at = raised(kBackButtonAt);
    BTN_Prev_Menu = QelButton::btnAdd(BTN_Prev, this, at.x, at.y);
    reorderChild(BTN_Prev_Menu, kLensZOrder);
}

// --- Leaving -------------------------------------------------------------------------------------------

// The surgery scene sees JoyStick_Open cleared and takes over; the view shrinks away and then falls silent.
void Brenvik_Joystick_Phase::BTN_PrevAction(engine::Ref*) {
    JoyStick_Open = false;
    QelSound::playEffect("other button.mp3");
    const float mean = ReferenceCanvas::meanScale();
    BTN_Prev->stopAllActions();
    BTN_Prev->applyAction(QelSequence::applySequence(
        QelSpawn::applySpawn(engine::RotateTo::create(0.1f, -90), QelScaleTo::applyScale(0.1f, mean / 2)),
        QelSpawn::applySpawn(engine::RotateTo::create(0.3f, 0), QelScaleTo::applyScale(0.3f, mean))));
    runAction(QelSequence::applySequence(
        QelDelayTime::applyDelayTime(kShrinkDelay), QelScaleTo::applyScale(kShrinkSeconds, 0),
        QelCallFunc::create(this, engine::method(&Brenvik_Joystick_Phase::Closed_View_Silence))));
}

// The closed view stays in the scene at scale 0. Left listening, a touch where its knob was would start
// the knob's sounds, and the back key would reach it before the surgery scene; so it hears nothing more,
// and a knob still held lets go. Nothing of it shows any more: its pictures and sounds are let go of.
void Brenvik_Joystick_Phase::Closed_View_Silence() {
    if (JoyStick_Touched)
        JoyStick_Release();
    setTouchEnabled(false);
    setKeypadEnabled(false);
    BTN_DISBLE();
    QelTimer::QelUnscheduleAllSelectors(this);
    Loaded_Screens.release();
}

// The back key leaves the zoom view and the surgery scene under it together, for patient selection.
// The view leaves with its scene, or is taken off it: its loops (the knob's, the lens's flight, the
// instruments') stop with it.
void Brenvik_Joystick_Phase::onExitTransitionDidStart() {
    Layer::onExitTransitionDidStart();
    std::vector<engine::EffectId> loops = {Joystick_Sound, Zoomer_Sound};
    for (const Brenvik_Joystick_Phase_Data::ZoomInstrument& instrument :
         Brenvik_Joystick_Phase_Data::kInstruments) {
        if (instrument.sound)
            loops.push_back(this->*instrument.sound);
    }
    for (const engine::EffectId loop : loops) {
        QelSound::stopEffectIfSounding(loop);
    }
}

void Brenvik_Joystick_Phase::onKeyBack() {
    SceneChange::replaceWith(Character_Selection_Screen::scene());
    engine::log("Tested OK");
}

// --- All menus at once ---------------------------------------------------------------------------------

void Brenvik_Joystick_Phase::BTN_DISBLE() {
    setMenusEnabled(*this, false);
}

void Brenvik_Joystick_Phase::BTN_ENABLE() {
    setMenusEnabled(*this, true);
}
