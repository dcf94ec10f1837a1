#pragma once

#include <cstdint>
#include <string>

#include "engine/app/language.h"

namespace engine {

// The game's application object: the director calls it at start-up and when the app goes to the background
// and comes back. One instance at a time; it registers itself on construction.
class Application {
  public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Null when no application exists.
    static Application* shared();

    // Called once the director has its view; false stops the run.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}

    void setAnimationInterval(double seconds);

    // The device's language: the override if one is set, else the system's preferred locale (then the
    // LC_ALL and LANG variables); English when nothing says.
    LanguageType getCurrentLanguage() const;
    // A locale name ("fr", "pt_BR") to report instead of the system's, as the launcher's --lang asks;
    // an empty one removes it.
    static void setLanguageOverride(std::string locale);
    // The system's preferred locale name ("de_DE.UTF-8"), then the LC_ALL and LANG variables; empty when
    // nothing says. The override plays no part.
    static std::string systemLocale();

    // Starts the game in the director's view without running a frame: fixes the design size the
    // application info names (engine/base/application_info.h), cropped to fill a portrait view and shown
    // whole between side bars in a landscape one (ResolutionPolicy::FitHeightWhenLandscape), then calls
    // applicationDidFinishLaunching. The renderer start entry does this, and then whoever drives the view
    // asks for the frames. False when there is no view or the launch fails.
    bool launch();
    // Launches the game and runs frames until the director ends, or until `frameLimit` frames have run (0:
    // no limit). In a window the frames keep to the animation interval; headless they run as fast as they
    // can. Returns the process exit code.
    int run(std::uint64_t frameLimit = 0);

  private:
    int viewListener_ = 0;
};

}  // namespace engine
