"""The patients' heads as the selection screen and the title screen show them: the surgery head with a
smile instead of the wide "aaah", drawn in the same canvas coordinates as the rig and then scaled."""

import math

import style
from . import eyes, hair, head, mouth
from .looks import LOOKS
from .places import RIG
from .sketch import Sketch, canvas_point

# Selection eye frames 0 (open) to 4 (shut), as eyelid frames of the rig.
BLINK_LIDS = (1, 6, 8, 9, 10)


def eye_middle(patient):
    """The canvas point halfway between the two eye whites."""
    (lx, ly), (rx, ry) = (canvas_point(*RIG[patient][f"white_part_{side}"]) for side in "LR")
    return (lx + rx) / 2, (ly + ry) / 2


def eyes_pair(patient, lid_frame=1):
    """Both eyes with their lids, looking ahead."""
    look = LOOKS[patient]
    rx, ry, _ = eyes.EYE_SIZES[patient]
    sketch = Sketch()
    for side in "LR":
        white = canvas_point(*RIG[patient][f"white_part_{side}"])
        sketch.include(eyes.white(patient, white))
        sketch.include(eyes.eyeball(patient, white, look.iris))
        sketch.include(eyes.eyelid(patient, white, lid_frame, look, lashes=patient == 2, side=side,
                                   rim_size=(rx + 6, ry + 4)))
    return sketch


def whole_head(patient, smile):
    """The head with open eyes, as the portraits show it."""
    return head_without_eyes(patient, smile, with_hair=False).include(eyes_pair(patient)).include(head_hair(patient))


def head_without_eyes(patient, smile, with_hair=True):
    """Ears, face, smile and (unless left for an overlay) hair and brows. `smile` is "closed" or "open"."""
    look = LOOKS[patient]
    sketch = Sketch()
    if patient in (1, 4):
        sketch.include(hair.mustachi(patient, look))
    for side, sign in (("L", -1), ("R", 1)):
        sketch.include(head.ear(patient, look, canvas_point(*RIG[patient][f"ear_{side}"]), sign))
    sketch.include(head.face(patient, look))
    sketch.include(_open_smile(patient) if smile == "open" else _closed_smile(patient))
    if with_hair:
        sketch.include(head_hair(patient))
    return sketch


def head_hair(patient):
    """Hair, brows and patient 4's moustache, which draw over the eyes."""
    look = LOOKS[patient]
    sketch = mouth.moustache(look) if patient == 4 else Sketch()
    for side, sign in (("L", -1), ("R", 1)):
        sketch.include(head.eyebrow(look, canvas_point(*RIG[patient][f"eyebrow_{side}"]), sign, 3,
                                    bushy=patient == 4))
    return sketch.include(hair.hair(patient, look))


def _closed_smile(patient):
    sketch = Sketch().curve([(296, 452), (340, 492), (388, 506), (436, 492), (480, 452)], width=12)
    for x, side in ((296, -1), (480, 1)):
        sketch.curve([(x + side * 6, 438), (x + side * 12, 452), (x + side * 6, 466)], width=7)
    return sketch


def _open_smile(patient):
    top = [(x, 446 + 16 * math.sin(math.pi * (x - 284) / 208)) for x in range(284, 493, 16)]
    bottom = [(388 + 104 * math.cos(math.radians(a)), 458 + 120 * math.sin(math.radians(a)))
              for a in range(0, 181, 12)]
    outline = top + bottom
    clip = f"smile{patient}"
    data = "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in outline) + "Z"
    sketch = Sketch().define(f'<clipPath id="{clip}"><path d="{data}"/></clipPath>')
    sketch.path(data, outline, mouth.INSIDE, line=0)
    inside = Sketch().ellipse(388, 590, 92, 60, mouth.TONGUE, line=style.THIN_OUTLINE_WIDTH + 2)
    inside.polygon([(x, y - 4) for x, y in top] + [(x, y + 26) for x, y in reversed(top)], style.PALETTE["white"],
                   line=style.THIN_OUTLINE_WIDTH + 2)
    sketch.add(f'<g clip-path="url(#{clip})">{inside.markup()}</g>', inside.box)
    return sketch.path(data, outline, "none", line=style.OUTLINE_WIDTH + 4)
