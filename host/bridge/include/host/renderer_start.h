#pragma once

#include <functional>

namespace brenvik {

// Creates the single application object and launches it (engine::Application::launch) without running
// frames: the host's renderer asks for those afterwards, on the desktop the launcher's loop. The game
// registers it before the renderer first starts; an empty one unregisters it.
using ApplicationStarter = std::function<void()>;
void setApplicationStarter(ApplicationStarter starter);

// Opens the director's view for the first start, at the surface size in pixels; false when it cannot, and
// the application is then not started. The desktop launcher opens its window or offscreen view here.
// Without an opener the first start opens no view, and the application finds the one it needs.
using ViewOpener = std::function<bool(int width, int height)>;
void setViewOpener(ViewOpener opener);

}  // namespace brenvik

// The renderer start entry, with the surface size in pixels: called by the host's renderer when its surface
// is created, and by the desktop launcher with the window size. The first start of the process (the
// director has no view yet) sets the view's frame size, opens the view and starts the application. A later
// start (the surface was re-created) keeps the application and the scenes as they are and
// posts "event_come_to_foreground".
void brenvikRendererStart(int width, int height);
