"""Round buttons of the title screen, the settings panel, the navigation and the pop-ups.

Every button is drawn in a 100 by 100 box and scaled to its picture size: a coloured disc on a darker rim,
one soft sheen, and a white pictogram with the soft outline. No button carries words.
"""

import math

import style
from props_kit.badges import button
from props_kit.shapes import bold_line
from style import OUTLINE, PALETTE, circle, group, path, rect

WHITE = PALETTE["white"]


def play_icon():
    return path("M40 28 L74 49 L40 70 Z", WHITE)


def speaker_icon(on):
    cone = path("M22 40 H34 L50 27 V71 L34 58 H22 Z", WHITE)
    if on:
        waves = bold_line("M60 38 Q67 49 60 60", 5) + bold_line("M68 30 Q80 49 68 68", 5)
    else:
        waves = bold_line("M60 38 L78 60", 6, PALETTE["cherry"]) + bold_line("M78 38 L60 60", 6, PALETTE["cherry"])
    return cone + waves


def gear_icon():
    teeth, outer, inner = 8, 27, 19
    points = []
    for i in range(teeth * 4):
        angle = math.tau * i / (teeth * 4)
        radius = outer if i % 4 in (1, 2) else inner
        points.append(f"{50 + radius * math.cos(angle):.1f} {49 + radius * math.sin(angle):.1f}")
    return path("M" + " L".join(points) + " Z", WHITE) + circle(50, 49, 8, PALETTE["sun"])


def globe_icon():
    sea = circle(47, 51, 25, PALETTE["sky"])
    land = (path("M30 42 Q36 34 45 37 Q49 44 42 48 Q35 52 31 50 Z", PALETTE["leaf"], 3)
            + path("M50 58 Q58 52 66 57 Q64 68 55 72 Q50 66 50 58 Z", PALETTE["leaf"], 3))
    bubble = path("M58 20 H80 Q86 20 86 26 V36 Q86 42 80 42 H70 L64 48 L65 42 H58 Q52 42 52 36 V26 Q52 20 58 20 Z",
                  WHITE, 3)
    dots = "".join(circle(61 + 8 * i, 31, 2.6, PALETTE["plum"], 0) for i in range(3))
    return sea + land + bubble + dots


def house_icon():
    return (path("M24 50 L50 27 L76 50 Z", WHITE)
            + rect(31, 48, 38, 25, WHITE, 3)
            + rect(44, 56, 12, 17, PALETTE["orange"], 3, 3))


def back_icon():
    return bold_line("M66 66 Q74 40 52 37 H34", 9) + path("M38 25 L24 37 L38 49 Z", WHITE, 3)


def arrow_icon(direction):
    right = path("M26 41 H50 V28 L76 49 L50 70 V57 H26 Z", WHITE)
    return right if direction > 0 else group(right, "translate(100 0) scale(-1 1)")


def close_icon():
    return bold_line("M35 34 L65 64", 11) + bold_line("M65 34 L35 64", 11)


def lock_icon():
    return (bold_line("M38 46 V38 Q38 26 50 26 Q62 26 62 38 V46", 6, PALETTE["steel"])
            + rect(30, 44, 40, 30, PALETTE["sun"], 6)
            + circle(50, 56, 4.5, OUTLINE, 0) + rect(48, 57, 4, 9, OUTLINE, 2, 0))


def pill(width, height, colour):
    """A rounded bar with a darker rim, for the alert's buttons."""
    radius = height / 2 - 3
    return style.svg(width, height,
                     rect(3, 6, width - 6, height - 9, style.shade(colour, 0.72), radius)
                     + rect(3, 3, width - 6, height - 9, colour, radius)
                     + style.highlight(width / 3, height / 3, width / 5, height / 9))


def pictures():
    return {
        "Btn_Play.png": button(240, PALETTE["leaf"], play_icon()),
        "play_portrait.png": button(280, PALETTE["orange"], play_icon()),
        "Btn_SoundOn.png": button(104, PALETTE["ocean"], speaker_icon(True)),
        "Btn_SoundOff.png": button(104, PALETTE["ocean"], speaker_icon(False)),
        "Setting_setting.png": button(104, PALETTE["plum"], gear_icon()),
        "languagemulti.png": button(104, PALETTE["orange"], globe_icon()),
        "Setting_menu.png": button(84, PALETTE["orange"], house_icon()),
        "Setting_Sound-on.png": button(84, PALETTE["ocean"], speaker_icon(True)),
        "Setting_Sound-off.png": button(84, PALETTE["ocean"], speaker_icon(False)),
        "Choose_back.png": button(84, PALETTE["coral"], back_icon()),
        "BTN_Next.png": button(110, PALETTE["leaf"], arrow_icon(+1)),
        "BTN_Previous.png": button(110, PALETTE["orange"], arrow_icon(-1)),
        "Next_View_Button.png": button(150, PALETTE["leaf"], arrow_icon(+1)),
        "BTN_Close.png": button(90, PALETTE["cherry"], close_icon()),
        "PopUp_Close.png": button(96, PALETTE["cherry"], close_icon()),
        "Icon-Small.png": button(58, PALETTE["plum"], lock_icon()),
        "alert_button1.png": pill(120, 44, PALETTE["sun"]),
    }


if __name__ == "__main__":
    style.write_pictures(pictures())
