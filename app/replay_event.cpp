/*
 * Writes replay events as the text lines that the replay parser reads back, with numbers kept
 * short. The event's kind decides what follows the time and the word: a finger and a point, a
 * picture's name, or nothing.
 */
#include "replay_event.h"

#include <cstdio>

#include "engine/base/number_text.h"

namespace launcher {
namespace {

// The shortest text that reads back as the same float, so a recorded touch replays exactly.
std::string formatCoordinate(float value) {
    return engine::shortestText(value);
}

}  // namespace

// The parser finds a kind by comparing a word with these results, so writing and reading share one
// spelling. A new kind needs a case here, or it is written as "?".
const char* replayWord(ReplayEvent::Kind kind) {
    switch (kind) {
        case ReplayEvent::Kind::Down:
            return "down";
        case ReplayEvent::Kind::Move:
            return "move";
        case ReplayEvent::Kind::Up:
            return "up";
        case ReplayEvent::Kind::Back:
            return "back";
        case ReplayEvent::Kind::Background:
            return "background";
        case ReplayEvent::Kind::Foreground:
            return "foreground";
        case ReplayEvent::Kind::Shot:
            return "shot";
        case ReplayEvent::Kind::End:
            return "end";
    }
    return "?";
}

std::string formatSeconds(double seconds) {
    char text[48];
    std::snprintf(text, sizeof text, "%.6f", seconds);
    std::string formatted = text;
    // "0.500000" becomes "0.5"; "2.000000" becomes "2." and then loses its point. A tiny negative
    // value rounds to "-0.000000", ends as "-0" and is returned as "0".
    formatted.erase(formatted.find_last_not_of('0') + 1);
    if (formatted.back() == '.')
        formatted.pop_back();
    return formatted == "-0" ? "0" : formatted;
}

std::string replayLine(const ReplayEvent& event) {
    std::string line = formatSeconds(event.time) + " " + replayWord(event.kind);
    if (event.isTouch()) {
        if (event.finger != 1)
            line += "#" + std::to_string(event.finger);
        line += " " + formatCoordinate(event.point.x) + " " + formatCoordinate(event.point.y);
    } else if (event.kind == ReplayEvent::Kind::Shot) {
        line += " " + event.shotName;
    }
    return line;
}

}  // namespace launcher
