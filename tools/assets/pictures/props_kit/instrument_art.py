"""Drawings of the instruments: the dragged pictures, and the same drawings reused by buttons and hints.

The game places each dragged instrument with its anchor on the finger and tests a working point that rides
at a fixed offset from the finger, so every picture is laid out from three numbers: its size, its anchor
(fractions, y from the bottom) and the offset of its working end (reference units, y up). `Frame` turns an
offset into picture coordinates; the working end of each drawing sits exactly there.

Several anchors sit near the top of their picture while the working end rides well above the finger (the
shower, the vacuum, the three zoom instruments). Those pictures are tall: the hand piece is at the top and its
hose or cable hangs down to the bottom edge, off the screen, as if plugged into the dentist's unit below.
"""

import math

import style
from props_kit.frame import Frame
from props_kit.shapes import bands, hose, hose_sheen, rod, turned
from style import OUTLINE, PALETTE, circle, ellipse, group, path, rect

STEEL, STEEL_DARK, WHITE = PALETTE["steel"], PALETTE["steel_dark"], PALETTE["white"]
HOLE = "#6b3346"  # the dark inside of a nozzle or a suction mouth


# Shower: anchor (0.55, 0.9); water and working point at (20..25, 140), spraying up and to the right at 30
# degrees. The head's face, turned 60 degrees clockwise from upright, ends on the working point.
SHOWER = Frame(260, 1900, 0.55, 0.9)


def shower_head():
    """Upright, with the middle of its face's far edge at (0, 0)."""
    cup = path("M-12 26 L12 26 L44 -10 L-44 -10 Z", PALETTE["ocean"])
    face = ellipse(0, -12, 46, 12, STEEL)
    holes = "".join(circle(x, -12, 2.8, PALETTE["ocean"], 0) for x in (-30, -15, 0, 15, 30))
    return cup + face + holes


def shower_body():
    tip = SHOWER.at(25, 140)
    handle_x, top, bottom = SHOWER.anchor[0], 108, 330
    neck = rod([(handle_x, top + 6), (tip[0] - 22, tip[1] + 22)], 16, STEEL)
    handle = (rect(handle_x - 19, top, 38, bottom - top, PALETTE["sky"], 19)
              + bands(handle_x, top + 20, bottom - 20, 38, PALETTE["ocean"], 4)
              + style.highlight(handle_x - 8, top + 60, 5, 40))
    head = turned(shower_head(), tip[0] - 20.8, tip[1] + 12, 60)
    return neck + handle + head


def shower_hose():
    x = SHOWER.anchor[0]
    d = f"M{x} 320 C{x} 600 {x - 40} 800 {x - 30} 1100 S{x + 10} 1600 {x} 1900"
    return hose(d, 22, STEEL) + hose_sheen(d, 5)


# Vacuum: anchor (0.5, 0.85); working point at (-30, 220), the suction cup opening up and to the left.
VACUUM = Frame(240, 1750, 0.5, 0.85)


def suction_cup():
    """Upright, with the middle of its mouth at (0, 0)."""
    return (path("M-21 0 L21 0 L9 36 L-9 36 Z", PALETTE["lime"])
            + ellipse(0, 0, 21, 7, HOLE))


def vacuum_body():
    tip = VACUUM.at(-30, 220)
    x, top, bottom = VACUUM.anchor[0], 118, 400
    cup_foot = (tip[0] + 34 * math.cos(math.radians(30)), tip[1] + 34 * 0.5)
    pipe = hose(f"M{cup_foot[0]:.1f} {cup_foot[1]:.1f} Q{x + 14} {cup_foot[1] + 16} {x} {top + 10}", 15, WHITE)
    handle = (rect(x - 20, top, 40, bottom - top, PALETTE["lilac"], 20)
              + bands(x, top + 30, bottom - 30, 40, PALETTE["plum"], 3)
              + style.highlight(x - 8, top + 70, 5, 45))
    return pipe + handle + turned(suction_cup(), tip[0], tip[1], -60)


