#include "replay_playthrough.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "child_process.h"
#include "scratch_folder.h"

namespace testing_support {

std::filesystem::path shippedReplay(const std::string& fileName) {
    const char* source = std::getenv("BRENVIK_SOURCE_DIR");
    return std::filesystem::path(source ? source : "") / "tests" / "replays" / fileName;
}

Playthrough playReplay(const std::string& launcher, const std::filesystem::path& replay,
                       const std::vector<std::string>& arguments, std::optional<int> frames) {
    ScratchFolder folder;
    std::vector<std::string> command = {launcher,      "--headless",
                                        "--data-dir",  (folder / "data").string(),
                                        "--replay",    replay.string(),
                                        "--trace",     (folder / "trace.jsonl").string(),
                                        "--dump-tree", (folder / "tree.json").string()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    if (frames) {
        command.push_back("--frames");
        command.push_back(std::to_string(*frames));
    }
    const ChildOutcome outcome = runChild(command, environmentWith({}));
    EXPECT_EQ(outcome.exitCode, 0) << outcome.standardError;
    return {readJsonLines(folder / "trace.jsonl"), readJsonFile(folder / "tree.json")};
}

}  // namespace testing_support
