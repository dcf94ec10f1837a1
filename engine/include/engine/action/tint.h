#pragma once

#include "engine/action/interval_action.h"
#include "engine/base/color.h"

namespace engine {

// Changes the node's tint colour from its value at the start to an end colour, channel by channel.
class TintAction : public IntervalAction {
  public:
    void update(float t) override;

  protected:
    Color3B start_;
    Color3B end_;
};

// Tints to a colour.
class TintTo : public TintAction {
  public:
    static TintTo* create(float duration, Color3B color);
    bool init(float duration, Color3B color);
    TintTo* clone() const override;
    void startWithTarget(Node* target) override;

  private:
    Color3B color_;
};

// Adds a signed amount to each channel of the colour at the start; the end is held within 0 to 255.
class TintBy : public TintAction {
  public:
    static TintBy* create(float duration, int deltaRed, int deltaGreen, int deltaBlue);
    bool init(float duration, int deltaRed, int deltaGreen, int deltaBlue);
    TintBy* clone() const override;
    void startWithTarget(Node* target) override;

  private:
    int deltaRed_ = 0, deltaGreen_ = 0, deltaBlue_ = 0;
};

}  // namespace engine
