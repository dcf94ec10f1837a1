#include "host/desktop_host.h"

#include "engine/base/log.h"

namespace brenvik {

void DesktopHost::callStatic(const JavaMethod& method, const std::vector<std::string>& arguments) {
    record({method.name, arguments});
}

void DesktopHost::callOnInstance(const JavaMethod& getter, const JavaMethod& method) {
    record({getter.name, {}});
    record({method.name, {}});
}

void DesktopHost::record(const HostCall& call) {
    if (call != lastLogged_)
        log(call);
    listeners_.notify(call);
}

void DesktopHost::log(const HostCall& call) {
    lastLogged_ = call;
    std::string line = "host call: " + call.method;
    for (const std::string& argument : call.arguments)
        line += " \"" + argument + "\"";
    engine::logLine(line);
}

DesktopHost& desktopHost() {
    static DesktopHost host;
    return host;
}

}  // namespace brenvik
