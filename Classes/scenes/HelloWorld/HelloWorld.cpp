/*
 * Builds the title screen in a fixed order and answers the back key, the language button and taps
 * on the title. init picks the language, makes the nodes, starts their entrances and leaves the
 * delayed voice and the repeated host call to an action and a timer. Later input arrives through
 * the touch and key handlers: a tap passes Title_Finger and Title_Tap_Enabled, plays the voice and
 * wobble, and closes the title to taps until title_Sound_Start. The language and the screen offset
 * live in globals, so they must be set before the steps that read them.
 */
#include "scenes/HelloWorld/HelloWorld.h"

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "host/demo_class.h"
#include "layout/ReferenceCanvas.h"
#include "scenes/HelloWorld/HelloWorld_Data.h"
#include "scenes/LanguageSelection/LanguageSelection.h"
#include "shell/AppGlobals.h"
#include "shell/LanguageDecision.h"
#include "shell/SceneChange.h"
#include "shell/SceneTouchPoint.h"
#include "shell/ViewScale.h"
#include "strings/Languages.h"
#include "strings/TitleImages.h"
#include "toolkit/QelAction.h"
#include "toolkit/QelActionComposite.h"
#include "toolkit/QelButton.h"
#include "toolkit/QelButtonImage.h"
#include "toolkit/QelImage.h"
#include "toolkit/QelParticle.h"
#include "toolkit/QelSound.h"
#include "toolkit/QelTimer.h"

// The shell of the title screen: the order it is built in, the host calls, the back key, the language
// button and the taps on the title.

namespace {

namespace canvas = ReferenceCanvas;
namespace data = HelloWorldData;

// The tall-screen offset the title screen would use; `checkwinsize` never asks for it.
constexpr int kTallScreenOffset = 44;

// The languages with a title of their own; every other index shows the English one.
bool hasOwnTitle(int languageId) {
    // Relies on the numbering: the languages with their own title come before kEnglish. kEnglish
    // itself gives false, as does a negative index.
    return languageId >= 0 && languageId < Languages::kEnglish;
}

}  // namespace

engine::Scene* HelloWorld::scene() {
    return SceneChange::sceneHolding<HelloWorld>();
}

HelloWorld* HelloWorld::create() {
    return engine::createAutoreleased<HelloWorld>();
}

HelloWorld::~HelloWorld() = default;

bool HelloWorld::init() {
    if (!Layer::init())
        return false;
    // Loaded before the first picture or particle below is made.
    Loaded_Screens.load("title");
    QelTimer::QelSchedule(this, engine::method(&HelloWorld::ScaleMyView));
    is_main_screen = true;
    // Decided before the title is built, because LanguageID later serves as the index into the
    // title pictures.
    LanguageID = LanguageDecision::DecideLanguageID();
    setKeypadEnabled(true);
    demoClass::QelPromotion_ShowHomeScreenPopup(true);
    demoClass::QelPromotion_ShowMoreButton();
    // Set ahead of the sound button's placing and the layer's shift, which both read I5_Height.
    if (checkwinsize == 1)
        I5_Height = kTallScreenOffset;
    // Off before touches are switched on, so a touch during the entrance cannot start the tap's
    // wobble and voice.
    Title_Tap_Enabled = false;
    setTouchEnabled(true);
    engine::log("in bg");

    Backdrop_Create();
    Language_Button_Create();
    Bubble_Particle = QelParticle::particleAdd(this, "Brenvik_Small_Bubble_Partical.plist", 0, 0);
    if (Bubble_Particle)
        canvas::applyScale(Bubble_Particle, canvas::ref());
    Title_Create();
    Buttons_Create();
    Button_Disable();
    // The offset is added after the conversion, so it counts in window units, not in reference
    // units.
    Sound_Menu->applyPosition(canvas::x(data::kSound.x), canvas::y(data::kSound.y) + float(I5_Height));
    Buttons_Pop_In();
    Title_Enter();
    Characters_Create();
    Bubble_Image = checkwinsize == 1 ? QelImage::imageAdd(this, "characterSelection_bubble_I5.png", 160, -30)
                                     : QelImage::imageAdd(this, "MainScreen_bubble.png", canvas::x(384), 0);
    if (checkwinsize != 1)
        canvas::applyScale(Bubble_Image, canvas::ref());
    // With the anchor at the middle of the lower edge, y = 0 stands the bubble on the bottom of
    // the layer, and 384, half of the 768 wide canvas, centres it.
    Bubble_Image->applyAnchorPoint(0.5f, 0);
    Play_Button_Fly_In();
    Title_Wobble(data::kTitleWobbleDelay, true);
    Drops_Create();
    Drops_Jump(data::kDropDelay);
    Sound_State_Apply();
    if (checkwinsize == 1)
        setPositionY(getPositionY() + float(I5_Height));
    // The wait is an action of the layer, so it ends with the layer and the voice does not start
    // after the screen is gone.
    runAction(QelSequence::applySequence(
        QelDelayTime::applyDelayTime(data::kTitleVoiceDelay),
        QelCallFunc::create(this, engine::method(&HelloWorld::First_Time_TitleSound_Play)), nullptr));
    // Needs the title node from Title_Create as well as the language chosen above.
    Title_Image_For_Language();
    // Asks a second time for the button already requested near the top of init.
    QelTimer::QelScheduleOnce(this, engine::method(&HelloWorld::showMore), data::kShowMoreAgainSeconds);
    engine::log("showMore_called..........");
    Analytics_Send();
    return true;
}

