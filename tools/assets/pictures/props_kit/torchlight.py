"""The torch's light on the open mouth, and the shade of what lies under it before the torch comes on.

The game adds the light's picture to the scene (additive blending): where it falls at full strength it adds
GLOW to every pixel, fading softly to nothing at its edge. What the light falls on in the mouth is drawn
shaded by it: each colour channel c becomes c * (1 - glow * L / 255), where L (0 to 1) is the light's
strength at that point. Lit, the channel is then c + glow * L * (1 - c / 255): its own colour again, a
little warmer, and never past 255. So the light adds the same to a wound and to the mouth around it, and no
channel runs over: under the light every wound stands out from the mouth as much as it does without it.

The light is full over the open mouth and its lips and fades over the cheeks, the chin and under the nose;
the lower lip's shadow keeps it off the drool hanging over the chin and the skin round it, which stay as
they are. Its strength is worked out here point by point, once, and the light's picture and every shaded
picture carry the same map, so that they agree to the pixel. Places are canvas units (y down), as the
patients are drawn.
"""

import functools
import math

import style
from patients_kit.sketch import Sketch
from props_kit.png_data import data_uri

GLOW = (36, 30, 12)

# Full strength inside a rounded box over the open mouth (a superellipse), fading to nothing over FADE units
# outside it.
FULL_CENTRE, FULL_HALF, FULL_ROUNDNESS = (381.5, 482), (150, 96), 6
FADE = 40
# The lower lip's shadow over the chin: none above SHADOW_TOP[0], all of it below SHADOW_TOP[1]; across, all
# of it between SHADOW_SIDES[1] and [2], none outside [0] and [3].
SHADOW_TOP = (573, 592)
SHADOW_SIDES = (334, 364, 435, 465)

SHADE, SHADED = "torch-shade", "torch-shaded"


def _smoothstep(edge0, edge1, x):
    t = min(1.0, max(0.0, (x - edge0) / (edge1 - edge0)))
    return t * t * (3 - 2 * t)


def _outside_full(x, y):
    """About how far (x, y) lies outside the full-strength box, 0 or less inside it."""
    (cx, cy), (rx, ry), p = FULL_CENTRE, FULL_HALF, FULL_ROUNDNESS
    qx, qy = abs(x - cx) / rx, abs(y - cy) / ry
    u = qx ** p + qy ** p
    if u == 0:
        return -min(rx, ry)
    r = u ** (1 / p)
    # The radius's rise per unit towards the edge, for the distance's first-order estimate.
    gx = r ** (1 - p) * qx ** (p - 1) / rx
    gy = r ** (1 - p) * qy ** (p - 1) / ry
    return (r - 1) / math.hypot(gx, gy)


def strength(x, y):
    """The light's strength L at the canvas point (x, y), 0 to 1."""
    pool = 1 - _smoothstep(0, FADE, _outside_full(x, y))
    left, full_left, full_right, right = SHADOW_SIDES
    across = _smoothstep(left, full_left, x) * (1 - _smoothstep(full_right, right, x))
    shadow = across * _smoothstep(*SHADOW_TOP, y)
    return pool * (1 - shadow)


def _extent():
    """The canvas box, in whole units, outside which the light is nothing."""
    (cx, cy), (rx, ry) = FULL_CENTRE, FULL_HALF
    return (math.floor(cx - rx - FADE), math.floor(cy - ry - FADE), math.ceil(cx + rx + FADE) + 1,
            math.ceil(cy + ry + FADE) + 1)


@functools.cache
def _strength_map():
    """L at the middle of every unit square of the extent, rows from the top."""
    x0, y0, x1, y1 = _extent()
    return [[strength(x + 0.5, y + 0.5) for x in range(x0, x1)] for y in range(y0, y1)]


def _map_image(pixel):
    """An SVG image of the extent whose pixels are `pixel(L)` (r, g, b, a), one a canvas unit."""
    x0, y0, x1, y1 = _extent()
    rows = [b"".join(bytes(pixel(value)) for value in row) for row in _strength_map()]
    return (f'<image x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" preserveAspectRatio="none" '
            f'style="image-rendering:pixelated" href="{data_uri(x1 - x0, y1 - y0, rows)}"/>')


def light_document(centre):
    """The light's picture, centred on the canvas point `centre` and just large enough for all of it: the
    torch's warm colour, with an alpha such that colour * alpha adds GLOW * L."""
    peak = max(GLOW)
    colour = tuple(round(channel * 255 / peak) for channel in GLOW)
    image = _map_image(lambda value: (*colour, round(peak * value)))
    x0, y0, x1, y1 = _extent()
    half_w = max(centre[0] - x0, x1 - centre[0])
    half_h = max(centre[1] - y0, y1 - centre[1])
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{2 * half_w}" height="{2 * half_h}" '
            f'viewBox="{centre[0] - half_w} {centre[1] - half_h} {2 * half_w} {2 * half_h}">{image}</svg>\n')


def shade(sketch, evenly=False):
    """`sketch` as it looks before the light falls on it. A sketch drawn in canvas coordinates is shaded by
    the light at each of its points; `evenly` shades one drawn in its own coordinates (a wound, placed
    where the light is at full strength) as if the light fell on it all at full strength."""
    shaded = Sketch()
    shaded.definitions = sketch.definitions + [_evenly_shaded() if evenly else _shaded_by_place()]
    return shaded.add(style.group(sketch.markup(), filter=f"url(#{SHADED})"), sketch.box)


def _shaded_by_place():
    width, height = 768, 1024
    # The shade is white where no light falls and 255 - glow where it falls at full strength.
    shade_map = _map_image(lambda value: (*(round(255 - channel * value) for channel in GLOW), 255))
    shade_group = (f'<g id="{SHADE}"><rect x="-256" y="-256" width="1280" height="1536" fill="#ffffff"/>'
                   f'{shade_map}</g>')
    multiply = (f'<filter id="{SHADED}" filterUnits="userSpaceOnUse" x="0" y="0" width="{width}" '
                f'height="{height}" color-interpolation-filters="sRGB"><feImage href="#{SHADE}" result="shade"/>'
                f'<feComposite in="SourceGraphic" in2="shade" operator="arithmetic" k1="1" k2="0" k3="0" '
                f'k4="0"/></filter>')
    return shade_group + multiply


def _evenly_shaded():
    channels = "".join(f'<feFunc{name} type="linear" slope="{1 - channel / 255:.5f}" intercept="0"/>'
                       for name, channel in zip("RGB", GLOW))
    # Over a region far larger than any wound, so that no outline is cut off.
    return (f'<filter id="{SHADED}" filterUnits="userSpaceOnUse" x="-256" y="-256" width="1280" '
            f'height="1536" color-interpolation-filters="sRGB"><feComponentTransfer>{channels}'
            f'</feComponentTransfer></filter>')
