#pragma once

#include <chrono>

namespace engine {

// Keeps a window's frames to the animation interval whatever the display's refresh rate: each wait sleeps
// until one interval after the previous frame was due.
class FramePacer {
  public:
    void wait(double interval);

  private:
    std::chrono::steady_clock::time_point next_;
};

}  // namespace engine
