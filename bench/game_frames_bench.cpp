// The game's own frames, in this process, headless at 640 x 960 as the launcher runs it: what each start
// scene's first frame and a busy surgery frame hand the renderer (draw calls, texture runs, quads,
// textures); the first page's replay played through: the engine work of its busiest frame after the first
// (wall time, and the main thread's CPU time, which leaves out the time the machine's load takes the core
// away), and how much faster than real time the whole replay runs; the scene change from patient
// selection to the surgery, from the frame that takes the touch to the surgery's first frame.
//
// Draw calls are the render queue's batches (a texture or blend change), passes included; a texture run is
// a stretch of batches that keep one texture bound, so atlas pages show as fewer runs than pictures.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "engine/app/director.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/random.h"
#include "engine/base/resources.h"
#include "engine/render/image.h"
#include "engine/render/render_queue.h"
#include "engine/store/settings_store.h"
#include "host/renderer_start.h"
#include "replay_player.h"
#include "replay_script.h"
#include "shell/AppGlobals.h"
#include "shell/GameStart.h"
#include "shell/StartScene.h"

namespace {

constexpr int kWidth = 640, kHeight = 960;

// The build's assets, or those BRENVIK_BENCH_ASSETS names (an earlier build's, to compare with).
std::string assetFolder() {
    const char* chosen = std::getenv("BRENVIK_BENCH_ASSETS");
    return chosen && *chosen ? chosen : BRENVIK_ASSET_DIR;
}

double milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The CPU time the calling thread has used, in milliseconds.
double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

// What a frame hands the renderer, passes and all.
struct FrameCounts {
    std::size_t drawCalls = 0;
    std::size_t textureRuns = 0;
    std::size_t quads = 0;
    std::set<const engine::Texture2D*> textures;

    void add(const engine::RenderQueue& queue) {
        for (const engine::RenderPass& pass : queue.passes())
            add(*pass.queue);
        const engine::Texture2D* bound = nullptr;
        bool first = true;
        for (const engine::DrawBatch& batch : queue.batches()) {
            ++drawCalls;
            if (first || batch.texture.get() != bound)
                ++textureRuns;
            first = false;
            bound = batch.texture.get();
            textures.insert(bound);
        }
        quads += queue.quadCount();
    }
};

FrameCounts countsOf(const engine::RenderQueue& queue) {
    FrameCounts counts;
    counts.add(queue);
    return counts;
}

void report(benchmark::State& state, const char* what, const FrameCounts& counts) {
    const std::string prefix(what);
    state.counters[prefix + "_draw_calls"] = static_cast<double>(counts.drawCalls);
    state.counters[prefix + "_texture_runs"] = static_cast<double>(counts.textureRuns);
    state.counters[prefix + "_quads"] = static_cast<double>(counts.quads);
    state.counters[prefix + "_textures"] = static_cast<double>(counts.textures.size());
}

// The game launched through the renderer start entry into a headless view on the start scene of that name
// (the surgery with patient 1 unless told otherwise), as the launcher does for --start, with the settings in
// a folder of its own; it ends with the director, as the launcher's run does.
class GameRun {
  public:
    explicit GameRun(const char* start = "surgery", int patient = 1) {
        std::filesystem::create_directories(dataFolder());
        engine::SettingsStore::setDataFolder(dataFolder());
        engine::Resources::shared().setSearchDirectories({assetFolder()});
        engine::Random::shared().seed(1);
        resetAppGlobals();
        StartScene::choose(start, patient);
        GameStart::registerGame();
        brenvik::setViewOpener([](int width, int height) {
            engine::ViewOptions view;
            view.headless = true;
            view.frameSize = engine::Size(static_cast<float>(width), static_cast<float>(height));
            return engine::Director::shared().openView(view);
        });
        brenvikRendererStart(kWidth, kHeight);
        brenvik::setViewOpener(nullptr);
    }
    ~GameRun() {
        engine::Director::shared().purge();
        GameStart::shutdown();
        StartScene::reset();
        engine::AudioEngine::shutdown();
    }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    bool started() const { return engine::Director::shared().getRunningScene() != nullptr; }
    // Runs one frame and hands back its time.
    std::chrono::steady_clock::duration frame() {
        const auto start = std::chrono::steady_clock::now();
        engine::Director::shared().mainLoop();
        return std::chrono::steady_clock::now() - start;
    }
    double frameTime() const {
        return static_cast<double>(frames_) * engine::Director::shared().getAnimationInterval();
    }
    std::chrono::steady_clock::duration frameAt(launcher::ReplayPlayer& replay) {
        replay.feed(frameTime());
        const auto time = frame();
        ++frames_;
        return time;
    }

