#include <jni.h>

#include "host/jni_host.h"

// Runs when the host loads the library: from here on the game's calls go to the Java host.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    brenvik::handOverJavaVm(vm);
    return JNI_VERSION_1_4;
}
