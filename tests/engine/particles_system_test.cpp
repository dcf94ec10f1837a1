/*
 * Steps particle systems through fixed frame times and checks what they hold and what they draw.
 * The early tests read counts, state flags and quad centres; the later ones compare vertices
 * between two systems made from one random seed. A test builds a ParticleConfig, creates a system
 * from it, updates it, then visits it into a RenderQueue and inspects the quads there. The shared
 * random generator has to be seeded just before a system is created for two systems to match.
 * Scene tests leave the updating to a headless director instead of calling update themselves.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <string>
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
    // The default emission rate comes out as maxParticles divided by life: 100 / 10 gives ten a
    // second, and a count of 20 gives two. Tests below count on both figures, and on no particle
    // dying within their few seconds.
    ParticleConfig config;
    config.maxParticles = count;
    config.life = 10;
    config.startSize = 8;
    return config;
}

void run(ParticleSystem& system, float seconds) {
    // Stopping half a frame early absorbs the rounding that builds up in t. One second takes
    // exactly 60 updates: the last starts near 59/60, and a t near 1 is past the limit whichever
    // way it was rounded.
    for (float t = 0; t < seconds - kFrame / 2; t += kFrame)
        system.update(kFrame);
}

// What the tree draws into a large target whose view only shifts the world, so that particles on either
// side of the origin are on it.
constexpr float kShift = 50000;

// The target is twice kShift on a side and the view moves the world by kShift, so world
// coordinates from -50000 to 50000 on both axes land on it. Whatever must count as in view here
// has to stay within that range.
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
    // A particle is four consecutive vertices. Testing i + 3 rather than subtracting from the
    // unsigned size keeps an empty queue from wrapping round to a huge bound.
    for (std::size_t i = 0; i + 3 < v.size(); i += 4) {
        // The mean of the corners is the centre whatever the quad's size or turn. Near 50000
        // neighbouring floats lie about 0.004 apart, so positions read back this way cannot be
        // compared much more finely than the 0.01 used below.
        const Vec2 centre = (v[i].position + v[i + 1].position + v[i + 2].position + v[i + 3].position) / 4;
        points.push_back(centre - Vec2(kShift, kShift));
    }
    return points;
}

TEST(ParticleSystemEmission, FollowsTheRateUpToTheTotal) {
    RefPtr<ParticleSystem> system = ParticleSystem::createWithConfig(stillParticles(20));
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 2);
    run(*system, 3);
    // Two a second for three seconds makes six. The next second at a rate of 100 would add a
    // hundred, but the total of 20 stops it.
    EXPECT_EQ(system->getParticleCount(), 6u);
    system->setEmissionRate(100);
    run(*system, 1);
    EXPECT_EQ(system->getParticleCount(), 20u);
    EXPECT_TRUE(system->isFull());
}

TEST(ParticleSystemEmission, ALongStepEmitsNoMoreThanTheTotal) {
    RefPtr<ParticleSystem> system = ParticleSystem::createWithConfig(stillParticles(20));
    system->setEmissionRate(1e6f);
    // Five seconds at a million a second asks for five million particles in one update, and the
    // total must cut that to 20. The step is shorter than the ten-second life, so none of them
    // dies in it.
    system->update(5);
    EXPECT_EQ(system->getParticleCount(), 20u);
    // A step that is not a number or is negative must leave the particles as they are, neither
    // emitting nor killing one.
    system->update(std::nanf(""));
    system->update(-1);
    EXPECT_EQ(system->getParticleCount(), 20u);
}

TEST(ParticleSystemEmission, StopsAfterItsDurationAndFinishesWhenTheLastParticleDies) {
    ParticleConfig config = stillParticles(100);
    config.duration = 0.5f;
    config.life = 1;
    RefPtr<ParticleSystem> system = ParticleSystem::createWithConfig(config);
    // Emission ends at 0.5 s, while particles born just before that live until about 1.5 s. At 0.6
    // s the system is therefore inactive but not finished, and at 1.6 s the last one is gone.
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
    // Two more seconds pass with emission stopped, and the ten-second life rules out deaths, so
    // the count must hold still. After the reset a single second gives ten again, which shows that
    // emission starts afresh.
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
    // Half a second at 100 points a second along x gives 50. The fall is half of 200 times 0.5
    // squared, 25 points down; adding it up over 30 frames instead of exactly shifts it by a
    // little under one point, which the tolerance covers.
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
    // Half of the two-second life has passed, so the radius is halfway from 100 to 0.
    EXPECT_NEAR(at.length(), 50, 1);
    // From the angle of 90 degrees, a quarter turn later.
    EXPECT_NEAR(std::atan2(at.y, at.x) * 180 / 3.14159265f, 0, 2);
}

// The three types differ in what a living particle stays fixed to: the world for Free, the
// emitter's parent for Relative, the emitter itself for Grouped. So Relative ignores a move of the
// emitter but follows one of the parent.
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
    // The particle has to be emitted before anything moves, so that it starts at the origin. With
    // a total of one, the update after the move cannot add another, and the quad read below is
    // surely this particle.
    system->update(kFrame);
    ASSERT_EQ(system->getParticleCount(), 1u);
    engine::Node* moved = GetParam().moveParent ? parent.get() : system;
    moved->setPosition(100, 50);
    system->update(kFrame);
    const Vec2 at = centres(drawn(*parent)).at(0);
    EXPECT_NEAR(at.x, GetParam().expected.x, 0.01);
    EXPECT_NEAR(at.y, GetParam().expected.y, 0.01);
}

// Three types times two kinds of move. The last argument turns the case name into part of the test
// name, so googletest needs names that are unique and made of letters, digits and underscores.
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
    // No update runs between the two drawings, so it is the scale alone that takes the quads from
    // five to none.
    system->setScale(0);
    EXPECT_EQ(drawn(*system).quadCount(), 0u);
}

TEST(ParticleSystemDrawing, AllParticlesGoInOneBatchWithTheSystemsBlendMode) {
    ParticleConfig config = stillParticles(50);
    config.blend = engine::BlendMode::Additive;
    config.sourcePositionVariance = Vec2(30, 30);
    RefPtr<ParticleSystem> system = ParticleSystem::createWithConfig(config);
    system->setEmissionRate(1000);
    // A tenth of a second at 1000 a second asks for 100 particles, so the system is filled to its
    // total of 50.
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
    // Used for both the start and the end spin, so the particles keep this angle, in degrees,
    // throughout their life.
    float spin;
    float parentScale;
    // The parent moves between these after the particles are emitted and with no update in
    // between, so drawing itself must take the new place into account.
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
        // A new queue for each round, while the system carries over whether its last drawing
        // showed it.
        RenderQueue queue;
        queue.begin(before, Size(320, 480));
        parent->visit(queue, before);
        // Beginning again starts the queue over, so the count below is of the second visit alone:
        // five, not ten, when both visits show the particles.
        queue.begin(AffineTransform::identity(), Size(320, 480));
        parent->visit(queue, AffineTransform::identity());
        EXPECT_EQ(queue.quadCount(), c.shows ? 5u : 0u)
            << (before.tx == 0 ? "shown before" : "unseen before");
    }
}

// A quad of 8 points reaches 4 from its centre: at x = -3.5 its edge is at 0.5, inside, and at
// -4.5 it is at -0.5, outside. Turned by 45 degrees it reaches 4 times the root of 2, about 5.66,
// so -5 is in and -6 is out. At the 480 edge, 483.5 - 4 is in and 484.5 - 4 is out. A parent
// scaled by 2 doubles place and size: -7 + 8 is in, -9 + 8 is out.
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
    // Must come before the system is created, and the variances below are what make the seed show
    // in the result. Thirty a second for one second stays under the total of 40, so the count does
    // not depend on the seed.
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
    // The sizes must be compared first: std::equal is given no end for b and would read past a
    // shorter one.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
               return x.position == y.position && x.color == y.color;
           });
}

TEST(ParticleSystemRandomness, TheSameSeedGivesTheSameParticles) {
    const auto first = particlesAfterASecond(42);
    // Thirty quads of four vertices. Without this check two empty lists would pass as the same.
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
    // Sixty frames make one second, hence ten particles. The system outside gets no updates from
    // the director and stays empty.
    EXPECT_EQ(inScene->getParticleCount(), 10u);
    EXPECT_EQ(outside->getParticleCount(), 0u);
}

TEST_F(ParticleSystemInScene, AFinishedSystemRemovesItselfOnlyWhenAsked) {
    ParticleConfig config = stillParticles();
    config.duration = 0.2f;
    config.life = 0.3f;
    engine::Scene* scene = engine::Scene::create();
    // The reference held here keeps the system alive after it leaves the scene, so that its state
    // and its missing parent can still be read.
    RefPtr<ParticleSystem> removing = ParticleSystem::createWithConfig(config);
    RefPtr<ParticleSystem> staying = ParticleSystem::createWithConfig(config);
    removing->setAutoRemoveOnFinish(true);
    scene->addChild(removing.get());
    scene->addChild(staying.get());
    headless_.show(scene);
    // Emission ends at 0.2 s and the last particle is dead by about 0.5 s. Twenty frames, a third
    // of a second, fall before that; the 40 after them bring it to a full second.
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
    // Seeded again so that both systems are created from the same random state, which makes their
    // counts comparable after 120 frames.
    engine::Random::shared().seed(5);
    ParticleSystem* parked = ParticleSystem::createWithConfig(stillParticles());
    shown->setPosition(160, 240);
    parked->setPosition(10000, 100000);
    scene->addChild(shown, 2);
    scene->addChild(parked, 1);
    headless_.show(scene);
    headless_.step(120);
    EXPECT_EQ(parked->getParticleCount(), shown->getParticleCount());
    // The frame holds exactly as many quads as the shown system has particles, so the parked one
    // added none.
    EXPECT_EQ(headless_.director().lastFrame().quadCount(), shown->getParticleCount());
}

// A system parked far off the window leaves its particles' motion for later; one of the same seed, drawn on
// a target so large that it is never parked, moves them every frame. Both go through the same steps, parked
// for a while (longer than the motion is ever left waiting, in some cases), with whatever happens to them
// there, and come back into view: on the window, they show the same quads to the bit, frame after frame.
struct ParkedCase {
    const char* name;
    ParticleConfig config;
    // Has to be at least 20, or the frame in which "there" is called is never reached.
    int parkedFrames;
    Vec2 parkedAt;
    // Called once for each of the two systems in a frame, with an index that counts from the first
    // frame of the run. It must depend on that index alone: a function with state of its own would
    // give the twins different steps.
    std::function<float(int)> step;              // the seconds of each frame
    std::function<void(ParticleSystem&)> there;  // done to both a third of a second before they come back
    bool startsInView = true;                    // else it starts parked
};

void PrintTo(const ParkedCase& value, std::ostream* out) {
    *out << value.name;
}

ParticleConfig spraying() {
    ParticleConfig config;
    config.maxParticles = 80;
    // With the variance a particle lives between 0.4 and 1 second, so after more than 60 even
    // frames parked none from before is left.
    config.life = 0.7f;
    config.lifeVariance = 0.3f;
    config.startSize = 20;
    config.startSizeVariance = 8;
    config.endSize = 6;
    config.speed = 300;
    config.speedVariance = 80;
    config.angle = 270;
    config.angleVariance = 40;
    config.gravity = Vec2(30, -600);
    config.radialAcceleration = 40;
    config.radialAccelerationVariance = 20;
    config.tangentialAcceleration = -25;
    config.tangentialAccelerationVariance = 10;
    config.startSpin = 10;
    config.endSpin = 200;
    config.sourcePositionVariance = Vec2(16, 4);
    config.startColor = {0.5f, 0.8f, 1, 0.9f};
    config.endColor = {0.7f, 0.9f, 1, 0};
    return config;
}

// Particles that go where the system goes, parked or not.
ParticleConfig grouped(ParticleConfig config) {
    config.positionType = PositionType::Grouped;
    return config;
}

// A burst of particles sprayed down that gravity brings back up, which from below the window come into view
// only a while after they leave.
ParticleConfig thrownDown() {
    ParticleConfig config = spraying();
    config.life = 1.6f;
    config.lifeVariance = 0.2f;
    // Gravity points up here. Thrown straight down at 300 from y = -40, a particle is at -40 -
    // 300t + 450t², which reaches the window's lower edge at about 0.78 s, well within the
    // shortest life of 1.4 s.
    config.gravity = Vec2(0, 900);
    config.radialAcceleration = config.tangentialAcceleration = 0;
    config.duration = 0.2f;  // a burst
    return config;
}

ParticleConfig circling() {
    ParticleConfig config = spraying();
    config.mode = engine::EmitterMode::Radial;
    config.life = 2;
    config.startRadius = 40;
    config.startRadiusVariance = 10;
    // Growing to 120 lets particles circling a centre 100 points beside the window reach into it
    // late in their life, though they start well outside.
    config.endRadius = 120;
    config.spinPerSecond = 180;
    config.spinPerSecondVariance = 40;
    return config;
}

class ParkedParticles : public testing::TestWithParam<ParkedCase> {};

// The same quads to the bit.
void expectSameQuads(const std::vector<engine::RenderVertex>& shown,
                     const std::vector<engine::RenderVertex>& expected, const std::string& where) {
    // Comparing bits is stricter than ==, which takes 0 and -0 for equal.
    const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
    // Guards the indexing of expected below. A failed ASSERT leaves this function only, so the
    // calling test goes on to its next frame.
    ASSERT_EQ(shown.size(), expected.size()) << where;
    for (std::size_t v = 0; v < shown.size(); ++v) {
        ASSERT_EQ(bits(shown[v].position.x), bits(expected[v].position.x)) << where << ", vertex " << v;
        ASSERT_EQ(bits(shown[v].position.y), bits(expected[v].position.y)) << where << ", vertex " << v;
        ASSERT_EQ(shown[v].color, expected[v].color) << where << ", vertex " << v;
    }
}

TEST_P(ParkedParticles, ComeBackAsTheirNeverParkedTwinsToTheBit) {
    const ParkedCase& param = GetParam();
    engine::Random::shared().seed(3);
    RefPtr<ParticleSystem> parked = ParticleSystem::createWithConfig(param.config);
    // The two are updated in turn later on, so the match rests on each system taking its random
    // stream from the shared generator when it is created, not on drawing from it in every update.
    engine::Random::shared().seed(3);
    RefPtr<ParticleSystem> twin = ParticleSystem::createWithConfig(param.config);
    const Size window(320, 480);
    const auto quadsOn = [](ParticleSystem& system, Size target) {
        RenderQueue queue;
        queue.begin(AffineTransform::identity(), target);
        system.visit(queue, AffineTransform::identity());
        // Returned by value, since the queue ends with this call.
        return queue.vertices();
    };
    int frame = 0;
    std::size_t quadsSeen = 0;  // of the parked one on the window
    // Both take the step; the parked one is drawn on the window only, the twin there and on a target so large
    // that it is never parked.
    const auto step = [&](Vec2 at, const std::string& where) {
        for (ParticleSystem* system : {parked.get(), twin.get()}) {
            system->setPosition(at);
            system->update(param.step(frame));
        }
        // Moves on after both systems have been updated, so that they are given the same step.
        ++frame;
        const std::vector<engine::RenderVertex> shown = quadsOn(*parked, window);
        expectSameQuads(shown, quadsOn(*twin, window), where);
        quadsSeen += shown.size() / 4;
        // This visit is more than a count: being in view on the huge target is what keeps the twin
        // moving its particles every frame. Without it the twin would be parked as well and there
        // would be nothing independent to compare with.
        return drawn(*twin).quadCount();
    };
    for (int i = 0; i < 30; ++i)  // in view first, so that some of it is about when it goes
        step(param.startsInView ? Vec2(160, 300) : param.parkedAt, "before");
    std::size_t quadsParked = 0;
    for (int i = 0; i < param.parkedFrames; ++i) {
        // Applied to both before the same step, with 20 parked frames still to go, so the change
        // has to be worked into motion that may still be waiting.
        if (i == param.parkedFrames - 20)
            param.there(*parked), param.there(*twin);
        quadsParked += step(param.parkedAt, "parked frame " + std::to_string(i));
        // The counts and the finished state must be right in every parked frame, even while the
        // parked system puts off moving its particles.
        ASSERT_EQ(parked->getParticleCount(), twin->getParticleCount()) << "parked frame " << i;
        ASSERT_EQ(parked->isFinished(), twin->isFinished()) << "parked frame " << i;
    }
    EXPECT_GT(quadsParked, 100u) << "it goes on while parked";
    // The system slides from x = 150 to 228 as it comes back, so new particles are emitted from a
    // moving place.
    for (int i = 0; i < 40; ++i)
        step({150 + 2.0f * i, 250}, "back in view, frame " + std::to_string(i));
    // Keeps the comparisons from passing on empty windows. For the burst, whose particles are dead
    // about two seconds in, these quads come from particles that rose into the window while the
    // system stood below it.
    EXPECT_GT(quadsSeen, 100u);
}

// Far outside the window, yet within the 50000 points that the twin's large target covers on each
// side.
const Vec2 kFarAway(4000, 30000);
const auto kEvenFrames = [](int) { return kFrame; };
const auto kUnevenFrames = [](int frame) {
    // Frame 3 of every seven lasts two and a half frames and the others 0.6 to 1.0 of one: frame 4
    // takes 1.0, frame 5 takes 0.6. Steps joined together or split differently from the twin's
    // would show up in the bits.
    return (frame % 7 == 3 ? 2.5f : 0.6f + 0.1f * float(frame % 5)) * kFrame;
};
const auto kNothingThere = [](ParticleSystem&) {};

// Forty parked frames, two thirds of a second, are shorter than the longest life, so some
// particles from before may still be flying on return; after 400 they have been replaced many
// times over. The places just beside the window let particles drift into view while their emitter
// is still outside.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParkedParticles,
    testing::Values(
        ParkedCase{"SprayingBriefly", spraying(), 40, kFarAway, kEvenFrames, kNothingThere},
        ParkedCase{"SprayingLong", spraying(), 400, kFarAway, kEvenFrames, kNothingThere},
        ParkedCase{"SprayingLongAlongWithIt", grouped(spraying()), 400, kFarAway, kEvenFrames, kNothingThere},
        ParkedCase{
            "SprayingFromJustAboveTheWindow", spraying(), 300, {160, 700}, kUnevenFrames, kNothingThere},
        ParkedCase{"ThrownDownFromBelowTheWindowAndBack",
                   thrownDown(),
                   300,
                   {160, -40},
                   kEvenFrames,
                   kNothingThere,
                   false},
        ParkedCase{
            "CirclingJustBesideTheWindow", grouped(circling()), 300, {-100, 240}, kEvenFrames, kNothingThere},
        ParkedCase{"SprayingLongAtUnevenFrames", spraying(), 333, kFarAway, kUnevenFrames, kNothingThere},
        ParkedCase{"CirclingLong", circling(), 300, kFarAway, kUnevenFrames, kNothingThere},
        ParkedCase{"SprayingFewerThere", grouped(spraying()), 250, kFarAway, kEvenFrames,
                   [](ParticleSystem& system) {
                       // Lowers the total while up to 80 particles may be alive.
                       system.setTotalParticles(30);
                       // Sixty seconds outlast the whole run of 30 + 250 + 40 frames, a little
                       // over five seconds, so emission does not end within it.
                       system.setDuration(60);
                   }},
        ParkedCase{"CirclingThenStoppedThere", grouped(circling()), 200, kFarAway, kEvenFrames,
                   [](ParticleSystem& system) { system.stopSystem(); }},
        ParkedCase{"SprayingStartedOverThere", spraying(), 260, kFarAway, kUnevenFrames,
                   [](ParticleSystem& system) { system.resetSystem(); }}),
    [](const testing::TestParamInfo<ParkedCase>& info) { return std::string(info.param.name); });

}  // namespace
