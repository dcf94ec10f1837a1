// The property-list and particle reader: any text gives a configuration a system can run, or a reason.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "particles/particle_plist.h"
#include "particles/property_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::quietLog();
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto dictionary = engine::particles::parsePropertyList(xml, error);
    // The result and the error text must agree: a dictionary leaves the error empty, and a refusal
    // always names its reason.
    FUZZ_CHECK(dictionary.has_value() == error.empty());
    // Without this, a reason left by the first parse would satisfy the check below even if the
    // second reader gave none.
    error.clear();
    const auto config = engine::particles::particleConfigFromPlist(xml, error);
    if (!config) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    FUZZ_CHECK(config->maxParticles >= 1 && config->maxParticles <= engine::ParticleConfig::kMostParticles);
    FUZZ_CHECK(std::isfinite(config->duration) && std::isfinite(config->life) &&
               std::isfinite(config->speed));
    // NaN already fails the comparison with 0, so the finite check is there to refuse an infinite
    // rate.
    FUZZ_CHECK(config->emissionRate() >= 0 && std::isfinite(config->emissionRate()));
    return 0;
}
