/*
 * Shows one picture stretched over the window and hands over to the title screen when a one-shot
 * timer runs out. init builds everything and arms that timer, so no touch shortens or prolongs the
 * wait. The touch handlers record the latest point, and the start of a touch also drops unused
 * textures from the shared cache.
 */
#include "scenes/LoadingScene/LoadingScene.h"

#include "engine/app/director.h"
#include "engine/base/log.h"
#include "engine/input/touch.h"
#include "engine/render/texture_cache.h"
#include "host/demo_class.h"
#include "scenes/HelloWorld/HelloWorld.h"
#include "scenes/LoadingScene/LoadingScene_Data.h"
#include "shell/AppGlobals.h"
#include "shell/SceneChange.h"
#include "toolkit/QelImage.h"
#include "toolkit/QelSound.h"
#include "toolkit/QelTimer.h"

namespace {

namespace data = LoadingData;

// Reads the first touch of the list alone, so the list must not be empty.
engine::Vec2 worldPoint(const engine::TouchList& touches) {
    return engine::Director::shared().convertToGL(touches.front()->getLocationInView());
}

}  // namespace

engine::Scene* LoadingScene::scene() {
    return SceneChange::sceneHolding<LoadingScene>();
}

LoadingScene* LoadingScene::create() {
    return engine::createAutoreleased<LoadingScene>();
}

bool LoadingScene::init() {
    if (!Layer::init())
        return false;
    Loaded_Screens.load("splash");
    demoClass::QelPromotion_HideMoreButton();
    engine::log("in main screen loading screen");
    setTouchEnabled(true);
    Win_Size = engine::Director::shared().getWinSize();
    Scale_X = Win_Size.width / 768;
    Scale_Y = Win_Size.height / 1024;
    Loading_Image = QelImage::imageAdd(this, data::kPicture, Win_Size.width / 2, Win_Size.height / 2);
    // The axes scale separately, so the picture takes the window's shape: at 320 by 480 the
    // factors are about 0.417 and 0.469.
    Loading_Image->applyScaleX(Scale_X);
    Loading_Image->applyScaleY(Scale_Y);
    reorderChild(Loading_Image, data::kPictureZ);
    // Sound counts as on from here, even if it was switched off earlier in this process; only the
    // music volume goes to zero.
    status_sound = 1;
    QelSound::applyMusicVolume(0);
    QelTimer::QelScheduleOnce(this, engine::method(&LoadingScene::goTomainscreen), data::kShownSeconds);
    return true;
}

void LoadingScene::goTomainscreen(float) {
    SceneChange::replaceWith(HelloWorld::scene());
}

// A touch changes nothing on screen; its start lets go of the pictures nothing shows.
void LoadingScene::onTouchesBegan(const engine::TouchList& touches) {
    Touch_Point = worldPoint(touches);
    engine::TextureCache::shared().removeUnusedTextures();
}

void LoadingScene::onTouchesMoved(const engine::TouchList& touches) {
    Touch_Point = worldPoint(touches);
}

void LoadingScene::onTouchesEnded(const engine::TouchList& touches) {
    Touch_Point = worldPoint(touches);
    engine::logDebug("--->  X : %3.0f  Y : %3.0f", Touch_Point.x, Touch_Point.y);
}
