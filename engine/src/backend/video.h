#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/view_event.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/render/image.h"
#include "engine/render/image_file.h"
#include "engine/render/render_queue.h"
#include "engine/store/window_state.h"

// The seam between the engine and the platform's pictures: decoding JPEG files (PNG files go through
// libpng, see engine/render/image_file.h), and the render target the director draws into.
// The engine above this line knows no platform types; each platform implements these declarations in its
// own folder (backend/sdl/ on the desktop).
namespace engine::backend {

// Decodes a JPEG file's bytes into RGBA pixels; false with the decoder's reason. The caller has checked the
// size its header declares.
bool decodeJpeg(const std::string& bytes, Image& out, std::string& error);

struct TargetOptions {
    // Headless: a software renderer drawing into memory; no display, no events of its own.
    bool headless = false;
    Size pixelSize{640, 960};
    std::string title;
    // Where a window opens, and whether it fills the screen (instead of pixelSize, centred); it is moved
    // and shrunk onto a display.
    std::optional<WindowState> window;
    // Whether a window of pixelSize is shrunk to its display's usable area.
    bool fitOnDisplay = false;
    // The window's icon; empty: none.
    Image icon;
};

// A window, or an offscreen picture, that rasterises render queues. Textures are uploaded on first use and
// freed when the Texture2D goes away or the target closes.
class RenderTarget {
  public:
    virtual ~RenderTarget() = default;

    virtual Size pixelSize() const = 0;
    virtual void resize(Size pixels) = 0;
    // Clears to `clear` and draws every batch of the queues, one after the other, one geometry call a batch.
    virtual void draw(std::initializer_list<const RenderQueue*> queues, Color4B clear) = 0;
    // Draws `quadCount` quads of ready-made vertices (four a quad, in the queue's corner order) in one call.
    virtual void drawQuads(Texture2D* texture, BlendMode blend, const RenderVertex* vertices,
                           std::size_t quadCount) = 0;
    // What the last draw left in the target.
    virtual bool readPixels(Image& out) = 0;
    virtual void present() = 0;
    // The next event of the view; false when none is waiting.
    virtual bool pollEvent(ViewEvent& out) = 0;
    // A window's place, size and whether it fills the screen; nothing for an offscreen target.
    virtual std::optional<WindowState> windowState() const = 0;
    // Fills the screen with the window (at the desktop's resolution, without a mode change), or gives it
    // back its place and size; offscreen, nothing happens.
    virtual void setFullscreen(bool fullscreen) = 0;
};

// Null, with the reason in `error`, when the target cannot be made.
std::unique_ptr<RenderTarget> openRenderTarget(const TargetOptions& options, std::string& error);

}  // namespace engine::backend
