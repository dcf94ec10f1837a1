#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/app/scene_event.h"
#include "engine/app/view_event.h"
#include "engine/app/view_fit.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/listener_list.h"
#include "engine/input/input_context.h"
#include "engine/input/keypad_dispatcher.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/render/image.h"
#include "engine/render/render_queue.h"
#include "engine/store/window_state.h"

namespace engine {

class Scene;
class SideBars;
class TransitionScene;
namespace backend {
class RenderTarget;
}

// Where the director draws.
struct ViewOptions {
    // Headless: SDL's software renderer into a surface in memory, no display needed, virtual time.
    // Otherwise a resizable window with an accelerated renderer and vsync.
    bool headless = false;
    // Virtual time in a window too (each frame one animation interval), so that a replay plays there as
    // it plays headless.
    bool virtualTime = false;
    Size frameSize{640, 960};  // pixels
    // The window's title; when empty, the application's name (engine/base/application_info.h).
    std::string title;
    // Where the window opens, how large, and whether it fills the screen, in place of frameSize at the
    // middle of the first display; a place on no display opens at the middle of the first, and a size larger
    // than its display shrinks to fit. Offscreen it is left alone.
    std::optional<WindowState> window;
    // Whether a window of frameSize shrinks to fit its display (a player's window); otherwise it has
    // exactly that size.
    bool fitOnDisplay = false;
};

// What one frame cost the engine, as CPU time on the main thread, and what it handed the renderer.
struct FrameStats {
    std::uint64_t frame = 0;  // counted from the view's opening
    RenderStatistics render;
    double inputMs = 0;   // the view's events and their touch handlers
    double updateMs = 0;  // actions, timers, and a scene change taking effect
    double visitMs = 0;   // the running scene into the render queue
    double drawMs = 0;    // rasterising: in a window, or headless when the frame's picture is asked for
    unsigned loads = 0;   // files decoded, or waited for, on the main thread (engine/base/frame_loads.h)

    double engineMs() const { return inputMs + updateMs + visitMs + drawMs; }
};

// Runs the scenes: the view and its fit, the stack of scenes, the frame loop and time.
//
// One frame (mainLoop), in this order:
//   1. input: the view's events and the injected ones go to the touch or the key dispatcher (a touch that
//      begins outside the design area, in a side bar, to neither), then to the view-event listeners;
//   2. actions: ActionManager::shared().update(dt);
//   3. timers: Scheduler::shared().update(dt);
//   4. a scene change asked for since the last frame takes effect;
//   5. the running scene is visited into the render queue (every frame) and rasterised, with the side bars
//      over it when the view has them: always in a window, headless only when the frame's picture is asked
//      for (saveScreenshot, readPixels);
//   6. the autorelease pool is drained; after a scene change, or once a layer let go of its screens, what
//      nothing holds any more is let go of (ScreenAssets::freeWhatNoneHolds), the scene that left with it.
// Steps 2 and 3 are skipped while paused; nothing but step 1 runs while the animation is stopped. In a
// window dt is the real time since the last frame; headless (virtual time) every frame lasts exactly the
// animation interval, so the same input gives the same frames.
class Director : public InputContext {
  public:
    static constexpr double kDefaultAnimationInterval = 1.0 / 60;

    static Director& shared();

    // --- View --------------------------------------------------------------------------------------------
    // Opens the window or the offscreen target; false, with a log line, when that fails.
    bool openView(const ViewOptions& options);
    bool hasView() const;
    bool isHeadless() const { return headless_; }
    // The view's size in pixels. Setting it resizes the window or the offscreen target; without a view it
    // only sets the size the fit is computed for.
    void setFrameSize(Size pixels);
    Size getFrameSize() const { return fit_.frame; }
    // The points every scene sees and how they meet the view's shape; the application's design size is set
    // at its launch. Until a size is set a point is a pixel, and the design follows the view's size.
    void setDesignResolutionSize(Size points, ResolutionPolicy policy);
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    // The size every scene sees: the design size.
    Size getWinSize() const { return fit_.design; }
    Size getVisibleSize() const { return fit_.visibleRect().size; }
    Vec2 getVisibleOrigin() const { return fit_.visibleRect().origin; }
    const ViewFit& viewFit() const { return fit_; }
    // A location in view pixels (from the top-left corner) to scene points, and back.
    Vec2 convertToGL(Vec2 viewLocation) const override { return fit_.viewToScene(viewLocation); }
    Vec2 convertToUI(Vec2 scenePoint) const { return fit_.sceneToView(scenePoint); }
    void setClearColor(Color4B color) { clearColor_ = color; }
    Color4B getClearColor() const { return clearColor_; }
    // Fills the screen with the window at the desktop's resolution, or gives it back its place and size
    // (F11 and Alt+Enter toggle it); offscreen nothing happens.
    void setFullscreen(bool fullscreen);
    bool isFullscreen() const;
    // The window's place, size and fullscreen now, or as it was when it last closed; nothing offscreen.
    std::optional<WindowState> windowState() const;

