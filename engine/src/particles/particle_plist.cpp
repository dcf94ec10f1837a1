/*
 * Builds a ParticleConfig from a property list, either given as text or loaded from a resource
 * file. The text is parsed into a dictionary, and a ConfigReader then copies its values into a
 * configuration that starts out with its defaults, so a missing optional key changes nothing. The
 * reader holds on to the first error and turns every later read into a no-op, which lets the read
 * functions run one after another with a single check at the end. A configuration with any error
 * is dropped whole.
 */
#include "particles/particle_plist.h"

#include <array>
#include <cmath>
#include <variant>

#include "engine/base/log.h"
#include "engine/base/resources.h"
#include "particles/property_list.h"

namespace engine::particles {
namespace {

constexpr double kGlOne = 1;  // GL_ONE as a blend factor: light is added

// Pairs a key of the file with the member it fills, through a pointer to member, so that one loop
// can serve every plain number.
struct FloatKey {
    const char* key;
    float ParticleConfig::*field;
};

// The file's terms differ from the configuration's. maxRadius fills startRadius and minRadius
// endRadius, so a radial particle travels from the maximum to the minimum; rotatePerSecond fills
// spinPerSecond, which the emitter uses to turn a radial particle around the centre, while
// rotationStart and rotationEnd spin the particle itself.
constexpr std::array kFloatKeys = {
    FloatKey{"duration", &ParticleConfig::duration},
    FloatKey{"particleLifespan", &ParticleConfig::life},
    FloatKey{"particleLifespanVariance", &ParticleConfig::lifeVariance},
    FloatKey{"angle", &ParticleConfig::angle},
    FloatKey{"angleVariance", &ParticleConfig::angleVariance},
    FloatKey{"startParticleSize", &ParticleConfig::startSize},
    FloatKey{"startParticleSizeVariance", &ParticleConfig::startSizeVariance},
    FloatKey{"finishParticleSize", &ParticleConfig::endSize},
    FloatKey{"finishParticleSizeVariance", &ParticleConfig::endSizeVariance},
    FloatKey{"rotationStart", &ParticleConfig::startSpin},
    FloatKey{"rotationStartVariance", &ParticleConfig::startSpinVariance},
    FloatKey{"rotationEnd", &ParticleConfig::endSpin},
    FloatKey{"rotationEndVariance", &ParticleConfig::endSpinVariance},
    FloatKey{"speed", &ParticleConfig::speed},
    FloatKey{"speedVariance", &ParticleConfig::speedVariance},
    FloatKey{"radialAcceleration", &ParticleConfig::radialAcceleration},
    FloatKey{"radialAccelVariance", &ParticleConfig::radialAccelerationVariance},
    FloatKey{"tangentialAcceleration", &ParticleConfig::tangentialAcceleration},
    FloatKey{"tangentialAccelVariance", &ParticleConfig::tangentialAccelerationVariance},
    FloatKey{"maxRadius", &ParticleConfig::startRadius},
    FloatKey{"maxRadiusVariance", &ParticleConfig::startRadiusVariance},
    FloatKey{"minRadius", &ParticleConfig::endRadius},
    FloatKey{"minRadiusVariance", &ParticleConfig::endRadiusVariance},
    FloatKey{"rotatePerSecond", &ParticleConfig::spinPerSecond},
    FloatKey{"rotatePerSecondVariance", &ParticleConfig::spinPerSecondVariance},
};

struct PointKey {
    const char* prefix;  // followed by "x" and "y"
    Vec2 ParticleConfig::*field;
};

// The suffix is lower case and joined directly, so gravity is read from "gravityx" and "gravityy".
constexpr std::array kPointKeys = {
    PointKey{"sourcePosition", &ParticleConfig::sourcePosition},
    PointKey{"sourcePositionVariance", &ParticleConfig::sourcePositionVariance},
    PointKey{"gravity", &ParticleConfig::gravity},
};

struct ColorKey {
    const char* prefix;  // followed by "Red", "Green", "Blue" and "Alpha"
    Color4F ParticleConfig::*field;
};

constexpr std::array kColorKeys = {
    ColorKey{"startColor", &ParticleConfig::startColor},
    ColorKey{"startColorVariance", &ParticleConfig::startColorVariance},
    ColorKey{"finishColor", &ParticleConfig::endColor},
    ColorKey{"finishColorVariance", &ParticleConfig::endColorVariance},
};

// Reads the plist's values into a configuration, stopping at the first that is of the wrong kind.
class ConfigReader {
  public:
    explicit ConfigReader(const PropertyDictionary& values) : values_(values) {}

    bool has(const std::string& key) const { return values_.find(key) != values_.end(); }
    const std::string& error() const { return error_; }
    // The error text doubles as the failure flag, so a message passed to fail() must not be empty.
    bool failed() const { return !error_.empty(); }

    // Leaves `out` as it is when the key is missing.
    void number(const std::string& key, double& out) {
        const auto found = values_.find(key);
        if (failed() || found == values_.end())
            return;
        // get_if yields null for a value of another kind instead of throwing, so both a wrong kind
        // and a non-finite number end up in the error branch.
        if (const double* value = std::get_if<double>(&found->second); value && std::isfinite(*value)) {
            out = *value;
        } else {
            error_ = "key " + key + " is not a finite number";
        }
    }

    void number(const std::string& key, float& out) {
        // Starting from the present value means a missing key writes the same number back; a float
        // survives the trip through double exactly.
        double value = out;
        number(key, value);
        if (failed())
            return;
        // A finite double can still be beyond a float's range, as 1e39 is, so the value is tested
        // again once narrowed.
        if (!std::isfinite(static_cast<float>(value)))
            return fail("key " + key + " is too large");
        out = static_cast<float>(value);
    }

