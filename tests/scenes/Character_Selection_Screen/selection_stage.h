#pragma once

#include "scenes/Brenvik_Phase1/Brenvik_Phase1.h"
#include "scenes/Character_Selection_Screen/Character_Selection_Screen.h"
#include "scenes/game_stage.h"
#include "toolkit/QelButton.h"
#include "toolkit/QelButtonImage.h"
#include "toolkit/QelImage.h"

namespace game_testing {

// Patient selection on the game's stage.
class SelectionStage : public GameStage {
  protected:
    // The first patient lands at 1.0 s; the last button has slid in at 1.6 s.
    static constexpr float kLandedSeconds = 1.0f;
    static constexpr float kSettledSeconds = 1.7f;
    // A patient who is swapped in lands a second after the press.
    static constexpr float kJumpSeconds = 1.0f;

    // A fresh patient selection after one frame.
    void start() { show(Character_Selection_Screen::scene); }
    // The same, with its buttons in and the first patient on the stage.
    void startSettled() {
        start();
        stepSeconds(kSettledSeconds);
    }

    static Character_Selection_Screen* runningSelection() { return running<Character_Selection_Screen>(); }
    static Character_Selection_Screen& selection() {
        return runningOrFail<Character_Selection_Screen>("patient selection");
    }
    static Brenvik_Phase1* runningSurgery() { return running<Brenvik_Phase1>(); }

    // Presses patient N's button and waits for the patient to land.
    void swapTo(int patient) {
        tap(selection().patientButton(patient));
        stepSeconds(kJumpSeconds + 0.1f);
    }
};

}  // namespace game_testing
