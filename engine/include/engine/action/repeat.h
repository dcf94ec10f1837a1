#pragma once

#include "engine/action/interval_action.h"
#include "engine/base/ref.h"

namespace engine {

// Runs an action a number of times; lasts times x its duration. Each pass starts the action anew (so a
// move-by moves on from where the pass before ended); time past the end of a pass goes into the next.
// Zero times does nothing and ends at once.
class Repeat : public IntervalAction {
  public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);
    Repeat* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    unsigned getTimes() const { return times_; }
    FiniteTimeAction* getInnerAction() const { return inner_.get(); }

  private:
    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 0;
    unsigned passesEnded_ = 0;
};

// Runs an action again and again until stopped; never done. Time past the end of a pass goes into the
// next, so a loop of a 3.0 s sequence takes exactly 3.0 s a pass however the frames fall. An action of
// duration 0 runs once a frame.
class RepeatForever : public Action {
  public:
    static RepeatForever* create(FiniteTimeAction* action);
    bool init(FiniteTimeAction* action);
    RepeatForever* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return false; }
    void step(float elapsedSeconds) override;
    // Applies progress t of the current pass.
    void update(float t) override;

    FiniteTimeAction* getInnerAction() const { return inner_.get(); }

  private:
    void startNextPass();

    RefPtr<FiniteTimeAction> inner_;
    double passElapsed_ = 0;
};

}  // namespace engine
