#!/usr/bin/env python3
"""Writes road.replay beside this file: the whole road of a treatment, from the splash and back.

The splash's play picture, the title screen's play button, patient 2 chosen on patient selection and touched,
the whole treatment as first_page.py, two_pages.py and zoom_view.py play it, a gift picked in the gallery, the
settings panel's home button back to patient selection, and its back button to the title screen. Run it again
after moving a button of any screen on the road, and check the replay with
tests/scenes/road_replay_test.cpp (the scenes_tests' RoadReplay).
"""

import pathlib
import sys

sys.dont_write_bytecode = True
from first_page import FRAME, Replay, design, play_first_page  # noqa: E402
from splash import PLAY as SPLASH_PLAY  # noqa: E402
from two_pages import play_second_page  # noqa: E402
from zoom_view import play_zoom_view  # noqa: E402

# On the reference canvas: the title screen's play button, patient 2's button and the stage, the gift
# button of the last page, the middle thumbnail of the gallery's second row, and patient selection's back
# button.
TITLE_PLAY = (392, 300)
PATIENT_2_BUTTON = (630, 650)
STAGE = (293, 414)
GIFT_BUTTON = (384, 180)
GIFT_THUMB = (398, 612)
SELECTION_BACK = (200, 920)
# The surgery scene's settings button and its panel's home button, in design points.
SETTINGS_BUTTON = (51.7, 392.3)
PANEL_HOME_BUTTON = (70, 240)


def now(replay):
    return replay.frame * FRAME


def road():
    replay = Replay("--start splash --seed 1 --lang en --size 640x960")
    replay.comment("The whole road from the splash to the gift and back to the title screen. Written by road.py.")

    replay.comment("The splash: its play picture starts the music and the title screen.")
    replay.at(0.5)
    replay.tap(SPLASH_PLAY)
    replay.scene_starts(now(replay))
    replay.comment("The title screen: play, once its entrance is over, leads to patient selection.")
    replay.at(3.0)
    replay.shot("title")
    replay.tap(design(TITLE_PLAY))

    # Patient selection starts with the fade that leads to it.
    replay.scene_starts(now(replay))
    replay.comment("Patient selection: patient 2 swapped in and touched.")
    replay.at(1.8)
    replay.tap(design(PATIENT_2_BUTTON))
    replay.at(3.2)
    replay.shot("patient_2")
    replay.tap(design(STAGE))
    # The patient grows for 0.7 s before the surgery opens; its steps count from a little after that.
    replay.scene_starts(now(replay) + 0.8)
    replay.at(0.5)
    replay.shot("surgery_patient_2")
    play_first_page(replay)
    play_second_page(replay)
    play_zoom_view(replay)

    replay.comment("The gift button opens the gallery, a gift is picked once it has opened, and the patient "
                   "says thanks.")
    replay.after(0.3)
    replay.tap(design(GIFT_BUTTON))
    replay.after(2.3)
    replay.shot("gallery")
    replay.tap(design(GIFT_THUMB))
    replay.after(2.0)
    replay.shot("gift")

    replay.comment("The settings panel's home button: patient selection, through a second's fade.")
    replay.tap(SETTINGS_BUTTON)
    replay.after(0.5)
    replay.tap(PANEL_HOME_BUTTON)
    replay.after(2.5)
    replay.shot("selection_again")
    replay.comment("Patient selection's back button: the title screen, through half a second's fade.")
    replay.tap(design(SELECTION_BACK))
    replay.after(1.5)
    replay.shot("title_again")
    replay.after(0.5)
    replay.end(0)
    return replay.lines


if __name__ == "__main__":
    target = pathlib.Path(__file__).with_name("road.replay")
    target.write_text("\n".join(road()) + "\n")
