// The cost of a particle system's frame (its update, then its quads into the render queue) per particle,
// beside a hand-written floor that moves as many points and writes a quad for each into a vertex array.
// Counters: system_ns and floor_ns per particle, and their ratio, measured in the same run. The particles
// drift slowly and never die, so that the count stays put and no quad leaves the target however long the
// run.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/particles/particle_system.h"
#include "engine/render/render_queue.h"

namespace {

using engine::Vec2;

constexpr float kFrame = 1.0f / 60;
constexpr float kSpeed = 20;
constexpr float kSize = 12;
const engine::Color4B kColour(200, 220, 255, 230);

// A fountain that stays full: every particle lives for the whole run.
engine::ParticleSystem* fullSystem(int count, bool spinning) {
    engine::ParticleConfig config;
    config.maxParticles = count;
    config.life = 1e6f;
    config.speed = kSpeed;
    config.angleVariance = 180;
    config.startSize = kSize;
    if (spinning) {
        config.startSpinVariance = 90;
        config.endSpin = 180;
    }
    config.endColor = {0.5f, 0.5f, 1, 0.5f};
    engine::ParticleSystem* system = engine::ParticleSystem::createWithConfig(config);
    system->retain();
    system->setPosition(160, 240);
    system->setEmissionRate(1e9f);
    system->update(kFrame);
    return system;
}

struct Point {
    Vec2 position;
    Vec2 velocity;
};

// The least a frame can do: move each point and write its quad.
void floorFrame(std::vector<Point>& points, std::vector<engine::RenderVertex>& vertices,
                const engine::AffineTransform& view) {
    vertices.clear();
    const float half = kSize / 2;
    for (Point& p : points) {
        p.position += p.velocity * kFrame;
        const Vec2 c = view.apply(p.position);
        vertices.push_back({{c.x - half, c.y - half}, kColour, {0, 0}});
        vertices.push_back({{c.x - half, c.y + half}, kColour, {0, 1}});
        vertices.push_back({{c.x + half, c.y - half}, kColour, {1, 0}});
        vertices.push_back({{c.x + half, c.y + half}, kColour, {1, 1}});
    }
}

std::vector<Point> floorPoints(int count) {
    engine::Random random(1);
    std::vector<Point> points(static_cast<std::size_t>(count));
    for (Point& p : points) {
        p.position = {160, 240};
        p.velocity = Vec2(random.uniformSigned(), random.uniformSigned()) * kSpeed;
    }
    return points;
}

double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void ParticleFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Random::shared().seed(1);
    engine::ParticleSystem* system = fullSystem(count, state.range(1) != 0);
    std::vector<Point> points = floorPoints(count);
    std::vector<engine::RenderVertex> vertices;
    vertices.reserve(static_cast<std::size_t>(count) * 4);
    // A huge target, so that no quad is left out however far the fountain spreads.
    const engine::AffineTransform view = engine::AffineTransform::translation(1e5f, 1e5f);
    engine::RenderQueue queue;
    std::chrono::steady_clock::duration systemTime{}, floorTime{};

    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        system->update(kFrame);
        queue.begin(view, engine::Size(2e5f, 2e5f));
        system->visit(queue, view);
        const auto middle = std::chrono::steady_clock::now();
        floorFrame(points, vertices, view);
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(queue.vertices().data());
        benchmark::DoNotOptimize(vertices.data());
        systemTime += middle - start;
        floorTime += end - middle;
    }
    if (queue.quadCount() != static_cast<std::size_t>(count))
        state.SkipWithError("the system lost particles");

    const double frames = static_cast<double>(state.iterations());
    const double perParticle = 1e9 / (frames * count);
    state.counters["system_ns"] = seconds(systemTime) * perParticle;
    state.counters["floor_ns"] = seconds(floorTime) * perParticle;
    state.counters["ratio"] = seconds(systemTime) / seconds(floorTime);
    system->release();
}

// The same fountain parked far off the target, as the game parks an effect it is not showing, beside one on
// it (a huge target, as above): the parked one keeps its simulation (update) but its visit builds nothing.
// Both keep their particles in their own space, so that moving the parked one takes them along. Counters
// per particle: update_ns and visit_ns of each, and the parked visit against the shown one.
void ParkedParticleFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::ParticleSystem* systems[2];
    for (engine::ParticleSystem*& system : systems) {
        engine::Random::shared().seed(1);
        system = fullSystem(count, false);
        system->setPositionType(engine::PositionType::Grouped);
    }
    systems[1]->setPosition(1e6f, 1e6f);
    const engine::AffineTransform view = engine::AffineTransform::translation(1e5f, 1e5f);
    engine::RenderQueue queue;
    std::chrono::steady_clock::duration updates[2]{}, visits[2]{};
    std::size_t quads[2]{};
    for (auto _ : state) {
        for (int i = 0; i < 2; ++i) {
            const auto start = std::chrono::steady_clock::now();
            systems[i]->update(kFrame);
            const auto middle = std::chrono::steady_clock::now();
            queue.begin(view, engine::Size(2e5f, 2e5f));
            systems[i]->visit(queue, view);
            benchmark::DoNotOptimize(queue.vertices().data());
            const auto end = std::chrono::steady_clock::now();
            updates[i] += middle - start;
            visits[i] += end - middle;
            quads[i] = queue.quadCount();
        }
    }
    if (quads[0] != static_cast<std::size_t>(count) || quads[1] != 0 ||
        systems[1]->getParticleCount() != systems[0]->getParticleCount())
        state.SkipWithError(
            "the shown system lost particles, or the parked one showed or simulated otherwise");
    const double perParticle = 1e9 / (static_cast<double>(state.iterations()) * count);
    const char* names[2] = {"shown", "parked"};
    for (int i = 0; i < 2; ++i) {
        state.counters[std::string(names[i]) + "_update_ns"] = seconds(updates[i]) * perParticle;
        state.counters[std::string(names[i]) + "_visit_ns"] = seconds(visits[i]) * perParticle;
        systems[i]->release();
    }
    state.counters["parked_to_shown_visit"] = seconds(visits[1]) / seconds(visits[0]);
}

BENCHMARK(ParkedParticleFrame)->Arg(1000)->ArgName("particles")->Unit(benchmark::kMicrosecond);

// Arguments: the number of particles, and whether they spin (the floor never does).
BENCHMARK(ParticleFrame)
    ->ArgsProduct({{1000, 10000}, {0, 1}})
    ->ArgNames({"particles", "spinning"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
