#pragma once

#include "engine/scene/scene.h"

namespace demo {

// A sky over two hills with floating bubbles: by day a sun and drifting clouds, by night a moon and
// twinkling stars. After a while it fades into the other mood, and back, for ever.
class DemoScene : public engine::Scene {
  public:
    enum class Mood { Day, Night };

    static DemoScene* create(Mood mood);
    bool initWithMood(Mood mood);

  private:
    void addSky();
    void addSun();
    void addMoon();
    void addClouds();
    void addStars();
    void addHills();
    void addBubbles();
    void fadeToTheOtherMood(float elapsedSeconds);

    Mood mood_ = Mood::Day;
};

}  // namespace demo
