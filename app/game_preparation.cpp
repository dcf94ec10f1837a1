/*
 * Registers either the demo or the game with the engine; the game's start scene and any analytics
 * address are set before it is registered.
 */
#include "game_preparation.h"

#include "demo/demo_app.h"
#include "shell/AnalyticsSettings.h"
#include "shell/GameStart.h"
#include "shell/StartScene.h"

namespace launcher {

void prepareGame(const Options& settled) {
    if (settled.demo) {
        demo::registerDemo();
        return;
    }
    StartScene::choose(settled.start, settled.patient);
    if (!settled.analyticsUrl.empty())
        AnalyticsSettings::overrideCollectionAddress(settled.analyticsUrl);
    GameStart::registerGame();
}

}  // namespace launcher
