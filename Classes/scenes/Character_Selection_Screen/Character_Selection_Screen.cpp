/*
 * Builds the patient selection screen, clears what the last treatment left behind and handles the
 * ways out of it. `init` does the building in a fixed order: the tall-screen offset first, as
 * later pieces read it, then the backdrop, the buttons and the figures. Touches follow a single
 * finger, and only its landing can choose a patient. The back button and the back key both lead to
 * the previous screen, though the key first closes an open language selection.
 */
#include "scenes/Character_Selection_Screen/Character_Selection_Screen.h"

#include "engine/action/tint.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "host/demo_class.h"
#include "layout/ReferenceCanvas.h"
#include "scenes/Character_Selection_Screen/Character_Selection_Screen_Data.h"
#include "scenes/HelloWorld/HelloWorld.h"
#include "scenes/LanguageSelection/LanguageSelection.h"
#include "shell/AppGlobals.h"
#include "shell/SceneChange.h"
#include "shell/SceneTouchPoint.h"
#include "shell/ViewScale.h"
#include "toolkit/QelAction.h"
#include "toolkit/QelActionComposite.h"
#include "toolkit/QelButton.h"
#include "toolkit/QelButtonImage.h"
#include "toolkit/QelImage.h"
#include "toolkit/QelParticle.h"
#include "toolkit/QelSound.h"
#include "toolkit/QelTimer.h"

// The shell of patient selection: the order it is built in, the backdrop, the host calls, the back button,
// the back key and the language button.

namespace {

namespace canvas = ReferenceCanvas;
namespace data = CharacterSelectionData;

const char* const kButtonSound = "other button.mp3";
// The tall-screen offset patient selection would use; `checkwinsize` never asks for it.
constexpr int kTallScreenOffset = 44;

// The screen before this one.
engine::Scene* previousScreen() {
    // Shared by the back button and the back key, so both lead to the same place.
    return HelloWorld::scene();
}

}  // namespace

engine::Scene* Character_Selection_Screen::scene() {
    return SceneChange::sceneHolding<Character_Selection_Screen>();
}

Character_Selection_Screen* Character_Selection_Screen::create() {
    return engine::createAutoreleased<Character_Selection_Screen>();
}

bool Character_Selection_Screen::init() {
    if (!Layer::init())
        return false;
    Loaded_Screens.load("selection");
    ScaleMyView_Init();
    // Scheduled without an interval, so the view scale is applied again on every frame.
    QelTimer::QelSchedule(this, engine::method(&Character_Selection_Screen::ScaleMyView));

    is_main_screen = true;
    demoClass::QelPromotion_ShowMoreButton();
    demoClass::ShowFullScreenAd();
    setKeypadEnabled(true);
    // Has to be settled before anything is built, because the backdrop and the back button work
    // `I5_Height` into their positions.
    if (checkwinsize == 1)
        I5_Height = kTallScreenOffset;

    // Every visit starts a new treatment.
    Character_Selection = 1;
    // `Brenvik_Phase1` reads this when its zoom view closes. Left true from an earlier patient, it
    // would lead on to the popup with the zoom tasks undone.
    JoyStick_Completed = false;
    Gift_No = 1;

    setTouchEnabled(true);
    // Goes in first so that children added later at the same depth are drawn over it; the bubble
    // picture is raised separately with `kFrontZ`.
    Backdrop_Create();
    Sel_Bubble_Particle = QelParticle::particleAdd(this, "Brenvik_Small_Bubble_Partical.plist", 0, 0);
    if (Sel_Bubble_Particle)
        canvas::applyScale(Sel_Bubble_Particle, canvas::ref());
    Language_Button_Create();
    Patient_Buttons_Create();
    Back_Button_Create();
    // The buttons must already exist here, and they are off before the slide begins, so a press
    // can't catch one on its way in.
    Button_Disble();
    Patient_Buttons_Slide_In();
    Figures_Create();
    First_Patient_Enter();

    demoClass::QelPromotion_ShowHomeScreenPopup(false);
    // Moves the whole layer, children included, which is why the tall backdrop is built lower by
    // the same amount.
    if (checkwinsize == 1)
        setPositionY(getPositionY() + float(I5_Height));
    QelTimer::QelScheduleOnce(this, engine::method(&Character_Selection_Screen::sho),
                              data::kShowMoreAgainSeconds);
    return true;
}

void Character_Selection_Screen::ScaleMyView_Init() {
    ViewScale::ScaleMyView_Init(this);
}

void Character_Selection_Screen::ScaleMyView(float) {
    ViewScale::ScaleMyView(this);
}

void Character_Selection_Screen::sho(float) {
    demoClass::QelPromotion_ShowMoreButton();
}

// --- Building ------------------------------------------------------------------------------------------

