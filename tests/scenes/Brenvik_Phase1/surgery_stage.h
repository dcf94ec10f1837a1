#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "scenes/Brenvik_Phase1/Brenvik_Phase1.h"
#include "scenes/game_stage.h"

namespace game_testing {

// Both coordinates within `tolerance`, in points.
inline void expectNear(engine::Vec2 actual, engine::Vec2 expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// The surgery scene on the game's stage: a test starts it on its own (start) or launches the whole game.
class SurgeryStage : public GameStage {
  protected:
    // A fresh surgery scene in a headless view of `frame` pixels, after one frame.
    void start(engine::Size frame = {320, 480}) { show(Brenvik_Phase1::scene, frame); }

    // The running surgery scene's layer; null while none runs (a transition, another scene).
    static Brenvik_Phase1* runningSurgery() { return running<Brenvik_Phase1>(); }
    // The same, for tests that need it to be there: without one the test fails here.
    static Brenvik_Phase1& surgery() { return runningOrFail<Brenvik_Phase1>("surgery scene"); }

    // How often the effect was played.
    int timesPlayed(const std::string& file) const {
        const std::vector<std::string> played = effectsPlayed();
        return static_cast<int>(std::count(played.begin(), played.end(), file));
    }
};

}  // namespace game_testing
