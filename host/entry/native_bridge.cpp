// The native methods of the host's class org.brenvik.throatdoctor.NativeBridge (host/java_classes.h). The
// host calls them on the renderer's thread, which is the engine's main thread, where the globals live.

#include <jni.h>

#include <string>

#include "engine/base/log.h"
#include "host/ad_availability.h"
#include "host/decimal_text.h"
#include "host/message_box.h"
#include "shell/AppGlobals.h"

namespace {

// The text of a Java string; null reads as empty.
std::string textOf(JNIEnv* env, jstring text) {
    if (!text)
        return {};
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars)
        return {};
    std::string copy(chars);
    env->ReleaseStringUTFChars(text, chars);
    return copy;
}

}  // namespace

// The host tells the height the scenes are to fill from now on, in per cent of the window less one.
extern "C" JNIEXPORT void JNICALL Java_org_brenvik_throatdoctor_NativeBridge_ScaleMyView(JNIEnv* env, jclass,
                                                                                         jstring percent) {
    const int n = brenvik::decimalTextToInt(textOf(env, percent));
    engine::log("%d View Scale", n);
    // In float, so that the largest int does not overflow.
    ScalePixels = static_cast<float>(n) + 1.0f;
    IsScaleWithAnimation = true;
}

extern "C" JNIEXPORT void JNICALL Java_org_brenvik_throatdoctor_NativeBridge_isAdColonyAdAvailable(JNIEnv*,
                                                                                                   jclass) {
    brenvik::showMessageBox("AdColony ad Available", "AdColony ad Available");
    brenvik::storeAdColonyAdAvailable(true);
}

extern "C" JNIEXPORT void JNICALL Java_org_brenvik_throatdoctor_NativeBridge_AdColonyVideoShown(JNIEnv*,
                                                                                                jclass) {
    brenvik::showMessageBox("AdColony Video Compelte", "AdColony Video Compelte");
    brenvik::storeAdColonyAdAvailable(false);
}
