#include <jni.h>

#include "engine/app/director.h"
#include "host/jni_host.h"
#include "host/renderer_start.h"
#include "shell/GameStart.h"

namespace {

// The engine draws through SDL, which has no hold on the host's surface: the game's view is offscreen. It
// keeps real time, since the host's renderer sets the pace of the frames.
bool openViewForTheHostsSurface(int width, int height) {
    engine::Director& director = engine::Director::shared();
    engine::ViewOptions view;
    view.headless = true;
    view.frameSize = engine::Size(static_cast<float>(width), static_cast<float>(height));
    if (!director.openView(view))
        return false;
    director.setVirtualTime(false);
    return true;
}

}  // namespace

// Runs when the host loads the library: from here on the game's calls go to the Java host, and the
// renderer's first start brings the game up.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    brenvik::handOverJavaVm(vm);
    brenvik::setViewOpener(openViewForTheHostsSurface);
    GameStart::registerGame();
    return JNI_VERSION_1_4;
}
