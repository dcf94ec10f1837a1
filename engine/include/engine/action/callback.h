#pragma once

#include "engine/action/instant_action.h"
#include "engine/base/methods.h"

namespace engine {

// Call-backs: instant actions that call a method of an object, which they retain for as long as they live.
// A call-back may stop actions, run new ones and remove nodes, its own node included: that node stays
// alive until the call-back returns. A call-back without object or method logs that and calls nothing.

// Calls a method without argument.
class Callback : public InstantAction {
  public:
    static Callback* create(Ref* object, CallMethod method);
    bool init(Ref* object, CallMethod method);
    Callback* clone() const override;

  protected:
    void act() override;

  private:
    RefPtr<Ref> object_;
    CallMethod method_ = nullptr;
};

// Calls a method with the node that runs the action.
class NodeCallback : public InstantAction {
  public:
    static NodeCallback* create(Ref* object, NodeMethod method);
    bool init(Ref* object, NodeMethod method);
    NodeCallback* clone() const override;

  protected:
    void act() override;

  private:
    RefPtr<Ref> object_;
    NodeMethod method_ = nullptr;
};

// Calls a method with the node that runs the action and a pointer given at creation (not owned).
class NodeDataCallback : public InstantAction {
  public:
    static NodeDataCallback* create(Ref* object, NodeDataMethod method, void* data);
    bool init(Ref* object, NodeDataMethod method, void* data);
    NodeDataCallback* clone() const override;

  protected:
    void act() override;

  private:
    RefPtr<Ref> object_;
    NodeDataMethod method_ = nullptr;
    void* data_ = nullptr;
};

}  // namespace engine
