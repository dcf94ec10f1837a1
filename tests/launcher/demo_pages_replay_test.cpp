// The engine's demo as a visitor takes it: the real brenvik program plays tests/replays/demo_pages.replay
// headless, from the sky through the paged scroll view, the progress timers and the alert view to the grid
// effects and transitions, and its trace, its screenshots and its scene tree tell what happened.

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

// Without BRENVIK_SOURCE_DIR the path is relative, so the replay is found only when the working
// directory is the source folder.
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

// The launcher runs once, when the first test asks, and later calls return the same result.
// Everything is read into memory inside the lambda because the scratch folder is local to it. A
// failed run is therefore reported in whichever test came first.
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
        // EXPECT rather than ASSERT, since ASSERT returns without a value and the lambda has to
        // return a DemoRun.
        EXPECT_EQ(outcome.exitCode, 0) << outcome.standardError;
        DemoRun result{testing_support::readJsonLines(folder / "trace.jsonl"),
                       testing_support::readJsonFile(folder / "tree.json"),
                       {}};
        for (const auto& entry : std::filesystem::directory_iterator(folder / "shots"))
            result.shots.push_back(entry.path().filename().string());
        // A directory iterator gives its entries in no particular order, so the names are sorted
        // to be comparable with a fixed list.
        std::sort(result.shots.begin(), result.shots.end());
        return result;
    }();
    return run;
}

// The demo's own log lines that start with `prefix`, in order.
Strings demoLines(const std::vector<JsonValue>& trace, const std::string& prefix = "Demo: ") {
    Strings lines;
    for (const JsonValue& line : trace) {
        // rfind with position 0 can match only at the very start, so this is a starts-with test: a
        // line that merely mentions the prefix further on is left out.
        if (line["ev"].string == "log" && line["text"].string.rfind(prefix, 0) == 0)
            lines.push_back(line["text"].string);
    }
    return lines;
}

// Searches the node and then its descendants depth first, stopping at the first hit. The text must
// match whole, so a label that only contains it does not count.
bool showsText(const JsonValue& node, const std::string& text) {
    if (node["text"].string == text)
        return true;
    for (const JsonValue& child : node["children"].items) {
        if (showsText(child, text))
            return true;
    }
    return false;
}

TEST(DemoPagesReplay, WalksThroughThePagesAndAnswersWhatIsPressed) {
    // A copy, because the lines are filtered below and the run is shared with the other tests.
    Strings lines = demoLines(demoRun().trace);
    // The effect and transition lines have a test of their own. What remains is compared as a
    // whole list, so a missing, extra or reordered line fails.
    std::erase_if(lines, [](const std::string& line) {
        return line.rfind("Demo: grid effect", 0) == 0 || line.rfind("Demo: transition", 0) == 0;
    });
    EXPECT_EQ(lines, (Strings{"Demo: page 2, Paged scroll view", "Demo: Gift 10 is locked",
                              "Demo: Gift 5 pressed", "Demo: page 3, Progress timers",
                              "Demo: page 4, Alert view", "Demo: the alert's second button was pressed",
                              "Demo: the alert's first button was pressed",
                              "Demo: page 5, Transitions and grid effects"}));
}

TEST(DemoPagesReplay, ShowsEveryGridEffectAndEveryTransitionInTurn) {
    const Strings effects = demoLines(demoRun().trace, "Demo: grid effect ");
    // Fatal on purpose: front, back and the index below would be undefined on a shorter list.
    ASSERT_EQ(effects.size(), 22u);
    EXPECT_EQ(effects.front(), "Demo: grid effect 1, shaky 3D");
    // The log counts from 1 and the vector from 0, so index 11 holds grid effect 12.
    EXPECT_EQ(effects[11], "Demo: grid effect 12, fade out tiles toward the top right");
    EXPECT_EQ(effects.back(), "Demo: grid effect 22, page turn 3D");
    const Strings transitions = demoLines(demoRun().trace, "Demo: transition ");
    // One fewer than the page offers: the replay stops at transition 33 of 34, as the scene tree
    // test also expects.
    ASSERT_EQ(transitions.size(), 33u);
    // Each line must carry its own position, so a skipped or repeated transition shows at once.
    // The comma after the number matters: for i = 0 the prefix is "Demo: transition 1, ", which
    // "Demo: transition 10, " does not match.
    for (std::size_t i = 0; i < transitions.size(); ++i)
        EXPECT_EQ(transitions[i].rfind("Demo: transition " + std::to_string(i + 1) + ", ", 0), 0u)
            << transitions[i];
    EXPECT_EQ(transitions[6], "Demo: transition 7, flip angular");
    EXPECT_EQ(transitions.back(), "Demo: transition 33, zoom-flip X");
}

// The tree's root is expected to be the page itself, and the label may sit at any depth below it.
// The number in the label ties the tree to the last transition line in the trace.
TEST(DemoPagesReplay, EndsOnThePageOfTheLastTransitionPlayed) {
    const JsonValue& tree = demoRun().tree;
    EXPECT_EQ(tree["class"].string, "demo::DemoEffectsPage");
    EXPECT_TRUE(showsText(tree, "Transition 33 of 34: zoom-flip X"));
}

// The expected names stand in the byte order that the sort gives: "demo_2_scroll.png" comes before
// "demo_2_scroll_end.png" because '.' sorts before '_'. As whole lists are compared, a new
// screenshot in the replay has to be added here at its sorted place.
TEST(DemoPagesReplay, TakesScreenshotsOfEveryPage) {
    EXPECT_EQ(demoRun().shots, (Strings{"demo_1_engine.png",
                                        "demo_2_scroll.png",
                                        "demo_2_scroll_end.png",
                                        "demo_2_scroll_flung.png",
                                        "demo_2_scroll_tapped.png",
                                        "demo_3_timers_green.png",
                                        "demo_3_timers_red.png",
                                        "demo_4_alert.png",
                                        "demo_4_alert_answered.png",
                                        "demo_5_effect_fade_out_tiles.png",
                                        "demo_5_effect_lens_3d.png",
                                        "demo_5_effect_page_turn_3d.png",
                                        "demo_5_effect_ripple_3d.png",
                                        "demo_5_effect_shaky_3d.png",
                                        "demo_5_effect_shattered_tiles_3d.png",
                                        "demo_5_effect_twirl.png",
                                        "demo_5_effect_waves_3d.png",
                                        "demo_5_transition_cross_fade.png",
                                        "demo_5_transition_flip_x.png",
                                        "demo_5_transition_page_turn.png",
                                        "demo_5_transition_progress_radial_clockwise.png",
                                        "demo_5_transition_turn_off_tiles.png",
                                        "demo_5_transition_zoom_flip_x.png"}));
}

}  // namespace