def vacuum_hose():
    x = VACUUM.anchor[0]
    d = f"M{x} 390 C{x} 700 {x + 40} 900 {x + 30} 1200 S{x - 10} 1500 {x} 1750"
    return hose(d, 24, PALETTE["lilac"]) + hose_sheen(d, 6)


# Tube of ointment: anchor (0.5, 0.5); working point at (0, 110), the end of the nozzle.
TUBE = Frame(140, 240, 0.5, 0.5)


def tube_body():
    x, tip_y = TUBE.at(0, 110)
    nozzle = rect(x - 9, tip_y, 18, 34, WHITE, 5)
    shoulder = path(f"M{x - 14} {tip_y + 30} L{x + 14} {tip_y + 30} L{x + 40} {tip_y + 52} L{x - 40} {tip_y + 52} Z",
                    PALETTE["cream"])
    body = path(f"M{x - 40} {tip_y + 50} L{x + 40} {tip_y + 50} L{x + 52} {tip_y + 200} L{x - 52} {tip_y + 200} Z",
                PALETTE["coral"])
    band = rect(x - 46, tip_y + 92, 92, 50, PALETTE["cream"], 6, 3)
    heart = path(f"M{x} {tip_y + 132} C{x - 26} {tip_y + 112} {x - 14} {tip_y + 94} {x} {tip_y + 108} "
                 f"C{x + 14} {tip_y + 94} {x + 26} {tip_y + 112} {x} {tip_y + 132} Z", PALETTE["cherry"], 3)
    crimp = rect(x - 56, tip_y + 196, 112, 24, PALETTE["cream"], 5)
    ridges = "".join(rect(x - 48 + 12 * i, tip_y + 200, 4, 16, STEEL_DARK, 2, 0) for i in range(9))
    return nozzle + shoulder + body + band + heart + crimp + ridges + style.highlight(x - 26, tip_y + 80, 6, 16)


# Tissue: anchor in the middle; the tissue's own position is what the game tests.
TISSUE = Frame(160, 140, 0.5, 0.5)


def tissue_body():
    sheet = path("M22 30 Q50 16 80 28 Q112 14 140 30 Q150 70 138 110 Q108 126 80 114 Q48 128 20 112 Q10 70 22 30 Z",
                 WHITE)
    fold = path("M80 30 Q74 70 80 112", "none", 3, stroke_opacity="0.5")
    dots = "".join(circle(x, y, 5, PALETTE["sky"], 0, opacity="0.6")
                   for x, y in ((44, 52), (112, 48), (50, 92), (116, 94), (80, 72)))
    return sheet + dots + fold


# Syringe, in four parts that the game assembles on a swelling at (x, y), the needle's point:
#   part 1 (glass barrel and needle) and part 0 (its front: marks and sheen) at (x, y), anchor (0.55, 0.978);
#   part 2 (the plunger) at (x - 6, y - 210), anchor (0.5, 0.2), pulled down stroke by stroke;
#   part 3 (what the plunger draws out) hanging from (x - 2.5, y - 78), anchor (0.5, 1), under the plunger's
#   rubber at first and showing above it as the plunger comes down.
# The barrel is centred 5 left of the needle, so the plunger's rubber fills it.
BARREL = Frame(100, 205, 0.55, 0.978)
PLUNGER = Frame(60, 160, 0.5, 0.2)
DOSE = Frame(30, 30, 0.5, 1.0)
BARREL_X = BARREL.anchor[0] - 5


def barrel_back():
    x, tip_y = BARREL.anchor
    needle = rod([(x, tip_y + 1), (x, tip_y + 48)], 4, STEEL, 2.5)
    hub = rect(x - 8, tip_y + 44, 16, 14, PALETTE["sky"], 3, 3)
    glass = path(f"M{x - 8} {tip_y + 56} L{x + 8} {tip_y + 56} L{BARREL_X + 22} {tip_y + 78} L{BARREL_X + 22} 188 "
                 f"L{BARREL_X - 22} 188 L{BARREL_X - 22} {tip_y + 78} Z", WHITE, fill_opacity="0.4")
    flange = rect(BARREL_X - 38, 184, 76, 13, PALETTE["sky"], 6, 3)
    return needle + hub + glass + flange


