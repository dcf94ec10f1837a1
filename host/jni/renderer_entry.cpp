// The renderer start entry of the engine's Java renderer, org.brenvik.engine.EngineRenderer
// (host/java_classes.h), called on the rendering thread when the surface is created.

#include <jni.h>

#include "host/renderer_start.h"

extern "C" JNIEXPORT void JNICALL Java_org_brenvik_engine_EngineRenderer_nativeInit(JNIEnv*, jclass,
                                                                                    jint width, jint height) {
    brenvikRendererStart(width, height);
}
