// The launcher as a process, against its own --version (which pays the same dynamic linking and little
// else). Each iteration runs the processes back to back, so that the machine's load weighs on them alike:
//   - StartupToFirstFrame: exec to the end of the surgery scene's first frame, headless (the first byte of
//     its tree on stdout, which the launcher writes as soon as that frame is over), and on to the exit;
//   - FirstPageReplayProcess: the first page's replay, exec to exit, against the replay's own length;
//   - SteadyFrameProcess: a frame after that replay (the popup up, the used instruments parked off the
//     window), from the difference between running on past its end for kShortTail and kLongTail seconds;
//     both runs draw and write the frame at the replay's end, which waits for the pictures the workers
//     are still decoding, so that the difference holds the later frames alone.
//   - RandomRunPeakMemory: the most memory a 20-minute random run through the whole game holds at once;
//   - RoadPeakMemory and RoadPeakMemoryWithShots: the same for the whole road's replay (road.replay: the
//     splash, the title screen, patient selection, the treatment, the zoom view and the gift, and back), as
//     it is and with its shots drawn and written, so that every picture it shows goes to the renderer.
// Counters: medians in milliseconds (microseconds for a frame) and their ratios to --version.
//
// BRENVIK_BENCH_BEFORE names an earlier build's folder holding its launcher (brenvik), its assets (assets/)
// and its copy of the replay (first_page.replay); each iteration then runs it too, and the counters show
// both, as before_* and after_*, with after_to_before ratios from the same run. A launcher that has no
// --start starts in the surgery scene.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "replay_player.h"
#include "replay_script.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// A launcher to run, with its assets (empty: the build's own) and its copy of the first page's replay.
struct Build {
    std::string name;  // "after", or "before" for the earlier one
    std::string launcher;
    std::string assets;
    std::string replay;
    bool knowsStart = true;
};

bool helpMentionsStart(const std::string& launcher) {
    const std::string command = "'" + launcher + "' --help 2>/dev/null | grep -q -- --start";
    return std::system(command.c_str()) == 0;
}

std::vector<Build> builds() {
    std::vector<Build> all{
        {"after", BRENVIK_LAUNCHER, "", BRENVIK_SOURCE_DIR "/tests/replays/first_page.replay"}};
    if (const char* before = std::getenv("BRENVIK_BENCH_BEFORE"); before && *before) {
        const std::filesystem::path folder(before);
        all.push_back({"before", (folder / "brenvik").string(), (folder / "assets").string(),
                       (folder / "first_page.replay").string()});
    }
    for (Build& build : all)
        build.knowsStart = helpMentionsStart(build.launcher);
    return all;
}

// When the first byte came out on stdout and when the process ended, from its start, in milliseconds; the
// exit status, -1 when it could not be started or did not exit.
struct ProcessTimes {
    double firstByteMs = 0;
    double exitMs = 0;
    int status = -1;
    std::string output;  // what it wrote on stdout
};

double since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

