#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/base/random.h"
#include "engine/particles/particle_system.h"
#include "engine/render/render_queue.h"
#include "engine/scene/scene.h"
#include "headless_director.h"

namespace {

using engine::AffineTransform;
using engine::ParticleConfig;
using engine::ParticleSystem;
using engine::PositionType;
using engine::RefPtr;
using engine::RenderQueue;
using engine::Size;
using engine::Vec2;

constexpr float kFrame = 1.0f / 60;

// Particles that stand still where they are emitted, live ten seconds and come ten a second.
ParticleConfig stillParticles(int count = 100) {
    ParticleConfig config;
    config.maxParticles = count;
    config.life = 10;
    config.startSize = 8;
    return config;
}

void run(ParticleSystem& system, float seconds) {
    for (float t = 0; t < seconds - kFrame / 2; t += kFrame)
        system.update(kFrame);
}

// What the tree draws into a large target whose view only shifts the world, so that particles on either
// side of the origin are on it.
constexpr float kShift = 50000;

RenderQueue drawn(engine::Node& root) {
    RenderQueue queue;
    const AffineTransform view = AffineTransform::translation(kShift, kShift);
    queue.begin(view, Size(2 * kShift, 2 * kShift));
    root.visit(queue, view);
    return queue;
}

// The particles' centres in world points.
std::vector<Vec2> centres(const RenderQueue& queue) {
    std::vector<Vec2> points;
    const auto& v = queue.vertices();
    for (std::size_t i = 0; i + 3 < v.size(); i += 4) {
        const Vec2 centre = (v[i].position + v[i + 1].position + v[i + 2].position + v[i + 3].position) / 4;
        points.push_back(centre - Vec2(kShift, kShift));
    }
    return points;
}

TEST(ParticleSystemEmission, FollowsTheRateUpToTheTotal) {
    RefPtr<ParticleSystem> system = ParticleSystem::createWithConfig(stillParticles(20));
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 2);
    run(*system, 3);
    EXPECT_EQ(system->getParticleCount(), 6u);
    system->setEmissionRate(100);
    run(*system, 1);
    EXPECT_EQ(system->getParticleCount(), 20u);
    EXPECT_TRUE(system->isFull());
}

TEST(ParticleSystemEmission, ALongStepEmitsNoMoreThanTheTotal) {
    RefPtr<ParticleSystem> system = ParticleSystem::createWithConfig(stillParticles(20));
    system->setEmissionRate(1e6f);
    system->update(5);
    EXPECT_EQ(system->getParticleCount(), 20u);
    system->update(std::nanf(""));
    system->update(-1);
    EXPECT_EQ(system->getParticleCount(), 20u);
}

TEST(ParticleSystemEmission, StopsAfterItsDurationAndFinishesWhenTheLastParticleDies) {
    ParticleConfig config = stillParticles(100);
    config.duration = 0.5f;
    config.life = 1;
    RefPtr<ParticleSystem> system = ParticleSystem::createWithConfig(config);
    run(*system, 0.6f);
    EXPECT_FALSE(system->isActive());
    EXPECT_GT(system->getParticleCount(), 0u);
    EXPECT_FALSE(system->isFinished());
    run(*system, 1);
    EXPECT_TRUE(system->isFinished());
}

TEST(ParticleSystemEmission, StopAndReset) {
    RefPtr<ParticleSystem> system = ParticleSystem::createWithConfig(stillParticles(100));
    run(*system, 2);
    system->stopSystem();
    const unsigned count = system->getParticleCount();
    run(*system, 2);
    EXPECT_EQ(system->getParticleCount(), count);
    system->resetSystem();
    EXPECT_EQ(system->getParticleCount(), 0u);
    EXPECT_TRUE(system->isActive());
    run(*system, 1);
    EXPECT_EQ(system->getParticleCount(), 10u);
}

