#pragma once

#include <initializer_list>
#include <vector>

#include "engine/action/finite_time_action.h"
#include "engine/action/repeat.h"
#include "engine/action/sequence.h"
#include "engine/action/spawn.h"
#include "engine/base/array.h"
#include "toolkit/QelArgumentList.h"
#include "toolkit/QelArray.h"

// The toolkit's facades of the engine's composite actions. Lists of actions are read up to the first null
// (see QelArgumentList.h); arrays hold the actions in order.

// The forms that sequences and spawns share, over the engine's `Composite`.
template <class Composite>
class QelActionList {
  public:
    static Composite* applyWithTwoActions(engine::FiniteTimeAction* first, engine::FiniteTimeAction* second) {
        return Composite::createWithTwoActions(first, second);
    }
    static Composite* applyWithArray(engine::Array* actions) {
        return Composite::create(QelElementsOf<engine::FiniteTimeAction>(actions, "an action"));
    }
    static Composite* applyWithVariableList(engine::FiniteTimeAction* first,
                                            std::initializer_list<engine::FiniteTimeAction*> list) {
        return Composite::create(QelArgumentsBeforeNull(first, list));
    }
};

// Runs the actions one after another.
class QelSequence : public QelActionList<engine::Sequence> {
  public:
    template <class... More>
    requires QelListOf<engine::FiniteTimeAction, More...>
    static engine::Sequence* applySequence(engine::FiniteTimeAction* first, More... more) {
        return applyWithVariableList(first, {more...});
    }
};

// Runs the actions together.
class QelSpawn : public QelActionList<engine::Spawn> {
  public:
    template <class... More>
    requires QelListOf<engine::FiniteTimeAction, More...>
    static engine::Spawn* applySpawn(engine::FiniteTimeAction* first, More... more) {
        return applyWithVariableList(first, {more...});
    }
};

class QelRepeatForever {
  public:
    static engine::RepeatForever* applyRepeatForever(engine::FiniteTimeAction* action) {
        return engine::RepeatForever::create(action);
    }
};

class QelRepeat {
  public:
    static engine::Repeat* applyRepeat(engine::FiniteTimeAction* action, unsigned times) {
        return engine::Repeat::create(action, times);
    }
};
