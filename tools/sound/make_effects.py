#!/usr/bin/env python3
"""Writes the sound effects content/sounds/se00.wav .. se35.wav from the recipes in
tools/sound/effects.json (mono, 16 bit, 22050 Hz).

    tools/sound/make_effects.py          write them
    tools/sound/make_effects.py --check  fail if a committed effect differs from its recipe
                                         (by more than the last bit, which another machine's
                                         maths library may round otherwise)
"""
import json
import os
import sys
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import synth  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
RECIPES = os.path.join(ROOT, "tools", "sound", "effects.json")
OUT = os.path.join(ROOT, "content", "sounds")
COUNT = 36
TOLERANCE = 2


def recipes():
    with open(RECIPES, encoding="utf-8") as f:
        effects = json.load(f)["effects"]
    if len(effects) != COUNT:
        sys.exit(f"{RECIPES}: {len(effects)} recipes, the game plays {COUNT} effects")
    for number, recipe in enumerate(effects):
        problem = synth.recipe_problem(recipe)
        if problem:
            sys.exit(f"{RECIPES}: effect {number} ({recipe.get('marks', '?')}): {problem}")
    return effects


def path_of(number):
    return os.path.join(OUT, "se%02d.wav" % number)


def write(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(synth.RATE)
        w.writeframes(b"".join(int(v).to_bytes(2, "little", signed=True) for v in samples))


def read(path):
    with wave.open(path, "rb") as w:
        if (w.getnchannels(), w.getsampwidth(), w.getframerate()) != (1, 2, synth.RATE):
            return None
        data = w.readframes(w.getnframes())
    return [int.from_bytes(data[i:i + 2], "little", signed=True) for i in range(0, len(data), 2)]


def differs(committed, made):
    if committed is None or len(committed) != len(made):
        return True
    return any(abs(a - b) > TOLERANCE for a, b in zip(committed, made))


def main():
    check = "--check" in sys.argv
    stale = []
    for number, recipe in enumerate(recipes()):
        samples = synth.render(recipe)
        path = path_of(number)
        if check:
            if not os.path.exists(path) or differs(read(path), samples):
                stale.append(path)
        else:
            write(path, samples)
    if stale:
        print("not what their recipes make (run tools/sound/make_effects.py):")
        print("\n".join(stale))
        return 1
    if not check:
        total = sum(os.path.getsize(path_of(n)) for n in range(COUNT))
        print(f"{COUNT} effects, {total} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
