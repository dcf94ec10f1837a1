#!/usr/bin/env python3
"""Writes the small_hands_*.replay files beside this file: play with more than one finger, and the back key
while a looping sound plays.

- small_hands_shower: a second finger lands, moves and lifts while the first rinses with the shower, which
  lifts last.
- small_hands_plate and small_hands_plate_beside: two fingers land in one frame, one on the mouth plate's
  button and one beside it (the plate's finger first in the frame, then the other one first); the finger
  beside it moves away, then the plate's finger carries the plate onto its place.
- small_hands_zoom_knob_first and small_hands_zoom_tool_first: in the zoom view, one finger holds the dust
  cleaner on the bottom dirt while the other steers the lens over it; then one of them lifts first, and the
  back key leaves while the other is still down.
- small_hands_back_key: the back key while each of the first page's loops plays (the shower, the vacuum, the
  tissue's wipe), patient selection's stage touched after each to come back.

Run it again after moving a button, an instrument or a wound these replays use, and check them with
tests/scenes/small_hands_replay_test.cpp (the scenes_tests' SmallHands suites).
"""

import pathlib
import sys

sys.dont_write_bytecode = True
from first_page import (  # noqa: E402
    DIRT, DROOL, FRAME, PLATE_BUTTON, PLATE_PLACE, SHOWER_BUTTON, SHOWER_REACH, TISSUE_BUTTON, TORCH_SWITCH,
    VACCUME_BUTTON, Replay, design, play_first_page, reaching)
from two_pages import play_second_page  # noqa: E402
from zoom_view import (  # noqa: E402
    BUTTONS, DUST_CLEANER, KNOB, LENS_START, LENS_STEP, OPEN_DELAY, THIRD, finger_for, pull_handle,
    under_lens)
from zoom_view import DIRT as ZOOM_DIRT  # noqa: E402

FLAGS = "--start surgery --patient 1 --seed 1 --lang en --size 640x960"
# A resting hand, away from every button and instrument (canvas points), and where it wanders to.
RESTING = (700, 650)
WANDERING = (560, 330)
# Beside the plate's button, on the chair.
BESIDE_PLATE = (100, 330)
# Patient selection's stage.
STAGE = (293, 414)
# The zoom view's bottom dirt, out of the lens where it starts and under it where the knob takes it.
BOTTOM_DIRT = ZOOM_DIRT[2]
LENS_STOP = (80, 180)


def second(replay, kind, point):
    """The second finger, in a frame of its own."""
    replay.event(f"{kind}#2 {point[0]:.2f} {point[1]:.2f}")


def same_frame(replay, kind, point):
    """A touch in the frame of the event before, after it; `kind` names the finger ("down#2")."""
    replay.lines.append(f"{(replay.frame - 0.5) * FRAME:.4f} {kind} {point[0]:.2f} {point[1]:.2f}")


def wander(replay, start, to, moves, rubbed):
    """The second finger moves from `start` to `to` while the first rubs at `rubbed`, a move each."""
    for step in range(1, moves + 1):
        share = step / moves
        second(replay, "move", (start[0] + (to[0] - start[0]) * share, start[1] + (to[1] - start[1]) * share))
        replay.rub(rubbed, 1)
    return to


def plate_and_torch(replay):
    replay.at(1.0)
    finger = replay.down(PLATE_BUTTON)
    replay.up(replay.glide(finger, PLATE_PLACE, moves=10))
    replay.at(1.8)
    replay.tap(design(TORCH_SWITCH))


def shower():
    replay = Replay(FLAGS)
    replay.comment("A second finger while the first rinses with the shower. Written by small_hands.py.")
    plate_and_torch(replay)
    replay.at(2.6)
    finger = replay.glide(replay.down(SHOWER_BUTTON), reaching(DIRT, SHOWER_REACH))
    replay.rub(finger, 10)
    replay.comment("The second finger lands, moves and lifts; the first rubs on.")
    rest = design(RESTING)
    second(replay, "down", rest)
    replay.rub(finger, 10)
    rest = wander(replay, rest, design(WANDERING), 10, finger)
    replay.rub(finger, 10)
    second(replay, "up", rest)
    replay.rub(finger, 20)
    replay.comment("The first lifts: the shower goes home.")
    replay.up(finger)
    replay.after(0.5)
    replay.end(0)
    return replay.lines


def plate(plate_first):
    replay = Replay(FLAGS)
    order = "the plate's finger first" if plate_first else "the finger beside it first"
    replay.comment(f"Two fingers land in one frame, {order}. Written by small_hands.py.")
    replay.at(1.0)
    beside = design(BESIDE_PLATE)
    on_plate = design(PLATE_BUTTON)
    if plate_first:
        replay.touch("down", on_plate)
        same_frame(replay, "down#2", beside)
    else:
        second(replay, "down", beside)
        same_frame(replay, "down", on_plate)
    replay.comment("The finger beside the plate wanders off and lifts; then the plate goes onto its place.")
    beside = wander(replay, beside, design(WANDERING), 10, on_plate)
    second(replay, "up", beside)
    replay.up(replay.glide(on_plate, PLATE_PLACE, moves=10))
    replay.after(0.5)
    replay.end(0)
    return replay.lines


