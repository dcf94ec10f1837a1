// The surgery scene draws from its atlas pages: the real brenvik program plays the shipped replays headless
// with --stats, whose lines are the render queue's statistics of each frame, and no frame of the surgery
// scene hands the renderer more than twelve draw calls.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "child_process.h"
#include "json_reader.h"
#include "replay_playthrough.h"
#include "scratch_folder.h"

namespace {

using testing_support::JsonValue;

constexpr double kMostDrawCalls = 12;

struct StatsRun {
    std::vector<JsonValue> stats;
    std::vector<JsonValue> trace;
};

StatsRun playWithStats(const std::string& replay) {
    testing_support::ScratchFolder folder;
    const std::string stats = (folder / "stats.jsonl").string(), trace = (folder / "trace.jsonl").string();
    const testing_support::ChildOutcome outcome = testing_support::runChild(
        {BRENVIK_LAUNCHER, "--headless", "--data-dir", (folder / "data").string(), "--lang", "en", "--replay",
         testing_support::shippedReplay(replay).string(), "--stats", stats, "--trace", trace},
        testing_support::environmentWith({}));
    EXPECT_EQ(outcome.exitCode, 0) << outcome.standardError;
    return {testing_support::readJsonLines(stats), testing_support::readJsonLines(trace)};
}

// The times at which the trace's scene lines change the scene: [start, end) of each scene shown.
struct Span {
    double from, to;
    std::string scene;
};

std::vector<Span> scenesShown(const StatsRun& run) {
    std::vector<Span> spans;
    for (const JsonValue& line : run.trace) {
        if (line["ev"].string != "scene")
            continue;
        if (!spans.empty())
            spans.back().to = line["t"].number;
        spans.push_back({line["t"].number, 1e9, line["name"].string});
    }
    return spans;
}

void expectFewDrawCalls(const StatsRun& run, double from, double to) {
    int frames = 0;
    for (const JsonValue& frame : run.stats) {
        const double t = frame["t"].number;
        if (t < from || t >= to)
            continue;
        ++frames;
        EXPECT_LE(frame["drawCalls"].number, kMostDrawCalls) << "the frame at " << t;
        EXPECT_LE(frame["textureRuns"].number, frame["drawCalls"].number) << "the frame at " << t;
    }
    EXPECT_GT(frames, 300);
}

TEST(SurgeryDrawCalls, EveryFrameOfTheFirstTwoPagesTakesAtMostTwelveDrawCalls) {
    const StatsRun run = playWithStats("two_pages.replay");
    ASSERT_FALSE(run.stats.empty());
    expectFewDrawCalls(run, 0, 1e9);
    const auto most = std::max_element(run.stats.begin(), run.stats.end(), [](const auto& a, const auto& b) {
        return a["drawCalls"].number < b["drawCalls"].number;
    });
    // Before the atlas pages every picture was a draw call of its own: far more than twelve.
    EXPECT_GE((*most)["quads"].number, 40);
}

// From patient selection into the surgery of patient 3: the surgery frames, transitions left aside.
TEST(SurgeryDrawCalls, ThePatientChosenOnSelectionIsDrawnInAtMostTwelve) {
    const StatsRun run = playWithStats("choose_patient.replay");
    const std::vector<Span> spans = scenesShown(run);
    const auto surgery = std::find_if(spans.begin(), spans.end(), [](const Span& span) {
        return span.scene.find("Brenvik_Phase1") != std::string::npos;
    });
    ASSERT_NE(surgery, spans.end()) << "the surgery never ran";
    expectFewDrawCalls(run, surgery->from, surgery->to);
}

}  // namespace
