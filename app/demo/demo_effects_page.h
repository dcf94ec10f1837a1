#pragma once

#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"

namespace demo {

// Every grid effect and every scene transition in turn, each with its name on screen: first the grid
// effects over one picture, then the transitions, each leading to a new page that names it, for ever. The
// button between the arrows goes on to the next at once.
class DemoEffectsPage : public engine::Scene {
  public:
    // The steps: the grid effects, then the transitions.
    static int stepCount();

    static DemoEffectsPage* create(int page, int step);
    bool initWithStep(int page, int step);

  private:
    void addStage();
    void addSkipButton();
    void startGridEffect();
    void gridEffectDone();
    void transitionShown(float elapsedSeconds);
    void skipPressed(engine::Ref* sender);
    void goOn();

    int page_ = 0;
    int step_ = 0;
    engine::Node* stage_ = nullptr;
    engine::Label* name_ = nullptr;
};

}  // namespace demo
