#!/usr/bin/env python3
"""Writes choose_patient.replay beside this file: a patient chosen on patient selection and treated.

Patient selection swaps patient 1 for patient 3, the figure on the stage is touched, the surgery scene's
first page is played as first_page.py plays it, and the settings panel's home button leads back to patient
selection. Run it again after moving a button or a place of either scene, and check the replay with
tests/scenes/Character_Selection_Screen/choose_patient_replay_test.cpp (the scenes_tests'
ChoosePatientReplay).
"""

import pathlib
import sys

sys.dont_write_bytecode = True
from first_page import Replay, design, play_first_page  # noqa: E402

# Patient 3's button rests at (630, 450) on the canvas; the patient on the stage stands at (293, 414).
PATIENT_3_BUTTON = (630, 450)
STAGE = (293, 414)
# The surgery scene's settings button and its panel's home button, in design points.
SETTINGS_BUTTON = (51.7, 392.3)
PANEL_HOME_BUTTON = (70, 240)

# Patient 1 lands at 1.0 s and button 3 has slid in at 1.5 s; patient 3's jump takes a second.
SWAP_AT = 1.8
TOUCH_AT = 3.2
# The touched patient grows for 0.5 s and pauses for 0.2 s before the surgery opens; the surgery's steps
# count from a little after that.
SURGERY_STARTS = TOUCH_AT + 0.8


def choose_patient():
    replay = Replay("--start selection --seed 1 --lang en --size 640x960")
    replay.comment("Patient 3 chosen and treated, then back to patient selection. Written by choose_patient.py.")

    replay.comment("Patient 3's button swaps patient 1 for patient 3.")
    replay.at(SWAP_AT)
    replay.tap(design(PATIENT_3_BUTTON))
    replay.at(3.0)
    replay.shot("patient_3_on_stage")

    replay.comment("The patient on the stage touched: the surgery opens for patient 3.")
    replay.at(TOUCH_AT)
    replay.tap(design(STAGE))

    replay.scene_starts(SURGERY_STARTS)
    replay.at(0.5)
    replay.shot("surgery_patient_3")
    play_first_page(replay)

    replay.comment("The settings panel's home button: back to patient selection through a second's fade.")
    replay.at(12.0)
    replay.tap(SETTINGS_BUTTON)
    replay.at(12.5)
    replay.tap(PANEL_HOME_BUTTON)
    replay.at(14.5)
    replay.shot("back_on_selection")
    replay.end(15.0)
    return replay.lines


if __name__ == "__main__":
    target = pathlib.Path(__file__).with_name("choose_patient.replay")
    target.write_text("\n".join(choose_patient()) + "\n")
