#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace launcher {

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
};

constexpr std::uint64_t kDefaultHeadlessFrames = 60;

struct ParsedOptions {
    Options options;
    std::string error;  // empty when the command line was understood
};

ParsedOptions parseOptions(const std::vector<std::string>& arguments);
std::string usage();
std::string versionText();

}  // namespace launcher
