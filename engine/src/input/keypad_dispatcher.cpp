#include "engine/input/keypad_dispatcher.h"

#include <algorithm>

#include "engine/app/director.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine {

KeypadDispatcher& KeypadDispatcher::shared() {
    // Never destroyed, like the director whose events it hears.
    static KeypadDispatcher* dispatcher = new KeypadDispatcher();
    return *dispatcher;
}

KeypadDispatcher::KeypadDispatcher() {
    Director::shared().addViewEventListener([this](const ViewEvent& event) { handleViewEvent(event); });
}

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
    Ref* owner = dynamic_cast<Ref*>(delegate);
    ENGINE_ASSERT(owner, "a key handler must be an engine object");
    ENGINE_ASSERT(!hasDelegate(owner), "this key handler is already registered");
    if (owner && !hasDelegate(owner))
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
    const Director& director = Director::shared();
    if (director.isInTransition())
        return false;
    // A copy, which keeps every handler alive while the ones before it run.
    const std::vector<Handler> handlers = handlers_;
    bool heard = false;
    for (auto handler = handlers.rbegin(); handler != handlers.rend(); ++handler) {
        if (director.isSceneChangePending())
            break;
        if (!hasDelegate(handler->owner.get()) || !isInRunningScene(handler->owner.get()))
            continue;
        (handler->delegate->*key)();
        heard = true;
    }
    return heard;
}

bool KeypadDispatcher::isInRunningScene(const Ref* owner) {
    const auto* node = dynamic_cast<const Node*>(owner);
    if (!node)
        return false;
    while (node->getParent())
        node = node->getParent();
    return node == Director::shared().getRunningScene();
}

void KeypadDispatcher::handleViewEvent(const ViewEvent& event) {
    if (event.type == ViewEvent::Type::KeyBack)
        dispatchBack();
    if (event.type == ViewEvent::Type::KeyMenu)
        dispatchMenu();
}

}  // namespace engine
