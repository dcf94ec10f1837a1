#pragma once

// Callbacks are member functions of engine objects, kept as a target object plus a member pointer of one of
// these forms. Member pointers compare equal when they name the same method, which is how the scheduler
// recognises a method that is already scheduled. `engine::method(&Class::name)` turns a member function of a
// class derived from Ref into the matching form.

namespace engine {

class Ref;
class Node;

using TickMethod = void (Ref::*)(float elapsedSeconds);
using SenderMethod = void (Ref::*)(Ref* sender);
using CallMethod = void (Ref::*)();
using NodeMethod = void (Ref::*)(Node* node);
using NodeDataMethod = void (Ref::*)(Node* node, void* data);

template <class T>
constexpr TickMethod method(void (T::*m)(float)) {
    return static_cast<TickMethod>(m);
}
template <class T>
constexpr SenderMethod method(void (T::*m)(Ref*)) {
    return static_cast<SenderMethod>(m);
}
template <class T>
constexpr CallMethod method(void (T::*m)()) {
    return static_cast<CallMethod>(m);
}
template <class T>
constexpr NodeMethod method(void (T::*m)(Node*)) {
    return static_cast<NodeMethod>(m);
}
template <class T>
constexpr NodeDataMethod method(void (T::*m)(Node*, void*)) {
    return static_cast<NodeDataMethod>(m);
}

}  // namespace engine
