/*
 * Keeps the one application object and takes it from launch through the frame loop. The
 * constructor registers the object and passes the view's background and foreground events on to
 * its hooks. Then run launches, which needs a view opened beforehand, and drives the director
 * frame by frame until it has ended or the frame limit is met. The language comes from the
 * override when one is set, otherwise from the system.
 */
#include "engine/app/application.h"

#include <cstdlib>

#include "backend/locale.h"
#include "engine/app/director.h"
#include "engine/app/frame_pacer.h"
#include "engine/base/application_info.h"
#include "engine/base/log.h"

namespace engine {
namespace {

// A static inside a function is built on first use, so the pointer is ready even for an
// application object that is itself a global.
Application*& current() {
    static Application* application = nullptr;
    return application;
}

std::string& languageOverride() {
    static std::string locale;
    return locale;
}

}  // namespace

Application::Application() {
    ENGINE_ASSERT(!current(), "a second application object");
    current() = this;
    viewListener_ = Director::shared().addViewEventListener([this](const ViewEvent& event) {
        if (event.type == ViewEvent::Type::EnterBackground)
            applicationDidEnterBackground();
        if (event.type == ViewEvent::Type::EnterForeground)
            applicationWillEnterForeground();
    });
}

Application::~Application() {
    // The listener captures this, so it must be gone before the object is.
    Director::shared().removeViewEventListener(viewListener_);
    if (current() == this)
        current() = nullptr;
}

Application* Application::shared() {
    return current();
}

void Application::setAnimationInterval(double seconds) {
    Director::shared().setAnimationInterval(seconds);
}

LanguageType Application::getCurrentLanguage() const {
    return languageFromLocale(languageOverride().empty() ? systemLocale() : languageOverride());
}

std::string Application::systemLocale() {
    const std::vector<std::string> preferred = backend::preferredLocales();
    if (!preferred.empty())
        return preferred.front();
    // An unset or empty variable passes on to the next; LC_ALL comes first because it overrides
    // LANG.
    for (const char* variable : {"LC_ALL", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return value;
    }
    return "";
}

void Application::setLanguageOverride(std::string locale) {
    languageOverride() = std::move(locale);
}

bool Application::launch() {
    if (!Director::shared().hasView()) {
        log("The application cannot start without a view");
        return false;
    }
    if (const Size design = applicationInfo().designSize; design.width > 0 && design.height > 0)
        Director::shared().setDesignResolutionSize(design, ResolutionPolicy::FitHeightWhenLandscape);
    return applicationDidFinishLaunching();
}

int Application::run(std::uint64_t frameLimit) {
    if (!launch())
        return 1;
    Director& director = Director::shared();
    FramePacer pacer;
    // A limit of 0 runs until the director ends.
    for (std::uint64_t frame = 0; !director.hasEnded() && (frameLimit == 0 || frame < frameLimit); ++frame) {
        director.mainLoop();
        // Headless frames are not paced and follow each other without a wait.
        if (!director.isHeadless())
            pacer.wait(director.getAnimationInterval());
    }
    return 0;
}

}  // namespace engine
