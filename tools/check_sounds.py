#!/usr/bin/python3
"""Measures every committed sound and fails on the faults we can hear.

For each OGG under assets/sounds/ it reads sox's stats (peak, RMS, length)
and checks: nothing reaches full scale, effects and voice clips are short,
the music loops join without a step at the loop point (decoded from the OGG,
so the encoder's own edges are included), and every file named in
sounds.json and caller/voices.json exists.

Prints a table per group and exits non-zero when a check fails.
Run:  /usr/bin/python3 tools/check_sounds.py [--markdown]
"""
import glob
import json
import os
import re
import subprocess
import sys

import numpy as np

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOUNDS = os.path.join(ROOT, "assets", "sounds")

MAX_LEN = {"caller": 3.0, "sfx": 4.0, "music": 60.0}


def sox_stats(path):
    err = subprocess.run(["sox", path, "-n", "stats"], capture_output=True, text=True).stderr

    def field(name):
        m = re.search(rf"^{name}\s+(-?[\d.]+|-inf)", err, re.M)
        return float(m.group(1)) if m else float("nan")
    return {"peak": field("Pk lev dB"), "rms": field("RMS lev dB"), "len": field("Length s")}


def decode(path):
    raw = subprocess.run(["sox", path, "-t", "f32", "-"], capture_output=True, check=True).stdout
    ch = int(subprocess.run(["soxi", "-c", path], capture_output=True, text=True).stdout)
    return np.frombuffer(raw, dtype="<f4").reshape(-1, ch)


def momentary_db(path, window=0.1):
    """Loudest 100 ms RMS: how loud a short clip sounds at its strongest."""
    x = decode(path).mean(axis=1)
    n = int(44100 * window)
    if len(x) < n:
        return 20 * np.log10(np.sqrt(np.mean(x ** 2)) + 1e-12)
    c = np.concatenate(([0.0], np.cumsum(x.astype(np.float64) ** 2)))
    ms = (c[n:] - c[:-n]) / n
    return float(10 * np.log10(np.max(ms) + 1e-12))


def loop_step(path):
    """Step across the loop point against the loudest 0.1 % of ordinary steps."""
    x = decode(path)
    jump = float(np.max(np.abs(x[0] - x[-1])))
    steps = np.max(np.abs(np.diff(x, axis=0)), axis=1)
    return jump, float(np.percentile(steps, 99.9))


def db(v):
    return 20 * np.log10(v) if v > 0 else -80.0


def print_mix(table, stats):
    """Loudness as heard: the file's figures plus the player's base volume."""
    print("\nmix (loudest 100 ms and RMS after the player volume, dBFS):")
    with open(os.path.join(SOUNDS, "caller", "voices.json")) as f:
        for v in json.load(f)["voices"]:
            files = [os.path.join(v["folder"], c["file"]) for c in
                     v["numbers"] + v["bingoLetters"] + v["getReadys"]]
            moms = sorted(stats[f_]["mom"] for f_ in files)
            rmss = sorted(stats[f_]["rms"] for f_ in files)
            print(f"  voice {v['id']:10s} vol 1.00  100ms median {moms[len(moms) // 2]:6.1f}"
                  f"  RMS median {rmss[len(rmss) // 2]:6.1f}")
    players = [(o, n, p) for o, g in table["groups"].items() for n, p in g.items()]
    players += [("field", n, p) for n, p in table.get("fields", {}).items()]
    for owner, name, p in players:
        if not p["clips"]:
            continue
        g = db(p["volume"])
        mom = max(stats[c]["mom"] for c in p["clips"]) + g
        rms = max(stats[c]["rms"] for c in p["clips"]) + g
        print(f"  {owner:9s} {name:42s} vol {p['volume']:.2f}  100ms {mom:6.1f}  RMS {rms:6.1f}")
    for name, m in table.get("music", {}).items():
        st = stats[m["clip"]]
        g = db(m["volume"])
        print(f"  music     {name:42s} vol {m['volume']:.2f}  100ms {st['mom'] + g:6.1f}"
              f"  RMS {st['rms'] + g:6.1f}")


