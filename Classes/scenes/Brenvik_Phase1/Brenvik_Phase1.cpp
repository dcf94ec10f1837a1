/*
 * Builds the treatment scene on a single layer and runs the controls around the treatment. scene()
 * wraps the layer made by create(), and init() loads the pictures, builds the backdrop, patient,
 * wounds, header and popups in a fixed order, then starts the timers. Opening the settings panel
 * switches off the header, the instrument menus and the layer's own touches; closing it switches
 * them back on. The menu pointers are shared with the other parts of the class, so the bulk
 * switches check them for null. Leaving replaces the whole scene, and onExitTransitionDidStart
 * silences whatever loop is still playing.
 */
#include "scenes/Brenvik_Phase1/Brenvik_Phase1.h"

#include <array>

#include "engine/app/director.h"
#include "engine/scene/scene.h"
#include "host/demo_class.h"
#include "layout/Parking.h"
#include "layout/ReferenceCanvas.h"
#include "scenes/Character_Selection_Screen/Character_Selection_Screen.h"
#include "scenes/LanguageSelection/LanguageSelection.h"
#include "shell/AppGlobals.h"
#include "shell/PatientPictures.h"
#include "shell/SceneChange.h"
#include "shell/ViewScale.h"
#include "toolkit/QelAction.h"
#include "toolkit/QelActionComposite.h"
#include "toolkit/QelBeganMenu.h"
#include "toolkit/QelButton.h"
#include "toolkit/QelButtonImage.h"
#include "toolkit/QelImage.h"
#include "toolkit/QelLayer.h"
#include "toolkit/QelSound.h"
#include "toolkit/QelTimer.h"

// The shell of the surgery scene: the order it is built in, the backdrop, the header with its settings
// panel, the back key, and all of the scene's buttons on and off at once.

namespace {

namespace canvas = ReferenceCanvas;

constexpr int kLanguageItemTag = 99999;
constexpr int kLanguageMenuZ = 10000;
constexpr int kSettingMenuZ = 50;
// The panel's pictures at 600 and its buttons at 700 lie over the settings button at 50 and the
// page arrows at 5. The buttons need the higher of the two values, or the panel's own background
// would cover them.
constexpr int kPopupZ = 600;
constexpr int kPopupMenuZ = 700;
constexpr int kNavigationMenuZ = 5;
constexpr float kPopupItemScale = 0.95f;
// Vertical scale of the panel's frame and canvas, set on each opening; their width is left alone.
constexpr float kOpenPanelHeight = 0.45f;
constexpr float kLeaveFadeSeconds = 1.0f;

const char* const kButtonSound = "other button.mp3";
const char* const kSoundOnImage = "Setting_Sound-on.png";
const char* const kSoundOffImage = "Setting_Sound-off.png";

// A button showing the same image whether pressed or not.
QelButtonImage* imageButton(const char* image, Brenvik_Phase1* target, engine::SenderMethod callback) {
    return QelButtonImage::imageAdd(image, image, target, callback);
}

// A plain menu standing at the window's centre, holding `item` at `offset` from there.
QelButton* centredMenu(Brenvik_Phase1* scene, QelButtonImage* item, engine::Vec2 offset, float scale,
                       int zOrder) {
    // The item is placed relative to its menu, not to the window's corner. The settings button's
    // offset of (-260, 325) from the centre (384, 512) therefore puts it at (124, 837) in
    // reference points.
    item->applyPosition(offset.x, offset.y);
    item->applyScale(scale);
    QelButton* menu = QelButton::btnAdd(item, scene);
    scene->reorderChild(menu, zOrder);
    return menu;
}

// The press of a round button: a quick squash one way, the other, and back to `rest` (x and y).
void squash(engine::Node* item, engine::Vec2 first, engine::Vec2 second, float rest) {
    // Three steps of 0.1 seconds make the press last 0.3 seconds. The scales are absolute, so a
    // caller whose item is not at size 1 has to pass values already multiplied by its size. The
    // closing nullptr ends the argument list of applySequence.
    constexpr float kStep = 0.1f;
    item->runAction(QelSequence::applySequence(QelScaleTo::applyScale(kStep, first.x, first.y),
                                               QelScaleTo::applyScale(kStep, second.x, second.y),
                                               QelScaleTo::applyScale(kStep, rest), nullptr));
}

// The settings panel's own buttons squash from their size of 0.95 and stay a little smaller.
void squashPanelItem(engine::Node* item) {
    squash(item, {0.9f, 0.85f}, {0.85f, 0.9f}, 0.85f);
}

void setMenuEnabled(QelButton* menu, bool enabled) {
    if (menu)
        menu->applyEnabled(enabled);
}

void setMenuHidden(QelButton* menu, bool hidden) {
    if (menu)
        menu->applyHidden(hidden);
}

// Every menu that BTN_ENABLE and BTN_DISBLE switch; those made by later steps may still be null.
std::array<QelButton*, 11> switchedMenus(const Brenvik_Phase1& scene) {
    // The array's size is written out as 11. Adding a twelfth menu without raising it does not
    // compile, while removing one without lowering it leaves a null at the end, which
    // setMenuEnabled skips. The QelBeganMenu pointers convert to QelButton by themselves here,
    // because the element type is stated.
    return {scene.Shower_Menu,    scene.Tube_Menu,   scene.Vaccume_Menu, scene.Tissue_Menu,
            scene.Injection_Menu, scene.Cotton_Menu, scene.Plucker_Menu, scene.PluckerCotton_Menu,
            scene.Next_Menu,      scene.Prev_Menu,   scene.Gift_Menu};
}

// The instrument menus with a switch of their own (the mouth plate and the torch) stop hearing touches
// while the settings panel is open, without losing that switch.
void setOwnSwitchMenusHearTouches(const Brenvik_Phase1& scene, bool hear) {
    // The casts give both entries the same type, which a braced list in a range-for needs. Going
    // through applyTouchEnabled rather than applyEnabled leaves each menu's enabled state as it
    // was.
    for (QelButton* menu :
         {static_cast<QelButton*>(scene.MouthPlate_Menu), static_cast<QelButton*>(scene.Torch_Menu)}) {
        if (menu)
            menu->applyTouchEnabled(hear);
    }
}

void leaveToPatientSelection(float fadeSeconds) {
    SceneChange::replaceWith(Character_Selection_Screen::scene(), fadeSeconds);
}

}  // namespace

