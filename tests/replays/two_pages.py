#!/usr/bin/env python3
"""Writes two_pages.replay beside this file: the surgery scene's first two pages played from launch, to page 2
with the zoom handle waiting over the mouth.

Run it again after moving an instrument, a wound or a working point of the second page, and check the
replay with tests/scenes/Brenvik_Phase1/two_pages_replay_test.cpp (the scenes_tests' TwoPagesReplay). The
first page is played as first_page.py plays it. Places are on the 768 by 1024 reference canvas.
"""

import pathlib
import sys

sys.dont_write_bytecode = True
from first_page import CANVAS, DESIGN, POPUP_NEXT_BUTTON, Replay, design, play_first_page, reaching  # noqa: E402

# Where the working points ride from the finger, and the held fork from the finger that carries it.
INJECTION_REACH = (3, 120)
COTTON_REACH = (-5, 150)
PLUCKER_REACH = (-90, 85)
PLUCKER_COTTON_REACH = (-10, 150)
HELD_FORK_REACH = (-100, 70)

INJECTION_BUTTON = (150, 190)
COTTON_BUTTON = (300, 190)
PLUCKER_BUTTON = (450, 195)
PLUCKER_COTTON_BUTTON = (625, 190)

# The swellings, the far one first, so that the tip on its way to each meets no other.
SWELLINGS = [(305, 535), (394, 591), (450, 565)]
# The plunger's grip stands 210 below a swelling and reaches 128 below its place and 32 above it.
GRIP_BELOW_SWELLING = (-6, -258)
PLUNGER_STROKES = 7
STROKE = 3
# The red spots shrink towards a corner: the tip rubs just inside it, where the spot still is at its smallest.
RED_SPOT_CORNERS = [(350, 562), (421, 562)]
RED_SPOT_MOVES = 50
# The middle of each fork's box, and the middle of the plate's drop area.
FORKS = [(476, 517), (352, 547)]
PLATE_DROP = (235, 375)
# The plucker keeps a finger that moves at most this far a move (reference units).
CARRY_STEP = 15
# The cotton on the plucker is wide: between the first two stains it wipes both, then the third alone.
STAIN_PLACES = [(346, 512), (467, 500)]
STAIN_MOVES = 80


def carry(replay, finger, canvas_to):
    """Short moves, so that the plucker's own box keeps the finger."""
    start = (finger[0] * CANVAS[0] / DESIGN[0], finger[1] * CANVAS[1] / DESIGN[1])
    length = ((canvas_to[0] - start[0]) ** 2 + (canvas_to[1] - start[1]) ** 2) ** 0.5
    return replay.glide(finger, canvas_to, moves=max(1, round(length / CARRY_STEP)))


def rub_over(replay, button, places, reach, moves):
    """The instrument from its button over each place in turn, rubbing there, in one touch."""
    finger = replay.down(button)
    for place in places:
        finger = replay.glide(finger, reaching(place, reach))
        replay.rub(finger, moves)
    replay.up(finger)


def press_plunger(replay, swelling):
    grip = (swelling[0] + GRIP_BELOW_SWELLING[0], swelling[1] + GRIP_BELOW_SWELLING[1])
    finger = replay.down(grip)
    for stroke in range(1, PLUNGER_STROKES + 1):
        finger = design((grip[0], grip[1] - STROKE * stroke))
        replay.touch("move", finger)
    replay.up(finger)


def play_second_page(replay):
    replay.comment("The syringe onto each swelling, then seven strokes down on its plunger.")
    replay.after(0.5)
    for swelling in SWELLINGS:
        finger = replay.down(INJECTION_BUTTON)
        finger = replay.glide(finger, reaching(swelling, INJECTION_REACH))
        replay.up(finger)
        replay.after(0.2)
        press_plunger(replay, swelling)
        replay.after(0.7)
    replay.shot("injected")
    replay.after(0.1)

    replay.comment("The cotton over each red spot until it has gone.")
    rub_over(replay, COTTON_BUTTON, RED_SPOT_CORNERS, COTTON_REACH, RED_SPOT_MOVES)
    replay.after(0.6)
    replay.shot("cottoned")
    replay.after(0.1)

    replay.comment("The plucker pulls each fork out and carries it onto the plate.")
    for fork in FORKS:
        finger = replay.down(PLUCKER_BUTTON)
        finger = replay.glide(finger, reaching(fork, PLUCKER_REACH))
        replay.shot(f"fork_{FORKS.index(fork) + 1}_gripped")
        finger = carry(replay, finger, reaching(PLATE_DROP, HELD_FORK_REACH))
        replay.up(finger)
        replay.after(0.7)
    replay.shot("forks_pulled")
    replay.after(0.1)

    replay.comment("The plucker with cotton over the stains until they have gone; the popup follows.")
    rub_over(replay, PLUCKER_COTTON_BUTTON, STAIN_PLACES, PLUCKER_COTTON_REACH, STAIN_MOVES)
    replay.after(0.9)
    replay.shot("popup_again")
    replay.after(0.1)

    replay.comment("The popup's next button: on to page 2, where the zoom handle comes down to wait.")
    replay.tap(POPUP_NEXT_BUTTON)
    replay.after(0.9)
    replay.shot("page_2")


def two_pages():
    replay = Replay("--start surgery --patient 1 --seed 1 --lang en --size 640x960")
    replay.comment("The surgery scene's first two pages from launch to page 2. Written by two_pages.py.")
    play_first_page(replay)
    play_second_page(replay)
    replay.after(0.2)
    replay.end(0)
    return replay.lines


if __name__ == "__main__":
    target = pathlib.Path(__file__).with_name("two_pages.replay")
    target.write_text("\n".join(two_pages()) + "\n")
