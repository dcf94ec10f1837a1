"""The things in the throat that the zoom instruments deal with, and the germ's pop.

Dirt and germs are drawn at the mean scale, green dust and sores at the reference scale; all are about a
hundred units across, so the working point of an instrument finds them easily under the lens. The pop's
fifteen frames share one size.
"""

import style
from props_kit import throat_items as items
from style import group

BLAST_FRAMES = 15


def centred(size, body):
    return style.svg(size, size, group(body, f"translate({size / 2} {size / 2})"))


def pictures():
    pictures = {}
    for kind in (1, 2, 3):
        pictures[f"Dirt{kind}.png"] = centred(110, items.dirt(kind))
        pictures[f"Green_Durt{kind}.png"] = centred(120, items.green_dust(kind))
        pictures[f"Red_Injury{kind}.png"] = centred(110, items.red_wound(kind))
    for kind in range(1, 6):
        pictures[f"Germ{kind}.png"] = centred(130, items.germ(kind))
    for frame in range(1, BLAST_FRAMES + 1):
        pictures[f"Germ_Blsat{frame}.png"] = centred(180, items.pop(frame, BLAST_FRAMES))
    return pictures


if __name__ == "__main__":
    style.write_pictures(pictures())
