/*
 * Runs the shared director with a real window on SDL instead of a headless view, and checks its
 * frames, its window events, its title and the remembered window state. Events are either injected
 * into the director or pushed into SDL's queue, and the main loop has to run before their effect
 * can be seen. The director is one object for the whole process, so each test purges it before the
 * next one opens a window. The environment settings must be in place before a view is opened.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/app/application.h"
#include "engine/app/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "scoped_application_info.h"
#include "scratch_folder.h"

namespace {

using engine::Director;
using engine::ViewEvent;

// The tests run with SDL's offscreen video driver named in the environment, so a "window" opens without a
// display and goes through the same events and presentation as a real one. SDL's own renderer and window
// surface stand in for the graphics driver, whose libraries keep memory that LeakSanitizer reports.
class WindowedDirector : public testing::Test {
  protected:
    // Being members, these are set before SetUp opens the view and restored only after TearDown
    // has purged the director.
    testing_support::ScopedEnvironment softwareRenderer_{"SDL_RENDER_DRIVER", "software"};
    testing_support::ScopedEnvironment softwareSurface_{"SDL_FRAMEBUFFER_ACCELERATION", "0"};
    void SetUp() override {
        engine::ViewOptions options;
        options.frameSize = {640, 960};
        director().setDesignResolutionSize({320, 480}, engine::ResolutionPolicy::FillAndCrop);
        // A fatal failure here makes GoogleTest skip the test's body, so the tests can rely on an
        // open view; TearDown still runs.
        ASSERT_TRUE(director().openView(options));
    }
    void TearDown() override { director().purge(); }
    Director& director() { return Director::shared(); }
};

TEST_F(WindowedDirector, DrawsEveryFrameInRealTime) {
    EXPECT_FALSE(director().isHeadless());
    EXPECT_FALSE(director().isVirtualTime());
    EXPECT_EQ(director().getFrameSize(), engine::Size(640, 960));
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create(engine::Color4B(0, 200, 0, 255)));
    director().runWithScene(scene);
    director().mainLoop();
    director().mainLoop();
    // The time between two real frames cannot be foretold, so only its range is checked: never
    // negative and at most a quarter of a second.
    EXPECT_GE(director().getDeltaTime(), 0.0f);
    EXPECT_LE(director().getDeltaTime(), 0.25f);
    engine::Image picture;
    ASSERT_TRUE(director().readPixels(picture));
    EXPECT_EQ(picture.width, 640);
    EXPECT_EQ(picture.pixelAt(320, 480), engine::Color4B(0, 200, 0, 255));
}

TEST_F(WindowedDirector, AResizedWindowIsFittedAgain) {
    ViewEvent resized;
    resized.type = ViewEvent::Type::Resized;
    resized.frameSize = {1000, 1000};
    // The event stands in for the window system's own notice, and the frame size follows when the
    // next loop handles it. The design size stays as it was; only the fit changes.
    director().injectViewEvent(resized);
    director().mainLoop();
    EXPECT_EQ(director().getFrameSize(), engine::Size(1000, 1000));
    EXPECT_EQ(director().getWinSize(), engine::Size(320, 480));
    EXPECT_NEAR(director().convertToGL({0, 0}).y, 400, 1e-3);
}

TEST_F(WindowedDirector, ClosingTheWindowEndsTheDirector) {
    director().runWithScene(engine::Scene::create());
    ViewEvent quit;
    quit.type = ViewEvent::Type::Quit;
    director().injectViewEvent(quit);
    director().mainLoop();
    EXPECT_TRUE(director().hasEnded());
    // The view is already gone at this point, so the purge in TearDown is a second one and has to
    // be harmless on a director that has ended.
    EXPECT_FALSE(director().hasView());
}

// The title of the one window this process has open; SDL numbers windows from 1 as it makes them.
std::string openWindowsTitle() {
    // The number of the open window is not known, since windows of earlier tests in the same
    // process have used up the lower ones. The first match is taken, which is right only while a
    // single window is open.
    for (Uint32 id = 1; id < 64; ++id) {
        if (SDL_Window* window = SDL_GetWindowFromID(id))
            return SDL_GetWindowTitle(window);
    }
    // A non-fatal failure, because GoogleTest's fatal ones return without a value and do not
    // compile in a function that returns a string.
    ADD_FAILURE() << "no window is open";
    return "";
}

TEST(WindowTitle, IsTheApplicationsNameUnlessTheViewIsGivenOne) {
    testing_support::ScopedEnvironment softwareRenderer{"SDL_RENDER_DRIVER", "software"};
    testing_support::ScopedEnvironment softwareSurface{"SDL_FRAMEBUFFER_ACCELERATION", "0"};
    const testing_support::ScopedApplicationInfo info(
        {.name = "Some game", .dataFolderName = "", .designSize = {}, .iconFile = ""});
    // An empty title counts as none given, and then the application's name is expected.
    for (const char* given : {"", "A title of its own"}) {
        SCOPED_TRACE(given);
        engine::ViewOptions options;
        options.title = given;
        ASSERT_TRUE(Director::shared().openView(options));
        EXPECT_EQ(openWindowsTitle(), *given ? given : "Some game");
        // Closes this window before the next turn; otherwise openWindowsTitle would find it first
        // and read the old title.
        Director::shared().purge();
    }
}

// Counts what the director tells the application.
struct CountingApp : engine::Application {
    int launches = 0, backgrounds = 0, foregrounds = 0;
    bool applicationDidFinishLaunching() override {
        ++launches;
        // Gives the director a scene to run, so that the frames asked of run have something to
        // show.
        Director::shared().runWithScene(engine::Scene::create());
        return true;
    }
    void applicationDidEnterBackground() override { ++backgrounds; }
    void applicationWillEnterForeground() override { ++foregrounds; }
};

TEST_F(WindowedDirector, ApplicationHearsOfBackgroundAndForeground) {
    CountingApp app;
    EXPECT_EQ(engine::Application::shared(), &app);
    // Both events are injected before the application runs, so they wait until its loop takes them
    // up; the counts below show that each is reported once.
    for (ViewEvent::Type type : {ViewEvent::Type::EnterBackground, ViewEvent::Type::EnterForeground}) {
        ViewEvent event;
        event.type = type;
        director().injectViewEvent(event);
    }
    // Launches the application, runs three frames and returns 0 as the exit code; the director's
    // frame total below confirms the three.
    EXPECT_EQ(app.run(3), 0);
    EXPECT_EQ(app.launches, 1);
    EXPECT_EQ(app.backgrounds, 1);
    EXPECT_EQ(app.foregrounds, 1);
    EXPECT_EQ(director().getTotalFrames(), 3u);
}

// A window opened as the player left it last time, and its keys for fullscreen.
class RememberedWindow : public testing::Test {
  protected:
    testing_support::ScopedEnvironment softwareRenderer_{"SDL_RENDER_DRIVER", "software"};
    testing_support::ScopedEnvironment softwareSurface_{"SDL_FRAMEBUFFER_ACCELERATION", "0"};
    // Video is kept going for the test's own look at the displays, before a window opens and after it closes.
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
    // The view goes first, while video is still up. SDL counts the users of a subsystem, so the
    // quit here gives back just the reference taken in SetUp.
    void TearDown() override {
        director().purge();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    Director& director() { return Director::shared(); }

    // Opens the view with a remembered state, given as x, y, width, height and fullscreen, and
    // runs one frame so that the director has dealt with the events of opening. The policy is the
    // one with side bars, which the fullscreen test looks for.
    void open(engine::WindowState state) {
        engine::ViewOptions options;
        options.window = state;
        director().setDesignResolutionSize({320, 480}, engine::ResolutionPolicy::FitHeightWhenLandscape);
        ASSERT_TRUE(director().openView(options));
        director().mainLoop();
    }
    // The part of the first display that windows may use, which can be smaller than the whole and
    // need not start at 0, 0. The tests reckon from it instead of assuming a size.
    static SDL_Rect usableBounds() {
        SDL_Rect bounds{};
        EXPECT_EQ(SDL_GetDisplayUsableBounds(0, &bounds), 0) << SDL_GetError();
        return bounds;
    }
    // Sends the key down through SDL's own queue, so the director's translation of SDL events is
    // tested too. The first loop takes the key; the second leaves a frame for window events that a
    // change of mode may queue in turn.
    void press(SDL_Keycode key, Uint16 modifiers = KMOD_NONE) {
        SDL_Event event{};
        event.key.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.keysym.sym = key;
        event.key.keysym.mod = modifiers;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        director().mainLoop();
        director().mainLoop();
    }
};

TEST_F(RememberedWindow, OpensWhereAndAsLargeAsItWasLeftAndTellsItWhenClosed) {
    open({40, 30, 500, 700, false});
    EXPECT_EQ(director().windowState(), (engine::WindowState{40, 30, 500, 700, false}));
    EXPECT_EQ(director().getFrameSize(), engine::Size(500, 700));
    director().purge();
    // The state outlives the window, so a program can still save it after the view has closed.
    EXPECT_EQ(director().windowState(), (engine::WindowState{40, 30, 500, 700, false})) << "as it closed";
}

TEST_F(RememberedWindow, OffEveryDisplayOpensOnTheFirstAndNoLargerThanIt) {
    const SDL_Rect display = usableBounds();
    // The place is far beyond any display and the width 300 too large, while the height fits. So
    // the width is cut to the display's and the height kept, and with the full width taken, the
    // bounds below leave x no choice but display.x.
    open({50000, -50000, display.w + 300, display.h / 2, false});
    const engine::WindowState state = *director().windowState();
    EXPECT_EQ(state.width, display.w);
    EXPECT_EQ(state.height, display.h / 2);
    EXPECT_GE(state.x, display.x);
    EXPECT_GE(state.y, display.y);
    EXPECT_LE(state.x + state.width, display.x + display.w);
    EXPECT_LE(state.y + state.height, display.y + display.h);
}

TEST_F(RememberedWindow, PartlyOffItsDisplayIsMovedBackOntoIt) {
    const SDL_Rect display = usableBounds();
    open({display.x + display.w - 100, display.y + 10, 400, 300, false});
    const engine::WindowState state = *director().windowState();
    // Opened as asked, 300 of its 400 pixels would hang over the right edge. It is moved left just
    // until it fits, and y, which was fine, is untouched.
    EXPECT_EQ(state.x, display.x + display.w - 400);
    EXPECT_EQ(state.y, display.y + 10);
}

TEST_F(RememberedWindow, F11AndAltEnterTurnDesktopFullscreenOnAndOff) {
    open({40, 30, 500, 700, false});
    const SDL_Rect display = usableBounds();
    // The first pair spells out the type for the whole list. Both Enter keys and both Alt keys are
    // covered, one of each to a pair.
    for (const auto& [key, modifiers] : {std::pair<SDL_Keycode, Uint16>{SDLK_F11, KMOD_NONE},
                                         {SDLK_RETURN, KMOD_LALT},
                                         {SDLK_KP_ENTER, KMOD_RALT}}) {
        SCOPED_TRACE(SDL_GetKeyName(key));
        press(key, modifiers);
        ASSERT_TRUE(director().isFullscreen());
        // Kept as the place and size to go back to.
        EXPECT_EQ(director().windowState(), (engine::WindowState{40, 30, 500, 700, true}));
        EXPECT_EQ(director().getFrameSize().width, static_cast<float>(display.w)) << "the desktop's own size";
        EXPECT_TRUE(director().viewFit().hasSideBars());
        press(key, modifiers);
        EXPECT_FALSE(director().isFullscreen());
        EXPECT_EQ(director().windowState(), (engine::WindowState{40, 30, 500, 700, false}));
        EXPECT_EQ(director().getFrameSize(), engine::Size(500, 700));
    }
    // The window is back to normal after the loop, so a plain Enter taken for the shortcut would
    // show as fullscreen here.
    press(SDLK_RETURN);
    EXPECT_FALSE(director().isFullscreen()) << "Enter alone";
}

TEST_F(RememberedWindow, LeftFullscreenOpensFullscreenAndGoesBackToItsPlace) {
    open({40, 30, 500, 700, true});
    EXPECT_TRUE(director().isFullscreen());
    press(SDLK_F11);
    // Although it never opened as a window, the place and size it was given are kept for leaving
    // fullscreen.
    EXPECT_EQ(director().windowState(), (engine::WindowState{40, 30, 500, 700, false}));
}

}  // namespace
