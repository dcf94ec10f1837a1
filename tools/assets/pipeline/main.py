"""`build OUT_DIR`: brings every generated asset in OUT_DIR up to date."""

import argparse
import os
import sys
from pathlib import Path

from . import effects, fonts, music, particles, pictures, voices
from .errors import BuildError
from .jobs import Stamps, run_jobs
from .out_folder import OutFolder

KINDS = [pictures, fonts, voices, effects, music, particles]


def parse_arguments(argv):
    parser = argparse.ArgumentParser(prog="build", description=__doc__)
    parser.add_argument("out_dir", type=Path, help="the folder the game loads its assets from")
    parser.add_argument("--work", type=Path, help="intermediate files and stamps (default: OUT_DIR.work)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="recipes run at once")
    parser.add_argument("--verbose", action="store_true", help="name every asset that is remade")
    return parser.parse_args(argv)


def main(argv=None):
    arguments = parse_arguments(argv)
    out_dir = arguments.out_dir.resolve()
    work_dir = (arguments.work or out_dir.with_name(out_dir.name + ".work")).resolve()
    out_folder = OutFolder(out_dir)
    try:
        out_folder.claim()
        jobs = [job for kind in KINDS for job in kind.jobs(work_dir, out_dir)]
    except BuildError as error:
        print(f"assets: {error}", file=sys.stderr)
        return 1
    outcome = run_jobs(jobs, Stamps(work_dir / "stamps"), workers=arguments.jobs)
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
