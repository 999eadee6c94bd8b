"""Small synthesis kit shared by make_sfx.py and make_music.py.

Everything is a float numpy array at 44.1 kHz in the range -1..1; stereo is
shape (n, 2). Recursive filters (combs, all-passes) run block-wise on
numpy so that a whole music loop renders in seconds.
"""
import os
import subprocess
import tempfile
import wave

import numpy as np

SR = 44100


def secs(n):
    return int(round(n * SR))


def t_axis(dur):
    return np.arange(secs(dur)) / SR


def note_hz(midi):
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


# ---------------------------------------------------------------- envelopes

def env_perc(dur, attack=0.003, decay=0.2):
    """Fast rise, exponential fall; `decay` is the time to fall by 60 dB/6.9."""
    t = t_axis(dur)
    a = np.clip(t / max(attack, 1e-5), 0, 1)
    return a * np.exp(-np.maximum(t - attack, 0) / decay)


def env_adsr(dur, a=0.01, d=0.1, s=0.7, r=0.2):
    n = secs(dur)
    t = np.arange(n) / SR
    e = np.where(t < a, t / max(a, 1e-5),
                 np.where(t < a + d, 1 - (1 - s) * (t - a) / max(d, 1e-5), s))
    rel = max(dur - r, 0)
    e = np.where(t > rel, e * np.clip(1 - (t - rel) / max(r, 1e-5), 0, 1), e)
    return e


def fade_edges(x, fin=0.002, fout=0.01):
    """Short ramps so a sound never starts or stops on a step."""
    x = x.copy()
    a, b = secs(fin), secs(fout)
    if a:
        ramp = np.linspace(0, 1, a)
        x[:a] *= ramp if x.ndim == 1 else ramp[:, None]
    if b:
        ramp = np.linspace(1, 0, b)
        x[-b:] *= ramp if x.ndim == 1 else ramp[:, None]
    return x


# ---------------------------------------------------------------- oscillators

def phase_of(freq, dur):
    """Phase (radians) of a possibly time-varying frequency."""
    f = np.broadcast_to(np.asarray(freq, dtype=float), (secs(dur),))
    return 2 * np.pi * np.cumsum(f) / SR


def sine(freq, dur, phase0=0.0):
    return np.sin(phase_of(freq, dur) + phase0)


def sweep(f0, f1, dur, curve=1.0):
    """Frequency glide f0 -> f1 (exponential), `curve` > 1 glides early."""
    t = np.linspace(0, 1, secs(dur))
    return f0 * (f1 / f0) ** (t ** (1.0 / curve))


def additive(freq, dur, partials, rng=None):
    """Sum of partials: list of (ratio, amplitude, decay seconds or None)."""
    t = t_axis(dur)
    out = np.zeros_like(t)
    ph = phase_of(freq, dur)
    top = float(np.max(freq))
    for ratio, amp, dec in partials:
        if top * ratio > 15000:    # shrill and easily aliased on phones
            continue
        p0 = 0.0 if rng is None else rng.uniform(0, 2 * np.pi)
        part = amp * np.sin(ph * ratio + p0)
        if dec:
            part *= np.exp(-t / dec)
        out += part
    return out


def bell(freq, dur, decay=0.6, bright=1.0):
    """Glassy bell/chime: inharmonic partials, higher ones die sooner."""
    parts = [(1.0, 1.0, decay), (2.0, 0.45 * bright, decay * 0.55),
             (2.76, 0.3 * bright, decay * 0.4), (5.40, 0.16 * bright, decay * 0.22),
             (8.93, 0.08 * bright, decay * 0.12)]
    return additive(freq, dur, parts) * env_perc(dur, 0.002, 10.0)


def fm(freq, dur, ratio, index, index_decay=None, feedback_free=True):
    """Two-operator FM; the modulation index can decay for a plucky tone."""
    t = t_axis(dur)
    idx = index * (np.exp(-t / index_decay) if index_decay else 1.0)
    mod = np.sin(phase_of(np.asarray(freq) * ratio, dur)) * idx
    return np.sin(phase_of(freq, dur) + mod)


def soft_square(freq, dur, harmonics=7):
    """Band-limited, rounded square: a friendly lead, not a test tone."""
    parts = [(k, 1.0 / k ** 1.4, None) for k in range(1, 2 * harmonics, 2)]
    return additive(freq, dur, parts) * 0.7


def saw_soft(freq, dur, harmonics=12, rolloff=1.6):
    parts = [(k, 1.0 / k ** rolloff, None) for k in range(1, harmonics + 1)]
    return additive(freq, dur, parts) * 0.6


def noise(dur, rng):
    return rng.uniform(-1, 1, secs(dur))


# ---------------------------------------------------------------- filters

def onepole_lp(x, cutoff):
    """One-pole low-pass; cutoff may be an array (a sweep)."""
    c = np.broadcast_to(np.asarray(cutoff, dtype=float), x.shape[:1])
    a = np.exp(-2 * np.pi * c / SR)
    y = np.empty_like(x)
    acc = 0.0
    for i in range(len(x)):        # short sounds only: a loop is fine here
        acc = (1 - a[i]) * x[i] + a[i] * acc
        y[i] = acc
    return y


