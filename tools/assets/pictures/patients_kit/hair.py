"""Hair of the four surgery patients, and the extra piece each of patients 1 and 4 wears under the face.

The hair draws over eyes and eyebrows, so every fringe stays clear of the raised eyebrows. The extra piece
draws under the face and shows only where it reaches past it: patient 1's winter scarf below the chin,
patient 4's fluffy white tufts beside the temples.
"""

import math

import style
from .sketch import Sketch, ellipse_points


def _bumpy(cx, cy, rx, ry, bumps, depth, points_per_bump=4):
    """Points of a cloud-like outline: an ellipse whose radius swells `bumps` times by `depth`."""
    count = bumps * points_per_bump
    points = []
    for i in range(count):
        a = 2 * math.pi * i / count
        swell = 1 + depth * abs(math.sin(a * bumps / 2))
        points.append((cx + rx * swell * math.cos(a), cy + ry * swell * math.sin(a)))
    return points


def hair(patient, look):
    return {1: _ginger_quiff, 2: _pigtails, 3: _curl_cloud, 4: _bald_strands}[patient](look)


def _ginger_quiff(look):
    sketch = Sketch()
    cap = [(178, 320), (172, 230), (200, 150), (270, 100), (350, 84), (430, 86), (520, 110), (585, 170),
           (604, 250), (596, 318), (574, 250), (548, 200), (518, 206), (492, 178), (458, 200), (424, 170),
           (392, 196), (352, 168), (318, 194), (280, 170), (252, 200), (220, 196), (200, 240), (194, 306)]
    quiff = [(330, 110), (350, 40), (400, 16), (455, 28), (430, 50), (470, 62), (440, 110), (380, 120)]
    sketch.blob(quiff, look.hair)  # behind the cap, so it grows out of it
    sketch.blob(cap, look.hair)
    sketch.curve([(300, 140), (350, 118), (410, 120)], look.hair_shade, 7)
    sketch.curve([(450, 130), (500, 140), (540, 170)], look.hair_shade, 7)
    return sketch.highlight(270, 130, 40, 16, opacity=0.35)


def _pigtails(look):
    sketch = Sketch()
    for side in (-1, 1):
        cx = 388 + side * 250
        sketch.blob(_bumpy(cx, 262, 66, 76, 6, 0.1), look.hair)
        sketch.curve([(cx - side * 20, 232), (cx + side * 18, 262), (cx - side * 6, 300)], look.hair_shade, 7)
        bow_x = 388 + side * 190
        for wing in (-1, 1):
            sketch.blob([(bow_x, 190), (bow_x + wing * 44, 160), (bow_x + wing * 50, 200),
                         (bow_x + wing * 40, 226)], look.accent)
        sketch.ellipse(bow_x, 194, 14, 14, look.accent)
        sketch.highlight(bow_x - 28, 180, 10, 6)
    cap = [(190, 300), (186, 220), (220, 150), (300, 106), (388, 94), (476, 106), (556, 150), (590, 220),
           (586, 300), (560, 250), (520, 236), (470, 232), (440, 212), (410, 236), (360, 236),
           (320, 214), (280, 238), (236, 246), (206, 280)]
    sketch.blob(cap, look.hair)
    sketch.curve([(300, 130), (388, 112), (476, 130)], look.hair_shade, 7)
    return sketch.highlight(290, 140, 36, 12, opacity=0.18)


def _curl_cloud(look):
    sketch = Sketch()
    for side in (-1, 1):
        sketch.blob(_bumpy(388 + side * 198, 252, 36, 64, 5, 0.16), look.hair)
    sketch.blob(_bumpy(388, 140, 244, 124, 15, 0.1), look.hair)
    for x, y in [(250, 110), (320, 64), (400, 50), (476, 70), (540, 120), (300, 150), (470, 160), (388, 120),
                 (210, 240), (566, 240)]:
        sketch.curve(ellipse_points(x, y, 16, 12, count=7, start=200, end=500), look.hair_shade, 6)
    sketch.outlined_curve([(182, 232), (280, 208), (388, 200), (496, 208), (594, 232)], look.accent, 18)
    return sketch.highlight(300, 80, 50, 18, opacity=0.18)


def _bald_strands(look):
    sketch = Sketch()
    sketch.outlined_curve([(350, 140), (362, 110), (390, 104), (404, 122), (388, 136), (374, 124)],
                          look.hair, 8)
    sketch.outlined_curve([(410, 142), (424, 112), (450, 108)], look.hair, 7)
    # The hair image is centred low on the head; the strands sit at the top of the bald dome.
    return sketch


def mustachi(patient, look):
    """The extra piece under the face, for patients 1 and 4."""
    return {1: _winter_scarf, 4: _side_tufts}[patient](look)


def _winter_scarf(look):
    sketch = Sketch()
    band = [(222, 622), (300, 660), (402, 676), (504, 660), (582, 622), (598, 690), (520, 744), (402, 762),
            (284, 744), (206, 690)]
    sketch.blob(band, look.accent)
    for x in (262, 332, 402, 472, 542):
        bend = abs(x - 402)
        sketch.curve([(x, 672 - bend * 0.22), (x + 6, 752 - bend * 0.3)], style.PALETTE["cream"], 14)
    tail = [(470, 716), (540, 736), (560, 860), (500, 880), (480, 780)]
    sketch.blob(tail, look.accent)
    for y in (780, 830):
        sketch.curve([(486 + (y - 780) * 0.1, y), (552, y + 8)], style.PALETTE["cream"], 12)
    for x in (506, 524, 542):
        sketch.curve([(x, 876), (x - 2, 896)], look.accent, 7)
    return sketch


def _side_tufts(look):
    sketch = Sketch()
    for side in (-1, 1):
        cx = 386 + side * 212
        sketch.blob(_bumpy(cx, 318, 52, 78, 5, 0.16), look.hair)
        sketch.curve([(cx + side * 8, 270), (cx + side * 26, 320), (cx + side * 10, 362)], look.hair_shade, 6)
    return sketch
