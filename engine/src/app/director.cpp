/*
 * Runs the frame loop, owns the view and keeps the stack of scenes. In mainLoop events come first,
 * then runFrame advances time, actions and scheduled calls, switches scenes, draws and drains the
 * autorelease pool. Replacing, pushing and popping mostly just record the next scene, and
 * setNextScene makes the switch within a frame; the first scene, given to runWithScene, enters at
 * once. The final teardown likewise waits until the frame is over.
 */
#include "engine/app/director.h"

#include <chrono>

#include "app/side_bars.h"
#include "backend/video.h"
#include "base/large_blocks.h"
#include "engine/action/action_manager.h"
#include "engine/app/screen_assets.h"
#include "engine/base/application_info.h"
#include "engine/base/frame_loads.h"
#include "engine/base/log.h"
#include "engine/base/resources.h"
#include "engine/render/image_file.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite_frame_cache.h"
#include "engine/schedule/scheduler.h"

namespace engine {
namespace {

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The milliseconds from `start` to now; `start` moves on to now, where the next stretch timed begins.
double lap(std::chrono::steady_clock::time_point& start) {
    const auto now = std::chrono::steady_clock::now();
    const double ms = std::chrono::duration<double, std::milli>(now - start).count();
    start = now;
    return ms;
}

std::uint64_t nowNanoseconds() {
    // The steady clock does not jump when the system time is changed, so a later reading is never
    // below an earlier one.
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                          std::chrono::steady_clock::now().time_since_epoch())
                                          .count());
}

// A frame that took longer than this (a stall, a debugger) counts as this long.
constexpr double kLongestFrame = 0.25;

std::string titleOf(const ViewOptions& options) {
    return options.title.empty() ? applicationInfo().name : options.title;
}

// The application's icon for its window; an empty picture when it names none or it cannot be read.
Image windowIcon(const ViewOptions& options) {
    const std::string& name = applicationInfo().iconFile;
    Image icon;
    if (options.headless || name.empty())
        return icon;
    // This text stands when the file gives no bytes, as decodeImage, which takes the error, is
    // then not called.
    std::string error = "no such file";
    const std::optional<std::string> bytes = Resources::shared().readFile(name);
    if (!bytes || !decodeImage(*bytes, icon, error)) {
        log("The window's icon %s cannot be read: %s", name.c_str(), error.c_str());
        return {};
    }
    return icon;
}

}  // namespace

Director& Director::shared() {
    // Never destroyed: nodes, textures and the view may outlive any other static object.
    static Director* director = new Director();
    return *director;
}

Director::Director() : sideBars_(std::make_unique<SideBars>()) {
    returnLargeBlocksToTheSystem();
}
// Defined here, where SideBars is a complete type, as the unique_ptr needs to delete it.
Director::~Director() = default;

// --- View
// ---------------------------------------------------------------------------------------------------

bool Director::openView(const ViewOptions& options) {
    std::string error;
    std::unique_ptr<backend::RenderTarget> target =
        backend::openRenderTarget({options.headless, options.frameSize, titleOf(options), options.window,
                                   options.fitOnDisplay, windowIcon(options)},
                                  error);
    if (!target) {
        log("Cannot open the %s view: %s", options.headless ? "offscreen" : "window", error.c_str());
        return false;
    }
    // Reached only on success: after a failed open, target_ and the flags below keep their earlier
    // values.
    target_ = std::move(target);
    headless_ = options.headless;
    closedWindow_.reset();
    // A headless view always runs on virtual time, so its frames have the same length however fast
    // they follow each other.
    virtualTime_ = options.headless || options.virtualTime;
    fit_ = ViewFit::make(designSize_, target_->pixelSize(), policy_);
    // Clears the end of an earlier run; mainLoop does nothing while ended_ is set.
    ending_ = false;
    ended_ = false;
    // The first real frame is measured from here, not from the last frame of an earlier view.
    lastFrameTicks_ = nowNanoseconds();
    return true;
}

bool Director::hasView() const {
    return target_ != nullptr;
}

void Director::setFrameSize(Size pixels) {
    if (target_) {
        target_->resize(pixels);
        // The target may not take the exact size asked for, so the fit uses the size it reports.
        pixels = target_->pixelSize();
    }
    fit_ = ViewFit::make(designSize_, pixels, policy_);
}

void Director::setFullscreen(bool fullscreen) {
    if (target_)
        target_->setFullscreen(fullscreen);
}

