#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace launcher {

// The scenes a run can start on, by the names of --start; the first is where the game starts by itself.
inline const std::vector<std::string> kStartScenes = {"splash", "loading", "main", "selection", "surgery"};

// What the command line asks for. Every flag is one entry of the table in launcher_options.cpp; a new flag
// adds a field here and an entry there.
struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    // The engine's demo instead of the game.
    bool demo = false;
    // 0: until the window is closed (headless: kDefaultHeadlessFrames, or the replay's end).
    std::uint64_t frames = 0;
    engine::Size size{640, 960};
    std::optional<std::uint64_t> seed;
    // A locale name ("fr", "pt_BR") that the game hears as the device's language; empty: the system's.
    std::string language;
    std::string dataDir;
    std::string assetDir;
    std::string replay;
    std::string record;
    std::string trace;
    std::string screenshot;
    std::string shotsDir;
    std::string dumpTree;
    // Where each frame's cost and draw calls go, a JSON object a line.
    std::string stats;
    // Where the title screen's analytics hit goes instead of the built-in address: "http://host:port".
    std::string analyticsUrl;
    // Where the game starts, one of kStartScenes, and the patient of a start in the surgery (1 to 4; 0: the
    // game's own choice).
    std::string start = kStartScenes.front();
    int patient = 0;
    // The flags the command line gave, by name ("--size"): a replay's flags line gives only the others.
    std::set<std::string> given;
    // The game's debug lines (touch positions, the joystick's directions) on standard error and in the trace.
    bool debugLog = false;
    // Engine time as headless (each frame one animation interval) in a window too: the browser's replays.
    bool virtualTime = false;
};

constexpr std::uint64_t kDefaultHeadlessFrames = 60;

struct ParsedOptions {
    Options options;
    std::string error;  // empty when the command line was understood
};

ParsedOptions parseOptions(const std::vector<std::string>& arguments);

// The flags a replay's first line may name, so that the file alone repeats the run it recorded.
inline const std::vector<std::string> kReplayFlags = {"--start", "--patient", "--seed", "--lang", "--size"};
// Applies the words of a replay's flags line ("--start", "selection", "--seed=4", ...) to `options`, each
// flag only where the command line did not give it; what is wrong with them, or empty.
std::string applyReplayFlags(const std::vector<std::string>& words, Options& options);
// The flags line's words for a run of `options`: every flag of kReplayFlags as the run has it (the patient
// only for a start in the surgery). The run must have its seed and language settled.
std::vector<std::string> replayFlagsOf(const Options& options);
// A system's locale name as --lang takes it, without its encoding ("de_DE.UTF-8" is "de_DE", "C" is "en"):
// English when it names no language.
std::string languageFlagOf(const std::string& systemLocale);
std::string usage();
// The version, and the keys of the window.
std::string versionText();
// What the keys do in the window, for the help and the version.
std::string windowKeysText();

}  // namespace launcher
