"""The background music: a score of notes and chord patterns, each note a sox synthesis, made into a loop."""

import configparser
import re
from fractions import Fraction
from pathlib import Path

from . import audio, paths, synthesis
from .command import run
from .errors import BuildError
from .jobs import Job

_CODE = [Path(__file__), Path(audio.__file__), Path(synthesis.__file__)]
SCORE = paths.ASSETS / "sounds" / "BGM.score"
OUTPUT = "BGM.mp3"
LOUDNESS_DB = -26.0  # under the effects and the voices, which must be heard over it
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
CHORD_TONES = {"root": 0, "fifth": 7, "octave": 12}
_PITCH = re.compile(r"^([A-G])([#b]?)(-?\d)$")
_CHORD = re.compile(r"^([A-G][#b]?)(m?)$")


def frequency(pitch):
    """"A4" to 440 Hz, "C#5" and "Bb3" alike, in equal temperament."""
    parts = _PITCH.match(pitch)
    if not parts:
        raise BuildError(f"{SCORE.name}: {pitch!r} is not a pitch such as C5, F#4 or Bb3")
    letter, accidental, octave = parts.groups()
    semitone = SEMITONES[letter] + {"#": 1, "b": -1, "": 0}[accidental]
    key = 12 * (int(octave) + 1) + semitone
    return 440.0 * 2 ** ((key - 69) / 12)


def chord_tone(chord, tone, octave):
    parts = _CHORD.match(chord)
    if not parts:
        raise BuildError(f"{SCORE.name}: {chord!r} is not a chord such as C or Am")
    root, minor = parts.groups()
    steps = {**CHORD_TONES, "third": 3 if minor else 4}
    if tone not in steps:
        raise BuildError(f"{SCORE.name}: {tone!r} is not a chord tone ({', '.join(steps)})")
    return frequency(f"{root}{octave}") * 2 ** (steps[tone] / 12)


def _timed(token, where):
    """"E5:0.5" to ("E5", 1/2 beat)."""
    name, colon, beats = token.partition(":")
    try:
        return name, Fraction(beats)
    except ValueError:
        raise BuildError(f"{SCORE.name}, {where}: {token!r} is not name:beats") from None


def _check_bar(events, beats, where):
    total = sum(length for _, length in events)
    if total != beats:
        raise BuildError(f"{SCORE.name}, {where}: the bar holds {total} beats, not {beats}")


class Score:
    def __init__(self, path=SCORE):
        score = configparser.ConfigParser(interpolation=None)
        if not score.read(path, encoding="utf-8"):
            raise BuildError(f"cannot read {path}")
        self.text = path.read_text(encoding="utf-8")
        song = score["song"]
        self.beats = Fraction(song["beats"])
        self.chords = song["chords"].replace("|", " ").split()
        self.after = song.get("after", "")
        self.samples_a_beat = Fraction(audio.RATE * 60) / Fraction(song["tempo"])
        self.parts = {name: score[name] for name in score.sections() if name != "song"}

    def samples(self, beats, where):
        count = beats * self.samples_a_beat
        if count.denominator != 1:
            raise BuildError(f"{SCORE.name}, {where}: {beats} beats is not a whole number of samples")
        return int(count)

    def events(self, name):
        """The part's notes in order: (sound name, frequency or None for a rest or a drum, beats)."""
        part = self.parts[name]
        return self._written(name, part) if "notes" in part else self._patterned(name, part)

    def _written(self, name, part):
        bars = [bar.split() for bar in part["notes"].split("|")]
        if len(bars) != len(self.chords):
            raise BuildError(f"{SCORE.name}: [{name}] has {len(bars)} bars and [song] {len(self.chords)}")
        events = []
        for number, bar in enumerate(bars, 1):
            notes = [_timed(token, f"[{name}] bar {number}") for token in bar]
            _check_bar(notes, self.beats, f"[{name}] bar {number}")
            events += [("sound", None if pitch == "r" else frequency(pitch), beats) for pitch, beats in notes]
        return events

    def _patterned(self, name, part):
        pattern = [_timed(token, f"[{name}] pattern") for token in part["pattern"].split()]
        _check_bar(pattern, self.beats, f"[{name}] pattern")
        if "sound" not in part:  # drums: every hit names its own sound
            return [(hit, None, beats) for _ in self.chords for hit, beats in pattern]
        octave = part.getint("octave")
        tones = [(chord, tone, beats) for chord in self.chords for tone, beats in pattern]
        return [("sound", chord_tone(chord, tone, octave), beats) for chord, tone, beats in tones]


