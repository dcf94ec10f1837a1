/*
 * Advances by whole intervals or reads a steady clock, so changing the system's date does not
 * shift frame times.
 */
#include "frame_clock.h"

namespace launcher {

void FrameClock::start() {
    origin_ = std::chrono::steady_clock::now();
    frameTime_ = 0;
}

void FrameClock::nextFrame(double interval) {
    if (virtualTime_) {
        frameTime_ += interval;
    } else {
        frameTime_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - origin_).count();
    }
}

}  // namespace launcher