bool Director::isFullscreen() const {
    const std::optional<WindowState> state = windowState();
    return state && state->fullscreen;
}

std::optional<WindowState> Director::windowState() const {
    // Once purge has closed the window, the state saved there still answers.
    return target_ ? target_->windowState() : closedWindow_;
}

void Director::setDesignResolutionSize(Size points, ResolutionPolicy policy) {
    designSize_ = points;
    policy_ = policy;
    // The frame of the last fit is kept, so this works before a view is open, too.
    fit_ = ViewFit::make(designSize_, fit_.frame, policy_);
}

// --- Scenes
// -------------------------------------------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
    ENGINE_CHECK_OR_RETURN(scene, , "runWithScene needs a scene");
    ENGINE_CHECK_OR_RETURN(!runningScene_, , "runWithScene while a scene runs; use replaceScene");
    sceneListeners_.notify({SceneOp::Run, scene});
    stackScene(scene);
    // No scene is running that could be in the middle of its work, so the switch need not wait for
    // a frame.
    setNextScene();
    startAnimation();
}

void Director::replaceScene(Scene* scene) {
    ENGINE_CHECK_OR_RETURN(scene, , "replaceScene needs a scene");
    if (scenes_.empty()) {
        runWithScene(scene);
        return;
    }
    sceneListeners_.notify({SceneOp::Replace, scene});
    swapRunningScene(scene);
}

void Director::swapRunningScene(Scene* scene) {
    // The scene replaced leaves the stack for good, so setNextScene must clean it up as well as
    // let it exit.
    sendCleanupToScene_ = true;
    scenes_.back() = scene;
    nextScene_ = scene;
}

void Director::pushScene(Scene* scene) {
    ENGINE_CHECK_OR_RETURN(scene, , "pushScene needs a scene");
    sceneListeners_.notify({SceneOp::Push, scene});
    stackScene(scene);
}

void Director::stackScene(Scene* scene) {
    // The covered scene stays on the stack and comes back on a pop, so it exits without clean-up
    // and keeps its state.
    sendCleanupToScene_ = false;
    scenes_.emplace_back(scene);
    nextScene_ = scene;
}

void Director::popScene() {
    if (scenes_.empty())
        return;
    // If this is the running scene, runningScene_ keeps it alive until the switch.
    scenes_.pop_back();
    sceneListeners_.notify({SceneOp::Pop, scenes_.empty() ? nullptr : scenes_.back().get()});
    if (scenes_.empty()) {
        // With no scene left to return to, popping the last one ends the director.
        end();
        return;
    }
    sendCleanupToScene_ = true;
    nextScene_ = scenes_.back();
}

void Director::popToRootScene() {
    if (scenes_.size() <= 1)
        return;
    sceneListeners_.notify({SceneOp::Pop, scenes_.front().get()});
    // Scenes under the running one left when they were covered; only their clean-up is due.
    while (scenes_.size() > 1) {
        // This reference keeps the scene alive after pop_back for the test and the clean-up.
        RefPtr<Scene> popped = scenes_.back();
        scenes_.pop_back();
        // The running scene is left to setNextScene, which lets it exit before it is cleaned up.
        if (popped != runningScene_ && !popped->isRunning())
            popped->cleanup();
    }
    sendCleanupToScene_ = true;
    nextScene_ = scenes_.back();
}

bool Director::isInTransition() const {
    return runningScene_ && runningScene_->isTransition();
}

void Director::setNextScene() {
    // Taken out before the hooks below run, so that a scene one of them asks for is kept in
    // nextScene_ for a later switch rather than wiped here.
    RefPtr<Scene> next = std::move(nextScene_);
    nextScene_.reset();
    // Holds the outgoing scene through its hooks and past the change of runningScene_.
    RefPtr<Scene> previous = runningScene_;
    // A transition takes the running scene over and lets it leave when it ends.
    if (previous && (!next->isTransition() || previous->isTransition())) {
        previous->onExitTransitionDidStart();
        previous->onExit();
        if (sendCleanupToScene_)
            previous->cleanup();
    }
    runningScene_ = next;
    // The incoming scene of a finished transition entered when the transition began.
    if (!next->isRunning()) {
        next->onEnter();
        next->onEnterTransitionDidFinish();
    }
}

// --- Time
// ---------------------------------------------------------------------------------------------------

void Director::setAnimationInterval(double seconds) {
    // Zero, negative and NaN intervals fail this test and leave the old one in place.
    if (seconds > 0)
        animationInterval_ = seconds;
}

