/*
 * Loads particle systems through the toolkit on a running scene: a plist that exists gives a child
 * of the given parent that emits as frames pass, one that does not gives null.
 */
#include <gtest/gtest.h>

#include "captured_log.h"
#include "engine/base/log.h"
#include "toolkit/QelParticle.h"
#include "toolkit_stage.h"

namespace {

using QelParticleTest = toolkit_testing::ToolkitStage;

TEST_F(QelParticleTest, ParticleAddPlacesTheSystemInItsParent) {
    engine::ParticleSystem* water = QelParticle::particleAdd(scene_, "WaterParticle.plist", 50, 60);

    ASSERT_NE(water, nullptr);
    EXPECT_EQ(water->getParent(), scene_);
    EXPECT_EQ(water->getPosition(), engine::Vec2(50, 60));
    EXPECT_EQ(water->getZOrder(), 0);
    // Particles are emitted as frames pass, so the count waits for ten of them, 1/6 s.
    step(10);
    EXPECT_GT(water->getParticleCount(), 0u);
}

TEST_F(QelParticleTest, AMissingFileGivesNullAndAddsNothing) {
    testing_support::CapturedLog log;

    EXPECT_EQ(QelParticle::particleAdd(scene_, "no_such_particles.plist", 0, 0), nullptr);

    EXPECT_EQ(scene_->getChildrenCount(), 0u);
}

TEST_F(QelParticleTest, ParticleChangeOnlyReportsThatItIsNotImplemented) {
    testing_support::CapturedLog log;
    const int assertionsBefore = engine::assertionCount();

    QelParticle::particleChange("WaterParticle.plist");

    // The counter may already hold earlier assertions, so the call is judged by a rise of one.
    EXPECT_EQ(engine::assertionCount(), assertionsBefore + 1);
    EXPECT_EQ(log.countContaining("QelParticle: particle change not implemented."), 1);
}

}  // namespace
