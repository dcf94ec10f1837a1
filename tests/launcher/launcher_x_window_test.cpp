// The real brenvik program in a real window: on a virtual X screen with a window manager, as a player's
// desktop has one, driven by the keyboard and the mouse through the X server. The other window tests open
// SDL's offscreen windows, which no window manager frames, moves or makes fullscreen.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "child_process.h"
#include "file_text.h"
#include "json_reader.h"
#include "scratch_folder.h"
#include "x_session.h"

namespace {

using testing_support::BackgroundChild;
using testing_support::JsonValue;
using testing_support::WindowGeometry;

constexpr int kScreenWidth = 1920, kScreenHeight = 1080;
constexpr double kPatience = 30;  // seconds; a sanitizer build on a busy machine starts slowly

// The trace's lines that are whole (the program may be writing the last one).
std::vector<JsonValue> traceSoFar(const std::filesystem::path& trace) {
    std::istringstream text(testing_support::readFileText(trace));
    std::vector<JsonValue> lines;
    for (std::string line; std::getline(text, line) && !text.eof();) {
        if (auto value = testing_support::parseJson(line))
            lines.push_back(std::move(*value));
    }
    return lines;
}

double lastTime(const std::vector<JsonValue>& trace) {
    return trace.empty() ? 0 : trace.back()["t"].number;
}

// The game's times of the trace's lines of `event` whose `field` is `value`.
std::vector<double> timesOf(const std::vector<JsonValue>& trace, const std::string& event,
                            const std::string& field, const std::string& value) {
    std::vector<double> times;
    for (const JsonValue& line : trace) {
        if (line["ev"].string == event && line[field].string == value)
            times.push_back(line["t"].number);
    }
    return times;
}

class RealWindow : public testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(session.failure(), "") << "the test needs an X display"; }

    // The game in a window; its settings and window.ini in the test's data folder. It is ended when the
    // test is, unless it has closed.
    BackgroundChild& start(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {BRENVIK_LAUNCHER, "--data-dir", (folder / "data").string(),
                                             "--trace", trace().string()});
        // SDL and the X libraries keep a little memory for the process's lifetime.
        game.emplace(arguments, session.environment({{"ASAN_OPTIONS", "detect_leaks=0"}}));
        return *game;
    }
    std::string windowOfTheGame() {
        const std::optional<std::string> window = session.windowOf(game->pid(), kPatience);
        EXPECT_TRUE(window) << "no window: " << game->standardError();
        return window.value_or("");
    }
    WindowGeometry geometry(const std::string& window) {
        return session.geometryOf(window).value_or(WindowGeometry{});
    }
    // The window's geometry once the window manager has stopped moving it (the same twice, 0.3 s apart).
    WindowGeometry settledGeometry(const std::string& window) {
        WindowGeometry before = geometry(window);
        testing_support::eventually(kPatience, [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            const WindowGeometry now = geometry(window);
            return std::exchange(before, now) == now;
        });
        return before;
    }
    void expectGeometry(const std::string& window, const WindowGeometry& wanted) {
        std::optional<WindowGeometry> seen;
        EXPECT_TRUE(session.waitForGeometry(window, wanted, kPatience, seen))
            << "wanted " << testing::PrintToString(wanted) << ", the window is "
            << (seen ? testing::PrintToString(*seen) : "gone");
    }
    // Closes the window as a player does, with the window manager's close key, and waits for the end.
    void closeAndExpectACleanEnd(const std::string& window) {
        ASSERT_TRUE(session.pressKeys(window, "alt+F4"));
        EXPECT_EQ(game->waitForExit(kPatience), 0) << game->standardError();
    }
    // Waits for the game's clock to run on by `seconds`, so that what the mouse did has been handled.
    double letTheGameRun(double seconds) {
        const double from = lastTime(traceSoFar(trace()));
        EXPECT_TRUE(testing_support::eventually(
            kPatience, [&] { return lastTime(traceSoFar(trace())) >= from + seconds; }))
            << "the game's clock stopped at " << from;
        return lastTime(traceSoFar(trace()));
    }
    std::filesystem::path trace() const { return folder / "trace.jsonl"; }

    testing_support::ScratchFolder folder;
    testing_support::XSession session{kScreenWidth, kScreenHeight};
    std::optional<BackgroundChild> game;
};

TEST_F(RealWindow, F11AndAltEnterFillTheScreenAndGiveTheWindowItsPlaceBack) {
    start({"--start", "main", "--size", "480x720"});
    const std::string window = windowOfTheGame();
    ASSERT_FALSE(window.empty());
    const WindowGeometry placed = settledGeometry(window);
    EXPECT_EQ(placed.width, 480);
    EXPECT_EQ(placed.height, 720);

    ASSERT_TRUE(session.pressKeys(window, "F11"));
    expectGeometry(window, {0, 0, kScreenWidth, kScreenHeight});
    ASSERT_TRUE(session.pressKeys(window, "alt+Return"));
    expectGeometry(window, placed);
    ASSERT_TRUE(session.pressKeys(window, "alt+Return"));
    expectGeometry(window, {0, 0, kScreenWidth, kScreenHeight});
    ASSERT_TRUE(session.pressKeys(window, "F11"));
    expectGeometry(window, placed);
    closeAndExpectACleanEnd(window);
}

