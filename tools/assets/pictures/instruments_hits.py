"""Invisible areas the game tests instead of pictures: the working points of the instruments and the
syringe's grip. Only their sizes matter; they are fully transparent.

Working point: 12 units square; the game scales it up where an instrument works over an area (the tube by
3, the cotton by 2, the cotton in tweezers by 8, a zoom wound's area by 4).
Shower spray: 300 by 40; the shower takes 0.4 of its length as a jet up and to the right, the vacuum 0.2 as
a short suction reach up and to the left.
Syringe grip: 40 square, scaled by 2.5 and 4 into a 100 by 160 area around the plunger's thumb rest, which
a finger finds easily; the same area over the dish catches the plucked fork.
"""

import style

HIT_SIZES = {
    "Spray_Intersect.png": (12, 12),
    "Shower_Intersect.png": (300, 40),
    "InjectionTouch.png": (40, 40),
}


def pictures():
    return {name: style.svg(width, height, "") for name, (width, height) in HIT_SIZES.items()}


if __name__ == "__main__":
    style.write_pictures(pictures())
