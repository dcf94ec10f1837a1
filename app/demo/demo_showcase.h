#pragma once

#include "engine/scene/layer.h"

namespace engine {
class Ref;
}

namespace demo {

// What the engine does for the game, over the demo's sky: the words of one button of the game in each of
// its scripts (the device's language picked out), a play button that pops, sparkles and clicks when
// pressed, and bubbles rising from below.
class DemoShowcase : public engine::Layer {
  public:
    static DemoShowcase* create();
    bool init() override;

  private:
    void addWords();
    void addPlayButton();
    void addBubbles();
    void playPressed(engine::Ref* sender);

    float meanScale_ = 1;
};

}  // namespace demo
