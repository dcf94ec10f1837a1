// The browser's program: the page (shell.html) turns its address's query into the launcher's flags, and the
// browser's own loop calls the run's frames. The stored settings live in the browser's IndexedDB, mounted
// at kDataFolder before this runs and written back after each flush of the store.
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/settings_store.h"
#include "game_preparation.h"
#include "launcher.h"
#include "launcher_options.h"
#include "shell/GameStart.h"

namespace {

constexpr const char* kDataFolder = "/data";

std::unique_ptr<launcher::Session>& session() {
    static std::unique_ptr<launcher::Session> running;
    return running;
}

// How long the frames took: from the first one's start to the last one's end, and inside them.
struct FrameTimes {
    int frames = 0;
    double firstStart = 0;
    double lastEnd = 0;
    double inside = 0;
};

FrameTimes& frameTimes() {
    static FrameTimes times;
    return times;
}

// Tells the page that the run is over, with its exit code and its frames' times in milliseconds (the
// browser tests wait for it).
void reportEnd(int code) {
    const FrameTimes& times = frameTimes();
    EM_ASM({ Module.brenvikEnded($0, $1, $2, $3); }, code, times.frames, times.lastEnd - times.firstStart,
           times.inside);
}

void writeDataFolderBack() {
    EM_ASM({ Module.brenvikSyncData(); });
}

void endRun() {
    emscripten_cancel_main_loop();
    const int code = session()->finish();
    session().reset();
    GameStart::shutdown();
    reportEnd(code);
}

void runFrame() {
    FrameTimes& times = frameTimes();
    const double start = emscripten_get_now();
    if (times.frames++ == 0)
        times.firstStart = start;
    const bool goesOn = session()->frame();
    times.lastEnd = emscripten_get_now();
    times.inside += times.lastEnd - start;
    if (!goesOn)
        endRun();
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    launcher::ParsedOptions parsed = launcher::parseOptions(arguments);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "brenvik: %s\n", parsed.error.c_str());
        reportEnd(2);
        return 2;
    }
    launcher::Options& options = parsed.options;
    // A replay or a run of so many frames (a test's) plays at engine time, frame after frame as fast as
    // they come; the player's frames follow the browser's display.
    options.virtualTime = !options.replay.empty() || options.frames != 0;
    if (options.dataDir.empty())
        options.dataDir = kDataFolder;
    engine::SettingsStore::addListener([](const engine::StoreEvent& event) {
        if (event.op == engine::StoreOp::Flush)
            writeDataFolderBack();
    });
    session() = std::make_unique<launcher::Session>(options, launcher::prepareGame);
    if (const int code = session()->startCode(); code != 0) {
        session().reset();
        reportEnd(code);
        return code;
    }
    emscripten_set_main_loop(runFrame, 0, false);
    if (options.virtualTime)
        emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
    return 0;
}
