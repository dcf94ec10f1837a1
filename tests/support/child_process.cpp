/*
 * Starts programs with posix_spawn, waits for them and reads back what they wrote to files.
 * runChild does all of this in one call; BackgroundChild starts the program in its constructor,
 * polls it in waitForExit and ends it in its destructor. Both go through spawnWithOutputs and
 * exitCodeOf, so an exit code means the same from either. environmentWith and programOnPath
 * prepare an environment and a program path to pass in.
 */
#include "child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "scratch_folder.h"

extern char** environ;

namespace testing_support {

namespace {

// The pointers lead into the strings of `texts`, which have to outlive the spawn; the closing null
// is how posix_spawn finds the end.
std::vector<char*> pointersTo(const std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (const std::string& text : texts)
        pointers.push_back(const_cast<char*>(text.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream contents;
    contents << stream.rdbuf();
    return contents.str();
}

// A program that exits with 3 gives 3, and one killed by SIGKILL, signal 9, gives 137.
int exitCodeOf(int status) {
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return -1;
}

// Starts the program with its standard output and error (and the further descriptors of `outputs`) onto
// files, rather than pipes, so that a talkative child can never block on a full pipe. -1 when it cannot.
pid_t spawnWithOutputs(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                       const std::vector<std::pair<int, std::filesystem::path>>& outputs) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const auto& [descriptor, file] : outputs)
        posix_spawn_file_actions_addopen(&actions, descriptor, file.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
    std::vector<char*> argv = pointersTo(arguments);
    std::vector<char*> envp = pointersTo(environment);
    pid_t child = 0;
    // posix_spawn does not search PATH, so argv[0] has to be a path; programOnPath finds one for a
    // bare name.
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? child : -1;
}

int waitFor(pid_t child) {
    int status = 0;
    // A signal arriving in this process can interrupt the wait, which is then taken up again.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return exitCodeOf(status);
}

}  // namespace

ChildOutcome runChild(const std::vector<std::string>& arguments,
                      const std::vector<std::string>& environment) {
    ScratchFolder folder;
    const pid_t child =
        spawnWithOutputs(arguments, environment, {{1, folder / "stdout"}, {2, folder / "stderr"}});
    ChildOutcome outcome;
    if (child < 0)
        return outcome;
    outcome.exitCode = waitFor(child);
    outcome.standardOutput = contentsOf(folder / "stdout");
    outcome.standardError = contentsOf(folder / "stderr");
    return outcome;
}

BackgroundChild::BackgroundChild(const std::vector<std::string>& arguments,
                                 const std::vector<std::string>& environment,
                                 const std::vector<std::pair<int, std::filesystem::path>>& outputs) {
    std::vector<std::pair<int, std::filesystem::path>> files = {{1, folder_ / "stdout"},
                                                                {2, folder_ / "stderr"}};
    files.insert(files.end(), outputs.begin(), outputs.end());
    pid_ = spawnWithOutputs(arguments, environment, files);
}

BackgroundChild::~BackgroundChild() {
    // Once waitForExit has reaped the process, the system may give its pid to another, which must
    // not get the signal.
    if (!started() || exitCode_)
        return;
    kill(pid_, SIGTERM);
    if (!waitForExit(5)) {
        kill(pid_, SIGKILL);
        // SIGKILL cannot be caught or ignored, so this wait needs no time limit; it also reaps the
        // process.
        waitFor(pid_);
    }
}

// Polls every 20 milliseconds. The process is asked before the clock, so a wait of 0 seconds still
// notices a program that has ended. The result is kept because an ended process can be reaped only
// once, and later calls return it at once.
std::optional<int> BackgroundChild::waitForExit(double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (started() && !exitCode_) {
        int status = 0;
        const pid_t ended = waitpid(pid_, &status, WNOHANG);
        if (ended == pid_)
            exitCode_ = exitCodeOf(status);
        else if (ended < 0 && errno != EINTR)
            exitCode_ = -1;
        else if (std::chrono::steady_clock::now() >= deadline)
            break;
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return exitCode_;
}

std::string BackgroundChild::standardError() const {
    return contentsOf(folder_ / "stderr");
}

// The first match in PATH order wins, and an empty entry stands for the current folder.
std::string programOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "/usr/bin:/bin");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::filesystem::path candidate = std::filesystem::path(folder.empty() ? "." : folder) / name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
    }
    return {};
}

// The old entries of every name in `changes` are left out before the new ones are added, so a
// changed variable does not appear twice.
std::vector<std::string> environmentWith(const std::map<std::string, std::string>& changes) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        if (!changes.contains(text.substr(0, text.find('='))))
            environment.push_back(text);
    }
    for (const auto& [name, value] : changes) {
        if (!value.empty())
            environment.push_back(name + "=" + value);
    }
    return environment;
}

}  // namespace testing_support