void Director::startAnimation() {
    // Only a fresh start resets the clock; doing so while animating would cut time from the next
    // frame.
    if (!animating_)
        lastFrameTicks_ = nowNanoseconds();
    animating_ = true;
}

void Director::advanceTime() {
    if (virtualTime_) {
        deltaTime_ = static_cast<float>(animationInterval_);
        return;
    }
    const std::uint64_t now = nowNanoseconds();
    const double seconds = static_cast<double>(now - lastFrameTicks_) * 1e-9;
    lastFrameTicks_ = now;
    // A stall of 3 s counts as 0.25 s, so actions and timers fall behind real time rather than
    // leap ahead.
    deltaTime_ = static_cast<float>(std::min(seconds, kLongestFrame));
}

// --- Frames
// -------------------------------------------------------------------------------------------------

void Director::mainLoop() {
    if (!ended_ && !ending_) {
        auto start = std::chrono::steady_clock::now();
        processEvents();
        const double inputMs = lap(start);
        // Tested again, since an event just handled may have begun the end; no further frame is
        // then run before the purge.
        if (animating_ && !ending_) {
            runFrame(start);
            // runFrame starts by clearing stats_, so the input time can be stored only after it.
            stats_.inputMs = inputMs;
        }
    }
    // Waits until events and frame are done, so that code in a scene which brings about the end
    // does not have that scene torn down around it.
    if (ending_)
        purge();
}

// Each stretch of the frame is timed from where the one before it ended, reading the clock once between them.
void Director::runFrame(std::chrono::steady_clock::time_point start) {
    stats_ = FrameStats{};
    stats_.frame = totalFrames_;
    advanceTime();
    // A paused frame still switches scenes and draws; only actions and scheduled calls stand
    // still. Scheduled calls come second and so find nodes where this frame's actions have put
    // them.
    if (!paused_) {
        ActionManager::shared().update(deltaTime_);
        Scheduler::shared().update(deltaTime_);
    }
    // Noted now because setNextScene empties nextScene_, while the freeing that depends on it
    // comes after the drain.
    const bool sceneChanges = nextScene_ != nullptr;
    if (sceneChanges)
        setNextScene();
    stats_.updateMs = lap(start);
    drawScene(start);
    // Drained after the drawing, so that objects autoreleased earlier in the frame are still there
    // while it is drawn.
    AutoreleasePool::shared().drain();
    // The scene or layer that left is gone with the pool: the pictures, atlas pages and sounds only it used
    // go with it, so that memory holds the screens on show rather than every screen seen since the start.
    if (sceneChanges || ScreenAssets::someLetGo())
        ScreenAssets::freeWhatNoneHolds(queue_);
    // drawScene has moved start on, so this adds just the drain and the freeing to the update
    // time.
    stats_.updateMs += millisecondsSince(start);
    stats_.render = queue_.statistics();
    stats_.loads += takeFrameLoads();
    ++totalFrames_;
}

void Director::processEvents() {
    ViewEvent event;
    while (target_ && target_->pollEvent(event))
        handleViewEvent(event);
    std::vector<ViewEvent> injected;
    // Swapped out first: an event injected by a handler waits for the next call and cannot disturb
    // the loop over this batch.
    injected.swap(injected_);
    for (const ViewEvent& e : injected)
        handleViewEvent(e);
}

void Director::handleViewEvent(const ViewEvent& event) {
    // Done before the dispatch, so that input handlers and listeners already meet the new fit.
    if (event.type == ViewEvent::Type::Resized)
        fit_ = ViewFit::make(designSize_, event.frameSize, policy_);
    if (event.type == ViewEvent::Type::Quit)
        end();
    if (event.type == ViewEvent::Type::ToggleFullscreen)
        setFullscreen(!isFullscreen());
    dispatchInput(event);
    viewListeners_.notify(event);
}

// Tells whether an event belongs to a touch that began outside the design area and must not reach
// the touch dispatcher. Where the touch began decides for its whole life: one begun in a side bar
// stays ignored when it slides inside, and one begun inside is still delivered when it slides out,
// so the dispatcher never gets a move or an end without its beginning on this account.
bool Director::touchOutsideTheDesign(const ViewEvent& event) {
    switch (event.type) {
        case ViewEvent::Type::TouchBegan:
            if (fit_.inDesignArea(fit_.viewToScene(event.location)))
                return false;
            touchesOutside_.insert(event.touchId);
            return true;
        case ViewEvent::Type::TouchMoved:
            return touchesOutside_.contains(event.touchId);
        case ViewEvent::Type::TouchEnded:
        case ViewEvent::Type::TouchCancelled:
            // erase returns the number of ids removed, so this one call both answers and forgets
            // the touch, leaving its id free for a new one.
            return touchesOutside_.erase(event.touchId) > 0;
        default:
            return false;
    }
}

