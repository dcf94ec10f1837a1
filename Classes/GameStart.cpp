/*
 * Holds the one running game and starts it when the renderer start calls the registered function;
 * the exit code stays readable afterwards.
 */
#include "GameStart.h"

#include <memory>

#include "GameApp.h"
#include "host/renderer_start.h"

namespace GameStart {

namespace {

struct Game {
    std::unique_ptr<GameApp> application;
    int exitCode = 0;
};

// Never destroyed: the application must not outlive the stored settings at the process's exit.
Game& game() {
    static Game* running = new Game();
    return *running;
}

void start(Options options) {
    engine::Director& director = engine::Director::shared();
    // Replaces whatever frame size the caller put in the options.
    options.view.frameSize = director.getFrameSize();
    Game& current = game();
    if (!director.openView(options.view)) {
        current.exitCode = 1;
        return;
    }
    // The old application is destroyed before its successor is built, so two never exist together.
    current.application.reset();
    current.application = std::make_unique<GameApp>();
    current.exitCode = current.application->run(options.frames);
}

}  // namespace

void registerWithRendererStart(const Options& options) {
    // Captured by value, so the caller's options need not outlive this call.
    brenvik::setApplicationStarter([options] { start(options); });
}

int exitCode() {
    return game().exitCode;
}

void shutdown() {
    brenvik::setApplicationStarter(nullptr);
    game().application.reset();
    game().exitCode = 0;
}

}  // namespace GameStart
