#pragma once

#include "engine/action/interval_action.h"

namespace engine {

// Changes the node's X and Y scale from their values at the start to end values.
class ScaleAction : public IntervalAction {
  public:
    void update(float t) override;

  protected:
    float startX_ = 1, startY_ = 1;
    float endX_ = 1, endY_ = 1;
};

// Scales to the given scale, uniform or per axis.
class ScaleTo : public ScaleAction {
  public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scaleX, float scaleY);
    ScaleTo* clone() const override;
    void startWithTarget(Node* target) override;

  private:
    float toX_ = 1, toY_ = 1;
};

// Multiplies the scale at the start by a factor, uniform or per axis.
class ScaleBy : public ScaleAction {
  public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    bool init(float duration, float factorX, float factorY);
    ScaleBy* clone() const override;
    void startWithTarget(Node* target) override;

  private:
    float factorX_ = 1, factorY_ = 1;
};

}  // namespace engine
