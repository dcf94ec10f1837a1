#pragma once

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

// The host on the desktop, where there is no Java side: it logs every call ("host call: showMore") and
// tells its listeners, the launcher's trace among them. Calls through an instance log the getter first. A
// call that repeats the one just before it (a scene asks to hide the more-games button every frame) is
// told to the listeners but not logged again.
class DesktopHost : public Host {
  public:
    using Host::callStatic;
    void callStatic(const JavaMethod& method, const std::vector<std::string>& arguments) override;
    void callOnInstance(const JavaMethod& getter, const JavaMethod& method) override;

    int addCallListener(engine::ListenerList<HostCall>::Listener listener) {
        return listeners_.add(std::move(listener));
    }
    void removeCallListener(int id) { listeners_.remove(id); }

  private:
    void record(const HostCall& call);
    void log(const HostCall& call);

    engine::ListenerList<HostCall> listeners_;
    HostCall lastLogged_;
};

// The process's desktop host: the one the bridge uses unless another was chosen.
DesktopHost& desktopHost();

}  // namespace brenvik
