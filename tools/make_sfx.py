#!/usr/bin/python3
"""Synthesises the game's sound effects into assets/sounds/sfx/*.ogg.

Every effect is built from pitched material in C major pentatonic (so effects
that overlap, or play over the music, never clash): bell partials for chimes
and coins, a falling sine for the daub pop, FM for the brass of fanfares,
filtered noise only for air, wood and friction. A small room reverb glues
them together. Each effect is peak-normalised to its own level (see LEVELS)
so soft ticks stay soft and wins stand out, all well below full scale.

Run:  /usr/bin/python3 tools/make_sfx.py      (needs python3-numpy, vorbis-tools)
"""
import os
import sys

import numpy as np

sys.dont_write_bytecode = True      # keep tools/ free of __pycache__
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from synth import (SR, secs, t_axis, note_hz, env_perc, env_adsr, fade_edges,  # noqa: E402
                   sine, sweep, additive, bell, fm, noise, biquad, fast_hp,
                   reverb, place, normalize, write_ogg, soft_square)

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "sounds", "sfx")

# C major pentatonic, as MIDI notes: C5 D5 E5 G5 A5 C6 ...
C5, D5, E5, G5, A5 = 72, 74, 76, 79, 81
C6, D6, E6, G6, A6, C7 = 84, 86, 88, 91, 93, 96


def rng_for(name):
    # A fixed seed per effect: rebuilding gives the same files.
    return np.random.default_rng(sum(map(ord, name)) * 7919)


def buf(dur):
    return np.zeros(secs(dur))


def room(x, wet=0.18, size=0.45):
    return reverb(np.concatenate((x, np.zeros(secs(0.5)))), room=size, damp=0.35, wet=wet)


# ------------------------------------------------------------------ effects

def daub_pop(variant):
    """Round, juicy pop: a sine falling an octave in 70 ms over a soft tick."""
    f0 = note_hz([G5, A5, C6][variant]) * 1.0
    d = 0.16
    body = sine(sweep(f0, f0 * 0.45, d, curve=2.5), d) * env_perc(d, 0.002, 0.045)
    ring = sine(f0 * 2, d) * env_perc(d, 0.001, 0.02) * 0.25
    rng = rng_for(f"daub{variant}")
    tick = biquad(noise(0.01, rng), "bp", 3000, 1.5) * env_perc(0.01, 0.0005, 0.003)
    x = body + ring
    place(x, tick * 0.6, 0)
    return room(x, wet=0.12, size=0.3)


def ball_appear(variant):
    """Light plastic knock as a ball drops into the rack (under the voice)."""
    f = note_hz([C5, D5, E5][variant]) / 2
    d = 0.12
    knock = additive(f, d, [(1, 1, 0.03), (2.3, 0.5, 0.015), (4.1, 0.2, 0.008)])
    knock *= env_perc(d, 0.001, 0.05)
    return room(knock, wet=0.1, size=0.3)


def coin(base=E6, d=0.55):
    """Two-note coin chime, the second note a fourth up."""
    x = buf(d)
    place(x, bell(note_hz(base), 0.2, decay=0.05, bright=1.2) * 0.7, 0)
    place(x, bell(note_hz(base + 5), d - 0.06, decay=0.22, bright=1.2), 0.06)
    return room(x, wet=0.15)


def coin_shower():
    """A handful of coins: chimes scattered over 0.7 s, rising."""
    rng = rng_for("shower")
    x = buf(1.1)
    notes = [C6, E6, G6, A6, C7, E6, G6, C7]
    for i, n in enumerate(notes):
        at = i * 0.085 + rng.uniform(0, 0.02)
        place(x, coin(n, 0.35)[:secs(0.4)] * rng.uniform(0.55, 0.85), at)
    return room(x, wet=0.2)


def key_jingle():
    """Keys on a ring: clusters of high inharmonic partials, shaken twice."""
    rng = rng_for("keys")
    x = buf(0.75)
    for i in range(9):
        at = (0.0 if i < 5 else 0.22) + rng.uniform(0, 0.12)
        f = rng.uniform(2600, 4200)
        d = 0.25
        part = additive(f, d, [(1, 1, 0.06), (1.47, 0.6, 0.04), (2.09, 0.4, 0.03),
                               (2.83, 0.25, 0.02)], rng=rng)
        place(x, part * env_perc(d, 0.0005, 0.08) * rng.uniform(0.4, 1.0), at)
    # a low metallic "clink" of the ring under the jingles
    place(x, bell(note_hz(G5), 0.5, decay=0.15) * 0.35, 0.0)
    return room(x, wet=0.2)


