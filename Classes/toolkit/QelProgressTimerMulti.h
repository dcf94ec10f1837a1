#pragma once

#include <map>
#include <string>

#include "engine/base/ref.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/sprite.h"

// One picture of a multi-state timer and the percentages it covers, both ends included.
struct ProgressStates {
    engine::RefPtr<engine::Sprite> sprite;  // held by the timer for its lifetime
    float from = 0;
    float to = 0;
};

// The engine's progress timer that changes its picture with the percentage: each state covers a range of
// percentages with an image of its own, so that a bar can turn from green to red as it runs down. Only the
// timer's own setPercentage switches states; the engine's progress actions set the percentage of the
// engine timer and leave the picture as it is.
class QelProgressTimerMulti : public engine::ProgressTimer {
  public:
    // A timer without states, which shows nothing until the first is added. Autoreleased.
    static QelProgressTimerMulti* create();
    bool init() override { return true; }

    // A state under the next key (0, 1, 2, ... in the order added) showing `imageName` at the low byte of
    // `opacity`. The first also becomes the current state and shows at once, through a sprite of its own
    // made from the same image.
    void addState(float from, float to, const std::string& imageName, int opacity);
    void addState(float from, float to, const std::string& imageName) { addState(from, to, imageName, 255); }

    // Outside the current state's range, every state whose range holds `percentage` becomes the current
    // one in key order, so the last of them wins; then the percentage is set.
    void setPercentage(float percentage);

    // The key of the state shown, -1 while there is none; and its range (-1 to -1 then).
    int fetchCurrentState() const { return currentState_; }
    float fetchCurrentFrom() const { return currentFrom_; }
    float fetchCurrentTo() const { return currentTo_; }
    const std::map<int, ProgressStates>& fetchStates() const { return states_; }

  private:
    std::map<int, ProgressStates> states_;
    int currentState_ = -1;
    float currentFrom_ = -1;
    float currentTo_ = -1;
};
