"""Voice lines: espeak-ng in a child's voice, warmed up with sox, all equally loud."""

import configparser
from pathlib import Path

from . import audio, paths
from .command import run
from .errors import BuildError
from .jobs import Job

_CODE = [Path(__file__), Path(audio.__file__)]
VOICES_INI = paths.ASSETS / "sounds" / "voices.ini"
LOUDNESS_DB = -17.0
# Silence kept before and after the words, and the fades that make the ends soft.
EDGE_SECONDS = 0.04
FADE_SECONDS = 0.015
REVERB_TAIL_SECONDS = 0.35
# The trim cuts where the words cross its threshold, often in the middle of a wave: these fades on the words
# themselves keep that cut from clicking at the first sound and at the last, before the room rings out.
WORD_FADE_IN_SECONDS = 0.006
WORD_FADE_OUT_SECONDS = 0.02
SHAPING = (LOUDNESS_DB, EDGE_SECONDS, FADE_SECONDS, REVERB_TAIL_SECONDS, WORD_FADE_IN_SECONDS,
           WORD_FADE_OUT_SECONDS)


def read_voices():
    voices = configparser.ConfigParser(interpolation=None)
    voices.optionxform = str  # file names keep their case
    if not voices.read(VOICES_INI, encoding="utf-8"):
        raise BuildError(f"cannot read {VOICES_INI}")
    return voices


def voice_job(name, words, voice, out_dir, work_dir):
    output = Path(out_dir) / name
    scratch = Path(work_dir) / "voices"

    def make():
        scratch.mkdir(parents=True, exist_ok=True)
        spoken, trimmed = scratch / f"{name}.spoken.wav", scratch / f"{name}.trimmed.wav"
        words_only = scratch / f"{name}.words.wav"
        warm, soft = scratch / f"{name}.warm.wav", scratch / f"{name}.soft.wav"
        speak = ["espeak-ng", "-v", voice["voice"], "-p", voice["pitch"], "-s", voice["speed"]]
        run([*speak, "-w", spoken, words], making=name)
        # Trims the silence espeak leaves around the words, keeps a breath of it and lets the room ring out.
        run(
            [
                *audio.SOX, spoken, "-r", audio.RATE, trimmed,
                "silence", "1", "0.01", "0.5%", "reverse", "silence", "1", "0.01", "0.5%", "reverse",
            ],
            making=name,
        )
        audio.soften_edges(trimmed, words_only, WORD_FADE_IN_SECONDS, WORD_FADE_OUT_SECONDS, making=name)
        room = ["pad", EDGE_SECONDS, REVERB_TAIL_SECONDS, *voice["warmth"].split()]
        run([*audio.SOX, "-G", words_only, warm, *room], making=name)
        audio.soften_edges(warm, soft, FADE_SECONDS, FADE_SECONDS * 4, making=name)
        audio.finish(soft, output, LOUDNESS_DB, scratch, making=name)

    return Job(
        name=name,
        outputs=[output],
        inputs=_CODE,
        recipe=repr((words, sorted(voice.items()), SHAPING)),
        make=make,
    )


def jobs(work_dir, out_dir):
    voices = read_voices()
    lines = voices["lines"].items()
    return [voice_job(name, words, voices["voice"], out_dir, work_dir) for name, words in lines]
