#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "captured_log.h"
#include "engine/app/application.h"
#include "engine/app/director.h"
#include "engine/app/view_event.h"
#include "engine/audio/audio_engine.h"
#include "engine/render/image.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/store/settings_store.h"
#include "headless_director.h"
#include "host/desktop_host.h"
#include "host/host.h"
#include "host/renderer_start.h"
#include "layout/ReferenceCanvas.h"
#include "scratch_folder.h"
#include "shell/AppGlobals.h"
#include "shell/GameStart.h"

namespace game_testing {

// A scene of the game on the headless director, with the generated assets, as a fresh process would run it:
// the globals at their initial values, the stored settings in a private folder, the desktop host. Frames
// last 1/60 s. Every sound call, host call and log line is recorded.
//
// A test chooses what the scene is built from (the globals, the device language), then either starts a
// scene on its own (show) or launches the whole game through the renderer start entry (launch).
class GameStage : public testing::Test {
  protected:
    using ViewType = engine::ViewEvent::Type;

    GameStage() {
        resetAppGlobals();
        brenvik::setHost(nullptr);
        previousDataFolder_ = engine::SettingsStore::dataFolder();
        engine::SettingsStore::setDataFolder(dataFolder());
        audioListener_ = engine::AudioEngine::addListener(
            [this](const engine::AudioEvent& event) { soundCalls_.push_back(event); });
        hostListener_ = brenvik::desktopHost().addCallListener(
            [this](const brenvik::HostCall& call) { hostCalls_.push_back(call); });
    }

    ~GameStage() override {
        // Each cancel takes its finger out of the set: go through a copy.
        const std::set<int> stillDown = fingersDown_;
        for (int finger : stillDown)
            inject(ViewType::TouchCancelled, {}, finger);
        headless_.reset();
        engine::Director::shared().purge();
        brenvik::setViewOpener(nullptr);
        brenvik::setApplicationStarter(nullptr);
        GameStart::shutdown();
        brenvik::desktopHost().removeCallListener(hostListener_);
        engine::AudioEngine::removeListener(audioListener_);
        engine::AudioEngine::shutdown();
        engine::Application::setLanguageOverride("");
        engine::SettingsStore::setDataFolder(previousDataFolder_);
        resetAppGlobals();
    }

    // --- Before the start --------------------------------------------------------------------------------
    // A locale name such as "fr" or "pt_BR", as the device would report it.
    static void setDeviceLanguage(const std::string& locale) {
        engine::Application::setLanguageOverride(locale);
    }
    const std::filesystem::path& dataFolder() const { return settingsFolder_.path(); }
    // The settings file as another launch would find it on disk.
    engine::SettingsStore storedSettings() const {
        return engine::SettingsStore(dataFolder() / engine::SettingsStore::kFileName);
    }

    // --- Starting ----------------------------------------------------------------------------------------
    // The scene `makeScene` builds (a scene factory) in a fresh headless view of `frame` pixels, after one
    // frame. The scene is built once the view is open, since it lays itself out by the window's size.
    void show(const std::function<engine::Scene*()>& makeScene, engine::Size frame = {320, 480}) {
        headless_.emplace(frame);
        headless_->show(makeScene());
    }
    // The game as the device starts it: the renderer start entry with the surface size opens a headless
    // view and launches GameApp; then the first frame runs.
    void launch(engine::Size surface = {320, 480}) {
        GameStart::registerGame();
        brenvik::setViewOpener([](int width, int height) {
            engine::ViewOptions view;
            view.headless = true;
            view.frameSize = engine::Size(static_cast<float>(width), static_cast<float>(height));
            return director().openView(view);
        });
        brenvikRendererStart(static_cast<int>(surface.width), static_cast<int>(surface.height));
        step();
    }

    // --- Running -----------------------------------------------------------------------------------------
    static engine::Director& director() { return engine::Director::shared(); }
    static void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            director().mainLoop();
    }
    static void stepSeconds(float seconds) { step(static_cast<int>(seconds * 60 + 0.5f)); }

    // The running scene's layer of class Screen; null while none runs (a transition, another scene).
    template <class Screen>
    static Screen* running() {
        engine::Scene* scene = director().getRunningScene();
        if (!scene || scene->isTransition())
            return nullptr;
        for (engine::Node* child : scene->getChildren()) {
            if (auto* layer = dynamic_cast<Screen*>(child))
                return layer;
        }
        return nullptr;
    }
    // The same, for tests that need it to be there: without one the test fails here.
    template <class Screen>
    static Screen& runningOrFail(const char* what) {
        Screen* layer = running<Screen>();
        if (!layer)
            throw std::logic_error(std::string("no ") + what + " is running");
        return *layer;
    }

