#pragma once

#include <chrono>

namespace launcher {

// Engine time, in seconds since the start: what replay lines, recorded lines and trace lines are stamped
// with. Every frame has one time, taken as it begins. Headless (virtual time) each frame lasts exactly the
// animation interval, so frame k begins at k intervals; in a window a frame's time is the real time since
// the loop started. The clock moves on while the animation is stopped, so a replay's foreground line
// still comes after a background line.
class FrameClock {
  public:
    explicit FrameClock(bool virtualTime) : virtualTime_(virtualTime) {}

    double frameTime() const { return frameTime_; }
    // The first frame begins now, at time 0.
    void start();
    // The next frame begins: `interval` later in virtual time, else now.
    void nextFrame(double interval);

  private:
    bool virtualTime_;
    double frameTime_ = 0;
    std::chrono::steady_clock::time_point origin_ = std::chrono::steady_clock::now();
};

// Times written rounded (six decimals) still fall in the frame they were written for.
constexpr double kTimeTolerance = 1e-6;

}  // namespace launcher
