#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "backend/sdl/headless_drivers.h"
#include "backend/sdl/input_events.h"
#include "backend/sdl/raster_geometry.h"
#include "backend/sdl/texture_upload.h"
#include "backend/video.h"
#include "engine/base/log.h"
#include "engine/render/texture.h"
#include "render/texture_hooks.h"

namespace engine::backend {
namespace {

// In the browser the renderer draws through WebGL (OpenGL ES 2): its renderer asked for by name and a
// window made for it at once, because SDL would otherwise make the window over for it, hiding and showing
// it again, which the game hears as a trip to the background and back as it starts.
#ifdef __EMSCRIPTEN__
constexpr Uint32 kWindowKind = SDL_WINDOW_OPENGL;
void askForTheRenderersContext() {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
}
#else
constexpr Uint32 kWindowKind = 0;
void askForTheRenderersContext() {}
#endif

static_assert(sizeof(RenderVertex) == sizeof(SDL_Vertex), "vertices go to SDL as they are");
static_assert(offsetof(RenderVertex, position) == offsetof(SDL_Vertex, position));
static_assert(offsetof(RenderVertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(RenderVertex, texCoord) == offsetof(SDL_Vertex, tex_coord));

SDL_BlendMode sdlBlendMode(BlendMode mode) {
    return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// How much of a remembered window must lie on a display, on each axis, for it to open there: enough to take
// hold of it.
constexpr int kGrip = 64;
// For how many polls of the events (about a second's frames) a window waits to learn its frame's size.
constexpr int kFrameChecks = 60;

// Two triangles a quad over the corner order top-left, bottom-left, top-right, bottom-right.
const int* quadIndices(std::size_t quadCount) {
    static std::vector<int> indices;
    for (std::size_t quad = indices.size() / 6; quad < quadCount; ++quad) {
        const int first = static_cast<int>(quad * 4);
        indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
    }
    return indices.data();
}

// Rasterises with an SDL renderer, into a window or into a surface in memory.
class SdlRenderTarget final : public RenderTarget {
  public:
    ~SdlRenderTarget() override {
        setTextureHooks({}, nullptr);
        destroyCopies();
        if (renderer_)
            SDL_DestroyRenderer(renderer_);
        if (surface_)
            SDL_FreeSurface(surface_);
        if (window_)
            SDL_DestroyWindow(window_);
        if (videoStarted_)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool open(const TargetOptions& options, std::string& error) {
        const int width = static_cast<int>(options.pixelSize.width);
        const int height = static_cast<int>(options.pixelSize.height);
        if (options.headless)
            preferHeadlessDrivers();
        if (options.headless ? !openSurface(width, height, error) : !openWindow(options, error)) {
            return false;
        }
        if (window_ && !options.icon.empty())
            setIcon(options.icon);
        setTextureHooks({.released = &SdlRenderTarget::forget, .pending = &SdlRenderTarget::makeRoom}, this);
        return true;
    }

    Size pixelSize() const override {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer_, &width, &height);
        return {static_cast<float>(width), static_cast<float>(height)};
    }

    void resize(Size pixels) override {
        const int width = std::max(1, static_cast<int>(pixels.width));
        const int height = std::max(1, static_cast<int>(pixels.height));
        if (window_) {
            SDL_SetWindowSize(window_, width, height);
            return;
        }
        std::string error;
        destroyCopies();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
        renderer_ = nullptr;
        surface_ = nullptr;
        if (!openSurface(width, height, error))
            log("Cannot resize the offscreen view: %s", error.c_str());
    }

    void draw(std::initializer_list<const RenderQueue*> queues, Color4B clear) override {
        hasDrawn_ = true;
        for (const RenderQueue* queue : queues)
            drawPasses(*queue);
        clearTarget(nullptr, clear);
        for (const RenderQueue* queue : queues)
            drawBatches(nullptr, *queue);
    }

    void drawQuads(Texture2D* texture, BlendMode blend, const RenderVertex* vertices,
                   std::size_t quadCount) override {
        SDL_Texture* uploaded = texture ? upload(*texture) : nullptr;
        if (texture && !uploaded)
            return;
        if (uploaded) {
            SDL_SetTextureBlendMode(uploaded, sdlBlendMode(blend));
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, sdlBlendMode(blend));
        }
        const RasterLimits limits = rasterLimits(texture);
        if (RasterGeometry::fitsAsIs(vertices, quadCount, limits)) {
            submit(uploaded, vertices, quadCount * 4, quadIndices(quadCount), quadCount * 6);
            return;
        }
        safeGeometry_.build(vertices, quadCount, limits);
        submit(uploaded, safeGeometry_.vertices().data(), safeGeometry_.vertices().size(),
               safeGeometry_.indices().data(), safeGeometry_.indices().size());
    }

    bool readPixels(Image& out) override {
        const Size size = pixelSize();
        out = Image(static_cast<int>(size.width), static_cast<int>(size.height));
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels.data(),
                                 out.width * 4) != 0) {
            log("Cannot read the view's pixels: %s", SDL_GetError());
            return false;
        }
        return true;
    }

