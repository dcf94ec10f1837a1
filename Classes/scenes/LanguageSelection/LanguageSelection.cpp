#include "scenes/LanguageSelection/LanguageSelection.h"

#include <functional>
#include <string>

#include "engine/base/log.h"
#include "engine/input/touch.h"
#include "engine/store/settings_store.h"
#include "host/demo_class.h"
#include "layout/ReferenceCanvas.h"
#include "scenes/HelloWorld/HelloWorld.h"
#include "scenes/LanguageSelection/LanguageSelection_Data.h"
#include "shell/AppGlobals.h"
#include "shell/SceneChange.h"
#include "shell/StoredSettingsKeys.h"
#include "toolkit/QelButton.h"
#include "toolkit/QelButtonImage.h"
#include "toolkit/QelImage.h"
#include "toolkit/QelSound.h"
#include "toolkit/QelString.h"
#include "toolkit/QelTimer.h"

// The language chooser: built over the screen that opened it, closed, or a language chosen.

namespace {

namespace canvas = ReferenceCanvas;
namespace data = LanguageSelectionData;

// A button showing the same image whether pressed or not, in a plain menu of its own at `at` (window
// points).
QelButton* ownMenu(LanguageSelection* chooser, QelButtonImage* item, engine::Vec2 at) {
    return QelButton::btnAdd(item, chooser, at.x, at.y);
}

QelButtonImage* chooserButton(LanguageSelection* chooser, const std::string& image, int tag, float scale) {
    QelButtonImage* item = QelButtonImage::imageAdd(image, image, chooser,
                                                    engine::method(&LanguageSelection::Button_TouchMethod));
    item->applyTag(tag);
    item->applyScale(scale);
    return item;
}

engine::Vec2 touchLocation(const engine::TouchList& touches) {
    return touches.front()->getLocation();
}

// Stores a setting at once, as the choice must survive a kill; false when the file could not be written.
bool storeNow(const std::function<void(engine::SettingsStore&)>& set) {
    engine::SettingsStore& store = engine::SettingsStore::shared();
    set(store);
    return store.flush();
}

}  // namespace

engine::Scene* LanguageSelection::scene() {
    return SceneChange::sceneHolding<LanguageSelection>();
}

LanguageSelection* LanguageSelection::create() {
    return engine::createAutoreleased<LanguageSelection>();
}

LanguageSelection::~LanguageSelection() {
    if (LanguageSelection** kept = Kept_In())
        *kept = nullptr;
}

LanguageSelection** LanguageSelection::Kept_In() const {
    for (LanguageSelection** opened : {&lng, &lng1, &lng2}) {
        if (*opened == this)
            return opened;
    }
    return nullptr;
}

// A screen can be replaced while its chooser is open (the patient touched just before the language button,
// the zoom view's back key under the chooser): the next screen must not take a chooser for open that went
// with the last one, or its first back key would close nothing.
void LanguageSelection::onExit() {
    Layer::onExit();
    if (Kept_In())
        isOpenMore = 0;
}

void LanguageSelection::openOver(engine::Node* screen, LanguageSelection*& opened) {
    isOpenMore = 1;
    QelSound::playEffect("other button.mp3");
    opened = create();
    if (opened)
        screen->addChild(opened, data::kOverEverythingZ);
}

void LanguageSelection::closeOver(engine::Node* screen, LanguageSelection*& opened) {
    isOpenMore = 0;
    if (opened && opened->getParent() == screen)
        screen->removeChild(opened);
    opened = nullptr;
}

LanguageSelection::OpenerButton LanguageSelection::openerButton(engine::Layer* screen, engine::Vec2 offset,
                                                                engine::SenderMethod pressed) {
    const char* const image = "languagemulti.png";
    QelButtonImage* item = QelButtonImage::imageAdd(image, image, screen, pressed);
    item->applyScale(canvas::meanScale());
    item->applyTag(data::kOpenerButtonTag);
    const engine::Vec2 at = canvas::point(offset.x, offset.y);
    item->applyPosition(at.x, at.y);
    QelButton* menu = QelButton::btnAdd(item, screen);
    screen->reorderChild(menu, data::kOpenerButtonZ);
    return {item, menu};
}

