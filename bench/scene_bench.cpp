// The cost of a frame of a busy scene: 2,000 sprites over 8 textures, each running a repeat-forever
// sequence of move, scale and rotate, drawn at 640 x 960 pixels. Per sprite: (a) the actions and timers,
// (b) the visit that batches the quads into vertex arrays, and (c) both plus SDL's software rasterisation;
// beside them the floor, which builds the same vertex arrays by hand from plain structs (floor_ns, to
// compare with b) and also submits them with the same SDL calls (floor_raster_ns, to compare with c). The
// floor starts each frame from the sprites' states as the actions left them, and must build the very same
// vertices. The same frame of the scene standing still shows what the visit costs when no transform changes,
// and leaving the scene what it costs to stop every sprite's actions.
// Counters are measured in the same run; ratio_b is b / floor.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <vector>

#include "backend/video.h"
#include "engine/action/actions.h"
#include "engine/app/view_fit.h"
#include "engine/render/render_queue.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/schedule/scheduler.h"

namespace {

using engine::AffineTransform;
using engine::Color4B;
using engine::RenderVertex;
using engine::Texture2D;
using engine::Vec2;

constexpr int kSprites = 2000;
constexpr int kTextures = 8;
constexpr int kSide = 32;  // points; 64 pixels at 640 x 960
constexpr float kFrame = 1.0f / 60;
const engine::Size kTarget(640, 960);

// An offscreen render target of kTarget pixels.
engine::backend::TargetOptions offscreen() {
    return {
        .headless = true, .pixelSize = kTarget, .title = "", .window = {}, .fitOnDisplay = false, .icon = {}};
}

// Sprites of one texture follow each other, so the frame has one run (one draw call) a texture.
int textureOf(int sprite) {
    return sprite * kTextures / kSprites;
}

Vec2 placeOf(int sprite) {
    return {static_cast<float>(20 + (sprite * 37) % 280), static_cast<float>(20 + (sprite * 53) % 440)};
}

std::vector<engine::RefPtr<Texture2D>> makeTextures() {
    std::vector<engine::RefPtr<Texture2D>> textures;
    for (int i = 0; i < kTextures; ++i) {
        const auto shade = static_cast<std::uint8_t>(60 + 24 * i);
        textures.emplace_back(
            Texture2D::createWithImage(engine::Image(kSide, kSide, Color4B(shade, 128, 255 - shade, 255))));
    }
    return textures;
}

engine::Action* wander() {
    return engine::RepeatForever::create(engine::Sequence::create({
        engine::MoveBy::create(0.5f, Vec2(12, 8)),
        engine::ScaleTo::create(0.5f, 1.3f),
        engine::RotateBy::create(0.5f, 90),
        engine::MoveBy::create(0.5f, Vec2(-12, -8)),
        engine::ScaleTo::create(0.5f, 1.0f),
        engine::RotateBy::create(0.5f, -90),
    }));
}

engine::Scene* busyScene(const std::vector<engine::RefPtr<Texture2D>>& textures) {
    engine::Scene* scene = engine::Scene::create();
    for (int i = 0; i < kSprites; ++i) {
        engine::Sprite* sprite = engine::Sprite::createWithTexture(textures[textureOf(i)].get());
        sprite->setPosition(placeOf(i));
        scene->addChild(sprite);
    }
    for (engine::Node* sprite : scene->getChildren())
        sprite->runAction(wander());
    return scene;
}

// What the floor knows of a sprite: as little as drawing it needs, and the sine and cosine of its rotation,
// kept until the rotation changes (as a node keeps them).
struct PlainSprite {
    Vec2 position;
    float scale = 1;
    float rotation = 0;
    Texture2D* texture = nullptr;
    float turnedBy = 0, cosine = 1, sine = 0;
};

struct PlainRun {
    Texture2D* texture;
    std::size_t firstQuad;
    std::size_t quadCount;
};

// Builds the vertex arrays by hand, all arithmetic written out: the sprite's transform about its centre,
// then the view, applied to the quad's origin and to its two sides.
void floorBuild(std::vector<PlainSprite>& sprites, const AffineTransform& view,
                std::vector<RenderVertex>& vertices, std::vector<PlainRun>& runs) {
    vertices.clear();
    runs.clear();
    const Color4B white(255, 255, 255, 255);
    const float side = kSide, half = kSide / 2.0f;
    const AffineTransform v = view;
    for (PlainSprite& s : sprites) {
        if (s.rotation != s.turnedBy) {
            const float radians = s.rotation * (std::numbers::pi_v<float> / 180);
            s.turnedBy = s.rotation;
            s.cosine = std::cos(radians);
            s.sine = std::sin(radians);
        }
        // The sprite's own transform: a = d = cosine, b = -sine, c = sine, all times the scale.
        const float cosine = s.cosine * s.scale, sine = s.sine * s.scale;
        const float x = s.position.x - (cosine + sine) * half, y = s.position.y - (cosine - sine) * half;
        const Vec2 origin(v.a * x + v.c * y + v.tx, v.b * x + v.d * y + v.ty);
        const Vec2 across((v.a * cosine - v.c * sine) * side, (v.b * cosine - v.d * sine) * side);
        const Vec2 up((v.a * sine + v.c * cosine) * side, (v.b * sine + v.d * cosine) * side);
        if (runs.empty() || runs.back().texture != s.texture)
            runs.push_back({s.texture, vertices.size() / 4, 0});
        ++runs.back().quadCount;
        vertices.push_back({{origin.x + up.x, origin.y + up.y}, white, {0, 0}});
        vertices.push_back({origin, white, {0, 1}});
        vertices.push_back({{origin.x + across.x + up.x, origin.y + across.y + up.y}, white, {1, 0}});
        vertices.push_back({{origin.x + across.x, origin.y + across.y}, white, {1, 1}});
    }
}

std::vector<PlainSprite> plainSprites(const std::vector<engine::RefPtr<Texture2D>>& textures) {
    std::vector<PlainSprite> sprites;
    for (int i = 0; i < kSprites; ++i)
        sprites.push_back({placeOf(i), 1.1f, 30, textures[textureOf(i)].get()});
    return sprites;
}

double nanoseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::nano>(d).count();
}