  private:
    static std::filesystem::path dataFolder() {
        return std::filesystem::temp_directory_path() / "brenvik-bench-data";
    }
    std::uint64_t frames_ = 0;
};

launcher::ParsedReplay shippedReplay(benchmark::State& state, const std::string& name) {
    launcher::ParsedReplay parsed = launcher::readReplayFile(BRENVIK_SOURCE_DIR "/tests/replays/" + name);
    if (!parsed.error.empty())
        state.SkipWithError(parsed.error.c_str());
    return parsed;
}

launcher::ReplayPlayer firstPageReplay(benchmark::State& state) {
    return launcher::ReplayPlayer(shippedReplay(state, "first_page.replay").events);
}

// From launch to the end of the first frame, in this process (the start-up benchmark runs processes).
void SurgeryFirstFrame(benchmark::State& state) {
    FrameCounts counts;
    std::chrono::steady_clock::duration total{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        GameRun game;
        if (!game.started()) {
            state.SkipWithError("the game did not start");
            return;
        }
        game.frame();
        total += std::chrono::steady_clock::now() - start;
        counts = countsOf(engine::Director::shared().lastFrame());
    }
    state.counters["launch_to_first_frame_ms"] =
        milliseconds(total) / static_cast<double>(state.iterations());
    report(state, "first", counts);
}

// Each start scene's first frame, as --start opens it: what it hands the renderer.
constexpr const char* kStartScenes[] = {"splash", "loading", "main", "selection", "surgery"};

void SceneFirstFrame(benchmark::State& state) {
    const char* scene = kStartScenes[state.range(0)];
    state.SetLabel(scene);
    FrameCounts counts;
    for (auto _ : state) {
        GameRun game(scene);
        if (!game.started()) {
            state.SkipWithError("the game did not start");
            return;
        }
        game.frame();
        counts = countsOf(engine::Director::shared().lastFrame());
    }
    report(state, "first", counts);
}

// The first page's replay, from launch to its end: the busiest frame after the first, the frame the most
// draw calls went out in, and the whole run against the replay's own length.
void FirstPageReplay(benchmark::State& state) {
    std::chrono::steady_clock::duration busiest{}, total{};
    double busiestCpuMs = 0;
    FrameCounts busiestCounts;
    double seconds = 0;
    for (auto _ : state) {
        launcher::ReplayPlayer replay = firstPageReplay(state);
        const double end = replay.headlessEndTime();
        const auto start = std::chrono::steady_clock::now();
        GameRun game;
        game.frameAt(replay);
        while (game.frameTime() < end) {
            const double cpuBefore = threadCpuMs();
            busiest = std::max(busiest, game.frameAt(replay));
            busiestCpuMs = std::max(busiestCpuMs, threadCpuMs() - cpuBefore);
            const FrameCounts counts = countsOf(engine::Director::shared().lastFrame());
            if (counts.drawCalls > busiestCounts.drawCalls)
                busiestCounts = counts;
        }
        seconds = game.frameTime();
        total += std::chrono::steady_clock::now() - start;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["busiest_frame_ms"] = milliseconds(busiest);
    state.counters["busiest_frame_cpu_ms"] = busiestCpuMs;
    state.counters["times_real_time"] = seconds * 1000 / (milliseconds(total) / runs);
    report(state, "busy", busiestCounts);
}

// A frame of the scene left standing after the first page's replay (the next-step popup up, the used
// instruments parked off the window), averaged over kSteadyFrames frames, in wall time and in the main
// thread's CPU time.
void SteadySurgeryFrame(benchmark::State& state) {
    constexpr int kSteadyFrames = 600;
    launcher::ReplayPlayer replay = firstPageReplay(state);
    const double end = replay.headlessEndTime();
    GameRun game;
    while (game.frameTime() < end)
        game.frameAt(replay);
    // The replay's frames outrun the decoding of the surgery's pages on the workers, which would share the
    // cores with the frames measured: the picture of a frame waits for what it draws.
    engine::Image picture;
    engine::Director::shared().readPixels(picture);
    std::chrono::steady_clock::duration total{};
    double cpuMs = 0;
    for (auto _ : state) {
        const double cpuBefore = threadCpuMs();
        for (int i = 0; i < kSteadyFrames; ++i)
            total += game.frameAt(replay);
        cpuMs += threadCpuMs() - cpuBefore;
    }
    const double frames = static_cast<double>(state.iterations()) * kSteadyFrames;
    state.counters["steady_frame_us"] = milliseconds(total) * 1000 / frames;
    state.counters["steady_frame_cpu_us"] = cpuMs * 1000 / frames;
    report(state, "steady", countsOf(engine::Director::shared().lastFrame()));
}

// Patient selection to the surgery, as choose_patient.replay plays it: from the frame that takes the touch
// on the patient (the last touch before the scene changes) to the end of the surgery's first frame, in wall
// time and in the main thread's CPU time, and the longest frame among them. Headless frames do not wait
// for the clock, so what the game waits for by design (an animation before the change) costs nothing here.
void SelectionToSurgery(benchmark::State& state) {
    const launcher::ParsedReplay parsed = shippedReplay(state, "choose_patient.replay");
    double wallMs = 0, cpuMs = 0, longestMs = 0;
    for (auto _ : state) {
        launcher::ReplayPlayer replay(parsed.events);
        GameRun game("selection");
        game.frameAt(replay);
        // The frames from each touch up on, until the scene changes.
        std::vector<double> walls, cpus;
        const engine::Scene* selection = engine::Director::shared().getRunningScene();
        while (engine::Director::shared().getRunningScene() == selection && game.frameTime() < 60) {
            const double time = game.frameTime();
            const bool touchUp = std::any_of(parsed.events.begin(), parsed.events.end(), [&](const auto& e) {
                return e.kind == launcher::ReplayEvent::Kind::Up && e.time <= time &&
                       e.time > time - 1.0 / 60;
            });
            if (touchUp) {
                walls.clear();
                cpus.clear();
            }
            const double cpuBefore = threadCpuMs();
            walls.push_back(milliseconds(game.frameAt(replay)));
            cpus.push_back(threadCpuMs() - cpuBefore);
        }
        // The last frame run is the surgery's first: the director changes scenes before it draws.
        wallMs += std::accumulate(walls.begin(), walls.end(), 0.0);
        cpuMs += std::accumulate(cpus.begin(), cpus.end(), 0.0);
        longestMs = std::max(longestMs, *std::max_element(walls.begin(), walls.end()));
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["touch_to_first_frame_ms"] = wallMs / runs;
    state.counters["touch_to_first_frame_cpu_ms"] = cpuMs / runs;
    state.counters["longest_frame_ms"] = longestMs;
}

BENCHMARK(SceneFirstFrame)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(SelectionToSurgery)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(SurgeryFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(FirstPageReplay)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(SteadySurgeryFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
