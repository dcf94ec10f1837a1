#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "scratch_folder.h"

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

// A program running beside the test, its standard output and error in files of its own (and any further
// descriptor onto a file, as `outputs` names them). It is ended (SIGTERM, then SIGKILL) when this goes.
class BackgroundChild {
  public:
    BackgroundChild(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                    const std::vector<std::pair<int, std::filesystem::path>>& outputs = {});
    ~BackgroundChild();
    BackgroundChild(const BackgroundChild&) = delete;
    BackgroundChild& operator=(const BackgroundChild&) = delete;

    bool started() const { return pid_ > 0; }
    int pid() const { return pid_; }
    // Its exit code (as ChildOutcome counts it) once it has ended, waiting at most `seconds`.
    std::optional<int> waitForExit(double seconds);
    std::string standardError() const;

  private:
    ScratchFolder folder_;
    int pid_ = -1;
    std::optional<int> exitCode_;
};

// Where PATH finds the program `name`; empty when it finds none.
std::string programOnPath(const std::string& name);

// This process's environment with some variables set to other values (an empty value removes one).
std::vector<std::string> environmentWith(const std::map<std::string, std::string>& changes);

}  // namespace testing_support
