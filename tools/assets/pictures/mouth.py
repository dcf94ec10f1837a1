"""What the doctor finds in the open mouth and the plate that holds the tongue down.

Run as `python3 mouth.py SVG_OUT_DIR`: writes one SVG per picture, named like the game's PNG. Sores, dirt and
the stuck fish bone are funny rather than frightening: round, glossy and cartoon-coloured. Each kind has a
colour and a shape of its own, so that it reads at its small size on the pink mouth and where the kinds
overlap: red pimples with a yellow head (the tube's boils), clusters of small red dots (the cotton's rash),
green goo (the stains), purple domes (the swellings), scattered brown crumbs (the dirt, through which what
lies under it shows) and cream fish bones. Each is drawn a little inside its picture, whose size the game's
touch areas follow.
"""

import math
import sys

import style
from patients import write_all
from patients_kit.places import MOUTH_PLATE_TARGET
from patients_kit.sketch import Sketch, canvas_point, common_half_size, cut
from props_kit import torchlight

THIN = style.THIN_OUTLINE_WIDTH
SORE = "#f0566e"
SORE_LIGHT = "#ff8f9e"
WOUND = style.WOUNDS
WATER = "#8fd8ff"
WOOD = "#f3cf8e"
WOOD_SHADE = "#d9a65c"


def local(sketch, width, height, in_the_mouth=True):
    """The document of a picture drawn in its own coordinates, 0..width by 0..height. What lies in the mouth
    is drawn as it looks before the torch's light falls on it."""
    shown = torchlight.shade(sketch, evenly=True) if in_the_mouth else sketch
    return cut(shown, (width / 2, height / 2), (width / 2, height / 2))


def wobbly(cx, cy, rx, ry, seed, count=10, depth=0.12):
    """Points of a soft irregular blob; `seed` picks its shape."""
    return [(cx + rx * (1 + depth * math.sin(i * 2.3 + seed * 1.7)) * math.cos(2 * math.pi * i / count),
             cy + ry * (1 + depth * math.cos(i * 1.9 + seed)) * math.sin(2 * math.pi * i / count))
            for i in range(count)]


def mouth_dust():
    """Crumbs of dirt with the mouth showing between them."""
    sketch = Sketch()
    # Kept to the middle, clear of the rash on either side.
    crumbs = [(40, 30, 6), (52, 22, 7), (64, 32, 8), (78, 24, 6), (86, 38, 6), (46, 44, 5), (58, 48, 6),
              (72, 50, 7), (84, 52, 4), (36, 40, 4), (66, 16, 4), (92, 28, 4)]
    for i, (x, y, r) in enumerate(crumbs):
        colour = WOUND["dirt_dark"] if i % 3 == 0 else WOUND["dirt"]
        sketch.blob(wobbly(x, y, r, r * 0.8, x + y, count=7, depth=0.25), colour, line=THIN)
    for x, y, r in crumbs[1::3]:
        sketch.highlight(x - r * 0.3, y - r * 0.35, r * 0.35, r * 0.2, opacity=0.45)
    return local(sketch, 120, 68)


def tongue_water():
    sketch = Sketch().blob(wobbly(60, 30, 52, 22, 4, depth=0.1), WATER, line=THIN, extra=' opacity="0.8"')
    sketch.highlight(40, 24, 18, 6, opacity=0.7)
    sketch.highlight(80, 34, 7, 4, opacity=0.7)
    return local(sketch, 120, 60)


def lip_water():
    # The anchor sits a quarter down from the top, on the lower lip; the drop starts there and hangs over the
    # chin, below the torch's light, so it stays as it is drawn when the light comes on.
    drop = [(18, 26), (26, 46), (32, 73), (18, 93), (4, 73), (10, 46)]
    sketch = Sketch().blob(drop, WATER, line=THIN, extra=' opacity="0.9"')
    sketch.highlight(13, 68, 5, 9, opacity=0.7)
    return local(sketch, 36, 96, in_the_mouth=False)


