#pragma once

#include "engine/action/interval_action.h"
#include "engine/base/color.h"

namespace engine {

// Changes the node's tint colour channel by channel, to a colour or by signed amounts added to the colour
// at the start (the end held within 0 to 255).
class TintAction : public IntervalAction {
  public:
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    bool initTint(float duration, int red, int green, int blue, bool byAmount);

    int red_ = 255, green_ = 255, blue_ = 255;  // the end colour, or the amounts
    bool byAmount_ = false;

  private:
    Color3B start_;
    Color3B end_;
};

// Tints to a colour.
class TintTo : public TintAction {
  public:
    static TintTo* create(float duration, Color3B color);
    bool init(float duration, Color3B color) { return initTint(duration, color.r, color.g, color.b, false); }
    TintTo* clone() const override;
};

// Adds a signed amount to each channel of the colour at the start.
class TintBy : public TintAction {
  public:
    static TintBy* create(float duration, int deltaRed, int deltaGreen, int deltaBlue);
    bool init(float duration, int deltaRed, int deltaGreen, int deltaBlue) {
        return initTint(duration, deltaRed, deltaGreen, deltaBlue, true);
    }
    TintBy* clone() const override { return create(duration_, red_, green_, blue_); }
};

}  // namespace engine