engine::Scene* Brenvik_Phase1::scene() {
    engine::Scene* scene = engine::Scene::create();
    // If create() yields null, the scene is still returned, only empty, so a caller gets a scene
    // either way.
    if (Brenvik_Phase1* layer = create())
        scene->addChild(layer);
    return scene;
}

Brenvik_Phase1* Brenvik_Phase1::create() {
    return engine::createAutoreleased<Brenvik_Phase1>();
}

// No node is deleted by hand, since the scene graph owns them all; Loaded_Screens goes with the
// layer as an ordinary member.
Brenvik_Phase1::~Brenvik_Phase1() = default;

bool Brenvik_Phase1::init() {
    // A failed base init returns before anything is loaded, built or scheduled.
    if (!Layer::init())
        return false;
    Screens_Load();
    ScaleMyView_Init();
    // Scheduled without an interval, so it runs every frame, as hi does below; the blinking passes
    // an interval of its own.
    QelTimer::QelSchedule(this, engine::method(&Brenvik_Phase1::ScaleMyView));
    is_main_screen = false;
    Variable_Initialization();
    Language_Button_Create();
    Active_Tool = Tool::kNone;
    Panel_Page = PanelPage::kBeforeTorch;
    Torch_On = false;
    JoyStick_Open = false;
    Gift_Chosen = false;
    Panel_First_Show = true;
    setTouchEnabled(true);
    setKeypadEnabled(true);
    Win_Size = engine::Director::shared().getWinSize();
    Backdrop_Create();
    Patient_Layers_Create();
    Character_Create();
    Character_Position();
    // Creation comes before hiding: Injury_Visible_False works on what Injury_Create has just
    // made.
    Injury_Create();
    Injury_Visible_False();
    Panel_Navigation_Create();
    Setting_Panel_Create();
    QelSound::playEffect("hey doctor can you help me plz.mp3");
    // Has to follow Character_Create, which provides the eyelids that the blinking moves.
    Eye_Blinking_Start();
    NextViewPanel_Create();
    demoClass::QelPromotion_ShowHomeScreenPopup(false);
    QelTimer::QelSchedule(this, engine::method(&Brenvik_Phase1::hi));
    return true;
}

