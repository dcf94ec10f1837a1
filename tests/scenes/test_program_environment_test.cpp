#include <gtest/gtest.h>

#include <map>
#include <string>

#include "child_process.h"
#include "scratch_folder.h"
#include "test_environment.h"

// This test program run again as a child, by hand rather than by ctest.

namespace {

using testing_support::ChildOutcome;
using Changes = std::map<std::string, std::string>;

// Scene tests that need what ctest gives: the generated assets (a burst's particle file, an instrument's
// looping sound) and SDL's headless drivers.
const char* const kScenesNeedingIt =
    "PatientSelection.AnotherPatientsButtonBurstsThereAndSwapsThePatientOnTheStage"
    ":SurgeryTools.ALoopingSoundStopsWhenItsInstrumentReturns";

// The environment of this process with every variable ctest sets taken out.
Changes withoutTestEnvironment() {
    Changes changes;
    for (const auto& [name, value] : testing_support::kTestEnvironment)
        changes[name] = "";
    return changes;
}

ChildOutcome runByHand(const Changes& changes) {
    return testing_support::runChild({"/proc/self/exe", std::string("--gtest_filter=") + kScenesNeedingIt},
                                     testing_support::environmentWith(changes));
}

TEST(TestProgramEnvironment, RunByHandItsTestsPassAsUnderCtest) {
    const ChildOutcome outcome = runByHand(withoutTestEnvironment());
    EXPECT_EQ(outcome.exitCode, 0) << outcome.standardOutput << outcome.standardError;
    EXPECT_NE(outcome.standardOutput.find("[  PASSED  ] 2 tests."), std::string::npos)
        << outcome.standardOutput;
}

TEST(TestProgramEnvironment, AVariableTheCallerSetsIsKept) {
    const testing_support::ScratchFolder noAssets;
    Changes changes = withoutTestEnvironment();
    changes["BRENVIK_ASSET_DIR"] = noAssets.path().string();
    const ChildOutcome outcome = runByHand(changes);
    EXPECT_NE(outcome.exitCode, 0);
    EXPECT_NE(outcome.standardOutput.find("[  FAILED  ] PatientSelection.AnotherPatientsButtonBursts"),
              std::string::npos)
        << outcome.standardOutput;
}

}  // namespace
