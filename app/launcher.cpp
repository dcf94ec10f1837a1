#include "launcher.h"

#include <cstdio>

#include "demo/demo_app.h"
#include "engine/app/application.h"
#include "engine/app/director.h"
#include "engine/base/resources.h"

namespace launcher {

int run(const Options& options) {
    engine::Resources::shared().setSearchDirectories(
        {options.assetDir.empty() ? BRENVIK_ASSET_DIR : options.assetDir});
    if (!options.language.empty())
        engine::Application::setLanguageOverride(options.language);

    engine::Director& director = engine::Director::shared();
    engine::ViewOptions view;
    view.headless = options.headless;
    view.frameSize = options.size;
    if (!director.openView(view)) {
        if (!options.headless) {
            std::fputs(
                "brenvik: no window could be opened; run it with --headless to draw without a display.\n",
                stderr);
        }
        return 1;
    }

    const std::uint64_t frames = options.frames     ? options.frames
                                 : options.headless ? kDefaultHeadlessFrames
                                                    : 0;
    demo::DemoApp application;
    int code = application.run(frames);
    if (code == 0 && !options.screenshot.empty()) {
        if (director.hasView() && director.saveScreenshot(options.screenshot)) {
            std::printf("Screenshot written to %s\n", options.screenshot.c_str());
        } else {
            std::fprintf(stderr, "brenvik: no screenshot was written to %s\n", options.screenshot.c_str());
            code = 1;
        }
    }
    director.purge();
    return code;
}

}  // namespace launcher
