"""The eleven buttons of the language chooser, in the game's language order: each shows the language's
own name in its own script on a bright bar. The chooser draws them at six tenths of the mean scale."""

import style
from props_kit.lettering import LANGUAGES, fitting_size, lettering
from style import PALETTE, rect

SIZE = (300, 150)
COLOURS = ("cherry", "ocean", "orange", "coral", "plum", "sky", "pink", "leaf", "lilac", "sun", "mint")


def language_button(name, family, colour):
    width, height = SIZE
    fill = PALETTE[colour]
    bar = (rect(6, 14, width - 12, height - 20, style.shade(fill, 0.72), 34)
           + rect(6, 6, width - 12, height - 20, fill, 34)
           + style.highlight(90, 30, 60, 10))
    size = fitting_size(name, family, width - 60, 70)
    direction = ' direction="rtl"' if family == "Noto Sans Arabic" else ""
    return style.svg(width, height, bar + lettering(width / 2, height / 2 + size * 0.3, name, size, family,
                                                    PALETTE["white"], 9, direction))


def pictures():
    return {f"Language_{i}.png": language_button(name, family, colour)
            for i, ((name, family, _), colour) in enumerate(zip(LANGUAGES, COLOURS))}


if __name__ == "__main__":
    style.write_pictures(pictures())
