"""The patients on the selection screen: the standing figures (waiting and ready to be touched), their
blinking eyes, the hair laid over patients 1 and 4, and the round portrait buttons.

Run as `python3 patients_selection.py SVG_OUT_DIR`: writes one SVG per picture, named like the game's PNG.
"""

import sys

import style
from patients import PATIENTS, write_all
from patients_kit import figure, portrait
from patients_kit.looks import LOOKS
from patients_kit.sketch import Sketch, common_half_size, cut

WIDTH, HEIGHT = 300, 440
HEAD_SCALE = 0.36
HEM, FEET = 352, 436
# Where the screen puts the eye sprite inside the figure, as divisors of its width and height (from the bottom).
EYE_DIVISORS = {1: (2.1, 1.38), 2: (2.02, 1.43), 3: (2.06, 1.43), 4: (2.0, 1.32)}
HAIR_OVERLAY = (1, 4)
BUTTON_SIZE = 156


def eye_point(patient):
    fx, fy = EYE_DIVISORS[patient]
    return WIDTH / fx, HEIGHT - HEIGHT / fy


def _whole(sketch):
    return cut(sketch, (WIDTH / 2, HEIGHT / 2), (WIDTH // 2, HEIGHT // 2))


def figure_sketch(patient, ready):
    transform = figure.head_transform(patient, HEAD_SCALE, eye_point(patient))
    chin = figure.chin_y(patient, transform)
    centre_x = eye_point(patient)[0]
    sketch = figure.body(patient, centre_x, chin, HEM, FEET, waving=ready)
    head = portrait.head_without_eyes(patient, "open" if ready else "closed",
                                      with_hair=patient not in HAIR_OVERLAY)
    return sketch.include(head.transformed(*transform))


def eye_documents(patient):
    transform = figure.head_transform(patient, HEAD_SCALE, eye_point(patient))
    frames = [portrait.eyes_pair(patient, lid).transformed(*transform) for lid in portrait.BLINK_LIDS]
    half = common_half_size([(sketch, eye_point(patient)) for sketch in frames])
    return [(f"char{patient}_eye_{i}.png", cut(sketch, eye_point(patient), half)) for i, sketch in enumerate(frames)]


def button(patient):
    look = LOOKS[patient]
    r = BUTTON_SIZE / 2
    clip = f"button{patient}"
    sketch = Sketch().define(f'<clipPath id="{clip}"><circle cx="{r}" cy="{r}" r="{r - 10}"/></clipPath>')
    sketch.ellipse(r, r, r - 4, r - 4, look.accent, line=style.OUTLINE_WIDTH)
    face = portrait.whole_head(patient, "closed").transformed(0.3, r - 0.3 * 388, r + 14 - 0.3 * 400)
    inside = Sketch().ellipse(r, r, r - 10, r - 10, style.PALETTE["cream"], line=0).include(face)
    sketch.add(f'<g clip-path="url(#{clip})">{inside.markup()}</g>', inside.box)
    sketch.ellipse(r, r, r - 10, r - 10, "none", line=style.THIN_OUTLINE_WIDTH)
    sketch.highlight(r - 36, r - 46, 20, 9, opacity=0.4)
    return cut(sketch, (r, r), (r, r))


def documents():
    for patient in PATIENTS:
        for look, ready in ((1, False), (2, True)):
            yield f"char{patient}_body_{look}.png", _whole(figure_sketch(patient, ready))
        yield from eye_documents(patient)
        if patient in HAIR_OVERLAY:
            transform = figure.head_transform(patient, HEAD_SCALE, eye_point(patient))
            yield f"character{patient}_hair.png", _whole(portrait.head_hair(patient).transformed(*transform))
        yield f"char{patient}_select.png", button(patient)


if __name__ == "__main__":
    write_all(documents(), sys.argv[1])
