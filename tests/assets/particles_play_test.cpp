// Plays the game's particle files in the engine, drawn headless, as the scenes show them: scaled by
// W/768 and H/1024 on the 320 by 480 window.

#include <gtest/gtest.h>

#include <string>

#include "captured_log.h"
#include "engine/particles/particle_system.h"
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

}  // namespace
