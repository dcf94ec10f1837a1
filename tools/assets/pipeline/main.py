"""`build OUT_DIR`: brings every generated asset in OUT_DIR up to date."""

import argparse
import os
import sys
from pathlib import Path

from . import atlas, effects, fonts, music, particles, pictures, voices
from .errors import BuildError
from .jobs import Outcome, Stamps, run_jobs
from .out_folder import OutFolder

KINDS = [fonts, voices, effects, music, particles]


def phases(work_dir, out_dir, tool):
    """Makers of each phase's jobs. A phase starts once the one before it ran without failures, so that the
    atlas pages are packed from finished pictures; without the picture tool there are no atlas pages."""

    def assets():
        return [*pictures.jobs(work_dir, out_dir, tool), *(job for kind in KINDS for job in kind.jobs(work_dir, out_dir))]

    if not tool:
        return [assets]
    return [assets, lambda: atlas.pages_jobs(work_dir, out_dir, tool), lambda: atlas.index_jobs(work_dir, out_dir, tool)]


def parse_arguments(argv):
    parser = argparse.ArgumentParser(prog="build", description=__doc__)
    parser.add_argument("out_dir", type=Path, help="the folder the game loads its assets from")
    parser.add_argument("--work", type=Path, help="intermediate files and stamps (default: OUT_DIR.work)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="recipes run at once")
    parser.add_argument("--verbose", action="store_true", help="name every asset that is remade")
    parser.add_argument(
        "--picture-tool",
        type=Path,
        help="the engine's picture tool, which bleeds the pictures and packs the atlas pages (without it the "
        "pictures stay as rendered and there are no atlas pages)",
    )
    return parser.parse_args(argv)


def main(argv=None):
    arguments = parse_arguments(argv)
    out_dir = arguments.out_dir.resolve()
    work_dir = (arguments.work or out_dir.with_name(out_dir.name + ".work")).resolve()
    out_folder = OutFolder(out_dir)
    tool = arguments.picture_tool.resolve() if arguments.picture_tool else None
    try:
        out_folder.claim()
    except BuildError as error:
        print(f"assets: {error}", file=sys.stderr)
        return 1
    stamps = Stamps(work_dir / "stamps")
    outcome = Outcome()
    for make_jobs in phases(work_dir, out_dir, tool):
        try:
            jobs = make_jobs()
        except BuildError as error:
            outcome.failures.append(str(error))
            break
        outcome = outcome.merge(run_jobs(jobs, stamps, workers=arguments.jobs))
        if outcome.failures:
            break
    if arguments.verbose:
        for name in sorted(outcome.made):
            print(f"assets: made {name}")
    written = out_folder.written(outcome.outputs)
    if outcome.failures:
        out_folder.keep(written)
        for failure in outcome.failures:
            print(f"assets: FAILED {failure}", file=sys.stderr)
        print(f"assets: {len(outcome.failures)} asset(s) could not be made", file=sys.stderr)
        return 1
    # Only a complete run knows every file the sources make; a source renamed leaves no stale copy behind.
    out_folder.settle(written)
    print(
        f"assets: {len(outcome.made)} made, {outcome.up_to_date} up to date, "
        f"in {outcome.seconds:.1f} s ({out_dir})"
    )
    return 0
