#!/usr/bin/env python3
"""Writes the consent screen's country list: content/countries.json from Debian's iso-codes,
and the flag pictures content/pictures/flags/xx.png from the vector flags in art/flags/.

    tools/make_countries.py [CONTENT_DIR]   write them
    tools/make_countries.py --check         fail while the committed list differs from what
                                            iso-codes gives, or a flag from its source
    tools/make_countries.py --import DIR    copy the 4x3 flags of an unpacked flag-icons
                                            package (npm pack flag-icons) into art/flags/

Codes are the ISO 3166-1 alpha-2 codes in alphabetical order of code. A display name is one
blank and the short common name where iso-codes has one, else its name; two names follow the
consent list's wording instead (see NAME_OVERRIDES). The Japanese and Korean names ("ja",
"ko") are iso-codes' translations of the first of those names that it translates; the few it
translates to neither language come from JAPANESE_NAMES.

A flag is drawn 4:3 on a square transparent card: the drop-down shows its pictures in square
slots, and so they are not stretched there. A thin shade around it keeps white flags apart
from the white list.
Installs iso-codes and librsvg2-bin (rsvg-convert) when they are missing.
"""
import gettext
import json
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from roomkit.png_pixels import pixels  # noqa: E402
from sound.install import ensure_packages  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
ISO_FILE = "/usr/share/iso-codes/json/iso_3166-1.json"
LOCALE_DIR = "/usr/share/locale"
FLAG_SOURCES = os.path.join(ROOT, "art", "flags")
FLAG_SIZE = 160  # pixels, square: about the drop-down's flag slot on a phone
FLAG_HEIGHT = FLAG_SIZE * 3 // 4
LANGUAGES = ("ja", "ko")
NAME_OVERRIDES = {
    "CZ": "Czech Republic",
    "GB": "United Kingdom of Great Britain",
}
# Names iso-codes 4.15 leaves in English in Japanese, in the form Japan's foreign ministry uses.
JAPANESE_NAMES = {"MK": "北マケドニア", "SZ": "エスワティニ", "TR": "トルコ"}
# Two renderings of one source may differ by rounding, not by drawing.
PIXEL_TOLERANCE = 2


def display_name(entry):
    code = entry["alpha_2"]
    return " " + NAME_OVERRIDES.get(code, entry.get("common_name", entry["name"]))


def translated_name(entry, translation, language):
    """The first of the entry's names that the catalogue translates, with its leading blank."""
    code = entry["alpha_2"]
    for key in ("common_name", "name", "official_name"):
        if key in entry and translation.gettext(entry[key]) != entry[key]:
            return " " + translation.gettext(entry[key])
    if language == "ja" and code in JAPANESE_NAMES:
        return " " + JAPANESE_NAMES[code]
    return display_name(entry)


def check_unique(countries, key):
    """The consent screen finds the country behind the name it shows, so no two may share one."""
    seen = {}
    for c in countries:
        if c[key] in seen:
            sys.exit(f"'{c[key]}' ({key}) names both {seen[c[key]]} and {c['code']}")
        seen[c[key]] = c["code"]


def country_list():
    with open(ISO_FILE, encoding="utf-8") as f:
        entries = sorted(json.load(f)["3166-1"], key=lambda e: e["alpha_2"])
    translations = {lang: gettext.translation("iso_3166-1", LOCALE_DIR, languages=[lang])
                    for lang in LANGUAGES}
    countries = []
    for entry in entries:
        code = entry["alpha_2"]
        country = {"code": code, "name": display_name(entry)}
        for lang, translation in translations.items():
            country[lang] = translated_name(entry, translation, lang)
        country["flag"] = "flags/" + code.lower() + ".png"
        countries.append(country)
    for key in ("name",) + LANGUAGES:
        check_unique(countries, key)
    return countries


