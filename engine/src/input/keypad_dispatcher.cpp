/*
 * Passes the Back and Menu keys to registered handlers, newest first, as long as they belong to
 * the running scene. Both keys take the same path through dispatchTo, which walks a copy of the
 * list so that handlers may register or remove others while it runs. The result tells the caller
 * whether at least one handler was called.
 */
#include "engine/input/keypad_dispatcher.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine {

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
    Ref* owner = dynamic_cast<Ref*>(delegate);
    ENGINE_CHECK_OR_RETURN(owner, , "a key handler must be an engine object");
    ENGINE_CHECK_OR_RETURN(!hasDelegate(owner), , "this key handler is already registered");
    handlers_.push_back({owner, delegate});
}

void KeypadDispatcher::removeDelegate(const Ref* owner) {
    std::erase_if(handlers_, [owner](const Handler& h) { return h.owner.get() == owner; });
}

bool KeypadDispatcher::hasDelegate(const Ref* owner) const {
    return std::any_of(handlers_.begin(), handlers_.end(),
                       [owner](const Handler& h) { return h.owner == owner; });
}

bool KeypadDispatcher::dispatchBack() {
    return dispatchTo(&KeypadDelegate::onKeyBack);
}

bool KeypadDispatcher::dispatchMenu() {
    return dispatchTo(&KeypadDelegate::onKeyMenu);
}

bool KeypadDispatcher::dispatchTo(void (KeypadDelegate::*key)()) {
    if (context_.isInTransition())
        return false;
    // A copy, which keeps every handler alive while the ones before it run.
    const std::vector<Handler> handlers = handlers_;
    bool heard = false;
    for (auto handler = handlers.rbegin(); handler != handlers.rend(); ++handler) {
        if (context_.isSceneChangePending())
            break;
        // Asked again for each handler, since an earlier one may have removed it or taken it out
        // of the scene.
        if (!hasDelegate(handler->owner.get()) || !isInRunningScene(handler->owner.get()))
            continue;
        (handler->delegate->*key)();
        heard = true;
    }
    return heard;
}

bool KeypadDispatcher::isInRunningScene(const Ref* owner) const {
    const auto* node = dynamic_cast<const Node*>(owner);
    // A handler that is an engine object but not a node hears no keys.
    if (!node)
        return false;
    while (node->getParent())
        node = node->getParent();
    return node == context_.getRunningScene();
}

}  // namespace engine
