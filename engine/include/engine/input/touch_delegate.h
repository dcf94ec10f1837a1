#pragma once

#include <vector>

namespace engine {

class Touch;
using TouchList = std::vector<Touch*>;

// Handles one touch at a time. It claims a touch by returning true from onTouchBegan and then hears that
// touch's moves, end or cancellation; touches it declined never reach it again. Implemented by engine
// objects (a Ref) only: the dispatcher keeps a registered handler alive.
class TargetedTouchDelegate {
  public:
    virtual ~TargetedTouchDelegate() = default;

    virtual bool onTouchBegan(Touch* touch) = 0;
    virtual void onTouchMoved(Touch*) {}
    virtual void onTouchEnded(Touch*) {}
    virtual void onTouchCancelled(Touch*) {}
};

// Hears every touch that no targeted handler swallowed, as a list of the touches that changed.
class StandardTouchDelegate {
  public:
    virtual ~StandardTouchDelegate() = default;

    virtual void onTouchesBegan(const TouchList&) {}
    virtual void onTouchesMoved(const TouchList&) {}
    virtual void onTouchesEnded(const TouchList&) {}
    virtual void onTouchesCancelled(const TouchList&) {}
};

}  // namespace engine
