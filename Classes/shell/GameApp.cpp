#include "shell/GameApp.h"

#include "engine/app/director.h"
#include "engine/base/log.h"
#include "engine/store/settings_store.h"
#include "host/demo_class.h"
#include "shell/AppGlobals.h"
#include "shell/LanguageDecision.h"
#include "shell/StartScene.h"
#include "shell/StoredSettingsKeys.h"
#include "toolkit/QelSound.h"

namespace {

void flushUnwrittenSettings() {
    engine::SettingsStore& store = engine::SettingsStore::shared();
    if (store.hasUnflushedChanges())
        store.flush();
}

}  // namespace

engine::ApplicationInfo GameApp::info() {
    return {
        .name = "Brenvik", .dataFolderName = "brenvik", .designSize = {320, 480}, .iconFile = "AppIcon.png"};
}

GameApp::~GameApp() {
    flushUnwrittenSettings();
}

bool GameApp::applicationDidFinishLaunching() {
    engine::Director& director = engine::Director::shared();
    // The view was attached by the renderer start, before the engine called us.
    ENGINE_ASSERT(director.hasView(), "the game starts without a view");

    LanguageID = LanguageDecision::DecideLanguageID();
    demoClass::My_LanguageCodeIs(LanguageID);

    director.runWithScene(StartScene::make());

    // Written at once: a launch that ends without going to the background must still leave it cleared.
    engine::SettingsStore& store = engine::SettingsStore::shared();
    store.setBool(kIsDisplayKey, false);
    store.flush();
    return true;
}

void GameApp::applicationDidEnterBackground() {
    engine::Director::shared().stopAnimation();
    if (status_sound == 1) {
        QelSound::pauseMusic();
        QelSound::pauseAllEffects();
    }
    // The app may be killed while it is away.
    flushUnwrittenSettings();
}

void GameApp::applicationWillEnterForeground() {
    engine::Director::shared().startAnimation();
    if (status_sound == 1) {
        QelSound::resumeMusic();
        QelSound::resumeAllEffects();
    }
}
