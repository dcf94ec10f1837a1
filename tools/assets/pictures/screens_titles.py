"""The title of the main screen in each language: the game's name in big coloured letters, the tooth peeking
over them, and a ribbon that says in the language that this is a little throat doctor.

All eleven pictures share one size, so the title keeps its place whichever language is shown.
"""

import style
from props_kit.lettering import LANGUAGES, LATIN, fitting_size, lettering
from props_kit.mascot import head_mirror, tooth
from style import PALETTE, group, path

SIZE = (620, 330)
NAME = "Brenvik"
LETTER_COLOURS = ("sun", "coral", "sky", "lime", "orange", "pink", "lilac")
RIBBON_TEXT_WIDTH = 420

# File name of the title by language, in the order of LANGUAGES.
TITLE_FILES = ("Chinese-Simplified.png", "French.png", "German.png", "Main_Screen_Title_Spanish.png",
               "Main_Screen_Title_Russian.png", "korian.png", "Main_Screen_Title_Japanese.png", "Dutch.png",
               "Arabic.png", "Hindi.png", "MainScreen_Title.png")


def game_name():
    letters = "".join(f'<tspan fill="{PALETTE[colour]}">{letter}</tspan>'
                      for letter, colour in zip(NAME, LETTER_COLOURS))
    return lettering(SIZE[0] / 2 + 20, 190, letters, 150, LATIN, PALETTE["white"], 22)


def ribbon():
    width, top = SIZE[0], 222
    tails = "".join(path(d, style.shade(PALETTE["cherry"], 0.75)) for d in (
        f"M40 {top + 18} L92 {top + 18} L92 {top + 84} L40 {top + 84} L62 {top + 51} Z",
        f"M{width - 40} {top + 18} L{width - 92} {top + 18} L{width - 92} {top + 84} L{width - 40} {top + 84} "
        f"L{width - 62} {top + 51} Z"))
    band = path(f"M80 {top} Q{width / 2} {top - 18} {width - 80} {top} L{width - 80} {top + 70} "
                f"Q{width / 2} {top + 52} 80 {top + 70} Z", PALETTE["cherry"])
    return tails + band


def subtitle(text, family):
    size = fitting_size(text, family, RIBBON_TEXT_WIDTH, 46)
    direction = ' direction="rtl"' if family == "Noto Sans Arabic" else ""
    return lettering(SIZE[0] / 2, 270 + size * 0.34, text, size, family, PALETTE["white"], 7, direction)


def title(text, family):
    mascot = group(tooth() + head_mirror(), "translate(70 112) rotate(-14) scale(0.62)")
    return style.svg(*SIZE, ribbon() + subtitle(text, family) + mascot + game_name())


def pictures():
    return {name: title(text, family) for name, (_, family, text) in zip(TITLE_FILES, LANGUAGES)}


if __name__ == "__main__":
    style.write_pictures(pictures())
