#!/usr/bin/env python3
"""Writes one short generated sound per name of the sound library (ui/mySound/*.wav).

Loops are about two seconds of a soft pentatonic phrase that ends where it began, so
that restarting it leaves no gap; effects are single tones or little sweeps of 0.1 to
0.5 s. 8-bit mono at 22 050 Hz keeps the library small. Standard library only.
"""
import math
import os
import struct
import sys

RATE = 22050

# Music loops: name -> notes (Hz) of the phrase.
LOOPS = {
    "sound_kcbg": [262, 294, 330, 392, 440, 392, 330, 294],
    "sound_fjbg": [330, 392, 440, 392, 330, 294, 262, 294],
    "sound_qybg": [392, 440, 523, 440, 392, 330, 294, 330],
    "sound_hsbg": [220, 262, 294, 330, 294, 262, 220, 196],
    "sound_txbg": [196, 220, 196, 175, 165, 175, 196, 165],
    "sound_pk": [294, 294, 349, 392, 294, 294, 440, 392],
    "sound_jjcbg": [330, 330, 392, 494, 440, 392, 330, 294],
}

# Effects: name -> (start Hz, end Hz, seconds).
EFFECTS = {
    "sound_dj1": (880, 880, 0.08),
    "sound_dj2": (660, 660, 0.08),
    "sound_sj": (523, 1047, 0.45),
    "sound_sl": (523, 784, 0.4),
    "sound_sb": (392, 196, 0.45),
    "sound_pkks": (220, 440, 0.3),
    "sound_bf": (740, 988, 0.15),
    "sound_dd": (988, 988, 0.1),
    "sound_ddwp": (784, 1175, 0.25),
    "sound_dg": (330, 262, 0.2),
    "sound_sx": (1319, 1568, 0.15),
    "sound_dr": (600, 300, 0.2),
    "sound_kstx": (262, 523, 0.35),
    "sound_yd": (440, 494, 0.12),
    "sound_ydsb": (300, 150, 0.35),
    "sound_ydsw": (180, 90, 0.5),
    "sound_fj": (1568, 1046, 0.2),
    "sound_gm": (1175, 1568, 0.18),
    "sound_jl": (698, 880, 0.15),
    "sound_jrhs": (349, 440, 0.3),
    "sound_kxz": (523, 659, 0.2),
    "sound_qhcj": (440, 660, 0.3),
    "sound_xy": (1047, 1319, 0.25),
    "sound_tq": (880, 1319, 0.3),
    "sound_xr": (494, 740, 0.2),
    "sound_ks": (330, 660, 0.25),
}


def wav(samples):
    data = bytes(max(0, min(255, int(128 + 110 * s))) for s in samples)
    fmt = struct.pack("<HHIIHH", 1, 1, RATE, RATE, 1, 8)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(data)) + data
    if len(data) % 2:
        body += b"\x00"
    return b"RIFF" + struct.pack("<I", len(body)) + body


def effect(f0, f1, seconds):
    n = int(RATE * seconds)
    out, phase = [], 0.0
    for i in range(n):
        t = i / n
        phase += 2 * math.pi * (f0 + (f1 - f0) * t) / RATE
        env = min(1.0, i / (RATE * 0.005)) * (1 - t) ** 1.5
        out.append(0.8 * env * math.sin(phase))
    return out


def loop(notes, seconds=2.0):
    n = int(RATE * seconds)
    per = n // len(notes)
    out = []
    for k, f in enumerate(notes):
        for i in range(per):
            t = i / per
            env = math.sin(math.pi * t) ** 0.5  # each note swells and fades to silence
            out.append(0.45 * env * (math.sin(2 * math.pi * f * i / RATE) + 0.3 * math.sin(4 * math.pi * f * i / RATE)))
    return out


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "ui", "mySound")
    os.makedirs(out, exist_ok=True)
    for name, notes in LOOPS.items():
        with open(os.path.join(out, name + ".wav"), "wb") as f:
            f.write(wav(loop(notes)))
    for name, (f0, f1, s) in EFFECTS.items():
        with open(os.path.join(out, name + ".wav"), "wb") as f:
            f.write(wav(effect(f0, f1, s)))
    print("wrote %d sounds to %s" % (len(LOOPS) + len(EFFECTS), out))


if __name__ == "__main__":
    main()
