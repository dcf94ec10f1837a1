#pragma once

#include <cstdint>

#include "engine/action/interval_action.h"

namespace engine {

// Changes the node's opacity (0 to 255) from its value at the start to `opacity`.
class FadeTo : public IntervalAction {
  public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    bool init(float duration, std::uint8_t opacity);
    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    std::uint8_t end_ = 255;
    std::uint8_t start_ = 255;
};

// Fades to full opacity.
class FadeIn : public FadeTo {
  public:
    static FadeIn* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 255); }
    FadeIn* clone() const override;
};

// Fades to full transparency.
class FadeOut : public FadeTo {
  public:
    static FadeOut* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 0); }
    FadeOut* clone() const override;
};

}  // namespace engine