def biquad(x, kind, f0, q=0.707):
    """RBJ biquad (constant coefficients), 'lp', 'hp' or 'bp'."""
    w = 2 * np.pi * f0 / SR
    alpha = np.sin(w) / (2 * q)
    cw = np.cos(w)
    if kind == "lp":
        b = [(1 - cw) / 2, 1 - cw, (1 - cw) / 2]
    elif kind == "hp":
        b = [(1 + cw) / 2, -(1 + cw), (1 + cw) / 2]
    else:
        b = [alpha, 0.0, -alpha]
    a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
    b0, b1, b2 = b[0] / a0, b[1] / a0, b[2] / a0
    a1, a2 = a1 / a0, a2 / a0
    y = np.empty_like(x)
    x1 = x2 = y1 = y2 = 0.0
    for i in range(len(x)):
        xi = x[i]
        yi = b0 * xi + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, xi, y1, yi
        y[i] = yi
    return y


def fast_hp(x, alpha=0.95):
    """Cheap vectorised high-pass (first difference with leak) for hats."""
    y = np.empty_like(x)
    y[0] = x[0]
    y[1:] = x[1:] - alpha * x[:-1]
    return y


def fast_lp(x, n=4):
    """Moving-average low-pass, vectorised; n samples wide."""
    k = np.ones(n) / n
    return np.convolve(x, k, mode="same")


# ---------------------------------------------------------------- reverb

def _comb(x, d, g, damp):
    """Feedback comb with a gentle two-tap damping in the loop, processed one
    delay-length block at a time (every tap it reads is already computed)."""
    pad = d + 1
    y = np.zeros(len(x) + pad)
    for s in range(0, len(x), d):
        n = min(d, len(x) - s)
        i = s + pad
        fb = (1 - damp) * y[i - d:i - d + n] + damp * y[i - d - 1:i - d - 1 + n]
        y[i:i + n] = x[s:s + n] + g * fb
    return y[pad:]


def _allpass(x, d, g):
    xp = np.concatenate((np.zeros(d), x))
    y = np.zeros(len(x) + d)
    for s in range(0, len(x), d):
        n = min(d, len(x) - s)
        i = s + d
        y[i:i + n] = -g * xp[i:i + n] + xp[i - d:i - d + n] + g * y[i - d:i - d + n]
    return y[d:]


def reverb(x, room=0.7, damp=0.3, wet=0.25, stereo=False):
    """Schroeder-style room: parallel combs then series all-passes.
    Mono in; mono out, or a stereo pair with decorrelated sides."""
    combs_l = [1116, 1188, 1277, 1356]
    combs_r = [1139, 1211, 1300, 1379]
    aps = [556, 441, 341]
    g = 0.70 + 0.26 * room

    def side(delays):
        acc = sum(_comb(x, d, g, damp) for d in delays) / len(delays)
        for d in aps:
            acc = _allpass(acc, d, 0.5)
        return acc

    left = side(combs_l)
    if not stereo:
        return (1 - wet) * x + wet * left
    right = side(combs_r)
    return np.stack([(1 - wet) * x + wet * left, (1 - wet) * x + wet * right], axis=1)


# ---------------------------------------------------------------- mixing

def place(buf, snd, at):
    """Add `snd` into `buf` at second `at` (clipped to the buffer)."""
    i = secs(at)
    if i >= len(buf):
        return
    n = min(len(snd), len(buf) - i)
    # a tone cut off mid-ring would click: ramp its last few milliseconds
    tail = min(n, secs(0.006))
    snd = snd[:n].copy()
    ramp = np.linspace(1, 0, tail)
    snd[n - tail:] *= ramp if snd.ndim == 1 else ramp[:, None]
    buf[i:i + n] += snd


def pan(mono, p):
    """Constant-power pan, p in -1..1."""
    a = (p + 1) * np.pi / 4
    return np.stack([mono * np.cos(a), mono * np.sin(a)], axis=1)


def normalize(x, peak_db):
    m = np.max(np.abs(x))
    return x if m == 0 else x * (10 ** (peak_db / 20) / m)


def soft_clip(x, drive=1.0):
    return np.tanh(x * drive) / np.tanh(drive)


def write_ogg(path, x, quality="4"):
    """Write float audio as OGG Vorbis through a temporary 16-bit WAV."""
    x = np.clip(x, -1, 1)
    ch = 1 if x.ndim == 1 else x.shape[1]
    pcm = (x * 32767).round().astype("<i2")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "out.wav")
        with wave.open(wav, "wb") as w:
            w.setnchannels(ch)
            w.setsampwidth(2)
            w.setframerate(SR)
            w.writeframes(pcm.tobytes())
        # a fixed stream serial keeps rebuilds byte-identical
        subprocess.run(["oggenc", "-Q", "-q", quality, "-s", "1", "-o", path, wav], check=True)
