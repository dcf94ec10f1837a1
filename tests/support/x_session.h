#pragma once

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "child_process.h"
#include "scratch_folder.h"

namespace testing_support {

// A window's place on the screen (its inside, without the window manager's frame) and its size, in pixels.
struct WindowGeometry {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const WindowGeometry&) const = default;
};
// "480x720 at 10,20", for a test's messages.
void PrintTo(const WindowGeometry& geometry, std::ostream* out);

// A private X display for the tests that need a real window: a virtual screen (Xvfb) of the given size with
// a window manager (openbox) on it, so that windows get frames, focus, fullscreen and a close key as on a
// desktop. Both go with this object. The display's tools (xdotool, xwininfo) are run on it.
class XSession {
  public:
    XSession(int screenWidth, int screenHeight);
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // Empty once the display and its window manager are up; what went wrong otherwise.
    const std::string& failure() const { return failure_; }
    // This process's environment with `changes`, for a program that opens its windows on this display
    // through SDL's X11 driver.
    std::vector<std::string> environment(const std::map<std::string, std::string>& changes = {}) const;
    // One of the display's tools, found on PATH, run to its end on this display.
    ChildOutcome tool(const std::string& name, const std::vector<std::string>& arguments) const;

    // The visible window of the process, once it shows one within `seconds`.
    std::optional<std::string> windowOf(int pid, double seconds) const;
    std::optional<WindowGeometry> geometryOf(const std::string& window) const;
    // Whether the window reaches `wanted` within `seconds`; the last geometry seen goes to `seen`.
    bool waitForGeometry(const std::string& window, const WindowGeometry& wanted, double seconds,
                         std::optional<WindowGeometry>& seen) const;
    // Gives the window the keyboard's focus and types the keys (xdotool's names, "F11", "alt+Return").
    bool pressKeys(const std::string& window, const std::string& keys) const;

  private:
    bool startDisplay(int screenWidth, int screenHeight);
    bool startWindowManager();

    ScratchFolder folder_;
    std::string display_;
    std::string failure_;
    std::optional<BackgroundChild> server_;
    std::optional<BackgroundChild> windowManager_;
};

// Waits until `done` holds, trying every 50 ms for at most `seconds`; whether it came to hold.
bool eventually(double seconds, const std::function<bool()>& done);

}  // namespace testing_support
