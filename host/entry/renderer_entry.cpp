// The entries of the engine's Java renderer, org.brenvik.engine.EngineRenderer (host/java_classes.h),
// called on the rendering thread.

#include <jni.h>

#include "engine/app/director.h"
#include "host/renderer_start.h"

// The surface was created.
extern "C" JNIEXPORT void JNICALL Java_org_brenvik_engine_EngineRenderer_nativeInit(JNIEnv*, jclass,
                                                                                    jint width, jint height) {
    brenvikRendererStart(width, height);
}

// The renderer draws a frame: the game runs one.
extern "C" JNIEXPORT void JNICALL Java_org_brenvik_engine_EngineRenderer_nativeRender(JNIEnv*, jclass) {
    engine::Director& director = engine::Director::shared();
    if (director.hasView())
        director.mainLoop();
}
