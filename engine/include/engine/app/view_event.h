#pragma once

#include <cstdint>

#include "engine/base/geometry.h"

namespace engine {

// Something that happened to the view: a touch, a key, a change of size or of the app's state. Touch
// locations are in the view's pixels from its top-left corner; Director::convertToGL turns them into scene
// points. The desktop maps the left mouse button to touch 0 and a touchscreen's fingers to touches 1 and up.
struct ViewEvent {
    enum class Type : std::uint8_t {
        TouchBegan,
        TouchMoved,
        TouchEnded,
        TouchCancelled,
        KeyBack,  // the device's back key (Escape or Backspace on the desktop)
        KeyMenu,
        ToggleFullscreen,  // F11 or Alt+Enter on the desktop
        Resized,          // frameSize holds the new size in pixels
        EnterBackground,  // the window was minimised or hidden
        EnterForeground,
        Quit,  // the window was closed
    };

    Type type = Type::TouchBegan;
    int touchId = 0;
    Vec2 location;
    Size frameSize;
};

}  // namespace engine
