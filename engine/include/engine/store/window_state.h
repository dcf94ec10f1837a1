#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// Where the desktop window stood and how large it was, in the desktop's coordinates, and whether it filled
// the screen; kept between runs so that the window opens again as the player left it. While the window
// fills the screen, the place and size are those it goes back to.
struct WindowState {
    int x = 0, y = 0;
    int width = 0, height = 0;
    bool fullscreen = false;

    bool operator==(const WindowState&) const = default;
};

// The file the window's state is kept in: "window.ini" in the data folder (SettingsStore::dataFolder),
// beside the stored settings and apart from them:
//     # The game window as it was last closed.
//     x=120
//     y=80
//     width=640
//     height=960
//     fullscreen=0
std::filesystem::path windowStateFile();
// Nothing when there is no file; a file that cannot be read, or whose values make no window, is logged and
// gives nothing.
std::optional<WindowState> readWindowState(const std::filesystem::path& file);
// Replaces the file in one step; false, with a log line, when it cannot be written.
bool writeWindowState(const std::filesystem::path& file, const WindowState& state);

}  // namespace engine
