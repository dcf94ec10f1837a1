"""The four surgery patients, each drawn as one figure and cut into the parts the scene assembles.

Run as `python3 patients.py SVG_OUT_DIR`: writes one SVG per part, named like the game's PNG.
"""

import sys
from pathlib import Path

from patients_kit import eyes, hair, head, mouth
from patients_kit.looks import LOOKS
from patients_kit.places import MOUTH, RIG
from patients_kit.sketch import canvas_point, common_half_size, cut

PATIENTS = (1, 2, 3, 4)
SIDES = {"L": -1, "R": 1}
WITH_MUSTACHI = (1, 4)
BROW_IMAGES = (3, 5)


def _place(patient, part):
    return canvas_point(*RIG[patient][part])


def single_parts(patient):
    """(file name, sketch, centre) of the parts that are never swapped for another picture."""
    look = LOOKS[patient]
    name = f"char{patient}_"
    parts = [(f"{name}body.png", head.body(patient, look, _place(patient, "body")), _place(patient, "body")),
             (f"{name}face.png", head.face(patient, look), _place(patient, "face")),
             (f"{name}hair.png", hair.hair(patient, look), _place(patient, "hair"))]
    for side, sign in SIDES.items():
        ear = _place(patient, f"ear_{side}")
        white = _place(patient, f"white_part_{side}")
        ball = _place(patient, f"eyeball_{side}")
        parts += [(f"{name}ear_{side}.png", head.ear(patient, look, ear, sign), ear),
                  (f"{name}white_part_{side}.png", eyes.white(patient, white), white),
                  (f"{name}eyeball_{side}.png", eyes.eyeball(patient, ball, look.iris), ball)]
    mouth_parts = {"mouth": mouth.inside(patient, look), "mouth_down": mouth.lower_lip(patient),
                   "mouth_up": mouth.upper_lip(patient, look), "teeths": mouth.teeth(patient)}
    for part, sketch in mouth_parts.items():
        parts.append((f"{name}{part}.png", sketch, canvas_point(*MOUTH[part])))
    return parts


def swap_groups(patient):
    """Lists of (file name, sketch, centre) whose pictures replace one another and so share one size."""
    look = LOOKS[patient]
    groups = []
    for side, sign in SIDES.items():
        white = _place(patient, f"white_part_{side}")
        lid = _place(patient, f"eye_{side}")
        groups.append([(f"char{patient}_eye_ani_{side}_{frame}.png",
                        eyes.eyelid(patient, white, frame, look, lashes=patient == 2, side=side), lid)
                       for frame in eyes.LID_FRAMES])
        brow = _place(patient, f"eyebrow_{side}")
        groups.append([(f"char{patient}_eyebrow_{side}_{image}.png",
                        head.eyebrow(look, brow, sign, image, bushy=patient == 4), brow)
                       for image in BROW_IMAGES])
    return groups


def mustachi_group():
    """Every patient starts with patient 1's piece and 1 and 4 then swap to their own: one size for both."""
    return [(f"char{patient}_hair_mustachi.png", hair.mustachi(patient, LOOKS[patient]),
             _place(patient, "hair_mustachi")) for patient in WITH_MUSTACHI]


def documents():
    """Every rig picture as (file name, SVG text)."""
    groups = [mustachi_group()]
    for patient in PATIENTS:
        groups += [[part] for part in single_parts(patient)] + swap_groups(patient)
    for group in groups:
        half = common_half_size([(sketch, centre) for _, sketch, centre in group])
        for name, sketch, centre in group:
            yield name, cut(sketch, centre, half)


def write_all(documents_to_write, out_dir):
    out = Path(out_dir)
    out.mkdir(parents=True, exist_ok=True)
    for name, text in documents_to_write:
        (out / name.replace(".png", ".svg")).write_text(text)


if __name__ == "__main__":
    write_all(documents(), sys.argv[1])
