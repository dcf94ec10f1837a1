#!/usr/bin/env python3
"""Writes first_page.replay beside this file: the surgery scene's first page played from launch.

Run it again after moving an instrument, a wound or a working point in the game, and check the replay
with tests/scenes/Brenvik_Phase1/first_page_replay_test.cpp (the scenes_tests' FirstPageReplay). Places
are written on the game's 768 by 1024 reference canvas; the replay wants points of the 320 by 480 design
space.
"""

import pathlib

FRAME = 1 / 60
# The design space the replay's points are in, and the canvas the game lays itself out on.
DESIGN = (320, 480)
CANVAS = (768, 1024)

# Where the finger must be for an instrument's working point to land on a spot: the point rides at this
# offset from the finger.
SHOWER_REACH = (25, 140)
VACCUME_REACH = (-30, 220)
TUBE_REACH = (0, 110)

# The panel's buttons and the places in the mouth, on the canvas.
PLATE_BUTTON = (100, 190)
PLATE_PLACE = (280, 436)
TORCH_SWITCH = (671, 479)
SHOWER_BUTTON = (150, 190)
TUBE_BUTTON = (300, 190)
VACCUME_BUTTON = (450, 190)
TISSUE_BUTTON = (625, 165)
DIRT = (391, 529)
TONGUE_WATER = (392, 483)
# In the order the tube takes them: the nearest first, then the one beside it, then the far one.
BOILS = [(310, 580), (278, 523), (487, 561)]
# Inside the drop of drool, which hangs from its point at (397, 420).
DROOL = (397, 410)
# The popup's next button, in design points: a fifth of the way into the 600 by 300 panel, which spins in
# at the window's centre at the mean of the two scales.
MEAN_SCALE = (DESIGN[0] / CANVAS[0] + DESIGN[1] / CANVAS[1]) / 2
POPUP_NEXT_BUTTON = (DESIGN[0] / 2 + (600 / 5 - 600 / 2) * MEAN_SCALE, DESIGN[1] / 2)


def design(point):
    return (point[0] * DESIGN[0] / CANVAS[0], point[1] * DESIGN[1] / CANVAS[1])


def reaching(spot, reach):
    return (spot[0] - reach[0], spot[1] - reach[1])


class Replay:
    """Lines of the replay, each event in a frame of its own."""

    def __init__(self, flags):
        """`flags` are the launcher flags the replay's run starts with."""
        self.lines = ["flags " + flags]
        self.frame = 0
        # Where the scene being played started; at() counts from there.
        self.origin = 0

    def at(self, seconds):
        self.frame = max(self.frame, round((self.origin + seconds) / FRAME))

    def scene_starts(self, seconds):
        """Counts the following steps' times from `seconds` after the start of the replay."""
        self.origin = seconds

    def after(self, seconds):
        self.frame += round(seconds / FRAME)

    def event(self, text):
        self.frame += 1
        # Halfway into the frame, so that rounding the time never moves an event to another frame.
        self.lines.append(f"{(self.frame - 0.5) * FRAME:.4f} {text}")

    def comment(self, text):
        self.lines.append(f"# {text}")

    def touch(self, kind, point):
        self.event(f"{kind} {point[0]:.2f} {point[1]:.2f}")

    def down(self, canvas_point):
        self.touch("down", design(canvas_point))
        return design(canvas_point)

    def glide(self, start, canvas_to, moves=8):
        """Moves in a straight line from the design point `start` to a canvas point."""
        to = design(canvas_to)
        for step in range(1, moves + 1):
            share = step / moves
            self.touch("move", (start[0] + (to[0] - start[0]) * share,
                                start[1] + (to[1] - start[1]) * share))
        return to

    def rub(self, at, moves):
        """Moves to and fro half a point either side of `at`."""
        for move in range(moves):
            self.touch("move", (at[0] + (0.5 if move % 2 else -0.5), at[1]))

    def up(self, at):
        self.touch("up", at)

    def tap(self, point):
        self.touch("down", point)
        self.touch("up", point)

    def shot(self, name):
        self.lines.append(f"{self.frame * FRAME + FRAME / 2:.4f} shot {name}")

    def end(self, seconds):
        self.at(seconds)
        self.lines.append(f"{self.frame * FRAME:.4f} end")


def first_page():
    replay = Replay("--start surgery --patient 1 --seed 1 --lang en --size 640x960")
    replay.comment("The surgery scene's first page from launch to page 1. Written by first_page.py.")
    play_first_page(replay)
    replay.end(11.5)
    return replay.lines


def play_first_page(replay):
    """The first page, from the start of the surgery scene to page 1, which it reaches at 11.4 s."""
    replay.comment("The plate from its button onto its place, which holds the tongue down.")
    replay.at(1.0)
    finger = replay.down(PLATE_BUTTON)
    finger = replay.glide(finger, PLATE_PLACE, moves=10)
    replay.up(finger)
    replay.shot("plate_placed")

    replay.comment("The torch on: the wounds and the panel's first page show.")
    replay.at(1.8)
    replay.tap(design(TORCH_SWITCH))
    replay.at(2.5)
    replay.shot("torch_on")

    replay.comment("The shower over the dirt until it is gone (75 moves) and the tongue full of water.")
    replay.at(2.6)
    finger = replay.down(SHOWER_BUTTON)
    finger = replay.glide(finger, reaching(DIRT, SHOWER_REACH))
    replay.rub(finger, 40)
    replay.shot("rinsing")
    replay.rub(finger, 40)
    replay.up(finger)
    replay.shot("rinsed")

    replay.comment("The vacuum over the tongue until the water is gone.")
    replay.at(4.8)
    finger = replay.down(VACCUME_BUTTON)
    finger = replay.glide(finger, reaching(TONGUE_WATER, VACCUME_REACH))
    replay.rub(finger, 25)
    replay.up(finger)
    replay.shot("vacuumed")

    replay.comment("The tube over the three boils, one after the other.")
    replay.at(6.1)
    finger = replay.down(TUBE_BUTTON)
    for boil in BOILS:
        finger = replay.glide(finger, reaching(boil, TUBE_REACH))
        replay.rub(finger, 5)
    replay.up(finger)
    replay.shot("boils_cleaned")

    replay.comment("The tissue onto the drool, which it wipes by itself; the popup follows its wipe.")
    replay.at(7.8)
    finger = replay.down(TISSUE_BUTTON)
    finger = replay.glide(finger, DROOL)
    replay.rub(finger, 4)
    replay.up(finger)
    replay.shot("wiping")
    replay.at(10.2)
    replay.shot("popup")

    replay.comment("The popup's next button: on to page 1.")
    replay.at(10.5)
    replay.tap(POPUP_NEXT_BUTTON)
    replay.at(11.4)
    replay.shot("page_1")


if __name__ == "__main__":
    target = pathlib.Path(__file__).with_name("first_page.replay")
    target.write_text("\n".join(first_page()) + "\n")
