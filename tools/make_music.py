#!/usr/bin/python3
"""Synthesises the two music loops into assets/sounds/music/.

  menu_loop.ogg  - calm: 84 BPM in F major, electric piano, warm pad, round
                   bass and a bell melody, a soft shaker; 12 bars.
  round_loop.ogg - lively: 120 BPM in C major (I-V-vi-IV), kick/clap/hats,
                   plucked bass, offbeat chord stabs and a soft square lead;
                   16 bars.

Both loop without a click: notes ringing past the end of the loop are folded
back onto its start, and the reverb runs over two passes of the loop so its
tail at the start is the one the end leaves behind.

Run:  /usr/bin/python3 tools/make_music.py      (needs python3-numpy, vorbis-tools)
"""
import os
import sys

import numpy as np

sys.dont_write_bytecode = True      # keep tools/ free of __pycache__
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from synth import (SR, secs, t_axis, note_hz, env_perc, env_adsr, sine, sweep,  # noqa: E402
                   additive, fm, noise, biquad, fast_hp, pan, reverb,
                   soft_clip, write_ogg, soft_square, saw_soft)

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "sounds", "music")
TAIL = 4.0  # seconds rendered past the loop end, then folded onto the start


class Track:
    """A stereo timeline with a dry bus and a reverb send."""

    def __init__(self, length):
        self.length = length
        self.dry = np.zeros((secs(length + TAIL), 2))
        self.send = np.zeros(secs(length + TAIL))

    def add(self, mono, at, gain=1.0, pan_pos=0.0, rev=0.0):
        i = secs(at)
        n = min(len(mono), len(self.send) - i)
        if n <= 0:
            return
        s = mono[:n] * gain
        self.dry[i:i + n] += pan(s, pan_pos)
        if rev:
            self.send[i:i + n] += s * rev

    def render(self, room=0.75, wet_gain=0.6):
        L = secs(self.length)
        dry = self.dry[:L].copy()
        dry[:len(self.dry) - L] += self.dry[L:]          # fold the tail around
        send = self.send[:L].copy()
        send[:len(self.send) - L] += self.send[L:]
        wet = reverb(np.tile(send, 2), room=room, damp=0.4, wet=1.0, stereo=True)[L:]
        return dry + wet_gain * wet


# ---------------------------------------------------------------- instruments

def e_piano(midi, dur):
    """FM tine piano: bright attack mellowing quickly."""
    d = dur + 0.8
    f = note_hz(midi)
    body = fm(f, d, 1.0, 2.0, index_decay=0.45)
    tine = fm(f, d, 14.0, 0.6, index_decay=0.03) * env_perc(d, 0.001, 0.08) * 0.4
    return (body * 0.8 + tine) * env_perc(d, 0.002, 0.9) * env_adsr(d, 0.002, 0.1, 1.0, 0.5)


def pad(midi, dur, detune=0.0):
    f = note_hz(midi) * 2 ** (detune / 1200)
    tone = saw_soft(f, dur, harmonics=8, rolloff=2.2)
    return tone * env_adsr(dur, 0.6, 0.4, 0.8, 0.9)


def round_bass(midi, dur):
    f = note_hz(midi)
    tone = additive(f, dur, [(1, 1, None), (2, 0.25, 0.3), (3, 0.08, 0.2)])
    return tone * env_adsr(dur, 0.01, 0.2, 0.75, 0.15)


def pluck_bass(midi, dur):
    """Plucked synth bass: harmonics that close down quickly like a filter."""
    f = note_hz(midi)
    tone = additive(f, dur, [(1, 1, None), (2, 0.6, 0.12), (3, 0.4, 0.07),
                             (4, 0.25, 0.05), (5, 0.15, 0.04)])
    return tone * env_adsr(dur, 0.004, 0.12, 0.6, 0.05)


def bell_mel(midi, dur):
    d = dur + 1.0
    f = note_hz(midi)
    tone = additive(f, d, [(1, 1, 1.2), (2, 0.35, 0.5), (3, 0.12, 0.3), (4.2, 0.06, 0.15)])
    return tone * env_perc(d, 0.003, 5.0) * env_adsr(d, 0.003, 0.1, 1.0, 0.6)


def stab(midi, dur):
    """Marimba-like chord stab."""
    d = dur + 0.3
    f = note_hz(midi)
    tone = fm(f, d, 1.0, 1.0, index_decay=0.05) + 0.3 * sine(f * 4, d) * env_perc(d, 0.001, 0.02)
    return tone * env_perc(d, 0.002, 0.18)


