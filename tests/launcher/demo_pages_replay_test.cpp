// The engine's demo as a visitor takes it: the real brenvik program plays tests/replays/demo_pages.replay
// headless, from the sky through the paged scroll view and the progress timers to the alert view, and its
// trace, its screenshots and its scene tree tell what happened.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "child_process.h"
#include "json_reader.h"
#include "scratch_folder.h"

namespace {

using testing_support::JsonValue;
using Strings = std::vector<std::string>;

std::filesystem::path replayFile() {
    const char* source = std::getenv("BRENVIK_SOURCE_DIR");
    return std::filesystem::path(source ? source : "") / "tests" / "replays" / "demo_pages.replay";
}

// One run of the replay, shared by the tests: it takes a few seconds.
struct DemoRun {
    std::vector<JsonValue> trace;
    JsonValue tree;
    Strings shots;
};

const DemoRun& demoRun() {
    static const DemoRun run = [] {
        testing_support::ScratchFolder folder;
        const std::vector<std::string> arguments = {BRENVIK_LAUNCHER,
                                                    "--demo",
                                                    "--headless",
                                                    "--lang",
                                                    "en",
                                                    "--data-dir",
                                                    (folder / "data").string(),
                                                    "--replay",
                                                    replayFile().string(),
                                                    "--trace",
                                                    (folder / "trace.jsonl").string(),
                                                    "--shots",
                                                    (folder / "shots").string(),
                                                    "--dump-tree",
                                                    (folder / "tree.json").string()};
        const testing_support::ChildOutcome outcome =
            testing_support::runChild(arguments, testing_support::environmentWith({}));
        EXPECT_EQ(outcome.exitCode, 0) << outcome.standardError;
        DemoRun result{testing_support::readJsonLines(folder / "trace.jsonl"),
                       testing_support::readJsonFile(folder / "tree.json"),
                       {}};
        for (const auto& entry : std::filesystem::directory_iterator(folder / "shots"))
            result.shots.push_back(entry.path().filename().string());
        std::sort(result.shots.begin(), result.shots.end());
        return result;
    }();
    return run;
}

// The demo's own log lines, in order.
Strings demoLines(const std::vector<JsonValue>& trace) {
    Strings lines;
    for (const JsonValue& line : trace) {
        if (line["ev"].string == "log" && line["text"].string.rfind("Demo: ", 0) == 0)
            lines.push_back(line["text"].string);
    }
    return lines;
}

const JsonValue* findClass(const JsonValue& node, const std::string& name) {
    if (node["class"].string == name)
        return &node;
    for (const JsonValue& child : node["children"].items) {
        if (const JsonValue* found = findClass(child, name))
            return found;
    }
    return nullptr;
}

bool showsText(const JsonValue& node, const std::string& text) {
    if (node["text"].string == text)
        return true;
    for (const JsonValue& child : node["children"].items) {
        if (showsText(child, text))
            return true;
    }
    return false;
}

TEST(DemoPagesReplay, WalksThroughEveryPageAndAnswersWhatIsPressed) {
    EXPECT_EQ(demoLines(demoRun().trace),
              (Strings{"Demo: page 2, Paged scroll view", "Demo: Gift 10 is locked", "Demo: Gift 5 pressed",
                       "Demo: page 3, Progress timers", "Demo: page 4, Alert view",
                       "Demo: the alert's second button was pressed",
                       "Demo: the alert's first button was pressed"}));
}

TEST(DemoPagesReplay, EndsOnTheAlertPageWithTheAlertAnswered) {
    const JsonValue& tree = demoRun().tree;
    EXPECT_EQ(tree["class"].string, "demo::DemoAlertPage");
    EXPECT_EQ(findClass(tree, "AlertView"), nullptr);
    EXPECT_TRUE(showsText(tree, "The first button was pressed"));
}

TEST(DemoPagesReplay, TakesAScreenshotOfEveryPage) {
    EXPECT_EQ(demoRun().shots,
              (Strings{"demo_1_engine.png", "demo_2_scroll.png", "demo_2_scroll_end.png",
                       "demo_2_scroll_flung.png", "demo_2_scroll_tapped.png", "demo_3_timers_green.png",
                       "demo_3_timers_red.png", "demo_4_alert.png", "demo_4_alert_answered.png"}));
}

}  // namespace