void Brenvik_Phase1::Screens_Load() {
    Loaded_Screens.load("surgery");
    Loaded_Screens.load("surgery room");
    // The first two names are fixed, while this one depends on the patient being treated and is
    // asked for each time the scene is built.
    Loaded_Screens.load(PatientPictures::screen());
}

void Brenvik_Phase1::Variable_Initialization() {
    Active_Tool = Tool::kNone;
    MouthPlate_Active = false;
    MouthPlate_Placed = false;
}

void Brenvik_Phase1::ScaleMyView_Init() {
    ViewScale::ScaleMyView_Init(this);
}

void Brenvik_Phase1::ScaleMyView(float) {
    ViewScale::ScaleMyView(this);
}

void Brenvik_Phase1::hi(float) {
    demoClass::QelPromotion_HideMoreButton();
}

// --- Building ------------------------------------------------------------------------------------------

// Kept far outside the window: the surgery scene offers no language choice on screen.
void Brenvik_Phase1::Language_Button_Create() {
    Language_Item = imageButton("languagemulti.png", this, engine::method(&Brenvik_Phase1::onmulticlick));
    Language_Item->applyTag(kLanguageItemTag);
    Language_Menu = centredMenu(this, Language_Item, canvas::point(Parking::kLanguageButton),
                                canvas::meanScale(), kLanguageMenuZ);
}

void Brenvik_Phase1::Backdrop_Create() {
    // The backdrop and the chair are stretched separately in x and y, so they follow the window's
    // shape. Buttons take the single meanScale instead and keep their proportions.
    Play_Bg = QelImage::imageAdd(this, "PlayAreBg.png", canvas::x(384), canvas::y(512));
    Play_Bg->applyScaleX(canvas::scaleX());
    Play_Bg->applyScaleY(canvas::scaleY());
    Play_Chair = QelImage::imageAdd(this, "PlayAreChair.png", canvas::x(378), canvas::y(141));
    Play_Chair->applyScaleX(canvas::scaleX());
    Play_Chair->applyScaleY(canvas::scaleY());
}

void Brenvik_Phase1::Patient_Layers_Create() {
    Char_Body_Layer = QelLayer::layerAdd(this);
    Char_Face_Layer = QelLayer::layerAdd(this);
    Char_Eye_Layer = QelLayer::layerAdd(this);
    Char_Mouth_Layer = QelLayer::layerAdd(this);
}

void Brenvik_Phase1::Panel_Navigation_Create() {
    const float scale = canvas::meanScale();
    Next_Item = QelButtonImage::imageAdd("BTN_Next.png", "BTN_Next.png", this,
                                         engine::method(&Brenvik_Phase1::BTN_NextAction));
    Next_Item->applyScale(scale);
    Next_Menu = QelButton::btnAdd(Next_Item, this, canvas::x(635), canvas::y(950));
    reorderChild(Next_Menu, kNavigationMenuZ);
    Prev_Item = QelButtonImage::imageAdd("BTN_Previous.png", "BTN_Previous.png", this,
                                         engine::method(&Brenvik_Phase1::BTN_PrevAction));
    Prev_Item->applyScale(scale);
    // The previous arrow is built at x = -200, beyond the left edge, whereas the next arrow is
    // built at 635, inside the window.
    Prev_Menu = QelButton::btnAdd(Prev_Item, this, canvas::x(-200), canvas::y(950));
    reorderChild(Prev_Menu, kNavigationMenuZ);
}

