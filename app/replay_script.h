#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "replay_event.h"

namespace launcher {

// A replay file read in full: every event in order, or what is wrong with the first line that is not an
// event, as "FILE:LINE: what is wrong".
struct ParsedReplay {
    std::vector<ReplayEvent> events;
    // The launcher flags of a "flags ..." line before the first event, as words, and where they stand as
    // "FILE:LINE" for what a launcher finds wrong with them; none without such a line.
    std::vector<std::string> flags;
    std::string flagsPlace;
    std::string error;
};

// The longest a replay may run, so that no file can keep a headless run going for ever.
constexpr double kLongestReplaySeconds = 24 * 60 * 60;

ParsedReplay parseReplay(std::string_view text, const std::string& fileName);
ParsedReplay readReplayFile(const std::string& path);

// Whether a shot may be called NAME: letters, digits, '-', '_' and '.', not starting with '.' (so neither
// "." nor ".."), at most 100 characters. A replay file is outside input: its shots can land nowhere but in
// the shots folder.
bool isPlainShotName(std::string_view name);

}  // namespace launcher
