#include "engine/app/frame_pacer.h"

#include <thread>

namespace engine {

void FramePacer::wait(double interval) {
    using Clock = std::chrono::steady_clock;
    const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(interval));
    const auto now = Clock::now();
    // After a stall, start counting afresh rather than rushing to catch up.
    if (next_ == Clock::time_point() || now - next_ > step)
        next_ = now;
    next_ += step;
    std::this_thread::sleep_until(next_);
}

}  // namespace engine