    // --- Touches and keys: each is delivered in the next frame, which runs ---------------------------------
    // A point of the 768 x 1024 reference canvas, in scene points.
    static engine::Vec2 reference(float x, float y) { return ReferenceCanvas::point(x, y); }
    // The centre of a node's bounding box, in scene points.
    static engine::Vec2 centreOf(const engine::Node* node) {
        const engine::Rect box = node->boundingBox();
        const engine::Vec2 centre(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2);
        return node->getParent() ? node->getParent()->convertToWorldSpace(centre) : centre;
    }
    void touchDown(engine::Vec2 scenePoint, int finger = 0) {
        inject(ViewType::TouchBegan, scenePoint, finger);
    }
    void touchMove(engine::Vec2 scenePoint, int finger = 0) {
        inject(ViewType::TouchMoved, scenePoint, finger);
    }
    void touchUp(engine::Vec2 scenePoint, int finger = 0) {
        inject(ViewType::TouchEnded, scenePoint, finger);
    }
    // The system takes the finger away (a call, the notification shade).
    void touchCancel(engine::Vec2 scenePoint, int finger = 0) {
        inject(ViewType::TouchCancelled, scenePoint, finger);
    }
    void tap(engine::Vec2 scenePoint, int finger = 0) {
        touchDown(scenePoint, finger);
        touchUp(scenePoint, finger);
    }
    void tap(const engine::Node* node) { tap(centreOf(node)); }
    void backKey() { inject(ViewType::KeyBack); }
    void goToBackground() { inject(ViewType::EnterBackground); }
    void comeToForeground() { inject(ViewType::EnterForeground); }

    // --- What happened -----------------------------------------------------------------------------------
    const std::vector<engine::AudioEvent>& soundCalls() const { return soundCalls_; }
    // The files of the effects played, in order.
    std::vector<std::string> effectsPlayed() const {
        std::vector<std::string> files;
        for (const engine::AudioEvent& event : soundCalls_) {
            if (event.op == engine::AudioOp::EffectPlay)
                files.push_back(event.file);
        }
        return files;
    }
    int soundCallCount(engine::AudioOp op) const {
        return static_cast<int>(
            std::count_if(soundCalls_.begin(), soundCalls_.end(),
                          [op](const engine::AudioEvent& event) { return event.op == op; }));
    }
    const std::vector<brenvik::HostCall>& hostCalls() const { return hostCalls_; }
    int hostCallCount(const brenvik::HostCall& call) const {
        return static_cast<int>(std::count(hostCalls_.begin(), hostCalls_.end(), call));
    }
    const testing_support::CapturedLog& log() const { return log_; }
    // Forgets what was recorded so far (the start-up), so that a test sees only what follows.
    void clearRecords() {
        soundCalls_.clear();
        hostCalls_.clear();
    }

    // --- Looking at it -----------------------------------------------------------------------------------
    // Whether any of the node's bounding box lies in the window and it is shown with all its ancestors.
    static bool isOnScreen(const engine::Node* node) {
        for (const engine::Node* shown = node; shown; shown = shown->getParent()) {
            if (!shown->isVisible())
                return false;
        }
        const engine::Rect box = node->boundingBox();
        const engine::Node* parent = node->getParent();
        const engine::Vec2 low = parent ? parent->convertToWorldSpace(box.origin) : box.origin;
        const engine::Vec2 high =
            parent
                ? parent->convertToWorldSpace({box.origin.x + box.size.width, box.origin.y + box.size.height})
                : engine::Vec2(box.origin.x + box.size.width, box.origin.y + box.size.height);
        const engine::Size window = director().getWinSize();
        return std::max(low.x, high.x) > 0 && std::min(low.x, high.x) < window.width &&
               std::max(low.y, high.y) > 0 && std::min(low.y, high.y) < window.height;
    }
    // Whether a sprite shows the picture of the image file `file`.
    static bool showsPicture(const engine::Node* node, const std::string& file) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
        return sprite && sprite->getTexture() == engine::TextureCache::shared().addImage(file);
    }
    static engine::Image picture() {
        engine::Image picture;
        EXPECT_TRUE(director().readPixels(picture));
        return picture;
    }
    // A PNG of the last frame, to look at while working on a test.
    static void saveScreenshot(const std::filesystem::path& file) {
        EXPECT_TRUE(director().saveScreenshot(file.string()));
    }

  private:
    void inject(ViewType type, engine::Vec2 scenePoint = {}, int finger = 0) {
        engine::ViewEvent event;
        event.type = type;
        event.touchId = finger;
        event.location = director().convertToUI(scenePoint);
        director().injectViewEvent(event);
        if (type == ViewType::TouchBegan)
            fingersDown_.insert(finger);
        if (type == ViewType::TouchEnded || type == ViewType::TouchCancelled)
            fingersDown_.erase(finger);
        step();
    }

    testing_support::CapturedLog log_;
    testing_support::ScratchFolder settingsFolder_;
    std::filesystem::path previousDataFolder_;
    std::optional<testing_support::HeadlessDirector> headless_;
    std::vector<engine::AudioEvent> soundCalls_;
    std::vector<brenvik::HostCall> hostCalls_;
    std::set<int> fingersDown_;
    int audioListener_ = 0;
    int hostListener_ = 0;
};

}  // namespace game_testing