def sparkle_arp(notes, step=0.06, d_each=0.5, decay=0.25, bright=1.0):
    x = buf(step * len(notes) + d_each)
    for i, n in enumerate(notes):
        place(x, bell(note_hz(n), d_each, decay=decay, bright=bright) * (0.6 + 0.4 * i / len(notes)),
              i * step)
    return x


def puzzle_sparkle():
    """A piece snaps in (woody click) and glitters up an arpeggio."""
    rng = rng_for("jigsaw")
    x = buf(1.0)
    snap = biquad(noise(0.02, rng), "bp", 1800, 3) * env_perc(0.02, 0.0005, 0.004)
    place(x, snap * 1.2, 0)
    place(x, additive(note_hz(C5), 0.08, [(1, 1, 0.02), (2.5, 0.4, 0.01)]) * 0.5, 0)
    place(x, sparkle_arp([G5, C6, E6, G6, C7], step=0.05, decay=0.2) * 0.7, 0.05)
    return room(x, wet=0.25, size=0.6)


def creak(d, f0, f1, rng):
    """Wooden hinge: a slow irregular pulse train through body resonances."""
    rate = sweep(f0, f1, d) * (1 + 0.15 * np.sin(2 * np.pi * 3.1 * t_axis(d)))
    ph = np.cumsum(rate) / SR
    pulses = np.zeros(secs(d))
    idx = np.nonzero(np.diff(np.floor(ph)) > 0)[0]
    pulses[idx] = rng.uniform(0.5, 1.0, len(idx))
    body = biquad(pulses, "bp", 900, 6) + 0.6 * biquad(pulses, "bp", 1650, 8) \
        + 0.4 * biquad(pulses, "bp", 420, 4)
    return body * env_adsr(d, 0.05, 0.1, 0.9, 0.12)


def chest_open(variant):
    """Lid creaks up, the latch knocks, and the treasure glints."""
    rng = rng_for(f"chest{variant}")
    x = buf(1.5)
    cr = creak(0.42, [55, 48, 62][variant], [95, 80, 110][variant], rng)
    place(x, cr / (np.max(np.abs(cr)) + 1e-9) * 0.5, 0)
    thud = additive(note_hz(C5 - 24 + 2 * variant), 0.25,
                    [(1, 1, 0.06), (1.6, 0.5, 0.04), (2.9, 0.2, 0.02)]) * env_perc(0.25, 0.001, 0.08)
    place(x, thud * 0.9, 0.42)
    glint = sparkle_arp([[C6, E6, G6, C7], [D6, G6, A6, D6 + 12], [E6, G6, C7, E6 + 12]][variant],
                        step=0.045, decay=0.3)
    place(x, glint * 0.45, 0.48)
    return room(x, wet=0.22, size=0.55)


def wheel_tick(variant):
    """Peg against the pointer: a short plastic tick with a tiny pitch."""
    rng = rng_for(f"tick{variant}")
    d = 0.05
    click = biquad(noise(d, rng), "bp", [2400, 2700][variant], 4) * env_perc(d, 0.0008, 0.006)
    click = biquad(click, "lp", 7000)
    tone = sine(note_hz([G6, A6][variant]), d) * env_perc(d, 0.0005, 0.012) * 0.35
    return fade_edges(click + tone, 0.0005, 0.01)


def wheel_spin_start():
    """Whoosh as the wheel is flicked, with the first ratchet ticks."""
    rng = rng_for("spinstart")
    d = 0.9
    n = noise(d, rng)
    # sweep a band-pass upwards: run short blocks at rising centre frequencies
    out = np.zeros_like(n)
    blocks = 18
    L = len(n) // blocks
    for b in range(blocks):
        f = 400 * (2200 / 400) ** (b / blocks)
        seg = biquad(n[b * L:(b + 2) * L], "bp", f, 1.2)
        win = np.hanning(len(seg))
        out[b * L:b * L + len(seg)] += seg * win
    out = biquad(biquad(out, "lp", 4500), "lp", 4500)   # air, not hiss
    whoosh = out * env_adsr(d, 0.15, 0.2, 0.7, 0.45) * 0.7
    x = np.concatenate((whoosh, np.zeros(secs(0.2))))
    for i, at in enumerate([0.25, 0.36, 0.46, 0.55, 0.63, 0.70, 0.77]):
        place(x, wheel_tick(i % 2) * 0.55, at)
    return room(x, wet=0.15)


