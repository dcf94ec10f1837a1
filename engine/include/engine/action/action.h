#pragma once

#include "engine/base/ref.h"

namespace engine {

class Node;

// An action changes its target node over time. The action manager steps every running action once a
// frame with the frame's elapsed time; an action that is done is removed and releases its target.
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    ~Action() override;

    // Makes a fresh copy (unstarted), so one description can run on several nodes.
    virtual Action* clone() const = 0;
    virtual void startWithTarget(Node* target);
    // Called by the action manager when the action finishes or is stopped; leaves the node as it is.
    virtual void stop();
    virtual bool isDone() const = 0;
    // Advances by `elapsedSeconds`.
    virtual void step(float elapsedSeconds) = 0;
    // Applies progress t in [0, 1].
    virtual void update(float t) = 0;

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = kInvalidTag;
};

}  // namespace engine
