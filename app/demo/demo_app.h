#pragma once

#include "engine/app/application.h"

namespace demo {

// Stands in for the game until it exists: shows the engine's demo scenes.
class DemoApp : public engine::Application {
  public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

// The demo's application starter for the renderer start entry: makes the demo's application object the
// first time and launches it.
void startDemo();

// Hands the demo's own info to the engine and registers startDemo as the application starter.
void registerDemo();

}  // namespace demo
