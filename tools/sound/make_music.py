#!/usr/bin/env python3
"""Writes the game's music from the scores below: MIDI files in tools/sound/music/ and, rendered
with FluidSynth and a General MIDI soundfont, loopable Ogg Vorbis files in
content/sounds/music/.

    tools/sound/make_music.py           write the MIDI files and render them
    tools/sound/make_music.py --midi    write only the MIDI files
    tools/sound/make_music.py --check   fail if a committed MIDI file or the length of a
                                        committed Ogg file is not what the scores make

Each piece is rendered twice in a row and the second pass is kept: its opening already holds
the reverb and the ringing notes of the end, so the loop has no seam.
Installs fluidsynth, fluid-soundfont-gm and vorbis-tools when they are missing.
"""
import array
import os
import shutil
import subprocess
import sys
import tempfile
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import midi  # noqa: E402
from install import ensure_packages  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
MIDI_DIR = os.path.join(ROOT, "tools", "sound", "music")
OGG_DIR = os.path.join(ROOT, "content", "sounds", "music")
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE = 44100
GAIN = "0.5"
OGG_QUALITY = "0"   # about 64 kbit/s for stereo: plenty for soft background music
OGG_SERIAL = "1"
CROSSFADE_FRAMES = RATE // 20    # a fixed stream number, so the same score gives the same file

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
PROGRAMS = {"piano": 0, "celesta": 8, "vibraphone": 11, "acoustic_bass": 32, "cello": 42,
            "harp": 46, "strings": 48, "slow_strings": 49, "french_horn": 60, "flute": 73,
            "warm_pad": 89, "kalimba": 108}


def pitch(name):
    """'C#5' -> 73, 'Bb3' -> 58 (C4 is middle C, 60)."""
    letter, rest = name[0], name[1:]
    shift = 0
    while rest and rest[0] in "#b":
        shift += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + NOTE_NAMES[letter] + shift


def chord(names):
    return [pitch(n) for n in names.split()]


def melody(part, line, start=0, velocity=72, transpose=0):
    """line: 'E5:1 A5:0.5 -:1' - a note or a rest ('-') and its length in beats."""
    beat = start
    for token in line.split():
        name, length = token.split(":")
        if name != "-":
            part.note(beat, float(length) * 0.98, pitch(name) + transpose, velocity)
        beat += float(length)
    return beat


class Piece:
    def __init__(self, name, bpm, beats_per_bar, bars, peak):
        self.name, self.bpm, self.beats_per_bar, self.bars = name, bpm, beats_per_bar, bars
        self.peak = peak  # of full scale; the room's music stays further in the background
        self.parts = []

    @property
    def beats(self):
        return self.beats_per_bar * self.bars

    def seconds(self):
        return self.beats * 60 / self.bpm

    def part(self, instrument, **setup):
        p = midi.Part(len(self.parts), PROGRAMS[instrument], **setup)
        self.parts.append(p)
        return p


# ---- the scores ------------------------------------------------------------------------------

def title_piece():
    """A minor, slow and a little mysterious: the house at night before the game starts."""
    piece = Piece("title", 72, 4, 8, peak=0.6)
    chords = ["A2 E3 A3 C4 E4", "F2 C3 F3 A3 C4", "C3 G3 C4 E4 G4", "G2 D3 G3 B3 D4",
              "A2 E3 A3 C4 E4", "F2 C3 F3 A3 C4", "D3 A3 D4 F4 A4", "E2 B2 E3 G#3 B3"]
    pad = piece.part("slow_strings", volume=70, reverb=70)
    harp = piece.part("harp", volume=90, pan=44, reverb=60)
    cello = piece.part("cello", volume=70, pan=84, reverb=60)
    bell = piece.part("celesta", volume=100, pan=74, reverb=80)
    for bar, names in enumerate(chords):
        notes, at = chord(names), bar * 4
        for n in notes[1:]:
            pad.note(at, 4, n, 44)
        cello.note(at, 3.9, notes[0], 58)
        pattern = [notes[0] + 12, notes[1] + 12, notes[2] + 12, notes[3] + 12, notes[4] + 12,
                   notes[3] + 12, notes[2] + 12, notes[1] + 12]
        for i, n in enumerate(pattern):
            harp.note(at + i * 0.5, 1.2, n, 62 if i % 4 else 74)
    melody(bell, "A4:1 C5:1 E5:2 F5:1.5 E5:0.5 C5:2 G4:1 C5:1 E5:1 G5:1 F5:3 D5:1 "
                 "E5:1 A5:1 G5:1 E5:1 F5:2 A5:1 G5:1 F5:1 E5:1 D5:1 C5:1 B4:3 G#4:1",
           velocity=70, transpose=12)
    return piece


