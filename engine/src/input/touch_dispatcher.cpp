/*
 * Carries a finger's touch from its beginning to its end or cancellation through two lists of
 * handlers. A new touch is offered to the targeted handlers in order of priority; those that
 * accept it claim it and hear its later phases, and one of them that swallows touches keeps it
 * from the handlers after it and from the standard ones. touches_ remembers the touch and whether
 * it was swallowed, and follow uses both for the later phases. Handlers may register or remove
 * others while being called: a DispatchScope marks the dispatch, and changes to the lists wait
 * until the outermost one ends.
 */
#include "engine/input/touch_dispatcher.h"

#include <algorithm>

#include "engine/base/log.h"

namespace engine {
namespace {

// Handlers are engine objects; the dispatcher keeps them alive through their Ref.
constexpr const char* kNotAnEngineObject = "a touch handler must be an engine object";

template <class Delegate>
Ref* ownerOf(Delegate* delegate) {
    return delegate ? dynamic_cast<Ref*>(delegate) : nullptr;
}

// Before the first handler of the same or a higher priority value: the newest of equal priority first.
template <class Handler>
void insertByPriority(std::vector<Handler>& handlers, Handler handler) {
    // With priorities -1, 0, 0 in the list, a new 0 goes in at index 1, before both older ones; a
    // new 1 finds no such handler and goes to the end.
    const auto place = std::find_if(handlers.begin(), handlers.end(),
                                    [&](const Handler& h) { return h.priority >= handler.priority; });
    handlers.insert(place, std::move(handler));
}

// Every handler of `owner`, or every handler when `owner` is null.
template <class Handler>
void deactivate(std::vector<Handler>& handlers, const Ref* owner) {
    for (Handler& handler : handlers) {
        if (!owner || handler.owner.get() == owner)
            handler.active = false;
    }
}

// A removed handler that still waits in the list to be erased does not count, so its owner can
// register again within the same dispatch.
template <class Handler>
bool registers(const std::vector<Handler>& handlers, const Ref* owner) {
    return std::any_of(handlers.begin(), handlers.end(),
                       [owner](const Handler& h) { return h.active && h.owner.get() == owner; });
}

}  // namespace

// Lives as long as one round of calls to handlers. Scopes can nest when a handler causes another
// touch event, and the depth counter makes only the outermost one apply the waiting changes.
class TouchDispatcher::DispatchScope {
  public:
    explicit DispatchScope(TouchDispatcher& dispatcher) : dispatcher_(dispatcher) {
        ++dispatcher_.dispatchDepth_;
    }
    ~DispatchScope() {
        if (--dispatcher_.dispatchDepth_ > 0)
            return;
        // Swapped into a local vector first, so that a change which leads to further touch events
        // or changes cannot alter the vector being walked.
        std::vector<std::function<void()>> changes;
        changes.swap(dispatcher_.pendingChanges_);
        for (const std::function<void()>& change : changes)
            change();
    }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

  private:
    TouchDispatcher& dispatcher_;
};

const TouchDispatcher::Phase TouchDispatcher::kMoved{&TargetedTouchDelegate::onTouchMoved,
                                                     &StandardTouchDelegate::onTouchesMoved, false};
const TouchDispatcher::Phase TouchDispatcher::kEnded{&TargetedTouchDelegate::onTouchEnded,
                                                     &StandardTouchDelegate::onTouchesEnded, true};
const TouchDispatcher::Phase TouchDispatcher::kCancelled{&TargetedTouchDelegate::onTouchCancelled,
                                                         &StandardTouchDelegate::onTouchesCancelled, true};

bool TouchDispatcher::TargetedHandler::claims(const Touch* touch) const {
    return std::find(claimed.begin(), claimed.end(), touch) != claimed.end();
}

// --- Registration -------------------------------------------------------------------------------------

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* delegate, int priority,
                                          bool swallowsTouches) {
    Ref* owner = ownerOf(delegate);
    ENGINE_CHECK_OR_RETURN(owner, , "%s", kNotAnEngineObject);
    addHandler(targeted_, TargetedHandler{owner, delegate, priority, swallowsTouches, true, {}});
}

void TouchDispatcher::addStandardDelegate(StandardTouchDelegate* delegate, int priority) {
    Ref* owner = ownerOf(delegate);
    ENGINE_CHECK_OR_RETURN(owner, , "%s", kNotAnEngineObject);
    addHandler(standard_, StandardHandler{owner, delegate, priority, true});
}

// The handler holds its owner from now on, even while it waits for a dispatch to end.
template <class Handler>
void TouchDispatcher::addHandler(std::vector<Handler>& handlers, Handler handler) {
    // The check for duplicates runs with the insertion, not with the request, so the second of two
    // registrations made during one dispatch is caught.
    change([&handlers, handler = std::move(handler)] {
        ENGINE_CHECK_OR_RETURN(!registers(handlers, handler.owner.get()), ,
                               "this touch handler is already registered");
        insertByPriority(handlers, handler);
    });
}

