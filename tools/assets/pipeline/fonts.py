"""Fonts: the two display fonts and the fallbacks, cut down to the characters the game's texts use."""

import configparser
import shutil
import tempfile
from pathlib import Path

from . import paths
from .command import run
from .errors import BuildError
from .jobs import Job

_CODE = [Path(__file__)]
FONTS_INI = paths.ASSETS / "fonts" / "fonts.ini"
TEXTS = paths.ASSETS / "fonts" / "texts.txt"
FALLBACK_LIST = "fonts.txt"


def read_fonts():
    fonts = configparser.ConfigParser(interpolation=None)
    if not fonts.read(FONTS_INI, encoding="utf-8"):
        raise BuildError(f"cannot read {FONTS_INI}")
    return fonts


def read_texts():
    """Language code to the texts of that language."""
    texts = {}
    for number, line in enumerate(TEXTS.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        language, tab, text = line.partition("\t")
        if not tab or not text:
            raise BuildError(f"{TEXTS.name} line {number}: expected language<TAB>text")
        texts.setdefault(language, []).append(text)
    return texts


def characters(font, texts):
    wanted = set()
    for language in font.get("texts", "").split():
        if language not in texts:
            raise BuildError(f"{font.name}: no texts of language {language!r} in {TEXTS.name}")
        wanted.update("".join(texts[language]))
    return "".join(sorted(wanted))


def licence_name(font_name):
    return Path(font_name).stem + ".LICENSE.txt"


def _subset(font, source, output, text):
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt", delete=False) as text_file:
        text_file.write(text)
    try:
        run(
            [
                "pyftsubset",
                source,
                f"--output-file={output}",
                f"--font-number={font.get('face', '0')}",
                f"--text-file={text_file.name}",
                f"--unicodes={','.join(font.get('ranges', '').split())}",
                "--layout-features=*",
                "--name-IDs=*",
                "--notdef-outline",
            ],
            making=font.name,
        )
    finally:
        Path(text_file.name).unlink()


def font_job(font, texts, out_dir):
    source = Path(font["source"])
    licence = Path(font["licence"])
    output = Path(out_dir) / font.name
    licence_copy = Path(out_dir) / licence_name(font.name)
    whole = font.get("subset", "yes") == "no"
    text = "" if whole else characters(font, texts)
    for needed in (source, licence):
        if not needed.is_file():
            raise BuildError(f"{font.name}: {needed} is missing (is its Debian package installed?)")

    def make():
        if whole:
            shutil.copyfile(source, output)
        else:
            _subset(font, source, output, text)
        shutil.copyfile(licence, licence_copy)

    return Job(
        name=font.name,
        outputs=[output, licence_copy],
        inputs=[source, licence, *_CODE],
        recipe=repr(sorted(font.items())) + text,
        make=make,
    )


def fallback_order(fonts):
    fallbacks = [section for section in fonts.sections() if fonts.has_option(section, "fallback")]
    return sorted(fallbacks, key=lambda name: fonts.getint(name, "fallback"))


def fallback_list_job(fonts, out_dir):
    """fonts.txt: the fallback fonts in the order the text renderer tries them."""
    output = Path(out_dir) / FALLBACK_LIST
    lines = [
        "# Fallback fonts, tried in this order for characters the font a label asks for does not have.",
        *fallback_order(fonts),
    ]
    content = "\n".join(lines) + "\n"
    return Job(
        name=FALLBACK_LIST,
        outputs=[output],
        inputs=_CODE,
        recipe=content,
        make=lambda: output.write_text(content, encoding="utf-8"),
    )


def jobs(work_dir, out_dir):
    fonts = read_fonts()
    texts = read_texts()
    return [
        *(font_job(fonts[name], texts, out_dir) for name in fonts.sections()),
        fallback_list_job(fonts, out_dir),
    ]
