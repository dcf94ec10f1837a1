#pragma once

#include "engine/action/ease.h"
#include "engine/action/interval_action.h"

// The toolkit's facades of the engine's eases: each wraps an interval action and returns the new
// autoreleased ease, not yet run.

class QelEaseBackIn {
  public:
    static engine::EaseBackIn* applyAction(engine::IntervalAction* action) {
        return engine::EaseBackIn::create(action);
    }
};

class QelEaseBackOut {
  public:
    static engine::EaseBackOut* applyAction(engine::IntervalAction* action) {
        return engine::EaseBackOut::create(action);
    }
};

class QelEaseBackInOut {
  public:
    static engine::EaseBackInOut* applyAction(engine::IntervalAction* action) {
        return engine::EaseBackInOut::create(action);
    }
};

class QelEaseIn {
  public:
    static engine::EaseRateIn* applyEaseIn(engine::IntervalAction* action, float rate) {
        return engine::EaseRateIn::create(action, rate);
    }
};

class QelEaseOut {
  public:
    static engine::EaseRateOut* applyEaseOut(engine::IntervalAction* action, float rate) {
        return engine::EaseRateOut::create(action, rate);
    }
};

class QelEaseInOut {
  public:
    static engine::EaseRateInOut* applyEaseInOut(engine::IntervalAction* action, float rate) {
        return engine::EaseRateInOut::create(action, rate);
    }
};

// The elastic eases take the period of their oscillation; 0.3 unless given.
class QelEaseElasticIn {
  public:
    static engine::EaseElasticIn* applyEaseElasticIn(engine::IntervalAction* action,
                                                     float period = engine::EaseElasticIn::kDefaultPeriod) {
        return engine::EaseElasticIn::create(action, period);
    }
};

class QelEaseElasticOut {
  public:
    static engine::EaseElasticOut* applyEaseElasticOut(
        engine::IntervalAction* action, float period = engine::EaseElasticOut::kDefaultPeriod) {
        return engine::EaseElasticOut::create(action, period);
    }
};

class QelEaseElasticInOut {
  public:
    static engine::EaseElasticInOut* applyEaseElasticInOut(
        engine::IntervalAction* action, float period = engine::EaseElasticInOut::kDefaultPeriod) {
        return engine::EaseElasticInOut::create(action, period);
    }
};

// The base elastic ease: the wrapped action runs with its own timing, unchanged.
class QelEaseElastic {
  public:
    static engine::EaseElastic* applyEaseElastic(engine::IntervalAction* action,
                                                 float period = engine::EaseElastic::kDefaultPeriod) {
        return engine::EaseElastic::create(action, period);
    }
};

class QelEaseBounceIn {
  public:
    static engine::EaseBounceIn* applyEaseBounceIn(engine::IntervalAction* action) {
        return engine::EaseBounceIn::create(action);
    }
};

class QelEaseBounceOut {
  public:
    static engine::EaseBounceOut* applyEaseBounceOut(engine::IntervalAction* action) {
        return engine::EaseBounceOut::create(action);
    }
};

class QelEaseBounceInOut {
  public:
    static engine::EaseBounceInOut* applyEaseBounceInOut(engine::IntervalAction* action) {
        return engine::EaseBounceInOut::create(action);
    }
};

// The base bounce ease: the wrapped action runs exactly as it would unwrapped; the scenes wrap moves in it.
class QelEaseBounce {
  public:
    static engine::EaseBounce* applyEaseBounce(engine::IntervalAction* action) {
        return engine::EaseBounce::create(action);
    }
};