def barrel_front():
    top = BARREL.anchor[1] + 90
    marks = "".join(rect(BARREL_X - 22, top + 22 * i, 12, 3.5, PALETTE["ocean"], 1.5, 0) for i in range(4))
    sheen = rect(BARREL_X + 10, top - 4, 6, 84, WHITE, 3, 0, opacity="0.7")
    return marks + sheen


def plunger():
    x = PLUNGER.anchor[0]
    rubber = rect(x - 18, 1, 36, 17, PALETTE["cherry"], 5, 3) + rect(x - 18, 8, 36, 3, OUTLINE, 0, 0, opacity="0.5")
    rod_part = rect(x - 6, 17, 12, 130, WHITE, 3, 3)
    thumb = rect(x - 27, 145, 54, 13, PALETTE["sky"], 6, 3)
    return rod_part + rubber + thumb


def dose():
    return rect(0, 0, DOSE.width, DOSE.height, PALETTE["lime"], 4, 0, opacity="0.85")


# The whole syringe as it is dragged: anchor in the middle, needle point at (3, 120).
SYRINGE = Frame(100, 250, 0.5, 0.5)


def syringe_body():
    tip_x, tip_y = SYRINGE.at(3, 120)

    def placed(frame, body, dx, dy):
        x, y = tip_x + dx - frame.anchor[0], tip_y - dy - frame.anchor[1]
        return group(body, f"translate({x:.1f} {y:.1f})")

    return (placed(DOSE, dose(), -2.5, -78) + placed(PLUNGER, plunger(), -6, -210)
            + placed(BARREL, barrel_back(), 0, 0) + placed(BARREL, barrel_front(), 0, 0))


# Cotton bud: anchor (0.55, 0.2); the cotton's middle at (-5, 150).
COTTON = Frame(80, 220, 0.55, 0.2)


def cotton_ball(x, y, radius):
    puffs = "".join(circle(x + radius * 0.62 * math.cos(a), y + radius * 0.62 * math.sin(a), radius * 0.5, WHITE)
                    for a in (i * math.tau / 7 for i in range(7)))
    return puffs + circle(x, y, radius * 0.72, WHITE, 0) + style.highlight(x - radius * 0.3, y - radius * 0.3,
                                                                            radius * 0.25, radius * 0.18)


def cotton_body():
    tip = COTTON.at(-5, 150)
    stick = rod([(tip[0], tip[1] + 10), (COTTON.anchor[0] + 4, 212)], 9, PALETTE["pink"])
    return stick + cotton_ball(tip[0], tip[1], 23)


# Tweezers: anchor in the middle, turned 45 degrees anticlockwise by the game, tips at (-90, 85) on screen,
# which upright is 124 straight above the middle. 1 grips (closed), 2 is open, 3 is the front arm alone,
# drawn over the held fork so that the fork sits between the arms.
TWEEZERS = Frame(90, 270, 0.5, 0.5)


def tweezer_arm(joint, tip, side, open_by):
    """One arm, upright, from the joint below to its tip above; side -1 is the back arm, +1 the front."""
    (jx, jy), (tx, ty) = joint, tip
    tx += side * (4 + open_by)
    wide = (jx + side * 17, jy - (jy - ty) * 0.3)
    d = f"M{jx + side * 4} {jy} L{wide[0]} {wide[1]} Q{wide[0] - side * 2} {ty + 40} {tx} {ty + 4}"
    grip = rect(wide[0] - 8, wide[1] - 10, 16, 54, PALETTE["pink"], 8, 3)
    return hose(d, 11, STEEL) + grip


def tweezers(open_by, arms=(-1, 1)):
    joint = (TWEEZERS.anchor[0], 258)
    tip = TWEEZERS.at(-3.5, 124)
    return "".join(tweezer_arm(joint, tip, side, open_by) for side in arms) + circle(*joint, 9, STEEL_DARK)


