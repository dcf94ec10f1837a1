#include "demo/demo_app.h"

#include "demo/demo_scene.h"
#include "engine/app/director.h"
#include "engine/audio/audio_engine.h"

namespace demo {

bool DemoApp::applicationDidFinishLaunching() {
    engine::Director& director = engine::Director::shared();
    director.setDesignResolutionSize({320, 480}, engine::ResolutionPolicy::FillAndCrop);
    director.runWithScene(DemoScene::create(DemoScene::Mood::Day));
    return true;
}

void DemoApp::applicationDidEnterBackground() {
    engine::Director::shared().stopAnimation();
    engine::AudioEngine::shared().pauseMusic();
    engine::AudioEngine::shared().pauseAllEffects();
}

void DemoApp::applicationWillEnterForeground() {
    engine::Director::shared().startAnimation();
    engine::AudioEngine::shared().resumeMusic();
    engine::AudioEngine::shared().resumeAllEffects();
}

void startDemo() {
    static DemoApp application;
    application.launch();
}

}  // namespace demo
