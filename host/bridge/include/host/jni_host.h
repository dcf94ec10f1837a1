#pragma once

#include <jni.h>

#include "host/host.h"

namespace brenvik {

// The Java host, reached through the process's Java VM. Each call looks its class and method up at the
// moment it is made; a lookup that fails clears the pending Java exception, logs the class, method and
// signature, and skips the call. A thread that is not attached to the VM is attached for the call.
class JniHost : public Host {
  public:
    explicit JniHost(JavaVM* vm) : vm_(vm) {}

    using Host::callStatic;
    void callStatic(const JavaMethod& method, const std::vector<std::string>& arguments) override;
    void callOnInstance(const JavaMethod& getter, const JavaMethod& method) override;

  private:
    JavaVM* vm_;
};

// Hands the process's Java VM to the bridge and makes the Java host the current host (the JNI load hook).
// A process has one VM; handing it over again changes nothing.
void handOverJavaVm(JavaVM* vm);

}  // namespace brenvik
