#!/usr/bin/env python3
"""Writes language_choice.replay beside this file: the language chosen twice, over two screens.

The chooser opened over the title screen and Japanese picked; play to patient selection, the chooser opened
there and closed, opened again and French picked, which leads to a title screen in French. Run it again after
moving a button of the chooser or of the screens under it, and check the replay with
tests/scenes/LanguageSelection/language_choice_replay_test.cpp (the scenes_tests' LanguageChoiceReplay).
"""

import pathlib
import sys

sys.dont_write_bytecode = True
from first_page import Replay, design  # noqa: E402

# On the reference canvas: the screens' language buttons and the title screen's play button.
TITLE_LANGUAGE_BUTTON = (404, 932)
PLAY_BUTTON = (392, 300)
SELECTION_LANGUAGE_BUTTON = (324, 922)
# The chooser's close button and two of its languages.
CLOSE = (675, 850)
JAPANESE = (180, 400)
FRENCH = (380, 740)


def language_choice():
    replay = Replay("--start main --seed 1 --lang en --size 640x960")
    replay.comment("The language chosen over the title screen and over patient selection. Written by "
                   "language_choice.py.")

    replay.comment("Over the title screen, once its entrance is over: Japanese, and a new title screen in it.")
    replay.at(3.0)
    replay.tap(design(TITLE_LANGUAGE_BUTTON))
    replay.at(3.5)
    replay.shot("chooser_over_title")
    replay.at(4.0)
    replay.tap(design(JAPANESE))
    replay.at(7.0)
    replay.shot("title_in_japanese")

    replay.comment("Play, and over patient selection: the chooser opened and closed.")
    replay.at(7.2)
    replay.tap(design(PLAY_BUTTON))
    replay.at(9.0)
    replay.tap(design(SELECTION_LANGUAGE_BUTTON))
    replay.at(9.3)
    replay.shot("chooser_over_selection")
    replay.at(9.6)
    replay.tap(design(CLOSE))

    replay.comment("Opened again: French, which leads to a title screen in French.")
    replay.at(10.2)
    replay.tap(design(SELECTION_LANGUAGE_BUTTON))
    replay.at(10.8)
    replay.tap(design(FRENCH))
    replay.at(13.8)
    replay.shot("title_in_french")
    replay.end(14.0)
    return replay.lines


if __name__ == "__main__":
    target = pathlib.Path(__file__).with_name("language_choice.replay")
    target.write_text("\n".join(language_choice()) + "\n")
