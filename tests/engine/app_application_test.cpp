/*
 * Checks how the application object finds the device's language, hears of the background and
 * foreground, and fixes the design size at launch. Locale strings are first tried directly on the
 * parser, then through the application with an override or environment variables in place. View
 * events are sent through a headless director and counted by a small application subclass, while
 * another subclass reads the window size from within its launch hook. The language override is
 * static, so the fixture clears it after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/app/language.h"
#include "engine/base/notification_center.h"
#include "engine/scene/node.h"
#include "headless_director.h"
#include "scoped_application_info.h"
#include "scratch_folder.h"
#include "touch_driver.h"

namespace {

using engine::Application;
using engine::LanguageType;

// Counts the two events separately, so a test sees that one event makes exactly one call and
// leaves the other count alone.
struct CountingApp : Application {
    int backgrounds = 0;
    int foregrounds = 0;
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { ++backgrounds; }
    void applicationWillEnterForeground() override { ++foregrounds; }
};

struct LocaleCase {
    const char* locale;
    LanguageType language;
};

// The language ends at `_`, `-`, `.` or `@`, and its case does not matter, as "RU_ru" shows. It
// must match as a whole: "fra" and "f" are not taken for French. Unknown, empty and "C" locales
// give English.
TEST(DeviceLanguage, ComesFromTheLanguagePartOfTheLocale) {
    const std::vector<LocaleCase> cases = {
        {"en_GB.UTF-8", LanguageType::English},
        {"zh_CN", LanguageType::Chinese},
        {"zh-Hant-TW", LanguageType::Chinese},
        {"fr", LanguageType::French},
        {"it_IT", LanguageType::Italian},
        {"de_DE@euro", LanguageType::German},
        {"es-MX", LanguageType::Spanish},
        {"nl_BE", LanguageType::Dutch},
        {"RU_ru", LanguageType::Russian},
        {"ko_KR.eucKR", LanguageType::Korean},
        {"ja", LanguageType::Japanese},
        {"hu_HU", LanguageType::Hungarian},
        {"pt_BR", LanguageType::Portuguese},
        {"ar_EG", LanguageType::Arabic},
        {"hi_IN", LanguageType::Hindi},
        {"sv_SE", LanguageType::English},
        {"C", LanguageType::English},
        {"POSIX", LanguageType::English},
        {"", LanguageType::English},
        {"fra", LanguageType::English},
        {"f", LanguageType::English},
    };
    for (const LocaleCase& c : cases) {
        EXPECT_EQ(engine::languageFromLocale(c.locale), c.language) << '"' << c.locale << '"';
    }
    // Pins the number behind the name, so inserting or reordering languages before Hindi fails
    // here.
    EXPECT_EQ(static_cast<int>(LanguageType::Hindi), 13);
}

class ApplicationObject : public testing::Test {
  protected:
    void TearDown() override { Application::setLanguageOverride(""); }

    // Declared before the application, so the director exists first and is destroyed last.
    testing_support::HeadlessDirector headless_;
    CountingApp app_;
};

TEST_F(ApplicationObject, AnOverrideStandsForTheSystemsLanguage) {
    // Gives the system a language that differs from both overrides, so the last check can tell
    // that the override is gone.
    const testing_support::ScopedEnvironment lang("LANG", "ru_RU.UTF-8");
    Application::setLanguageOverride("ja");
    EXPECT_EQ(app_.getCurrentLanguage(), LanguageType::Japanese);
    // An unknown override gives English, not the system's Russian: it still counts as set. Only
    // the empty string clears it.
    Application::setLanguageOverride("xx");
    EXPECT_EQ(app_.getCurrentLanguage(), LanguageType::English);
    Application::setLanguageOverride("");
    EXPECT_EQ(app_.getCurrentLanguage(), LanguageType::Russian);
}

TEST_F(ApplicationObject, WithoutPreferredLocalesTheLocaleVariablesSay) {
    // An empty variable says nothing.
    const testing_support::ScopedEnvironment lang("LANG", "");
    const testing_support::ScopedEnvironment language("LANGUAGE", "");
    // The only variable of the three with a value, so German can come from nowhere else.
    const testing_support::ScopedEnvironment all("LC_ALL", "de_DE.UTF-8");
    EXPECT_EQ(app_.getCurrentLanguage(), LanguageType::German);
    // Now all three are empty, and the answer falls back to English.
    const testing_support::ScopedEnvironment none("LC_ALL", "");
    EXPECT_EQ(app_.getCurrentLanguage(), LanguageType::English);
}

TEST_F(ApplicationObject, HearsOfTheBackgroundAndTheForegroundThroughTheView) {
    testing_support::TouchDriver view(headless_);
    view.send(engine::ViewEvent::Type::EnterBackground);
    EXPECT_EQ(app_.backgrounds, 1);
    EXPECT_EQ(app_.foregrounds, 0);
    view.send(engine::ViewEvent::Type::EnterForeground);
    EXPECT_EQ(app_.foregrounds, 1);
}

// Remembers the design size it found when it was launched.
struct DesignReadingApp : Application {
    engine::Size designAtLaunch;
    bool applicationDidFinishLaunching() override {
        // Read inside the hook, because the size has to be in place before the application's own
        // launch code runs; checking after launch() alone would not show that.
        designAtLaunch = engine::Director::shared().getWinSize();
        return true;
    }
};

TEST(ApplicationLaunch, FixesTheDesignSizeOfTheApplicationInfoFirst) {
    testing_support::HeadlessDirector headless({640, 960});
    const testing_support::ScopedApplicationInfo info(
        {.name = "Some game", .dataFolderName = "", .designSize = {200, 300}, .iconFile = ""});
    DesignReadingApp app;
    ASSERT_TRUE(app.launch());
    // 200 by 300 comes from the info, not from the 640 by 960 given to the headless director.
    EXPECT_EQ(app.designAtLaunch, engine::Size(200, 300));
    EXPECT_EQ(headless.director().getWinSize(), engine::Size(200, 300));
}

TEST(ApplicationLaunch, KeepsTheDirectorsDesignSizeWhenTheInfoNamesNone) {
    testing_support::HeadlessDirector headless({640, 960});
    const testing_support::ScopedApplicationInfo info(
        {.name = "Some game", .dataFolderName = "", .designSize = {}, .iconFile = ""});
    DesignReadingApp app;
    ASSERT_TRUE(app.launch());
    // An empty size in the info leaves the director's 320 by 480 as it was.
    EXPECT_EQ(app.designAtLaunch, engine::Size(320, 480));
}

// A scene's node that listens for the app's return to the foreground.
struct ForegroundListener : engine::Node {
    int heard = 0;
    // Starts as something other than null, so that finding null later proves the call-back
    // received it.
    engine::Ref* object = this;
    void cameBack(engine::Ref* posted) {
        ++heard;
        object = posted;
    }
};

TEST_F(ApplicationObject, TheForegroundNotificationReachesItsObservers) {
    engine::RefPtr<ForegroundListener> listener = engine::createAutoreleased<ForegroundListener>();
    engine::NotificationCenter::shared().addObserver(
        listener.get(), engine::method(&ForegroundListener::cameBack), "event_come_to_foreground");
    // Posted by the test itself, without an object, so the observer is handed null.
    engine::NotificationCenter::shared().postNotification("event_come_to_foreground");
    EXPECT_EQ(listener->heard, 1);
    EXPECT_EQ(listener->object, nullptr);
    engine::NotificationCenter::shared().removeAllObservers(listener.get());
    // Nobody listens any more, so the count stays at 1.
    engine::NotificationCenter::shared().postNotification("event_come_to_foreground");
    EXPECT_EQ(listener->heard, 1);
}

}  // namespace