TEST_F(RealWindow, AClosedWindowOpensAgainWhereAndAsLargeAsItWasLeft) {
    start({"--start", "main", "--size", "480x720"});
    std::string window = windowOfTheGame();
    ASSERT_FALSE(window.empty());
    session.tool("xdotool", {"windowmove", window, "100", "150"});
    session.tool("xdotool", {"windowsize", window, "700", "500"});
    ASSERT_TRUE(testing_support::eventually(kPatience,
                                            [&] {
                                                const WindowGeometry now = geometry(window);
                                                return now.width == 700 && now.height == 500 && now.x < 400;
                                            }))
        << "moved and resized, the window is " << testing::PrintToString(geometry(window));
    const WindowGeometry left = settledGeometry(window);
    closeAndExpectACleanEnd(window);

    start({"--start", "main"});
    window = windowOfTheGame();
    ASSERT_FALSE(window.empty());
    expectGeometry(window, left);
    closeAndExpectACleanEnd(window);
}

// The window's pixel under a point of the 320 by 480 design space (from its lower-left corner), for a
// window wider than tall: the design's whole height shows, centred.
struct WindowPoint {
    int x, y;
};
WindowPoint pointInWideWindow(double designX, double designY, int width, int height) {
    const double scale = height / 480.0;
    const double left = (width - 320 * scale) / 2;
    return {static_cast<int>(std::lround(left + designX * scale)),
            static_cast<int>(std::lround(height - designY * scale))};
}

// Presses the left button at `from` and moves in ten steps to `to` before letting go.
void drag(const testing_support::XSession& session, const std::string& window, WindowPoint from,
          WindowPoint to) {
    std::vector<std::string> steps = {
        "mousemove", "--window", window, std::to_string(from.x), std::to_string(from.y), "mousedown", "1"};
    for (int step = 1; step <= 10; ++step) {
        const int x = from.x + (to.x - from.x) * step / 10, y = from.y + (to.y - from.y) * step / 10;
        steps.insert(steps.end(), {"sleep", "0.03", "mousemove", "--window", window, std::to_string(x),
                                   std::to_string(y)});
    }
    steps.insert(steps.end(), {"sleep", "0.03", "mouseup", "1"});
    ASSERT_EQ(session.tool("xdotool", steps).exitCode, 0);
}

// Resized wider than tall while playing, the surgery shows its whole height between side bars: the mouth
// plate's button at the design's left edge (x 4.2 to 79.2) takes the mouse there, and the bar beside it,
// with the previous button parked under it, takes nothing.
TEST_F(RealWindow, ResizedWiderThanTallTheDesignsLeftEdgeTakesTheMouseAndTheBarDoesNot) {
    constexpr int kWidth = 1600, kHeight = 400;
    constexpr double kPlateButtonY = 60, kPlaceX = 116.67, kPlaceY = 204.38;
    start({"--start", "surgery", "--patient", "1", "--seed", "1", "--lang", "en", "--size", "480x720"});
    const std::string window = windowOfTheGame();
    ASSERT_FALSE(window.empty());
    session.tool("xdotool", {"windowsize", window, std::to_string(kWidth), std::to_string(kHeight)});
    ASSERT_TRUE(testing_support::eventually(kPatience, [&] {
        const WindowGeometry now = geometry(window);
        return now.width == kWidth && now.height == kHeight;
    }));
    letTheGameRun(1.0);
    const WindowPoint place = pointInWideWindow(kPlaceX, kPlaceY, kWidth, kHeight);

    drag(session, window, pointInWideWindow(-8, kPlateButtonY, kWidth, kHeight), place);
    const WindowPoint parkedPrevious = pointInWideWindow(-83.3, 445.3, kWidth, kHeight);
    drag(session, window, parkedPrevious, parkedPrevious);
    const double afterTheBar = letTheGameRun(0.5);
    drag(session, window, pointInWideWindow(5, kPlateButtonY, kWidth, kHeight), place);
    letTheGameRun(0.5);
    closeAndExpectACleanEnd(window);

    const std::vector<JsonValue> lines = traceSoFar(trace());
    EXPECT_EQ(timesOf(lines, "scene", "name", "Character_Selection_Screen"), std::vector<double>{})
        << "the scene was left";
    const std::vector<double> placed = timesOf(lines, "effect", "file", "tongue press.mp3");
    ASSERT_EQ(placed.size(), 1u) << "the press at the design's edge placed the plate once";
    EXPECT_GT(placed.front(), afterTheBar) << "the press in the bar placed it";
}

}  // namespace
