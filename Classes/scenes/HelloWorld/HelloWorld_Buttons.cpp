#include "engine/base/log.h"
#include "layout/ReferenceCanvas.h"
#include "layout/ScalePop.h"
#include "scenes/Character_Selection_Screen/Character_Selection_Screen.h"
#include "scenes/HelloWorld/HelloWorld.h"
#include "scenes/HelloWorld/HelloWorld_Data.h"
#include "shell/AppGlobals.h"
#include "shell/SceneChange.h"
#include "toolkit/QelAction.h"
#include "toolkit/QelActionComposite.h"
#include "toolkit/QelActionEase.h"
#include "toolkit/QelButton.h"
#include "toolkit/QelButtonImage.h"
#include "toolkit/QelSound.h"

// The title screen's buttons: play flies in and leads to patient selection, sound switches the sound, and
// settings shows or hides the sound button, which keeps its state across visits.

namespace {

namespace canvas = ReferenceCanvas;
namespace data = HelloWorldData;

const char* const kButtonSound = "other button.mp3";
const char* const kSoundOnImage = "Btn_SoundOn.png";
const char* const kSoundOffImage = "Btn_SoundOff.png";

QelButtonImage* imageButton(const char* image, HelloWorld* target, engine::SenderMethod callback,
                            float scale) {
    QelButtonImage* item = QelButtonImage::imageAdd(image, image, target, callback);
    item->applyScale(scale);
    return item;
}

// A menu at a reference point, raised by the tall-screen offset.
QelButton* menuAt(QelButtonImage* item, HelloWorld* parent, engine::Vec2 reference, float offsetY) {
    const engine::Vec2 at = canvas::point(reference.x, reference.y);
    return QelButton::btnAdd(item, parent, at.x, at.y + offsetY);
}

// A button popping in after `delay`, each step bouncing.
void popIn(engine::Node* item, float delay) {
    item->runAction(QelSequence::applySequence(QelDelayTime::applyDelayTime(delay),
                                               scalePop(data::kPopIn, canvas::meanScale(), true), nullptr));
}

}  // namespace

void HelloWorld::Buttons_Create() {
    const float mean = canvas::meanScale();
    Play_Item = imageButton("Btn_Play.png", this, engine::method(&HelloWorld::PlayAction), mean);
    Play_Menu = menuAt(Play_Item, this, data::kPlayStart, -float(I5_Height));
    Sound_Item = imageButton(kSoundOnImage, this, engine::method(&HelloWorld::SoundAction), 0);
    Sound_Menu = menuAt(Sound_Item, this, data::kSoundMade, float(I5_Height));
    reorderChild(Sound_Menu, data::kFrontZ);
    Setting_Item = imageButton("Setting_setting.png", this, engine::method(&HelloWorld::SettingAction), 0);
    Setting_Menu = menuAt(Setting_Item, this, data::kSetting, float(I5_Height));
    reorderChild(Setting_Menu, data::kFrontZ);
}

// Both pop in once the title is down, unless the player put the sound button away on an earlier visit:
// then settings pops in at once and the sound button stays away.
void HelloWorld::Buttons_Pop_In() {
    if (MainScreen_Setting_Tag) {
        popIn(Setting_Item, data::kSettingPopDelay);
        popIn(Sound_Item, data::kSoundPopDelay);
    } else {
        popIn(Setting_Item, 0);
    }
}

void HelloWorld::Play_Button_Fly_In() {
    engine::Array* flight = engine::Array::create();
    flight->addObject(QelDelayTime::applyDelayTime(data::kPlayDelay));
    for (const data::Flight& leg : data::kPlayFlight)
        flight->addObject(QelMoveTo::applyMove(leg.seconds, canvas::x(leg.to.x), canvas::y(leg.to.y)));
    Play_Menu->runAction(QelSequence::applyWithArray(flight));
}

// The sound as the last visit left it: on, with the music resumed at full volume, or off.
void HelloWorld::Sound_State_Apply() {
    if (status_sound == 1) {
        Sound_Button_Show(kSoundOnImage);
        QelSound::resumeMusic();
        QelSound::applyEffectsVolume(1.0f);
        QelSound::applyMusicVolume(1.0f);
    } else {
        Sound_Button_Show(kSoundOffImage);
        QelSound::pauseMusic();
        QelSound::applyEffectsVolume(0.0f);
    }
}

void HelloWorld::Sound_Button_Show(const char* image) {
    Sound_Item->changeNormalImage(image);
    Sound_Item->changeSelectedImage(image);
}

void HelloWorld::Button_Enable() {
    Title_Tap_Enabled = true;
    for (QelButton* menu : {Play_Menu, Sound_Menu, Setting_Menu})
        menu->applyEnabled(true);
}

void HelloWorld::Button_Disable() {
    for (QelButton* menu : {Play_Menu, Sound_Menu, Setting_Menu})
        menu->applyEnabled(false);
}

void HelloWorld::PlayAction(engine::Ref*) {
    engine::log(" Play Action ");
    Play_Item->applyAction(scalePop(data::kPressed, canvas::meanScale()));
    QelSound::stopAllEffects();
    QelSound::playEffect("play button.mp3");
    SceneChange::replaceWith(Character_Selection_Screen::scene(), data::kPlayFadeSeconds);
}

void HelloWorld::SoundAction(engine::Ref*) {
    // Put away, it may still be collapsing under the finger: its pop would bring it back to full size
    // while the setting says it is away, and the sound would switch behind a button that is going.
    if (!MainScreen_Setting_Tag)
        return;
    engine::log(" Sound Action ");
    Sound_Item->applyAction(scalePop(data::kPressed, canvas::meanScale()));
    QelSound::playEffect(kButtonSound);
    if (status_sound != 0) {
        Sound_Button_Show(kSoundOffImage);
        QelSound::pauseMusic();
        QelSound::applyEffectsVolume(0.0f);
    } else {
        Sound_Button_Show(kSoundOnImage);
        QelSound::resumeMusic();
        QelSound::applyEffectsVolume(1.0f);
    }
    status_sound = status_sound == 0 ? 1 : 0;
}

// Shows the sound button again, or puts it away by flattening it to no height.
void HelloWorld::SettingAction(engine::Ref*) {
    QelSound::stopAllEffects();
    QelSound::playEffect(kButtonSound);
    engine::log(" Setting Action ");
    const float mean = canvas::meanScale();
    Setting_Item->applyAction(scalePop(data::kSettingPressed, mean));
    Sound_Item->stopAllActions();
    if (!MainScreen_Setting_Tag) {
        MainScreen_Setting_Tag = true;
        popIn(Sound_Item, 0);
    } else {
        MainScreen_Setting_Tag = false;
        Sound_Item->runAction(
            QelSequence::applySequence(scalePop(data::kPopAway, mean, true),
                                       QelEaseBounce::applyEaseBounce(QelScaleTo::applyScale(
                                           data::kFlattenSeconds, canvas::scaleX(), 0)),
                                       nullptr));
    }
}
