/*
 * Pushes hand-built SDL events into SDL's queue and checks the ViewEvents that the engine's view
 * makes of them. The helpers build one kind of SDL event each, push() queues it, and pumped() runs
 * one main loop and returns what the fixture's listener heard in that loop. expectEvents() then
 * compares that with a list of type, touch id and location. Two tests go further and run a scene,
 * to check that a key or a click arrives at a layer. The window and the listener belong to the
 * shared Director, so they are set up and taken down around every test.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/director.h"
#include "engine/input/touch.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "scratch_folder.h"

namespace {

using engine::Director;
using engine::Vec2;
using engine::ViewEvent;
using Type = ViewEvent::Type;

// SDL's events, pushed into its queue as the desktop would send them, and what the view makes of them. The
// tests run with SDL's offscreen video driver, so a 640 x 960 "window" opens without a display.
class DesktopEvents : public testing::Test {
  protected:
    // The loop runs once before the listener is added, so events caused by opening the window
    // never end up in heard_. The listener captures this and therefore has to be removed before
    // the fixture dies.
    void SetUp() override {
        engine::ViewOptions options;
        options.frameSize = {640, 960};
        // 640 / 320 and 960 / 480 are both 2, so the design fills the window at a uniform scale
        // and nothing is cropped.
        director().setDesignResolutionSize({320, 480}, engine::ResolutionPolicy::FillAndCrop);
        ASSERT_TRUE(director().openView(options));
        director().mainLoop();  // the window's own opening events
        listener_ = director().addViewEventListener([this](const ViewEvent& e) { heard_.push_back(e); });
    }
    void TearDown() override {
        director().removeViewEventListener(listener_);
        director().purge();
    }
    Director& director() { return Director::shared(); }

    // Takes the event by value, so it can stamp the time without touching the caller's copy.
    // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
    // number on error, so anything but 1 fails the test.
    void push(SDL_Event event) {
        event.common.timestamp = SDL_GetTicks();
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    // Clears the list first, so the result holds only what this one loop delivered. It is returned
    // as a copy, which later calls do not change.
    std::vector<ViewEvent> pumped() {
        heard_.clear();
        director().mainLoop();
        return heard_;
    }

    // Members are constructed before SetUp runs, so both SDL settings are in place by the time
    // openView creates the window.
    testing_support::ScopedEnvironment softwareRenderer_{"SDL_RENDER_DRIVER", "software"};
    testing_support::ScopedEnvironment softwareSurface_{"SDL_FRAMEBUFFER_ACCELERATION", "0"};
    std::vector<ViewEvent> heard_;
    int listener_ = 0;
};

// The fields are filled by position, in the order SDL declares them: type, timestamp, window,
// which, button, state, clicks, padding, x, y. The state starts as 0 and is then derived from the
// type, so the two cannot disagree.
SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.button = SDL_MouseButtonEvent{type, 0, 0, which, button, 0, 1, 0, x, y};
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    return event;
}

SDL_Event mouseMotion(int x, int y, Uint32 buttons, Uint32 which = 0) {
    SDL_Event event{};
    event.motion = SDL_MouseMotionEvent{SDL_MOUSEMOTION, 0, 0, which, buttons, x, y, 0, 0};
    return event;
}

// x and y are fractions of the window from 0 to 1, not pixels: in a 640 x 960 window (0.5, 0.25)
// is pixel (320, 240). The default device merely has to differ from SDL_MOUSE_TOUCHID, which marks
// fingers that SDL makes up from the mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 7) {
    SDL_Event event{};
    event.tfinger = SDL_TouchFingerEvent{type, 0, device, id, x, y, 0, 0, 1, 0};
    return event;
}

SDL_Event key(SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event event{};
    event.key.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.repeat = repeat;
    event.key.keysym.sym = sym;
    return event;
}

// data1 and data2 stay zero, so a test that expects a size cannot be getting it from the event.
SDL_Event window(SDL_WindowEventID what) {
    SDL_Event event{};
    event.window.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

struct Expected {
    // Not explicit on purpose of the lists below, where {Type::KeyBack} alone is enough. The
    // defaults are compared as well: a key event has to carry touch id 0 and location (0, 0).
    Expected(Type type_, int touchId_ = 0, Vec2 location_ = {})
        : type(type_), touchId(touchId_), location(location_) {}
    Type type;
    int touchId;
    Vec2 location;
};

void expectEvents(const std::vector<ViewEvent>& heard, const std::vector<Expected>& expected) {
    // A fatal assertion leaves this function at once, so the loop below never indexes past the end
    // of the shorter list.
    ASSERT_EQ(heard.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "event " << i);
        EXPECT_EQ(heard[i].type, expected[i].type);
        EXPECT_EQ(heard[i].touchId, expected[i].touchId);
        EXPECT_EQ(heard[i].location, expected[i].location);
    }
}

// The left button gives touch 0 and fingers are numbered from 1. SDL's finger ids 101 and 202
// become touches 1 and 2; once 101 has lifted, 303 takes the free number 1 while 202 keeps its 2.
TEST_F(DesktopEvents, TheMouseIsOneFingerAndEachFingerATouchOfItsOwn) {
    push(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20));
    push(mouseMotion(15, 25, SDL_BUTTON_LMASK));
    // Motion with no button held, and the right button on the next line, produce no event at all.
    push(mouseMotion(30, 30, 0));
    push(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 20));
    push(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 15, 25));
    push(finger(SDL_FINGERDOWN, 101, 0.5f, 0.25f));
    // SDL can report a finger a second time as a mouse click, marked SDL_TOUCH_MOUSEID. It has to
    // be ignored, or the finger that just landed at (320, 240) would count as two touches.
    push(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 320, 240, SDL_TOUCH_MOUSEID));
    push(finger(SDL_FINGERDOWN, 202, 0.25f, 0.5f));
    push(finger(SDL_FINGERMOTION, 101, 0.5f, 0.5f));
    push(finger(SDL_FINGERUP, 101, 0.5f, 0.5f));
    push(finger(SDL_FINGERDOWN, 303, 1, 1));
    // The reverse case: a finger that SDL derives from the mouse. The mouse is already touch 0, so
    // this one must not begin another touch.
    push(finger(SDL_FINGERDOWN, 404, 0, 0, SDL_MOUSE_TOUCHID));
    push(finger(SDL_FINGERUP, 202, 0.25f, 0.5f));
    push(finger(SDL_FINGERUP, 303, 1, 1));
    expectEvents(pumped(), {
                               {Type::TouchBegan, 0, {10, 20}},
                               {Type::TouchMoved, 0, {15, 25}},
                               {Type::TouchEnded, 0, {15, 25}},
                               {Type::TouchBegan, 1, {320, 240}},
                               {Type::TouchBegan, 2, {160, 480}},
                               {Type::TouchMoved, 1, {320, 480}},
                               {Type::TouchEnded, 1, {320, 480}},
                               {Type::TouchBegan, 1, {640, 960}},
                               {Type::TouchEnded, 2, {160, 480}},
                               {Type::TouchEnded, 1, {640, 960}},
                           });
}

TEST_F(DesktopEvents, EscapeBackspaceAndTheAndroidBackKeyAreTheBackKey) {
    for (SDL_Keycode sym : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_AC_BACK})
        push(key(sym));
    // A repeat from holding the key down is dropped, and so is the letter after it, so six pushed
    // keys give four events.
    push(key(SDLK_ESCAPE, 1));
    push(key(SDLK_a));
    push(key(SDLK_MENU));
    expectEvents(pumped(), {{Type::KeyBack}, {Type::KeyBack}, {Type::KeyBack}, {Type::KeyMenu}});
}

TEST_F(DesktopEvents, F11AndAltEnterToggleFullscreenAndEnterAloneDoesNothing) {
    SDL_Event altEnter = key(SDLK_RETURN);
    altEnter.key.keysym.mod = KMOD_LALT;
    SDL_Event altKeypadEnter = key(SDLK_KP_ENTER);
    altKeypadEnter.key.keysym.mod = KMOD_RALT;
    SDL_Event heldF11 = key(SDLK_F11, 1);
    for (const SDL_Event& event : {key(SDLK_F11), altEnter, altKeypadEnter, key(SDLK_RETURN), heldF11})
        push(event);
    // Each toggles the window at once; two of three leave it as it was.
    expectEvents(pumped(), {{Type::ToggleFullscreen}, {Type::ToggleFullscreen}, {Type::ToggleFullscreen}});
    // Three toggles are an odd number and leave the window's mode switched, so it is set back
    // explicitly.
    director().setFullscreen(false);
}

// Hears the back key through the dispatcher, as the game's scenes do.
struct BackKeyLayer : engine::Layer {
    int backs = 0;
    void onKeyBack() override { ++backs; }
};

TEST_F(DesktopEvents, EscapeReachesWhoeverHearsTheBackKey) {
    engine::Scene* scene = engine::Scene::create();
    auto* layer = engine::createAutoreleased<BackKeyLayer>();
    layer->setKeypadEnabled(true);
    scene->addChild(layer);
    director().runWithScene(scene);
    // Runs one loop with the new scene before the key is pushed; its events are of no interest.
    pumped();
    push(key(SDLK_ESCAPE));
    pumped();
    EXPECT_EQ(layer->backs, 1);
}

// Minimised and hidden are tracked separately, and an event is sent only when the combined state
// changes. After MINIMIZED and HIDDEN, RESTORED alone is not enough because the window is still
// hidden; SHOWN brings it to the foreground. The next RESTORED changes nothing, and the last
// HIDDEN and SHOWN give one event each.
TEST_F(DesktopEvents, AWindowMinimisedOrHiddenIsInTheBackgroundUntilItIsNeither) {
    for (SDL_WindowEventID what :
         {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_SHOWN,
          SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}) {
        push(window(what));
    }
    expectEvents(
        pumped(),
        {{Type::EnterBackground}, {Type::EnterForeground}, {Type::EnterBackground}, {Type::EnterForeground}});
}

// The pushed event carries no size, so the 640 x 960 expected here has to come from the window
// itself.
TEST_F(DesktopEvents, AResizedWindowTellsItsSizeInPixels) {
    push(window(SDL_WINDOWEVENT_SIZE_CHANGED));
    const std::vector<ViewEvent> heard = pumped();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].type, Type::Resized);
    EXPECT_EQ(heard[0].frameSize, engine::Size(640, 960));
}

// A layer that keeps where its touches landed in the scene.
struct LandingLayer : engine::Layer {
    std::vector<Vec2> landed;
    void onTouchesBegan(const engine::TouchList& touches) override {
        for (const engine::Touch* touch : touches)
            landed.push_back(touch->getLocation());
    }
};

TEST_F(DesktopEvents, AClickReachesTheScenesLayersInScenePoints) {
    engine::Scene* scene = engine::Scene::create();
    auto* layer = engine::createAutoreleased<LandingLayer>();
    layer->setTouchEnabled(true);
    scene->addChild(layer);
    director().runWithScene(scene);
    // Pixel row 240 is 240 / 2 = 120 points below the top, which is 480 - 120 = 360 from the
    // bottom; column 160 becomes 80.
    push(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 160, 240));
    push(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 160, 240));
    pumped();
    // 640 x 960 pixels show the 320 x 480 points at twice their size; y grows upwards in the scene.
    EXPECT_EQ(layer->landed, std::vector<Vec2>{Vec2(80, 360)});
}

}  // namespace
