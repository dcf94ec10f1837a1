"""Pictures: SVG sources, written by hand or by generator scripts, rendered to PNG at their own pixel size."""

import shutil
import sys
from pathlib import Path

from . import paths
from .command import run
from .errors import BuildError
from .jobs import Job

_CODE = [Path(__file__)]


def render_job(svg, out_dir):
    """One SVG to OUT_DIR/<same name>.png; one SVG pixel is one pixel of the picture."""
    png = Path(out_dir) / (Path(svg).stem + ".png")
    return Job(
        name=png.name,
        outputs=[png],
        inputs=[svg, *_CODE],
        recipe="rsvg-convert png",
        make=lambda: run(["rsvg-convert", "--format=png", f"--output={png}", svg], making=png.name),
    )


def generator_scripts():
    return sorted(p for p in paths.PICTURE_SCRIPTS.glob("*.py") if p.name != "style.py")


def shared_picture_code():
    """style.py and the helper modules in subfolders: every generator may use them, so a change to any
    of them runs every generator again."""
    helpers = (p for p in paths.PICTURE_SCRIPTS.rglob("*.py") if p.parent != paths.PICTURE_SCRIPTS)
    return [paths.PICTURE_SCRIPTS / "style.py", *sorted(helpers)]


def generator_job(script, work_dir, out_dir):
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
        then=lambda: [render_job(svg, out_dir) for svg in sorted(svg_dir.glob("*.svg"))],
    )


def static_svgs():
    """Hand-written pictures: assets/pictures/**/*.svg, and the particle textures."""
    return sorted([*(paths.ASSETS / "pictures").rglob("*.svg"), *(paths.ASSETS / "particles").rglob("*.svg")])


def jobs(work_dir, out_dir):
    return [
        *(generator_job(script, work_dir, out_dir) for script in generator_scripts()),
        *(render_job(svg, out_dir) for svg in static_svgs()),
    ]
