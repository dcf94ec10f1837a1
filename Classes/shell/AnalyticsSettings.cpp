/*
 * Answers with the build's collection address until an override replaces it, and passes the
 * identifiers on from the build settings.
 */
#include "shell/AnalyticsSettings.h"

#include <optional>

namespace AnalyticsSettings {

namespace {

// No value means no override; an override with an empty string still counts as one and hides the
// built-in address.
std::optional<std::string>& overridden() {
    static std::optional<std::string> address;
    return address;
}

std::string withDefaultScheme(std::string address) {
    // Empty stays empty, so a missing address does not turn into a bare scheme.
    if (address.empty() || address.find("://") != std::string::npos)
        return address;
    return "https://" + address;
}

}  // namespace

std::string collectionAddress() {
    return overridden() ? *overridden() : withDefaultScheme(BRENVIK_ANALYTICS_URL);
}

void overrideCollectionAddress(std::string address) {
    overridden() = std::move(address);
}

void resetCollectionAddress() {
    overridden().reset();
}

std::string propertyId() {
    return BRENVIK_ANALYTICS_PROPERTY;
}

std::string packageId() {
    return BRENVIK_PACKAGE_ID;
}

}  // namespace AnalyticsSettings
