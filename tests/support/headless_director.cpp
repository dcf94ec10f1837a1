/*
 * Opens a headless view with a 320 by 480 design size, runs the director's main loop only when
 * show or step is called, and purges the director at the end.
 */
#include "headless_director.h"

#include <gtest/gtest.h>

namespace testing_support {

HeadlessDirector::HeadlessDirector(engine::Size frame, engine::ResolutionPolicy policy) {
    engine::ViewOptions options;
    options.headless = true;
    options.frameSize = frame;
    director().setDesignResolutionSize({320, 480}, policy);
    EXPECT_TRUE(director().openView(options));
}

HeadlessDirector::~HeadlessDirector() {
    director().purge();
}

// The first scene starts the director and a later one replaces the running scene; either way one
// frame has run when this returns.
void HeadlessDirector::show(engine::Scene* scene) {
    if (director().getRunningScene()) {
        director().replaceScene(scene);
    } else {
        director().runWithScene(scene);
    }
    step();
}

void HeadlessDirector::step(int frames) {
    for (int i = 0; i < frames; ++i)
        director().mainLoop();
}

engine::Image HeadlessDirector::picture() {
    engine::Image picture;
    EXPECT_TRUE(director().readPixels(picture));
    return picture;
}

}  // namespace testing_support
