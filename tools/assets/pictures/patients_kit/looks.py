"""The four patients' colours, each on its own, so that rig, selection figure and title picture agree."""

from dataclasses import dataclass

import style


@dataclass(frozen=True)
class Look:
    skin: str
    skin_shade: str  # lids, inner ears, the neck under the chin
    blush: str
    hair: str
    hair_shade: str
    brows: str
    iris: str
    shirt: str
    shirt_shade: str
    accent: str  # scarf, bows, headband or bow tie


LOOKS = {
    # 1: a freckled ginger boy in a striped winter scarf
    1: Look(skin=style.SKIN_TONES[0], skin_shade="#e8a983", blush="#ff9a8a", hair="#f07f2e", hair_shade="#c95f1c",
            brows="#c95f1c", iris="#3fa0d8", shirt=style.PALETTE["sky"], shirt_shade="#4ba9d6",
            accent=style.PALETTE["cherry"]),
    # 2: a girl with two big puffy pigtails and pink bows
    2: Look(skin=style.SKIN_TONES[1], skin_shade="#b07650", blush="#e8766a", hair="#5a3425", hair_shade="#3f2219",
            brows="#3f2219", iris="#7a4a2a", shirt=style.PALETTE["pink"], shirt_shade="#f07ea6",
            accent=style.PALETTE["lilac"]),
    # 3: a kid with a big cloud of curls and a sunny headband
    3: Look(skin=style.SKIN_TONES[3], skin_shade="#744830", blush="#c9604f", hair="#2f1f1c", hair_shade="#1f1412",
            brows="#1f1412", iris="#5a3a22", shirt=style.PALETTE["lime"], shirt_shade="#93c43e",
            accent=style.PALETTE["sun"]),
    # 4: a jolly grandpa: shiny bald top, fluffy white tufts, a big white moustache and a bow tie
    4: Look(skin=style.SKIN_TONES[2], skin_shade="#f0bfa0", blush="#ff9f9a", hair="#f4f1ee", hair_shade="#d6d0cc",
            brows="#f4f1ee", iris="#4fa06a", shirt=style.PALETTE["plum"], shirt_shade="#733d8f",
            accent=style.PALETTE["orange"]),
}
