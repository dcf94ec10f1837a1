"""Words drawn into pictures: the eleven languages in the game's language order, each with a font that has
its script (the Debian fonts, by family name, through fontconfig), and outlined display lettering."""

from style import OUTLINE

LATIN, CYRILLIC = "Comic Neue", "Andika"

# LanguageID order: (own name, family, subtitle saying "little throat doctor")
LANGUAGES = (
    ("中文", "Noto Sans CJK SC", "小小喉咙医生"),
    ("Français", LATIN, "Petit docteur de la gorge"),
    ("Deutsch", LATIN, "Kleiner Halsdoktor"),
    ("Español", LATIN, "Pequeño doctor de garganta"),
    ("Русский", CYRILLIC, "Маленький ЛОР-доктор"),
    ("한국어", "Noto Sans CJK KR", "꼬마 목 의사"),
    ("日本語", "Noto Sans CJK JP", "ちいさな のどの おいしゃさん"),
    ("Nederlands", LATIN, "Kleine keeldokter"),
    ("العربية", "Noto Sans Arabic", "طبيب الحلق الصغير"),
    ("हिन्दी", "Noto Sans Devanagari", "नन्हा गले का डॉक्टर"),
    ("English", LATIN, "Little Throat Doctor"),
)

# How wide a letter of each family is, as a share of the font size: enough to fit a line into a width.
LETTER_WIDTH = {LATIN: 0.48, CYRILLIC: 0.62, "Noto Sans Arabic": 0.5, "Noto Sans Devanagari": 0.62}


def fitting_size(text, family, width, largest):
    """The font size at which `text` fills at most `width`, and never above `largest`."""
    share = LETTER_WIDTH.get(family, 1.0)
    return min(largest, width / (share * len(text)))


def lettering(x, y, text, size, family, fill, outline=None, extra=""):
    """Bold `text` centred on x with its baseline at y, inside a soft outline of `outline` width."""
    outline = outline if outline is not None else size * 0.16
    return (f'<text x="{x}" y="{y}" font-family="{family}" font-weight="bold" font-size="{size:.1f}" '
            f'text-anchor="middle" fill="{fill}" stroke="{OUTLINE}" stroke-width="{outline:.1f}" '
            f'stroke-linejoin="round" paint-order="stroke"{extra}>{text}</text>')
