#pragma once

#include "engine/app/application.h"

// The game's application object. The engine calls it once at start-up, and whenever the app goes to the
// background and comes back. It holds no state of its own.
class GameApp : public engine::Application {
  public:
    // Writes what the stored settings still hold unwritten.
    ~GameApp() override;
    // Fixes the design size, decides the language, tells the host and runs the first scene.
    bool applicationDidFinishLaunching() override;
    // The director stops drawing; the sound pauses, unless the player switched it off.
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
