/*
 * Makes the game's own demoClass calls and compares what the desktop host passes on in two places:
 * its listeners, which hear every call, and its log, which folds a call repeated frame after frame
 * into a first line and a count. The host is one object shared by the whole program, so each test
 * attaches its own listener and log capture for its duration. The parameterized cases also tell
 * the host of each frame's end and of the program's end, since the counts depend on both.
 */
#include "host/desktop_host.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "captured_log.h"
#include "headless_director.h"
#include "host/demo_class.h"

namespace {

using brenvik::HostCall;

// Records what reaches the desktop host's listeners while it lives.
class HeardCalls {
  public:
    // The listener keeps this object's address, so the object must stay where it is, uncopied,
    // until the destructor removes the listener.
    HeardCalls()
        : id_(brenvik::desktopHost().addCallListener(
              [this](const HostCall& call) { calls_.push_back(call); })) {}
    ~HeardCalls() { brenvik::desktopHost().removeCallListener(id_); }

    const std::vector<HostCall>& calls() const { return calls_; }

  private:
    // Stands before id_ because members are initialized in this order, and the listener registered
    // by id_'s initializer writes here.
    std::vector<HostCall> calls_;
    int id_;
};

TEST(DesktopHost, IsTheHostUnlessAnotherIsChosen) {
    EXPECT_EQ(&brenvik::currentHost(), &brenvik::desktopHost());
    brenvik::DesktopHost other;
    brenvik::setHost(&other);
    EXPECT_EQ(&brenvik::currentHost(), &other);
    // Null brings the desktop host back. It is also needed because the chosen host is a local that
    // dies with this test.
    brenvik::setHost(nullptr);
    EXPECT_EQ(&brenvik::currentHost(), &brenvik::desktopHost());
}

TEST(DesktopHost, LogsEachCallAndTellsItsListenersTheJavaMethodAndArguments) {
    testing_support::CapturedLog log;
    HeardCalls heard;
    demoClass::My_LanguageCodeIs(1);
    demoClass::QelPromotion_ShowHomeScreenPopup(false);
    demoClass::Show_Banner();
    // Three game calls arrive as four: Show_Banner becomes getAd and then adshow. The popup's
    // false picks the method mainScreenFalse instead of travelling as an argument.
    const std::vector<HostCall> expected = {
        {"call_multilang", {"1"}}, {"mainScreenFalse", {}}, {"getAd", {}}, {"adshow", {}}};
    EXPECT_EQ(heard.calls(), expected);
    EXPECT_EQ(log.countContaining("host call: call_multilang \"1\""), 1);
    EXPECT_EQ(log.countContaining("host call: mainScreenFalse"), 1);
}

// A scene asks to hide the more-games button every frame: the log says so once, and how many more times
// when the run ends; the listeners hear each.
TEST(DesktopHost, LogsACallThatRepeatsTheOneBeforeItOnce) {
    testing_support::CapturedLog log;
    HeardCalls heard;
    demoClass::My_LanguageCodeIs(3);
    for (int frame = 0; frame < 3; ++frame)
        demoClass::QelPromotion_HideMoreButton();
    demoClass::My_LanguageCodeIs(2);
    demoClass::QelPromotion_HideMoreButton();
    brenvik::desktopHost().endRepeats();
    // Two language calls and four of hideMore: 1 + 3 + 1 + 1.
    EXPECT_EQ(heard.calls().size(), 6u);
    // A count line begins with the same text as a first line, so this search counts both kinds.
    EXPECT_EQ(log.countContaining("host call: hideMore"), 2);
    EXPECT_EQ(log.countContaining("host call: call_multilang \"2\""), 1);
}

// The lines of the log that tell of host calls.
std::vector<std::string> hostCallLines(const testing_support::CapturedLog& log) {
    std::vector<std::string> lines;
    for (const std::string& line : log.lines()) {
        // Other lines logged while the frames run would otherwise upset the exact comparison with
        // the expected list.
        if (line.starts_with("host call"))
            lines.push_back(line);
    }
    return lines;
}

struct RepeatCase {
    const char* name;
    // At least 1, or the loop never reaches the last frame, where the open runs are ended.
    int frames;
    // The calls the game makes in a frame.
    std::function<void(int frame)> callsIn;
    // The exact lines in order, count lines included.
    std::vector<std::string> logged;
    // Counts calls and not frames: two calls in each of 3 frames make 6.
    std::size_t heard;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name in place of the
// struct's raw bytes.
void PrintTo(const RepeatCase& c, std::ostream* out) {
    *out << c.name;
}

class RepeatedCalls : public testing::TestWithParam<RepeatCase> {};

// Frames of the director as the launcher runs them, the end of each told to the desktop host, and the end
// of the program after them.
TEST_P(RepeatedCalls, AreLoggedOnceWithACountWhenTheyStopOrChange) {
    const RepeatCase& c = GetParam();
    testing_support::HeadlessDirector headless;
    testing_support::CapturedLog log;
    HeardCalls heard;
    for (int frame = 0; frame < c.frames; ++frame) {
        c.callsIn(frame);
        headless.step();
        // Comes after the frame's calls, so that the host can tell a call that has stopped from
        // one that is still being made in each frame.
        brenvik::desktopHost().endStoppedRepeats();
        // A run that is still going on the last frame has no later silent frame to end it.
        // EveryFrame makes 120 calls and gets its count of 119 from here.
        if (frame == c.frames - 1)
            brenvik::desktopHost().endRepeats();
    }
    EXPECT_EQ(hostCallLines(log), c.logged);
    EXPECT_EQ(heard.calls().size(), c.heard) << "the listeners hear of every call";
}

void hideMore() {
    demoClass::QelPromotion_HideMoreButton();
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RepeatedCalls,
    testing::Values(
        RepeatCase{"EveryFrame",
                   120,
                   [](int) { hideMore(); },
                   {"host call: hideMore", "host call: hideMore (119 more times, frame after frame)"},
                   120},
        RepeatCase{"UntilItStops",
                   10,
                   [](int frame) {
                       // Frames 0 to 3 are one run: a first line and 3 more. Frame 4 is silent, so
                       // the call in frame 6 is a new run with its own first line and no count.
                       // With the banner's two calls the listeners hear 4 + 2 + 1 = 7.
                       if (frame < 4 || frame == 6)
                           hideMore();
                       if (frame == 5)
                           demoClass::Show_Banner();
                   },
                   {"host call: hideMore", "host call: hideMore (3 more times, frame after frame)",
                    "host call: getAd", "host call: adshow", "host call: hideMore"},
                   7},
        RepeatCase{"UntilItsArgumentsChange",
                   4,
                   [](int frame) { demoClass::My_LanguageCodeIs(frame < 2 ? 1 : 2); },
                   {"host call: call_multilang \"1\"",
                    "host call: call_multilang \"1\" (1 more time, frame after frame)",
                    "host call: call_multilang \"2\"",
                    "host call: call_multilang \"2\" (1 more time, frame after frame)"},
                   4},
        RepeatCase{"TwoInterleavedEveryFrame",
                   3,
                   [](int) {
                       // Neither call ever directly repeats the one before it, yet each is counted
                       // as a run of its own: a first line and 2 more over 3 frames.
                       hideMore();
                       demoClass::QelPromotion_ShowMoreButton();
                   },
                   {"host call: hideMore", "host call: showMore",
                    "host call: hideMore (2 more times, frame after frame)",
                    "host call: showMore (2 more times, frame after frame)"},
                   6},
        RepeatCase{"EveryOtherFrame",
                   4,
                   [](int frame) {
                       // Calls in frames 0 and 2 only: one silent frame is enough to end a run, so
                       // both are logged as first lines without a count.
                       if (frame % 2 == 0)
                           hideMore();
                   },
                   {"host call: hideMore", "host call: hideMore"},
                   2}),
    [](const testing::TestParamInfo<RepeatCase>& info) { return info.param.name; });

}  // namespace
