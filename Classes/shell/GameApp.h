#pragma once

#include "engine/app/application.h"
#include "engine/base/application_info.h"

// The game's application object. The engine calls it once at start-up, and whenever the app goes to the
// background and comes back. It holds no state of its own.
class GameApp : public engine::Application {
  public:
    // Who the game is to the engine: the window's title and the HTTP user agent, the stored settings'
    // folder, and the design size of 320 by 480 points.
    static engine::ApplicationInfo info();

    // Writes what the stored settings still hold unwritten.
    ~GameApp() override;
    // Decides the language, tells the host and runs the first scene (the engine has fixed the design size).
    bool applicationDidFinishLaunching() override;
    // The director stops drawing; the sound pauses, unless the player switched it off.
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