def lead(midi, dur):
    d = dur + 0.05
    t = t_axis(d)
    f = note_hz(midi) * (1 + 0.005 * np.sin(2 * np.pi * 5.2 * t) * np.clip((t - 0.15) / 0.2, 0, 1))
    tone = soft_square(f, d, harmonics=6)
    return tone * env_adsr(d, 0.015, 0.08, 0.7, 0.08)


def make_kick():
    d = 0.35
    body = sine(sweep(160, 48, d, curve=3), d) * env_perc(d, 0.001, 0.12)
    return body


def make_clap(rng):
    d = 0.25
    n = biquad(noise(d, rng), "bp", 1500, 0.8)
    e = env_perc(d, 0.001, 0.07)
    for k in (0.010, 0.020):                 # the little flams of a clap
        e = e + 0.6 * env_perc(d, 0.001, 0.008) * (t_axis(d) < k)
    tone = sine(200, d) * env_perc(d, 0.001, 0.04) * 0.5
    return n * e + tone


def make_hat(rng, open_=False):
    d = 0.3 if open_ else 0.06
    n = fast_hp(fast_hp(noise(d, rng), 0.98), 0.98)
    return biquad(n, "lp", 11000) * env_perc(d, 0.0008, 0.1 if open_ else 0.018) * 0.5


def make_shaker(rng):
    d = 0.09
    n = biquad(noise(d, rng), "bp", 6500, 1.2)
    return n * env_adsr(d, 0.02, 0.02, 0.5, 0.06)


# ---------------------------------------------------------------- songs

def menu_loop():
    bpm = 84
    beat = 60.0 / bpm
    bars = 12
    tr = Track(bars * 4 * beat)
    rng = np.random.default_rng(84)
    # F major: Fmaj7 | Dm7 | Bbmaj7 | Csus4-C
    chords = [([53, 57, 60, 64], 41), ([50, 53, 57, 60], 38),
              ([46, 50, 53, 57], 34), ([48, 53, 55, 60], 36)]
    phrases = [
        [(0, 72, 1.5), (1.5, 74, .5), (2, 76, 2), (4, 77, 1), (5, 76, 1), (6, 74, 2),
         (8, 74, 1.5), (9.5, 72, .5), (10, 69, 2), (12, 67, 1), (13, 69, 1), (14, 72, 2)],
        [(0, 81, 1), (1, 79, 1), (2, 77, 1), (3, 76, 1), (4, 74, 2), (6, 77, 2),
         (8, 77, 1), (9, 74, 1), (10, 70, 2), (12, 72, 3), (15, 76, 1)],
        [(0, 72, 1.5), (1.5, 74, .5), (2, 76, 2), (4, 77, 1), (5, 81, 1), (6, 79, 2),
         (8, 77, 1.5), (9.5, 74, .5), (10, 72, 2), (12, 67, 1), (13, 72, 1), (14, 69, 2)],
    ]
    for bar in range(bars):
        notes, root = chords[bar % 4]
        if bar % 4 == 3:                      # Csus4 resolving to C halfway
            notes_b = [48, 52, 55, 60]
        else:
            notes_b = notes
        t0 = bar * 4 * beat
        # pad: two detuned voices spread left and right
        for n in notes:
            tr.add(pad(n, 4 * beat + 0.6, -6), t0, 0.028, -0.6, rev=0.5)
            tr.add(pad(n, 4 * beat + 0.6, +6), t0, 0.028, 0.6, rev=0.5)
        # electric piano: a gentle broken chord in eighths
        pattern = [0, 2, 1, 3, 2, 1, 3, 2]
        for k, idx in enumerate(pattern):
            src = notes if k < 4 else notes_b
            vel = 0.2 if k % 2 == 0 else 0.14
            tr.add(e_piano(src[idx] + 12, beat * 0.5), t0 + k * beat * 0.5, vel,
                   pan_pos=-0.3 + 0.6 * (idx / 3), rev=0.35)
        # bass: root on 1, fifth on 3
        tr.add(round_bass(root, beat * 1.9), t0, 0.22)
        tr.add(round_bass(root + 7 if bar % 4 != 3 else root, beat * 1.9), t0 + 2 * beat, 0.18)
        # soft shaker on the offbeats
        for k in range(8):
            if k % 2 == 1:
                tr.add(make_shaker(rng), t0 + k * beat * 0.5 + rng.uniform(-0.006, 0.006),
                       0.09 * rng.uniform(0.8, 1.1), pan_pos=0.35)
    for p, phrase in enumerate(phrases):
        base = p * 16 * beat
        for at, n, length in phrase:
            tr.add(bell_mel(n, length * beat), base + at * beat, 0.3, pan_pos=0.1, rev=0.55)
    return tr.render(room=0.8, wet_gain=0.55)


