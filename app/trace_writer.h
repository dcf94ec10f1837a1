#pragma once

#include <ostream>
#include <string>

#include "engine/base/log.h"
#include "frame_clock.h"
#include "json_text.h"

namespace engine {
struct AudioEvent;
struct SceneEvent;
struct TreeEvent;
struct StoreEvent;
struct HttpEvent;
}  // namespace engine
namespace brenvik {
struct HostCall;
}

namespace launcher {

// Writes what the game does while it lives, as JSON Lines: one object a line with the engine time `t` of
// the frame it happened in and the kind of event `ev`. It hears the director's scene changes, the game's
// layers laid over a scene, the audio engine, the calls into the host, the stored settings, the HTTP client
// and every log line; the debug lines only when `withDebugLines` is set, each marked with its level. Every
// host call has a line of its own, also those that the log tells once for a run of frames (DesktopHost).
class TraceWriter {
  public:
    TraceWriter(std::ostream& out, const FrameClock& clock, bool withDebugLines = false);
    ~TraceWriter();
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;

  private:
    void scene(const engine::SceneEvent& event);
    void layer(const engine::TreeEvent& event);
    void sound(const engine::AudioEvent& event);
    void hostCall(const brenvik::HostCall& call);
    void store(const engine::StoreEvent& event);
    void http(const engine::HttpEvent& event);
    void logLine(std::string_view text, engine::LogLevel level);
    // A line of the trace: the frame's time and the kind of event, the event's fields to follow.
    json::Object line(std::string_view event) const;
    void write(const json::Object& line);

    std::ostream& out_;
    const FrameClock& clock_;
    int sceneListener_ = 0;
    int treeListener_ = 0;
    int audioListener_ = 0;
    int hostListener_ = 0;
    int storeListener_ = 0;
    int httpListener_ = 0;
    int logListener_ = 0;
};

}  // namespace launcher