def room_piece():
    """D dorian, calm and sparse: it plays for the whole half hour in the house."""
    piece = Piece("room", 84, 4, 16, peak=0.45)
    chords = ["D3 A3 C4 F4 A4", "G2 D3 F3 B3 D4", "E3 B3 D4 G4 B4", "A2 E3 G3 C4 E4",
              "D3 A3 C4 F4 A4", "G2 D3 F3 B3 D4", "F2 C3 E3 A3 C4", "A2 E3 A3 C#4 E4"]
    pad = piece.part("warm_pad", volume=64, reverb=70)
    bass = piece.part("acoustic_bass", volume=80, pan=60, reverb=30)
    keys = piece.part("kalimba", volume=96, pan=44, reverb=60)
    flute = piece.part("flute", volume=76, pan=84, reverb=80)
    for bar in range(piece.bars):
        notes, at = chord(chords[bar % len(chords)]), bar * 4
        for n in notes[1:]:
            pad.note(at, 4, n, 40)
        bass.note(at, 1.4, notes[0], 64)
        bass.note(at + 2.5, 1.4, notes[0] + (7 if bar % 2 else 12), 54)
        for offset, index in ((0, 2), (1.5, 3), (2.5, 4), (3, 3)):
            keys.note(at + offset, 1.5, notes[index] + 12, 54 if offset else 62)
    melody(flute, "A4:2 C5:1 D5:1 B4:3 G4:1 E5:2 D5:1 B4:1 C5:4 "
                  "D5:1 F5:1 E5:1 D5:1 B4:2 A4:1 B4:1 C5:2 A4:2 E5:2 C#5:2",
           start=32, velocity=60)
    return piece


def ending_piece():
    """C major and warm: the way out is found."""
    piece = Piece("ending", 80, 4, 12, peak=0.6)
    chords = ["C3 G3 C4 E4", "B2 G3 B3 D4", "A2 E3 A3 C4", "G2 E3 G3 B3", "F2 C3 F3 A3",
              "E2 C3 E3 G3", "D3 A3 C4 F4", "G2 D3 G3 B3", "C3 G3 C4 E4", "F2 C3 F3 A3",
              "G2 D3 G3 B3", "C3 G3 C4 E4"]
    strings = piece.part("strings", volume=72, reverb=70)
    piano = piece.part("piano", volume=90, pan=50, reverb=50)
    horn = piece.part("french_horn", volume=84, pan=78, reverb=70)
    for bar, names in enumerate(chords):
        notes, at = chord(names), bar * 4
        for n in notes[1:]:
            strings.note(at, 4, n + 12, 46)
        piano.note(at, 2, notes[0], 62)
        up = [notes[1], notes[2], notes[3], notes[2] + 12, notes[3], notes[2], notes[1]]
        for i, n in enumerate(up):
            piano.note(at + 0.5 + i * 0.5, 1, n + 12, 50 if i % 2 else 56)
    melody(horn, "E4:1 G4:1 C5:2 D5:1 C5:1 B4:2 C5:1 B4:1 A4:2 G4:3 E4:1 "
                 "F4:1 A4:1 C5:1 F5:1 E5:2 D5:1 C5:1 D5:1 C5:1 A4:1 F4:1 G4:4 "
                 "E5:1.5 D5:0.5 C5:2 A4:1 C5:1 F5:2 E5:1 D5:1 B4:1 D5:1 C5:4",
           velocity=70)
    return piece


PIECES = [title_piece, room_piece, ending_piece]

# ---- files -----------------------------------------------------------------------------------


def write_midi(piece, path, repeats=1):
    """The score `repeats` times in a row (the render plays it twice, see above)."""
    if repeats == 1:
        midi.write(path, piece.bpm, piece.parts, piece.beats)
        return
    tiled = []
    for p in piece.parts:
        copy = midi.Part.__new__(midi.Part)
        copy.channel = p.channel
        step = piece.beats * midi.TICKS_PER_BEAT
        copy.events = [e for e in p.events if e[2][0] & 0xF0 in (0xB0, 0xC0)]
        notes = [e for e in p.events if e[2][0] & 0xF0 in (0x80, 0x90)]
        for r in range(repeats):
            copy.events += [(t + r * step, order, m) for t, order, m in notes]
        tiled.append(copy)
    # one bar of silence after the last pass, so the renderer does not stop short
    midi.write(path, piece.bpm, tiled, piece.beats * repeats + piece.beats_per_bar)


