#pragma once

namespace brenvik {

// What the game does when the host's renderer starts. The first start of the process creates the
// application; a later one (the surface was re-created) rebuilds only the graphics state.
class RendererClient {
  public:
    virtual ~RendererClient() = default;

    // Whether the director already has its view, that is whether the application has started.
    virtual bool hasView() const = 0;
    virtual void startApplication(int width, int height) = 0;
    virtual void restoreGraphics() = 0;
};

// The game registers its client once, before the renderer starts; null unregisters it.
void setRendererClient(RendererClient* client);

}  // namespace brenvik

// The renderer start entry, with the surface size: called by the host's renderer on Android and by the
// desktop launcher with the window size.
void brenvikRendererStart(int width, int height);
