#pragma once

#include <string>

#include "engine/base/geometry.h"

namespace launcher {

// One line of a replay file: what goes in, and when.
struct ReplayEvent {
    enum class Kind { Down, Move, Up, Back, Background, Foreground, Shot, End };

    double time = 0;  // engine seconds since the start
    Kind kind = Kind::Down;
    int finger = 1;        // touches: 1 for "down", n for "down#n"
    engine::Vec2 point;    // touches: a point of the design space, origin bottom-left
    std::string shotName;  // shots: the picture is NAME.png

    bool isTouch() const { return kind == Kind::Down || kind == Kind::Move || kind == Kind::Up; }
    bool operator==(const ReplayEvent&) const = default;
};

// The most fingers a replay can move at once.
constexpr int kMostFingers = 10;

// The line of a replay file for the event, as the recorder writes it: "0.5 down#2 160 240".
std::string replayLine(const ReplayEvent& event);
// Seconds as replay files and traces write them: at most six decimals, no trailing zeros ("0.266667").
std::string formatSeconds(double seconds);
// The word of a kind of event ("down", "background").
const char* replayWord(ReplayEvent::Kind kind);

}  // namespace launcher