TEST(ParticleSystemMotion, GravityModeMovesFromTheStartingSpeedAndFalls) {
    ParticleConfig config = stillParticles(1);
    config.speed = 100;
    config.angle = 0;
    config.gravity = Vec2(0, -200);
    RefPtr<ParticleSystem> system = ParticleSystem::createWithConfig(config);
    system->setEmissionRate(1000);  // the one particle comes in the first frame
    run(*system, 0.5f);
    const Vec2 at = centres(drawn(*system)).at(0);
    EXPECT_NEAR(at.x, 50, 1);
    EXPECT_NEAR(at.y, -0.5f * 200 * 0.25f, 1.5);
}

TEST(ParticleSystemMotion, RadialModeCirclesOnARadiusThatShrinksOverTheLife) {
    ParticleConfig config = stillParticles(1);
    config.mode = engine::EmitterMode::Radial;
    config.life = 2;
    config.startRadius = 100;
    config.endRadius = 0;
    config.spinPerSecond = 90;
    RefPtr<ParticleSystem> system = ParticleSystem::createWithConfig(config);
    system->setEmissionRate(1000);
    run(*system, 1);
    const Vec2 at = centres(drawn(*system)).at(0);
    EXPECT_NEAR(at.length(), 50, 1);
    // From the angle of 90 degrees, a quarter turn later.
    EXPECT_NEAR(std::atan2(at.y, at.x) * 180 / 3.14159265f, 0, 2);
}

struct FrameCase {
    const char* name;
    PositionType type;
    bool moveParent;  // else the emitter itself moves
    Vec2 expected;    // where the particle emitted at the origin is drawn after the move
};

// Names the case in test output.
void PrintTo(const FrameCase& c, std::ostream* out) {
    *out << c.name;
}

class ParticlePositionType : public testing::TestWithParam<FrameCase> {};

