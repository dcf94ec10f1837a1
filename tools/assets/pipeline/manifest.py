"""The manifest: every file the game loads, by group, with its {1..4} and {L,R} patterns expanded."""

import itertools
import re

from . import paths
from .errors import BuildError

PICTURE_GROUPS = ["patients", "instruments", "wounds", "screens", "buttons", "zoom view"]
_BRACE = re.compile(r"\{([^{}]*)\}")
_RANGE = re.compile(r"^(\d+)\.\.(\d+)$")


def _choices(inside):
    bounds = _RANGE.match(inside)
    if bounds:
        first, last = int(bounds[1]), int(bounds[2])
        return [str(n) for n in range(first, last + 1)]
    return inside.split(",")


def expand(pattern):
    """"char{1,4}_eye_{L,R}.png" to the four names it stands for, in order."""
    pieces = _BRACE.split(pattern)
    fixed, braces = pieces[0::2], [_choices(inside) for inside in pieces[1::2]]
    names = []
    for picked in itertools.product(*braces):
        pairs = itertools.zip_longest(fixed, picked, fillvalue="")
        names.append("".join(part for pair in pairs for part in pair))
    return names


def read(path=paths.MANIFEST):
    """Group name to the list of file names in it, in manifest order."""
    groups = {}
    group = None
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        if line.startswith("[") and line.endswith("]"):
            group = groups.setdefault(line[1:-1], [])
        elif group is None:
            raise BuildError(f"{path.name} line {number}: a name before the first [group]")
        else:
            group.extend(expand(line))
    return groups
