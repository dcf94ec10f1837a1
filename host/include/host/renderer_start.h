#pragma once

#include <functional>

namespace brenvik {

// Creates the single application object and tells it to run. The game registers it before the renderer
// first starts; an empty one unregisters it.
using ApplicationStarter = std::function<void()>;
void setApplicationStarter(ApplicationStarter starter);

}  // namespace brenvik

// The renderer start entry, with the surface size in pixels: called by the host's renderer when its surface
// is created, and by the desktop launcher with the window size. The first start of the process (the
// director has no view yet) sets the view's frame size and starts the application, which attaches the
// view. A later start (the surface was re-created) keeps the application and the scenes as they are and
// posts "event_come_to_foreground".
void brenvikRendererStart(int width, int height);
