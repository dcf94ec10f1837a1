#!/usr/bin/env python3
"""Writes whole_treatment.replay beside this file: a whole treatment from launch to the thank-you. The first
two pages and the zoom view are played as zoom_view.py plays them, up to the gift page; then the gift
button opens the gallery, a thumbnail is picked once the opening is over, the patient thanks the player
when the pad has gone, and the gallery is opened again and closed without a pick.

Run it again after moving the gift button, the pad or a thumbnail, and check the replay with
tests/scenes/Brenvik_Phase1/whole_treatment_replay_test.cpp (the scenes_tests' WholeTreatmentReplay).
Places are on the 768 by 1024 reference canvas.
"""

import pathlib
import sys

sys.dont_write_bytecode = True
from first_page import Replay, design, play_first_page  # noqa: E402
from two_pages import play_second_page  # noqa: E402
from zoom_view import play_zoom_view  # noqa: E402

GIFT_BUTTON = (384, 180)
# The pad's lower left corner rests here; it is 700 by 820 at the reference scale. Thumbnail n, from 1,
# stands at (width / column, height / row) in it, three a row from the top; the close button near its top
# right corner.
PAD_OPEN = (30, 100)
PAD = (700, 820)
COLUMNS = (4.2, 1.9, 1.3)
ROWS = (1.2, 1.6, 2.5, 5.2)
CLOSE_BUTTON = (PAD_OPEN[0] + PAD[0] / 1.05, PAD_OPEN[1] + PAD[1] / 1.05)
# The gift button pops in on the gift page; the gallery listens two seconds after it was opened, and is
# gone a second after a pick or the close button.
BUTTON_IN = 1.0
OPENING = 2.0
GOING = 1.0
# The gift picked: the middle of the third row.
PICKED = 8


def thumbnail(gift):
    row, column = divmod(gift - 1, 3)
    return (PAD_OPEN[0] + PAD[0] / COLUMNS[column], PAD_OPEN[1] + PAD[1] / ROWS[row])


def shot(replay, name):
    """A picture; the next event waits a few frames, so that the picture does not show it already."""
    replay.shot(name)
    replay.after(0.1)


def open_gallery(replay, name):
    replay.tap(design(GIFT_BUTTON))
    replay.after(OPENING + 0.3)
    shot(replay, name)


def play_gift_gallery(replay):
    replay.after(BUTTON_IN)
    replay.comment("The gift button opens the gallery; once its opening is over a thumbnail is picked: the gift "
                   "shows beside the patient, the pad flies away and the patient says thank you.")
    open_gallery(replay, "gallery_open")
    replay.tap(design(thumbnail(PICKED)))
    replay.after(GOING + 0.5)
    shot(replay, "gift_picked")
    replay.comment("The gallery opened again and closed without a pick: the gift stays, no second thank-you.")
    open_gallery(replay, "gallery_again")
    replay.tap(design(CLOSE_BUTTON))
    replay.after(GOING + 0.5)
    shot(replay, "gallery_closed")


def whole_treatment():
    replay = Replay("--start surgery --patient 1 --seed 1 --lang en --size 640x960")
    replay.comment("A whole treatment from launch to the thank-you. Written by whole_treatment.py.")
    play_first_page(replay)
    play_second_page(replay)
    play_zoom_view(replay)
    play_gift_gallery(replay)
    replay.after(0.2)
    replay.end(0)
    return replay.lines


if __name__ == "__main__":
    target = pathlib.Path(__file__).with_name("whole_treatment.replay")
    target.write_text("\n".join(whole_treatment()) + "\n")
