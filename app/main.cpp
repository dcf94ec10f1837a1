#include <cstdio>
#include <string>
#include <vector>

#include "demo/demo_app.h"
#include "launcher.h"
#include "launcher_options.h"
#include "shell/AnalyticsSettings.h"
#include "shell/GameStart.h"
#include "shell/StartScene.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const launcher::ParsedOptions parsed = launcher::parseOptions(arguments);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "brenvik: %s\nRun brenvik --help for the options.\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(launcher::usage().c_str(), stdout);
        return 0;
    }
    if (parsed.options.version) {
        std::fputs(launcher::versionText().c_str(), stdout);
        return 0;
    }
    // What the renderer start entry starts: the game on the scene the run asks for, or the engine's demo.
    const int code = launcher::run(parsed.options, [](const launcher::Options& settled) {
        if (settled.demo) {
            demo::registerDemo();
            return;
        }
        StartScene::choose(settled.start, settled.patient);
        if (!settled.analyticsUrl.empty())
            AnalyticsSettings::overrideCollectionAddress(settled.analyticsUrl);
        GameStart::registerGame();
    });
    // The game writes what its stored settings still hold unwritten.
    GameStart::shutdown();
    return code;
}
