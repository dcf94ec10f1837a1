"""What the zoom view's instruments deal with, each drawn around the origin: five funny germs, crumbs of
dirt, smudges of green dust, red sores, and the pop a germ makes when the laser gets it."""

import math

import style
from style import OUTLINE, PALETTE, circle, ellipse, path

GERM_LOOKS = (  # body colour, number of bumps, eyes, extra
    (PALETTE["lime"], 9, 2, "teeth"),
    (PALETTE["lilac"], 7, 1, "spots"),
    (PALETTE["orange"], 11, 2, "horns"),
    (PALETTE["sky"], 8, 3, "spots"),
    (PALETTE["pink"], 10, 2, "tongue"),
)


def wobbly(radius, bumps, depth, fill, line=style.OUTLINE_WIDTH, phase=0.0):
    """A closed blob whose edge swells `bumps` times."""
    points = []
    for i in range(72):
        a = math.tau * i / 72
        r = radius + depth * math.sin(bumps * a + phase)
        points.append(f"{r * math.cos(a):.1f} {r * math.sin(a):.1f}")
    return path("M" + " L".join(points) + " Z", fill, line)


def eye(x, y, size):
    return (circle(x, y, size, PALETTE["white"], 4) + circle(x + size * 0.2, y + size * 0.15, size * 0.5, OUTLINE, 0)
            + circle(x + size * 0.35, y - size * 0.05, size * 0.18, PALETTE["white"], 0))


def germ(kind):
    colour, bumps, eyes, extra = GERM_LOOKS[kind - 1]
    nubs = "".join(circle(52 * math.cos(a), 52 * math.sin(a), 7, style.shade(colour, 0.8), 4)
                   for a in (math.tau * (i + 0.5) / bumps for i in range(bumps)))
    body = wobbly(42, bumps, 3, colour) + style.highlight(-16, -20, 12, 8, 0.45)
    spots = ("".join(circle(x, y, 5, style.shade(colour, 0.82), 0) for x, y in ((-24, 10), (22, 16), (8, 28)))
             if extra == "spots" else "")
    face = germ_eyes(eyes) + germ_mouth(extra)
    horns = ("".join(path(f"M{s * 14} -38 Q{s * 22} -62 {s * 30} -40 Z", PALETTE["sun"], 4) for s in (-1, 1))
             if extra == "horns" else "")
    return horns + nubs + body + spots + face


def germ_eyes(count):
    places = {1: ((0, -8, 16),), 2: ((-14, -8, 11), (14, -8, 11)), 3: ((-18, -4, 9), (0, -16, 9), (18, -4, 9))}
    return "".join(eye(x, y, size) for x, y, size in places[count])


def germ_mouth(extra):
    smile = path("M-16 12 Q0 30 16 12 Z", "#8a2b45", 4)
    if extra == "teeth":
        return smile + path("M-8 14 L-4 20 L0 14 Z M0 14 L4 20 L8 14 Z", PALETTE["white"], 0)
    if extra == "tongue":
        return smile + ellipse(4, 21, 6, 4, PALETTE["cherry"], 0)
    return smile


def dirt(kind):
    crumbs = ((0, 0, 30), (-30, 10, 20), (28, 12, 22), (-8, -26, 18), (18, -20, 14), (-24, -16, 12))
    colour = ("#d9a441", "#c98f3a", "#e0b04e")[kind - 1]
    lumps = "".join(circle(x, y, r, colour) for x, y, r in crumbs[: 4 + kind % 3])
    specks = "".join(circle(x, y, 3.5, style.shade(colour, 0.7), 0) for x, y in ((-6, 4), (12, -6), (-22, 12), (24, 14)))
    return lumps + specks + style.highlight(-10, -10, 10, 6, 0.4)


def green_dust(kind):
    shapes = (wobbly(46, 5, 7, "#8fd14f", 4, 0.2), wobbly(40, 6, 8, "#7cc84a", 4, 1.1),
              wobbly(44, 4, 9, "#9ad85a", 4, 2.0))
    freckles = "".join(circle(x, y, 4, "#5aa83a", 0, opacity="0.7") for x, y in ((-14, -8), (10, 6), (-2, 18), (18, -14)))
    return f'<g opacity="0.92">{shapes[kind - 1]}{freckles}</g>'


def red_wound(kind):
    rx, ry = ((40, 30), (34, 34), (44, 26))[kind - 1]
    glow = ellipse(0, 0, rx + 8, ry + 8, PALETTE["pink"], 0, opacity="0.6")
    sore = ellipse(0, 0, rx, ry, PALETTE["cherry"], 4) + ellipse(0, 0, rx * 0.55, ry * 0.5, "#ff8a80", 0)
    return glow + sore + style.highlight(-rx * 0.4, -ry * 0.4, 8, 5, 0.6)


def pop(frame, frames):
    """Frame `frame` (1 to `frames`) of the cartoon burst: a puff, a growing ring of sparks, a fade."""
    t = (frame - 1) / (frames - 1)
    fade = 1 if t < 0.5 else 1 - (t - 0.5) * 1.8
    puff = wobbly(34 * (1 - t) + 6, 7, 5, PALETTE["white"], 4) if t < 0.6 else ""
    ring = 20 + 62 * t
    sparks = []
    for i in range(8):
        a = math.tau * i / 8 + t * 0.6
        colour = (PALETTE["sun"], PALETTE["pink"], PALETTE["sky"], PALETTE["lime"])[i % 4]
        sparks.append(star(ring * math.cos(a), ring * math.sin(a), 17 - 7 * t, colour))
    dots = "".join(circle(ring * 0.7 * math.cos(a), ring * 0.7 * math.sin(a), 4, PALETTE["white"], 0)
                   for a in (math.tau * (i + 0.5) / 8 for i in range(8)))
    return f'<g opacity="{max(0.0, fade):.2f}">{puff}{"".join(sparks)}{dots}</g>'


def star(x, y, radius, colour, line=3, **extra):
    points = []
    for i in range(10):
        r = radius if i % 2 == 0 else radius * 0.45
        a = math.tau * i / 10 - math.pi / 2
        points.append(f"{x + r * math.cos(a):.1f} {y + r * math.sin(a):.1f}")
    return path("M" + " L".join(points) + " Z", colour, line, **extra)