void Brenvik_Phase1::Setting_Panel_Create() {
    Setting_Item =
        imageButton("Setting_setting.png", this, engine::method(&Brenvik_Phase1::fun_SettingAction));
    Setting_Menu =
        centredMenu(this, Setting_Item, canvas::point(-260, 325), canvas::meanScale(), kSettingMenuZ);

    const engine::Vec2 centre = canvas::point(384, 512);
    Popup_Bg = QelImage::imageAdd(this, "Custom_Popup_Bg.png", centre.x, centre.y);
    Popup_Bg->applyScale(canvas::meanScale() * 1.5f);
    Popup_Frame = QelImage::imageAdd(this, "Popup_frame.png", centre.x, centre.y);
    Popup_Frame->applyColor(181, 68, 162);
    Popup_Canvas = QelImage::imageAdd(this, "Popup_canvas.png", centre.x, centre.y);
    Popup_Canvas->applyColor(168, 243, 250);
    // All three pictures are made once and stay in the scene; opening and closing the panel only
    // changes whether they are hidden.
    for (QelImage* image : {Popup_Bg, Popup_Frame, Popup_Canvas}) {
        reorderChild(image, kPopupZ);
        image->applyHidden(true);
    }

    Setting_Home_Item =
        imageButton("Setting_menu.png", this, engine::method(&Brenvik_Phase1::fun_MenuAction));
    // These three offsets are only starting places. fun_SettingAction moves the items into one row
    // at x = -90, 0 and 90 each time the panel opens, so a change of layout belongs there.
    Setting_Home_Menu = centredMenu(this, Setting_Home_Item, {-90, -115}, kPopupItemScale, kPopupMenuZ);
    // Sound may have been switched off before this scene was built, so the first picture is chosen
    // from status_sound: 1 is on, 0 is off.
    const char* soundImage = status_sound == 1 ? kSoundOnImage : kSoundOffImage;
    Setting_Sound_Item = imageButton(soundImage, this, engine::method(&Brenvik_Phase1::fun_SoundAction));
    Setting_Sound_Menu = centredMenu(this, Setting_Sound_Item, {0, -115}, kPopupItemScale, kPopupMenuZ);
    Setting_Close_Item =
        imageButton("Choose_back.png", this, engine::method(&Brenvik_Phase1::fun_backAction));
    Setting_Close_Menu = centredMenu(this, Setting_Close_Item, {0, -190}, kPopupItemScale, kPopupMenuZ);
    // Comes last because the method uses all three panel menus without a null check.
    Setting_Panel_Menus_Show(false);
}

void Brenvik_Phase1::Eye_Blinking_Start() {
    // Stops any eyelid movement under way, so that it does not run on together with the blink
    // started next.
    for (QelImage* eyelid : {Char_Eye_L, Char_Eye_R}) {
        if (eyelid)
            eyelid->stopAllActions();
    }
    // The timer first fires after a full interval, so this direct call gives the first blink at
    // once and the next one 5 seconds later.
    EyeBlinkingExpression();
    QelTimer::QelSchedule(this, engine::method(&Brenvik_Phase1::EyeBlinkingExpression), kBlinkInterval);
}

// --- Settings panel ------------------------------------------------------------------------------------

void Brenvik_Phase1::fun_SettingAction(engine::Ref*) {
    QelSound::playEffect(kButtonSound);
    // Also hides the settings button and both page arrows through SettingHide. The panel's own
    // three menus are not among the switched ones, so they can be shown further down.
    BTN_DISBLE();
    Popup_Canvas->applyScaleY(kOpenPanelHeight);
    Popup_Frame->applyScaleY(kOpenPanelHeight);
    Setting_Home_Item->applyPosition(-90, 0);
    Setting_Sound_Item->applyPosition(0, 0);
    Setting_Close_Item->applyPosition(90, 0);
    const float mean = canvas::meanScale();
    // The settings button was built at meanScale, so each step is a multiple of it. With a mean of
    // 2 it goes to (1.8, 1.7), then (1.7, 1.8), and back to 2.
    squash(Setting_Item, {mean * 0.9f, mean * 0.85f}, {mean * 0.85f, mean * 0.9f}, mean);
    // The layer hears touches apart from the menus, so disabling buttons alone would still let a
    // finger drag an instrument behind the panel.
    setTouchEnabled(false);
    setOwnSwitchMenusHearTouches(*this, false);
    Setting_Menu->applyEnabled(false);
    Setting_Panel_Menus_Show(true);
    for (QelImage* image : {Popup_Bg, Popup_Frame, Popup_Canvas})
        image->applyHidden(false);
}

void Brenvik_Phase1::fun_backAction(engine::Ref*) {
    QelSound::playEffect(kButtonSound);
    squashPanelItem(Setting_Close_Item);
    // Enables every switched menu without looking at its state before the panel opened. A menu
    // that has to stay disabled across a visit to the panel must be kept out of switchedMenus, as
    // the mouth plate and torch menus are.
    BTN_ENABLE();
    Setting_Menu->applyEnabled(true);
    for (QelImage* image : {Popup_Bg, Popup_Canvas, Popup_Frame})
        image->applyHidden(true);
    Setting_Panel_Menus_Show(false);
    setOwnSwitchMenusHearTouches(*this, true);
    setTouchEnabled(true);
}

