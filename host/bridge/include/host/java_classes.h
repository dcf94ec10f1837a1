#pragma once

#include <string_view>

// Where the game finds the Java side of the host application: every Java class the native library calls
// or is called from, as JNI class paths. The exported native functions (host/entry/) spell the same
// classes in their names; keep the two in step.
namespace brenvik::java {

// The host application's package, and the package of the engine's Java glue that it ships.
inline constexpr std::string_view kHostPackage = "org.brenvik.throatdoctor";
inline constexpr std::string_view kEnginePackage = "org.brenvik.engine";

// The host's activity: the promotion, the more-games button, the language and the banners.
inline constexpr const char* kHostActivityClass = "org/brenvik/throatdoctor/HostActivity";
// The signature of its static methods without arguments, which all answer with the activity.
inline constexpr const char* kHostActivityAnswerSignature = "()Lorg/brenvik/throatdoctor/HostActivity;";
// The host's video-ad activity.
inline constexpr const char* kVideoAdActivityClass = "org/brenvik/throatdoctor/VideoAdActivity";
// The class that carries the native methods the host calls (view scale, video-ad callbacks).
inline constexpr const char* kNativeBridgeClass = "org/brenvik/throatdoctor/NativeBridge";

// The engine's Java glue: its activity (interstitials, more-games page), its surface view and its renderer,
// which calls the renderer start entry.
inline constexpr const char* kEngineActivityClass = "org/brenvik/engine/EngineActivity";
inline constexpr const char* kSurfaceViewClass = "org/brenvik/engine/EngineSurfaceView";
inline constexpr const char* kRendererClass = "org/brenvik/engine/EngineRenderer";

// Guards the class paths against drifting out of their packages.
consteval bool isInPackage(std::string_view classPath, std::string_view package) {
    if (classPath.size() <= package.size() || classPath[package.size()] != '/')
        return false;
    for (std::size_t i = 0; i < package.size(); ++i) {
        const char expected = package[i] == '.' ? '/' : package[i];
        if (classPath[i] != expected)
            return false;
    }
    return true;
}
consteval bool isNoArgumentMethodAnswering(std::string_view signature, std::string_view classPath) {
    return signature.starts_with("()L") && signature.ends_with(';') &&
           signature.substr(3, signature.size() - 4) == classPath;
}
static_assert(isInPackage(kHostActivityClass, kHostPackage));
static_assert(isInPackage(kVideoAdActivityClass, kHostPackage));
static_assert(isInPackage(kNativeBridgeClass, kHostPackage));
static_assert(isInPackage(kEngineActivityClass, kEnginePackage));
static_assert(isInPackage(kSurfaceViewClass, kEnginePackage));
static_assert(isInPackage(kRendererClass, kEnginePackage));
static_assert(isNoArgumentMethodAnswering(kHostActivityAnswerSignature, kHostActivityClass));

}  // namespace brenvik::java
