#!/usr/bin/env python3
"""Writes zoom_view.replay beside this file: a whole treatment from launch to the gift page. The first two
pages are played as two_pages.py plays them; then the zoom handle is pulled down, the lens is steered with
the joystick over every item of the throat, the four instruments deal with them all, the back button leaves
the zoom view and the popup's next button turns to page 3.

Run it again after moving an item, a lens area, an instrument or the joystick of the zoom view, and check
the replay with tests/scenes/Brenvik_Joystick_Phase/zoom_view_replay_test.cpp (the scenes_tests'
ZoomViewReplay). Items and buttons are on the 768 by 1024 reference canvas; the lens flies in design points.
"""

import pathlib
import sys

sys.dont_write_bytecode = True
from first_page import CANVAS, DESIGN, POPUP_NEXT_BUTTON, Replay, design, play_first_page  # noqa: E402
from two_pages import play_second_page  # noqa: E402

SCALE = (DESIGN[0] / CANVAS[0], DESIGN[1] / CANVAS[1])
MEAN_SCALE = (SCALE[0] + SCALE[1]) / 2

# The zoom handle waits at (463, 960) on the canvas, anchored a tenth from its left and a fifth from its
# foot, 240 by 560 pixels at the reference scale; it runs down the line x = 430 and hands over below
# y = 642, 301 design points. The finger takes it near its foot and pulls it down in short moves (design
# points), each well within the fifth of it below the finger.
HANDLE_GRIP = (210, 430)
HANDLE_STEP = 10
HANDLE_LET_GO = 290
OPEN_DELAY = 0.5

# The joystick's ring, 200 pixels across at the mean scale; its zones are drawn in thirds of its radius.
KNOB = design((630, 925))
THIRD = 100 * MEAN_SCALE / 3
# The lens starts in the window's middle and flies 5 design points a frame on each axis.
LENS_START = (160, 240)
LENS_STEP = 5
# The three invisible areas that make up the lens's window, as pixel sizes at the reference scale; the
# second stands 2 reference units right of the lens's centre.
LENS_AREAS = [((313, 115), 0), ((240, 214), 2), ((129, 278), 0)]
# An item counts only this far inside an area's edge, so that the plan keeps clear of the edges.
LENS_MARGIN = 3

DUST_CLEANER, TUBE, GREEN_DUST_CLEANER, LASER = "dust cleaner", "tube", "green dust cleaner", "laser"
BUTTONS = {DUST_CLEANER: (100, 180), TUBE: (300, 190), GREEN_DUST_CLEANER: (450, 180), LASER: (600, 180)}
# Where each working point rides from the finger, in reference units.
REACHES = {DUST_CLEANER: (20, 165), TUBE: (0, 110), GREEN_DUST_CLEANER: (-30, 170), LASER: (-80, 165)}
# Moves over each item: a patch of green dust fades by 5 a move from 255 and goes below 26, after 47.
MOVES = {DUST_CLEANER: 3, TUBE: 3, GREEN_DUST_CLEANER: 48, LASER: 3}

DIRT = [(210, 783), (561, 594), (300, 350)]
GREEN_DUST = [(213, 595), (162, 550), (187, 500), (195, 459), (266, 550), (302, 507), (108, 524)]
WOUNDS = [(636, 337), (357, 685), (93, 728)]
GERMS = [(635, 476), (466, 428), (603, 580), (395, 804), (83, 399)]

# Where the lens stops (design points on its 5-point lattice) and what is dealt with there, instrument by
# instrument. The dust cleaner takes the last dirt at the last stop, and with it the view is complete.
STOPS = [
    ((85, 245), [(GREEN_DUST_CLEANER, GREEN_DUST)]),
    ((80, 180), [(LASER, [GERMS[4]]), (DUST_CLEANER, [DIRT[2]])]),
    ((265, 165), [(TUBE, [WOUNDS[0]])]),
    ((230, 240), [(DUST_CLEANER, [DIRT[1]]), (LASER, [GERMS[2], GERMS[0], GERMS[1]])]),
    ((165, 375), [(LASER, [GERMS[3]])]),
    ((95, 340), [(TUBE, [WOUNDS[1], WOUNDS[2]]), (DUST_CLEANER, [DIRT[0]])]),
]