    void present() override { SDL_RenderPresent(renderer_); }

    bool pollEvent(ViewEvent& out) override {
        if (!input_)
            return false;
        if (frameChecksLeft_ > 0)
            frameChecksLeft_ = keepFrameOnDisplay() ? 0 : frameChecksLeft_ - 1;
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (input_->translate(event, out))
                return true;
        }
        return false;
    }

    std::optional<WindowState> windowState() const override {
        if (!window_)
            return std::nullopt;
        if (isFullscreen())
            return windowed_;
        WindowState state;
        SDL_GetWindowPosition(window_, &state.x, &state.y);
        SDL_GetWindowSize(window_, &state.width, &state.height);
        // A window is placed by its frame's corner and tells where its inside is: the place kept is the
        // frame's, so that the window opens where it was and not one title bar lower each time.
        int top = 0, left = 0;
        if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) == 0) {
            state.x -= left;
            state.y -= top;
        }
        return state;
    }

    void setFullscreen(bool fullscreen) override {
        if (!window_ || fullscreen == isFullscreen())
            return;
        if (fullscreen) {
            windowed_ = *windowState();
            windowed_.fullscreen = true;
        }
        if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
            log("Cannot %s fullscreen: %s", fullscreen ? "go" : "leave", SDL_GetError());
            return;
        }
        // Not every video driver gives the window its place and size back by itself.
        if (!fullscreen) {
            SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
            SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
        }
    }

  private:
    bool isFullscreen() const {
        return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    }

    // Where the window opens: where the options say, or at the middle of the first display; on a display and
    // no larger than it, unless the options ask for the exact size.
    static WindowState windowPlace(const TargetOptions& options) {
        if (options.window)
            return onADisplay(*options.window);
        const WindowState centred{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  static_cast<int>(options.pixelSize.width),
                                  static_cast<int>(options.pixelSize.height), false};
        return options.fitOnDisplay ? onADisplay(centred) : centred;
    }

    // `wanted` moved onto the display it overlaps most (or centred on the first, when it is centred already
    // or overlaps none) and shrunk to that display's usable area, so that a window remembered on a screen
    // that has gone, or larger than the screen it opens on, can still be reached.
    static WindowState onADisplay(WindowState wanted) {
        SDL_Rect area{};
        const int display = wanted.x == SDL_WINDOWPOS_CENTERED ? -1 : displayMostUnder(wanted, area);
        if (display < 0) {
            if (SDL_GetNumVideoDisplays() < 1 || SDL_GetDisplayUsableBounds(0, &area) != 0)
                return wanted;
            wanted.x = SDL_WINDOWPOS_CENTERED;
            wanted.y = SDL_WINDOWPOS_CENTERED;
        }
        wanted.width = std::clamp(wanted.width, 1, std::max(1, area.w));
        wanted.height = std::clamp(wanted.height, 1, std::max(1, area.h));
        if (display >= 0) {
            wanted.x = std::clamp(wanted.x, area.x, area.x + area.w - wanted.width);
            wanted.y = std::clamp(wanted.y, area.y, area.y + area.h - wanted.height);
        }
        return wanted;
    }

    // Shrinks and moves the window so that its frame, title bar and all, lies on its display's usable area.
    // The window manager tells the frame's size some time after the window shows: false until it has.
    bool keepFrameOnDisplay() {
        SDL_Rect area;
        int top = 0, left = 0, bottom = 0, right = 0;
        const int display = SDL_GetWindowDisplayIndex(window_);
        if (display < 0 || SDL_GetDisplayUsableBounds(display, &area) != 0 ||
            SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0 ||
            top + left + bottom + right == 0) {
            return false;
        }
        int x = 0, y = 0, width = 0, height = 0;
        SDL_GetWindowPosition(window_, &x, &y);
        SDL_GetWindowSize(window_, &width, &height);
        const int fittingWidth = std::clamp(width, 1, std::max(1, area.w - left - right));
        const int fittingHeight = std::clamp(height, 1, std::max(1, area.h - top - bottom));
        if (fittingWidth != width || fittingHeight != height)
            SDL_SetWindowSize(window_, fittingWidth, fittingHeight);
        const int frameX =
            std::clamp(x - left, area.x, std::max(area.x, area.x + area.w - fittingWidth - left - right));
        const int frameY =
            std::clamp(y - top, area.y, std::max(area.y, area.y + area.h - fittingHeight - top - bottom));
        if (frameX != x - left || frameY != y - top)
            SDL_SetWindowPosition(window_, frameX, frameY);
        return true;
    }

    // The display whose usable area (into `area`) holds most of `wanted`, at least kGrip on each axis; -1
    // when none does.
    static int displayMostUnder(const WindowState& wanted, SDL_Rect& area) {
        const SDL_Rect want{wanted.x, wanted.y, wanted.width, wanted.height};
        int best = -1, bestArea = 0;
        for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
            SDL_Rect usable, overlap;
            if (SDL_GetDisplayUsableBounds(display, &usable) != 0 ||
                !SDL_IntersectRect(&want, &usable, &overlap))
                continue;
            if (overlap.w >= kGrip && overlap.h >= kGrip && overlap.w * overlap.h > bestArea) {
                best = display;
                bestArea = overlap.w * overlap.h;
                area = usable;
            }
        }
        return best;
    }

    void setIcon(const Image& icon) {
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.pixels.data()), icon.width,
                                               icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
        if (!surface) {
            log("Cannot show the window's icon: %s", SDL_GetError());
            return;
        }
        SDL_SetWindowIcon(window_, surface);
        SDL_FreeSurface(surface);
    }

    // The pictures the queue's quads show, each after the pictures its own quads show.
    void drawPasses(const RenderQueue& queue) {
        for (const RenderPass& pass : queue.passes()) {
            drawPasses(*pass.queue);
            if (pass.target && pass.target->isRenderTarget())
                drawInto(pass.target.get(), upload(*pass.target), *pass.queue, pass.clear);
        }
    }

    // Clears the render texture `picture`, uploaded as `target`, and draws the queue's batches into it.
    void drawInto(const Texture2D* picture, SDL_Texture* target, const RenderQueue& queue, Color4B clear) {
        if (!target || !clearTarget(target, clear))
            return;
        drawingInto_ = picture;
        drawBatches(picture, queue);
        SDL_SetRenderTarget(renderer_, nullptr);
        drawingInto_ = nullptr;
    }

    // Makes `target` (the view itself when null) the one drawn into, and clears it to `clear`.
    bool clearTarget(SDL_Texture* target, Color4B clear) {
        if (SDL_SetRenderTarget(renderer_, target) != 0) {
            log("Cannot draw into a render texture: %s", SDL_GetError());
            return false;
        }
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderClear(renderer_);
        return true;
    }

    // The queue's batches, into what is being drawn into: `picture` (null for the view).
    void drawBatches(const Texture2D* picture, const RenderQueue& queue) {
        const RenderVertex* vertices = queue.vertices().data();
        for (const DrawBatch& batch : queue.batches()) {
            // A picture cannot show itself while it is being drawn.
            if (picture && batch.texture.get() == picture)
                continue;
            drawQuads(batch.texture.get(), batch.blend, vertices + batch.firstQuad * 4, batch.quadCount);
        }
    }

    RasterLimits rasterLimits(const Texture2D* texture) const {
        const Size drawingSize = drawingInto_ ? drawingInto_->getContentSize() : pixelSize();
        if (!texture)
            return {drawingSize, Size()};
        return {
            drawingSize,
            Size(static_cast<float>(texture->getPixelsWide()), static_cast<float>(texture->getPixelsHigh())),
            texture->isAtlasPage()};
    }

    void submit(SDL_Texture* texture, const RenderVertex* vertices, std::size_t vertexCount,
                const int* indices, std::size_t indexCount) {
        SDL_RenderGeometry(renderer_, texture, reinterpret_cast<const SDL_Vertex*>(vertices),
                           static_cast<int>(vertexCount), indices, static_cast<int>(indexCount));
    }

    bool openSurface(int width, int height, std::string& error) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                  SDL_PIXELFORMAT_RGBA32);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (!renderer_)
            error = SDL_GetError();
        return renderer_ != nullptr;
    }

    bool openWindow(const TargetOptions& options, std::string& error) {
        if (!displayNamed()) {
            error = "no display found";
            return false;
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = SDL_GetError();
            return false;
        }
        videoStarted_ = true;
        if (!hasDisplay()) {
            error = "no display found";
            return false;
        }
        const WindowState place = windowPlace(options);
        askForTheRenderersContext();
        window_ = SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.width, place.height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | kWindowKind);
        if (!window_) {
            error = SDL_GetError();
            return false;
        }
        if (options.window || options.fitOnDisplay)
            frameChecksLeft_ = kFrameChecks;
        if (place.fullscreen)
            setFullscreen(true);
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer_) {
            log("No accelerated renderer (%s); drawing in software", SDL_GetError());
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!renderer_) {
            error = SDL_GetError();
            return false;
        }
        input_.emplace(window_, renderer_);
        return true;
    }

    // On Linux a display is named in the environment; without one SDL only probes and complains.
    static bool displayNamed() {
#if defined(__linux__)
        return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
#else
        return true;
#endif
    }

    // Without a display SDL falls back to a driver that shows nothing; only take it when asked for by name.
    static bool hasDisplay() {
        const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if (driver != "offscreen" && driver != "dummy")
            return true;
        const char* requested = SDL_getenv("SDL_VIDEODRIVER");
        return requested && driver == requested;
    }

    SDL_Texture* upload(const Texture2D& texture) {
        const auto found = uploads_.find(&texture);
        if (found != uploads_.end())
            return found->second;
        SDL_Texture* uploaded = texture.isRenderTarget() ? makeRenderTarget(texture) : uploadPixels(texture);
        if (uploaded)
            SDL_SetTextureScaleMode(uploaded, SDL_ScaleModeLinear);
        uploads_.emplace(&texture, uploaded);
        return uploaded;
    }

    SDL_Texture* uploadPixels(const Texture2D& texture) {
        SDL_Texture* room = nullptr;
        if (const auto found = rooms_.find(&texture); found != rooms_.end()) {
            room = found->second;
            rooms_.erase(found);
        }
        if (std::optional<Image> handed = texture.handOverPixels())
            return uploadSpentPicture(renderer_, std::move(*handed), room);
        return uploadPicture(renderer_, texture.image(), room);
    }

    SDL_Texture* makeRenderTarget(const Texture2D& texture) {
        SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                                texture.getPixelsWide(), texture.getPixelsHigh());
        if (!target) {
            log("Cannot make a render texture of %d x %d pixels: %s", texture.getPixelsWide(),
                texture.getPixelsHigh(), SDL_GetError());
        }
        return target;
    }

    static void forget(const Texture2D* texture, void* context) {
        auto& target = *static_cast<SdlRenderTarget*>(context);
        for (auto* copies : {&target.uploads_, &target.rooms_}) {
            const auto found = copies->find(texture);
            if (found == copies->end())
                continue;
            if (found->second)
                SDL_DestroyTexture(found->second);
            copies->erase(found);
        }
    }

    // Room costs a page's worth of memory for a moment as it is made (SDL clears it), so a target that has
    // not drawn a frame yet, and may never (a headless run without pictures), makes none.
    static void makeRoom(const Texture2D* texture, void* context) {
        auto& target = *static_cast<SdlRenderTarget*>(context);
        if (!target.hasDrawn_ || target.uploads_.contains(texture) || target.rooms_.contains(texture))
            return;
        if (SDL_Texture* room =
                makeRoomForPicture(target.renderer_, texture->getPixelsWide(), texture->getPixelsHigh()))
            target.rooms_.emplace(texture, room);
    }

    void destroyCopies() {
        for (auto* copies : {&uploads_, &rooms_}) {
            for (auto& [texture, copy] : *copies) {
                if (copy)
                    SDL_DestroyTexture(copy);
            }
            copies->clear();
        }
    }

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool videoStarted_ = false;
    // The window's place and size to go back to while it fills the screen.
    WindowState windowed_;
    // How many more times the window's frame is looked for, to keep it on its display.
    int frameChecksLeft_ = 0;
    std::optional<SdlInputEvents> input_;
    std::unordered_map<const Texture2D*, SDL_Texture*> uploads_;
    // Textures made ahead for pictures still being decoded, their pages not yet taken (see texture_upload.h).
    std::unordered_map<const Texture2D*, SDL_Texture*> rooms_;
    bool hasDrawn_ = false;
    // The render texture being drawn into; null while drawing into the view.
    const Texture2D* drawingInto_ = nullptr;
    // Where quads beyond the rasteriser's reach are remade; kept to reuse its room frame after frame.
    RasterGeometry safeGeometry_;
};

}  // namespace

std::unique_ptr<RenderTarget> openRenderTarget(const TargetOptions& options, std::string& error) {
    auto target = std::make_unique<SdlRenderTarget>();
    if (!target->open(options, error))
        return nullptr;
    return target;
}

}  // namespace engine::backend
