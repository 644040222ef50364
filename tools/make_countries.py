#!/usr/bin/env python3
"""Writes the consent screen's country list: content/countries.json and the flag pictures
content/pictures/flags/xx.png, from Debian's iso-codes and famfamfam-flag-png packages.

    tools/make_countries.py [CONTENT_DIR]

Codes are the ISO 3166-1 alpha-2 codes in alphabetical order of code. A display name is one
blank and the short common name where iso-codes has one, else its name; two names follow the
consent list's wording instead (see NAME_OVERRIDES). Codes the flag set has no picture for get
the flag they fly (BL, MF: France; BQ: the Netherlands) or a plain grey card.
"""
import json
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_png import png  # noqa: E402

ISO_FILE = "/usr/share/iso-codes/json/iso_3166-1.json"
FLAG_DIR = "/usr/share/flags/countries/16x11"
NAME_OVERRIDES = {
    "CZ": "Czech Republic",
    "GB": "United Kingdom of Great Britain",
}
FLOWN_FLAGS = {"BL": "fr", "MF": "fr", "BQ": "nl"}
NO_FLAG_COLOUR = (0xC8, 0xC8, 0xC8)


def display_name(entry):
    code = entry["alpha_2"]
    return " " + NAME_OVERRIDES.get(code, entry.get("common_name", entry["name"]))


def write_flag(code, target):
    lower = code.lower()
    source = os.path.join(FLAG_DIR, FLOWN_FLAGS.get(code, lower) + ".png")
    if os.path.exists(source):
        shutil.copyfile(source, target)
        return True
    with open(target, "wb") as f:
        f.write(png(16, 11, NO_FLAG_COLOUR))
    return False


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "content")
    flags = os.path.join(content, "pictures", "flags")
    os.makedirs(flags, exist_ok=True)
    with open(ISO_FILE, encoding="utf-8") as f:
        entries = sorted(json.load(f)["3166-1"], key=lambda e: e["alpha_2"])
    countries, plain = [], []
    for entry in entries:
        code = entry["alpha_2"]
        picture = "flags/" + code.lower() + ".png"
        if not write_flag(code, os.path.join(content, "pictures", picture)):
            plain.append(code)
        countries.append({"code": code, "name": display_name(entry), "flag": picture})
    comment = ("Country list of the consent screen, made by tools/make_countries.py. "
               "See countries.md for the sources and their licences.")
    lines = [json.dumps(c, ensure_ascii=False) for c in countries]
    with open(os.path.join(content, "countries.json"), "w", encoding="utf-8") as f:
        f.write('{\n  "comment": ' + json.dumps(comment) + ',\n  "countries": [\n    ')
        f.write(",\n    ".join(lines))
        f.write("\n  ]\n}\n")
    print(f"{len(countries)} countries; plain grey flag for {' '.join(plain)}")


if __name__ == "__main__":
    main()
