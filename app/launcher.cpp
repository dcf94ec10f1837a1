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
        view.virtualTime = options.virtualTime;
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

// Everything a run holds between its frames, in the order it is made.
struct Session::State {
    Options options;
    std::optional<ReplayPlayer> replay;
    Outputs outputs;
    std::optional<FrameClock> clock;
    std::optional<TraceWriter> trace;
    std::optional<InputRecorder> recorder;
    std::optional<FrameStatsWriter> stats;
    std::uint64_t limit = 0;
    double endTime = std::numeric_limits<double>::infinity();
    std::uint64_t frame = 0;
    double lastFrameTime = 0;
    bool shotsWritten = true;
    int startCode = 0;
    bool running = false;

    // 0 when the application runs; else the exit code: 2 when the replay or the assets cannot be used, 1
    // otherwise.
    int start(const Preparation& prepare);
    // Whether another frame is due: the run goes on, the director has not ended and the limit is not reached.
    bool goesOn() const;
};

int Session::State::start(const Preparation& prepare) {
    // A replay that cannot be played stops the run before anything runs.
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
    if (!prepareOutputs(options, outputs))
        return 1;
    prepareEngine(options);

    const bool virtualTime = options.headless || options.virtualTime;
    clock.emplace(virtualTime);
    if (!options.trace.empty())
        trace.emplace(outputs.trace, *clock, options.debugLog);
    if (!startApplication(options)) {
        engine::Director::shared().purge();
        return 1;
    }
    if (!options.record.empty())
        recorder.emplace(outputs.record, *clock, replayFlagsOf(options));
    if (!options.stats.empty())
        stats.emplace(outputs.stats, *clock);
    limit = frameLimit(options, replay.has_value());
    if (replay && virtualTime)
        endTime = replay->headlessEndTime();
    clock->start();
    return 0;
}

bool Session::State::goesOn() const {
    return running && !engine::Director::shared().hasEnded() && (limit == 0 || frame < limit);
}

Session::Session(const Options& options, const Preparation& prepare) : state_(std::make_unique<State>()) {
    state_->options = options;
    state_->startCode = state_->start(prepare);
    state_->running = state_->startCode == 0;
}

Session::~Session() = default;

int Session::startCode() const {
    return state_->startCode;
}

bool Session::paced() const {
    return !engine::Director::shared().isHeadless();
}

// Runs frames until the director ends, the frame limit, or the replay's end. A frame's statistics are
// written once the pictures asked of it are drawn: the last frame's after the run's screenshot.
bool Session::frame() {
    State& s = *state_;
    engine::Director& director = engine::Director::shared();
    if (!s.goesOn())
        return false;
    if (s.frame++ > 0) {
        if (s.stats)
            s.stats->write(director.lastFrameStats());
        s.clock->nextFrame(director.getAnimationInterval());
    }
    s.lastFrameTime = s.clock->frameTime();
    const AfterFrame after = s.replay ? s.replay->feed(s.clock->frameTime()) : AfterFrame{};
    director.mainLoop();
    brenvik::desktopHost().endStoppedRepeats();
    s.shotsWritten &= writeShots(after.shots, s.options.shotsDir);
    if (after.end || s.clock->frameTime() >= s.endTime - kTimeTolerance)
        s.running = false;
    return s.goesOn();
}

int Session::finish() {
    State& s = *state_;
    if (s.startCode != 0)
        return s.startCode;
    brenvik::desktopHost().endRepeats();
    rememberWindow(s.options);
    if (s.recorder)
        s.recorder->finish(s.lastFrameTime);
    const bool screenshotWritten = writeScreenshot(s.options.screenshot);
    if (s.stats && engine::Director::shared().getTotalFrames() > 0)
        s.stats->write(engine::Director::shared().lastFrameStats());
    const bool treeWritten = writeTree(s.options.dumpTree);
    engine::Director::shared().purge();
    return s.shotsWritten && screenshotWritten && treeWritten ? 0 : 1;
}

int run(const Options& options, const Preparation& prepare) {
    Session session(options, prepare);
    if (session.startCode() != 0)
        return session.startCode();
    engine::FramePacer pacer;
    while (session.frame()) {
        if (session.paced())
            pacer.wait(engine::Director::shared().getAnimationInterval());
    }
    return session.finish();
}

}  // namespace launcher
