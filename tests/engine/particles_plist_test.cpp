#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>

#include "captured_log.h"
#include "engine/base/resources.h"
#include "engine/particles/particle_system.h"
#include "forged_picture.h"
#include "particles/particle_plist.h"
#include "scratch_folder.h"

namespace {

using engine::BlendMode;
using engine::EmitterMode;
using engine::ParticleConfig;
using engine::PositionType;
using engine::particles::particleConfigFromPlist;

std::string plist(const std::string& entries) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + entries +
           "</dict></plist>";
}

std::string real(const std::string& key, double value) {
    return "<key>" + key + "</key><real>" + std::to_string(value) + "</real>";
}

std::string text(const std::string& key, const std::string& value) {
    return "<key>" + key + "</key><string>" + value + "</string>";
}

ParticleConfig parsed(const std::string& xml) {
    std::string error;
    const std::optional<ParticleConfig> config = particleConfigFromPlist(xml, error);
    EXPECT_TRUE(config) << error;
    return config.value_or(ParticleConfig{});
}

TEST(ParticlePlist, ReadsAGravityEmitter) {
    const ParticleConfig config = parsed(
        plist(real("maxParticles", 110) + real("emitterType", 0) + real("particleLifespan", 0.5) +
              real("angle", 270) + real("speed", 360) + real("gravityy", -700) + real("sourcePositionx", 12) +
              real("sourcePositionVariancex", 16) + real("startColorRed", 0.5) + real("finishColorAlpha", 0) +
              real("finishParticleSize", 14) + real("rotationEndVariance", 30) +
              real("blendFuncSource", 770) + real("blendFuncDestination", 1) +
              "<key>rotationIsDir</key><true/>" + text("textureFileName", "Particle_Drop.png")));
    EXPECT_EQ(config.mode, EmitterMode::Gravity);
    EXPECT_EQ(config.maxParticles, 110);
    EXPECT_FLOAT_EQ(config.emissionRate(), 220);
    EXPECT_FLOAT_EQ(config.angle, 270);
    EXPECT_FLOAT_EQ(config.speed, 360);
    EXPECT_EQ(config.gravity, engine::Vec2(0, -700));
    EXPECT_EQ(config.sourcePosition, engine::Vec2(12, 0));
    EXPECT_FLOAT_EQ(config.sourcePositionVariance.x, 16);
    EXPECT_FLOAT_EQ(config.startColor.r, 0.5f);
    EXPECT_FLOAT_EQ(config.endColor.a, 0);
    EXPECT_FLOAT_EQ(config.endSize, 14);
    EXPECT_FLOAT_EQ(config.endSpinVariance, 30);
    EXPECT_TRUE(config.rotationIsDirection);
    EXPECT_EQ(config.blend, BlendMode::Additive);
    EXPECT_EQ(config.textureFileName, "Particle_Drop.png");
}

TEST(ParticlePlist, ReadsARadialEmitter) {
    const ParticleConfig config = parsed(plist(
        real("maxParticles", 50) + "<key>emitterType</key><integer>1</integer>" + real("maxRadius", 120) +
        real("minRadius", 10) + real("rotatePerSecond", 90) + real("rotatePerSecondVariance", 5) +
        "<key>positionType</key><integer>2</integer>" + real("blendFuncDestination", 771)));
    EXPECT_EQ(config.mode, EmitterMode::Radial);
    EXPECT_FLOAT_EQ(config.startRadius, 120);
    EXPECT_FLOAT_EQ(config.endRadius, 10);
    EXPECT_FLOAT_EQ(config.spinPerSecond, 90);
    EXPECT_FLOAT_EQ(config.spinPerSecondVariance, 5);
    EXPECT_EQ(config.positionType, PositionType::Grouped);
    EXPECT_EQ(config.blend, BlendMode::Normal);
}