    // --- Scenes ------------------------------------------------------------------------------------------
    // Changes take effect in the next frame (step 4), except the first scene, which enters at once.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    // The running scene stays on the stack, paused, without clean-up.
    void pushScene(Scene* scene);
    // Back to the scene below; popping the last scene ends the director.
    void popScene();
    void popToRootScene();
    Scene* getRunningScene() const override { return runningScene_.get(); }
    std::size_t sceneCount() const { return scenes_.size(); }
    // While a transition runs no touch is dispatched.
    bool isInTransition() const override;
    // Whether a replace, push or pop asked for (through a transition or not) has yet to take effect, or the
    // director is to end, as it does when the last scene is popped: the running scene is on its way out.
    bool isSceneChangePending() const override { return nextScene_ || ending_; }
    bool isSendCleanupToScene() const { return sendCleanupToScene_; }
    // Hear every run, replace, push and pop the game asks for (a transition handing over to its incoming
    // scene is not one).
    int addSceneListener(SceneListener listener) { return sceneListeners_.add(std::move(listener)); }
    void removeSceneListener(int id) { sceneListeners_.remove(id); }

    // --- Time --------------------------------------------------------------------------------------------
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return animationInterval_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation();
    bool isAnimating() const { return animating_; }
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    float getDeltaTime() const { return deltaTime_; }
    std::uint64_t getTotalFrames() const { return totalFrames_; }
    bool isVirtualTime() const { return virtualTime_; }
    void setVirtualTime(bool virtualTime) { virtualTime_ = virtualTime; }
    // Ends after the current frame: scenes leave and are cleaned up, actions and timers stop, the caches
    // are emptied, the pool drained and the view closed.
    void end() { ending_ = true; }
    bool hasEnded() const { return ended_; }

    // --- Frames ------------------------------------------------------------------------------------------
    void mainLoop();
    // A PNG of the last frame; false, with a log line, when it cannot be written.
    bool saveScreenshot(const std::string& path);
    // The last frame's picture.
    bool readPixels(Image& out);
    const RenderQueue& lastFrame() const { return queue_; }
    std::size_t drawCallsLastFrame() const { return queue_.batches().size(); }
    // The last frame's cost and counts; a picture of it asked for afterwards adds its rasterising.
    const FrameStats& lastFrameStats() const { return stats_; }

    // --- Events ------------------------------------------------------------------------------------------
    // Where the layers and menus register for touches and keys; the input step hands each touch and key on.
    TouchDispatcher& getTouchDispatcher() { return touchDispatcher_; }
    KeypadDispatcher& getKeypadDispatcher() { return keypadDispatcher_; }
    int addViewEventListener(ListenerList<ViewEvent>::Listener listener) {
        return viewListeners_.add(std::move(listener));
    }
    void removeViewEventListener(int id) { viewListeners_.remove(id); }
    // Delivered in the next frame's input step, after the view's own events.
    void injectViewEvent(const ViewEvent& event) { injected_.push_back(event); }

    // Ends the director at once and closes the view (the director's end, without waiting for a frame).
    void purge();

  private:
    friend class TransitionScene;

    Director();
    ~Director();

    void stackScene(Scene* scene);
    void swapRunningScene(Scene* scene);

    void processEvents();
    // The frame, its time taken from `start` (when its input began to be handled) on.
    void runFrame(std::chrono::steady_clock::time_point start);
    void handleViewEvent(const ViewEvent& event);
    void dispatchInput(const ViewEvent& event);
    // Whether a touch event belongs to a touch that began outside the design area (in a side bar), which
    // reaches no one; a touch that began inside is followed wherever it goes.
    bool touchOutsideTheDesign(const ViewEvent& event);
    void advanceTime();
    void setNextScene();
    // Visits the scene and, in a window, draws and shows the frame; `start`, when the visit began, moves on
    // to when it all ended.
    void drawScene(std::chrono::steady_clock::time_point& start);
    bool rasterise();

    std::unique_ptr<backend::RenderTarget> target_;
    bool headless_ = false;
    std::optional<WindowState> closedWindow_;
    // Zero until one is set: a point is then a pixel of the view, whatever its size.
    Size designSize_;
    ResolutionPolicy policy_ = ResolutionPolicy::FillAndCrop;
    ViewFit fit_ = ViewFit::fillAndCrop(designSize_, {640, 960});
    Color4B clearColor_{0, 0, 0, 255};

    std::vector<RefPtr<Scene>> scenes_;
    RefPtr<Scene> runningScene_;
    RefPtr<Scene> nextScene_;
    bool sendCleanupToScene_ = false;
    ListenerList<SceneEvent> sceneListeners_;

    double animationInterval_ = kDefaultAnimationInterval;
    bool animating_ = true;
    bool paused_ = false;
    bool virtualTime_ = true;
    bool ending_ = false;
    bool ended_ = false;
    float deltaTime_ = 0;
    std::uint64_t totalFrames_ = 0;
    std::uint64_t lastFrameTicks_ = 0;

    RenderQueue queue_;
    FrameStats stats_;
    std::unique_ptr<SideBars> sideBars_;
    TouchDispatcher touchDispatcher_{*this};
    KeypadDispatcher keypadDispatcher_{*this};
    ListenerList<ViewEvent> viewListeners_;
    std::vector<ViewEvent> injected_;
    std::set<int> touchesOutside_;
};

}  // namespace engine
