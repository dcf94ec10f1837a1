"""Pictures: SVG sources, written by hand or by generator scripts, rendered to PNG at their own pixel size."""

import re
import shutil
import sys
from pathlib import Path

from . import paths
from .command import run
from .errors import BuildError
from .jobs import Job

_CODE = [Path(__file__)]


# The root element's mark of a picture rendered with fewer texels than its size (style.svg's `texels`).
_DRAWN_SIZE = re.compile(r'<svg\b[^>]*\bdata-drawn-size="(\d+) (\d+)"')


def drawn_size(svg):
    """The size, in points, that the SVG's picture is drawn at when it renders with fewer texels; or None."""
    match = _DRAWN_SIZE.search(Path(svg).read_text(encoding="utf-8"))
    return (int(match[1]), int(match[2])) if match else None


def render_job(svg, work_dir, out_dir, tool):
    """One SVG to OUT_DIR/<same name>.png; one SVG pixel is one pixel of the picture, unless the SVG marks a
    drawn size. With the picture tool the colour of the visible texels is bled into the clear ones and the
    file marked so, which spares the game that work as it loads the picture; a drawn size is marked too, so
    the game draws the picture at that size from its fewer texels. Without the tool the game could not
    know, and such a picture is rendered at its drawn size."""
    png = Path(out_dir) / (Path(svg).stem + ".png")
    drawn = drawn_size(svg)
    if not tool:
        full = [f"--width={drawn[0]}", f"--height={drawn[1]}"] if drawn else []
        return Job(
            name=png.name,
            outputs=[png],
            inputs=[svg, *_CODE],
            recipe="rsvg-convert png",
            make=lambda: run(["rsvg-convert", "--format=png", *full, f"--output={png}", svg], making=png.name),
        )
    rendered = Path(work_dir) / "rendered" / png.name

    def make():
        rendered.parent.mkdir(parents=True, exist_ok=True)
        run(["rsvg-convert", "--format=png", f"--output={rendered}", svg], making=png.name)
        run([tool, "finish", rendered, png, *(drawn or ())], making=png.name)

    return Job(
        name=png.name,
        outputs=[png],
        inputs=[svg, tool, *_CODE],
        recipe="rsvg-convert png, picture_tool finish",
        make=make,
    )


def generator_scripts():
    return sorted(p for p in paths.PICTURE_SCRIPTS.glob("*.py") if p.name != "style.py")


def shared_picture_code():
    """style.py and the helper modules in subfolders: every generator may use them, so a change to any
    of them runs every generator again."""
    helpers = (p for p in paths.PICTURE_SCRIPTS.rglob("*.py") if p.parent != paths.PICTURE_SCRIPTS)
    return [paths.PICTURE_SCRIPTS / "style.py", *sorted(helpers)]


def generator_job(script, work_dir, out_dir, tool):
    """Runs `python3 SCRIPT SVG_DIR`; every SVG it writes becomes a picture."""
    svg_dir = Path(work_dir) / "svg" / script.stem

    def make():
        shutil.rmtree(svg_dir, ignore_errors=True)
        svg_dir.mkdir(parents=True)
        making = f"the pictures of {script.name}"
        run([sys.executable, "-B", script, svg_dir], making=making, cwd=script.parent)
        if not any(svg_dir.glob("*.svg")):
            raise BuildError(f"{script.name} wrote no SVG into {svg_dir}")

    return Job(
        name=f"pictures/{script.name}",
        outputs=[svg_dir],
        inputs=[script, *shared_picture_code(), *_CODE],
        recipe="python3 SCRIPT SVG_DIR",
        make=make,
        then=lambda: [render_job(svg, work_dir, out_dir, tool) for svg in sorted(svg_dir.glob("*.svg"))],
    )


def static_svgs():
    """Hand-written pictures: assets/pictures/**/*.svg, and the particle textures."""
    return sorted([*(paths.ASSETS / "pictures").rglob("*.svg"), *(paths.ASSETS / "particles").rglob("*.svg")])


def jobs(work_dir, out_dir, tool=None):
    return [
        *(generator_job(script, work_dir, out_dir, tool) for script in generator_scripts()),
        *(render_job(svg, work_dir, out_dir, tool) for svg in static_svgs()),
    ]