TEST(ParticlePlist, KeysLeftOutTakeTheDocumentedDefaults) {
    const ParticleConfig config = parsed(plist(real("maxParticles", 8)));
    const ParticleConfig defaults;
    EXPECT_EQ(config.maxParticles, 8);
    EXPECT_EQ(config.mode, EmitterMode::Gravity);
    EXPECT_FLOAT_EQ(config.duration, ParticleConfig::kDurationInfinity);
    EXPECT_FLOAT_EQ(config.life, defaults.life);
    EXPECT_FLOAT_EQ(config.emissionRate(), 8 / defaults.life);
    EXPECT_FLOAT_EQ(config.startSize, defaults.startSize);
    EXPECT_FLOAT_EQ(config.endSize, ParticleConfig::kSizeOfStart);
    EXPECT_EQ(config.startColor, defaults.startColor);
    EXPECT_EQ(config.positionType, PositionType::Free);
    EXPECT_EQ(config.blend, BlendMode::Normal);
    EXPECT_TRUE(config.textureFileName.empty());
}

TEST(ParticlePlist, TooManyParticlesAreHeldWithALogLine) {
    testing_support::CapturedLog log;
    EXPECT_EQ(parsed(plist(real("maxParticles", 5e8))).maxParticles, ParticleConfig::kMostParticles);
    EXPECT_EQ(log.countContaining("maxParticles"), 1);
}

struct DamagedCase {
    const char* name;
    std::string xml;
    const char* reason;  // part of the error text
};

// Names the case in test output.
void PrintTo(const DamagedCase& c, std::ostream* out) {
    *out << c.name;
}

