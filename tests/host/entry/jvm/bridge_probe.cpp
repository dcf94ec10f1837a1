// The native side of org.brenvik.test.BridgeProbe: a library of its own, linked against the game's
// libbrenvik.so, so that the library under test stays as the Android host loads it. It reaches the
// bridge and the globals through libbrenvik.so's own symbols.

#include <jni.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"
#include "host/ad_dialog.h"
#include "host/demo_class.h"
#include "shell/AppGlobals.h"

namespace {

// Being a function-local static, the list is built on first use, so the log listener can append to
// it however early it runs. That listener fills it and drainLog empties it.
std::vector<std::string>& loggedLines() {
    static std::vector<std::string> lines;
    return lines;
}

using BridgeFunction = std::function<void(const std::string& argument)>;

// Puts the two globals that scalePixels and isScaleWithAnimation report back to 100 and false.
// They last as long as the process, so values set by one call are otherwise still there for the
// next test.
void resetViewScale() {
    ScalePixels = 100;
    IsScaleWithAnimation = false;
}

// Maps the name that Java passes to the call it stands for. Every entry takes the one string
// argument, and those whose target needs none ignore it. Switches are on only for exactly "true",
// so "TRUE" or "1" means off, and the language index goes through atoi, which gives 0 for text
// that does not start with a number.
const std::map<std::string, BridgeFunction, std::less<>>& bridgeFunctions() {
    static const std::map<std::string, BridgeFunction, std::less<>> functions = {
        {"getInstance", [](const std::string&) { demoClass::getInstance(); }},
        {"QelPromotion_ShowMoreButton", [](const std::string&) { demoClass::QelPromotion_ShowMoreButton(); }},
        {"QelPromotion_HideMoreButton", [](const std::string&) { demoClass::QelPromotion_HideMoreButton(); }},
        {"QelPromotion_ShowHomeScreenPopup",
         [](const std::string& on) { demoClass::QelPromotion_ShowHomeScreenPopup(on == "true"); }},
        {"My_LanguageCodeIs",
         [](const std::string& index) { demoClass::My_LanguageCodeIs(std::atoi(index.c_str())); }},
        {"ShowFullScreenAd", [](const std::string&) { demoClass::ShowFullScreenAd(); }},
        {"OpenMorePage", [](const std::string&) { demoClass::OpenMorePage(); }},
        {"Show_Banner", [](const std::string&) { demoClass::Show_Banner(); }},
        {"Hide_Banner", [](const std::string&) { demoClass::Hide_Banner(); }},
        {"ShowAdColonyAd", [](const std::string&) { demoClass::ShowAdColonyAd(); }},
        {"setMultiTouchOn", [](const std::string& on) { demoClass::setMultiTouchOn(on == "true"); }},
        {"showAdDialog", [](const std::string&) { brenvik::showAdDialog(); }},
        {"resetViewScale", [](const std::string&) { resetViewScale(); }},
    };
    return functions;
}

// The characters belong to the VM and are invalid after the release, so they are copied first. The
// string must not be null.
std::string textOf(JNIEnv* env, jstring text) {
    const char* chars = env->GetStringUTFChars(text, nullptr);
    std::string copy(chars);
    env->ReleaseStringUTFChars(text, chars);
    return copy;
}

}  // namespace

// The VM runs this while loading the library, before any of the probe's functions can be called,
// so lines logged by the first call are already collected. Each view is copied into a string
// because it need not outlive the listener's call.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM*, void*) {
    engine::addLogListener([](std::string_view line) { loggedLines().emplace_back(line); });
    return JNI_VERSION_1_4;
}

extern "C" JNIEXPORT jboolean JNICALL Java_org_brenvik_test_BridgeProbe_call(JNIEnv* env, jclass,
                                                                             jstring function,
                                                                             jstring argument) {
    const auto found = bridgeFunctions().find(textOf(env, function));
    // An unknown name returns JNI_FALSE with nothing called, which lets the Java side tell a
    // misspelt name from a function that ran.
    if (found == bridgeFunctions().end())
        return JNI_FALSE;
    found->second(textOf(env, argument));
    return JNI_TRUE;
}

extern "C" JNIEXPORT jfloat JNICALL Java_org_brenvik_test_BridgeProbe_scalePixels(JNIEnv*, jclass) {
    return ScalePixels;
}

extern "C" JNIEXPORT jboolean JNICALL Java_org_brenvik_test_BridgeProbe_isScaleWithAnimation(JNIEnv*,
                                                                                             jclass) {
    return IsScaleWithAnimation ? JNI_TRUE : JNI_FALSE;
}

extern "C" JNIEXPORT jboolean JNICALL Java_org_brenvik_test_BridgeProbe_adColonyAdAvailable(JNIEnv*, jclass) {
    return demoClass::isAdcolonyAdAvailable() ? JNI_TRUE : JNI_FALSE;
}

extern "C" JNIEXPORT jobjectArray JNICALL Java_org_brenvik_test_BridgeProbe_drainLog(JNIEnv* env, jclass) {
    std::vector<std::string> lines;
    // Swapping with an empty list hands over the lines and clears the shared list in one step, so
    // each line is returned once and a second drain with nothing logged in between gives an empty
    // array.
    lines.swap(loggedLines());
    jobjectArray array =
        env->NewObjectArray(static_cast<jsize>(lines.size()), env->FindClass("java/lang/String"), nullptr);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        jstring line = env->NewStringUTF(lines[i].c_str());
        env->SetObjectArrayElement(array, static_cast<jsize>(i), line);
        // The array keeps its own reference to the string. Without this, a long log would pile up
        // one local reference per line until the function returns.
        env->DeleteLocalRef(line);
    }
    return array;
}
