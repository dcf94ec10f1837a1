"""The game's icon, which the window shows and the desktop's menu lists: patient 1's head with its mouth
open wide, on a rounded tile of the surgery's mint wall with a sky-blue rim. 256 by 256 pixels, the size the
desktop's icon theme keeps it at.

Run as `python3 app_icon.py SVG_OUT_DIR`: writes AppIcon.svg.
"""

import sys

import style
from patients import write_all
from patients_kit import portrait
from patients_kit.sketch import Sketch, cut

SIZE = 256
RIM = 12
# The head with its hair, ears and chin fills the tile's inside but for this margin.
HEAD_MARGIN = 18


def tile():
    sketch = Sketch()
    corner = 56
    sketch.path(f"M{corner} 4 H{SIZE - corner} Q{SIZE - 4} 4 {SIZE - 4} {corner} V{SIZE - corner} "
                f"Q{SIZE - 4} {SIZE - 4} {SIZE - corner} {SIZE - 4} H{corner} Q4 {SIZE - 4} 4 {SIZE - corner} "
                f"V{corner} Q4 4 {corner} 4 Z", [(4, 4), (SIZE - 4, SIZE - 4)], style.PALETTE["sky"])
    inner = corner - RIM
    low = SIZE - 4 - RIM
    sketch.path(f"M{4 + RIM + inner} {4 + RIM} H{low - inner} Q{low} {4 + RIM} {low} {4 + RIM + inner} "
                f"V{low - inner} Q{low} {low} {low - inner} {low} H{4 + RIM + inner} Q{4 + RIM} {low} "
                f"{4 + RIM} {low - inner} V{4 + RIM + inner} Q{4 + RIM} {4 + RIM} {4 + RIM + inner} {4 + RIM} Z",
                [(4 + RIM, 4 + RIM), (low, low)], "#dff5ec", 0)
    sketch.highlight(SIZE * 0.3, SIZE * 0.16, SIZE * 0.16, SIZE * 0.05, opacity=0.5)
    return sketch


def fitted_head():
    """Patient 1's open-mouthed head scaled and moved to fill the tile's inside."""
    head = portrait.whole_head(1, "open")
    box = head.box
    scale = (SIZE - 2 * HEAD_MARGIN) / max(box.x1 - box.x0, box.y1 - box.y0)
    return head.transformed(scale, SIZE / 2 - scale * (box.x0 + box.x1) / 2,
                            SIZE / 2 - scale * (box.y0 + box.y1) / 2)


def icon():
    return tile().include(fitted_head())


def documents():
    yield "AppIcon.png", cut(icon(), (SIZE / 2, SIZE / 2), (SIZE // 2, SIZE // 2))


if __name__ == "__main__":
    write_all(documents(), sys.argv[1])
