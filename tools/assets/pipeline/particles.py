"""Particle systems: the sections of particles.ini written out as particle-designer XML property lists."""

import configparser
import plistlib
from pathlib import Path

from . import paths
from .errors import BuildError
from .jobs import Job

_CODE = [Path(__file__)]
PARTICLES_INI = paths.ASSETS / "particles" / "particles.ini"
INTEGER_KEYS = {"emitterType", "positionType", "maxParticles", "blendFuncSource", "blendFuncDestination"}
TEXT_KEYS = {"textureFileName"}
COLOUR_KEYS = {"startColor", "startColorVariance", "finishColor", "finishColorVariance"}
PAIR_KEYS = {"gravity", "sourcePosition", "sourcePositionVariance"}  # x y, as gravityx and gravityy
NUMBER_KEYS = {
    "duration", "particleLifespan", "particleLifespanVariance", "angle", "angleVariance", "speed",
    "speedVariance", "radialAcceleration", "radialAccelVariance", "tangentialAcceleration",
    "tangentialAccelVariance", "maxRadius", "maxRadiusVariance", "minRadius", "minRadiusVariance",
    "rotatePerSecond", "rotatePerSecondVariance", "startParticleSize", "startParticleSizeVariance",
    "finishParticleSize", "finishParticleSizeVariance", "rotationStart", "rotationStartVariance",
    "rotationEnd", "rotationEndVariance",
}


def read_systems():
    systems = configparser.ConfigParser(interpolation=None)
    systems.optionxform = str  # the keys are camelCase
    if not systems.read(PARTICLES_INI, encoding="utf-8"):
        raise BuildError(f"cannot read {PARTICLES_INI}")
    return systems


def _numbers(name, key, text, count):
    try:
        values = [float(part) for part in text.split()]
    except ValueError:
        raise BuildError(f"{name}: {key} = {text!r} is not {count} number(s)") from None
    if len(values) != count:
        raise BuildError(f"{name}: {key} needs {count} number(s), not {text!r}")
    return values


def properties(name, section):
    """The plist dictionary: colours and pairs spelt out key by key, and the emission rate."""
    plist = {"configName": Path(name).stem}
    for key, text in section.items():
        if key in COLOUR_KEYS:
            stem = key.removesuffix("Variance")
            suffix = "Variance" if key.endswith("Variance") else ""
            for channel, value in zip(("Red", "Green", "Blue", "Alpha"), _numbers(name, key, text, 4)):
                plist[f"{stem}{suffix}{channel}"] = value
        elif key in PAIR_KEYS:
            for axis, value in zip("xy", _numbers(name, key, text, 2)):
                plist[key + axis] = value
        elif key in INTEGER_KEYS:
            plist[key] = int(_numbers(name, key, text, 1)[0])
        elif key in NUMBER_KEYS:
            plist[key] = _numbers(name, key, text, 1)[0]
        elif key in TEXT_KEYS:
            plist[key] = text
        else:
            raise BuildError(f"{name}: unknown key {key!r} in {PARTICLES_INI.name}")
    if "textureFileName" not in plist:
        raise BuildError(f"{name}: no textureFileName")
    if plist["particleLifespan"] <= 0 or plist["maxParticles"] <= 0:
        raise BuildError(f"{name}: particleLifespan and maxParticles must be above 0")
    plist["emissionRate"] = plist["maxParticles"] / plist["particleLifespan"]
    return plist


def system_job(name, section, out_dir):
    output = Path(out_dir) / name
    content = plistlib.dumps(properties(name, section), fmt=plistlib.FMT_XML, sort_keys=True)
    texture = PARTICLES_INI.parent / (Path(section["textureFileName"]).stem + ".svg")
    if not texture.is_file():
        raise BuildError(f"{name}: its texture {section['textureFileName']} has no source {texture.name}")
    write = lambda: output.write_bytes(content)  # noqa: E731
    return Job(name=name, outputs=[output], inputs=_CODE, recipe=content.decode(), make=write)


def jobs(work_dir, out_dir):
    systems = read_systems()
    return [system_job(name, systems[name], out_dir) for name in systems.sections()]