bool LanguageSelection::init() {
    if (!Layer::init())
        return false;
    Loaded_Screens.load("chooser");
    setTouchEnabled(true);
    Win_Size = canvas::window();
    Scale_X = canvas::scaleX();
    Scale_Y = canvas::scaleY();
    const float mean = (Scale_X + Scale_Y) / 2;

    Background_Item = chooserButton(this, "PopUp_Bg.png", data::kBackgroundTag, 1);
    Background_Item->setScale(Scale_X, Scale_Y);
    // The background's pictures are half transparent; the box on it is not.
    for (engine::Node* picture : {Background_Item->getNormalImage(), Background_Item->getSelectedImage()})
        picture->setOpacity(data::kBackgroundOpacity);
    Background_Menu = ownMenu(this, Background_Item, {Win_Size.width / 2, Win_Size.height / 2});
    const engine::Size content = Background_Item->getContentSize();
    QelImage::imageAdd(Background_Item, "PopUp_Box.png", content.width / 2, content.height / 2);

    Close_Item = chooserButton(this, "PopUp_Close.png", data::kCloseTag, mean);
    Close_Menu = ownMenu(this, Close_Item, canvas::point(data::kClose.x, data::kClose.y));

    for (int id = 0; id < Languages::kWithTexts; ++id) {
        const std::string image = QelString::stringWithFormat("Language_%d.png", id)->fetchstring();
        Language_Item[id] = chooserButton(this, image, id, data::kLanguageScale * mean);
        const engine::Vec2 place = data::kLanguagePlaces[id];
        Language_Menu[id] = ownMenu(this, Language_Item[id], canvas::point(place.x, place.y));
    }
    demoClass::QelPromotion_HideMoreButton();
    return true;
}

// --- Touches: the buttons' menus take every touch; the layer's own handlers only note them --------------

void LanguageSelection::onTouchesBegan(const engine::TouchList& touches) {
    Touch_Point = touchLocation(touches);
}

void LanguageSelection::onTouchesMoved(const engine::TouchList& touches) {
    Touch_Point = touchLocation(touches);
}

void LanguageSelection::onTouchesEnded(const engine::TouchList& touches) {
    Touch_Point = touchLocation(touches);
    engine::logDebug("X==%f ,%f", Touch_Point.x, Touch_Point.y);
}

// --- The buttons ---------------------------------------------------------------------------------------

void LanguageSelection::Button_TouchMethod(engine::Ref* item) {
    const auto* pressed = dynamic_cast<engine::Node*>(item);
    if (!pressed)
        return;
    const int tag = pressed->getTag();
    if (tag == data::kCloseTag) {
        Close();
    } else if (tag >= 0 && tag < Languages::kWithTexts) {
        Choose(tag);
    }
}

void LanguageSelection::Close() {
    QelSound::playEffect("other button.mp3");
    if (is_main_screen) {
        demoClass::QelPromotion_ShowMoreButton();
    } else {
        demoClass::QelPromotion_HideMoreButton();
    }
    isOpenMore = 0;
    Remove_Later();
}

void LanguageSelection::Choose(int languageId) {
    QelSound::playEffect("other button.mp3");
    LanguageID = languageId;
    bool stored = storeNow([](engine::SettingsStore& store) { store.setBool(kIsLocalAppLanguageKey, true); });
    stored &= storeNow([&](engine::SettingsStore& store) { store.setInt(kMyLanguageCodeKey, languageId); });
    setPosition(data::kGone);
    demoClass::My_LanguageCodeIs(languageId);
    stored &= storeNow([](engine::SettingsStore& store) { store.setInt(kIsSetLanguageManuallyKey, 1); });
    if (!stored)
        engine::log("The language chooser could not store the choice of language %d; the game goes on in it",
                    languageId);
    isOpenMore = 0;
    SceneChange::replaceWith(HelloWorld::scene());
}

// Until then the chooser stays as it is, its background still keeping touches from the screen underneath.
void LanguageSelection::Remove_Later() {
    QelTimer::QelScheduleOnce(this, engine::method(&LanguageSelection::Remove), 0);
}

void LanguageSelection::Remove(float) {
    removeFromParent();
}
