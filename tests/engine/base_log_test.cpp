#include <gtest/gtest.h>

#include <string>

#include "captured_log.h"
#include "engine/base/log.h"

namespace {

int halved(int value) {
    ENGINE_CHECK_OR_RETURN(value % 2 == 0, -1, "halved: %d is odd", value);
    return value / 2;
}

void countEven(int value, int& evens) {
    ENGINE_CHECK_OR_RETURN(value % 2 == 0, , "countEven: %d is odd", value);
    ++evens;
}

TEST(CheckOrReturn, AFailedConditionIsReportedWithItsPlaceAndReturnsTheGivenResult) {
    testing_support::CapturedLog log;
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

}  // namespace
