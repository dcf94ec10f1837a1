"""Sounds made of layers of sox synthesis, mixed: the common ground of the effects and the music."""

from . import audio
from .command import run
from .errors import BuildError


def layer_lines(text):
    return [line.strip() for line in text.splitlines() if line.strip()]


def render_layers(layers, values, after, target, scratch, making):
    """Renders each layer (a sox effect chain on silence, with {name} placeholders filled from `values`),
    mixes them and applies the `after` chain. The mix scales every layer down by their number and -G
    keeps the chain from clipping; loudness is set later anyway."""
    if not layers:
        raise BuildError(f"{making}: no layers")
    rendered = []
    for number, layer in enumerate(layers, 1):
        path = scratch / f"{target.name}.layer{number}.wav"
        try:
            chain = layer.format(**values).split()
        except (KeyError, IndexError, ValueError) as error:
            raise BuildError(f"{making}: bad placeholder in {layer!r}: {error}") from error
        silence = [*audio.SOX, "-n", "-r", audio.RATE, "-c", "1", "-b", "16"]
        run([*silence, path, *chain], making=f"{making} layer {number}")
        rendered.append(path)
    mix = ["-m"] if len(rendered) > 1 else []
    run([*audio.SOX, "-G", *mix, *rendered, target, *after.split()], making)
