#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/listener_list.h"
#include "host/host.h"

namespace brenvik {

// What a call into the host looked like: the Java method's name and its arguments as text.
struct HostCall {
    std::string method;
    std::vector<std::string> arguments;

    bool operator==(const HostCall&) const = default;
};

// The host on the desktop, where there is no Java side: it logs the calls ("host call: showMore") and tells
// its listeners, the launcher's trace among them, of every one. Calls through an instance log the getter
// first.
//
// A call that the game makes frame after frame (the surgery scene hides the more-games button in every
// frame) is logged once, when the run of frames starts; when it ends, one line tells how many more times it
// was made: "host call: hideMore (119 more times, frame after frame)". A run ends at the first frame
// without the call, at a call of the same method with other arguments, and at the end of the program
// (endRepeats). Frames are the director's; a run's end shows at once when the driver of the frames calls
// endStoppedRepeats after each frame, and at the next call otherwise.
class DesktopHost : public Host {
  public:
    using Host::callStatic;
    void callStatic(const JavaMethod& method, const std::vector<std::string>& arguments) override;
    void callOnInstance(const JavaMethod& getter, const JavaMethod& method) override;

    int addCallListener(engine::ListenerList<HostCall>::Listener listener) {
        return listeners_.add(std::move(listener));
    }
    void removeCallListener(int id) { listeners_.remove(id); }

    // Ends the runs of the calls that the frame just run did not make, with their count lines.
    void endStoppedRepeats();
    // Ends every run, with its count line.
    void endRepeats();

  private:
    // A call logged in a frame and made again in the frames after it.
    struct Run {
        HostCall call;
        std::uint64_t lastFrame = 0;
        int moreTimes = 0;
    };

    void record(const HostCall& call);
    // Whether `call` carries on a run, which then counts it; a run of its method with other arguments ends.
    bool carriesOnARun(const HostCall& call, std::uint64_t frame);
    // Ends the runs whose call was not made in the frame before `frame` or in it.
    void endRunsStoppedBefore(std::uint64_t frame);
    static void logEnd(const Run& run);

    engine::ListenerList<HostCall> listeners_;
    std::vector<Run> runs_;
};

// The process's desktop host: the one the bridge uses unless another was chosen.
DesktopHost& desktopHost();

}  // namespace brenvik
