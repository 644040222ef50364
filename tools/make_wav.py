#!/usr/bin/env python3
"""Writes a short sine tone: make_wav.py FILE FREQUENCY_HZ SECONDS."""
import math
import struct
import sys
import wave

path, freq, seconds = sys.argv[1], float(sys.argv[2]), float(sys.argv[3])
rate = 22050
with wave.open(path, "wb") as w:
    w.setnchannels(1)
    w.setsampwidth(2)
    w.setframerate(rate)
    n = int(rate * seconds)
    w.writeframes(b"".join(
        struct.pack("<h", int(8000 * math.sin(2 * math.pi * freq * i / rate) * (1 - i / n)))
        for i in range(n)))
