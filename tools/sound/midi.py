"""A small standard MIDI file writer: format 1, one track per part, note events only."""
import struct

TICKS_PER_BEAT = 480


def _varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def _track(events, end_tick=0):
    """events: (tick, order, bytes); sorted so that a note ending on a tick is released
    before the next one there starts."""
    data, now = b"", 0
    for tick, _, message in sorted(events, key=lambda e: (e[0], e[1])):
        data += _varlen(tick - now) + message
        now = tick
    data += _varlen(max(0, end_tick - now)) + b"\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + data


class Part:
    """One instrument on one channel. Times are in beats."""

    def __init__(self, channel, program, volume=100, pan=64, reverb=40, chorus=0):
        self.channel, self.events = channel, []
        setup = [(0x07, volume), (0x0A, pan), (0x5B, reverb), (0x5D, chorus)]
        self.events.append((0, 0, bytes([0xC0 | channel, program])))
        for controller, value in setup:
            self.events.append((0, 0, bytes([0xB0 | channel, controller, value])))

    def note(self, beat, length, pitch, velocity=80):
        start = round(beat * TICKS_PER_BEAT)
        end = round((beat + length) * TICKS_PER_BEAT)
        self.events.append((start, 2, bytes([0x90 | self.channel, pitch, velocity])))
        self.events.append((end, 1, bytes([0x80 | self.channel, pitch, 0])))


def write(path, bpm, parts, end_beat):
    """Writes the parts; the tempo track ends at `end_beat` so the file's length is the loop's."""
    tempo = round(60_000_000 / bpm)
    meta = [(0, 0, b"\xff\x51\x03" + tempo.to_bytes(3, "big")),
            (0, 0, b"\xff\x58\x04\x04\x02\x18\x08")]
    tracks = [_track(meta, round(end_beat * TICKS_PER_BEAT))]
    tracks += [_track(p.events) for p in parts]
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TICKS_PER_BEAT)
    with open(path, "wb") as f:
        f.write(header + b"".join(tracks))
