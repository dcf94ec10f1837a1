// Plays the game's particle files in the engine, drawn headless, as the scenes show them: scaled by
// W/768 and H/1024 on the 320 by 480 window. The shower's water, parked off the window between uses as the
// surgery scene parks it, shows on its return what it would have shown had it never been left out.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "captured_log.h"
#include "engine/base/random.h"
#include "engine/particles/particle_system.h"
#include "engine/render/render_queue.h"
#include "engine/scene/layer.h"
#include "headless_director.h"

namespace {

using engine::Color4B;

constexpr int kFramesASecond = 60;
const Color4B kBackdrop(40, 30, 60, 255);

struct Played {
    engine::ParticleSystem* system = nullptr;
    int litPixels = 0;  // pixels of the window that are not the backdrop
};

class ParticlesInTheEngine : public testing::Test {
  protected:
    // Shows the system over a plain backdrop (at the window's centre unless it keeps its file's place) and
    // lets it run for `seconds`.
    Played play(const std::string& file, float seconds, bool keepFilePosition = false) {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::LayerColor::create(kBackdrop));
        Played played;
        played.system = engine::ParticleSystem::create(file);
        if (played.system == nullptr) {
            ADD_FAILURE() << file << " does not load";
            return played;
        }
        played.system->setScaleX(320.0f / 768);
        played.system->setScaleY(480.0f / 1024);
        if (!keepFilePosition) {
            played.system->setPosition(160, 240);
        }
        scene->addChild(played.system);
        director_.show(scene);
        director_.step(int(seconds * kFramesASecond));
        const engine::Image picture = director_.picture();
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const Color4B pixel = picture.pixelAt(x, y);
                played.litPixels +=
                    pixel.r != kBackdrop.r || pixel.g != kBackdrop.g || pixel.b != kBackdrop.b;
            }
        }
        return played;
    }

    testing_support::CapturedLog log_;
    testing_support::HeadlessDirector director_;
};

TEST_F(ParticlesInTheEngine, BurstsShowAndThenFinish) {
    for (const char* file : {"Tool_Complete.plist", "tube_particle.plist"}) {
        Played early = play(file, 0.2f);
        ASSERT_NE(early.system, nullptr);
        EXPECT_GE(early.system->getParticleCount(), 25u) << file;
        EXPECT_GT(early.litPixels, 400) << file;
        director_.step(3 * kFramesASecond);
        EXPECT_TRUE(early.system->isFinished()) << file;
    }
    EXPECT_TRUE(log_.lines().empty()) << log_.lines().front();
}

TEST_F(ParticlesInTheEngine, ToolSystemsKeepEmittingWhileTheToolIsHeld) {
    for (const char* file : {"WaterParticle.plist", "make_dry_particle.plist", "yellowWireTail.plist"}) {
        Played played = play(file, 4);
        ASSERT_NE(played.system, nullptr);
        EXPECT_TRUE(played.system->isActive()) << file;
        EXPECT_GE(played.system->getParticleCount(), played.system->getTotalParticles() / 2) << file;
        EXPECT_GT(played.litPixels, 300) << file;
    }
    EXPECT_TRUE(log_.lines().empty()) << log_.lines().front();
}

TEST_F(ParticlesInTheEngine, BubblesFillTheWindowFromWhereTheirFilePutsThem) {
    Played bubbles = play("Brenvik_Small_Bubble_Partical.plist", 8, true);
    ASSERT_NE(bubbles.system, nullptr);
    EXPECT_TRUE(bubbles.system->isActive());
    EXPECT_GE(bubbles.system->getParticleCount(), 20u);
    EXPECT_GT(bubbles.litPixels, 320 * 480 / 50);
    EXPECT_TRUE(log_.lines().empty()) << log_.lines().front();
}

// The shower's water as the surgery scene makes it: scaled to the window, its particles left where they
// were emitted, at the instruments' parking point until it is used.
engine::RefPtr<engine::ParticleSystem> showerWater(engine::Vec2 parked) {
    engine::Random::shared().seed(11);
    engine::RefPtr<engine::ParticleSystem> water(engine::ParticleSystem::create("WaterParticle.plist"));
    if (water) {
        water->setScaleX(320.0f / 768);
        water->setScaleY(480.0f / 1024);
        water->setPositionType(engine::PositionType::Free);
        water->setPosition(parked);
    }
    return water;
}

std::vector<engine::RenderVertex> drawnOn(engine::ParticleSystem& system, engine::Size target) {
    engine::RenderQueue queue;
    queue.begin(engine::AffineTransform::identity(), target);
    system.visit(queue, engine::AffineTransform::identity());
    return queue.vertices();
}

bool sameQuads(const std::vector<engine::RenderVertex>& a, const std::vector<engine::RenderVertex>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.position.x == y.position.x && x.position.y == y.position.y && x.color == y.color &&
               x.texCoord.x == y.texCoord.x && x.texCoord.y == y.texCoord.y;
    });
}

// Two showers of one seed go through the same frames: parked at the instruments' place (416, 4688), then
// dragged over the mouth and parked again, then back. One is always drawn on the window, where parked it
// builds no quads; the other, while parked, on a target so large that it builds them all. In view, both
// show the same quads on the window to the bit.
TEST(ParkedShowerWater, ShowsOnItsReturnWhatItWouldHaveShownHadItNeverBeenLeftOut) {
    const engine::Vec2 parked(1000 * 320.0f / 768, 10000 * 480.0f / 1024);
    const engine::Size window(320, 480), everywhere(1e6f, 1e6f);
    engine::RefPtr<engine::ParticleSystem> culled = showerWater(parked), drawn = showerWater(parked);
    ASSERT_TRUE(culled && drawn);
    struct Stretch {
        int frames;
        bool inView;
    };
    std::size_t parkedQuads = 0;
    int framesInView = 0;
    for (const Stretch stretch : {Stretch{90, false}, {45, true}, {60, false}, {45, true}}) {
        for (int frame = 0; frame < stretch.frames; ++frame) {
            const engine::Vec2 at = stretch.inView ? engine::Vec2(120 + frame, 200 + frame / 2.0f) : parked;
            for (engine::ParticleSystem* shower : {culled.get(), drawn.get()}) {
                shower->setPosition(at);
                shower->update(1.0f / kFramesASecond);
            }
            const std::vector<engine::RenderVertex> shown = drawnOn(*culled, window);
            if (!stretch.inView) {
                // Its water lies where it fell: only before it was ever used is none of it in view.
                if (framesInView == 0) {
                    EXPECT_TRUE(shown.empty()) << "parked, it builds no quads";
                }
                parkedQuads += drawnOn(*drawn, everywhere).size() / 4;
                continue;
            }
            ++framesInView;
            ASSERT_FALSE(shown.empty());
            ASSERT_TRUE(sameQuads(shown, drawnOn(*drawn, window))) << "frame " << frame << " back in view";
        }
    }
    EXPECT_GT(parkedQuads, 1000u) << "the water keeps flowing while parked";
    EXPECT_EQ(framesInView, 90);
}

}  // namespace
