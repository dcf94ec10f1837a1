#pragma once

#include "engine/base/ref.h"

namespace engine {

class Node;

// An action changes its target node over time. The action manager steps every running action once a
// frame with the frame's elapsed time; an action that is done is removed and releases its target.
//
// An action runs from startWithTarget until stop. stop may come from inside the action's own update (a
// call-back that stops its node's actions); composite actions check isRunning after every call into a
// child and return at once when they were stopped.
class Action : public Ref {
  public:
    static constexpr int kInvalidTag = -1;

    ~Action() override;

    // Makes a fresh copy (unstarted, autoreleased), so one description can run on several nodes.
    virtual Action* clone() const = 0;
    // Takes the node and captures the start values (position, scale and so on) from it.
    virtual void startWithTarget(Node* target);
    // Called by the action manager when the action finishes or is stopped; leaves the node as it is.
    virtual void stop();
    virtual bool isDone() const = 0;
    // Advances by `elapsedSeconds`.
    virtual void step(float elapsedSeconds) = 0;
    // Applies progress t, 0 at the start and 1 at the end; eases may pass values a little outside.
    virtual void update(float t) = 0;

    // Between startWithTarget and stop.
    bool isRunning() const { return target_ != nullptr; }
    Node* getTarget() const { return target_; }
    // The node the action was last started on; kept after stop.
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

  protected:
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = kInvalidTag;
};

}  // namespace engine
