/*
 * Feeds a parsed replay to the director as view events, just before each frame, and hands shots
 * and the end back to the caller to act on after the frame. A cursor moves forward through the
 * events, so they must be in time order and feed must be called with times that don't go back.
 */
#include "replay_player.h"

#include "engine/app/director.h"
#include "frame_clock.h"

namespace launcher {
namespace {

using Kind = ReplayEvent::Kind;
using ViewType = engine::ViewEvent::Type;

// The view event of an event that goes into the view (shots and the end do not).
ViewType viewTypeOf(Kind kind) {
    switch (kind) {
        case Kind::Down:
            return ViewType::TouchBegan;
        case Kind::Move:
            return ViewType::TouchMoved;
        case Kind::Up:
            return ViewType::TouchEnded;
        case Kind::Back:
            return ViewType::KeyBack;
        case Kind::Background:
            return ViewType::EnterBackground;
        case Kind::Foreground:
        case Kind::Shot:
        case Kind::End:
            break;
    }
    return ViewType::EnterForeground;
}

}  // namespace

ReplayPlayer::ReplayPlayer(std::vector<ReplayEvent> events) : events_(std::move(events)) {}

AfterFrame ReplayPlayer::feed(double frameTime) {
    AfterFrame after;
    // The tolerance lets an event count as due when rounding puts its time a hair after the
    // frame's. Several due events all go in before the same frame, in file order.
    for (; next_ < events_.size() && events_[next_].time <= frameTime + kTimeTolerance; ++next_) {
        const ReplayEvent& event = events_[next_];
        if (event.kind == Kind::Shot) {
            after.shots.push_back(event.shotName);
        } else if (event.kind == Kind::End) {
            after.end = true;
        } else {
            inject(event);
        }
    }
    return after;
}

// With a last event at 4.5 and no end line this gives 5.5; with no events at all it gives 1.
double ReplayPlayer::headlessEndTime() const {
    if (!events_.empty() && events_.back().kind == Kind::End)
        return events_.back().time;
    return (events_.empty() ? 0 : events_.back().time) + 1;
}

void ReplayPlayer::inject(const ReplayEvent& event) {
    engine::Director& director = engine::Director::shared();
    engine::ViewEvent view;
    view.type = viewTypeOf(event.kind);
    if (event.isTouch()) {
        // The desktop's first finger is touch 0 (the mouse), the others count on from there.
        view.touchId = event.finger - 1;
        view.location = director.convertToUI(event.point);
    }
    director.injectViewEvent(view);
}

}  // namespace launcher
