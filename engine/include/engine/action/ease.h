#pragma once

#include "engine/action/easing.h"
#include "engine/action/interval_action.h"
#include "engine/base/ref.h"

namespace engine {

// Wraps an interval action and reshapes its timing: the wrapped action gets the eased progress. The ease
// lasts as long as the action it wraps, and runs it as its only part.
class Ease : public IntervalAction {
  public:
    Ease* clone() const override = 0;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    IntervalAction* getInnerAction() const { return inner_.get(); }

  protected:
    // Logs and fails without an action to wrap.
    bool initEase(IntervalAction* action);
    // Parameters out of range are logged and replaced by a safe value.
    static float checkedPeriod(float period);
    static float checkedRate(float rate);
    virtual float ease(float t) const = 0;

    RefPtr<IntervalAction> inner_;
};

// An ease by a fixed curve of easing.h.
template <float (*Curve)(float)>
class CurveEase final : public Ease {
  public:
    static CurveEase* create(IntervalAction* action) { return createAutoreleased<CurveEase>(action); }
    bool init(IntervalAction* action) { return initEase(action); }
    CurveEase* clone() const override { return create(inner_->clone()); }

  protected:
    float ease(float t) const override { return Curve(t); }
};

// An elastic ease, with the period of its oscillation (a period of 0 or less is logged and taken as 0.3).
template <float (*Curve)(float, float)>
class ElasticEase final : public Ease {
  public:
    static constexpr float kDefaultPeriod = 0.3f;

    static ElasticEase* create(IntervalAction* action, float period = kDefaultPeriod) {
        return createAutoreleased<ElasticEase>(action, period);
    }
    bool init(IntervalAction* action, float period) {
        period_ = checkedPeriod(period);
        return initEase(action);
    }
    ElasticEase* clone() const override { return create(inner_->clone(), period_); }
    float getPeriod() const { return period_; }

  protected:
    float ease(float t) const override { return Curve(t, period_); }

  private:
    float period_ = kDefaultPeriod;
};

// A rate ease, t to the power of the rate (a rate of 0 or less is logged and taken as 1, linear).
template <float (*Curve)(float, float)>
class RateEase final : public Ease {
  public:
    static RateEase* create(IntervalAction* action, float rate) {
        return createAutoreleased<RateEase>(action, rate);
    }
    bool init(IntervalAction* action, float rate) {
        rate_ = checkedRate(rate);
        return initEase(action);
    }
    RateEase* clone() const override { return create(inner_->clone(), rate_); }
    float getRate() const { return rate_; }

  protected:
    float ease(float t) const override { return Curve(t, rate_); }

  private:
    float rate_ = 1;
};

using EaseBackIn = CurveEase<&easing::backIn>;
using EaseBackOut = CurveEase<&easing::backOut>;
using EaseBackInOut = CurveEase<&easing::backInOut>;
using EaseBounceIn = CurveEase<&easing::bounceIn>;
using EaseBounceOut = CurveEase<&easing::bounceOut>;
using EaseBounceInOut = CurveEase<&easing::bounceInOut>;
using EaseSineIn = CurveEase<&easing::sineIn>;
using EaseSineOut = CurveEase<&easing::sineOut>;
using EaseSineInOut = CurveEase<&easing::sineInOut>;
using EaseElasticIn = ElasticEase<&easing::elasticIn>;
using EaseElasticOut = ElasticEase<&easing::elasticOut>;
using EaseElasticInOut = ElasticEase<&easing::elasticInOut>;
using EaseRateIn = RateEase<&easing::rateIn>;
using EaseRateOut = RateEase<&easing::rateOut>;
using EaseRateInOut = RateEase<&easing::rateInOut>;

// The base bounce and elastic eases keep the wrapped action's timing exactly as it is; the game wraps
// steps in them and relies on that.
using EaseBounce = CurveEase<&easing::unchanged>;
using EaseElastic = ElasticEase<&easing::unchangedWithPeriod>;

}  // namespace engine
