"""The one kind of failure the pipeline reports: a named asset that could not be made."""


class BuildError(Exception):
    """A recipe failed; the message names the asset and what went wrong."""
