#pragma once

#include "engine/action/action.h"

namespace engine {

// Runs the actions of every node. Node::runAction and its stop methods forward here; the director's frame
// calls update once with the frame time, before the scheduler's timers. Adding, removing and stopping
// actions from inside an action's own step (a call-back that stops its node, say) is safe.
class ActionManager {
public:
    static ActionManager& shared();

    // Retains the action and its target; starts the action at once. `paused` holds it until resumed.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    unsigned numberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    void update(float elapsedSeconds);

private:
    ActionManager() = default;
    struct Impl;
    Impl* impl();
};

}  // namespace engine