ProcessTimes runProcess(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    ProcessTimes times;
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return {};
    }
    std::array<char, 65536> buffer;
    bool first = true;
    while (true) {
        const ssize_t got = read(out[0], buffer.data(), buffer.size());
        if (got > 0 && first) {
            times.firstByteMs = since(start);
            first = false;
        }
        // The tree of a run is kept for nothing; only short outputs are worth keeping.
        if (got > 0 && times.output.size() < 4096)
            times.output.append(buffer.data(), static_cast<std::size_t>(got));
        if (got == 0 || (got < 0 && errno != EINTR))
            break;
    }
    close(out[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    times.exitMs = since(start);
    times.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return times;
}

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::string dataFolder() {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "brenvik-bench-startup";
    std::filesystem::create_directories(folder);
    return folder.string();
}

// The launcher's arguments for a headless run with the bench's settings folder and the build's assets.
std::vector<std::string> headless(const Build& build) {
    std::vector<std::string> arguments{build.launcher, "--headless", "--data-dir", dataFolder()};
    if (!build.assets.empty())
        arguments.insert(arguments.end(), {"--asset-dir", build.assets});
    return arguments;
}

// Times gathered per build and per measure, reported as medians.
class Samples {
  public:
    void add(const Build& build, const std::string& measure, double value) {
        values_[build.name + "_" + measure].push_back(value);
    }
    double median(const std::string& build, const std::string& measure) const {
        const auto found = values_.find(build + "_" + measure);
        return found == values_.end() ? 0 : ::median(found->second);
    }
    // Each measure's median per build, its ratio to that build's --version, and after against before.
    void report(benchmark::State& state, const std::vector<Build>& all,
                const std::vector<std::string>& measures, bool toVersion) const {
        for (const Build& build : all) {
            if (toVersion)
                state.counters[build.name + "_version_ms"] = median(build.name, "version_ms");
            for (const std::string& measure : measures) {
                const double value = median(build.name, measure);
                state.counters[build.name + "_" + measure] = value;
                if (toVersion)
                    state.counters[build.name + "_" + measure + "_x_version"] =
                        value / median(build.name, "version_ms");
            }
        }
        if (all.size() < 2)
            return;
        for (const std::string& measure : measures)
            state.counters["after_to_before_" + measure] =
                median("after", measure) / median("before", measure);
    }

  private:
    std::map<std::string, std::vector<double>> values_;
};

// Runs the build's launcher headless with `more` arguments; nothing, with the benchmark skipped, when it
// fails.
std::optional<ProcessTimes> runHeadless(benchmark::State& state, const Build& build,
                                        const std::vector<std::string>& more) {
    std::vector<std::string> arguments = headless(build);
    arguments.insert(arguments.end(), more.begin(), more.end());
    const ProcessTimes run = runProcess(arguments);
    if (run.status == 0)
        return run;
    std::string command;
    for (const std::string& argument : arguments)
        command += " " + argument;
    state.SkipWithError(("the " + build.name + " launcher failed:" + command).c_str());
    return std::nullopt;
}

bool timeVersion(benchmark::State& state, const Build& build, Samples& samples) {
    const ProcessTimes version = runProcess({build.launcher, "--version"});
    samples.add(build, "version_ms", version.exitMs);
    if (version.status != 0)
        state.SkipWithError(("the " + build.name + " launcher's --version failed").c_str());
    return version.status == 0;
}

void StartupToFirstFrame(benchmark::State& state) {
    const std::vector<Build> all = builds();
    Samples samples;
    for (auto _ : state) {
        for (const Build& build : all) {
            std::vector<std::string> surgery{"--frames", "1", "--dump-tree", "/dev/stdout"};
            if (build.knowsStart)
                surgery.insert(surgery.end(), {"--start", "surgery"});
            const std::optional<ProcessTimes> run = runHeadless(state, build, surgery);
            if (!run || !timeVersion(state, build, samples))
                return;
            samples.add(build, "first_frame_ms", run->firstByteMs);
            samples.add(build, "one_frame_run_ms", run->exitMs);
        }
    }
    samples.report(state, all, {"first_frame_ms", "one_frame_run_ms"}, true);
}

double replaySeconds(const Build& build, benchmark::State& state) {
    const launcher::ParsedReplay parsed = launcher::readReplayFile(build.replay);
    if (!parsed.error.empty()) {
        state.SkipWithError(parsed.error.c_str());
        return 0;
    }
    return launcher::ReplayPlayer(parsed.events).headlessEndTime();
}

void FirstPageReplayProcess(benchmark::State& state) {
    const std::vector<Build> all = builds();
    Samples samples;
    for (auto _ : state) {
        for (const Build& build : all) {
            const std::optional<ProcessTimes> run = runHeadless(state, build, {"--replay", build.replay});
            if (!run || !timeVersion(state, build, samples))
                return;
            samples.add(build, "replay_ms", run->exitMs);
        }
    }
    samples.report(state, all, {"replay_ms"}, true);
    for (const Build& build : all)
        state.counters[build.name + "_times_real_time"] =
            replaySeconds(build, state) * 1000 / samples.median(build.name, "replay_ms");
}

// The build's replay without its shots, with one shot at its end, and with its end `tailSeconds` later.
std::string replayWithTail(const Build& build, double endSeconds, double tailSeconds) {
    const std::filesystem::path copy = std::filesystem::path(dataFolder()) /
                                       (build.name + "-tail-" + std::to_string(int(tailSeconds)) + ".replay");
    std::ifstream in(build.replay);
    std::ofstream out(copy);
    for (std::string line; std::getline(in, line);) {
        if (!line.ends_with(" end") && line.find(" shot ") == std::string::npos)
            out << line << '\n';
    }
    out << endSeconds << " shot settled\n";
    out << endSeconds + tailSeconds << " end\n";
    return copy.string();
}

void SteadyFrameProcess(benchmark::State& state) {
    constexpr double kShortTail = 1, kLongTail = 201;
    const std::vector<Build> all = builds();
    const std::string shots = (std::filesystem::path(dataFolder()) / "shots").string();
    std::filesystem::create_directories(shots);
    Samples samples;
    for (auto _ : state) {
        for (const Build& build : all) {
            const double end = replaySeconds(build, state);
            double times[2] = {};
            for (double tail : {kShortTail, kLongTail}) {
                const std::optional<ProcessTimes> run = runHeadless(
                    state, build, {"--replay", replayWithTail(build, end, tail), "--shots", shots});
                if (!run)
                    return;
                times[tail == kLongTail] = run->exitMs;
            }
            samples.add(build, "steady_frame_us",
                        (times[1] - times[0]) * 1000 / ((kLongTail - kShortTail) * 60));
        }
    }
    samples.report(state, all, {"steady_frame_us"}, false);
}

// A replay of random play from the splash on: a tap somewhere in the design space every half second or so,
// now and then a drag, for `minutes` of game time; the same for every build.
std::string randomPlay(int minutes) {
    const std::filesystem::path file = std::filesystem::path(dataFolder()) / "random-play.replay";
    std::ofstream out(file);
    std::mt19937 random(27);
    std::uniform_real_distribution<double> x(0, 320), y(0, 480), pause(0.2, 0.8);
    std::bernoulli_distribution drag(0.2);
    char line[64];
    for (double t = 1; t < minutes * 60.0; t += pause(random)) {
        double px = x(random), py = y(random);
        std::snprintf(line, sizeof line, "%.4f down %.2f %.2f\n", t, px, py);
        out << line;
        if (drag(random)) {
            for (int step = 1; step <= 10; ++step) {
                px = std::clamp(px + 6, 0.0, 320.0);
                py = std::clamp(py + 4, 0.0, 480.0);
                std::snprintf(line, sizeof line, "%.4f move %.2f %.2f\n", t + step / 60.0, px, py);
                out << line;
            }
            t += 10 / 60.0;
        }
        std::snprintf(line, sizeof line, "%.4f up %.2f %.2f\n", t + 1 / 60.0, px, py);
        out << line;
    }
    return file.string();
}

// Runs a command and prints the peak resident memory of that child in KiB. A child's peak counts what its
// parent held when it was started, so the launcher is started from this small process rather than from
// the benchmark, which holds the in-process game runs' memory.
constexpr const char* kPeakOfChild = R"(
import resource, subprocess, sys
code = subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL).returncode
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)
sys.exit(code)
)";

