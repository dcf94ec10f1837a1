/*
 * Binds a menu item to a target and a member function, and calls it on activation. Only the
 * enabled flag gates that call; the selected flag is just recorded.
 */
#include "engine/ui/menu_item.h"

namespace engine {

bool MenuItem::initWithTarget(Ref* target, SenderMethod method) {
    if (!Node::init())
        return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    setTarget(target, method);
    return true;
}

void MenuItem::setTarget(Ref* target, SenderMethod method) {
    target_ = target;
    method_ = method;
}

void MenuItem::selected() {
    selected_ = true;
}

void MenuItem::unselected() {
    selected_ = false;
}

void MenuItem::activate() {
    if (!enabled_ || !target_ || !method_)
        return;
    // The callback may release the item or its target, so both are held until it returns.
    const RefPtr<MenuItem> item(this);
    const RefPtr<Ref> target(target_);
    (target.get()->*method_)(this);
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
}

}  // namespace engine