def main():
    markdown = "--markdown" in sys.argv
    failures = []
    groups = {}
    for path in sorted(glob.glob(os.path.join(SOUNDS, "**", "*.ogg"), recursive=True)):
        rel = os.path.relpath(path, SOUNDS)
        group = rel.split(os.sep)[0]
        s = sox_stats(path)
        s["mom"] = momentary_db(path)
        groups.setdefault(group, []).append((rel, s))
        if not s["peak"] < 0.0:
            failures.append(f"{rel}: peak {s['peak']} dBFS reaches full scale")
        if s["len"] > MAX_LEN.get(group, 60.0):
            failures.append(f"{rel}: {s['len']} s is too long for {group}")
        if group == "music":
            jump, p999 = loop_step(path)
            s["loop"] = (jump, p999)
            if jump > p999:
                failures.append(f"{rel}: loop point step {jump:.4f} above normal steps {p999:.4f}")

    with open(os.path.join(SOUNDS, "sounds.json")) as f:
        table = json.load(f)
    players = [p for owner in table["groups"].values() for p in owner.items()]
    players += list(table.get("fields", {}).items())
    for name, player in players:
        for clip in player.get("clips", []):
            if not os.path.exists(os.path.join(SOUNDS, clip)):
                failures.append(f"sounds.json {name}: missing {clip}")
    for name, m in table.get("music", {}).items():
        if not os.path.exists(os.path.join(SOUNDS, m["clip"])):
            failures.append(f"sounds.json {name}: missing {m['clip']}")
    used = {c for _, p in players for c in p.get("clips", [])}
    used |= {m["clip"] for m in table.get("music", {}).values()}
    for rel in (r for rows in groups.values() for r, _ in rows):
        if not rel.startswith("caller") and rel not in used:
            failures.append(f"{rel}: not used by any player in sounds.json")
    with open(os.path.join(SOUNDS, "caller", "voices.json")) as f:
        for v in json.load(f)["voices"]:
            clips = v["numbers"] + v["bingoLetters"] + v["getReadys"] + \
                [v[k + "Bingo"] for k in ("single", "double", "triple", "super")]
            if len(v["numbers"]) != 75 or len(v["bingoLetters"]) != 5:
                failures.append(f"voice {v['id']}: wrong clip count")
            for c in clips:
                if not os.path.exists(os.path.join(SOUNDS, v["folder"], c["file"])):
                    failures.append(f"voice {v['id']}: missing {c['file']}")

    for group, rows in groups.items():
        peaks = [s["peak"] for _, s in rows]
        rmss = [s["rms"] for _, s in rows]
        lens = [s["len"] for _, s in rows]
        moms = [s["mom"] for _, s in rows]
        print(f"{group}: {len(rows)} files, peak {min(peaks):.1f} .. {max(peaks):.1f} dBFS, "
              f"RMS {min(rmss):.1f} .. {max(rmss):.1f} dBFS, loudest 100 ms "
              f"{min(moms):.1f} .. {max(moms):.1f} dBFS, length {min(lens):.2f} .. {max(lens):.2f} s")
        if group != "caller" or markdown:
            for rel, s in rows:
                extra = ""
                if "loop" in s:
                    extra = f" loop step {s['loop'][0]:.4f} (p99.9 {s['loop'][1]:.4f})"
                line = (f"| {rel} | {s['peak']:.1f} | {s['rms']:.1f} | {s['mom']:.1f} | "
                        f"{s['len']:.2f} |{extra}") if markdown else \
                    (f"  {rel:34s} pk {s['peak']:6.1f}  rms {s['rms']:6.1f}  "
                     f"100ms {s['mom']:6.1f}  {s['len']:6.2f}s{extra}")
                print(line)
    if "--mix" in sys.argv:
        print_mix(table, {rel: st for rows in groups.values() for rel, st in rows})
    size = sum(os.path.getsize(p) for p in glob.glob(os.path.join(SOUNDS, "**", "*"), recursive=True)
               if os.path.isfile(p))
    print(f"total size {size / 1e6:.1f} MB")
    for f_ in failures:
        print("FAIL", f_)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
