#pragma once

#include "engine/net/http_client.h"
#include "scenes/HelloWorld/HelloWorld.h"
#include "scenes/game_stage.h"
#include "shell/AnalyticsSettings.h"
#include "toolkit/QelButton.h"
#include "toolkit/QelButtonImage.h"
#include "toolkit/QelImage.h"

namespace game_testing {

// The title screen on the game's stage. Its analytics hit goes nowhere unless a test names an address.
class TitleStage : public GameStage {
  protected:
    // The buttons and the title tap come on at the end of the title's wobble.
    static constexpr float kEnabledSeconds = 2.7f;

    ~TitleStage() override {
        AnalyticsSettings::resetCollectionAddress();
        engine::HttpClient::shutdown();
    }

    void start() { show(HelloWorld::scene); }
    void startSettled() {
        start();
        stepSeconds(kEnabledSeconds + 0.1f);
    }

    static HelloWorld* runningTitle() { return running<HelloWorld>(); }
    static HelloWorld& title() { return runningOrFail<HelloWorld>("title screen"); }
};

}  // namespace game_testing
