"""Shared look of every picture: palette, outlines and a few SVG helpers.

One pixel of a picture is one unit of the 768 by 1024 reference canvas. Pictures are flat vector cartoons
with soft dark outlines, bright warm fills and one soft highlight per shape.
"""

OUTLINE = "#4a2f3f"  # soft plum-brown, never pure black
OUTLINE_WIDTH = 5
THIN_OUTLINE_WIDTH = 3

PALETTE = {
    "cream": "#fff4df",
    "sun": "#ffcf3f",
    "orange": "#ff9a3c",
    "coral": "#ff6f61",
    "cherry": "#e8434f",
    "pink": "#ff9fc0",
    "lilac": "#b98ce0",
    "plum": "#8a4fa8",
    "sky": "#6fc8f2",
    "ocean": "#2f8fd8",
    "mint": "#7fdcb0",
    "leaf": "#4fb86a",
    "lime": "#b6e35a",
    "sand": "#f1d3a4",
    "brown": "#9a633d",
    "white": "#ffffff",
    "steel": "#c9d4de",
    "steel_dark": "#8c9bab",
}

SKIN_TONES = ["#f7c9a3", "#c98a5e", "#ffdcc2", "#8d5a3b"]

# Each kind of wound in the mouth keeps its own colours, on the wounds and on the hint cards that show them.
WOUNDS = {
    "boil": "#e0364c", "boil_rim": "#b8233a", "boil_head": "#ffd95a",
    "rash": "#ffb0bb", "rash_dot": "#d42844",
    "swelling": "#a46ad8", "swelling_top": "#c9a0f2",
    "goo": "#b8e040", "goo_shade": "#86b82a",
    "dirt": "#93603a", "dirt_dark": "#62401f",
}


def svg(width, height, body, extra_defs="", texels=None):
    """A complete SVG document of the given pixel size around `body`. `texels`, a (wide, high) pair below
    that size, renders it with that many texels instead, marked as drawn at its size: for a picture with no
    detail that needs them all, such as a plain mask whose edge lies under something opaque."""
    defs = f"<defs>{extra_defs}</defs>" if extra_defs else ""
    wide, high = texels or (width, height)
    drawn = f' data-drawn-size="{width} {height}"' if texels else ""
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{wide}" height="{high}" '
        f'viewBox="0 0 {width} {height}"{drawn}>{defs}{body}</svg>\n'
    )


def stroke(width=OUTLINE_WIDTH, colour=OUTLINE):
    return f'stroke="{colour}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


def highlight(cx, cy, rx, ry, opacity=0.35):
    """The soft white sheen every rounded shape carries near its upper left."""
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#ffffff" opacity="{opacity}"/>'


# Shapes: each returns one SVG element. `line` is the outline width; 0 draws none.

def _paint(fill, line, extra):
    outline = f" {stroke(line)}" if line else ""
    rest = "".join(f' {key.replace("_", "-")}="{value}"' for key, value in extra.items())
    return f'fill="{fill}"{outline}{rest}'


def circle(cx, cy, r, fill, line=OUTLINE_WIDTH, **extra):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" {_paint(fill, line, extra)}/>'


def ellipse(cx, cy, rx, ry, fill, line=OUTLINE_WIDTH, **extra):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" {_paint(fill, line, extra)}/>'


def rect(x, y, width, height, fill, radius=0, line=OUTLINE_WIDTH, **extra):
    return (f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}" '
            f'{_paint(fill, line, extra)}/>')


def path(d, fill, line=OUTLINE_WIDTH, **extra):
    return f'<path d="{d}" {_paint(fill, line, extra)}/>'


def group(body, transform="", **extra):
    moved = f' transform="{transform}"' if transform else ""
    rest = "".join(f' {key.replace("_", "-")}="{value}"' for key, value in extra.items())
    return f"<g{moved}{rest}>{body}</g>"


def write_pictures(pictures):
    """Writes each picture of {"Name.png": svg document} as Name.svg into the folder named on the command line."""
    import pathlib
    import sys

    folder = pathlib.Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    for name, document in pictures.items():
        (folder / name.replace(".png", ".svg")).write_text(document, encoding="utf-8")


def shade(colour, factor):
    """`colour` darkened (factor below 1) or lightened towards white (factor above 1)."""
    channels = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    if factor <= 1:
        channels = [round(c * factor) for c in channels]
    else:
        channels = [round(c + (255 - c) * (factor - 1)) for c in channels]
    return "#" + "".join(f"{min(255, c):02x}" for c in channels)
