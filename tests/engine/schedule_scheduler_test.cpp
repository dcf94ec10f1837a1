/*
 * Tests on which frames the scheduler calls a node's methods. The fixture counts frames and drives
 * the shared scheduler by hand with a fixed frame time, and a ticker node writes down the frame of
 * each call, so a test schedules, runs some frames and compares lists of frame numbers. Two
 * parameterized suites cover intervals, repeats and delays at several frame rates. The other tests
 * change the schedule while it runs: from inside a callback, by pausing, or by taking the node out
 * of the tree.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#include "engine/scene/node.h"
#include "engine/schedule/scheduler.h"

namespace {

using engine::method;
using engine::RefPtr;
using engine::Scheduler;

constexpr float kFrame = 1.0f / 60;

// Records the frame of every call of its methods; the frame counter belongs to the test.
struct Ticker : engine::Node {
    // tick and tock read through this pointer without a check, so it must be set before the first
    // call.
    const int* frame = nullptr;
    std::vector<int> ticks;
    std::vector<float> tickTimes;
    std::vector<int> tocks;
    // Runs at the end of tick, after the call has been recorded, so a test can unschedule or
    // remove the node from within its callback and still see that call in the list.
    std::function<void()> onTick;

    void tick(float elapsed) {
        ticks.push_back(*frame);
        tickTimes.push_back(elapsed);
        if (onTick)
            onTick();
    }
    void tock(float) { tocks.push_back(*frame); }
};

class SchedulerTest : public testing::Test {
  protected:
    RefPtr<Ticker> makeTicker(bool running = true) {
        RefPtr<Ticker> ticker = engine::createAutoreleased<Ticker>();
        ticker->frame = &frame_;
        // Scheduled calls wait until their node has entered the running tree; a ticker used
        // without a scene is therefore entered by hand.
        if (running)
            ticker->onEnter();
        return ticker;
    }
    void runFrames(int count, float frameSeconds = kFrame) {
        for (int i = 0; i < count; ++i) {
            // Counting comes before the update, so the first update is frame 1 and calls made
            // during it record 1.
            ++frame_;
            Scheduler::shared().update(frameSeconds);
        }
    }
    // Runs on through several runFrames calls of one test, and starts at 0 in each test because
    // gtest makes a new fixture for it.
    int frame_ = 0;
};

struct TimingCase {
    const char* name;
    float interval;
    // Counts the calls after the first one: 2 gives three calls and 0 gives one.
    unsigned repeat;
    float delay;
    int frames;
    std::vector<int> expectedFrames;
};

// gtest finds this by argument-dependent lookup and prints the name in failure messages instead of
// the raw bytes of the struct.
void PrintTo(const TimingCase& c, std::ostream* out) {
    *out << c.name;
}

class SchedulerTiming : public SchedulerTest, public testing::WithParamInterface<TimingCase> {};

TEST_P(SchedulerTiming, CallsFallOnTheExpectedFrames) {
    const TimingCase& c = GetParam();
    RefPtr<Ticker> ticker = makeTicker();
    ticker->schedule(method(&Ticker::tick), c.interval, c.repeat, c.delay);
    runFrames(c.frames);
    EXPECT_EQ(ticker->ticks, c.expectedFrames);
}

// At 60 frames a second 0.1 s is 6 frames, hence 6, 12, 18. A delay takes the place of the first
// interval and is not added to it: 0.5 s is 30 frames and 0.25 s is 15, so the delayed case calls
// on 30, 45 and 60, not first on 45. An interval of 0 means each frame: after 0.05 s, or 3 frames,
// come 3, 4 and 5.
INSTANTIATE_TEST_SUITE_P(
    Rules, SchedulerTiming,
    testing::Values(TimingCase{"EveryFrame", 0, Scheduler::kRepeatForever, 0, 4, {1, 2, 3, 4}},
                    TimingCase{"EveryTenthOfASecond", 0.1f, Scheduler::kRepeatForever, 0, 20, {6, 12, 18}},
                    TimingCase{"FiveSecondsAtSixtyFrames", 5, Scheduler::kRepeatForever, 0, 600, {300, 600}},
                    TimingCase{"RepeatTwiceAfterDelay", 0.25f, 2, 0.5f, 200, {30, 45, 60}},
                    TimingCase{"EveryFrameAfterDelay", 0, 2, 0.05f, 10, {3, 4, 5}},
                    TimingCase{"OnceAfterOneSecond", 0, 0, 1, 200, {60}},
                    TimingCase{"OnceWithoutDelay", 0, 0, 0, 5, {1}}),
    [](const testing::TestParamInfo<TimingCase>& info) { return info.param.name; });

// Frame times that are not exact in binary add up to a hair less than the interval by its due frame: the
// call still falls on that frame.
struct RateCase {
    const char* name;
    int framesPerSecond;
    float interval;
    std::vector<int> expectedFrames;
};

void PrintTo(const RateCase& c, std::ostream* out) {
    *out << c.name;
}

class SchedulerAtOtherRates : public SchedulerTest, public testing::WithParamInterface<RateCase> {};

TEST_P(SchedulerAtOtherRates, IntervalsEndOnTheFrameThatReachesThem) {
    const RateCase& c = GetParam();
    RefPtr<Ticker> ticker = makeTicker();
    ticker->schedule(method(&Ticker::tick), c.interval, Scheduler::kRepeatForever, 0);
    // The run stops on the last expected frame, so a call that came one frame late would be
    // missing from the list. This needs a list that is not empty.
    runFrames(c.expectedFrames.back(), 1.0f / static_cast<float>(c.framesPerSecond));
    EXPECT_EQ(ticker->ticks, c.expectedFrames);
}

INSTANTIATE_TEST_SUITE_P(Rates, SchedulerAtOtherRates,
                         testing::Values(RateCase{"TenthOfASecondAt50Hz", 50, 0.1f, {5, 10, 15, 20}},
                                         RateCase{"TenthOfASecondAt30Hz", 30, 0.1f, {3, 6, 9}},
                                         RateCase{"FifthOfASecondAt25Hz", 25, 0.2f, {5, 10}},
                                         RateCase{"ThirdOfASecondAt120Hz", 120, 1.0f / 3, {40, 80}},
                                         RateCase{"TenthOfASecondAt60Hz", 60, 0.1f, {6, 12}}),
                         [](const testing::TestParamInfo<RateCase>& info) { return info.param.name; });

TEST_F(SchedulerTest, EveryFrameCallGetsTheFrameTime) {
    RefPtr<Ticker> ticker = makeTicker();
    ticker->schedule(method(&Ticker::tick));
    runFrames(2);
    ASSERT_EQ(ticker->tickTimes.size(), 2u);
    EXPECT_FLOAT_EQ(ticker->tickTimes[1], kFrame);
}

TEST_F(SchedulerTest, SchedulingAgainChangesOnlyTheInterval) {
    RefPtr<Ticker> ticker = makeTicker();
    ticker->scheduleOnce(method(&Ticker::tick), 2);
    runFrames(60);
    // Two seconds from frame 0 is frame 120. Had the new delay counted from frame 60, the call
    // would come on 360, which the run to frame 460 would still show.
    ticker->scheduleOnce(method(&Ticker::tick), 5);  // the pending call keeps the time first set
    runFrames(400);
    EXPECT_EQ(ticker->ticks, std::vector<int>{120});

    ticker->schedule(method(&Ticker::tock), 1);
    runFrames(60);
    ticker->schedule(method(&Ticker::tock), 0.5f);
    runFrames(60);
    // The first interval of 60 frames starts at 460 and ends on 520. The interval is changed on
    // that frame, after the call, so the next ones come 30 frames apart, on 550 and 580.
    EXPECT_EQ(ticker->tocks, (std::vector<int>{520, 550, 580}));
}

TEST_F(SchedulerTest, UnschedulingItselfInsideTheCallbackStopsIt) {
    RefPtr<Ticker> ticker = makeTicker();
    ticker->onTick = [&] { ticker->unschedule(method(&Ticker::tick)); };
    ticker->schedule(method(&Ticker::tick));
    runFrames(5);
    EXPECT_EQ(ticker->ticks, std::vector<int>{1});
    EXPECT_FALSE(Scheduler::shared().isScheduled(method(&Ticker::tick), ticker.get()));
}

TEST_F(SchedulerTest, UnschedulingAnotherTargetInsideACallbackSkipsItsPendingCall) {
    RefPtr<Ticker> first = makeTicker();
    RefPtr<Ticker> second = makeTicker();
    // The first ticker was scheduled first and is called first, so on frame 1 the second one's
    // call is already due when it is taken away.
    first->onTick = [&] { second->unscheduleAllSelectors(); };
    first->schedule(method(&Ticker::tick));
    second->schedule(method(&Ticker::tick));
    runFrames(3);
    EXPECT_EQ(first->ticks.size(), 3u);
    EXPECT_TRUE(second->ticks.empty());
}

TEST_F(SchedulerTest, SchedulingInsideACallbackStartsWithTheNextFrame) {
    RefPtr<Ticker> ticker = makeTicker();
    ticker->onTick = [&] { ticker->schedule(method(&Ticker::tock)); };
    // A delay of 0 makes the call due on frame 1. The tock scheduled during that update must not
    // run in it as well, so its list starts with 2.
    ticker->scheduleOnce(method(&Ticker::tick), 0);
    runFrames(3);
    EXPECT_EQ(ticker->ticks, std::vector<int>{1});
    EXPECT_EQ(ticker->tocks, (std::vector<int>{2, 3}));
}

TEST_F(SchedulerTest, OneShotMayScheduleItselfAgainFromItsCall) {
    RefPtr<Ticker> ticker = makeTicker();
    ticker->onTick = [&] {
        // The call is recorded before this check, so the size is 1, 2, then 3, and the third call
        // schedules nothing. The run goes on to frame 200 to show that no fourth follows.
        if (ticker->ticks.size() < 3)
            ticker->scheduleOnce(method(&Ticker::tick), 0.5f);
    };
    ticker->scheduleOnce(method(&Ticker::tick), 0.5f);
    runFrames(200);
    EXPECT_EQ(ticker->ticks, (std::vector<int>{30, 60, 90}));
}

TEST_F(SchedulerTest, PausedTargetWaitsAndResumesWhereItWas) {
    RefPtr<Ticker> ticker = makeTicker();
    ticker->schedule(method(&Ticker::tick), 0.5f);
    runFrames(20);
    ticker->pauseSchedulerAndActions();
    runFrames(100);
    EXPECT_TRUE(ticker->ticks.empty());
    ticker->resumeSchedulerAndActions();
    runFrames(10);
    // Of the 30 frames in the interval 20 had passed before the pause. The 100 paused frames do
    // not count, so the last 10 end it on frame 20 + 100 + 10 = 130.
    EXPECT_EQ(ticker->ticks, std::vector<int>{130});
}

TEST_F(SchedulerTest, NodeOutsideTheRunningTreeWaitsUntilItEnters) {
    RefPtr<Ticker> ticker = makeTicker(false);
    ticker->scheduleUpdate();
    ticker->schedule(method(&Ticker::tick));
    runFrames(5);
    EXPECT_TRUE(ticker->ticks.empty());
    ticker->onEnter();
    runFrames(2);
    EXPECT_EQ(ticker->ticks, (std::vector<int>{6, 7}));
    // Leaving the tree holds the calls back again: frames 8 and 9 add nothing to the list.
    ticker->onExit();
    runFrames(2);
    EXPECT_EQ(ticker->ticks.size(), 2u);
}

TEST_F(SchedulerTest, RemovingACleanedUpNodeStopsItsTimers) {
    RefPtr<engine::Node> parent = engine::Node::create();
    parent->onEnter();
    // Not entered by hand here, because adding it to a running parent does that.
    RefPtr<Ticker> ticker = makeTicker(false);
    parent->addChild(ticker.get());
    ticker->schedule(method(&Ticker::tick));
    runFrames(1);
    parent->removeChild(ticker.get(), true);
    runFrames(2);
    EXPECT_EQ(ticker->ticks, std::vector<int>{1});
    EXPECT_FALSE(Scheduler::shared().isScheduled(method(&Ticker::tick), ticker.get()));
}

TEST_F(SchedulerTest, NodeRemovingItselfFromItsOwnCallbackStaysAliveUntilItReturns) {
    RefPtr<engine::Node> parent = engine::Node::create();
    parent->onEnter();
    // A raw pointer and not a RefPtr, so that the test itself keeps no reference to the ticker.
    auto* ticker = engine::createAutoreleased<Ticker>();
    ticker->frame = &frame_;
    parent->addChild(ticker);
    engine::AutoreleasePool::shared().drain();  // the parent is now the only owner
    ticker->onTick = [ticker] {
        ticker->removeFromParent();
        ticker->setPosition(1, 2);  // still alive here: AddressSanitizer would object otherwise
    };
    ticker->schedule(method(&Ticker::tick));
    runFrames(3);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

}  // namespace
