"""The tool tray along the bottom of the surgery screen and the dish that catches the plucked fork.

The tray is centred on (384, 93); its lower part lies below the window, and the instrument buttons, centred
at heights 165 to 195, stand on its upper edge at 218. The dish slides in to (154, 361); the game's drop area
for the fork, centred on (235, 375), falls on the dish's right half.
"""

import style
from style import PALETTE, circle, ellipse, path, rect

TRAY_SIZE = (768, 230)
DISH_SIZE = (300, 150)


def tray():
    width, height = TRAY_SIZE
    rim = rect(4, 14, width - 8, height + 40, PALETTE["sky"], 48)
    well = rect(24, 48, width - 48, height, PALETTE["cream"], 34, 4)
    lip = rect(4, 14, width - 8, 28, style.shade(PALETTE["sky"], 1.4), 14)
    bubbles = "".join(circle(x, y, r, PALETTE["sky"], 0, opacity="0.3")
                      for x, y, r in ((60, 120, 10), (84, 150, 6), (230, 210, 12), (520, 110, 8), (545, 140, 5),
                                      (700, 200, 11), (380, 232, 7), (660, 96, 6)))
    return style.svg(width, height, rim + well + bubbles + lip + style.highlight(200, 26, 120, 5, 0.5))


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
