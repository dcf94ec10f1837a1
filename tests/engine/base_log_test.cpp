/*
 * Checks the condition macro and the log by what listeners, the assertion counter and standard
 * error end up with. Two small functions wrap the macro, one returning a value and one returning
 * nothing, and the tests compare the assertion count before and after they run. The log tests
 * register listeners with different lowest levels, send them the same lines and compare what was
 * kept. Listeners and the standard error level outlast a test, so the log tests take back what
 * they set.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "captured_log.h"
#include "engine/base/log.h"

namespace {

int halved(int value) {
    ENGINE_CHECK_OR_RETURN(value % 2 == 0, -1, "halved: %d is odd", value);
    return value / 2;
}

// The empty second argument makes the macro return without a value, as a void function needs. When
// the check fails, `evens` stays as it was.
void countEven(int value, int& evens) {
    ENGINE_CHECK_OR_RETURN(value % 2 == 0, , "countEven: %d is odd", value);
    ++evens;
}

TEST(CheckOrReturn, AFailedConditionIsReportedWithItsPlaceAndReturnsTheGivenResult) {
    testing_support::CapturedLog log;
    // The counter runs on across tests, so the checks use the difference from here and not a fixed
    // total.
    const int assertionsBefore = engine::assertionCount();
    EXPECT_EQ(halved(3), -1);
    int evens = 0;
    countEven(5, evens);
    EXPECT_EQ(evens, 0);

    EXPECT_EQ(engine::assertionCount(), assertionsBefore + 2);
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_NE(log.lines()[0].find("Assertion failed: halved: 3 is odd ("), std::string::npos)
        << log.lines()[0];
    EXPECT_NE(log.lines()[0].find("base_log_test.cpp, halved, line "), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[1].find("countEven: 5 is odd"), std::string::npos) << log.lines()[1];
}

TEST(CheckOrReturn, AConditionThatHoldsLetsTheFunctionGoOnSilently) {
    testing_support::CapturedLog log;
    const int assertionsBefore = engine::assertionCount();
    EXPECT_EQ(halved(8), 4);
    int evens = 0;
    countEven(6, evens);
    EXPECT_EQ(evens, 1);
    EXPECT_EQ(engine::assertionCount(), assertionsBefore);
    EXPECT_TRUE(log.lines().empty());
}

using engine::LogLevel;

// A listener registered for the test's length.
class Heard {
  public:
    // The listener captures `this`, so the object must stay at one address while registered. The
    // line comes as a view and is copied into a string to be kept.
    explicit Heard(LogLevel lowest) {
        id_ = engine::addLevelledLogListener(
            [this](std::string_view line, LogLevel level) { lines.emplace_back(std::string(line), level); },
            lowest);
    }
    ~Heard() { engine::removeLogListener(id_); }

    std::vector<std::pair<std::string, LogLevel>> lines;

  private:
    int id_ = 0;
};

TEST(Log, DebugLinesReachOnlyTheListenersThatAskForThem) {
    std::vector<std::string> plain;
    const int plainId = engine::addLogListener([&](std::string_view line) { plain.emplace_back(line); });
    Heard ordinary(LogLevel::Info);
    Heard everything(LogLevel::Debug);

    engine::log("ordinary %d", 1);
    // `%.0f` rounds to the nearest whole number, so 12.4 gives 12 and 80.6 gives 81 in the
    // expected line.
    engine::logDebug("POSX*%.0f,POSY*%.0f", 12.4f, 80.6f);
    engine::logLine("a line as it stands");
    engine::logLine("a debug line as it stands", LogLevel::Debug);
    engine::removeLogListener(plainId);

    EXPECT_EQ(plain, (std::vector<std::string>{"ordinary 1", "a line as it stands"}));
    EXPECT_EQ(ordinary.lines, (std::vector<std::pair<std::string, LogLevel>>{
                                  {"ordinary 1", LogLevel::Info}, {"a line as it stands", LogLevel::Info}}));
    EXPECT_EQ(everything.lines, (std::vector<std::pair<std::string, LogLevel>>{
                                    {"ordinary 1", LogLevel::Info},
                                    {"POSX*12,POSY*81", LogLevel::Debug},
                                    {"a line as it stands", LogLevel::Info},
                                    {"a debug line as it stands", LogLevel::Debug}}));
}

TEST(Log, StandardErrorShowsDebugLinesOnlyWhenAsked) {
    testing::internal::CaptureStderr();
    engine::logDebug("hidden %s", "debug line");
    engine::log("shown line");
    engine::setStandardErrorLevel(LogLevel::Debug);
    engine::logDebug("shown %s", "debug line");
    // Setting Info again is checked by the next line and also keeps later tests from printing
    // debug lines.
    engine::setStandardErrorLevel(LogLevel::Info);
    engine::logDebug("hidden again");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "shown line\nshown debug line\n");
}

}  // namespace
