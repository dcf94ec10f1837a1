#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "json_reader.h"

namespace testing_support {

// The program that runs the game for a test: `built` (the desktop launcher), or the one that
// BRENVIK_GAME_RUNNER names, which takes the launcher's flags (the browser's runner,
// tools/web/browser_run.js), so that the same checks run on the browser's build.
std::string gameProgram(const std::string& built);

// A replay of tests/replays/ by its file name; ctest sets BRENVIK_SOURCE_DIR to the sources.
std::filesystem::path shippedReplay(const std::string& fileName);

// What one headless run of a replay left: its trace and the scene's tree at its end.
struct Playthrough {
    std::vector<JsonValue> trace;
    JsonValue tree;
};

// The replay played headless by the program at `launcher` (or the runner gameProgram names), with its
// settings in a folder of its own (unless the further `arguments` name one), to its end or for `frames`
// frames only. A run that fails fails the test.
Playthrough playReplay(const std::string& launcher, const std::filesystem::path& replay,
                       const std::vector<std::string>& arguments = {},
                       std::optional<int> frames = std::nullopt);

// The trace's lines that pass `wanted`, in order.
std::vector<JsonValue> linesWhere(const std::vector<JsonValue>& trace,
                                  const std::function<bool(const JsonValue&)>& wanted);
// Whether the tree dump's node or one below it shows the picture of `image`.
bool showsImage(const JsonValue& tree, const std::string& image);

}  // namespace testing_support
