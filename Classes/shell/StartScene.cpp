/*
 * Looks up a scene by name and builds it on request. choose records the scene and patient, reset
 * returns to the defaults, and make reads what is recorded at that moment. A choice therefore has
 * to be made before make runs to have an effect.
 */
#include "shell/StartScene.h"

#include <algorithm>
#include <iterator>

#include "engine/base/log.h"
#include "scenes/Brenvik_Phase1/Brenvik_Phase1.h"
#include "scenes/Character_Selection_Screen/Character_Selection_Screen.h"
#include "scenes/HelloWorld/HelloWorld.h"
#include "scenes/LoadingScene/LoadingScene.h"
#include "scenes/SplashActivity/SplashActivity.h"
#include "shell/AppGlobals.h"

namespace StartScene {

namespace {

struct Start {
    std::string_view name;
    engine::Scene* (*make)();
};

// Where a player starts comes first.
constexpr Start kStarts[] = {
    {"splash", SplashActivity::scene},  {"loading", LoadingScene::scene},
    {"main", HelloWorld::scene},        {"selection", Character_Selection_Screen::scene},
    {"surgery", Brenvik_Phase1::scene},
};

struct Choice {
    // The table's first row is the default, so reordering kStarts changes where an unchosen start
    // leads.
    const Start* start = &kStarts[0];
    int patient = 0;
};

Choice& chosen() {
    static Choice choice;
    return choice;
}

}  // namespace

bool choose(std::string_view name, int patient) {
    const auto* start = std::find_if(std::begin(kStarts), std::end(kStarts),
                                     [&](const Start& candidate) { return candidate.name == name; });
    // An unknown name returns before the assignment, so the earlier choice stays in force.
    if (start == std::end(kStarts)) {
        engine::log("There is no scene called %.*s to start on", int(name.size()), name.data());
        return false;
    }
    chosen() = {start, patient};
    return true;
}

void reset() {
    chosen() = {};
}

engine::Scene* make() {
    // The patient is set before the scene is built, so the scene can already read it while being
    // made. Any number outside 1 to 4, such as the default 0, leaves Character_Selection as it
    // was.
    if (chosen().patient >= 1 && chosen().patient <= 4)
        Character_Selection = chosen().patient;
    return chosen().start->make();
}

}  // namespace StartScene