# Tweezers holding a cotton ball: anchor (0.6, 0.2); the cotton's middle at (-10, 150).
COTTON_TWEEZERS = Frame(100, 230, 0.6, 0.2)


def cotton_tweezers_body():
    tip = COTTON_TWEEZERS.at(-10, 150)
    joint = (COTTON_TWEEZERS.anchor[0] + 4, 220)
    arms = "".join(tweezer_arm(joint, (tip[0], tip[1] + 14), side, 0) for side in (-1, 1))
    return arms + circle(*joint, 8, STEEL_DARK) + cotton_ball(tip[0], tip[1], 30)


# Zoom instruments. Each hand piece runs from its working end down through the finger; its cable leaves the
# far end and hangs down and to the right, off the screen.
DUST_CLEANER = Frame(220, 1900, 0.2, 0.9)      # suction mouth at (20, 165)
GREEN_CLEANER = Frame(350, 1700, 0.2, 0.87)    # sponge centred on (-30, 170), dust puffs from (-30, 145)
LASER = Frame(420, 1700, 0.2, 0.9)             # beam from (-54, 129) to the working point (-80, 165)


def hand_piece(top, bottom, width, colour, band_colour):
    """A rounded hand piece from `top` to `bottom` with two grip rings across it."""
    (x0, y0), (x1, y1) = top, bottom
    rings = ""
    for t in (0.45, 0.6):
        a = (x0 + (x1 - x0) * t, y0 + (y1 - y0) * t)
        b = (x0 + (x1 - x0) * (t + 0.05), y0 + (y1 - y0) * (t + 0.05))
        rings += band(a, b, width + 2, band_colour)
    return rod([top, bottom], width, colour) + rings


def band(a, b, width, colour):
    """A square-ended stripe from a to b across a hand piece."""
    d = f"M{a[0]:.1f} {a[1]:.1f} L{b[0]:.1f} {b[1]:.1f}"
    return (f'<path d="{d}" stroke="{OUTLINE}" stroke-width="{width}" fill="none"/>'
            f'<path d="{d}" stroke="{colour}" stroke-width="{width - 6}" fill="none"/>')


def cable(start, end, width, colour):
    (x0, y0), (x1, y1) = start, end
    d = f"M{x0:.1f} {y0:.1f} C{x0:.1f} {y0 + 260:.1f} {x1 + 60:.1f} {y0 + 300:.1f} {x1:.1f} {y0 + 700:.1f} L{x1} {y1}"
    return hose(d, width, colour) + hose_sheen(d, 5)


def dust_cleaner_body():
    mouth = DUST_CLEANER.at(20, 165)
    nozzle = (path(f"M{mouth[0] - 25} {mouth[1]} L{mouth[0] + 25} {mouth[1]} L{mouth[0] + 10} {mouth[1] + 40} "
                   f"L{mouth[0] - 10} {mouth[1] + 40} Z", PALETTE["sky"])
              + ellipse(mouth[0], mouth[1], 25, 8, HOLE))
    body = hand_piece((mouth[0], mouth[1] + 44), DUST_CLEANER.at(-4, -150), 42, PALETTE["sun"], PALETTE["ocean"])
    return body + nozzle


def dust_cleaner_cable():
    return cable(DUST_CLEANER.at(-4, -150), (150, DUST_CLEANER.height), 20, PALETTE["ocean"])


def sponge(x, y, radius):
    blob = "".join(circle(x + radius * 0.55 * math.cos(a), y + radius * 0.55 * math.sin(a), radius * 0.55,
                          PALETTE["mint"]) for a in (i * math.tau / 6 + 0.3 for i in range(6)))
    pores = "".join(circle(x + dx, y + dy, 3.5, PALETTE["leaf"], 0)
                    for dx, dy in ((-12, -8), (9, -14), (14, 8), (-6, 12), (2, -2)))
    return blob + circle(x, y, radius * 0.7, PALETTE["mint"], 0) + pores + style.highlight(x - 12, y - 14, 9, 6)


