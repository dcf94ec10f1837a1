#pragma once

#include <string>

// Where the title screen's app-view hit goes, and the identifiers it carries. All three are build settings
// (BRENVIK_ANALYTICS_URL, BRENVIK_ANALYTICS_PROPERTY, BRENVIK_PACKAGE_ID); the desktop launcher may name
// another collection address for a run. Without an address the hit is built and logged but not sent: the
// protocol it speaks is no longer served by the service it was made for, and the game is for children.
namespace AnalyticsSettings {

// "scheme://host[:port]", or empty when the hit goes nowhere. A built-in address without a scheme is
// https; one the launcher names is used as given.
std::string collectionAddress();
void overrideCollectionAddress(std::string address);
// Back to the built-in address.
void resetCollectionAddress();

std::string propertyId();
std::string packageId();

}  // namespace AnalyticsSettings
