/*
 * Runs a timed change from one scene to another while being a scene itself. onEnter() records how
 * both scenes look and starts the tick, each tick hands progress() a share of the duration from 0
 * to 1, and at 1 finish() restores the looks and swaps the incoming scene in. onExit() and
 * cleanup() treat the incoming scene by whether that end was reached. TransitionFade supplies one
 * such progress(), with a colour layer that covers the switch.
 */
#include "engine/scene/transition.h"

#include <algorithm>

#include "engine/app/director.h"
#include "engine/base/log.h"

namespace engine {

bool TransitionScene::initWithDuration(float seconds, Scene* incoming) {
    ENGINE_CHECK_OR_RETURN(incoming, false, "a transition needs an incoming scene");
    // The running scene would leave, and be cleaned up, as it came in again: it would run on frozen.
    ENGINE_CHECK_OR_RETURN(incoming != Director::shared().getRunningScene(), false,
                           "a transition into the running scene is refused; it runs on as it is");
    if (!Scene::init())
        return false;
    duration_ = std::max(seconds, 0.0f);
    inScene_ = incoming;
    // Null when no scene is running yet, so later uses check for it.
    outScene_ = Director::shared().getRunningScene();
    return true;
}

TransitionScene::~TransitionScene() = default;

void TransitionScene::onEnter() {
    Scene::onEnter();
    entered_ = true;
    // The looks are taken before progress(0) can change either scene, and restore() puts these
    // values back.
    inLook_ = lookOf(*inScene_);
    if (outScene_)
        outLook_ = lookOf(*outScene_);
    // A transition that this one replaced before its end has already been ended by the director, which
    // exited and cleaned it up as it left: this one only goes on drawing it.
    const bool outSceneRuns = outScene_ && outScene_->isRunning();
    // The director's flag is kept from this moment for cleanup() to use later.
    cleanupOutScene_ = outSceneRuns && Director::shared().isSendCleanupToScene();
    if (outSceneRuns)
        outScene_->onExitTransitionDidStart();
    inScene_->onEnter();
    schedule(engine::method(&TransitionScene::tick));
    progress(0);
}

void TransitionScene::tick(float elapsedSeconds) {
    if (finished_)
        return;
    elapsed_ += elapsedSeconds;
    // A duration of 0 goes straight to 1 on the first tick. A long frame is cut to 1 as well, so
    // the last progress() call gets exactly 1.
    const float t = duration_ > 0 ? std::min(elapsed_ / duration_, 1.0f) : 1.0f;
    progress(t);
    if (t >= 1)
        finish();
}

void TransitionScene::finish() {
    // Set before the swap, because onExit() and cleanup() choose by this flag whether the incoming
    // scene lives on.
    finished_ = true;
    unschedule(engine::method(&TransitionScene::tick));
    restoreOnce();
    inSceneShown_ = true;
    if (Director::shared().getRunningScene() == this)
        Director::shared().swapRunningScene(inScene_.get());
}

void TransitionScene::onExit() {
    Scene::onExit();
    // Changes nothing after finish(); for a transition cut short, the looks are put back here.
    restoreOnce();
    if (outScene_ && outScene_->isRunning())
        outScene_->onExit();
    if (finished_) {
        inScene_->onEnterTransitionDidFinish();
    } else {
        // Replaced before it finished: the incoming scene never becomes the running one.
        inScene_->onExit();
    }
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    if (outScene_ && cleanupOutScene_)
        outScene_->cleanup();
    // After a normal end the incoming scene goes on running and must not be cleaned up.
    if (!finished_)
        inScene_->cleanup();
    outScene_.reset();
}

void TransitionScene::visit(RenderQueue& queue, const AffineTransform& parentToTarget) {
    drawScenes(queue, parentToTarget);
    Scene::visit(queue, parentToTarget);
}

void TransitionScene::drawScenes(RenderQueue& queue, const AffineTransform& parentToTarget) {
    drawScene(inSceneShown_ ? inScene_.get() : outScene_.get(), queue, parentToTarget);
}

void TransitionScene::drawScene(Scene* scene, RenderQueue& queue, const AffineTransform& parentToTarget) {
    if (scene)
        scene->visit(queue, parentToTarget);
}

TransitionScene::Look TransitionScene::lookOf(const Scene& scene) {
    return {scene.getPosition(), scene.getAnchorPoint(), scene.getScaleX(),
            scene.getScaleY(),   scene.getRotation(),    scene.isVisible()};
}

void TransitionScene::restore(Scene& scene, const Look& look) {
    scene.setGrid(nullptr);
    scene.setPosition(look.position);
    scene.setAnchorPoint(look.anchor);
    scene.setScaleX(look.scaleX);
    scene.setScaleY(look.scaleY);
    scene.setRotation(look.rotation);
    scene.setVisible(look.visible);
}

void TransitionScene::restoreScenes() {
    restore(*inScene_, inLook_);
    if (outScene_)
        restore(*outScene_, outLook_);
}

void TransitionScene::restoreOnce() {
    // Before onEnter() no look has been recorded, and a second restore would undo what the
    // incoming scene has changed since the first.
    if (restored_ || !entered_)
        return;
    restored_ = true;
    restoreScenes();
}

TransitionFade* TransitionFade::create(float seconds, Scene* incoming, Color3B color) {
    return createAutoreleasedWith<TransitionFade>(
        [&](TransitionFade& fade) { return fade.initWithDuration(seconds, incoming, color); });
}

bool TransitionFade::initWithDuration(float seconds, Scene* incoming, Color3B color) {
    if (!TransitionScene::initWithDuration(seconds, incoming))
        return false;
    curtain_ = LayerColor::create(Color4B(color, 0));
    addChild(curtain_.get());
    return true;
}

TransitionFade::~TransitionFade() = default;

void TransitionFade::progress(float t) {
    // Out to the colour over the first half, in from it over the second.
    const bool secondHalf = t >= 0.5f;
    showInScene(secondHalf);
    // At t = 0.25 the cover is 0.5 and the opacity 128; at 0.5 the opacity is 255, which hides the
    // switch of scenes, and at 1 it is back to 0.
    const float cover = secondHalf ? (1 - t) * 2 : t * 2;
    curtain_->setOpacity(static_cast<std::uint8_t>(std::clamp(cover, 0.0f, 1.0f) * 255 + 0.5f));
}

}  // namespace engine
