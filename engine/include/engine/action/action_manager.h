#pragma once

#include <memory>

#include "engine/action/action.h"

namespace engine {

// Runs the actions of every node. Node::runAction and its stop methods forward here; the director's frame
// calls update once with the frame time, before the scheduler's timers.
//
// Stepping rules:
// - An action added at any time (between frames or from inside update) is first stepped by the next
//   update, with that update's full elapsed time. It is started at once, so it captures its start values
//   when it is added.
// - Each update steps a node's actions in the order in which they were added to it; when two of them set
//   the same property, the one added later wins. Nodes are visited in the order in which they got their
//   first running action.
// - An action that finishes is stopped and removed, and its node is released once it has no actions left.
// - Removing or stopping an action leaves its node as it is.
// - Actions of a paused target wait; the `paused` flag of addAction applies when the target has no
//   actions yet, otherwise the target keeps its current state.
// - Adding, removing and stopping actions, and removing nodes from the tree, are safe from inside an
//   action's call-back during update: a node and the actions removed during update stay alive until the
//   update ends, and an action stopped while it is being stepped is not stepped further.
class ActionManager {
  public:
    static ActionManager& shared();

    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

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
    bool isTargetPaused(const Node* target) const;
    void update(float elapsedSeconds);

  private:
    ActionManager();
    ~ActionManager();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
