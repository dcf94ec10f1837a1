"""Where the sources and the pipeline itself live."""

from pathlib import Path

TOOLS = Path(__file__).resolve().parent.parent
REPOSITORY = TOOLS.parent.parent
ASSETS = REPOSITORY / "assets"
PICTURE_SCRIPTS = TOOLS / "pictures"
MANIFEST = ASSETS / "manifest.txt"
PENDING_PICTURES = TOOLS / "pending-pictures.txt"