def loop_frames(piece):
    return round(piece.seconds() * RATE)


def seamless_loop(samples, channels, frames, peak):
    """The second pass, samples [frames, 2 frames) of the render, brought to `peak`. Its last
    moments are faded over into what came before the second pass began (the end of the
    first), so the end of the loop runs on into its beginning without a click."""
    start, count = frames * channels, frames * channels
    loop = samples[start:start + count]
    fade = CROSSFADE_FRAMES * channels
    for i in range(fade):
        t = (i // channels) / CROSSFADE_FRAMES
        j = count - fade + i
        loop[j] = round((1 - t) * loop[j] + t * samples[start - fade + i])
    scale = peak * 32767 / max(1, max(abs(v) for v in loop))
    return array.array("h", (max(-32768, min(32767, round(v * scale))) for v in loop))


def render(piece, work):
    doubled = os.path.join(work, piece.name + "_twice.mid")
    write_midi(piece, doubled, repeats=2)
    raw = os.path.join(work, piece.name + ".wav")
    subprocess.run(["fluidsynth", "-ni", "-q", "-g", GAIN, "-r", str(RATE), "-T", "wav",
                    "-F", raw, SOUNDFONT, doubled], check=True, stdout=subprocess.DEVNULL)
    loop = os.path.join(work, piece.name + "_loop.wav")
    with wave.open(raw, "rb") as src:
        channels = src.getnchannels()
        samples = array.array("h", src.readframes(src.getnframes()))
    with wave.open(loop, "wb") as dst:
        dst.setnchannels(channels)
        dst.setsampwidth(2)
        dst.setframerate(RATE)
        dst.writeframes(seamless_loop(samples, channels, loop_frames(piece), piece.peak).tobytes())
    target = os.path.join(OGG_DIR, piece.name + ".ogg")
    subprocess.run(["oggenc", "-Q", "-q", OGG_QUALITY, "-s", OGG_SERIAL, "-o", target, loop],
                   check=True)
    print(f"{target}: {piece.seconds():.1f} s, {os.path.getsize(target)} bytes")


def ogg_frames(path):
    """The number of samples per channel of an Ogg Vorbis file: the granule position of
    its last page."""
    with open(path, "rb") as f:
        data = f.read()
    last = data.rfind(b"OggS")
    if last < 0 or len(data) < last + 14:
        return None
    return int.from_bytes(data[last + 6:last + 14], "little")


def check():
    problems = []
    with tempfile.TemporaryDirectory() as work:
        for make in PIECES:
            piece = make()
            fresh = os.path.join(work, piece.name + ".mid")
            write_midi(piece, fresh)
            committed = os.path.join(MIDI_DIR, piece.name + ".mid")
            if not os.path.exists(committed) or open(committed, "rb").read() != open(fresh, "rb").read():
                problems.append(f"{committed} is not what the score makes")
            ogg = os.path.join(OGG_DIR, piece.name + ".ogg")
            if not os.path.exists(ogg):
                problems.append(f"{ogg} is missing")
            elif ogg_frames(ogg) != loop_frames(piece):
                problems.append(f"{ogg} lasts {ogg_frames(ogg)} samples, the score "
                                f"{loop_frames(piece)}")
    for p in problems:
        print(p)
    if problems:
        print("run tools/sound/make_music.py to write them again")
    return 1 if problems else 0


def main():
    if "--check" in sys.argv:
        return check()
    os.makedirs(MIDI_DIR, exist_ok=True)
    pieces = [make() for make in PIECES]
    for piece in pieces:
        write_midi(piece, os.path.join(MIDI_DIR, piece.name + ".mid"))
    if "--midi" in sys.argv:
        return 0
    ensure_packages({"fluidsynth": "fluidsynth", "oggenc": "vorbis-tools"},
                    files={SOUNDFONT: "fluid-soundfont-gm"})
    os.makedirs(OGG_DIR, exist_ok=True)
    work = tempfile.mkdtemp()
    try:
        for piece in pieces:
            render(piece, work)
    finally:
        shutil.rmtree(work)
    return 0


if __name__ == "__main__":
    sys.exit(main())
