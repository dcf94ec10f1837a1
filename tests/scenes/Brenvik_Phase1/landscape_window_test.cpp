// The surgery scene in a window wider than tall: the whole design shows between side bars, so the mouth
// plate's button at the design's left edge takes a touch there as it does in a portrait window, and a touch
// in the bar reaches nothing, not even the previous button parked under it. The real brenvik program plays
// each case headless.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include "json_reader.h"
#include "replay_playthrough.h"
#include "scratch_folder.h"

namespace {

using testing_support::JsonValue;

constexpr double kFrame = 1.0 / 60;
// The plate's button spans design x from 4.2 to 79.2 at this height; the plate's place in the mouth.
constexpr double kPlateButtonY = 60;
constexpr double kPlaceX = 116.67, kPlaceY = 204.38;
// The previous button waits parked left of the design area, enabled: in the left bar of a wide window.
constexpr double kParkedPreviousX = -83.3, kParkedPreviousY = 445.3;

struct WindowCase {
    const char* name;
    const char* size;
    double x, y;   // the press, in design points
    bool dragged;  // to the plate's place; a tap otherwise
    bool platePlaced;
};

void PrintTo(const WindowCase& c, std::ostream* out) {
    *out << c.name;
}

// A press at (x, y) once the scene has settled, then released there or dragged to the plate's place in
// ten moves.
std::string pressAt(double x, double y, bool dragged) {
    std::ostringstream replay;
    replay << "flags --start surgery --patient 1 --seed 1 --lang en\n";
    double t = 1.0;
    replay << t << " down " << x << " " << y << "\n";
    const double toX = dragged ? kPlaceX : x, toY = dragged ? kPlaceY : y;
    for (int step = 1; step <= 10; ++step) {
        t += kFrame;
        replay << t << " move " << x + (toX - x) * step / 10 << " " << y + (toY - y) * step / 10 << "\n";
    }
    replay << t + kFrame << " up " << toX << " " << toY << "\n";
    return replay.str();
}

bool anyLine(const std::vector<JsonValue>& trace, const std::string& event, const std::string& field,
             const std::string& value) {
    return std::any_of(trace.begin(), trace.end(), [&](const JsonValue& line) {
        return line["ev"].string == event && line[field].string == value;
    });
}

class LandscapeWindow : public testing::TestWithParam<WindowCase> {};

TEST_P(LandscapeWindow, TheDesignsLeftEdgeTakesTouchesAndTheBarBesideItDoesNot) {
    const WindowCase& c = GetParam();
    testing_support::ScratchFolder folder;
    const auto replay = folder / "press.replay";
    std::ofstream(replay) << pressAt(c.x, c.y, c.dragged);
    const testing_support::Playthrough run =
        testing_support::playReplay(BRENVIK_LAUNCHER, replay, {"--size", c.size});
    EXPECT_EQ(anyLine(run.trace, "effect", "file", "tongue press.mp3"), c.platePlaced);
    EXPECT_FALSE(anyLine(run.trace, "scene", "name", "Character_Selection_Screen")) << "the scene was left";
}

INSTANTIATE_TEST_SUITE_P(
    Windows, LandscapeWindow,
    testing::Values(WindowCase{"PortraitAtTheEdge", "640x960", 5, kPlateButtonY, true, true},
                    WindowCase{"LandscapeAtTheEdge", "1600x400", 5, kPlateButtonY, true, true},
                    WindowCase{"LandscapeJustBesideTheButton", "1600x400", 3, kPlateButtonY, true, false},
                    WindowCase{"LandscapeInTheBar", "1600x400", -8, kPlateButtonY, true, false},
                    WindowCase{"LandscapeOnTheButtonParkedInTheBar", "1600x400", kParkedPreviousX,
                               kParkedPreviousY, false, false}),
    [](const testing::TestParamInfo<WindowCase>& info) { return info.param.name; });

}  // namespace
