#!/usr/bin/env python3
"""Writes title_screen.replay beside this file: the title screen played from its start.

The title tapped after its entrance, the sound button put away and brought back with the settings button,
the sound switched off and on, play to patient selection, and the back key back to the title screen. Run it
again after moving a button of the title screen, and check the replay with
tests/scenes/HelloWorld/title_screen_replay_test.cpp (the scenes_tests' TitleScreenReplay).
"""

import pathlib
import sys

sys.dont_write_bytecode = True
from first_page import Replay, design  # noqa: E402

# On the reference canvas: the middle of the title where it lands, and the buttons.
TITLE = (372, 625)
SETTINGS_BUTTON = (650, 935)
SOUND_BUTTON = (520, 935)
PLAY_BUTTON = (392, 300)


def title_screen():
    replay = Replay("--start main --seed 1 --lang en --size 640x960")
    replay.comment("The title screen from its start to patient selection and back. Written by title_screen.py.")
    replay.at(1.2)
    replay.shot("entrance")

    replay.comment("The buttons and the title tap come on at 2.7 s: the title says its name again.")
    replay.at(3.0)
    replay.tap(design(TITLE))
    replay.shot("title_tapped")

    replay.comment("Settings puts the sound button away, and brings it back.")
    replay.at(3.5)
    replay.tap(design(SETTINGS_BUTTON))
    replay.at(4.0)
    replay.shot("sound_button_away")
    replay.at(4.5)
    replay.tap(design(SETTINGS_BUTTON))

    replay.comment("The sound off, and on again.")
    replay.at(5.5)
    replay.tap(design(SOUND_BUTTON))
    replay.at(6.0)
    replay.shot("sound_off")
    replay.at(6.5)
    replay.tap(design(SOUND_BUTTON))

    replay.comment("Play: patient selection through a half-second fade; the back key leads back at once.")
    replay.at(7.5)
    replay.tap(design(PLAY_BUTTON))
    replay.at(8.8)
    replay.shot("selection")
    replay.at(9.0)
    replay.event("back")
    replay.at(10.5)
    replay.shot("title_again")
    replay.end(11.0)
    return replay.lines


if __name__ == "__main__":
    target = pathlib.Path(__file__).with_name("title_screen.replay")
    target.write_text("\n".join(title_screen()) + "\n")
