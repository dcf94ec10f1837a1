#pragma once

#include <map>
#include <string>
#include <vector>

namespace testing_support {

// What a program left behind when it ended.
struct ChildOutcome {
    // The exit status, or 128 plus the signal that ended it; -1 when it could not be started.
    int exitCode = -1;
    std::string standardOutput;
    std::string standardError;
};

// Runs a program to its end with its output captured. `arguments` starts with the program's path;
// `environment` ("NAME=value" entries) replaces this process's environment for it.
ChildOutcome runChild(const std::vector<std::string>& arguments, const std::vector<std::string>& environment);

// This process's environment with some variables set to other values (an empty value removes one).
std::vector<std::string> environmentWith(const std::map<std::string, std::string>& changes);

}  // namespace testing_support
