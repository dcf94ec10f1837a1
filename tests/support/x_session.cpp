/*
 * Starts a virtual X screen with a window manager on it, then finds, measures and types into
 * windows by running command-line tools and reading what they print. The constructor brings up the
 * server first, because the display number it reports goes into display_, and environment() hands
 * that to the window manager and to each later tool. X offers these steps no direct answer, so
 * waiting is done by polling through eventually(). Window ids travel as the text that xdotool
 * prints.
 */
#include "x_session.h"

#include <chrono>
#include <regex>
#include <sstream>
#include <thread>

#include "file_text.h"

namespace testing_support {

namespace {

// The limit for each single wait: for the server's number, for one try of the window manager and
// for the focus in pressKeys. Three failing tries of the manager can thus take about a minute.
constexpr double kStartSeconds = 20;

// Text without a newline comes back whole, since find then gives npos; empty text stays empty.
std::string firstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

// One "  Name:  value" line of xwininfo's report, as a number.
std::optional<int> reportedNumber(const std::string& report, const std::string& name) {
    // The leading newline ties the name to the start of a line, so a longer label that merely ends
    // in it does not match. The name goes into the pattern unescaped. The sign is accepted because
    // a window may lie partly left of or above the screen: "X:  -12" gives -12.
    const std::regex line("\\n\\s*" + name + ":\\s*(-?[0-9]+)");
    std::smatch match;
    if (!std::regex_search(report, match, line))
        return std::nullopt;
    return std::stoi(match[1]);
}

}  // namespace

void PrintTo(const WindowGeometry& geometry, std::ostream* out) {
    *out << geometry.width << "x" << geometry.height << " at " << geometry.x << "," << geometry.y;
}

// The condition is tried before the clock is read, so it runs at least once even for 0 seconds.
// With 0.12 s the tries fall at about 0, 50, 100 and 150 ms, the last one after the deadline. A
// slow condition lengthens the wait further, as it is not interrupted.
bool eventually(double seconds, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

XSession::XSession(int screenWidth, int screenHeight) {
    // The window manager connects to display_, which is set only when startDisplay succeeds.
    if (startDisplay(screenWidth, screenHeight))
        startWindowManager();
}

// Xvfb picks a display number nobody uses and writes it once it takes connections, so that tests running
// at once never share a screen.
bool XSession::startDisplay(int screenWidth, int screenHeight) {
    const std::string server = programOnPath("Xvfb");
    if (server.empty()) {
        failure_ = "Xvfb is not installed (tools/setup installs it)";
        return false;
    }
    const auto numberFile = folder_ / "display";
    // The option -displayfd 3 makes Xvfb write its number to descriptor 3, which is tied to
    // numberFile here. The x24 is the screen's colour depth.
    server_.emplace(
        std::vector<std::string>{server, "-displayfd", "3", "-nolisten", "tcp", "-screen", "0",
                                 std::to_string(screenWidth) + "x" + std::to_string(screenHeight) + "x24"},
        environment(), std::vector<std::pair<int, std::filesystem::path>>{{3, numberFile}});
    const bool up = eventually(kStartSeconds, [&] {
        const std::string number = readFileText(numberFile);
        // The newline shows that the number is complete; without it a read during the write could
        // take "1" for "12". A server that has exited ends the wait early.
        return number.find('\n') != std::string::npos || server_->waitForExit(0);
    });
    const std::string number = firstLine(readFileText(numberFile));
    // The wait also counts as successful when the server has exited, so the empty number has to be
    // checked as well.
    if (!up || number.empty()) {
        failure_ = "Xvfb did not start: " + server_->standardError();
        return false;
    }
    display_ = ":" + number;
    return true;
}

// The window manager is up once it names its check window on the root window. On a busy machine it has
// been seen to quit at once, without a word, on a server that had only just started: it gets three tries.
bool XSession::startWindowManager() {
    const std::string manager = programOnPath("openbox");
    if (manager.empty()) {
        failure_ = "openbox is not installed (tools/setup installs it)";
        return false;
    }
    constexpr int kTries = 3;
    for (int attempt = 1; attempt <= kTries; ++attempt) {
        // Emplacing destroys the child of the previous try before the new one starts.
        windowManager_.emplace(std::vector<std::string>{manager}, environment());
        const bool up = eventually(kStartSeconds, [&] {
            const ChildOutcome check = tool("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
            return (check.exitCode == 0 && check.standardOutput.find("window id") != std::string::npos) ||
                   windowManager_->waitForExit(0);
        });
        // Asked again because an exit also ends the wait with true, and because the manager may
        // quit right after its check window was seen.
        const std::optional<int> ended = windowManager_->waitForExit(0);
        if (up && !ended)
            return true;
        failure_ = "openbox did not start (try " + std::to_string(attempt) + ", exit " +
                   (ended ? std::to_string(*ended) : std::string("none")) +
                   "): " + windowManager_->standardError();
    }
    return false;
}

// The changes are applied last, so a caller can replace even DISPLAY or the video driver.
std::vector<std::string> XSession::environment(const std::map<std::string, std::string>& changes) const {
    std::map<std::string, std::string> all = {{"DISPLAY", display_}, {"SDL_VIDEODRIVER", "x11"}};
    for (const auto& [name, value] : changes)
        all[name] = value;
    return environmentWith(all);
}

ChildOutcome XSession::tool(const std::string& name, const std::vector<std::string>& arguments) const {
    std::vector<std::string> command = {programOnPath(name)};
    // A missing tool is reported as an outcome with exit code -1 and no output, which the callers
    // here treat like a failed query.
    if (command.front().empty())
        return {-1, "", name + " is not installed (tools/setup installs it)"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return runChild(command, environment());
}

std::optional<std::string> XSession::windowOf(int pid, double seconds) const {
    std::string window;
    // The result of the wait is not needed: window holds the last try's first line, and it is
    // empty if nothing was found. If the process shows several windows, the first one listed is
    // taken.
    eventually(seconds, [&] {
        const ChildOutcome found = tool("xdotool", {"search", "--onlyvisible", "--pid", std::to_string(pid)});
        window = firstLine(found.standardOutput);
        return !window.empty();
    });
    if (window.empty())
        return std::nullopt;
    return window;
}

std::optional<WindowGeometry> XSession::geometryOf(const std::string& window) const {
    const ChildOutcome info = tool("xwininfo", {"-id", window});
    const auto x = reportedNumber(info.standardOutput, "Absolute upper-left X");
    const auto y = reportedNumber(info.standardOutput, "Absolute upper-left Y");
    const auto width = reportedNumber(info.standardOutput, "Width");
    const auto height = reportedNumber(info.standardOutput, "Height");
    if (info.exitCode != 0 || !x || !y || !width || !height)
        return std::nullopt;
    return WindowGeometry{*x, *y, *width, *height};
}

bool XSession::waitForGeometry(const std::string& window, const WindowGeometry& wanted, double seconds,
                               std::optional<WindowGeometry>& seen) const {
    return eventually(seconds, [&] {
        // Stored before the comparison, so that after a timeout the caller can print the last try.
        // It is empty if that try could not read the window, and an empty value never equals
        // wanted.
        seen = geometryOf(window);
        return seen == wanted;
    });
}

// The keys go through the X server's test extension to the focused window, as a keyboard's would.
bool XSession::pressKeys(const std::string& window, const std::string& keys) const {
    tool("xdotool", {"windowactivate", window});
    // Keys go to whichever window has the focus, so they wait until this one is active. The ids
    // are compared as text: window must be written as xdotool prints it, as windowOf returns it.
    const bool focused = eventually(kStartSeconds, [&] {
        return firstLine(tool("xdotool", {"getactivewindow"}).standardOutput) == window;
    });
    return focused && tool("xdotool", {"key", keys}).exitCode == 0;
}

}  // namespace testing_support
