"""The folder the assets are built into, with its record of the files the build wrote there.

The build removes a file from OUT_DIR only when that record names it, so whatever else is in the folder
(a foreign file, or a whole folder named by mistake) is never touched. A folder that holds something but
no record is refused before anything is written, unless every file in it is one the game loads (an
earlier build's folder from before the record existed), which is adopted.
"""

import os
import shutil
from pathlib import Path

from . import atlas as atlas_folder
from . import manifest
from .errors import BuildError

RECORD_NAME = ".asset-build-record"
_RECORD_HEADER = "# The files tools/assets/build wrote into this folder; it removes no other.\n"
_NAMES_SHOWN = 5


class OutFolder:
    def __init__(self, path):
        self.path = Path(path)
        self.record_path = self.path / RECORD_NAME
        self.recorded = set()

    def claim(self):
        """Makes the folder or takes up its record; raises BuildError for a folder the build did not make."""
        try:
            self.path.mkdir(parents=True, exist_ok=True)
        except OSError as error:
            raise BuildError(f"cannot make the folder {self.path}: {error.strerror}") from error
        if self.record_path.is_file():
            self.recorded = self._read_record()
            return
        entries = sorted(self.path.iterdir())
        foreign = self._foreign(entries)
        if foreign:
            shown = ", ".join(path.name for path in foreign[:_NAMES_SHOWN])
            more = f" and {len(foreign) - _NAMES_SHOWN} more" if len(foreign) > _NAMES_SHOWN else ""
            raise BuildError(
                f"refusing to build into {self.path}: it holds what this build did not make ({shown}{more}) "
                f"and no {RECORD_NAME}; name an empty or new folder"
            )
        self.recorded = {path.name for path in entries}
        self._write_record(self.recorded)

    def written(self, outputs):
        """The names of the outputs that land in this folder (the others are intermediate files)."""
        return {Path(output).name for output in outputs if Path(output).parent == self.path}

    def keep(self, names):
        """After a failed run: records what it wrote besides what was recorded, and removes nothing."""
        self.recorded |= set(names)
        self._write_record(self.recorded)

    def settle(self, names):
        """After a good run: removes the recorded files no recipe made this time and records `names`."""
        for name in sorted(self.recorded - set(names)):
            stale = self.path / name
            if stale.is_file():
                stale.unlink()
                print(f"assets: removed {name}, which no source makes any more")
            elif stale.is_dir() and name == atlas_folder.FOLDER:
                shutil.rmtree(stale)
                print(f"assets: removed {name}, which this build does not make")
        self.recorded = set(names)
        self._write_record(self.recorded)

    @staticmethod
    def _foreign(entries):
        """The entries an earlier build cannot have written: files the manifest does not name, and folders but
        the atlas folder."""
        loaded = {name for names in manifest.read().values() for name in names}
        return [
            path
            for path in entries
            if not (path.is_file() and path.name in loaded) and not (path.is_dir() and path.name == atlas_folder.FOLDER)
        ]

    def _read_record(self):
        lines = self.record_path.read_text(encoding="utf-8").splitlines()
        # A name with a folder in it is nothing this build writes: never follow one out of the folder.
        return {
            line
            for line in lines
            if line and not line.startswith("#") and Path(line).name == line and not line.startswith(RECORD_NAME)
        }

    def _write_record(self, names):
        partial = self.record_path.with_name(RECORD_NAME + ".partial")
        partial.write_text(_RECORD_HEADER + "".join(f"{name}\n" for name in sorted(names)), encoding="utf-8")
        os.replace(partial, self.record_path)
