#!/usr/bin/env python3
"""Writes splash.replay and loading.replay beside this file: the game's two splashes played.

splash.replay: a tap beside the play picture, a touch that starts on it and ends beside it, then one that
starts beside it and ends on it, which opens the title screen. loading.replay: touches on the loading
picture, which changes nothing, until the title screen comes by itself. Run it again after moving the play
picture, and check the replays with tests/scenes/SplashActivity/splash_replay_test.cpp and
tests/scenes/LoadingScene/loading_replay_test.cpp.
"""

import pathlib
import sys

sys.dont_write_bytecode = True
from first_page import DESIGN, Replay  # noqa: E402

# The play picture stands at W / 768 x 398 across and W / 1024 x 236 up, in design points.
PLAY = (DESIGN[0] / 768 * 398, DESIGN[0] / 1024 * 236)
BESIDE = (160, 400)


def splash():
    replay = Replay("--start splash --seed 1 --lang en --size 640x960")
    replay.comment("The splash: only a touch that ends on the play picture counts. Written by splash.py.")
    replay.at(0.5)
    replay.tap(BESIDE)
    replay.comment("On the play picture, off it: nothing.")
    replay.at(1.0)
    replay.touch("down", PLAY)
    replay.touch("move", BESIDE)
    replay.touch("up", BESIDE)
    replay.shot("splash")
    replay.comment("Beside it, onto it: the music and the title screen.")
    replay.at(1.5)
    replay.touch("down", BESIDE)
    replay.touch("move", PLAY)
    replay.touch("up", PLAY)
    replay.at(3.0)
    replay.shot("title")
    replay.end(3.5)
    return replay.lines


def loading():
    replay = Replay("--start loading --seed 1 --lang en --size 640x960")
    replay.comment("The loading picture, touched here and there, then the title screen at 3.2 s. Written by "
                   "splash.py.")
    for seconds, point in [(0.5, (160, 240)), (1.5, (40, 60)), (2.5, PLAY)]:
        replay.at(seconds)
        replay.tap(point)
    replay.at(3.0)
    replay.shot("loading")
    replay.at(3.6)
    replay.shot("title")
    replay.end(4.0)
    return replay.lines


if __name__ == "__main__":
    here = pathlib.Path(__file__)
    here.with_name("splash.replay").write_text("\n".join(splash()) + "\n")
    here.with_name("loading.replay").write_text("\n".join(loading()) + "\n")
