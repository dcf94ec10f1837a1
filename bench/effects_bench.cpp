// The cost of a frame of a scene transition and of a grid effect against a frame of the same scene drawn
// plainly, at 640 x 960 pixels (the 320 x 480 design size at two pixels a point), with SDL's software
// rasterisation: what a window draws each frame. The scene is a full-window backdrop under 40 sprites that
// move, scale and turn. A transition draws both scenes; those that show a scene as a picture (cross-fade,
// progress, tiles, page turn) draw it off the screen first. Each benchmark measures the plain frames and
// its own in the same run, 120 frames each, and reports the ratio.

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "backend/video.h"
#include "engine/action/actions.h"
#include "engine/app/director.h"
#include "engine/grid/grid_3d_effects.h"
#include "engine/grid/tile_effects.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/transition/transitions.h"

namespace {

using engine::Color4B;
using engine::Vec2;

constexpr int kSprites = 40;
constexpr int kFrames = 120;
// A transition long enough that the measured frames fall in its middle: it starts kLead frames before them.
constexpr int kLead = 60;
constexpr float kTransitionSeconds = (2 * kLead + kFrames) / 60.0f;
const engine::Size kTarget(640, 960);

// An offscreen render target of kTarget pixels.
engine::backend::TargetOptions offscreen() {
    return {
        .headless = true, .pixelSize = kTarget, .title = "", .window = {}, .fitOnDisplay = false, .icon = {}};
}

engine::Texture2D* backdropTexture(Color4B top, Color4B bottom) {
    engine::Image image(768, 1024);
    for (int y = 0; y < image.height; ++y) {
        const float t = static_cast<float>(y) / static_cast<float>(image.height);
        const auto mix = [t](std::uint8_t a, std::uint8_t b) {
            return static_cast<std::uint8_t>(a + (b - a) * t);
        };
        for (int x = 0; x < image.width; ++x)
            image.setPixel(x, y,
                           Color4B(mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), 255));
    }
    return engine::Texture2D::createWithImage(std::move(image));
}

engine::Scene* busyScene(Color4B top, Color4B bottom) {
    engine::Scene* scene = engine::Scene::create();
    engine::Sprite* backdrop = engine::Sprite::createWithTexture(backdropTexture(top, bottom));
    backdrop->setPosition(160, 240);
    backdrop->setScale(320.0f / 768, 480.0f / 1024);
    scene->addChild(backdrop);
    engine::Texture2D* piece =
        engine::Texture2D::createWithImage(engine::Image(64, 64, Color4B(250, 200, 60, 255)));
    for (int i = 0; i < kSprites; ++i) {
        engine::Sprite* sprite = engine::Sprite::createWithTexture(piece);
        sprite->setPosition(static_cast<float>(20 + (i * 37) % 280), static_cast<float>(20 + (i * 53) % 440));
        sprite->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::MoveBy::create(0.5f, Vec2(12, 8)), engine::ScaleTo::create(0.5f, 1.3f),
             engine::RotateBy::create(0.5f, 90), engine::MoveBy::create(0.5f, Vec2(-12, -8)),
             engine::ScaleTo::create(0.5f, 1.0f), engine::RotateBy::create(0.5f, -90)})));
        scene->addChild(sprite);
    }
    return scene;
}

// The director headless at 640 x 960, which visits every frame but rasterises none, and a software render
// target of that size that rasterises each frame, as a window does. The target is opened after the
// director's view, so that it is the one the textures tell when they go.
class Stage {
  public:
    Stage() {
        director().setDesignResolutionSize({320, 480}, engine::ResolutionPolicy::FillAndCrop);
        engine::ViewOptions view;
        view.headless = true;
        view.frameSize = kTarget;
        if (!director().openView(view)) {
            error_ = "no headless view";
            return;
        }
        target_ = engine::backend::openRenderTarget(offscreen(), error_);
    }
    ~Stage() { director().purge(); }

    engine::Director& director() { return engine::Director::shared(); }
    const std::string& error() const { return target_ ? empty_ : error_; }