void Brenvik_Phase1::Setting_Panel_Menus_Show(bool shown) {
    for (QelButton* menu : {Setting_Close_Menu, Setting_Home_Menu, Setting_Sound_Menu}) {
        // Hiding and disabling go together, so the buttons of a closed panel take no presses.
        menu->applyHidden(!shown);
        menu->applyEnabled(shown);
    }
}

// The switch is not stored: every launch starts with sound on.
void Brenvik_Phase1::fun_SoundAction(engine::Ref*) {
    squashPanelItem(Setting_Sound_Item);
    if (status_sound == 1) {
        Setting_Sound_Item->changeNormalImage(kSoundOffImage);
        Setting_Sound_Item->changeSelectedImage(kSoundOffImage);
        // Music is paused, not stopped, so that resumeMusic can carry on with it. Effects are
        // muted by volume, which lets the rest of the scene go on calling playEffect without
        // asking status_sound.
        QelSound::pauseMusic();
        QelSound::applyEffectsVolume(0);
        status_sound = 0;
    } else {
        QelSound::playEffect(kButtonSound);
        Setting_Sound_Item->changeNormalImage(kSoundOnImage);
        Setting_Sound_Item->changeSelectedImage(kSoundOnImage);
        QelSound::resumeMusic();
        // The volume has to return to 1 before the next sound, or that sound would start at the 0
        // set by the other branch.
        QelSound::applyEffectsVolume(1);
        QelSound::playEffect("more button.mp3");
        status_sound = 1;
    }
}

void Brenvik_Phase1::fun_MenuAction(engine::Ref*) {
    QelSound::playEffect(kButtonSound);
    squashPanelItem(Setting_Home_Item);
    // The panel is left open and nothing is switched back on, so the layer and the instruments
    // stay deaf to touches during the one-second fade.
    leaveToPatientSelection(kLeaveFadeSeconds);
}

void Brenvik_Phase1::onmulticlick(engine::Ref*) {
    LanguageSelection::openOver(this, lng1);
}

void Brenvik_Phase1::onKeyBack() {
    // While the language choice is open, the back key closes only that. The next press leaves the
    // scene, without a fade, unlike the home button.
    if (isOpenMore == 1) {
        LanguageSelection::closeOver(this, lng1);
        return;
    }
    leaveToPatientSelection(0);
}

// Every way out (the back key, the home button, a language choice) replaces the scene, and this is the
// first the scene hears of it: the loops it started stop before the next scene starts, whatever was in play.
// One-shot sounds may finish. The host's more button belongs to the next screen from now on: through the
// home button's fade, hiding it every frame would hide it again after patient selection has shown it.
void Brenvik_Phase1::onExitTransitionDidStart() {
    Layer::onExitTransitionDidStart();
    QelTimer::QelUnschedule(this, engine::method(&Brenvik_Phase1::hi));
    // An id whose loop never started is still 0 here. A new looping sound needs its id in this
    // list, or it would play on into the next scene.
    for (const engine::EffectId loop :
         {Shower_Sound, Vaccume_Sound, Tissue_Sound, Cotton_Sound, PluckerCotton_Sound, Zoom_Sound_Id}) {
        QelSound::stopEffectIfSounding(loop);
    }
}

// --- All buttons at once -------------------------------------------------------------------------------

void Brenvik_Phase1::SettingShow() {
    setMenuHidden(Setting_Menu, false);
    setMenuEnabled(Setting_Menu, true);
    // The arrows are only shown or hidden here. Whether they can be pressed is set by BTN_ENABLE
    // and BTN_DISBLE, whose list includes them, while the settings button is not in that list and
    // is switched here.
    setMenuHidden(Next_Menu, false);
    setMenuHidden(Prev_Menu, false);
}

void Brenvik_Phase1::SettingHide() {
    setMenuHidden(Setting_Menu, true);
    setMenuEnabled(Setting_Menu, false);
    setMenuHidden(Next_Menu, true);
    setMenuHidden(Prev_Menu, true);
}

void Brenvik_Phase1::BTN_ENABLE() {
    SettingShow();
    for (QelButton* menu : switchedMenus(*this))
        setMenuEnabled(menu, true);
    JoyStick_Drag_Enabled = true;
    if (Language_Menu)
        Language_Menu->applyTouchEnabled(true);
}

void Brenvik_Phase1::BTN_DISBLE() {
    SettingHide();
    for (QelButton* menu : switchedMenus(*this))
        setMenuEnabled(menu, false);
    JoyStick_Drag_Enabled = false;
}
