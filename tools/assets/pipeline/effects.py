"""Sound effects: layers of sox synthesis mixed together; looping ones made to loop without a seam."""

import configparser
from pathlib import Path

from . import audio, paths, synthesis
from .command import run
from .errors import BuildError
from .jobs import Job

_CODE = [Path(__file__), Path(audio.__file__), Path(synthesis.__file__)]
EFFECTS_INI = paths.ASSETS / "sounds" / "effects.ini"
LOUDNESS_DB = -20.0
LOOP_LOUDNESS_DB = -23.0  # a sound that goes on and on is heard as louder than a short one
FADE_IN_SECONDS = 0.005
FADE_OUT_SECONDS = 0.02
# How much of a loop's start is blended with what follows its end, so the end runs on into the start.
JOIN_SECONDS = 0.25


def read_effects():
    effects = configparser.ConfigParser(interpolation=None)
    effects.optionxform = str
    if not effects.read(EFFECTS_INI, encoding="utf-8"):
        raise BuildError(f"cannot read {EFFECTS_INI}")
    return effects


def seamless_loop(source, target, loop_seconds, join, scratch, making):
    """Cuts a loop of `loop_seconds` whose first JOIN_SECONDS are blended with the sound that follows the
    cut, so that playing the end straight into the start continues the sound as if never cut.

    `join` is "power" for noisy sounds (an equal-power blend keeps their loudness) and "linear" for
    sounds that repeat exactly with the loop (a linear blend of equal waves leaves them unchanged)."""
    loop, overlap = round(loop_seconds * audio.RATE), round(JOIN_SECONDS * audio.RATE)
    have = round(audio.measure(source, making).seconds * audio.RATE)
    if have < loop + overlap:
        raise BuildError(f"{making}: a {loop_seconds} s loop needs {loop_seconds + JOIN_SECONDS} s of sound")
    shape = {"power": "q", "linear": "t"}[join]
    head, tail = scratch / f"{making}.head.wav", scratch / f"{making}.tail.wav"
    joint, body = scratch / f"{making}.joint.wav", scratch / f"{making}.body.wav"
    run([*audio.SOX, source, head, "trim", "0", f"{overlap}s", "fade", shape, f"{overlap}s"], making)
    fade_out = ["fade", shape, "0", f"{overlap}s", f"{overlap}s"]
    run([*audio.SOX, source, tail, "trim", f"{loop}s", f"{overlap}s", *fade_out], making)
    run([*audio.SOX, "-m", "-v", "1", head, "-v", "1", tail, joint], making)
    run([*audio.SOX, source, body, "trim", f"{overlap}s", f"{loop - overlap}s"], making)
    run([*audio.SOX, joint, body, target], making)


def effect_job(name, effect, out_dir, work_dir):
    output = Path(out_dir) / name
    scratch = Path(work_dir) / "effects"
    loop_seconds = effect.getfloat("loop", fallback=None)
    join = effect.get("join", "power")
    if join not in ("power", "linear"):
        raise BuildError(f"{name}: join must be power or linear, not {join!r}")
    base = LOOP_LOUDNESS_DB if loop_seconds else LOUDNESS_DB
    loudness = base + effect.getfloat("level", fallback=0.0)

    def make():
        scratch.mkdir(parents=True, exist_ok=True)
        length = loop_seconds + JOIN_SECONDS if loop_seconds else 0.0
        mixed = scratch / f"{name}.mixed.wav"
        layers = synthesis.layer_lines(effect.get("layers", ""))
        values = {"length": f"{length:.6f}"}
        synthesis.render_layers(layers, values, effect.get("after", ""), mixed, scratch, name)
        shaped = scratch / f"{name}.shaped.wav"
        if loop_seconds:
            seamless_loop(mixed, shaped, loop_seconds, join, scratch, name)
        else:
            audio.soften_edges(mixed, shaped, FADE_IN_SECONDS, FADE_OUT_SECONDS, making=name)
        audio.finish(shaped, output, loudness, scratch, making=name)

    return Job(
        name=name,
        outputs=[output],
        inputs=_CODE,
        recipe=repr((sorted(effect.items()), loudness, FADE_IN_SECONDS, FADE_OUT_SECONDS, JOIN_SECONDS)),
        make=make,
    )


def jobs(work_dir, out_dir):
    effects = read_effects()
    return [effect_job(name, effects[name], out_dir, work_dir) for name in effects.sections()]
