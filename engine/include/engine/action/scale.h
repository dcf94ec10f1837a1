#pragma once

#include "engine/action/interval_action.h"

namespace engine {

// Changes the node's X and Y scale, to given values or by factors of their values at the start.
class ScaleAction : public IntervalAction {
  public:
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    bool initScale(float duration, float valueX, float valueY, bool byFactor);

    float valueX_ = 1, valueY_ = 1;  // the end scale, or the factors
    bool byFactor_ = false;

  private:
    float startX_ = 1, startY_ = 1;
    float endX_ = 1, endY_ = 1;
};

// Scales to the given scale, uniform or per axis.
class ScaleTo : public ScaleAction {
  public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scaleX, float scaleY) {
        return initScale(duration, scaleX, scaleY, false);
    }
    ScaleTo* clone() const override { return create(duration_, valueX_, valueY_); }
};

// Multiplies the scale at the start by a factor, uniform or per axis.
class ScaleBy : public ScaleAction {
  public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    bool init(float duration, float factorX, float factorY) {
        return initScale(duration, factorX, factorY, true);
    }
    ScaleBy* clone() const override { return create(duration_, valueX_, valueY_); }
};

}  // namespace engine
