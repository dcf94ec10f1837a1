"""The two kids who peek in at the screen edges of the title screen and wave: patient 1 from the left and
patient 2 from the right. The screen hangs them by a point near their bottom and lets only the half towards
the middle show, so each kid leans in from its edge with the waving hand on the inner side.

Run as `python3 patients_title.py SVG_OUT_DIR`: writes one SVG per picture, named like the game's PNG.
"""

import sys

from patients import write_all
from patients_kit import figure, portrait
from patients_kit.looks import LOOKS
from patients_kit.sketch import Sketch, cut

WIDTH, HEIGHT = 480, 600
HEAD_SCALE = 0.62
# (file, patient, where the eyes go, which way the middle of the screen lies)
KIDS = (("MainScreen_Character1.png", 1, (290, 200), 1), ("MainScreen_Character2.png", 2, (190, 210), -1))


def kid(patient, eye_point, inward):
    look = LOOKS[patient]
    transform = figure.head_transform(patient, HEAD_SCALE, eye_point)
    chin = figure.chin_y(patient, transform)
    cx = eye_point[0]
    sketch = Sketch()
    shoulders = [(cx - 190, HEIGHT + 20), (cx - 180, chin + 110), (cx - 120, chin + 50), (cx, chin + 36),
                 (cx + 120, chin + 50), (cx + 180, chin + 110), (cx + 190, HEIGHT + 20)]
    sketch.polygon([(cx - 44, chin - 40), (cx + 44, chin - 40), (cx + 48, chin + 60), (cx - 48, chin + 60)],
                   look.skin)
    sketch.blob(shoulders, look.shirt)
    sketch.highlight(cx - 100, chin + 90, 40, 16, opacity=0.3)
    sketch.include(portrait.whole_head(patient, "open").transformed(*transform))
    figure.waving_hand(sketch, look, (cx + inward * 130, chin + 90), (cx + inward * 160, chin - 170), 46)
    return sketch


def documents():
    for name, patient, eye_point, inward in KIDS:
        yield name, cut(kid(patient, eye_point, inward), (WIDTH / 2, HEIGHT / 2), (WIDTH // 2, HEIGHT // 2))


if __name__ == "__main__":
    write_all(documents(), sys.argv[1])
