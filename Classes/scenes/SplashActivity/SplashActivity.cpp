/*
 * Builds one of two layouts by the window's proportions, then waits for a touch to end inside the
 * play picture. Both layouts fill the same two image members, and the touch code relies on
 * Play_Image being set by whichever one ran. Every touch handler goes through Follow first, which
 * keeps Touch_Point in the layer's space for that test. Meanwhile a scheduled step keeps applying
 * the view scaling to the layer.
 */
#include "scenes/SplashActivity/SplashActivity.h"

#include "engine/app/director.h"
#include "engine/base/log.h"
#include "engine/input/touch.h"
#include "host/demo_class.h"
#include "scenes/HelloWorld/HelloWorld.h"
#include "scenes/SplashActivity/SplashActivity_Data.h"
#include "shell/SceneChange.h"
#include "shell/ViewScale.h"
#include "toolkit/QelImage.h"
#include "toolkit/QelSound.h"
#include "toolkit/QelTimer.h"

// The splash, built for the window's shape; a tap that ends on the play picture starts the music and the
// title screen.

namespace {

namespace data = SplashData;

}  // namespace

engine::Scene* SplashActivity::scene() {
    return SceneChange::sceneHolding<SplashActivity>();
}

SplashActivity* SplashActivity::create() {
    return engine::createAutoreleased<SplashActivity>();
}

bool SplashActivity::init() {
    if (!Layer::init())
        return false;
    Loaded_Screens.load("splash");
    setKeypadEnabled(true);
    setTouchEnabled(true);
    Win_Size = engine::Director::shared().getWinSize();
    demoClass::QelPromotion_HideMoreButton();
    // A square window takes the landscape layout, since the height must be strictly greater.
    if (Win_Size.height > Win_Size.width) {
        Portrait_Create();
    } else {
        Landscape_Create();
    }
    QelTimer::QelSchedule(this, engine::method(&SplashActivity::ScaleMyViewBottomAds));
    return true;
}

void SplashActivity::Portrait_Create() {
    Scale_X = Win_Size.width / 768;
    Scale_Y = Win_Size.height / 1024;
    Splash_Image = QelImage::imageAdd(this, data::kPortraitSplash, Win_Size.width / 2, Win_Size.height / 2);
    // At 320 points wide this is 0.9 * 320 / 768 = 0.375, while the height keeps the full factor.
    Splash_Image->applyScaleX(data::kPortraitSplashWidth * Scale_X);
    Splash_Image->applyScaleY(Scale_Y);
    // The y place follows the window's width, not Scale_Y: at 320 by 480 the picture stands at
    // about (165.8, 73.75), and a taller window of the same width leaves it there.
    Play_Image = QelImage::imageAdd(this, data::kPlay, Scale_X * data::kPortraitPlay.x,
                                    Win_Size.width / 1024 * data::kPortraitPlay.y);
    Play_Image->applyScaleX(Scale_X);
    Play_Image->applyScaleY(Scale_Y);
}

void SplashActivity::Landscape_Create() {
    Scale_X = Win_Size.width / 1024;
    Scale_Y = Win_Size.height / 768;
    Splash_Image = QelImage::imageAdd(this, data::kLandscapeSplash, Win_Size.width / 2, Win_Size.height / 2);
    Splash_Image->applyScaleX(Scale_X);
    Splash_Image->applyScaleY(Scale_Y);
    // Here each axis uses its own factor: a 480 by 320 window puts the picture at about (252.2,
    // 84.6).
    Play_Image = QelImage::imageAdd(this, data::kPlay, Scale_X * data::kLandscapePlay.x,
                                    Scale_Y * data::kLandscapePlay.y);
    Play_Image->applyScaleX(Scale_X);
    Play_Image->applyScaleY(Scale_Y);
}

void SplashActivity::ScaleMyViewBottomAds(float) {
    ViewScale::ScaleMyViewBottomAds(this);
}

void SplashActivity::ScaleMyViewTopAds(float) {
    ViewScale::ScaleMyViewTopAds(this);
}

// --- Touches: only where a touch ends counts ------------------------------------------------------------

void SplashActivity::Follow(const engine::TouchList& touches) {
    const engine::Vec2 world = engine::Director::shared().convertToGL(touches.front()->getLocationInView());
    // The second conversion, from world to layer space, keeps the point comparable with the play
    // picture's box when the layer itself is scaled or moved.
    Touch_Point = convertToNodeSpace(world);
}

void SplashActivity::onTouchesBegan(const engine::TouchList& touches) {
    Follow(touches);
}

void SplashActivity::onTouchesMoved(const engine::TouchList& touches) {
    Follow(touches);
}

void SplashActivity::onTouchesEnded(const engine::TouchList& touches) {
    Follow(touches);
    // Where the touch began is not checked, so a finger that lands elsewhere and slides onto the
    // picture counts too.
    if (Play_Image->boundingBox().containsPoint(Touch_Point)) {
        QelSound::playMusic(data::kMusic, true);
        QelSound::applyMusicVolume(data::kMusicVolume);
        // Touch_Point is still read by the last log line, so the layer must outlive this call.
        SceneChange::replaceWith(HelloWorld::scene());
        engine::logDebug("method called");
    }
    engine::logDebug("ccp(POSX*%2.0f,POSY*%2.0f)", Touch_Point.x, Touch_Point.y);
}

// The splash stays; the host hears of the key.
void SplashActivity::onKeyBack() {
    demoClass::getInstance();
}
