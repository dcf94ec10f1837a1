/*
 * Keeps one process-wide ApplicationInfo, default-made until set; setting it again overwrites the
 * object that references returned earlier point to.
 */
#include "engine/base/application_info.h"

#include <utility>

namespace engine {
namespace {

ApplicationInfo& current() {
    static ApplicationInfo info;
    return info;
}

}  // namespace

void setApplicationInfo(ApplicationInfo info) {
    current() = std::move(info);
}

const ApplicationInfo& applicationInfo() {
    return current();
}

}  // namespace engine