void TouchDispatcher::removeDelegate(const Ref* owner) {
    // Not called again, even in the dispatch under way; it leaves the lists once that is over.
    deactivate(targeted_, owner);
    deactivate(standard_, owner);
    // Waiting changes run in the order they were asked for, so removing an owner and adding it
    // again during a dispatch leaves it registered.
    change([=, this] { erase(owner); });
}

void TouchDispatcher::removeAllDelegates() {
    deactivate(targeted_, nullptr);
    deactivate(standard_, nullptr);
    change([this] {
        targeted_.clear();
        standard_.clear();
    });
}

bool TouchDispatcher::hasTargetedDelegate(const Ref* owner) const {
    return registers(targeted_, owner);
}

bool TouchDispatcher::hasStandardDelegate(const Ref* owner) const {
    return registers(standard_, owner);
}

void TouchDispatcher::change(std::function<void()> change) {
    if (dispatchDepth_ > 0) {
        pendingChanges_.push_back(std::move(change));
    } else {
        change();
    }
}

void TouchDispatcher::erase(const Ref* owner) {
    std::erase_if(targeted_, [owner](const TargetedHandler& h) { return h.owner.get() == owner; });
    std::erase_if(standard_, [owner](const StandardHandler& h) { return h.owner.get() == owner; });
}

// --- Dispatch -----------------------------------------------------------------------------------------

void TouchDispatcher::touchMoved(int id, Vec2 viewLocation) {
    follow(id, viewLocation, kMoved);
}

void TouchDispatcher::touchEnded(int id, Vec2 viewLocation) {
    follow(id, viewLocation, kEnded);
}

void TouchDispatcher::touchCancelled(int id, Vec2 viewLocation) {
    follow(id, viewLocation, kCancelled);
}

void TouchDispatcher::touchBegan(int id, Vec2 viewLocation) {
    if (touches_.count(id)) {
        log("Touch %d began again before it ended; the earlier one is cancelled", id);
        follow(id, touches_[id].touch->getLocationInView(), kCancelled);
    }
    // A touch that begins now is not recorded, so its later moves and its end find nothing in
    // follow and stay unheard even after the transition.
    if (!handsOver())
        return;
    RefPtr<Touch> touch = Touch::create(id, viewLocation, context_);
    touches_[id] = ActiveTouch{touch, false};
    DispatchScope scope(*this);
    const bool swallowed = offerToTargetedHandlers(touch.get());
    touches_[id].swallowed = swallowed;
    if (!swallowed)
        tellStandardHandlers(touch.get(), &StandardTouchDelegate::onTouchesBegan);
}

void TouchDispatcher::follow(int id, Vec2 viewLocation, const Phase& phase) {
    const auto found = touches_.find(id);
    if (found == touches_.end())
        return;
    // A copy, which keeps the touch alive after it has left the map.
    const ActiveTouch active = found->second;
    // Done even when nobody will be told, so that a move heard later reports the point just before
    // it as the previous one.
    active.touch->moveTo(viewLocation);
    if (handsOver()) {
        DispatchScope scope(*this);
        tellClaimers(active.touch.get(), phase.claimers);
        if (!active.swallowed)
            tellStandardHandlers(active.touch.get(), phase.standard);
    }
    // Forgotten even when no handler was told; otherwise the id and its claims would stay behind
    // after the finger has gone.
    if (phase.ends)
        forget(id);
}

// Not while a transition runs, nor once a handler has asked for another scene: the scene on its way out
// hears nothing more, so that a second finger lifting in the same frame cannot press a button again.
bool TouchDispatcher::handsOver() const {
    return !context_.isInTransition() && !context_.isSceneChangePending();
}

void TouchDispatcher::forget(int id) {
    const Touch* touch = touches_[id].touch.get();
    // Claims are compared by address and must go with the touch: a later Touch made at the same
    // address would otherwise look claimed.
    for (TargetedHandler& handler : targeted_)
        std::erase(handler.claimed, touch);
    touches_.erase(id);
}

bool TouchDispatcher::offerToTargetedHandlers(Touch* touch) {
    // The lists keep their shape during a dispatch: changes wait in pendingChanges_.
    for (TargetedHandler& handler : targeted_) {
        if (!handler.active || !handler.delegate->onTouchBegan(touch))
            continue;
        // A handler removed during its own onTouchBegan gets no claim, yet its answer still counts
        // for swallowing below.
        if (handler.active)
            handler.claimed.push_back(touch);
        if (handler.swallows)
            return true;
    }
    return false;
}

void TouchDispatcher::tellClaimers(Touch* touch, TargetedCall call) {
    for (TargetedHandler& handler : targeted_) {
        if (handler.active && handler.claims(touch))
            (handler.delegate->*call)(touch);
    }
}

void TouchDispatcher::tellStandardHandlers(Touch* touch, StandardCall call) {
    // Each call carries a list of one touch, as the dispatcher works finger by finger.
    const TouchList touches{touch};
    for (StandardHandler& handler : standard_) {
        if (handler.active)
            (handler.delegate->*call)(touches);
    }
}

}  // namespace engine
