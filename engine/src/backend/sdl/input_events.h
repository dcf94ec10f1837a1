#pragma once

#include <SDL.h>

#include <unordered_map>

#include "engine/app/view_event.h"

namespace engine::backend {

// Turns SDL's events for a window into the view's events. The left mouse button is touch 0; each finger on
// a touchscreen is a touch of its own, numbered from 1 while it is down, and the mouse events SDL makes up
// from fingers (and the finger events it makes up from the mouse) are left out. Escape, Backspace and the
// Android back key are the back key; F11 and Alt+Enter toggle fullscreen. A window that is minimised or hidden goes to the background, and
// comes back when it is neither. Locations are in the renderer's pixels.
class SdlInputEvents {
  public:
    SdlInputEvents(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}

    // False for an event the view does not hear of.
    bool translate(const SDL_Event& event, ViewEvent& out);

  private:
    bool translateMouseButton(const SDL_MouseButtonEvent& button, ViewEvent& out) const;
    bool translateMouseMotion(const SDL_MouseMotionEvent& motion, ViewEvent& out) const;
    bool translateFinger(const SDL_TouchFingerEvent& finger, ViewEvent& out);
    static bool translateKey(const SDL_KeyboardEvent& key, ViewEvent& out);
    bool translateWindowEvent(const SDL_WindowEvent& window, ViewEvent& out);
    // Whether the app's state changed with the window's: into `out` when it did.
    bool updateBackground(bool minimised, bool hidden, ViewEvent& out);
    int touchIdFor(SDL_FingerID finger);
    Size pixelSize() const;
    Vec2 windowToPixels(int x, int y) const;

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    bool minimised_ = false;
    bool hidden_ = false;
    std::unordered_map<SDL_FingerID, int> fingers_;
};

}  // namespace engine::backend