def fanfare_note(midi, d, bright=2.5):
    """Soft brass: FM 1:1 with the index swelling on the attack."""
    t = t_axis(d)
    idx = bright * (0.5 + 0.5 * np.clip(t / 0.05, 0, 1)) * np.exp(-t / 0.6)
    f = note_hz(midi) * (1 + 0.004 * np.sin(2 * np.pi * 5.5 * t) * np.clip(t / 0.2, 0, 1))
    ph = 2 * np.pi * np.cumsum(f) / SR
    tone = np.sin(ph + idx * np.sin(ph))
    return tone * env_adsr(d, 0.02, 0.1, 0.75, min(0.15, d * 0.4))


def win_jingle():
    """Wheel prize: quick rising major arpeggio, a held chord and coins."""
    x = buf(2.0)
    for i, n in enumerate([C5, E5, G5]):
        place(x, fanfare_note(n, 0.16) * 0.45, i * 0.1)
    for n in (C5, E5, G5, C6):
        place(x, fanfare_note(n, 0.9) * 0.28, 0.3)
    place(x, sparkle_arp([C6, E6, G6, C7, E6 + 12], step=0.07, decay=0.3) * 0.35, 0.32)
    return room(x, wet=0.22, size=0.6)


def bingo_fanfare():
    """Short brass "ta-da-daaa" for a bingo line."""
    x = buf(1.7)
    for at, n, d in [(0, G5 - 12, 0.12), (0.13, C5, 0.12), (0.26, E5, 0.12)]:
        place(x, fanfare_note(n, d) * 0.45, at)
    for n in (C5, E5, G5, C6):
        place(x, fanfare_note(n, 1.0, 3.0) * 0.27, 0.4)
    place(x, sparkle_arp([G6, C7, E6 + 12], step=0.06, decay=0.3) * 0.25, 0.42)
    return room(x, wet=0.22, size=0.6)


def level_won():
    """End-of-round jingle: a little melody that resolves with a cymbal-like
    shimmer of bells."""
    x = buf(3.2)
    melody = [(0.0, G5, 0.14), (0.15, A5, 0.14), (0.30, C6, 0.14), (0.45, D6, 0.14),
              (0.60, E6, 0.30), (0.95, D6, 0.14), (1.10, E6, 0.9)]
    for at, n, d in melody:
        place(x, fanfare_note(n, d) * 0.32, at)
    # chords under: F (IV) to C (I)
    for n in (65, 69, 72):
        place(x, fanfare_note(n, 0.9, 1.5) * 0.16, 0.15)
    for n in (60, 64, 67, 72):
        place(x, fanfare_note(n, 1.6, 1.5) * 0.18, 1.1)
    place(x, sparkle_arp([C6, E6, G6, C7, E6 + 12, G6 + 12], step=0.05, decay=0.5) * 0.3, 1.1)
    return room(x, wet=0.25, size=0.65)