class MusicRenderer:
    """Renders each different note once, strings each part's notes together and mixes the parts."""

    def __init__(self, score, scratch):
        self.score = score
        self.scratch = scratch
        self.notes = {}

    def note(self, part_name, sound, hz, samples):
        key = (part_name, sound, hz, samples)
        if key not in self.notes:
            path = self.scratch / f"note{len(self.notes)}.wav"
            if sound == "sound" and hz is None:
                silence = [*audio.SOX, "-n", "-r", audio.RATE, "-c", "1", "-b", "16", path]
                run([*silence, "trim", "0", f"{samples}s"], OUTPUT)
            else:
                self._synthesise(self.score.parts[part_name][sound], hz, samples, path)
            self.notes[key] = path
        return self.notes[key]

    def _synthesise(self, sound, hz, samples, path):
        seconds = samples / audio.RATE
        values = {"seconds": f"{seconds:.6f}", "hz": f"{hz or 0:.3f}", "hz2": f"{2 * (hz or 0):.3f}"}
        raw = path.with_suffix(".raw.wav")
        synthesis.render_layers(synthesis.layer_lines(sound), values, "", raw, self.scratch, OUTPUT)
        # exactly the note's length, so that the notes strung together keep time to the sample
        run([*audio.SOX, raw, path, "pad", "0", f"{seconds:.6f}", "trim", "0", f"{samples}s"], OUTPUT)

    def part(self, name):
        events = self.score.events(name)
        paths_ = [
            self.note(name, sound, hz, self.score.samples(beats, f"[{name}]")) for sound, hz, beats in events
        ]
        track = self.scratch / f"part-{name}.wav"
        run([*audio.SOX, *paths_, track], OUTPUT)
        return track

    def mix(self, target):
        inputs = []
        for name, part in self.score.parts.items():
            inputs += ["-v", part.get("volume", "1"), self.part(name)]
        run([*audio.SOX, "-G", "-m", *inputs, target], OUTPUT)


def make_loop(once, target, after, scratch):
    """Plays the piece twice through the `after` chain (the reverb) and keeps the second time: its start
    then carries the echo of the end, so the loop joins without a seam."""
    samples = round(audio.measure(once, OUTPUT).seconds * audio.RATE)
    twice, ringing = scratch / "twice.wav", scratch / "ringing.wav"
    run([*audio.SOX, once, once, twice], OUTPUT)
    run([*audio.SOX, "-G", twice, ringing, *after.split()], OUTPUT)
    run([*audio.SOX, ringing, target, "trim", f"{samples}s", f"{samples}s"], OUTPUT)


def jobs(work_dir, out_dir):
    output = Path(out_dir) / OUTPUT
    scratch = Path(work_dir) / "music"
    score = Score()

    def make():
        scratch.mkdir(parents=True, exist_ok=True)
        once, loop = scratch / "once.wav", scratch / "loop.wav"
        MusicRenderer(score, scratch).mix(once)
        make_loop(once, loop, score.after, scratch)
        audio.finish(loop, output, LOUDNESS_DB, scratch, making=OUTPUT)

    return [
        Job(name=OUTPUT, outputs=[output], inputs=[SCORE, *_CODE], recipe=str(LOUDNESS_DB), make=make)
    ]
