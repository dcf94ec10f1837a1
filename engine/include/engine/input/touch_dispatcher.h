#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <vector>

#include "engine/base/ref.h"
#include "engine/input/input_context.h"
#include "engine/input/touch.h"
#include "engine/input/touch_delegate.h"

namespace engine {

// Hands the view's touches to the registered handlers: the director owns one and calls it in its input step.
//
// Targeted handlers come first, in ascending priority value, and among equal priorities the most recently
// registered first. Each is offered a new touch in turn; one that claims it hears its moves, end or
// cancellation, and one that claims and swallows it hides it from every later handler. Then the standard
// handlers, in the same order, hear every touch that was not swallowed.
//
// Handlers registered or unregistered while a touch is being dispatched take part from the next touch on;
// one unregistered meanwhile is not called again, and stays alive until the dispatch returns. No touch is
// dispatched while a transition runs.
class TouchDispatcher {
  public:
    explicit TouchDispatcher(const InputContext& context) : context_(context) {}
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    void addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallowsTouches);
    void addStandardDelegate(StandardTouchDelegate* delegate, int priority);
    // Removes every handler that `owner` registered.
    void removeDelegate(const Ref* owner);
    void removeAllDelegates();
    bool hasTargetedDelegate(const Ref* owner) const;
    bool hasStandardDelegate(const Ref* owner) const;

    // The touches now on the screen.
    std::size_t touchCount() const { return touches_.size(); }

    // The view's touch `id`, at a location in view pixels. A touch that begins again before it ended is
    // cancelled first; moves, ends and cancellations of a touch that never began are ignored.
    void touchBegan(int id, Vec2 viewLocation);
    void touchMoved(int id, Vec2 viewLocation);
    void touchEnded(int id, Vec2 viewLocation);
    void touchCancelled(int id, Vec2 viewLocation);

  private:
    using TargetedCall = void (TargetedTouchDelegate::*)(Touch*);
    using StandardCall = void (StandardTouchDelegate::*)(const TouchList&);
    // What the handlers hear of a touch that has begun: a move, its end or its cancellation.
    struct Phase {
        TargetedCall claimers;
        StandardCall standard;
        bool ends;
    };
    static const Phase kMoved, kEnded, kCancelled;

    struct TargetedHandler {
        RefPtr<Ref> owner;
        TargetedTouchDelegate* delegate;
        int priority;
        bool swallows;
        bool active = true;
        std::vector<const Touch*> claimed;

        bool claims(const Touch* touch) const;
    };
    struct StandardHandler {
        RefPtr<Ref> owner;
        StandardTouchDelegate* delegate;
        int priority;
        bool active = true;
    };
    struct ActiveTouch {
        RefPtr<Touch> touch;
        bool swallowed = false;
    };
    // Defers changes to the handler lists until the outermost dispatch returns.
    class DispatchScope;

    void follow(int id, Vec2 viewLocation, const Phase& phase);
    bool offerToTargetedHandlers(Touch* touch);
    void tellClaimers(Touch* touch, TargetedCall call);
    void tellStandardHandlers(Touch* touch, StandardCall call);
    void forget(int id);
    bool handsOver() const;
    template <class Handler>
    void addHandler(std::vector<Handler>& handlers, Handler handler);
    // Applies `change` to the handler lists now, or after the dispatch under way.
    void change(std::function<void()> change);
    void erase(const Ref* owner);

    const InputContext& context_;
    std::vector<TargetedHandler> targeted_;
    std::vector<StandardHandler> standard_;
    std::map<int, ActiveTouch> touches_;
    int dispatchDepth_ = 0;
    std::vector<std::function<void()>> pendingChanges_;
};

}  // namespace engine
