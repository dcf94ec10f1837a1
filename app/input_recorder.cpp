/*
 * Translates view events into replay events and writes each as a line of text when it arrives. The
 * constructor writes the flags line before it starts listening, so no event can come ahead of it.
 * From then on the director calls record, which stamps the event with the frame's time and passes
 * on what replayEventOf accepts. The stream and the clock are borrowed and must outlive the
 * recorder; finish comes last, since it writes the end line.
 */
#include "input_recorder.h"

#include "engine/app/director.h"

namespace launcher {

using Kind = ReplayEvent::Kind;
using ViewType = engine::ViewEvent::Type;

std::optional<ReplayEvent> replayEventOf(const engine::ViewEvent& event, double time) {
    ReplayEvent replay;
    replay.time = time;
    switch (event.type) {
        case ViewType::TouchBegan:
            replay.kind = Kind::Down;
            break;
        case ViewType::TouchMoved:
            replay.kind = Kind::Move;
            break;
        case ViewType::TouchEnded:
            replay.kind = Kind::Up;
            break;
        case ViewType::KeyBack:
            replay.kind = Kind::Back;
            break;
        case ViewType::EnterBackground:
            replay.kind = Kind::Background;
            break;
        case ViewType::EnterForeground:
            replay.kind = Kind::Foreground;
            break;
        default:
            return std::nullopt;
    }
    if (replay.isTouch()) {
        // Touch ids count from 0 and fingers from 1, so touch 0 becomes finger 1. An id outside
        // the range is dropped, not squeezed into it.
        if (event.touchId < 0 || event.touchId >= kMostFingers)
            return std::nullopt;
        replay.finger = event.touchId + 1;
        replay.point = engine::Director::shared().convertToGL(event.location);
    }
    return replay;
}

InputRecorder::InputRecorder(std::ostream& out, const FrameClock& clock,
                             const std::vector<std::string>& flags)
    : out_(out), clock_(clock) {
    out_ << "flags";
    for (const std::string& word : flags)
        out_ << ' ' << word;
    out_ << "\n# Input recorded by brenvik: engine seconds, then the event; points of the 320x480 design "
            "space.\n";
    // The callback holds this object's address, so the handle is kept for the destructor to remove
    // it.
    listener_ =
        engine::Director::shared().addViewEventListener([this](const engine::ViewEvent& e) { record(e); });
}

InputRecorder::~InputRecorder() {
    engine::Director::shared().removeViewEventListener(listener_);
}

void InputRecorder::finish(double lastFrameTime) {
    ReplayEvent end;
    end.kind = Kind::End;
    // No view event stands for the end, so it is built here and bypasses replayEventOf.
    end.time = lastFrameTime;
    write(end);
}

// Events within one frame share its time; the order of their lines keeps them apart.
void InputRecorder::record(const engine::ViewEvent& event) {
    if (const std::optional<ReplayEvent> replay = replayEventOf(event, clock_.frameTime()))
        write(*replay);
}

void InputRecorder::write(const ReplayEvent& event) {
    // A line at a time, so that a session that ends abruptly keeps what it recorded.
    out_ << replayLine(event) << std::endl;
}

}  // namespace launcher