struct Bench {
    std::vector<engine::RefPtr<Texture2D>> textures = makeTextures();
    engine::RefPtr<engine::Scene> scene = busyScene(textures);
    std::vector<PlainSprite> plain = plainSprites(textures);
    AffineTransform view = engine::ViewFit::fillAndCrop({320, 480}, kTarget).sceneToViewTransform();
    engine::RenderQueue queue;
    std::vector<RenderVertex> vertices;
    std::vector<PlainRun> runs;

    Bench() {
        scene->onEnter();
        engine::AutoreleasePool::shared().drain();
    }
    ~Bench() {
        scene->onExit();
        scene->cleanup();
        engine::AutoreleasePool::shared().drain();
    }
    void actionsAndTimers() {
        engine::ActionManager::shared().update(kFrame);
        engine::Scheduler::shared().update(kFrame);
    }
    void visit() {
        queue.begin(view, kTarget);
        scene->visit(queue, view);
    }
    // The floor starts from where the actions left the sprites.
    void copySpriteStates() {
        const auto& sprites = scene->getChildren();
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            plain[i].position = sprites[i]->getPosition();
            plain[i].scale = sprites[i]->getScaleX();
            plain[i].rotation = sprites[i]->getRotation();
        }
    }
    bool sameVertices() const {
        const auto& ours = queue.vertices();
        if (ours.size() != vertices.size())
            return false;
        for (std::size_t i = 0; i < ours.size(); ++i) {
            if (ours[i].position.distance(vertices[i].position) > 1e-3f ||
                ours[i].texCoord != vertices[i].texCoord)
                return false;
        }
        return true;
    }
};

