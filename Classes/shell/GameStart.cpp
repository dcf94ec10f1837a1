#include "shell/GameStart.h"

#include <memory>

#include "host/renderer_start.h"
#include "shell/GameApp.h"

namespace GameStart {

namespace {

// Never destroyed with the process's statics: the application must not outlive the stored settings.
std::unique_ptr<GameApp>& application() {
    static auto* running = new std::unique_ptr<GameApp>();
    return *running;
}

}  // namespace

void registerGame() {
    engine::setApplicationInfo(GameApp::info());
    brenvik::setApplicationStarter(launchGame);
}

void launchGame() {
    // Only one application exists at a time.
    application().reset();
    application() = std::make_unique<GameApp>();
    application()->launch();
}

void shutdown() {
    application().reset();
}

}  // namespace GameStart
