"""The manifest: every file the game loads, by group, with its {1..4} and {L,R} patterns expanded; and the
screens, each naming the files of those groups it shows and plays."""

import fnmatch
import itertools
import re

from . import paths
from .errors import BuildError

PICTURE_GROUPS = ["patients", "instruments", "wounds", "screens", "buttons", "zoom view", "particles"]
SOUND_GROUP = "sounds"
SCREEN_PREFIX = "screen "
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


def _sections(path):
    """(header, line number, line) for every name line, in order."""
    header = None
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        if line.startswith("[") and line.endswith("]"):
            header = line[1:-1]
        elif header is None:
            raise BuildError(f"{path.name} line {number}: a name before the first [group]")
        else:
            yield header, number, line


def read(path=paths.MANIFEST):
    """Group name to the list of file names in it, in manifest order (the screens are no groups)."""
    groups = {}
    for header, _, line in _sections(path):
        if not header.startswith(SCREEN_PREFIX):
            groups.setdefault(header, []).extend(expand(line))
    return groups


def read_screens(path=paths.MANIFEST):
    """Screen name to (pictures, sounds) it names, each list in manifest order without repeats.

    A [screen NAME] section names files of the groups by pattern: braces as in the groups, "*" for any run
    of characters. A brace in NAME makes a screen of each choice, and "%d" in its lines stands for that
    choice ([screen patient{1..4}] with "char%d_face.png")."""
    groups = read(path)
    pictures = [name for group in PICTURE_GROUPS for name in groups.get(group, []) if name.endswith(".png")]
    sounds = groups.get(SOUND_GROUP, [])
    screens = {}
    for header, number, line in _sections(path):
        if not header.startswith(SCREEN_PREFIX):
            continue
        pieces = _BRACE.split(header[len(SCREEN_PREFIX):].strip())
        choices = [_choices(inside) for inside in pieces[1::2]] or [[""]]
        for picked in itertools.product(*choices):
            name = "".join(a + b for a, b in itertools.zip_longest(pieces[0::2], picked, fillvalue=""))
            own = line.replace("%d", "".join(picked))
            found_pictures, found_sounds = screens.setdefault(name, ([], []))
            found = 0
            for pattern in expand(own):
                for files, into in ((pictures, found_pictures), (sounds, found_sounds)):
                    for file in fnmatch.filter(files, pattern):
                        found += 1
                        if file not in into:
                            into.append(file)
            if not found:
                raise BuildError(f"{path.name} line {number}: [screen {name}] names \"{own}\", no file of the manifest")
    return screens
