"""Recipes as jobs, remade only when a hash of their inputs and recipe changes, run in parallel."""

import hashlib
import os
import queue
import time
import traceback
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path
from threading import Lock
from typing import Callable

from .errors import BuildError

_file_hashes = {}
_file_hashes_lock = Lock()


def file_hash(path):
    """The SHA-256 of a file's bytes, computed once per run."""
    path = Path(path)
    with _file_hashes_lock:
        if path in _file_hashes:
            return _file_hashes[path]
    try:
        digest = hashlib.sha256(path.read_bytes()).hexdigest()
    except OSError as error:
        raise BuildError(f"cannot read {path}: {error.strerror}") from error
    with _file_hashes_lock:
        _file_hashes[path] = digest
    return digest


@dataclass
class Job:
    """One recipe: the files it reads, the files it writes, and how it writes them.

    `recipe` holds everything besides the input files that shapes the result (parameters, tool options).
    `make` writes the outputs. `then`, called whether the job ran or was up to date, may return further
    jobs that depend on this one's outputs (an SVG generator's pictures, for instance).
    """

    name: str
    outputs: list
    inputs: list
    recipe: str
    make: Callable[[], None]
    then: Callable[[], list] = field(default=lambda: [])

    def key(self):
        digest = hashlib.sha256(self.recipe.encode())
        for path in sorted(str(p) for p in self.inputs):
            digest.update(f"\0{path}\0{file_hash(path)}".encode())
        return digest.hexdigest()


@dataclass
class Outcome:
    made: list = field(default_factory=list)
    up_to_date: int = 0
    outputs: set = field(default_factory=set)
    failures: list = field(default_factory=list)
    seconds: float = 0.0

    def merge(self, later):
        """This outcome and a later phase's, as one."""
        return Outcome(
            made=self.made + later.made,
            up_to_date=self.up_to_date + later.up_to_date,
            outputs=self.outputs | later.outputs,
            failures=self.failures + later.failures,
            seconds=self.seconds + later.seconds,
        )


class Stamps:
    """One small file a job, holding the key of the inputs its outputs were last made from."""

    def __init__(self, folder):
        self.folder = Path(folder)
        self.folder.mkdir(parents=True, exist_ok=True)

    def _path(self, job):
        return self.folder / (hashlib.sha1(job.name.encode()).hexdigest() + ".stamp")

    def is_current(self, job, key):
        path = self._path(job)
        return path.exists() and path.read_text() == key and all(Path(p).exists() for p in job.outputs)

    def forget(self, job):
        self._path(job).unlink(missing_ok=True)

    def remember(self, job, key):
        self._path(job).write_text(key)


def _bring_up_to_date(job, stamps):
    key = job.key()
    if stamps.is_current(job, key):
        return False, job.then()
    stamps.forget(job)
    try:
        job.make()
        missing = [str(p) for p in job.outputs if not Path(p).exists()]
        if missing:
            raise BuildError(f"{job.name}: the recipe did not write {', '.join(missing)}")
    except BaseException:
        for output in job.outputs:
            if Path(output).is_file():
                Path(output).unlink()
        raise
    stamps.remember(job, key)
    return True, job.then()


def run_jobs(jobs, stamps, workers=None):
    """Brings every job and the jobs they lead to up to date; collects every failure instead of stopping
    at the first, so one run reports them all."""
    started = time.monotonic()
    outcome = Outcome()
    owners = {}
    finished = queue.SimpleQueue()
    running = 0
    with ThreadPoolExecutor(max_workers=workers or os.cpu_count() or 2) as pool:

        def submit(job):
            nonlocal running
            for output in job.outputs:
                other = owners.setdefault(str(output), job.name)
                if other != job.name:
                    outcome.failures.append(f"{Path(output).name} is made by both {other} and {job.name}")
                    return
            future = pool.submit(_bring_up_to_date, job, stamps)
            future.add_done_callback(lambda done: finished.put((job, done)))
            running += 1

        for job in jobs:
            submit(job)
        while running:
            job, future = finished.get()
            running -= 1
            try:
                made, followers = future.result()
            except BuildError as error:
                outcome.failures.append(str(error))
                continue
            except Exception:  # a fault in a recipe itself: report it with its job and carry on
                outcome.failures.append(f"{job.name}: {traceback.format_exc()}")
                continue
            outcome.outputs.update(str(p) for p in job.outputs)
            if made:
                outcome.made.append(job.name)
            else:
                outcome.up_to_date += 1
            for follower in followers:
                submit(follower)
    outcome.seconds = time.monotonic() - started
    return outcome