def green_cleaner_body():
    centre = GREEN_CLEANER.at(-30, 170)
    neck = rod([(centre[0] + 2, centre[1] + 20), (centre[0] + 8, centre[1] + 58)], 14, STEEL)
    body = hand_piece((centre[0] + 8, centre[1] + 56), GREEN_CLEANER.at(10, -140), 40, PALETTE["leaf"],
                      PALETTE["cream"])
    return neck + body + sponge(centre[0], centre[1], 36)


def green_cleaner_cable():
    return cable(GREEN_CLEANER.at(10, -140), (240, GREEN_CLEANER.height), 20, PALETTE["leaf"])


def laser_body():
    mouth, back = LASER.at(-54, 129), LASER.at(46, -111)
    along = ((back[0] - mouth[0]) / math.dist(mouth, back), (back[1] - mouth[1]) / math.dist(mouth, back))
    shoulder = (mouth[0] + along[0] * 46, mouth[1] + along[1] * 46)
    nose = rod([(mouth[0] + along[0] * 6, mouth[1] + along[1] * 6), shoulder], 18, STEEL)
    body = hand_piece(shoulder, back, 40, PALETTE["lilac"], PALETTE["plum"])
    light = circle(shoulder[0] + along[0] * 40, shoulder[1] + along[1] * 40, 7, PALETTE["cherry"], 3)
    return nose + body + light + circle(mouth[0], mouth[1], 7, PALETTE["cherry"], 3)


def laser_cable():
    return cable(LASER.at(46, -111), (330, LASER.height), 20, PALETTE["plum"])


# The laser's beam: centred on (-67, 147) from the finger, from the laser's mouth at (-54, 129) to just past
# the working point at (-80, 165), where it ends in a spark.
BEAM = Frame(80, 90, 0.5, 0.5)


def laser_beam():
    mouth, spark = BEAM.at(13, -18), BEAM.at(-13, 18)
    line = f"M{mouth[0]} {mouth[1]} L{spark[0]} {spark[1]}"
    glow = f'<path d="{line}" stroke="{PALETTE["pink"]}" stroke-width="16" stroke-linecap="round" opacity="0.55"/>'
    core = f'<path d="{line}" stroke="{WHITE}" stroke-width="5" stroke-linecap="round"/>'
    rays = "".join(rod([spark, (spark[0] + 15 * math.cos(a), spark[1] + 15 * math.sin(a))], 3, PALETTE["sun"], 2)
                   for a in (i * math.tau / 8 for i in range(8)))
    return glow + core + rays + circle(*spark, 7, WHITE, 3)


# Zoom handle: anchor (0.1, 0.2) rides a vertical line over the mouth; the magnifier hangs on a pole from
# above the window, so the pole always reaches past the top edge.
ZOOM_HANDLE = Frame(240, 560, 0.1, 0.2)


def zoom_handle_body():
    x, y = ZOOM_HANDLE.anchor[0] + 56, ZOOM_HANDLE.anchor[1]
    pole = rod([(x, -10), (x, y - 60)], 18, STEEL) + rod([(x, y - 160), (x, y - 60)], 26, STEEL_DARK)
    ring = circle(x, y, 56, PALETTE["sun"]) + circle(x, y, 40, "#d9f3ff") + style.highlight(x - 14, y - 14, 14, 9, 0.8)
    return pole + ring + circle(x, y, 40, "none", 3)


# The tray's instruments as their buttons show them: a name, the drawing, the part of it that shows the
# instrument whole, and how far it is tilted.
SURGERY_VIEWS = [
    ("Shower", shower_body, (95, 0, 205, 335), 28),
    ("Tube", tube_body, (0, 0, 140, 240), 30),
    ("Vaccume", vacuum_body, (60, 0, 170, 405), 28),
    ("Tissue", tissue_body, (0, 0, 160, 140), 0),
    ("Injection", syringe_body, (0, 0, 100, 250), 40),
    ("Cotton", cotton_body, (0, 0, 80, 220), 28),
    ("Plucker", lambda: tweezers(8), (0, 0, 90, 270), -40),
    ("PluckerCotton", cotton_tweezers_body, (0, 0, 100, 230), 28),
]