def boil():
    """A red pimple with a yellow head."""
    sketch = Sketch().blob(wobbly(20, 21, 15, 14, 2, depth=0.06), WOUND["boil"], line=THIN)
    sketch.ellipse(20, 20, 9.5, 8.5, WOUND["boil_rim"], line=0)
    sketch.ellipse(20, 19.5, 7, 6, WOUND["boil_head"], line=THIN)
    sketch.highlight(17.5, 17, 2.6, 1.8, opacity=0.9)
    return local(sketch, 40, 40)


def treated_mark():
    star = []
    for i in range(8):
        r = 32 if i % 2 == 0 else 11
        a = math.pi / 4 * i - math.pi / 2
        star.append((36 + r * math.cos(a), 36 + r * math.sin(a)))
    sketch = Sketch().ellipse(36, 36, 24, 24, style.PALETTE["mint"], line=0, extra=' opacity="0.55"')
    sketch.polygon(star, style.PALETTE["sun"], line=THIN)
    sketch.ellipse(36, 36, 7, 7, style.PALETTE["white"], line=0)
    return local(sketch, 72, 72)


def red_spot(mirror):
    """A rash: small raised red dots on a soft red patch. Its anchor is a top corner; the second one mirrors
    the first."""
    sketch = Sketch()
    flip = (lambda x: 66 - x) if mirror else (lambda x: x)
    sketch.blob([(flip(x), y) for x, y in wobbly(36, 24, 22, 15, 5, depth=0.14)], WOUND["rash"], line=THIN)
    dots = [(24, 20, 4.2), (35, 14, 3.8), (47, 18, 4.4), (52, 29, 3.8), (40, 28, 4.6), (27, 31, 4)]
    for x, y, r in dots:
        sketch.ellipse(flip(x), y, r, r, WOUND["rash_dot"], line=THIN)
        sketch.highlight(flip(x) - r * 0.3, y - r * 0.35, r * 0.35, r * 0.25, opacity=0.8)
    return local(sketch, 66, 46)


def stain(shape):
    """A splash of green goo."""
    sketch = Sketch().blob(wobbly(24, 20, 18, 13, shape * 2, count=9, depth=0.24), WOUND["goo"], line=THIN)
    sketch.blob(wobbly(27, 23, 8, 5.5, shape), WOUND["goo_shade"], line=0)
    sketch.highlight(18, 14, 5, 3, opacity=0.7)
    return local(sketch, 48, 40)


def swelling(shape):
    """A purple dome, smaller than its picture so that what lies beside it still shows."""
    rx, ry = (19, 17) if shape != 2 else (18, 18)
    sketch = Sketch().blob(wobbly(28, 27, rx, ry, shape + 7, depth=0.05), WOUND["swelling"], line=THIN)
    sketch.ellipse(27, 23, rx * 0.6, ry * 0.45, WOUND["swelling_top"], line=0)
    sketch.highlight(22, 19, 5, 3, opacity=0.8)
    return local(sketch, 56, 52)


def fish_bone():
    """A little cartoon fish skeleton stuck tail first; its anchor is the tail end at the bottom left."""
    sketch = Sketch()
    tail, neck = (14, 88), (46, 26)
    sketch.polygon([(4, 94), (14, 76), (26, 96)], style.PALETTE["cream"], line=THIN)
    for t in (0.25, 0.45, 0.65):
        x, y = tail[0] + (neck[0] - tail[0]) * t, tail[1] + (neck[1] - tail[1]) * t
        sketch.curve([(x - 14, y - 7), (x, y), (x + 14, y + 7)], style.OUTLINE, 8)
        sketch.curve([(x - 14, y - 7), (x, y), (x + 14, y + 7)], style.PALETTE["cream"], 3)
    sketch.outlined_curve([tail, neck], style.PALETTE["cream"], 4)
    sketch.blob([(40, 30), (42, 10), (58, 4), (64, 20), (54, 34)], style.PALETTE["cream"], line=THIN)
    sketch.ellipse(52, 16, 3.5, 3.5, style.OUTLINE, line=0)
    return local(sketch, 70, 100)