def steer_while_cleaning(replay, cleaner):
    """The second finger holds the knob and flies the lens to LENS_STOP while the first rubs on the dirt, a
    move a frame; the knob stays held."""
    steps = (round((LENS_STOP[0] - LENS_START[0]) / LENS_STEP), round((LENS_STOP[1] - LENS_START[1]) / LENS_STEP))
    assert steps[0] < 0 and steps[1] < 0 and abs(steps[0]) > abs(steps[1])
    legs = [((-1, -1), abs(steps[1])), ((-1, 0), abs(steps[0]) - abs(steps[1]))]
    second(replay, "down", KNOB)
    for leg, ((east, north), frames) in enumerate(legs, 1):
        # The lens flies in the frame of the move and in every frame until the next move of the knob.
        second(replay, "move", (KNOB[0] + 2 * THIRD * east, KNOB[1] + 2 * THIRD * north))
        replay.rub(cleaner, frames - 2)
        # Before the leg's last frame of flight: later in the frame, the next touch may let go of the knob.
        replay.shot(f"two_hands_{leg}")
        replay.rub(cleaner, 1)


def two_hands_in_zoom_view(comment):
    """The zoom view opened, the dust cleaner held on the bottom dirt and the lens steered over it: the replay
    and the cleaner's finger."""
    replay = Replay(FLAGS)
    replay.comment(comment + " Written by small_hands.py.")
    play_first_page(replay)
    play_second_page(replay)
    replay.after(0.3)
    pull_handle(replay)
    replay.after(OPEN_DELAY + 0.3)
    assert not under_lens(LENS_START, BOTTOM_DIRT) and under_lens(LENS_STOP, BOTTOM_DIRT)
    replay.comment("The dust cleaner held on the bottom dirt; the lens steered over it meanwhile.")
    cleaner = replay.glide(replay.down(BUTTONS[DUST_CLEANER]), finger_for(DUST_CLEANER, BOTTOM_DIRT))
    steer_while_cleaning(replay, cleaner)
    return replay, cleaner


def zoom_knob_first():
    replay, cleaner = two_hands_in_zoom_view("Two hands in the zoom view: the knob lifts first, the back key "
                                             "with the dust cleaner still held.")
    second(replay, "up", (KNOB[0] - 2 * THIRD, KNOB[1]))
    replay.comment("The knob let go; the dust cleaner stays in play until the back key.")
    replay.rub(cleaner, 30)
    replay.event("back")
    replay.up(cleaner)
    replay.after(0.5)
    replay.end(0)
    return replay.lines


def zoom_tool_first():
    replay, cleaner = two_hands_in_zoom_view("Two hands in the zoom view: the dust cleaner lifts first, the "
                                             "back key with the knob still held.")
    replay.comment("The dust cleaner let go; the lens flies on west with the knob until the back key.")
    replay.up(cleaner)
    replay.after(0.3)
    replay.event("back")
    second(replay, "up", (KNOB[0] - 2 * THIRD, KNOB[1]))
    replay.after(0.5)
    replay.end(0)
    return replay.lines


def back_key():
    replay = Replay(FLAGS)
    replay.comment("The back key while each loop of the first page plays. Written by small_hands.py.")
    loops = [("the shower's water", SHOWER_BUTTON, None),
             ("the vacuum's", VACCUME_BUTTON, None),
             ("the tissue's, as it wipes the drool", TISSUE_BUTTON, DROOL)]
    for number, (loop, button, to) in enumerate(loops):
        if number > 0:
            replay.comment("Patient selection's stage, once its entrance is over: the surgery again.")
            replay.after(3.2)
            replay.tap(design(STAGE))
            replay.after(0.8)
            replay.scene_starts(replay.frame * FRAME)
        plate_and_torch(replay)
        replay.comment(f"The back key during {loop} loop.")
        replay.at(2.6)
        finger = replay.down(button)
        finger = replay.glide(finger, to if to else (384, 500))
        replay.rub(finger, 2)
        replay.event("back")
        replay.up(finger)
    replay.after(1.0)
    replay.end(0)
    return replay.lines


if __name__ == "__main__":
    here = pathlib.Path(__file__).parent
    for name, lines in [("shower", shower()), ("plate", plate(True)), ("plate_beside", plate(False)),
                        ("zoom_knob_first", zoom_knob_first()), ("zoom_tool_first", zoom_tool_first()),
                        ("back_key", back_key())]:
        (here / f"small_hands_{name}.replay").write_text("\n".join(lines) + "\n")
