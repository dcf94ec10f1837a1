#include <gtest/gtest.h>

#include <cstdlib>

#include "test_environment.h"

// Every test program's main. ctest runs each test with the environment it needs (SDL's headless drivers,
// the generated assets, the sources, the test data); a program run by hand sets each of those that is
// unset itself, so that its tests run as under ctest, and a variable set by ctest or by hand stays as it is.
// The sanitizers read their options before main: set here, they reach only the programs a test starts.
int main(int argc, char** argv) {
    for (const auto& [name, value] : testing_support::kTestEnvironment)
        setenv(name, value, 0);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