void HelloWorld::ScaleMyView_Init() {
    ViewScale::ScaleMyView_Init(this);
}

void HelloWorld::ScaleMyView(float) {
    ViewScale::ScaleMyView(this);
}

void HelloWorld::showMore(float) {
    demoClass::QelPromotion_ShowMoreButton();
}

// Starts no sound: it reopens the title to taps once the rest after a tap is over.
void HelloWorld::title_Sound_Start() {
    Title_Tap_Enabled = true;
}

void HelloWorld::First_Time_TitleSound_Play() {
    QelSound::playEffect(data::kTitleVoice);
}

// --- Building ------------------------------------------------------------------------------------------

void HelloWorld::Language_Button_Create() {
    const LanguageSelection::OpenerButton button = LanguageSelection::openerButton(
        this, data::kLanguageOffset, engine::method(&HelloWorld::onmulticlick));
    Language_Item = button.item;
    Language_Menu = button.menu;
}

// Only the picture changes: the title keeps its size and place. The host hears English for every language
// without a title of its own, also for an index that names no language.
void HelloWorld::Title_Image_For_Language() {
    Title_Image->imageChange(TitleImages::kTitle[LanguageID]);
    // A language with its own title leads to no host call here, so the host keeps the code it
    // already had.
    if (!hasOwnTitle(LanguageID))
        demoClass::My_LanguageCodeIs(Languages::kEnglish);
}

// --- The back key and the language button --------------------------------------------------------------

void HelloWorld::onKeyBack() {
    // While the language selection lies over the title, the key closes only that; the return keeps
    // one press from also acting on the title screen.
    if (isOpenMore == 1) {
        LanguageSelection::closeOver(this, lng);
        return;
    }
    demoClass::getInstance();
}

void HelloWorld::onmulticlick(engine::Ref*) {
    // The same lng goes to closeOver in onKeyBack, which is how the key closes what was opened
    // here.
    LanguageSelection::openOver(this, lng);
}

// --- Touches -------------------------------------------------------------------------------------------

void HelloWorld::onTouchesBegan(const engine::TouchList& touches) {
    for (const engine::Touch* touch : touches) {
        if (Title_Finger.lands(*touch))
            Title_Touched(*touch);
    }
}

void HelloWorld::Title_Touched(const engine::Touch& touch) {
    // Stored even when the tap is then turned down, so Touch_Point follows the finger, not just
    // accepted taps.
    Touch_Point = sceneTouchPoint(touch);
    if (!Title_Tap_Enabled || !Title_Image->boundingBox().containsPoint(Touch_Point))
        return;
    // Closed at once, so that taps during the rest do not pile up voices and drops.
    Title_Tap_Enabled = false;
    QelSound::playEffect(data::kTitleVoice);
    Drops_Jump(data::kDropTapDelay);
    // Stopping leaves the title at whatever angle it had reached, hence the turn back to 0. The
    // new wobble has to start after the stop, or it would be removed with the old one.
    Title_Image->stopAllActions();
    Title_Image->applyRotation(0);
    Title_Wobble(data::kTapWobbleDelay, false);
    // The rest runs on the layer, not on the title, so stopping the title's actions cannot leave
    // it closed to taps.
    runAction(QelSequence::applySequence(
        QelDelayTime::applyDelayTime(data::kTapRest),
        QelCallFunc::create(this, engine::method(&HelloWorld::title_Sound_Start)), nullptr));
}

void HelloWorld::onTouchesMoved(const engine::TouchList& touches) {
    for (const engine::Touch* touch : touches) {
        if (Title_Finger.follows(*touch))
            Touch_Point = sceneTouchPoint(*touch);
    }
}

void HelloWorld::onTouchesEnded(const engine::TouchList& touches) {
    for (const engine::Touch* touch : touches) {
        // The call both tests the touch and frees the finger, so it must be made once per touch.
        // The tap was already answered on landing; lifting only records and logs the point.
        if (!Title_Finger.lifts(*touch))
            continue;
        Touch_Point = sceneTouchPoint(*touch);
        engine::logDebug(" POSX * %.0f , POSY * %.0f  ", Touch_Point.x, Touch_Point.y);
    }
}

// The system took the finger: the next one down is the screen's.
void HelloWorld::onTouchesCancelled(const engine::TouchList& touches) {
    // Called just to free the finger: the result is dropped and Touch_Point keeps its last value.
    for (const engine::Touch* touch : touches)
        Title_Finger.lifts(*touch);
}
