/*
 * Saves the window's place, size and fullscreen flag as short "key=value" text in the data folder
 * and reads them back. Reading is all or nothing: the lines are split into a map, each field is
 * checked against its range, and one bad or missing field means no state. Writing replaces the
 * file atomically, so an interrupted save leaves the earlier state readable.
 */
#include "engine/store/window_state.h"

#include <charconv>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/base/log.h"
#include "engine/store/settings_store.h"
#include "store/atomic_file.h"

namespace engine {
namespace {

constexpr const char* kFileName = "window.ini";
// A file longer than this is not one this program wrote.
constexpr std::uintmax_t kLargestFile = 4096;
// The values a window can have: a side of 1 to 16384 pixels, a place within 100000 of the origin.
constexpr int kLargestSide = 16384;
constexpr int kFarthestPlace = 100000;

// Accepts a number only if it fills the whole text and lies within the inclusive range; otherwise
// `out` keeps its value. With a range of 1 to 16384, "800" passes, while "800px", "0" and an empty
// text fail.
bool parseInt(const std::string& text, int least, int most, int& out) {
    const char* end = text.data() + text.size();
    int value = 0;
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end || value < least || value > most)
        return false;
    out = value;
    return true;
}

// The file's "key=value" lines; comments and empty lines left out. Empty when a line is neither.
std::optional<std::map<std::string, std::string>> readEntries(std::istream& in) {
    std::map<std::string, std::string> entries;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        // The first equals sign splits the line, so later ones belong to the value. A key that is
        // repeated keeps its last value.
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            return std::nullopt;
        entries[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return entries;
}

std::optional<WindowState> stateOf(const std::map<std::string, std::string>& entries) {
    // A missing key becomes an empty text, which parseInt refuses, so absent and malformed fields
    // fail alike. Keys that are not asked for below are ignored.
    const auto value = [&](const char* key) {
        const auto found = entries.find(key);
        return found == entries.end() ? std::string() : found->second;
    };
    WindowState state;
    int fullscreen = 0;
    if (!parseInt(value("x"), -kFarthestPlace, kFarthestPlace, state.x) ||
        !parseInt(value("y"), -kFarthestPlace, kFarthestPlace, state.y) ||
        !parseInt(value("width"), 1, kLargestSide, state.width) ||
        !parseInt(value("height"), 1, kLargestSide, state.height) ||
        !parseInt(value("fullscreen"), 0, 1, fullscreen))
        return std::nullopt;
    state.fullscreen = fullscreen == 1;
    return state;
}

}  // namespace

// Built anew on each call, so it follows a later setDataFolder().
std::filesystem::path windowStateFile() {
    return SettingsStore::dataFolder() / kFileName;
}

std::optional<WindowState> readWindowState(const std::filesystem::path& file) {
    std::error_code error;
    // Having no saved state yet is ordinary, so it gives no log line, unlike a file that exists
    // but cannot be used.
    if (!std::filesystem::exists(file, error))
        return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    std::ifstream in(file, std::ios::binary);
    std::optional<WindowState> state;
    // The size is checked before any line is read, so a huge file is not pulled into memory.
    if (!error && size <= kLargestFile && in) {
        if (const auto entries = readEntries(in))
            state = stateOf(*entries);
    }
    if (!state)
        log("window: %s cannot be read as the window's place and size; the window opens where it opens first",
            file.c_str());
    return state;
}

bool writeWindowState(const std::filesystem::path& file, const WindowState& state) {
    std::ostringstream text;
    // The names must match those that stateOf looks up, and the flag is written as 1 or 0 because
    // no other value is accepted there. readEntries skips the "#" line.
    text << "# The game window as it was last closed.\n"
         << "x=" << state.x << "\ny=" << state.y << "\nwidth=" << state.width << "\nheight=" << state.height
         << "\nfullscreen=" << (state.fullscreen ? 1 : 0) << "\n";
    std::string error;
    if (store::replaceFileAtomically(file, text.str(), error))
        return true;
    log("window: cannot write %s: %s", file.c_str(), error.c_str());
    return false;
}

}  // namespace engine
