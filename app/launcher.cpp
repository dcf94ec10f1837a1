#include "launcher.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <random>

#include "asset_folder.h"
#include "engine/app/application.h"
#include "engine/app/director.h"
#include "engine/app/frame_pacer.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/resources.h"
#include "engine/scene/transition.h"
#include "engine/store/settings_store.h"
#include "frame_clock.h"
#include "frame_stats_writer.h"
#include "host/desktop_host.h"
#include "host/renderer_start.h"
#include "input_recorder.h"
#include "replay_player.h"
#include "replay_script.h"
#include "trace_writer.h"
#include "tree_dump.h"
#include "window_memory.h"

namespace launcher {
namespace {

void complain(const std::string& message) {
    std::fprintf(stderr, "brenvik: %s\n", message.c_str());
}

// The files a run writes as it goes, opened before anything runs so that a path that cannot be written
// stops the run at once.
struct Outputs {
    std::ofstream trace;
    std::ofstream record;
    std::ofstream stats;
};

bool openOutput(const std::string& path, std::ofstream& out) {
    if (path.empty())
        return true;
    out.open(path, std::ios::binary | std::ios::trunc);
    if (!out)
        complain("cannot write " + path);
    return static_cast<bool>(out);
}

bool makeFolder(const std::string& path) {
    std::error_code error;
    if (path.empty() || std::filesystem::create_directories(path, error) ||
        std::filesystem::is_directory(path))
        return true;
    complain("cannot make the folder " + path + ": " + error.message());
    return false;
}

bool prepareOutputs(const Options& options, Outputs& outputs) {
    return openOutput(options.trace, outputs.trace) && openOutput(options.record, outputs.record) &&
           openOutput(options.stats, outputs.stats) && makeFolder(options.shotsDir) &&
           makeFolder(options.dataDir);
}

// What a run leaves to chance is settled before it starts, so that its recording can repeat it: a seed is
// drawn when none was given, and the device's language is the system's when none was given.
void settle(Options& options) {
    if (!options.seed)
        options.seed = std::random_device{}();
    if (options.language.empty())
        options.language = languageFlagOf(engine::Application::systemLocale());
}

std::string assetFolder(const Options& options) {
    return options.assetDir.empty() ? defaultAssetFolder() : options.assetDir;
}

// What the game finds around it: its files, its randomness, the device's language, its stored settings.
void prepareEngine(const Options& options) {
    engine::Resources::shared().setSearchDirectories({assetFolder(options)});
    if (options.seed)
        engine::Random::shared().seed(*options.seed);
    engine::Application::setLanguageOverride(options.language);
    engine::setStandardErrorLevel(options.debugLog ? engine::LogLevel::Debug : engine::LogLevel::Info);
    if (!options.dataDir.empty())
        engine::SettingsStore::setDataFolder(options.dataDir);
}

// The first renderer start opens the view the options ask for and starts the registered application.
bool startApplication(const Options& options) {
    engine::Director& director = engine::Director::shared();
    bool viewOpened = false;
    brenvik::setViewOpener([&](int width, int height) {
        engine::ViewOptions view;
        view.headless = options.headless;
        view.frameSize = engine::Size(static_cast<float>(width), static_cast<float>(height));
        view.window = rememberedWindow(options);
        view.fitOnDisplay = !options.given.contains("--size");
        return viewOpened = director.openView(view);
    });
    brenvikRendererStart(static_cast<int>(options.size.width), static_cast<int>(options.size.height));
    brenvik::setViewOpener(nullptr);
    if (!viewOpened) {
        complain(options.headless ? "no offscreen view could be opened"
                                  : "no window could be opened; run it with --headless to draw without a "
                                    "display.");
        return false;
    }
    if (!director.getRunningScene()) {
        complain("the application did not start: no scene runs");
        return false;
    }
    return true;
}

std::uint64_t frameLimit(const Options& options, bool replaying) {
    if (options.frames)
        return options.frames;
    return options.headless && !replaying ? kDefaultHeadlessFrames : 0;
}

// Writes the replay's shots of the frame that just ran into the shots folder; false when one failed.
bool writeShots(const std::vector<std::string>& names, const std::string& folder) {
    bool written = true;
    for (const std::string& name : names) {
        if (folder.empty())
            continue;
        const std::string path = (std::filesystem::path(folder) / (name + ".png")).string();
        if (!engine::Director::shared().saveScreenshot(path)) {
            complain("no shot was written to " + path);
            written = false;
        }
    }
    return written;
}

struct LoopOutcome {
    double lastFrameTime = 0;
    bool shotsWritten = true;
};

// Runs frames until the director ends, the frame limit, or the replay's end. A frame's statistics are
// written once the pictures asked of it are drawn: the last frame's after the run's screenshot.
LoopOutcome runFrames(const Options& options, FrameClock& clock, ReplayPlayer* replay,
                      FrameStatsWriter* stats) {
    engine::Director& director = engine::Director::shared();
    const std::uint64_t limit = frameLimit(options, replay != nullptr);
    const double endTime =
        replay && options.headless ? replay->headlessEndTime() : std::numeric_limits<double>::infinity();
    engine::FramePacer pacer;
    LoopOutcome outcome;
    clock.start();
    for (std::uint64_t frame = 0; !director.hasEnded() && (limit == 0 || frame < limit); ++frame) {
        if (frame > 0) {
            if (stats)
                stats->write(director.lastFrameStats());
            clock.nextFrame(director.getAnimationInterval());
        }
        outcome.lastFrameTime = clock.frameTime();
        const AfterFrame after = replay ? replay->feed(clock.frameTime()) : AfterFrame{};
        director.mainLoop();
        brenvik::desktopHost().endStoppedRepeats();
        outcome.shotsWritten &= writeShots(after.shots, options.shotsDir);
        if (after.end || clock.frameTime() >= endTime - kTimeTolerance)
            break;
        if (!director.isHeadless())
            pacer.wait(director.getAnimationInterval());
    }
    return outcome;
}

bool writeScreenshot(const std::string& path) {
    if (path.empty())
        return true;
    engine::Director& director = engine::Director::shared();
    if (director.hasView() && director.saveScreenshot(path)) {
        std::printf("Screenshot written to %s\n", path.c_str());
        return true;
    }
    complain("no screenshot was written to " + path);
    return false;
}

// The scene the player is in: the running one, or the one a transition leads to.
const engine::Scene* sceneShown() {
    const engine::Scene* running = engine::Director::shared().getRunningScene();
    const auto* transition = dynamic_cast<const engine::TransitionScene*>(running);
    return transition ? transition->getInScene() : running;
}

bool writeTree(const std::string& path) {
    if (path.empty())
        return true;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const engine::Scene* scene = sceneShown();
    out << (scene ? dumpTree(*scene) : "null\n");
    if (!out.flush())
        complain("cannot write " + path);
    return static_cast<bool>(out);
}

}  // namespace

int run(const Options& commandLine, const Preparation& prepare) {
    // A replay that cannot be played stops the run before anything runs.
    Options options = commandLine;
    std::optional<ReplayPlayer> replay;
    if (!options.replay.empty()) {
        ParsedReplay parsed = readReplayFile(options.replay);
        if (parsed.error.empty()) {
            if (const std::string error = applyReplayFlags(parsed.flags, options); !error.empty())
                parsed.error = parsed.flagsPlace + ": " + error;
        }
        if (!parsed.error.empty()) {
            complain(parsed.error);
            return 2;
        }
        replay.emplace(std::move(parsed.events));
    }
    settle(options);
    if (prepare)
        prepare(options);
    if (const std::string problem = assetFolderProblem(assetFolder(options)); !problem.empty()) {
        complain(problem);
        return 2;
    }
    Outputs outputs;
    if (!prepareOutputs(options, outputs))
        return 1;
    prepareEngine(options);

    FrameClock clock(options.headless);
    std::optional<TraceWriter> trace;
    if (!options.trace.empty())
        trace.emplace(outputs.trace, clock, options.debugLog);
    if (!startApplication(options)) {
        engine::Director::shared().purge();
        return 1;
    }
    std::optional<InputRecorder> recorder;
    if (!options.record.empty())
        recorder.emplace(outputs.record, clock, replayFlagsOf(options));

    std::optional<FrameStatsWriter> stats;
    if (!options.stats.empty())
        stats.emplace(outputs.stats, clock);
    const LoopOutcome outcome =
        runFrames(options, clock, replay ? &*replay : nullptr, stats ? &*stats : nullptr);
    brenvik::desktopHost().endRepeats();
    rememberWindow(options);
    if (recorder)
        recorder->finish(outcome.lastFrameTime);
    const bool screenshotWritten = writeScreenshot(options.screenshot);
    if (stats && engine::Director::shared().getTotalFrames() > 0)
        stats->write(engine::Director::shared().lastFrameStats());
    const bool treeWritten = writeTree(options.dumpTree);
    engine::Director::shared().purge();
    return outcome.shotsWritten && screenshotWritten && treeWritten ? 0 : 1;
}

}  // namespace launcher