    void flag(const std::string& key, bool& out) {
        const auto found = values_.find(key);
        if (failed() || found == values_.end())
            return;
        if (const bool* value = std::get_if<bool>(&found->second)) {
            out = *value;
        } else if (const double* number = std::get_if<double>(&found->second)) {
            // A number is accepted as a flag too: 0 is false and anything else true.
            out = *number != 0;
        } else {
            error_ = "key " + key + " is not a boolean";
        }
    }

    void text(const std::string& key, std::string& out) {
        const auto found = values_.find(key);
        if (failed() || found == values_.end())
            return;
        if (const std::string* value = std::get_if<std::string>(&found->second)) {
            out = *value;
        } else {
            error_ = "key " + key + " is not a string";
        }
    }

    void fail(std::string error) {
        // Only the first error is kept, as later ones may merely follow from it.
        if (!failed())
            error_ = std::move(error);
    }

  private:
    // A reference, not a copy: the dictionary must outlive the reader.
    const PropertyDictionary& values_;
    std::string error_;
};

void readScalars(ConfigReader& reader, ParticleConfig& config) {
    for (const FloatKey& key : kFloatKeys)
        reader.number(key.key, config.*key.field);
    for (const PointKey& key : kPointKeys) {
        reader.number(std::string(key.prefix) + "x", (config.*key.field).x);
        reader.number(std::string(key.prefix) + "y", (config.*key.field).y);
    }
    // Channels are stored as they stand in the file, even outside 0 to 1; the emitter clamps each
    // start and end colour after applying its variance.
    for (const ColorKey& key : kColorKeys) {
        Color4F& color = config.*key.field;
        reader.number(std::string(key.prefix) + "Red", color.r);
        reader.number(std::string(key.prefix) + "Green", color.g);
        reader.number(std::string(key.prefix) + "Blue", color.b);
        reader.number(std::string(key.prefix) + "Alpha", color.a);
    }
    reader.flag("rotationIsDir", config.rotationIsDirection);
    reader.text("textureFileName", config.textureFileName);
    reader.text("textureImageData", config.textureImageData);
}

void readMaxParticles(ConfigReader& reader, ParticleConfig& config) {
    // The one key that must be present. Since number() passes over a missing key silently, its
    // absence has to be tested for here.
    if (!reader.has("maxParticles"))
        return reader.fail("maxParticles is missing");
    double count = 0;
    reader.number("maxParticles", count);
    if (reader.failed())
        return;
    if (count < 1)
        return reader.fail("maxParticles is below 1");
    // Too large a count is lowered and logged rather than refused. This comes before the cast
    // below, because converting a double that does not fit an int is undefined. A fraction is cut
    // off there, so 20.7 becomes 20.
    if (count > ParticleConfig::kMostParticles) {
        log("ParticleSystem: maxParticles %g held to %d", count, ParticleConfig::kMostParticles);
        count = ParticleConfig::kMostParticles;
    }
    config.maxParticles = static_cast<int>(count);
}

void readChoices(ConfigReader& reader, ParticleConfig& config) {
    // The 0 set beforehand is what a missing key means: gravity here, and likewise free for the
    // position type.
    double mode = 0;
    reader.number("emitterType", mode);
    if (mode != 0 && mode != 1)
        return reader.fail("emitterType is neither 0 (gravity) nor 1 (radial)");
    config.mode = mode == 0 ? EmitterMode::Gravity : EmitterMode::Radial;

    double positionType = 0;
    reader.number("positionType", positionType);
    if (positionType != 0 && positionType != 1 && positionType != 2) {
        return reader.fail("positionType is not 0 (free), 1 (relative) or 2 (grouped)");
    }
    // The file's number becomes the enumerator directly, so PositionType's values must keep
    // matching 0, 1 and 2. The test above has already refused fractions such as 1.5.
    config.positionType = static_cast<PositionType>(static_cast<int>(positionType));

    double destination = 0;
    reader.number("blendFuncDestination", destination);
    // Only the destination factor decides, and no value is an error: a missing key or any factor
    // other than 1 gives normal blending.
    config.blend = destination == kGlOne ? BlendMode::Additive : BlendMode::Normal;
}

}  // namespace

std::optional<ParticleConfig> particleConfigFromPlist(std::string_view xml, std::string& error) {
    const std::optional<PropertyDictionary> values = parsePropertyList(xml, error);
    if (!values)
        return std::nullopt;
    ConfigReader reader(*values);
    ParticleConfig config;
    // This order settles which error is reported when a file has several: the particle count
    // first, then the choices, then the remaining values.
    readMaxParticles(reader, config);
    readChoices(reader, config);
    readScalars(reader, config);
    if (reader.failed()) {
        error = reader.error();
        return std::nullopt;
    }
    return config;
}

// An unreadable file and a damaged one both return null; only the log tells them apart.
std::optional<ParticleConfig> loadParticleConfig(const std::string& fileName) {
    const std::optional<std::string> xml = Resources::shared().readFile(fileName);
    if (!xml) {
        log("ParticleSystem: no particle file %s", fileName.c_str());
        return std::nullopt;
    }
    std::string error;
    std::optional<ParticleConfig> config = particleConfigFromPlist(*xml, error);
    if (!config)
        log("ParticleSystem: %s is damaged: %s", fileName.c_str(), error.c_str());
    return config;
}

}  // namespace engine::particles
