// The peak memory of the whole road of the game (tests/replays/road.replay: the splash, the title screen,
// patient selection, the surgery with both pages, the zoom view and the gift, and back to the title screen),
// played headless by the launcher as a process: its peak resident set as the system counts it for the
// finished child. RoadPeakMemory plays it as it is; RoadPeakMemoryWithShots draws and writes its shots as
// well, so that every picture goes to the renderer. Counters: the median peak in megabytes (10^6 bytes).
//
// BRENVIK_BENCH_BEFORE names an earlier build's folder holding its launcher (brenvik) and its assets
// (assets/); each iteration then runs it too, right after this build's, and the counters show both, as
// before_* and after_*, with after_to_before ratios from the same run.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Build {
    std::string name;  // "after", or "before" for the earlier one
    std::string launcher;
    std::string assets;  // empty: the launcher's own
};

std::vector<Build> builds() {
    std::vector<Build> all{{"after", BRENVIK_LAUNCHER, ""}};
    if (const char* before = std::getenv("BRENVIK_BENCH_BEFORE"); before && *before) {
        const std::filesystem::path folder(before);
        all.push_back({"before", (folder / "brenvik").string(), (folder / "assets").string()});
    }
    return all;
}

std::filesystem::path scratch(const std::string& name) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "brenvik-bench-memory" / name;
    std::filesystem::create_directories(folder);
    return folder;
}

// The peak resident set of the finished process in megabytes; negative when it could not run or failed.
double peakMegabytes(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;  // ru_maxrss is in kibibytes
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void playRoad(benchmark::State& state, bool withShots) {
    const std::vector<Build> all = builds();
    std::map<std::string, std::vector<double>> peaks;
    for (auto _ : state) {
        for (const Build& build : all) {
            std::vector<std::string> run{build.launcher, "--headless",
                                         "--data-dir",   scratch(build.name + "-data").string(),
                                         "--replay",     BRENVIK_SOURCE_DIR "/tests/replays/road.replay"};
            if (!build.assets.empty())
                run.insert(run.end(), {"--asset-dir", build.assets});
            if (withShots)
                run.insert(run.end(), {"--shots", scratch(build.name + "-shots").string()});
            const double peak = peakMegabytes(run);
            if (peak < 0) {
                state.SkipWithError(("the " + build.name + " launcher did not play the road").c_str());
                return;
            }
            peaks[build.name].push_back(peak);
        }
    }
    for (const auto& [name, values] : peaks)
        state.counters[name + "_peak_mb"] = median(values);
    if (peaks.size() == 2)
        state.counters["after_to_before_peak"] = median(peaks["after"]) / median(peaks["before"]);
}

void RoadPeakMemory(benchmark::State& state) {
    playRoad(state, false);
}

void RoadPeakMemoryWithShots(benchmark::State& state) {
    playRoad(state, true);
}

BENCHMARK(RoadPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK(RoadPeakMemoryWithShots)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
