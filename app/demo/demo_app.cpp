/*
 * Takes the demo from registration to its first page and through pauses. registerDemo hands over
 * startDemo, whose launch leads to applicationDidFinishLaunching and page 0. The two background
 * callbacks then stop and restart animation, music and effects.
 */
#include "demo/demo_app.h"

#include "demo/demo_pages.h"
#include "engine/app/director.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/application_info.h"
#include "host/renderer_start.h"

namespace demo {

bool DemoApp::applicationDidFinishLaunching() {
    engine::Director::shared().runWithScene(makePage(0));
    return true;
}

void DemoApp::applicationDidEnterBackground() {
    // These three calls pair with the three in applicationWillEnterForeground; one added here
    // without its partner there would leave something stopped after the return.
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

void registerDemo() {
    // Its scenes are laid out for a phone held upright, as small as the smallest one.
    engine::setApplicationInfo(
        {.name = "Engine demo", .dataFolderName = "engine-demo", .designSize = {320, 480}, .iconFile = ""});
    brenvik::setApplicationStarter(startDemo);
}

}  // namespace demo
