#pragma once

#include <utility>

#include "engine/base/application_info.h"

namespace testing_support {

// Hands `info` to the engine for the lifetime of this object, and the earlier value back afterwards.
class ScopedApplicationInfo {
  public:
    explicit ScopedApplicationInfo(engine::ApplicationInfo info) : earlier_(engine::applicationInfo()) {
        engine::setApplicationInfo(std::move(info));
    }
    ~ScopedApplicationInfo() { engine::setApplicationInfo(std::move(earlier_)); }
    ScopedApplicationInfo(const ScopedApplicationInfo&) = delete;
    ScopedApplicationInfo& operator=(const ScopedApplicationInfo&) = delete;

  private:
    engine::ApplicationInfo earlier_;
};

}  // namespace testing_support
