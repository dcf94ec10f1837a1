/*
 * Turns each request of the game into a Java class, method name and signature, and hands it to the
 * host that is current at that moment. No answer comes back from these calls, so whether a video
 * ad is ready is read from the stored settings instead.
 */
#include "host/demo_class.h"

#include <string>

#include "host/ad_availability.h"
#include "host/host.h"
#include "host/java_classes.h"

namespace {

using brenvik::currentHost;
namespace java = brenvik::java;

constexpr const char* kNoArgumentsSignature = "()V";
// JniHost does not compare the arguments with the signature, so a call using this one must pass
// exactly one text.
constexpr const char* kOneTextSignature = "(Ljava/lang/String;)V";

// The host activity's static methods without arguments; what they answer is of no use to the game.
void callHostActivity(const char* name) {
    currentHost().callStatic({java::kHostActivityClass, name, java::kHostActivityAnswerSignature});
}

// The banner methods are instance methods: the static "getAd" has to supply the activity first,
// and the host then calls `name` on it.
void callOnBannerHolder(const char* name) {
    currentHost().callOnInstance({java::kHostActivityClass, "getAd", java::kHostActivityAnswerSignature},
                                 {java::kHostActivityClass, name, kNoArgumentsSignature});
}

}  // namespace

void demoClass::getInstance() {
    callHostActivity("getInstance");
}

void demoClass::QelPromotion_ShowMoreButton() {
    callHostActivity("showMore");
}

void demoClass::QelPromotion_HideMoreButton() {
    callHostActivity("hideMore");
}

void demoClass::QelPromotion_ShowHomeScreenPopup(bool onMainScreen) {
    // The flag travels in the choice of method, as neither method takes an argument.
    callHostActivity(onMainScreen ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::My_LanguageCodeIs(int languageId) {
    currentHost().callStatic({java::kHostActivityClass, "call_multilang", kOneTextSignature},
                             {std::to_string(languageId)});
}

void demoClass::ShowFullScreenAd() {
    currentHost().callStatic({java::kEngineActivityClass, "showInterstitialAd", kNoArgumentsSignature});
}

void demoClass::OpenMorePage() {
    currentHost().callStatic({java::kEngineActivityClass, "openMoreApps", kNoArgumentsSignature});
}

void demoClass::Show_Banner() {
    callOnBannerHolder("adshow");
}

void demoClass::Hide_Banner() {
    callOnBannerHolder("adhide");
}

void demoClass::ShowAdColonyAd() {
    currentHost().callStatic({java::kVideoAdActivityClass, "showAdColonyVideoAd", kNoArgumentsSignature});
}

bool demoClass::isAdcolonyAdAvailable() {
    return brenvik::storedAdColonyAdAvailable();
}

void demoClass::setMultiTouchOn(bool on) {
    // The flag goes out twice, in the method name and as text: true becomes multitouchon with
    // "true".
    currentHost().callStatic(
        {java::kSurfaceViewClass, on ? "multitouchon" : "multitouchoff", kOneTextSignature},
        {on ? "true" : "false"});
}