def round_loop():
    bpm = 120
    beat = 60.0 / bpm
    bars = 16
    tr = Track(bars * 4 * beat)
    rng = np.random.default_rng(120)
    kick, clap = make_kick(), make_clap(rng)
    hats = [make_hat(rng) for _ in range(4)]
    ohat = make_hat(rng, open_=True)
    # C | G | Am | F
    chords = [([60, 64, 67], 36), ([59, 62, 67], 43), ([57, 60, 64], 45), ([57, 60, 65], 41)]
    bass_pat = [(0, 0), (1, 0), (1.5, 12), (2, 0), (2.5, 7), (3, 0), (3.5, 12)]
    mel_a = [(0, 72, .5), (.5, 76, .5), (1, 79, 1), (2, 76, .5), (2.5, 79, .5), (3, 81, 1),
             (4, 83, 1), (5, 79, .5), (5.5, 74, .5), (6, 79, 1.5), (7.5, 81, .5),
             (8, 84, 1), (9, 81, .5), (9.5, 79, .5), (10, 76, 1.5), (11.5, 79, .5),
             (12, 77, .5), (12.5, 76, .5), (13, 74, .5), (13.5, 72, .5), (14, 74, 2)]
    mel_b = [(0, 76, 1.5), (1.5, 79, .5), (2, 84, 1), (3, 83, .5), (3.5, 81, .5),
             (4, 79, 2), (6, 74, .5), (6.5, 76, .5), (7, 79, 1),
             (8, 81, 1.5), (9.5, 79, .5), (10, 76, 1), (11, 72, 1),
             (12, 74, .5), (12.5, 76, .5), (13, 77, .5), (13.5, 81, .5), (14, 79, 2)]
    for bar in range(bars):
        notes, root = chords[bar % 4]
        t0 = bar * 4 * beat
        for b in range(4):
            tr.add(kick, t0 + b * beat, 0.55 if b % 2 == 0 else 0.42)
            if b % 2 == 1:
                tr.add(clap, t0 + b * beat, 0.26, 0.05, rev=0.25)
        for k in range(8):
            if bar % 2 == 1 and k == 7:
                tr.add(ohat, t0 + k * beat * 0.5, 0.11, 0.3)
            else:
                tr.add(hats[k % 4], t0 + k * beat * 0.5, 0.13 if k % 2 else 0.07, 0.3)
        for at, oct_ in bass_pat:
            tr.add(pluck_bass(root + oct_, beat * 0.45), t0 + at * beat, 0.22)
        for k in range(4):                    # offbeat stabs
            for j, n in enumerate(notes):
                tr.add(stab(n + 12, beat * 0.3), t0 + (k + 0.5) * beat, 0.1,
                       pan_pos=-0.4 + 0.4 * j, rev=0.3)
        if bar < 4:                           # first pass: bell arpeggios
            for k, n in enumerate([0, 1, 2, 1, 2, 0, 1, 2]):
                tr.add(bell_mel(notes[n] + 24, beat * 0.4), t0 + k * beat * 0.5, 0.12,
                       pan_pos=0.4, rev=0.5)
    for p, mel in ((1, mel_a), (2, mel_b), (3, mel_a)):
        base = p * 16 * beat
        for at, n, length in mel:
            tr.add(lead(n, length * beat * 0.92), base + at * beat, 0.17, -0.1, rev=0.35)
            # a soft echo a dotted eighth later, off to the right
            tr.add(lead(n, length * beat * 0.92), base + (at + 0.75) * beat, 0.05, 0.6, rev=0.4)
            if p == 3:
                tr.add(bell_mel(n + 12, length * beat), base + at * beat, 0.06, 0.3, rev=0.5)
    return tr.render(room=0.6, wet_gain=0.45)


TARGET_RMS_DB = -17.0   # leaves the caller (about -16 dB RMS) well on top


def master(x, peak_db=-1.0):
    x = x - np.mean(x, axis=0)               # no DC across the loop point
    x = x / np.max(np.abs(x))
    x = soft_clip(x * 1.1, 1.0)              # gentle glue, rounds stray peaks
    rms_db = 20 * np.log10(np.sqrt(np.mean(x ** 2)))
    peak = 20 * np.log10(np.max(np.abs(x)))
    gain = min(TARGET_RMS_DB - rms_db, peak_db - peak)
    return x * 10 ** (gain / 20)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, song in (("menu_loop", menu_loop), ("round_loop", round_loop)):
        x = master(song())
        write_ogg(os.path.join(OUT, name + ".ogg"), x)
        jump = np.max(np.abs(x[0] - x[-1]))
        step = np.percentile(np.max(np.abs(np.diff(x, axis=0)), axis=1), 99.9)
        print(f"{name}.ogg {len(x) / SR:.2f}s loop-point step {jump:.4f} "
              f"(99.9% of sample steps below {step:.4f})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
