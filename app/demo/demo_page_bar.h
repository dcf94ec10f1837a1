#pragma once

#include "engine/base/ref.h"
#include "engine/scene/layer.h"

namespace demo {

// A page's frame: its title along the top, and arrows in the bottom corners that open the pages before and
// after it (the last leads round to the first).
class DemoPageBar : public engine::Layer {
  public:
    static DemoPageBar* create(int page);
    bool initWithPage(int page);

  private:
    void addArrow(const char* picture, float x, engine::SenderMethod pressed);
    void previousPressed(engine::Ref* sender);
    void nextPressed(engine::Ref* sender);
    void open(int page);

    int page_ = 0;
};

}  // namespace demo
