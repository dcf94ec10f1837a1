#pragma once

#include <string>
#include <vector>

namespace brenvik {

// One Java method of the host, named the way JNI looks it up.
struct JavaMethod {
    const char* classPath;  // "org/brenvik/engine/EngineActivity"
    const char* name;       // "showInterstitialAd"
    const char* signature;  // "()V"
};

// The other side of the bridge: the Java host application on Android, a stand-in on the desktop. The
// game's calls arrive here already resolved to Java methods; their arguments are all Java strings, short
// ASCII texts such as numbers and flags.
class Host {
  public:
    virtual ~Host() = default;

    // Calls a static method. A method that cannot be found is skipped.
    virtual void callStatic(const JavaMethod& method, const std::vector<std::string>& arguments) = 0;
    void callStatic(const JavaMethod& method) { callStatic(method, {}); }
    // Calls the static `getter`, which answers with an instance, then `method` on that instance.
    virtual void callOnInstance(const JavaMethod& getter, const JavaMethod& method) = 0;
};

// Chooses the host for the rest of the process; null goes back to the desktop host. The JNI load hook
// chooses the Java host; without a Java VM the calls go to the desktop host.
void setHost(Host* host);
Host& currentHost();

}  // namespace brenvik
