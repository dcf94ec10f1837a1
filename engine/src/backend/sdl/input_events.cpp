/*
 * Translates one SDL event at a time into at most one view event. translate picks a helper by the
 * event's type; the helper fills out and returns true, or returns false to drop the event. Two
 * things outlast a call: the map from fingers to touch ids, and the minimised and hidden flags, so
 * events must arrive in the order SDL gave them. Mouse and finger positions both end up in the
 * renderer's pixels, by different routes.
 */
#include "backend/sdl/input_events.h"

#include <algorithm>

namespace engine::backend {

bool SdlInputEvents::translate(const SDL_Event& event, ViewEvent& out) {
    // Starts from defaults, so a field no helper sets, such as the mouse's touchId, carries
    // nothing over from the last event. Only the return value tells whether out counts: Enter
    // without Alt sets a type and still returns false.
    out = ViewEvent{};
    switch (event.type) {
        case SDL_QUIT:
            out.type = ViewEvent::Type::Quit;
            return true;
        case SDL_WINDOWEVENT:
            return translateWindowEvent(event.window, out);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return translateMouseButton(event.button, out);
        case SDL_MOUSEMOTION:
            return translateMouseMotion(event.motion, out);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return translateFinger(event.tfinger, out);
        case SDL_KEYDOWN:
            return translateKey(event.key, out);
        default:
            return false;
    }
}

bool SdlInputEvents::translateMouseButton(const SDL_MouseButtonEvent& button, ViewEvent& out) const {
    if (button.button != SDL_BUTTON_LEFT || button.which == SDL_TOUCH_MOUSEID)
        return false;
    out.type = button.type == SDL_MOUSEBUTTONDOWN ? ViewEvent::Type::TouchBegan : ViewEvent::Type::TouchEnded;
    out.location = windowToPixels(button.x, button.y);
    return true;
}

bool SdlInputEvents::translateMouseMotion(const SDL_MouseMotionEvent& motion, ViewEvent& out) const {
    // The state is a mask of the buttons held, so motion without the left button down is mere
    // hovering and is dropped.
    if (!(motion.state & SDL_BUTTON_LMASK) || motion.which == SDL_TOUCH_MOUSEID)
        return false;
    out.type = ViewEvent::Type::TouchMoved;
    out.location = windowToPixels(motion.x, motion.y);
    return true;
}

bool SdlInputEvents::translateFinger(const SDL_TouchFingerEvent& finger, ViewEvent& out) {
    if (finger.touchId == SDL_MOUSE_TOUCHID)
        return false;
    out.type = finger.type == SDL_FINGERDOWN ? ViewEvent::Type::TouchBegan
               : finger.type == SDL_FINGERUP ? ViewEvent::Type::TouchEnded
                                             : ViewEvent::Type::TouchMoved;
    out.touchId = touchIdFor(finger.fingerId);
    // Erased only after the id was looked up, so the end of a touch carries the id its beginning
    // had; from here on the id is free for another finger.
    if (finger.type == SDL_FINGERUP)
        fingers_.erase(finger.fingerId);
    const Size pixels = pixelSize();
    // SDL gives finger positions as fractions of the window: x 0.5 on an output 1920 pixels wide
    // becomes 960.
    out.location = {finger.x * pixels.width, finger.y * pixels.height};
    return true;
}

bool SdlInputEvents::translateKey(const SDL_KeyboardEvent& key, ViewEvent& out) {
    // A key held down repeats; letting repeats through would flip fullscreen back and forth.
    if (key.repeat)
        return false;
    switch (key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK:
            out.type = ViewEvent::Type::KeyBack;
            return true;
        case SDLK_MENU:
            out.type = ViewEvent::Type::KeyMenu;
            return true;
        case SDLK_F11:
            out.type = ViewEvent::Type::ToggleFullscreen;
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            out.type = ViewEvent::Type::ToggleFullscreen;
            return (key.keysym.mod & KMOD_ALT) != 0;
        default:
            return false;
    }
}

bool SdlInputEvents::translateWindowEvent(const SDL_WindowEvent& window, ViewEvent& out) {
    switch (window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            out.type = ViewEvent::Type::Resized;
            out.frameSize = pixelSize();
            return true;
        case SDL_WINDOWEVENT_MINIMIZED:
            // Each window event changes one flag and passes the other as it stands, since a window
            // can be minimised and hidden at once.
            return updateBackground(true, hidden_, out);
        case SDL_WINDOWEVENT_RESTORED:
            return updateBackground(false, hidden_, out);
        case SDL_WINDOWEVENT_HIDDEN:
            return updateBackground(minimised_, true, out);
        case SDL_WINDOWEVENT_SHOWN:
            return updateBackground(minimised_, false, out);
        default:
            return false;
    }
}

bool SdlInputEvents::updateBackground(bool minimised, bool hidden, ViewEvent& out) {
    const bool wasAway = minimised_ || hidden_;
    minimised_ = minimised;
    hidden_ = hidden;
    const bool away = minimised_ || hidden_;
    // Only a change of the combined state is told. Minimising and then hiding gives one
    // EnterBackground; a restore while still hidden gives nothing, and the later show gives
    // EnterForeground.
    if (away == wasAway)
        return false;
    out.type = away ? ViewEvent::Type::EnterBackground : ViewEvent::Type::EnterForeground;
    return true;
}

// Small touch ids for the fingers that are down; touch 0 is the mouse.
int SdlInputEvents::touchIdFor(SDL_FingerID finger) {
    const auto found = fingers_.find(finger);
    if (found != fingers_.end())
        return found->second;
    // Takes the lowest id not in use: with fingers 1 and 2 down, lifting 1 lets the next finger be
    // 1 again while the other stays 2.
    int id = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; }))
        ++id;
    fingers_.emplace(finger, id);
    return id;
}

Size SdlInputEvents::pixelSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

// Window coordinates to the renderer's pixels (they differ on high-density displays).
Vec2 SdlInputEvents::windowToPixels(int x, int y) const {
    // Starting at 1, with the max below, keeps a window of no size from dividing by zero. With a
    // window 800 wide and an output of 1600, x 100 becomes 200.
    int windowWidth = 1, windowHeight = 1;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    const Size pixels = pixelSize();
    return {static_cast<float>(x) * pixels.width / std::max(windowWidth, 1),
            static_cast<float>(y) * pixels.height / std::max(windowHeight, 1)};
}

}  // namespace engine::backend