void Director::dispatchInput(const ViewEvent& event) {
    if (touchOutsideTheDesign(event))
        return;
    switch (event.type) {
        case ViewEvent::Type::TouchBegan:
            touchDispatcher_.touchBegan(event.touchId, event.location);
            return;
        case ViewEvent::Type::TouchMoved:
            touchDispatcher_.touchMoved(event.touchId, event.location);
            return;
        case ViewEvent::Type::TouchEnded:
            touchDispatcher_.touchEnded(event.touchId, event.location);
            return;
        case ViewEvent::Type::TouchCancelled:
            touchDispatcher_.touchCancelled(event.touchId, event.location);
            return;
        case ViewEvent::Type::KeyBack:
            keypadDispatcher_.dispatchBack();
            return;
        case ViewEvent::Type::KeyMenu:
            keypadDispatcher_.dispatchMenu();
            return;
        default:
            return;
    }
}

void Director::drawScene(std::chrono::steady_clock::time_point& start) {
    // Without a view the queue is still built, for the frame size of the last fit.
    queue_.begin(fit_.sceneToViewTransform(), target_ ? target_->pixelSize() : fit_.frame);
    if (runningScene_)
        runningScene_->visit(queue_, queue_.viewTransform());
    stats_.visitMs = lap(start);
    // Headless frames stop at the filled queue; the pixels are drawn when readPixels asks for
    // them.
    if (target_ && !headless_) {
        rasterise();
        target_->present();
        // start is runFrame's own variable; moving it past drawing and presenting keeps both out
        // of the update time.
        start = std::chrono::steady_clock::now();
    }
}

bool Director::rasterise() {
    if (!target_) {
        log("There is no view to draw into");
        return false;
    }
    const auto start = std::chrono::steady_clock::now();
    if (fit_.hasSideBars()) {
        target_->draw({&queue_, &sideBars_->update(queue_, fit_, clearColor_)}, clearColor_);
    } else {
        target_->draw({&queue_}, clearColor_);
    }
    // Added, not set, because readPixels can draw the same frame a second time.
    stats_.drawMs += millisecondsSince(start);
    stats_.loads += takeFrameLoads();
    return true;
}

bool Director::readPixels(Image& out) {
    // Draws the queue as last filled, so the picture shows the last visited frame and not changes
    // made to nodes since.
    return rasterise() && target_->readPixels(out);
}

bool Director::saveScreenshot(const std::string& path) {
    Image picture;
    if (!readPixels(picture))
        return false;
    std::string error;
    if (!writePng(picture, path, error)) {
        log("Cannot write the screenshot %s: %s", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

// Takes everything down once the end is due. The scenes' hooks run first, while actions, textures
// and the view still exist; then the references and caches let go, the pool is drained, and the
// view closes after all of them.
void Director::purge() {
    if (runningScene_) {
        runningScene_->onExitTransitionDidStart();
        runningScene_->onExit();
        runningScene_->cleanup();
    }
    for (const RefPtr<Scene>& scene : scenes_) {
        // The running scene is usually on the stack as well and has had its clean-up above.
        if (scene != runningScene_)
            scene->cleanup();
    }
    // The director's own references must go before the drain, or the scenes would outlive it and
    // the view.
    runningScene_.reset();
    nextScene_.reset();
    scenes_.clear();
    injected_.clear();
    touchesOutside_.clear();
    ActionManager::shared().removeAllActions();
    SpriteFrameCache::shared().removeSpriteFrames();
    TextureCache::shared().removeAllTextures();
    queue_.begin(AffineTransform::identity(), Size());
    sideBars_->forget();
    AutoreleasePool::shared().drain();
    // Read while the target still exists, since the reset below closes it.
    if (target_)
        closedWindow_ = target_->windowState();
    target_.reset();
    ending_ = false;
    ended_ = true;
    // Left ready for another run: a view opened later animates unpaused and counts its frames from
    // 0.
    animating_ = true;
    paused_ = false;
    totalFrames_ = 0;
}

}  // namespace engine
