#pragma once

#include "engine/base/listener_list.h"

namespace engine {

class Node;

enum class TreeOp { Added, Removed };

// A child added to a running node (after it entered) or about to be removed from one (before it leaves), as
// the listeners of the running tree hear it; nodes joining a tree that is not running are not reported.
struct TreeEvent {
    TreeOp op = TreeOp::Added;
    Node* parent = nullptr;
    Node* child = nullptr;
};

using TreeListener = ListenerList<TreeEvent>::Listener;

}  // namespace engine
