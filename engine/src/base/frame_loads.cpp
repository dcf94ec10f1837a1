/*
 * Counts loads in one process-wide counter; taking the count resets it, so each load is reported
 * once.
 */
#include "engine/base/frame_loads.h"

namespace engine {
namespace {

unsigned& loads() {
    static unsigned count = 0;
    return count;
}

}  // namespace

void countFrameLoad() {
    ++loads();
}

unsigned takeFrameLoads() {
    const unsigned count = loads();
    loads() = 0;
    return count;
}

}  // namespace engine
