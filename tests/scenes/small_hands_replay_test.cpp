// Play with more than one finger, and the back key while loops play: the real brenvik program plays the
// small_hands_*.replay files of tests/replays/ (written by small_hands.py) headless, and their traces and
// trees tell what happened.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "scenes/Brenvik_Phase1/surgery_replay.h"

namespace {

using namespace game_testing;

// --- The replay files ----------------------------------------------------------------------------------

// A point of the design space, as the replays and the tree give it.
struct Place {
    double x = 0;
    double y = 0;
};

// A line of a replay: its time, what it is ("down", "move", "up", "back") and, for a touch, the finger
// (1 for "down", 2 for "down#2") and its point.
struct ReplayLine {
    double t = 0;
    std::string kind;
    int finger = 0;
    Place at;
};

std::vector<ReplayLine> linesOf(const std::string& replay) {
    std::ifstream file(testing_support::shippedReplay(replay));
    std::vector<ReplayLine> lines;
    for (std::string text; std::getline(file, text);) {
        std::istringstream words(text);
        ReplayLine line;
        std::string kind;
        if (!(words >> line.t >> kind))
            continue;
        const std::size_t hash = kind.find('#');
        line.kind = kind.substr(0, hash);
        line.finger = hash == std::string::npos ? 1 : std::stoi(kind.substr(hash + 1));
        words >> line.at.x >> line.at.y;
        lines.push_back(line);
    }
    return lines;
}

std::vector<ReplayLine> touchesOf(const std::vector<ReplayLine>& lines, int finger, const std::string& kind) {
    std::vector<ReplayLine> found;
    for (const ReplayLine& line : lines) {
        if (line.finger == finger && line.kind == kind)
            found.push_back(line);
    }
    return found;
}

// Where the finger was last at or before `t`.
Place fingerAt(const std::vector<ReplayLine>& lines, int finger, double t) {
    Place at;
    for (const ReplayLine& line : lines) {
        if (line.finger == finger && line.t <= t && line.kind != "back")
            at = line.at;
    }
    return at;
}

// The frames up to and including the one that dispatches the line.
int framesThrough(const ReplayLine& line) {
    return framesTo(line.t);
}

// When the run's last line was written: a run cut short stops its sounds as it ends.
double endOf(const Playthrough& run) {
    return run.trace.empty() ? 0 : run.trace.back()["t"].number;
}

// --- The traces ----------------------------------------------------------------------------------------

// When a play of a looping sound started and stopped (-1: not stopped).
struct LoopSpan {
    std::string file;
    double played = -1;
    double stopped = -1;
};

// Every play of a looping sound, of `file` only unless it is empty, in order.
std::vector<LoopSpan> loopSpans(const Playthrough& run, const std::string& file = "") {
    std::vector<LoopSpan> spans;
    for (auto play = run.trace.begin(); play != run.trace.end(); ++play) {
        const JsonValue& line = *play;
        if (line["ev"].string != "effect" || line["op"].string != "play" || !line["loop"].boolean ||
            (!file.empty() && line["file"].string != file))
            continue;
        LoopSpan span{line["file"].string, line["t"].number, -1};
        for (auto later = play + 1; later != run.trace.end(); ++later) {
            if ((*later)["ev"].string == "effect" && (*later)["op"].string == "stop" &&
                (*later)["id"].number == line["id"].number) {
                span.stopped = (*later)["t"].number;
                break;
            }
        }
        spans.push_back(span);
    }
    return spans;
}

// The last play of a loop; a failure and no span when there is none.
LoopSpan lastSpan(const Playthrough& run, const std::string& file) {
    const std::vector<LoopSpan> spans = loopSpans(run, file);
    EXPECT_FALSE(spans.empty()) << file << " never played";
    return spans.empty() ? LoopSpan{} : spans.back();
}

// The one play of a loop; a failure when there is not exactly one.
LoopSpan onlySpan(const Playthrough& run, const std::string& file) {
    EXPECT_EQ(loopSpans(run, file).size(), 1u) << file;
    return lastSpan(run, file);
}

// The times of the trace's scene changes.
std::vector<double> sceneChanges(const Playthrough& run) {
    std::vector<double> times;
    for (const JsonValue& line : run.trace) {
        if (line["ev"].string == "scene")
            times.push_back(line["t"].number);
    }
    return times;
}

// The scene layer's own child showing `image`, not a button's picture.
const JsonValue& sceneChild(const JsonValue& tree, const std::string& scene, const std::string& image) {
    const JsonValue& layer = theNode(
        tree, [&](const JsonValue& node) { return node["class"].string == scene; }, scene);
    for (const JsonValue& child : layer["children"].items) {
        if (child["image"].string == image)
            return child;
    }
    ADD_FAILURE() << "no " << image << " in " << scene;
    static const JsonValue none;
    return none;
}

void expectAtPoint(const JsonValue& node, Place at, const std::string& what) {
    SCOPED_TRACE(what);
    expectAt(node, at.x, at.y, 0.01);
}

// --- Every replay: no loop outlives its scene --------------------------------------------------------------

struct ReplayCase {
    const char* name;
    const char* replay;
};

class SmallHandsLoops : public testing::TestWithParam<ReplayCase> {};

// Every loop is stopped, and no later than the frame in which its scene was replaced.
TEST_P(SmallHandsLoops, NoLoopIsLeftPlayingOrOutlivesItsScene) {
    const Playthrough run = playReplay(GetParam().replay);
    EXPECT_EQ(loopsLeftPlaying(run), std::vector<std::string>{});
    const std::vector<double> changes = sceneChanges(run);
    for (const LoopSpan& span : loopSpans(run)) {
        for (const double change : changes) {
            EXPECT_FALSE(change > span.played && span.stopped > change)
                << span.file << " played from " << span.played << " past the scene change at " << change
                << " to " << span.stopped;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryReplay, SmallHandsLoops,
                         testing::Values(ReplayCase{"Shower", "small_hands_shower.replay"},
                                         ReplayCase{"Plate", "small_hands_plate.replay"},
                                         ReplayCase{"PlateBeside", "small_hands_plate_beside.replay"},
                                         ReplayCase{"ZoomKnobFirst", "small_hands_zoom_knob_first.replay"},
                                         ReplayCase{"ZoomToolFirst", "small_hands_zoom_tool_first.replay"},
                                         ReplayCase{"BackKey", "small_hands_back_key.replay"}),
                         [](const testing::TestParamInfo<ReplayCase>& info) {
                             return std::string(info.param.name);
                         });

// The back key during each loop of the first page: each stops in the frame the scene is replaced.
TEST(SmallHandsBackKey, EachLoopOfTheFirstPageStopsWithTheBackKey) {
    const Playthrough run = playReplay("small_hands_back_key.replay");
    const std::vector<ReplayLine> lines = linesOf("small_hands_back_key.replay");
    const std::vector<ReplayLine> keys = touchesOf(lines, 1, "back");
    ASSERT_EQ(keys.size(), 3u);
    const char* const loops[] = {"water clean.mp3", "water vacuum.mp3", "tissue.mp3"};
    for (int i = 0; i < 3; ++i) {
        const LoopSpan span = onlySpan(run, loops[i]);
        EXPECT_LT(span.played, keys[i].t) << loops[i];
        EXPECT_NEAR(span.stopped, keys[i].t, kReplayFrame) << loops[i];
    }
}

// --- A second finger while the first rinses ---------------------------------------------------------------

constexpr const char* kShower = "small_hands_shower.replay";

// However the second finger lands, moves or lifts, the shower stays where the first one is, rinsing.
TEST(SmallHandsShower, TheShowerFollowsTheFirstFingerWhateverTheSecondDoes) {
    const std::vector<ReplayLine> lines = linesOf(kShower);
    const std::vector<ReplayLine> moves = touchesOf(lines, 2, "move");
    ASSERT_GE(moves.size(), 2u);
    const ReplayLine cases[] = {touchesOf(lines, 2, "down").at(0), moves.front(), moves.back(),
                                touchesOf(lines, 2, "up").at(0)};
    for (const ReplayLine& second : cases) {
        SCOPED_TRACE("after the second finger's " + second.kind + " at " + std::to_string(second.t));
        const Playthrough run = playReplay(kShower, framesThrough(second));
        expectAtPoint(sceneChild(run.tree, "Brenvik_Phase1", "Move_Shower.png"), fingerAt(lines, 1, second.t),
                      "the shower");
        const double stopped = onlySpan(run, "water clean.mp3").stopped;
        EXPECT_TRUE(stopped < 0 || stopped >= endOf(run)) << "the shower went home at " << stopped;
    }
}

TEST(SmallHandsShower, TheShowerStaysInPlayUntilTheFirstFingerLifts) {
    const std::vector<ReplayLine> lines = linesOf(kShower);
    const Playthrough run = playReplay(kShower);
    const LoopSpan water = onlySpan(run, "water clean.mp3");
    EXPECT_NEAR(water.stopped, touchesOf(lines, 1, "up").back().t, kReplayFrame);
    EXPECT_GT(water.stopped, touchesOf(lines, 2, "up").at(0).t + 0.2);
}

// --- Two fingers landing in one frame by the mouth plate
// ----------------------------------------------------

class SmallHandsPlate : public testing::TestWithParam<const char*> {};

// Whichever lands first in the frame, the finger on the plate's button carries the plate: the other's
// moves and its lift leave it alone, and the plate goes onto its place when its own finger gets there.
TEST_P(SmallHandsPlate, TheFingerOnThePlateCarriesIt) {
    const std::vector<ReplayLine> lines = linesOf(GetParam());
    const ReplayLine first = touchesOf(lines, 1, "down").at(0);
    const ReplayLine second = touchesOf(lines, 2, "down").at(0);
    ASSERT_EQ(first.t, second.t) << "both land in one frame";

    const ReplayLine wandered = touchesOf(lines, 2, "move").back();
    const Playthrough meanwhile = playReplay(GetParam(), framesThrough(wandered));
    expectAtPoint(sceneChild(meanwhile.tree, "Brenvik_Phase1", "Mouth_Pad1.png"),
                  fingerAt(lines, 1, wandered.t), "the plate");

    const Playthrough whole = playReplay(GetParam());
    const double pressed = lastPlayed(whole, "tongue press.mp3");
    EXPECT_GT(pressed, touchesOf(lines, 2, "up").at(0).t)
        << "placed by the finger on it, after the other lifted";
    EXPECT_TRUE(theNode(whole.tree, showing("Mouth_Pad2.png"), "the placed plate")["visible"].boolean);
}

INSTANTIATE_TEST_SUITE_P(EitherFirstInTheFrame, SmallHandsPlate,
                         testing::Values("small_hands_plate.replay", "small_hands_plate_beside.replay"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.index == 0 ? "PlateFingerFirst" : "FingerBesideFirst");
                         });

// --- Two hands in the zoom view --------------------------------------------------------------------------

// One finger holds the dust cleaner on a dirt outside the lens, the other steers the lens over it; then
// one of them lifts first (`knobFirst`) and the back key leaves with the other still down.
struct ZoomCase {
    const char* replay;
    bool knobFirst;
};

class SmallHandsZoom : public testing::TestWithParam<ZoomCase> {};

TEST_P(SmallHandsZoom, SteeringAndCleaningGoOnAtOnceEachUntilItsOwnFingerLifts) {
    const ZoomCase& zoom = GetParam();
    const std::vector<ReplayLine> lines = linesOf(zoom.replay);
    const double knobUp = touchesOf(lines, 2, "up").at(0).t;
    const double toolUp = touchesOf(lines, 1, "up").back().t;
    const double back = touchesOf(lines, 1, "back").at(0).t;
    const Playthrough run = playReplay(zoom.replay);

    // The dirt is cleaned while the knob is held and the lens flies over it.
    const LoopSpan knob = onlySpan(run, "Joystick.m4a");
    const LoopSpan flight = onlySpan(run, "zoomer movement.mp3");
    // The first page's shower plays the same water before.
    const LoopSpan water = lastSpan(run, "water clean.mp3");
    const double cleaned = lastPlayed(run, "yellow part vacuum.mp3");
    EXPECT_GT(cleaned, knob.played);
    EXPECT_LT(cleaned, knob.stopped);
    EXPECT_GT(cleaned, water.played);
    EXPECT_LT(cleaned, water.stopped);

    // Each hand's loops stop with its own finger, or with the back key for the one still down.
    const double knobEnds = zoom.knobFirst ? knobUp : back;
    const double toolEnds = zoom.knobFirst ? back : toolUp;
    EXPECT_NEAR(knob.stopped, knobEnds, kReplayFrame);
    EXPECT_NEAR(flight.stopped, knobEnds, kReplayFrame);
    EXPECT_NEAR(water.stopped, toolEnds, kReplayFrame);
    EXPECT_LT(zoom.knobFirst ? knobUp : toolUp, back);
}

INSTANTIATE_TEST_SUITE_P(EitherFingerLiftsFirst, SmallHandsZoom,
                         testing::Values(ZoomCase{"small_hands_zoom_knob_first.replay", true},
                                         ZoomCase{"small_hands_zoom_tool_first.replay", false}),
                         [](const testing::TestParamInfo<ZoomCase>& info) {
                             return std::string(info.param.knobFirst ? "KnobFirst" : "DustCleanerFirst");
                         });

}  // namespace
