/*
 * Runs the game as a child process on a recorded replay and hands back what it wrote. playReplay
 * builds the command line, has the trace and the tree dump written to a scratch folder, and parses
 * both into JsonValues. linesWhere and showsImage then search those values for a test's checks.
 */
#include "replay_playthrough.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "child_process.h"
#include "scratch_folder.h"

namespace testing_support {

std::string gameProgram(const std::string& built) {
    const char* runner = std::getenv("BRENVIK_GAME_RUNNER");
    // A variable that is set but empty counts as unset.
    return runner && *runner ? runner : built;
}

std::filesystem::path shippedReplay(const std::string& fileName) {
    const char* source = std::getenv("BRENVIK_SOURCE_DIR");
    // Without the variable the path is relative to the working directory.
    return std::filesystem::path(source ? source : "") / "tests" / "replays" / fileName;
}

Playthrough playReplay(const std::string& launcher, const std::filesystem::path& replay,
                       const std::vector<std::string>& arguments, std::optional<int> frames) {
    // Lives until the function returns; by then both files have been read into values, so the
    // result does not depend on the folder.
    ScratchFolder folder;
    std::vector<std::string> command = {gameProgram(launcher),
                                        "--headless",
                                        "--replay",
                                        replay.string(),
                                        "--trace",
                                        (folder / "trace.jsonl").string(),
                                        "--dump-tree",
                                        (folder / "tree.json").string()};
    // Looks for the flag as an argument of its own. Without it, the run gets a data folder inside
    // the scratch folder, so runs share no settings.
    if (std::find(arguments.begin(), arguments.end(), "--data-dir") == arguments.end())
        command.insert(command.end(), {"--data-dir", (folder / "data").string()});
    command.insert(command.end(), arguments.begin(), arguments.end());
    if (frames) {
        command.push_back("--frames");
        command.push_back(std::to_string(*frames));
    }
    const ChildOutcome outcome = runChild(command, environmentWith({}));
    // EXPECT does not leave the function, so the output is still read after a failed run.
    EXPECT_EQ(outcome.exitCode, 0) << outcome.standardError;
    return {readJsonLines(folder / "trace.jsonl"), readJsonFile(folder / "tree.json")};
}

std::vector<JsonValue> linesWhere(const std::vector<JsonValue>& trace,
                                  const std::function<bool(const JsonValue&)>& wanted) {
    std::vector<JsonValue> found;
    std::copy_if(trace.begin(), trace.end(), std::back_inserter(found), wanted);
    return found;
}

// Searches depth first and stops at the first match. A node without "children" reads as null with
// no items, which ends the recursion.
bool showsImage(const JsonValue& tree, const std::string& image) {
    if (tree["image"].string == image)
        return true;
    return std::any_of(tree["children"].items.begin(), tree["children"].items.end(),
                       [&](const JsonValue& child) { return showsImage(child, image); });
}

}  // namespace testing_support
