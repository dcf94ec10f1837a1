/*
 * Turns each call into a HostCall, logs it unless it carries on a run, and notifies the listeners
 * either way. Runs are matched by method name, so there is at most one per method, and they age by
 * the director's frame count.
 */
#include "host/desktop_host.h"

#include <algorithm>

#include "engine/app/director.h"
#include "engine/base/log.h"

namespace brenvik {
namespace {

std::string lineOf(const HostCall& call) {
    std::string line = "host call: " + call.method;
    for (const std::string& argument : call.arguments)
        line += " \"" + argument + "\"";
    return line;
}

// The frame under way: the director counts the frames it has run.
std::uint64_t currentFrame() {
    return engine::Director::shared().getTotalFrames();
}

// Made in `frame` or in the one before it (the director's count starts again at zero when it ends).
bool madeSince(std::uint64_t lastFrame, std::uint64_t frame) {
    // A run last made in frame 7 stays open in frames 7 and 8 and ends in frame 9. Testing for
    // equality also ends a run from frame 500 once the count is back at 0.
    return lastFrame == frame || lastFrame + 1 == frame;
}

}  // namespace

void DesktopHost::callStatic(const JavaMethod& method, const std::vector<std::string>& arguments) {
    record({method.name, arguments});
}

void DesktopHost::callOnInstance(const JavaMethod& getter, const JavaMethod& method) {
    record({getter.name, {}});
    record({method.name, {}});
}

void DesktopHost::record(const HostCall& call) {
    const std::uint64_t frame = currentFrame();
    // This comes before the lookup; otherwise a call made again after a gap would be counted into
    // its old run.
    endRunsStoppedBefore(frame);
    if (!carriesOnARun(call, frame)) {
        engine::logLine(lineOf(call));
        runs_.push_back({call, frame, 0});
    }
    listeners_.notify(call);
}

bool DesktopHost::carriesOnARun(const HostCall& call, std::uint64_t frame) {
    const auto run =
        std::find_if(runs_.begin(), runs_.end(), [&](const Run& r) { return r.call.method == call.method; });
    if (run == runs_.end())
        return false;
    if (run->call.arguments == call.arguments) {
        run->lastFrame = frame;
        ++run->moreTimes;
        return true;
    }
    // The old run must go before record adds the new one, or the method would have two runs and
    // the lookup would find the stale one.
    logEnd(*run);
    runs_.erase(run);
    return false;
}

void DesktopHost::endStoppedRepeats() {
    endRunsStoppedBefore(currentFrame());
}

void DesktopHost::endRepeats() {
    for (const Run& run : runs_)
        logEnd(run);
    runs_.clear();
}

void DesktopHost::endRunsStoppedBefore(std::uint64_t frame) {
    std::erase_if(runs_, [&](const Run& run) {
        if (madeSince(run.lastFrame, frame))
            return false;
        logEnd(run);
        return true;
    });
}

void DesktopHost::logEnd(const Run& run) {
    // A call made once already has its full line in the log.
    if (run.moreTimes == 0)
        return;
    engine::logLine(lineOf(run.call) + " (" + std::to_string(run.moreTimes) +
                    (run.moreTimes == 1 ? " more time" : " more times") + ", frame after frame)");
}

DesktopHost& desktopHost() {
    static DesktopHost host;
    return host;
}

}  // namespace brenvik
