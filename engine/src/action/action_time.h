#pragma once

namespace engine::action_time {

// Elapsed times are sums of float frame times and boundaries are sums of float durations, so both carry
// rounding. A boundary within a microsecond counts as reached, so that a boundary falling on a frame is met
// on that frame and not one frame late.
constexpr double kTolerance = 1e-6;

constexpr bool reached(double time, double boundary) {
    return time >= boundary - kTolerance;
}

}  // namespace engine::action_time