void Character_Selection_Screen::Backdrop_Create() {
    if (checkwinsize == 1) {
        // The offset taken off here is given back when `init` raises the layer: 284 - 44 = 240
        // inside the layer, and 240 + 44 = 284 once it has moved up from 0. The bubble goes from
        // -44 to 0 in the same way.
        Sel_Bg = QelImage::imageAdd(this, "PlayAreBg_I5.png", 160, float(284 - I5_Height));
        Sel_Bubble = QelImage::imageAdd(this, "characterSelection_bubble_I5.png", 160, float(-I5_Height));
    } else {
        const engine::Vec2 centre = canvas::point(384, 512);
        Sel_Bg = QelImage::imageAdd(this, "PlayAreBg.png", centre.x, centre.y);
        canvas::applyScale(Sel_Bg, canvas::ref());
        Sel_Bubble = QelImage::imageAdd(this, "characterSelection_bubble.png", canvas::x(384), 0);
        canvas::applyScale(Sel_Bubble, canvas::ref());
    }
    // Anchored at the middle of its lower edge, so a y of 0 rests the picture on the bottom
    // instead of cutting it in half.
    Sel_Bubble->applyAnchorPoint(0.5f, 0);
    reorderChild(Sel_Bubble, data::kFrontZ);
}

void Character_Selection_Screen::Language_Button_Create() {
    const LanguageSelection::OpenerButton button = LanguageSelection::openerButton(
        this, data::kLanguageOffset, engine::method(&Character_Selection_Screen::onmulticlick));
    Sel_Language_Item = button.item;
    Sel_Language_Menu = button.menu;
}

void Character_Selection_Screen::Back_Button_Create() {
    // The same picture is given twice, so the press is shown by the scaling and tinting in
    // `BackAction`.
    Sel_Back_Item = QelButtonImage::imageAdd("Choose_back.png", "Choose_back.png", this,
                                             engine::method(&Character_Selection_Screen::BackAction));
    Sel_Back_Item->applyScale(canvas::meanScale());
    const engine::Vec2 at = canvas::point(data::kBackButton.x, data::kBackButton.y);
    Sel_Back_Menu = QelButton::btnAdd(Sel_Back_Item, this, at.x, at.y + float(I5_Height));
}

// --- Leaving -------------------------------------------------------------------------------------------

void Character_Selection_Screen::BackAction(engine::Ref*) {
    // Off before anything else, so a second press during the fade can't start another change of
    // screen.
    Button_Disble();
    QelSound::playEffect(kButtonSound);
    const float mean = canvas::meanScale();
    const float step = data::kBackPressSeconds;
    const unsigned char grey = data::kBackPressGrey;
    // Scale and tint run side by side, each taking two steps: out, then back. The item rests at
    // the mean scale, so the press multiplies that scale and returns to it, not to 1. White
    // restores the picture's own colours.
    Sel_Back_Item->applyAction(QelSpawn::applySpawn(
        QelSequence::applySequence(QelScaleTo::applyScale(step, data::kBackPressScale * mean),
                                   QelScaleTo::applyScale(step, mean), nullptr),
        QelSequence::applySequence(engine::TintTo::create(step, {grey, grey, grey}),
                                   engine::TintTo::create(step, {255, 255, 255}), nullptr),
        nullptr));
    SceneChange::replaceWith(previousScreen(), data::kBackFadeSeconds);
}

void Character_Selection_Screen::onKeyBack() {
    // While `isOpenMore` is 1 the key only closes the language selection and the player stays on
    // this screen. Otherwise it leaves at once, without the button's sound, press effect or chosen
    // fade time.
    if (isOpenMore == 1) {
        LanguageSelection::closeOver(this, lng2);
    } else {
        SceneChange::replaceWith(previousScreen());
    }
    engine::log("Tested OK");
}

void Character_Selection_Screen::onmulticlick(engine::Ref*) {
    LanguageSelection::openOver(this, lng2);
}

// --- Touches -------------------------------------------------------------------------------------------

void Character_Selection_Screen::onTouchesBegan(const engine::TouchList& touches) {
    for (const engine::Touch* touch : touches) {
        // A touch that isn't taken as the screen's finger is passed over, so a second finger can't
        // choose another patient.
        if (!Sel_Finger.lands(*touch))
            continue;
        Touch_Point = sceneTouchPoint(*touch);
        // The point is recorded even while the buttons are inactive; only the choice of a patient
        // is held back.
        if (!Sel_Buttons_Active)
            continue;
        // 0 means no figure was hit, so patient numbers have to start above it.
        if (const int patient = Figure_Touched())
            Figure_Chosen(patient);
    }
}

void Character_Selection_Screen::onTouchesMoved(const engine::TouchList& touches) {
    for (const engine::Touch* touch : touches) {
        // Moving only updates the point: sliding onto a figure doesn't choose it.
        if (Sel_Finger.follows(*touch))
            Touch_Point = sceneTouchPoint(*touch);
    }
}

void Character_Selection_Screen::onTouchesEnded(const engine::TouchList& touches) {
    for (const engine::Touch* touch : touches) {
        // `lifts` both tests the touch and lets the finger go, so it must be called for every
        // ended touch.
        if (!Sel_Finger.lifts(*touch))
            continue;
        Touch_Point = sceneTouchPoint(*touch);
        engine::logDebug(" POSX * %.0f , POSY * %.0f  ", Touch_Point.x, Touch_Point.y);
    }
}

// The system took the finger: the next one down is the screen's.
void Character_Selection_Screen::onTouchesCancelled(const engine::TouchList& touches) {
    // Without this the screen would go on waiting for a finger that never lifts and would ignore
    // new ones. The point stays as it was, since nothing was chosen.
    for (const engine::Touch* touch : touches)
        Sel_Finger.lifts(*touch);
}