void report(benchmark::State& state, const char* name, std::chrono::steady_clock::duration total) {
    state.counters[name] = nanoseconds(total) / (static_cast<double>(state.iterations()) * kSprites);
}

// With `moving` false the actions do not run: the scene stands still, and the visit finds every transform
// as the last frame left it.
void visitAgainstFloor(benchmark::State& state, bool moving) {
    Bench bench;
    std::chrono::steady_clock::duration actions{}, visit{}, floor{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (moving)
            bench.actionsAndTimers();
        const auto acted = std::chrono::steady_clock::now();
        bench.visit();
        const auto visited = std::chrono::steady_clock::now();
        bench.copySpriteStates();
        const auto copied = std::chrono::steady_clock::now();
        floorBuild(bench.plain, bench.view, bench.vertices, bench.runs);
        const auto built = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(bench.queue.vertices().data());
        benchmark::DoNotOptimize(bench.vertices.data());
        actions += acted - start;
        visit += visited - acted;
        floor += built - copied;
    }
    if (bench.queue.quadCount() != kSprites)
        state.SkipWithError("quads went missing");
    if (!bench.sameVertices())
        state.SkipWithError("the floor built other vertices than the scene");
    if (moving)
        report(state, "a_actions_ns", actions);
    report(state, "b_visit_ns", visit);
    report(state, "floor_ns", floor);
    state.counters["ratio_b"] = nanoseconds(visit) / nanoseconds(floor);
    state.counters["draw_calls"] = static_cast<double>(bench.queue.batches().size());
    state.counters["texture_runs"] = static_cast<double>(bench.runs.size());
}

void SceneFrame(benchmark::State& state) {
    visitAgainstFloor(state, true);
}

void StillSceneFrame(benchmark::State& state) {
    visitAgainstFloor(state, false);
}

void SceneFrameRasterised(benchmark::State& state) {
    std::string error;
    auto target = engine::backend::openRenderTarget(offscreen(), error);
    if (!target) {
        state.SkipWithError(error.c_str());
        return;
    }
    Bench bench;
    const Color4B clear(0, 0, 0, 255);
    std::chrono::steady_clock::duration frame{}, floor{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        bench.actionsAndTimers();
        bench.visit();
        target->draw({&bench.queue}, clear);
        bench.copySpriteStates();
        const auto drawn = std::chrono::steady_clock::now();
        floorBuild(bench.plain, bench.view, bench.vertices, bench.runs);
        const engine::RenderQueue nothing;
        target->draw({&nothing}, clear);
        for (const PlainRun& run : bench.runs) {
            target->drawQuads(run.texture, engine::BlendMode::Normal,
                              bench.vertices.data() + run.firstQuad * 4, run.quadCount);
        }
        const auto floorDrawn = std::chrono::steady_clock::now();
        frame += drawn - start;
        floor += floorDrawn - drawn;
    }
    report(state, "c_frame_ns", frame);
    report(state, "floor_raster_ns", floor);
    state.counters["ratio_c"] = nanoseconds(frame) / nanoseconds(floor);
}

// Leaving the busy scene: every sprite stops its actions as the scene exits and cleans up.
void SceneCleanup(benchmark::State& state) {
    const std::vector<engine::RefPtr<Texture2D>> textures = makeTextures();
    std::chrono::steady_clock::duration cleanup{};
    for (auto _ : state) {
        engine::RefPtr<engine::Scene> scene = busyScene(textures);
        scene->onEnter();
        engine::AutoreleasePool::shared().drain();
        const auto start = std::chrono::steady_clock::now();
        scene->onExit();
        scene->cleanup();
        cleanup += std::chrono::steady_clock::now() - start;
    }
    engine::AutoreleasePool::shared().drain();
    report(state, "cleanup_ns", cleanup);
}

BENCHMARK(SceneFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(StillSceneFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(SceneCleanup)->Unit(benchmark::kMillisecond);
BENCHMARK(SceneFrameRasterised)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
