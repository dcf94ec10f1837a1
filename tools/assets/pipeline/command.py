"""Runs the command-line tools the recipes are made of, failing loudly with the asset's name."""

import subprocess

from .errors import BuildError


def run(args, making, stdin=None, cwd=None, binary=False):
    """Runs `args` and returns what it printed (bytes if `binary`); on failure raises a BuildError that names
    `making` and shows the tool's own words."""
    try:
        done = subprocess.run(
            [str(a) for a in args],
            input=stdin,
            capture_output=True,
            cwd=cwd,
            check=False,
        )
    except OSError as error:
        raise BuildError(f"{making}: cannot start {args[0]}: {error}") from error
    if done.returncode != 0:
        said = (done.stderr or done.stdout or b"").decode(errors="replace").strip()
        raise BuildError(f"{making}: {args[0]} failed (exit {done.returncode}): {said}")
    return done.stdout if binary else done.stdout.decode(errors="replace")
