#pragma once

#include "engine/scene/scene.h"
#include "engine/text/label.h"

class QelProgressTimerMulti;

namespace demo {

// The toolkit's multi-state progress timer: an upright bar and a clock that run down over six seconds,
// green while more than half is left and red after, and start again.
class DemoTimerPage : public engine::Scene {
  public:
    static DemoTimerPage* create(int page);
    bool initWithPage(int page);

  private:
    void addBar();
    void addClock();
    void runDown(float elapsedSeconds);

    QelProgressTimerMulti* bar_ = nullptr;
    QelProgressTimerMulti* clock_ = nullptr;
    engine::Label* status_ = nullptr;
    float left_ = 100;  // per cent
    float pause_ = 0;   // seconds still to wait, empty, before starting again
};

}  // namespace demo
