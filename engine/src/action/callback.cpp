/*
 * Calls a method on a stored object when act runs, passing nothing, the target node, or the node
 * and a data pointer, depending on the class. Each init stores object and method only as a
 * complete pair, so act needs to test the object alone.
 */
#include "engine/action/callback.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace engine {

namespace {

// A template because the three classes take different method pointer types. When both parts are
// missing, the message names the object.
template <class Method>
bool complete(const char* kind, Ref* object, Method method) {
    if (object && method)
        return true;
    log("%s: a call-back without %s; it will call nothing", kind, object ? "method" : "object");
    return false;
}

}  // namespace

Callback* Callback::create(Ref* object, CallMethod method) {
    return createAutoreleased<Callback>(object, method);
}

bool Callback::init(Ref* object, CallMethod method) {
    if (complete("Callback", object, method)) {
        object_ = object;
        method_ = method;
    }
    // An incomplete call-back still counts as created: callers get an action that does nothing,
    // not null.
    return true;
}

Callback* Callback::clone() const {
    // Cloning an incomplete call-back hands over a null object, so the message is logged again.
    return create(object_.get(), method_);
}

void Callback::act() {
    if (object_)
        (object_.get()->*method_)();
}

NodeCallback* NodeCallback::create(Ref* object, NodeMethod method) {
    return createAutoreleased<NodeCallback>(object, method);
}

bool NodeCallback::init(Ref* object, NodeMethod method) {
    if (complete("NodeCallback", object, method)) {
        object_ = object;
        method_ = method;
    }
    return true;
}

NodeCallback* NodeCallback::clone() const {
    return create(object_.get(), method_);
}

void NodeCallback::act() {
    if (object_)
        (object_.get()->*method_)(target_);
}

NodeDataCallback* NodeDataCallback::create(Ref* object, NodeDataMethod method, void* data) {
    return createAutoreleased<NodeDataCallback>(object, method, data);
}

bool NodeDataCallback::init(Ref* object, NodeDataMethod method, void* data) {
    if (complete("NodeDataCallback", object, method)) {
        object_ = object;
        method_ = method;
    }
    // Kept even when the pair is incomplete. Clones get the same pointer, not a copy of what it
    // points to.
    data_ = data;
    return true;
}

NodeDataCallback* NodeDataCallback::clone() const {
    return create(object_.get(), method_, data_);
}

void NodeDataCallback::act() {
    if (object_)
        (object_.get()->*method_)(target_, data_);
}

}  // namespace engine