// The peak memory of the build's launcher run headless with `more` arguments, in megabytes (KiB / 1024),
// each build's median over the iterations.
void peakMemory(benchmark::State& state, const std::function<std::vector<std::string>(const Build&)>& more) {
    const std::vector<Build> all = builds();
    Samples samples;
    for (auto _ : state) {
        for (const Build& build : all) {
            std::vector<std::string> run{"python3", "-c", kPeakOfChild};
            const std::vector<std::string> launcher = headless(build);
            const std::vector<std::string> arguments = more(build);
            run.insert(run.end(), launcher.begin(), launcher.end());
            run.insert(run.end(), arguments.begin(), arguments.end());
            const ProcessTimes ran = runProcess(run);
            if (ran.status != 0) {
                state.SkipWithError(("the " + build.name + " launcher did not finish its run").c_str());
                return;
            }
            samples.add(build, "peak_mb", std::strtod(ran.output.c_str(), nullptr) / 1024);
        }
    }
    samples.report(state, all, {"peak_mb"}, false);
}

// Peak memory of a 20-minute random run through the whole game, from the splash on, as a process.
void RandomRunPeakMemory(benchmark::State& state) {
    const std::string play = randomPlay(20);
    peakMemory(state, [&](const Build&) {
        return std::vector<std::string>{"--replay", play, "--seed", "27"};
    });
}

std::vector<std::string> road(const Build& build, bool withShots) {
    std::vector<std::string> arguments{"--replay", BRENVIK_SOURCE_DIR "/tests/replays/road.replay"};
    if (withShots) {
        const std::filesystem::path shots =
            std::filesystem::path(dataFolder()) / (build.name + "-road-shots");
        std::filesystem::create_directories(shots);
        arguments.insert(arguments.end(), {"--shots", shots.string()});
    }
    return arguments;
}

void RoadPeakMemory(benchmark::State& state) {
    peakMemory(state, [](const Build& build) { return road(build, false); });
}

void RoadPeakMemoryWithShots(benchmark::State& state) {
    peakMemory(state, [](const Build& build) { return road(build, true); });
}

BENCHMARK(StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(21);
BENCHMARK(FirstPageReplayProcess)->Unit(benchmark::kMillisecond)->Iterations(11);
BENCHMARK(SteadyFrameProcess)->Unit(benchmark::kMillisecond)->Iterations(11);
BENCHMARK(RandomRunPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(RoadPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK(RoadPeakMemoryWithShots)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