def list_text(countries):
    comment = ("Country list of the consent screen, made by tools/make_countries.py. "
               "See countries.md for the sources and their licences.")
    lines = [json.dumps(c, ensure_ascii=False) for c in countries]
    return ('{\n  "comment": ' + json.dumps(comment) + ',\n  "countries": [\n    ' +
            ",\n    ".join(lines) + "\n  ]\n}\n")


def card_svg(source):
    """The flag on its square card, as an SVG that draws the source file."""
    top = (FLAG_SIZE - FLAG_HEIGHT) / 2
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{FLAG_SIZE}" height="{FLAG_SIZE}" viewBox="0 0 {FLAG_SIZE} {FLAG_SIZE}">'
            f'<image x="0" y="{top}" width="{FLAG_SIZE}" height="{FLAG_HEIGHT}" '
            f'preserveAspectRatio="none" xlink:href="{os.path.basename(source)}"/>'
            f'<rect x="0.5" y="{top + 0.5}" width="{FLAG_SIZE - 1}" height="{FLAG_HEIGHT - 1}" '
            f'fill="none" stroke="#000000" stroke-opacity="0.25"/></svg>')


def draw_flag(code, target):
    source = os.path.join(FLAG_SOURCES, code.lower() + ".svg")
    if not os.path.exists(source):
        sys.exit(f"{source}: no flag for {code} (see tools/make_countries.py --import)")
    # The card sits beside the flags, where the renderer lets it read them.
    card = os.path.join(FLAG_SOURCES, ".card_" + code.lower() + ".svg")
    try:
        with open(card, "w", encoding="utf-8") as f:
            f.write(card_svg(source))
        subprocess.run(["rsvg-convert", card, "-o", target], check=True)
    finally:
        os.remove(card)


def differs(committed, fresh):
    a, b = pixels(committed), pixels(fresh)
    if a is None or b is None or a[:2] != b[:2]:
        return True
    return any(abs(x - y) > PIXEL_TOLERANCE for x, y in zip(a[2], b[2]))


def check(content):
    problems = []
    with open(os.path.join(content, "countries.json"), encoding="utf-8") as f:
        if f.read() != list_text(country_list()):
            problems.append("countries.json is not what iso-codes gives")
    with tempfile.TemporaryDirectory() as work:
        for c in country_list():
            fresh = os.path.join(work, c["code"] + ".png")
            draw_flag(c["code"], fresh)
            committed = os.path.join(content, "pictures", c["flag"])
            if not os.path.exists(committed) or differs(committed, fresh):
                problems.append(f"{committed} is not what its source draws")
    for p in problems:
        print(p)
    if problems:
        print("run tools/make_countries.py to write them again")
    return 1 if problems else 0


def import_flags(package_dir):
    os.makedirs(FLAG_SOURCES, exist_ok=True)
    for c in country_list():
        name = c["code"].lower() + ".svg"
        shutil.copyfile(os.path.join(package_dir, "flags", "4x3", name), os.path.join(FLAG_SOURCES, name))
    shutil.copyfile(os.path.join(package_dir, "LICENSE"), os.path.join(FLAG_SOURCES, "LICENSE"))


def main():
    ensure_packages({"rsvg-convert": "librsvg2-bin"}, files={ISO_FILE: "iso-codes"})
    args = sys.argv[1:]
    content = os.path.join(ROOT, "content")
    if args and args[0] == "--import":
        import_flags(args[1])
        return 0
    if args and args[0] == "--check":
        return check(content)
    if args:
        content = args[0]
    flags = os.path.join(content, "pictures", "flags")
    os.makedirs(flags, exist_ok=True)
    countries = country_list()
    for c in countries:
        draw_flag(c["code"], os.path.join(content, "pictures", c["flag"]))
    with open(os.path.join(content, "countries.json"), "w", encoding="utf-8") as f:
        f.write(list_text(countries))
    print(f"{len(countries)} countries")
    return 0


if __name__ == "__main__":
    sys.exit(main())