def magic_rise(d=0.8, lo=C5, hi=C7):
    """Glissando of bell partials upwards: the free-daub "wand" sound."""
    x = buf(d + 0.5)
    steps = 14
    scale = [0, 2, 4, 7, 9]
    notes = [lo + 12 * (k // 5) + scale[k % 5] for k in range(steps)]
    notes = [n for n in notes if n <= hi]
    for i, n in enumerate(notes):
        place(x, bell(note_hz(n), 0.5, decay=0.18, bright=0.8) * (0.4 + 0.6 * i / len(notes)),
              i * d / len(notes))
    return x


def powerup_free_numbers():
    x = magic_rise()
    place(x, daub_pop(2)[:secs(0.3)] * 0.6, 0.75)
    return room(x, wet=0.25, size=0.6)


def powerup_extra_ball():
    """Rising synth "whoop" then a bright pop: one more ball."""
    d = 0.45
    f = sweep(note_hz(C5 - 12), note_hz(C6), d, curve=0.7)
    rise = fm(f, d, 2.0, 1.2, index_decay=0.4) * env_adsr(d, 0.03, 0.1, 0.8, 0.1) * 0.5
    x = np.concatenate((rise, np.zeros(secs(0.6))))
    place(x, bell(note_hz(G6), 0.5, decay=0.2) * 0.6, d - 0.02)
    place(x, bell(note_hz(C7), 0.5, decay=0.2) * 0.5, d + 0.06)
    return room(x, wet=0.2)


def powerup_coins():
    return coin_shower()


def powerup_key():
    x = np.concatenate((key_jingle(), np.zeros(secs(0.3))))
    place(x, sparkle_arp([E6, G6, C7], step=0.06, decay=0.25) * 0.35, 0.2)
    return x


def slot_spin(variant):
    """Reel spin on the powerup screen: fast ticks slowing, then a ding."""
    rng = rng_for(f"slot{variant}")
    x = buf(1.4)
    at, gap = 0.0, 0.035
    while at < 0.75:
        place(x, wheel_tick(int(rng.integers(0, 2))) * 0.6, at)
        at += gap
        gap *= 1.09
    place(x, bell(note_hz([E6, G6, A6][variant]), 0.6, decay=0.25) * 0.8, at + 0.02)
    return room(x, wet=0.15)


def treasure():
    """Treasure found: warm low chord bloom with a long golden sparkle."""
    x = buf(2.2)
    for n in (C5 - 12, G5 - 12, E5, C6):
        tone = additive(note_hz(n), 1.6, [(1, 1, 0.9), (2, 0.4, 0.5), (3, 0.15, 0.3)])
        place(x, tone * env_adsr(1.6, 0.06, 0.2, 0.7, 0.8) * 0.22, 0)
    place(x, sparkle_arp([C6, D6, E6, G6, A6, C7, D6 + 12, E6 + 12],
                         step=0.07, decay=0.35) * 0.45, 0.05)
    return room(x, wet=0.3, size=0.7)


def button_click():
    """Soft, rounded UI tap: a very short wooden "tock" with a hint of pitch."""
    rng = rng_for("click")
    d = 0.06
    tone = sine(sweep(note_hz(G6), note_hz(G5), d, curve=3), d) * env_perc(d, 0.0008, 0.012)
    tick = biquad(noise(d, rng), "bp", 3500, 2) * env_perc(d, 0.0003, 0.003) * 0.5
    return fade_edges(tone + tick, 0.0005, 0.015)


def whoosh(d, f_lo, f_hi, rng, q=1.0):
    n = noise(d, rng)
    out = np.zeros_like(n)
    blocks = 16
    L = max(1, len(n) // blocks)
    for b in range(blocks):
        f = f_lo * (f_hi / f_lo) ** (np.sin(np.pi * b / blocks))
        seg = biquad(n[b * L:(b + 2) * L], "bp", f, q)
        out[b * L:b * L + len(seg)] += seg * np.hanning(len(seg))
    e = np.sin(np.pi * np.linspace(0, 1, len(n))) ** 1.5
    out = biquad(biquad(out, "lp", 5000), "lp", 5000)   # air, not hiss
    return out * e


def remove_piece():
    """A cover piece lifts away: a short airy swish and a soft pop."""
    rng = rng_for("piece")
    x = np.concatenate((whoosh(0.28, 700, 2600, rng) * 0.6, np.zeros(secs(0.3))))
    place(x, daub_pop(1)[:secs(0.25)] * 0.55, 0.18)
    return room(x, wet=0.15)


def reveal_picture():
    """The whole picture shows: a broad whoosh opening onto a shimmer chord."""
    rng = rng_for("reveal")
    x = buf(3.0)
    place(x, whoosh(0.8, 300, 3000, rng, 0.8) * 0.5, 0)
    for n in (C5, E5, G5, C6, E6):
        tone = additive(note_hz(n), 2.0, [(1, 1, 1.2), (2, 0.3, 0.6), (4, 0.1, 0.3)])
        place(x, tone * env_adsr(2.0, 0.25, 0.3, 0.6, 1.0) * 0.16, 0.45)
    place(x, sparkle_arp([G6, C7, E6 + 12, G6 + 12, C7 + 12], step=0.09, decay=0.45) * 0.3, 0.5)
    return room(x, wet=0.3, size=0.75)


def countup_tick():
    """Gentle glassy tick between the results' counting numbers."""
    d = 0.12
    return fade_edges(bell(note_hz(C7), d, decay=0.03, bright=0.6), 0.0005, 0.02)


def item_appear():
    """A stat card pops in: quick upward "bwip"."""
    d = 0.18
    f = sweep(note_hz(C5), note_hz(G6), d, curve=0.6)
    x = fm(f, d, 1.0, 0.8, index_decay=0.08) * env_perc(d, 0.003, 0.06)
    return room(x, wet=0.15)


def level_unlocked():
    """New level open: bright two-note "ding-ding" with sparkle."""
    x = buf(1.4)
    place(x, bell(note_hz(G6), 0.8, decay=0.3) * 0.7, 0)
    place(x, bell(note_hz(C7), 1.0, decay=0.45) * 0.8, 0.14)
    place(x, sparkle_arp([E6, G6, C7], step=0.05, decay=0.25) * 0.25, 0.2)
    return room(x, wet=0.25, size=0.6)


def land_unlocked():
    """A new land: a slower, wider fanfare that lands on a bright chord."""
    x = buf(3.4)
    for at, n, d in [(0, C5, 0.25), (0.25, G5, 0.25), (0.5, E6 - 12, 0.25), (0.75, C6, 1.8)]:
        place(x, fanfare_note(n, d) * 0.35, at)
    for n in (60, 67, 76, 79):
        place(x, fanfare_note(n, 1.9, 1.2) * 0.15, 0.75)
    place(x, magic_rise(1.0, C6, C7 + 12)[:secs(1.6)] * 0.3, 0.8)
    return room(x, wet=0.3, size=0.75)


def denied():
    """Locked / not now: two soft low notes falling, muted, never harsh."""
    x = buf(0.5)
    for at, n in [(0, E5 - 12), (0.11, C5 - 12)]:
        tone = additive(note_hz(n), 0.2, [(1, 1, 0.08), (2, 0.3, 0.04), (3, 0.12, 0.02)])
        place(x, tone * env_perc(0.2, 0.003, 0.07), at)
    return room(x, wet=0.1)


# name -> (builder, peak dBFS). Peaks set the relative weight of each effect:
# frequent small sounds sit lower, rewards higher, all below the voice.
LEVELS = {
    "daub_pop_1": (lambda: daub_pop(0), -4.0),
    "daub_pop_2": (lambda: daub_pop(1), -4.0),
    "daub_pop_3": (lambda: daub_pop(2), -4.0),
    "ball_appear_1": (lambda: ball_appear(0), -12.0),
    "ball_appear_2": (lambda: ball_appear(1), -12.0),
    "ball_appear_3": (lambda: ball_appear(2), -12.0),
    "coin_chime": (coin, -4.0),
    "puzzle_sparkle": (puzzle_sparkle, -4.0),
    "chest_open_1": (lambda: chest_open(0), -3.0),
    "chest_open_2": (lambda: chest_open(1), -3.0),
    "chest_open_3": (lambda: chest_open(2), -3.0),
    "treasure": (treasure, -3.0),
    "wheel_spin_start": (wheel_spin_start, -5.0),
    "wheel_tick_1": (lambda: wheel_tick(0), -7.0),
    "wheel_tick_2": (lambda: wheel_tick(1), -7.0),
    "wheel_win": (win_jingle, -2.5),
    "slot_spin_1": (lambda: slot_spin(0), -5.0),
    "slot_spin_2": (lambda: slot_spin(1), -5.0),
    "slot_spin_3": (lambda: slot_spin(2), -5.0),
    "bingo_fanfare": (bingo_fanfare, -4.0),
    "level_won": (level_won, -2.5),
    "powerup_coins": (powerup_coins, -3.5),
    "powerup_key": (powerup_key, -4.0),
    "powerup_extra_ball": (powerup_extra_ball, -3.5),
    "powerup_free_numbers": (powerup_free_numbers, -3.5),
    "button_click": (button_click, -6.0),
    "remove_piece": (remove_piece, -5.0),
    "reveal_picture": (reveal_picture, -3.0),
    "countup_tick": (countup_tick, -9.0),
    "item_appear": (item_appear, -6.0),
    "level_unlocked": (level_unlocked, -3.5),
    "land_unlocked": (land_unlocked, -3.0),
    "denied": (denied, -6.0),
}


def trim_tail(x, floor_db=-50.0):
    """Cut the silent end of the reverb tail, keeping a short fade."""
    thresh = 10 ** (floor_db / 20) * np.max(np.abs(x))
    loud = np.nonzero(np.abs(x) > thresh)[0]
    end = min(len(x), (loud[-1] if len(loud) else len(x)) + secs(0.02))
    return fade_edges(x[:end], 0.0005, min(0.04, end / SR / 4))


def main():
    only = set(sys.argv[1:])
    os.makedirs(OUT, exist_ok=True)
    for name, (build, peak) in LEVELS.items():
        if only and name not in only:
            continue
        x = trim_tail(normalize(build(), 0.0))
        x = normalize(x, peak)
        write_ogg(os.path.join(OUT, name + ".ogg"), x)
        print(f"{name}.ogg {len(x) / SR:.2f}s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
