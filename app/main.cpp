/*
 * Parses the arguments after the program's name, answers a bad command line, --help or --version
 * without starting the game, and otherwise runs it. An error is tested first, so it wins over
 * --help; shutdown comes after the run and leaves its exit code unchanged.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "game_preparation.h"
#include "launcher.h"
#include "launcher_options.h"
#include "shell/GameStart.h"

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
    const int code = launcher::run(parsed.options, launcher::prepareGame);
    // The game writes what its stored settings still hold unwritten.
    GameStart::shutdown();
    return code;
}
