#pragma once

#include <string>
#include <variant>

#include "engine/base/listener_list.h"

namespace engine {

using SettingValue = std::variant<bool, int>;

enum class StoreOp { Set, Flush };

// One change to a settings store or one flush of it, as its listeners see it; a flush has no key or value.
struct StoreEvent {
    StoreOp op = StoreOp::Set;
    std::string key;
    SettingValue value;
};

using StoreListener = ListenerList<StoreEvent>::Listener;

}  // namespace engine