    void frame() {
        director().mainLoop();
        target_->draw({&director().lastFrame()}, Color4B(0, 0, 0, 255));
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            frame();
    }
    // Milliseconds a frame over kFrames frames.
    double timedFrames() {
        const auto start = std::chrono::steady_clock::now();
        frames(kFrames);
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        return spent.count() / kFrames;
    }

  private:
    std::unique_ptr<engine::backend::RenderTarget> target_;
    std::string error_, empty_;
};

// The plain frames of the scene, then the frames with `change` made to it.
void againstPlain(benchmark::State& state, const std::function<void(Stage&, engine::Scene*)>& change) {
    for (auto _ : state) {
        Stage stage;
        if (!stage.error().empty()) {
            state.SkipWithError(stage.error().c_str());
            return;
        }
        engine::Scene* scene = busyScene({120, 190, 240, 255}, {60, 90, 160, 255});
        stage.director().runWithScene(scene);
        stage.frames(10);
        const double plain = stage.timedFrames();
        change(stage, scene);
        stage.frames(kLead);
        const double changed = stage.timedFrames();
        state.counters["plain_ms"] = plain;
        state.counters["frame_ms"] = changed;
        state.counters["ratio"] = changed / plain;
    }
}

void transitionFrame(benchmark::State& state, engine::TransitionScene* (*make)(float, engine::Scene*)) {
    againstPlain(state, [make](Stage& stage, engine::Scene*) {
        stage.director().replaceScene(
            make(kTransitionSeconds, busyScene({240, 170, 120, 255}, {150, 60, 60, 255})));
    });
}

void gridFrame(benchmark::State& state, engine::GridAction* (*make)(float)) {
    againstPlain(state, [make](Stage&, engine::Scene* scene) { scene->runAction(make(kTransitionSeconds)); });
}

void TransitionCrossFade(benchmark::State& state) {
    transitionFrame(state, [](float s, engine::Scene* in) -> engine::TransitionScene* {
        return engine::TransitionCrossFade::create(s, in);
    });
}

void TransitionSlideIn(benchmark::State& state) {
    transitionFrame(state, [](float s, engine::Scene* in) -> engine::TransitionScene* {
        return engine::TransitionSlideIn::create(s, in, engine::Side::Left);
    });
}

void TransitionFlipX(benchmark::State& state) {
    transitionFrame(state, [](float s, engine::Scene* in) -> engine::TransitionScene* {
        return engine::TransitionFlip::create(s, in, engine::FlipAxis::X);
    });
}

void TransitionPageTurn(benchmark::State& state) {
    transitionFrame(state, [](float s, engine::Scene* in) -> engine::TransitionScene* {
        return engine::TransitionPageTurn::create(s, in);
    });
}

void TransitionTurnOffTiles(benchmark::State& state) {
    transitionFrame(state, [](float s, engine::Scene* in) -> engine::TransitionScene* {
        return engine::TransitionTurnOffTiles::create(s, in);
    });
}

void TransitionProgressRadial(benchmark::State& state) {
    transitionFrame(state, [](float s, engine::Scene* in) -> engine::TransitionScene* {
        return engine::TransitionProgress::create(s, in, engine::ProgressReveal::RadialClockwise);
    });
}

void GridWaves3D(benchmark::State& state) {
    gridFrame(state, [](float s) -> engine::GridAction* {
        return engine::Waves3D::create(s, {16, 24}, 3, 30);
    });
}

void GridRipple3DFine(benchmark::State& state) {
    gridFrame(state, [](float s) -> engine::GridAction* {
        return engine::Ripple3D::create(s, {32, 48}, {160, 240}, 240, 4, 60);
    });
}

void GridShuffleTiles(benchmark::State& state) {
    gridFrame(state, [](float s) -> engine::GridAction* {
        return engine::ShuffleTiles::create(s, {8, 12}, 3);
    });
}

BENCHMARK(TransitionCrossFade)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(TransitionSlideIn)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(TransitionFlipX)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(TransitionPageTurn)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(TransitionTurnOffTiles)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(TransitionProgressRadial)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(GridWaves3D)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(GridRipple3DFine)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(GridShuffleTiles)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