def fork_skin():
    sketch = Sketch().blob(wobbly(28, 18, 24, 14, 9, depth=0.1), SORE_LIGHT, line=THIN)
    sketch.ellipse(28, 18, 10, 6, SORE, line=0)
    for a in (200, 250, 290, 340):
        r = math.radians(a)
        sketch.curve([(28 + 13 * math.cos(r), 18 + 8 * math.sin(r)), (28 + 19 * math.cos(r), 18 + 12 * math.sin(r))],
                     "#c9304a", 2)
    return local(sketch, 56, 38)


def plate(start, end, fill=WOOD, dashed=False):
    """A wooden tongue plate: a long rounded stick from `start` (handle) to `end` (the end on the tongue)."""
    (x0, y0), (x1, y1) = start, end
    length = math.hypot(x1 - x0, y1 - y0)
    ux, uy = (x1 - x0) / length, (y1 - y0) / length
    nx, ny = -uy, ux
    half = 22
    outline = []
    for (cx, cy), angles in (((x1, y1), range(-90, 91, 15)), ((x0, y0), range(90, 271, 15))):
        for a in angles:
            r = math.radians(a)
            outline.append((cx + half * (ux * math.cos(r) + nx * math.sin(r)),
                            cy + half * (uy * math.cos(r) + ny * math.sin(r))))
    sketch = Sketch()
    if dashed:
        data = "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in outline) + "Z"
        sketch.path(data, outline, style.PALETTE["white"], line=0, extra=' opacity="0.35"')
        return sketch.path(data, outline, "none", line=0, margin=4,
                           extra=' stroke="#ffffff" stroke-width="6" stroke-dasharray="16 10" stroke-linecap="round"')
    sketch.polygon(outline, fill)
    for offset in (-9, 8):
        a = (x0 + ux * 30 + nx * offset, y0 + uy * 30 + ny * offset)
        b = (x1 - ux * 40 + nx * offset, y1 - uy * 40 + ny * offset)
        sketch.curve([a, b], WOOD_SHADE, 3)
    return sketch.highlight(x1 - ux * 24 - nx * 8, y1 - uy * 24 - ny * 8, 12, 6, opacity=0.5)


# Where the placed plate lies: from the chin at the lower left up onto the front of the tongue.
PLATE_HANDLE = (150, 692)
PLATE_END = (350, 568)
DRAGGED_ROTATION = 25


def plate_documents():
    target = canvas_point(*MOUTH_PLATE_TARGET)
    placed = [("Mouth_Pad_Hint.png", plate(PLATE_HANDLE, PLATE_END, dashed=True)),
              ("Mouth_Pad2.png", torchlight.shade(plate(PLATE_HANDLE, PLATE_END)))]
    half = common_half_size([(sketch, target) for _, sketch in placed])
    documents = [(name, cut(sketch, target, half)) for name, sketch in placed]
    # The button and the dragged plate: turned back by the rotation the plate gets while dragged, so that it
    # lies the way it will be placed.
    angle = math.atan2(PLATE_END[1] - PLATE_HANDLE[1], PLATE_END[0] - PLATE_HANDLE[0]) - math.radians(DRAGGED_ROTATION)
    length = math.dist(PLATE_HANDLE, PLATE_END)
    centre = (120, 120)
    start = (centre[0] - math.cos(angle) * length / 2, centre[1] - math.sin(angle) * length / 2)
    end = (centre[0] + math.cos(angle) * length / 2, centre[1] + math.sin(angle) * length / 2)
    button = plate(start, end)
    documents.append(("Mouth_Pad1.png", cut(button, centre)))
    return documents


def documents():
    yield "Mouth_Dust.png", mouth_dust()
    yield "Touge_Water1.png", tongue_water()
    yield "Lip_Water1.png", lip_water()
    yield "Tube_Injury.png", boil()
    yield "Tube.png", treated_mark()
    yield "Cotton_Injury_1.png", red_spot(mirror=False)
    yield "Cotton_Injury_2.png", red_spot(mirror=True)
    for shape in (1, 2, 3):
        yield f"Plucker_Cotton_Injury{shape}.png", stain(shape)
        yield f"Injection_Injury{shape}.png", swelling(shape)
    yield "playarea_fork.png", fish_bone()
    yield "playarea_fork_skin.png", fork_skin()
    yield from plate_documents()


if __name__ == "__main__":
    write_all(documents(), sys.argv[1])