class DamagedPlist : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedPlist, YieldsNoConfigurationAndSaysWhy) {
    std::string error;
    EXPECT_FALSE(particleConfigFromPlist(GetParam().xml, error));
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

const std::string kValidStart = "<plist><dict>" + real("maxParticles", 10);

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedPlist,
    testing::Values(
        DamagedCase{"truncated", plist(real("maxParticles", 10) + real("angle", 90)).substr(0, 90), "XML"},
        DamagedCase{"not_xml", "maxParticles = 10", "XML"}, DamagedCase{"empty", "", "XML"},
        DamagedCase{"no_dictionary", "<plist><array/></plist>", "<dict>"},
        DamagedCase{"missing_max_particles", plist(real("angle", 90)), "maxParticles is missing"},
        DamagedCase{"no_particles", plist(real("maxParticles", 0)), "below 1"},
        DamagedCase{"max_particles_as_text", plist(text("maxParticles", "many")), "maxParticles"},
        DamagedCase{"number_as_text", kValidStart + text("angle", "90") + "</dict></plist>", "angle"},
        DamagedCase{"unreadable_number", kValidStart + "<key>speed</key><real>1.5x</real></dict></plist>",
                    "speed"},
        DamagedCase{"not_a_number", kValidStart + "<key>speed</key><real>nan</real></dict></plist>", "speed"},
        DamagedCase{"infinite", kValidStart + "<key>speed</key><real>1e999</real></dict></plist>", "speed"},
        DamagedCase{"too_large_for_a_float", kValidStart + real("gravityy", 1e300) + "</dict></plist>",
                    "gravityy"},
        DamagedCase{"dictionary_for_a_number", kValidStart + "<key>angle</key><dict/></dict></plist>",
                    "angle"},
        DamagedCase{"unknown_emitter", kValidStart + real("emitterType", 3) + "</dict></plist>",
                    "emitterType"},
        DamagedCase{"unknown_position_type", kValidStart + real("positionType", 7) + "</dict></plist>",
                    "positionType"},
        DamagedCase{"texture_name_as_number", kValidStart + real("textureFileName", 4) + "</dict></plist>",
                    "textureFileName"},
        DamagedCase{"key_without_value", kValidStart + "<key>angle</key></dict></plist>", "angle"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParticleFile, EveryParticleFileOfTheGameLoads) {
    for (const char* file :
         {"Brenvik_Small_Bubble_Partical.plist", "Tool_Complete.plist", "WaterParticle.plist",
          "tube_particle.plist", "make_dry_particle.plist", "yellowWireTail.plist"}) {
        engine::RefPtr<engine::ParticleSystem> system = engine::ParticleSystem::create(file);
        ASSERT_NE(system.get(), nullptr) << file;
        EXPECT_GT(system->getTotalParticles(), 0u) << file;
        EXPECT_NE(system->getTexture(), nullptr) << file;
    }
}

class ParticleFileOnDisk : public testing::Test {
  protected:
    void SetUp() override {
        saved_ = engine::Resources::shared().searchDirectories();
        engine::Resources::shared().setSearchDirectories({folder_.path().string()});
    }
    void TearDown() override { engine::Resources::shared().setSearchDirectories(saved_); }
    void write(const std::string& name, const std::string& content) {
        std::ofstream(folder_ / name) << content;
    }

    testing_support::ScratchFolder folder_;
    std::vector<std::string> saved_;
};

TEST_F(ParticleFileOnDisk, AMissingOrDamagedFileIsLoggedAndYieldsNoSystem) {
    testing_support::CapturedLog log;
    write("Cut.plist", plist(real("maxParticles", 10)).substr(0, 60));
    EXPECT_EQ(engine::ParticleSystem::create("Cut.plist"), nullptr);
    EXPECT_EQ(engine::ParticleSystem::create("Nowhere.plist"), nullptr);
    EXPECT_EQ(log.countContaining("Cut.plist is damaged"), 1);
    EXPECT_EQ(log.countContaining("Nowhere.plist"), 2);  // the lookup's line and the system's
}

TEST_F(ParticleFileOnDisk, AMissingTextureFallsBackToTheRoundDot) {
    testing_support::CapturedLog log;
    write("Lost.plist", plist(real("maxParticles", 10) + text("textureFileName", "NoSuchDrop.png")));
    write("Plain.plist", plist(real("maxParticles", 10)));
    engine::RefPtr<engine::ParticleSystem> lost = engine::ParticleSystem::create("Lost.plist");
    engine::RefPtr<engine::ParticleSystem> plain = engine::ParticleSystem::create("Plain.plist");
    ASSERT_NE(lost.get(), nullptr);
    ASSERT_NE(plain.get(), nullptr);
    EXPECT_EQ(lost->getTexture(), plain->getTexture());
    EXPECT_FALSE(lost->getTexture()->isPlaceholder());
    EXPECT_EQ(log.countContaining("NoSuchDrop.png"), 1);
}

TEST_F(ParticleFileOnDisk, AnEmbeddedPictureIsUsedWhenNoFileIsNamed) {
    // A 1 x 1 red PNG.
    const std::string png =
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==";
    write("Embedded.plist", plist(real("maxParticles", 4) + text("textureImageData", png)));
    write("Zipped.plist",
          plist(real("maxParticles", 4) + text("textureImageData", "H4sIAAAAAAAAA2NgAAAAAP//AwA=")));
    engine::RefPtr<engine::ParticleSystem> embedded = engine::ParticleSystem::create("Embedded.plist");
    ASSERT_NE(embedded.get(), nullptr);
    EXPECT_EQ(embedded->getTexture()->getPixelsWide(), 1);
    EXPECT_EQ(embedded->getTexture()->image().pixelAt(0, 0), engine::Color4B(255, 0, 0, 255));
    testing_support::CapturedLog log;
    engine::RefPtr<engine::ParticleSystem> zipped = engine::ParticleSystem::create("Zipped.plist");
    ASSERT_NE(zipped.get(), nullptr);
    EXPECT_EQ(log.countContaining("gzip"), 1);
    EXPECT_GT(zipped->getTexture()->getPixelsWide(), 1);
}

TEST_F(ParticleFileOnDisk, AnEmbeddedPictureOfAHugeSizeIsRefusedFromItsHeader) {
    write("Huge.plist",
          plist(real("maxParticles", 4) + text("textureImageData", testing_support::kForgedHugePngBase64)));
    write("Plain.plist", plist(real("maxParticles", 4)));
    testing_support::CapturedLog log;
    engine::RefPtr<engine::ParticleSystem> huge = engine::ParticleSystem::create("Huge.plist");
    engine::RefPtr<engine::ParticleSystem> plain = engine::ParticleSystem::create("Plain.plist");
    ASSERT_NE(huge.get(), nullptr);
    EXPECT_EQ(huge->getTexture(), plain->getTexture());  // the round dot
    EXPECT_EQ(log.countContaining("the picture embedded in Huge.plist cannot be used (the picture declares "
                                  "65535 by 65535 pixels"),
              1);
}

}  // namespace
