"""Atlas pages: the pictures of each screen of the manifest packed together, and the index the engine loads
them by.

Each screen's pictures go onto pages of their own, OUT_DIR/atlas/SCREEN-1.png and on (a dash for each space
of the screen's name), by the picture tool;
a picture that several screens show is on the pages of each. OUT_DIR/atlas/index.txt names, screen by
screen, what a scene loads ahead: its pages and where each picture lies on them, the pictures too large
for a page (left as files of their own), and its sounds.
"""

import shutil
from pathlib import Path

from . import manifest, paths
from .command import run
from .errors import BuildError
from .jobs import Job

FOLDER = "atlas"
INDEX = "index.txt"
PAGE_SIDE = 2048
PADDING = 2

_CODE = [Path(__file__), Path(manifest.__file__)]
_INDEX_HEADER = """\
# The atlas pages of the game's pictures, written by tools/assets/build from the screens of
# assets/manifest.txt. A screen's block lists what a scene loads ahead for it, a line each:
#   page WIDTH HEIGHT FILE          a page of this folder
#   region X Y WIDTH HEIGHT NAME    where the picture NAME lies on the page above, in its pixels
#   solid X Y SIDE WIDTH HEIGHT NAME  a picture of one colour, drawn from a SIDE by SIDE block of it
#   scaled X Y TEXELS_WIDE TEXELS_HIGH WIDTH HEIGHT NAME  a picture drawn larger than its texels there
#   blank WIDTH HEIGHT NAME         a picture without a visible texel, drawn as nothing
#   picture WIDTH HEIGHT NAME       a picture too large for a page, a file of its own
#   sound NAME                      a sound the screen plays
"""


def page_prefix(screen):
    """What the pages of a screen are named after: its name, a dash for each space."""
    return screen.replace(" ", "-")


def _work(work_dir, screen):
    return Path(work_dir) / FOLDER / page_prefix(screen)


def pages_job(screen, pictures, out_dir, work_dir, tool):
    """The pages of one screen and their table, in the work folder."""
    folder = _work(work_dir, screen)
    files = [Path(out_dir) / name for name in pictures]

    def make():
        shutil.rmtree(folder, ignore_errors=True)
        folder.mkdir(parents=True)
        run(
            [tool, "pages", page_prefix(screen), folder, folder / "table.txt", PAGE_SIDE, PAGE_SIDE, PADDING]
            + [f"{name}={Path(out_dir) / name}" for name in pictures],
            making=f"the atlas pages of the screen {screen}",
        )

    return Job(
        name=f"{FOLDER}/{screen}",
        outputs=[folder],
        inputs=[*files, tool, *_CODE],
        recipe=f"picture_tool pages {PAGE_SIDE} {PAGE_SIDE} {PADDING} " + "\n".join(pictures),
        make=make,
    )


def _table_lines(table):
    """The tool's table, with the loose pictures named as pictures the screen loads."""
    for line in table.read_text(encoding="utf-8").splitlines():
        kind, _, rest = line.partition(" ")
        yield f"picture {rest}" if kind == "loose" else line


def index_job(screens, out_dir, work_dir, tool):
    """OUT_DIR/atlas: every screen's pages, and the index."""
    target = Path(out_dir) / FOLDER
    folders = [_work(work_dir, screen) for screen in screens]

    def make():
        shutil.rmtree(target, ignore_errors=True)
        target.mkdir(parents=True)
        text = _INDEX_HEADER
        for (screen, (_, sounds)), folder in zip(screens.items(), folders):
            text += f"screen {screen}\n"
            text += "".join(f"{line}\n" for line in _table_lines(folder / "table.txt"))
            text += "".join(f"sound {name}\n" for name in sounds)
            for page in sorted(folder.glob("*.png")):
                shutil.copyfile(page, target / page.name)
        (target / INDEX).write_text(text, encoding="utf-8")

    # Made after every screen's pages job has run, so their folders are there to be read.
    inputs = [file for folder in folders for file in sorted(folder.iterdir())]
    return Job(
        name=f"{FOLDER}/{INDEX}",
        outputs=[target],
        inputs=[*inputs, *_CODE],
        recipe="atlas index\n" + "\n".join(f"{screen} {' | '.join(sounds)}" for screen, (_, sounds) in screens.items()),
        make=make,
    )


def screens():
    try:
        return manifest.read_screens()
    except OSError as error:
        raise BuildError(f"cannot read {paths.MANIFEST}: {error.strerror}") from error


def pages_jobs(work_dir, out_dir, tool):
    return [pages_job(screen, pictures, out_dir, work_dir, tool) for screen, (pictures, _) in screens().items()]


def index_jobs(work_dir, out_dir, tool):
    return [index_job(screens(), out_dir, work_dir, tool)]
