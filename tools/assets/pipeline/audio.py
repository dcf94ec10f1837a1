"""What every sound shares: the sample rate, loudness measured and evened out, and the MP3 encoding."""

import array
import math
import sys
from dataclasses import dataclass

from .command import run
from .errors import BuildError

RATE = 44100
# sox in its repeatable mode: noise and dither are seeded alike on every run, so that a sound comes out the
# same, byte for byte, every time it is made.
SOX = ["sox", "-R"]
# Decoded MP3 peaks can rise a little above the encoder's input; aiming lower keeps them under -1 dBFS.
PEAK_CEILING_DB = -2.0
WINDOW_SECONDS = 0.02
# Windows this far below the loudest one are pauses, not sound, and do not count towards the loudness.
ACTIVE_RANGE_DB = 30.0


@dataclass
class Levels:
    peak_db: float
    active_rms_db: float
    seconds: float


def _decibels(amplitude):
    return 20 * math.log10(amplitude) if amplitude > 0 else -math.inf


def samples(path, making):
    """The sound as mono 16-bit samples at RATE."""
    as_raw = ["-t", "raw", "-e", "signed", "-b", "16", "-c", "1", "-r", RATE, "-"]
    raw = run([*SOX, path, *as_raw], making, binary=True)
    data = array.array("h")
    data.frombytes(raw)
    if sys.byteorder == "big":
        data.byteswap()
    return data


def measure(path, making):
    """Peak and active loudness: the RMS over the 20 ms windows that carry sound."""
    data = samples(path, making)
    if not data:
        raise BuildError(f"{making}: the sound is empty")
    size = int(RATE * WINDOW_SECONDS)
    powers = []
    for start in range(0, len(data), size):
        window = data[start : start + size]
        powers.append(sum(x * x for x in window) / len(window))
    loudest = max(powers)
    if loudest == 0:
        raise BuildError(f"{making}: the sound is silent")
    floor = loudest * 10 ** (-ACTIVE_RANGE_DB / 10)
    active = [p for p in powers if p >= floor]
    return Levels(
        peak_db=_decibels(max(abs(min(data)), max(data)) / 32768),
        active_rms_db=_decibels(math.sqrt(sum(active) / len(active)) / 32768),
        seconds=len(data) / RATE,
    )


def soften_edges(source, target, fade_in, fade_out, making):
    """Fades the ends in and out so that the sound starts and stops without a click. (A separate pass:
    after some effects sox misjudges the length that a fade counts back from.)"""
    run([*SOX, source, target, "fade", "h", fade_in, "-0", fade_out], making)


def even_out(source, target, loudness_db, making):
    """Sets the sound's active loudness to `loudness_db`, unless that would push its peak over the ceiling."""
    levels = measure(source, making)
    gain = min(loudness_db - levels.active_rms_db, PEAK_CEILING_DB - levels.peak_db)
    run([*SOX, source, target, "gain", f"{gain:.2f}"], making)


def encode_mp3(source, target, making, quality=4):
    """VBR MP3 with the encoder's gapless header, so loops decode to their exact length."""
    run(["lame", "--quiet", "--noreplaygain", "-V", quality, source, target], making)


def finish(shaped, target, loudness_db, scratch, making):
    """The last steps of every sound: its loudness evened out, then encoded as the game's MP3."""
    even = scratch / f"{making}.even.wav"
    even_out(shaped, even, loudness_db, making)
    encode_mp3(even, target, making)
