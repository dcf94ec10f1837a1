#include "engine/app/application.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "backend/locale.h"
#include "engine/app/director.h"
#include "engine/base/log.h"

namespace engine {
namespace {

Application*& current() {
    static Application* application = nullptr;
    return application;
}

std::string& languageOverride() {
    static std::string locale;
    return locale;
}

std::string systemLocale() {
    const std::vector<std::string> preferred = backend::preferredLocales();
    if (!preferred.empty())
        return preferred.front();
    for (const char* variable : {"LC_ALL", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return value;
    }
    return "";
}

// Keeps a window's frames to the animation interval whatever the display's refresh rate.
class FramePacer {
  public:
    void wait(double interval) {
        using Clock = std::chrono::steady_clock;
        const auto step =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(interval));
        const auto now = Clock::now();
        // After a stall, start counting afresh rather than rushing to catch up.
        if (next_ == Clock::time_point() || now - next_ > step)
            next_ = now;
        next_ += step;
        std::this_thread::sleep_until(next_);
    }

  private:
    std::chrono::steady_clock::time_point next_;
};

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

void Application::setLanguageOverride(std::string locale) {
    languageOverride() = std::move(locale);
}

int Application::run(std::uint64_t frameLimit) {
    Director& director = Director::shared();
    if (!director.hasView()) {
        log("The application cannot start without a view");
        return 1;
    }
    if (!applicationDidFinishLaunching())
        return 1;
    FramePacer pacer;
    for (std::uint64_t frame = 0; !director.hasEnded() && (frameLimit == 0 || frame < frameLimit); ++frame) {
        director.mainLoop();
        if (!director.isHeadless())
            pacer.wait(director.getAnimationInterval());
    }
    return 0;
}

}  // namespace engine