BACK_BUTTON = design((130, 925))
# A released instrument's button comes back after half a second.
BUTTON_BACK = 0.6


def under_lens(lens, item):
    x, y = design(item)
    for (width, height), shift in LENS_AREAS:
        half_width = width * SCALE[0] / 2 - LENS_MARGIN
        half_height = height * SCALE[1] / 2 - LENS_MARGIN
        if abs(x - lens[0] - shift * SCALE[0]) <= half_width and abs(y - lens[1]) <= half_height:
            return True
    return False


def sign(value):
    return (value > 0) - (value < 0)


def steer(replay, lens, to):
    """The knob held and pushed diagonally, then straight, for as many frames as the lens has to fly."""
    steps = (round((to[0] - lens[0]) / LENS_STEP), round((to[1] - lens[1]) / LENS_STEP))
    diagonal = min(abs(steps[0]), abs(steps[1]))
    legs = [((sign(steps[0]), sign(steps[1])), diagonal),
            ((sign(steps[0]), 0), abs(steps[0]) - diagonal),
            ((0, sign(steps[1])), abs(steps[1]) - diagonal)]
    replay.touch("down", KNOB)
    finger = KNOB
    for (east, north), frames in legs:
        if frames == 0:
            continue
        # Two thirds of the radius out: in the direction's square or beyond the thirds on both axes.
        finger = (KNOB[0] + 2 * THIRD * east, KNOB[1] + 2 * THIRD * north)
        # The lens flies in the frame of the move and in every frame until the next event.
        replay.touch("move", finger)
        replay.frame += frames - 1
    replay.up(finger)
    return (lens[0] + steps[0] * LENS_STEP, lens[1] + steps[1] * LENS_STEP)


def finger_for(instrument, item):
    reach = REACHES[instrument]
    return (item[0] - reach[0], item[1] - reach[1])


def deal_with(replay, instrument, items):
    """The instrument from its button to each item in turn, rubbing there, in one touch."""
    finger = replay.down(BUTTONS[instrument])
    for item in items:
        finger = replay.glide(finger, finger_for(instrument, item))
        replay.rub(finger, MOVES[instrument])
    replay.up(finger)
    replay.after(BUTTON_BACK)


def pull_handle(replay):
    finger = HANDLE_GRIP
    replay.touch("down", finger)
    while finger[1] > HANDLE_LET_GO:
        finger = (finger[0], max(HANDLE_LET_GO, finger[1] - HANDLE_STEP))
        replay.touch("move", finger)
    replay.up(finger)


def play_zoom_view(replay):
    replay.comment("The zoom handle pulled down over the mouth; the zoom view opens half a second later.")
    replay.after(0.3)
    pull_handle(replay)
    replay.after(OPEN_DELAY + 0.3)
    replay.shot("zoom_view")

    lens = LENS_START
    for stop, work in STOPS:
        for instrument, items in work:
            for item in items:
                assert under_lens(stop, item), f"{item} is not under the lens at {stop}"
        replay.comment(f"The lens steered to {stop[0]}, {stop[1]}; then " +
                       ", ".join(f"the {instrument}" for instrument, _ in work) + ".")
        lens = steer(replay, lens, stop)
        for instrument, items in work:
            deal_with(replay, instrument, items)
    replay.shot("zoom_completed")

    replay.comment("The pulsing back button leaves; the popup shows a third time and its next button turns to "
                   "the gift page.")
    replay.tap(BACK_BUTTON)
    replay.after(1.2)
    replay.shot("popup_third")
    replay.tap(POPUP_NEXT_BUTTON)
    replay.after(0.9)
    replay.shot("page_3")


def zoom_view():
    replay = Replay("--start surgery --patient 1 --seed 1 --lang en --size 640x960")
    replay.comment("A whole treatment from launch to the gift page. Written by zoom_view.py.")
    play_first_page(replay)
    play_second_page(replay)
    play_zoom_view(replay)
    replay.after(0.2)
    replay.end(0)
    return replay.lines


if __name__ == "__main__":
    target = pathlib.Path(__file__).with_name("zoom_view.replay")
    target.write_text("\n".join(zoom_view()) + "\n")
