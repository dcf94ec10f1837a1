/*
 * Reads the game's particle property lists as XML and checks their values without running an
 * engine. The names come from the manifest's particles group or are written out in a test;
 * readPlist turns a file into two maps from key to text and from key to element name, and the
 * tests compare numbers taken from them. Some limits are derived from several values together,
 * such as how many particles a burst emits or how high a bubble climbs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <string>

#include "asset_manifest.h"

namespace {

namespace fs = std::filesystem;

// The keys a particle-designer property list carries, whichever emitter it uses.
const char* const kDesignerKeys[] = {
    "maxParticles",
    "angle",
    "angleVariance",
    "duration",
    "blendFuncSource",
    "blendFuncDestination",
    "startColorRed",
    "startColorGreen",
    "startColorBlue",
    "startColorAlpha",
    "startColorVarianceRed",
    "startColorVarianceGreen",
    "startColorVarianceBlue",
    "startColorVarianceAlpha",
    "finishColorRed",
    "finishColorGreen",
    "finishColorBlue",
    "finishColorAlpha",
    "finishColorVarianceRed",
    "finishColorVarianceGreen",
    "finishColorVarianceBlue",
    "finishColorVarianceAlpha",
    "startParticleSize",
    "startParticleSizeVariance",
    "finishParticleSize",
    "finishParticleSizeVariance",
    "emitterType",
    "gravityx",
    "gravityy",
    "speed",
    "speedVariance",
    "radialAcceleration",
    "radialAccelVariance",
    "tangentialAcceleration",
    "tangentialAccelVariance",
    "maxRadius",
    "maxRadiusVariance",
    "minRadius",
    "minRadiusVariance",
    "rotatePerSecond",
    "rotatePerSecondVariance",
    "particleLifespan",
    "particleLifespanVariance",
    "sourcePositionx",
    "sourcePositiony",
    "sourcePositionVariancex",
    "sourcePositionVariancey",
    "rotationStart",
    "rotationStartVariance",
    "rotationEnd",
    "rotationEndVariance",
    "textureFileName",
    "positionType",
};

// Both maps are filled together and hold the same keys. Values stay as text until number()
// converts them, so strings and numbers can share one map.
struct Plist {
    std::map<std::string, std::string> values;  // key to the text of its value
    std::map<std::string, std::string> kinds;   // key to its element: real, integer, string

    // Throws when the key is absent or its text does not begin with a number, which ends the
    // running test as a failure.
    double number(const std::string& key) const { return std::stod(values.at(key)); }
};

// A file that cannot be parsed is reported here, but reading goes on: pugixml's null nodes can be
// walked without harm, so the result may simply lack keys. If a key occurs twice, the later value
// wins.
Plist readPlist(const fs::path& file) {
    Plist plist;
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_file(file.c_str());
    EXPECT_TRUE(parsed) << file << ": " << parsed.description();
    const pugi::xml_node dict = document.child("plist").child("dict");
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        // A property list has no element that joins a key to its value; the value is just the node
        // after the key. pugixml's default parsing drops comments and blank text between elements,
        // so that node is the value element.
        const pugi::xml_node value = key.next_sibling();
        plist.values[key.text().get()] = value.text().get();
        plist.kinds[key.text().get()] = value.name();
    }
    return plist;
}

std::vector<std::string> systemNames() {
    std::vector<std::string> names;
    const asset_test::Groups manifest = asset_test::readManifest();
    // at() throws if the manifest has no such group. The group also holds files other than
    // property lists, hence the filter on the ending.
    for (const std::string& name : manifest.at("particles")) {
        if (name.ends_with(".plist")) {
            names.push_back(name);
        }
    }
    return names;
}

TEST(Particles, TheGameLoadsSixSystems) {
    EXPECT_EQ(systemNames().size(), 6u);
}

TEST(Particles, EverySystemCarriesTheDesignerKeysAndATextureOfItsOwn) {
    for (const std::string& name : systemNames()) {
        const Plist plist = readPlist(asset_test::assetDir() / name);
        for (const char* key : kDesignerKeys) {
            EXPECT_TRUE(plist.values.contains(key)) << name << " lacks " << key;
        }
        // The loop above only records a missing key and goes on. This one has to stop the test,
        // because at() on the next line would throw without it.
        ASSERT_TRUE(plist.values.contains("textureFileName")) << name;
        const std::string& texture = plist.values.at("textureFileName");
        EXPECT_EQ(plist.kinds.at("textureFileName"), "string") << name;
        EXPECT_TRUE(fs::is_regular_file(asset_test::assetDir() / texture))
            << name << ": no texture " << texture;
        EXPECT_EQ(plist.kinds.at("maxParticles"), "integer") << name;
        EXPECT_GT(plist.number("maxParticles"), 0) << name;
        EXPECT_GT(plist.number("particleLifespan"), 0) << name;
    }
}

TEST(Particles, BurstsEndSoonAndShowManyParticlesAtOnce) {
    for (const char* name : {"Tool_Complete.plist", "tube_particle.plist"}) {
        const Plist plist = readPlist(asset_test::assetDir() / name);
        const double duration = plist.number("duration");
        EXPECT_GT(duration, 0) << name;
        EXPECT_LE(duration, 0.5) << name;
        // The emitter makes maxParticles a lifespan; a short burst has to fit enough of them.
        const double emitted = plist.number("maxParticles") / plist.number("particleLifespan") * duration;
        // For example, 100 particles with a lifespan of 1 second over a duration of 0.25 seconds
        // make 25, which just passes.
        EXPECT_GE(emitted, 25) << name;
    }
}

TEST(Particles, AmbientAndToolSystemsRunUntilTheGameMovesThemAway) {
    // A duration of -1 is the format's mark for a system that emits without end, so it is compared
    // exactly and not as a length of time.
    for (const char* name : {"Brenvik_Small_Bubble_Partical.plist", "yellowWireTail.plist",
                             "WaterParticle.plist", "make_dry_particle.plist"}) {
        EXPECT_EQ(readPlist(asset_test::assetDir() / name).number("duration"), -1) << name;
    }
}

TEST(Particles, WaterFallsFreelyAndTheLaserTailStaysWithTheLaser) {
    const std::map<std::string, int> positionTypes = {{"WaterParticle.plist", 0},
                                                      {"yellowWireTail.plist", 2}};
    for (const auto& [name, type] : positionTypes) {
        EXPECT_EQ(readPlist(asset_test::assetDir() / name).number("positionType"), type) << name;
    }
}

TEST(Particles, BubblesRiseFromTheBottomAcrossTheWholeWidth) {
    const Plist bubbles = readPlist(asset_test::assetDir() / "Brenvik_Small_Bubble_Partical.plist");
    // The system stands where the file puts it, in points of the 320 by 480 window; its spread is in units
    // of the 768 wide canvas.
    EXPECT_NEAR(bubbles.number("sourcePositionx"), 160, 1);
    // With y pointing up, zero or less puts the source on or under the window's bottom edge.
    EXPECT_LE(bubbles.number("sourcePositiony"), 0);
    // The variance applies to both sides of the source, so half of 768 is the least that reaches
    // across the canvas.
    EXPECT_GE(bubbles.number("sourcePositionVariancex"), 384);
    EXPECT_NEAR(bubbles.number("angle"), 90, 15);
    // Distance under constant acceleration, v * t + g * t * t / 2, with the means and not the
    // variances. A speed of 150 over 6 seconds without gravity gives exactly 900; a negative
    // gravityy lowers the result.
    const double rise = bubbles.number("speed") * bubbles.number("particleLifespan") +
                        bubbles.number("gravityy") * bubbles.number("particleLifespan") *
                            bubbles.number("particleLifespan") / 2;
    EXPECT_GE(rise, 900) << "a bubble should rise most of the 1024 high canvas";
}

}  // namespace