TEST_P(ParticlePositionType, DecidesWhatMovingTheEmitterDoesToEmittedParticles) {
    RefPtr<engine::Node> parent = engine::Node::create();
    ParticleSystem* system = ParticleSystem::createWithConfig(stillParticles(1));
    system->setPositionType(GetParam().type);
    system->setEmissionRate(1000);
    parent->addChild(system);
    system->update(kFrame);
    ASSERT_EQ(system->getParticleCount(), 1u);
    engine::Node* moved = GetParam().moveParent ? parent.get() : system;
    moved->setPosition(100, 50);
    system->update(kFrame);
    const Vec2 at = centres(drawn(*parent)).at(0);
    EXPECT_NEAR(at.x, GetParam().expected.x, 0.01);
    EXPECT_NEAR(at.y, GetParam().expected.y, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Types, ParticlePositionType,
    testing::Values(FrameCase{"free_emitter_moves", PositionType::Free, false, {0, 0}},
                    FrameCase{"free_parent_moves", PositionType::Free, true, {0, 0}},
                    FrameCase{"relative_emitter_moves", PositionType::Relative, false, {0, 0}},
                    FrameCase{"relative_parent_moves", PositionType::Relative, true, {100, 50}},
                    FrameCase{"grouped_emitter_moves", PositionType::Grouped, false, {100, 50}},
                    FrameCase{"grouped_parent_moves", PositionType::Grouped, true, {100, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParticleSystemDrawing, ScaleSizesTheParticlesAndScaleZeroDrawsNothing) {
    RefPtr<ParticleSystem> system = ParticleSystem::createWithConfig(stillParticles(5));
    system->setEmissionRate(1000);
    system->update(kFrame);
    system->setScale(0.5f);
    const RenderQueue half = drawn(*system);
    ASSERT_EQ(half.quadCount(), 5u);
    const auto& v = half.vertices();
    EXPECT_NEAR(v[2].position.x - v[0].position.x, 4, 0.01);  // 8 points at half scale
    system->setScale(0);
    EXPECT_EQ(drawn(*system).quadCount(), 0u);
}

TEST(ParticleSystemDrawing, AllParticlesGoInOneBatchWithTheSystemsBlendMode) {
    ParticleConfig config = stillParticles(50);
    config.blend = engine::BlendMode::Additive;
    config.sourcePositionVariance = Vec2(30, 30);
    RefPtr<ParticleSystem> system = ParticleSystem::createWithConfig(config);
    system->setEmissionRate(1000);
    system->update(0.1f);
    system->setPosition(200, 200);
    const RenderQueue queue = drawn(*system);
    ASSERT_EQ(queue.batches().size(), 1u);
    EXPECT_EQ(queue.batches()[0].quadCount, 50u);
    EXPECT_EQ(queue.batches()[0].blend, engine::BlendMode::Additive);
    EXPECT_EQ(queue.batches()[0].texture.get(), system->getTexture());
}

// Where a system stands against a 320 x 480 window, and whether its particles show there: five particles of
// 8 points emitted where it stands, under a parent placed and scaled as given.
struct WindowCase {
    const char* name;
    PositionType type;
    Vec2 systemAt;
    float spin;
    float parentScale;
    Vec2 parentWhenEmitting, parentWhenDrawn;
    bool shows;
};

void PrintTo(const WindowCase& c, std::ostream* out) {
    *out << c.name;
}

class ParticlesAgainstTheWindow : public testing::TestWithParam<WindowCase> {};

// A system whose particles lie wholly off the window builds no quads, and one that reaches into it by a
// fraction of a pixel draws every particle, as the render queue would keep them.
TEST_P(ParticlesAgainstTheWindow, ShowAllTheirParticlesOrBuildNone) {
    const WindowCase& c = GetParam();
    RefPtr<engine::Node> parent = engine::Node::create();
    parent->setScale(c.parentScale);
    parent->setPosition(c.parentWhenEmitting);
    ParticleConfig config = stillParticles(5);
    config.startSpin = config.endSpin = c.spin;
    ParticleSystem* system = ParticleSystem::createWithConfig(config);
    system->setPositionType(c.type);
    system->setEmissionRate(1000);
    system->setPosition(c.systemAt);
    parent->addChild(system);
    system->update(kFrame);
    ASSERT_EQ(system->getParticleCount(), 5u);
    parent->setPosition(c.parentWhenDrawn);
    // Drawn twice: straight away, and after a frame in which a view far off the particles showed none of
    // them, when the system looks first where they lie.
    const AffineTransform farOff = AffineTransform::translation(1e6f, 1e6f);
    for (const AffineTransform& before : {AffineTransform::identity(), farOff}) {
        RenderQueue queue;
        queue.begin(before, Size(320, 480));
        parent->visit(queue, before);
        queue.begin(AffineTransform::identity(), Size(320, 480));
        parent->visit(queue, AffineTransform::identity());
        EXPECT_EQ(queue.quadCount(), c.shows ? 5u : 0u)
            << (before.tx == 0 ? "shown before" : "unseen before");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParticlesAgainstTheWindow,
    testing::Values(
        WindowCase{"free_an_edge_half_a_point_in", PositionType::Free, {-3.5f, 100}, 0, 1, {}, {}, true},
        WindowCase{"free_half_a_point_out", PositionType::Free, {-4.5f, 100}, 0, 1, {}, {}, false},
        WindowCase{"free_turned_a_corner_in", PositionType::Free, {-5, 100}, 45, 1, {}, {}, true},
        WindowCase{"free_turned_out", PositionType::Free, {-6, 100}, 45, 1, {}, {}, false},
        WindowCase{"free_past_the_last_row_in", PositionType::Free, {100, 483.5f}, 0, 1, {}, {}, true},
        WindowCase{"free_past_the_last_row_out", PositionType::Free, {100, 484.5f}, 0, 1, {}, {}, false},
        WindowCase{"grouped_scaled_parent_in", PositionType::Grouped, {-3.5f, 100}, 0, 2, {}, {}, true},
        WindowCase{"grouped_scaled_parent_out", PositionType::Grouped, {-4.5f, 100}, 0, 2, {}, {}, false},
        WindowCase{
            "relative_parent_brought_in", PositionType::Relative, {100, 100}, 0, 1, {1000, 1000}, {}, true},
        WindowCase{
            "relative_parent_taken_out", PositionType::Relative, {100, 100}, 0, 1, {}, {1000, 1000}, false},
        WindowCase{"parked_far_away", PositionType::Free, {10000, 100000}, 0, 1, {}, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

std::vector<engine::RenderVertex> particlesAfterASecond(std::uint64_t seed) {
    engine::Random::shared().seed(seed);
    ParticleConfig config = stillParticles(40);
    config.speed = 80;
    config.speedVariance = 40;
    config.angleVariance = 180;
    config.startColorVariance = {0.5f, 0.5f, 0.5f, 0};
    config.startSizeVariance = 4;
    RefPtr<ParticleSystem> system = ParticleSystem::createWithConfig(config);
    system->setEmissionRate(30);
    run(*system, 1);
    return drawn(*system).vertices();
}

bool same(const std::vector<engine::RenderVertex>& a, const std::vector<engine::RenderVertex>& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
               return x.position == y.position && x.color == y.color;
           });
}

TEST(ParticleSystemRandomness, TheSameSeedGivesTheSameParticles) {
    const auto first = particlesAfterASecond(42);
    ASSERT_EQ(first.size(), 30u * 4);
    EXPECT_TRUE(same(first, particlesAfterASecond(42)));
    EXPECT_FALSE(same(first, particlesAfterASecond(43)));
}

class ParticleSystemInScene : public testing::Test {
  protected:
    testing_support::HeadlessDirector headless_;
};

TEST_F(ParticleSystemInScene, RunsOnlyWhileInTheRunningScene) {
    engine::Scene* scene = engine::Scene::create();
    ParticleSystem* inScene = ParticleSystem::createWithConfig(stillParticles());
    scene->addChild(inScene);
    RefPtr<ParticleSystem> outside = ParticleSystem::createWithConfig(stillParticles());
    headless_.show(scene);
    headless_.step(60);
    EXPECT_EQ(inScene->getParticleCount(), 10u);
    EXPECT_EQ(outside->getParticleCount(), 0u);
}

TEST_F(ParticleSystemInScene, AFinishedSystemRemovesItselfOnlyWhenAsked) {
    ParticleConfig config = stillParticles();
    config.duration = 0.2f;
    config.life = 0.3f;
    engine::Scene* scene = engine::Scene::create();
    RefPtr<ParticleSystem> removing = ParticleSystem::createWithConfig(config);
    RefPtr<ParticleSystem> staying = ParticleSystem::createWithConfig(config);
    removing->setAutoRemoveOnFinish(true);
    scene->addChild(removing.get());
    scene->addChild(staying.get());
    headless_.show(scene);
    headless_.step(20);
    EXPECT_EQ(removing->getParent(), scene);
    headless_.step(40);
    EXPECT_TRUE(removing->isFinished());
    EXPECT_EQ(removing->getParent(), nullptr);
    EXPECT_TRUE(staying->isFinished());
    EXPECT_EQ(staying->getParent(), scene);
}

TEST_F(ParticleSystemInScene, AParkedSystemSimulatesAlikeAndDrawsNothing) {
    engine::Scene* scene = engine::Scene::create();
    engine::Random::shared().seed(5);
    ParticleSystem* shown = ParticleSystem::createWithConfig(stillParticles());
    engine::Random::shared().seed(5);
    ParticleSystem* parked = ParticleSystem::createWithConfig(stillParticles());
    shown->setPosition(160, 240);
    parked->setPosition(10000, 100000);
    scene->addChild(shown, 2);
    scene->addChild(parked, 1);
    headless_.show(scene);
    headless_.step(120);
    EXPECT_EQ(parked->getParticleCount(), shown->getParticleCount());
    EXPECT_EQ(headless_.director().lastFrame().quadCount(), shown->getParticleCount());
}

}  // namespace
