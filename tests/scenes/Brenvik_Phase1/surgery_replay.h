#pragma once

// The surgery scene's replays of tests/replays/, played headless through the real brenvik program, and
// what their trace and the scene tree at their end tell: the sounds, the nodes, where they stand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "json_reader.h"
#include "replay_playthrough.h"

namespace game_testing {

using testing_support::JsonValue;
using NodeTest = std::function<bool(const JsonValue&)>;

constexpr double kReplayFrame = 1.0 / 60;
// The design space is 320 by 480 points, the reference canvas 768 by 1024.
constexpr double kScaleX = 320.0 / 768;
constexpr double kScaleY = 480.0 / 1024;
constexpr double kMeanScale = (kScaleX + kScaleY) / 2;

using testing_support::Playthrough;

// The shipped replay played headless, in English, to its end or for `frames` frames only.
inline Playthrough playReplay(const std::string& name, std::optional<int> frames = std::nullopt) {
    return testing_support::playReplay(BRENVIK_LAUNCHER, testing_support::shippedReplay(name),
                                       {"--lang", "en"}, frames);
}

// The first frame whose time is `seconds` or later, counted from one.
inline int framesTo(double seconds) {
    return static_cast<int>(std::ceil(seconds / kReplayFrame)) + 1;
}

// --- The tree
// ------------------------------------------------------------------------------------------------

inline void collectNodes(const JsonValue& node, const NodeTest& wanted,
                         std::vector<const JsonValue*>& found) {
    if (wanted(node))
        found.push_back(&node);
    for (const JsonValue& child : node["children"].items)
        collectNodes(child, wanted, found);
}

// The tree's nodes that pass `wanted`, in drawing order of their creation.
inline std::vector<const JsonValue*> nodesWhere(const JsonValue& tree, const NodeTest& wanted) {
    std::vector<const JsonValue*> found;
    collectNodes(tree, wanted, found);
    return found;
}

inline NodeTest showing(const std::string& image) {
    return [image](const JsonValue& node) { return node["image"].string == image; };
}
inline NodeTest bursting(const std::string& plist) {
    return [plist](const JsonValue& node) { return node["plist"].string == plist; };
}
// A button of a menu, known by the picture it shows.
inline NodeTest buttonShowing(const std::string& image) {
    return [image](const JsonValue& node) {
        return node["kind"].string == "menu item" && !node["children"].items.empty() &&
               node["children"][0]["image"].string == image;
    };
}

// The one node that passes `wanted`; a failure and an empty node when there is not exactly one.
inline const JsonValue& theNode(const JsonValue& tree, const NodeTest& wanted, const std::string& what) {
    static const JsonValue none;
    const std::vector<const JsonValue*> found = nodesWhere(tree, wanted);
    EXPECT_EQ(found.size(), 1u) << what;
    return found.size() == 1 ? *found.front() : none;
}

inline double x(const JsonValue& node) {
    return node["position"][0].number;
}
inline double y(const JsonValue& node) {
    return node["position"][1].number;
}
inline double scaleX(const JsonValue& node) {
    return node["scale"][0].number;
}
inline double scaleY(const JsonValue& node) {
    return node["scale"][1].number;
}

inline void expectAt(const JsonValue& node, double atX, double atY, double tolerance) {
    EXPECT_NEAR(x(node), atX, tolerance);
    EXPECT_NEAR(y(node), atY, tolerance);
}

// --- The trace
// -----------------------------------------------------------------------------------------------

// The trace's effect lines of one kind ("play", "stop").
inline std::vector<const JsonValue*> effects(const Playthrough& run, const std::string& op) {
    std::vector<const JsonValue*> found;
    for (const JsonValue& line : run.trace) {
        if (line["ev"].string == "effect" && line["op"].string == op)
            found.push_back(&line);
    }
    return found;
}

inline std::vector<std::string> effectsPlayed(const Playthrough& run) {
    std::vector<std::string> files;
    for (const JsonValue* play : effects(run, "play"))
        files.push_back((*play)["file"].string);
    return files;
}

// When the effect was last played; -1 if never.
inline double lastPlayed(const Playthrough& run, const std::string& file) {
    double time = -1;
    for (const JsonValue* play : effects(run, "play")) {
        if ((*play)["file"].string == file)
            time = (*play)["t"].number;
    }
    return time;
}

// The looping effects started that no stop after them in the trace ended.
inline std::vector<std::string> loopsLeftPlaying(const Playthrough& run) {
    std::vector<std::string> playing;
    for (auto play = run.trace.begin(); play != run.trace.end(); ++play) {
        if ((*play)["ev"].string != "effect" || (*play)["op"].string != "play" || !(*play)["loop"].boolean)
            continue;
        const bool stopped = std::any_of(play + 1, run.trace.end(), [&](const JsonValue& line) {
            return line["ev"].string == "effect" && line["op"].string == "stop" &&
                   line["id"].number == (*play)["id"].number;
        });
        if (!stopped)
            playing.push_back((*play)["file"].string);
    }
    return playing;
}

// A test suite over one replay, played once for all its tests. `Suite` names the replay in its kReplay.
template <class Suite>
class ReplayPlaythrough : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        const std::filesystem::path file = testing_support::shippedReplay(Suite::kReplay);
        ASSERT_TRUE(std::filesystem::exists(file))
            << file << " not found: ctest sets BRENVIK_SOURCE_DIR to the sources";
        whole_ = playReplay(Suite::kReplay);
    }
    static void TearDownTestSuite() { whole_.reset(); }
    void SetUp() override { ASSERT_TRUE(whole_) << "the replay did not run"; }

    static const Playthrough& whole() { return *whole_; }
    // The replay's first `frames` frames, played afresh.
    static Playthrough firstFrames(int frames) { return playReplay(Suite::kReplay, frames); }

  private:
    static inline std::optional<Playthrough> whole_;
};

}  // namespace game_testing
