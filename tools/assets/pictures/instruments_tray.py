"""The tool tray along the bottom of the surgery screen and the dish that catches the plucked fork.

The tray is centred on (384, 93), its lower part below the window. The instrument buttons, centred at heights
165 to 195 and about 130 units tall, lie inside its rim, in a cream well that ends just under them; below
the well the tray's front carries the silhouettes of the instruments, like a print on a toy box. The dish
slides in to (154, 361); the game's drop area for the fork, centred on (235, 375), falls on the dish's
right half.
"""

import style
from props_kit import instrument_art as art
from props_kit.shapes import fitted
from props_kit.throat_items import star
from style import PALETTE, circle, ellipse, group, path, rect

CENTRE_Y = 93
TRAY_SIZE = (768, 384)
DISH_SIZE = (300, 150)
# Heights on the screen (y up): the rim's top, the well's top and bottom, and the row of silhouettes.
RIM_TOP, WELL_TOP, WELL_BOTTOM, PRINT_ROW = 282, 266, 88, 42


def _down(y):
    """The picture's row of the screen height `y`."""
    return CENTRE_Y + TRAY_SIZE[1] / 2 - y


def _print_row():
    """The instruments' silhouettes in a row, with stars between them."""
    y = _down(PRINT_ROW)
    count = len(art.SURGERY_VIEWS)
    step = TRAY_SIZE[0] / (count + 1)
    row = "".join(group(fitted(drawing(), box, (step * (i + 1), y), 70, tilt), filter="url(#print)")
                  for i, (_, drawing, box, tilt) in enumerate(art.SURGERY_VIEWS))
    stars = "".join(star(step * (i + 1.5), y + (10 if i % 2 else -12), 7, "#ffffff", 0, opacity="0.7")
                    for i in range(count - 1))
    return row + stars


def tray():
    width, height = TRAY_SIZE
    # Every silhouette in one flat colour: its shape kept, its colours and outlines taken away.
    flat = ('<filter id="print" x="-20%" y="-20%" width="140%" height="140%"><feFlood flood-color="#ffffff" '
            'flood-opacity="0.75"/><feComposite in2="SourceAlpha" operator="in"/></filter>')
    rim = rect(4, _down(RIM_TOP), width - 8, height, PALETTE["sky"], 48)
    front = rect(4, _down(WELL_BOTTOM) - 4, width - 8, height, style.shade(PALETTE["sky"], 0.88), 0, 0)
    well = rect(24, _down(WELL_TOP), width - 48, WELL_TOP - WELL_BOTTOM, PALETTE["cream"], 30, 4)
    lip = rect(4, _down(RIM_TOP), width - 8, 24, style.shade(PALETTE["sky"], 1.4), 14)
    bubbles = "".join(circle(x, _down(y), r, PALETTE["sky"], 0, opacity="0.3")
                      for x, y, r in ((60, 200, 10), (84, 170, 6), (232, 110, 12), (520, 214, 8), (545, 186, 5),
                                      (700, 120, 11), (380, 100, 7), (660, 226, 6)))
    seam = path(f"M40 {_down(WELL_BOTTOM) + 16} H{width - 40}", "none", 0, stroke="#ffffff", stroke_width="4",
                stroke_dasharray="14 10", stroke_linecap="round", opacity="0.6")
    sheen = style.highlight(200, _down(RIM_TOP) + 12, 120, 5, 0.5)
    return style.svg(width, height, rim + front + seam + _print_row() + well + bubbles + lip + sheen, flat)


def dish():
    width, height = DISH_SIZE
    bean = ("M30 40 Q60 8 110 24 Q150 40 190 24 Q240 8 270 40 Q298 72 270 112 Q230 146 150 140 "
            "Q70 146 30 112 Q2 72 30 40 Z")
    inner = ("M48 52 Q72 30 112 42 Q150 56 188 42 Q228 30 252 52 Q272 76 250 102 Q218 126 150 122 "
             "Q82 126 50 102 Q28 76 48 52 Z")
    return style.svg(width, height, path(bean, PALETTE["steel"]) + path(inner, "#e9f1f7", 3)
                     + ellipse(95, 60, 30, 8, "#ffffff", 0, opacity="0.7"))


def pictures():
    return {"Tool_Panel.png": tray(), "Dust_Plate.png": dish()}


if __name__ == "__main__":
    style.write_pictures(pictures())
