#!/usr/bin/python3
"""Builds the five caller voices under assets/sounds/caller/.

English is spoken by festival's HTS voice (cmu_us_slt_arctic_hts), which is
far warmer than formant synthesis; German, French, Spanish and Portuguese are
spoken by espeak-ng with a soft female variant at a calm calling pace.
Every clip is lightly shaped (warmth, less buzz), trimmed of silence with
its consonant releases kept, gently compressed and brought to one common
loudness, then stored as 44.1 kHz mono OGG. voices.json lists each clip with
its length, because the round waits for the letter clip to finish before it
says the number; the same letter waits go into the game's tuning
(resources/GlobalDatabase.json, callersSFX).

Run from anywhere:  /usr/bin/python3 tools/make_voices.py [--only en,de]
    [--out DIR]   (another folder, for trying changes; the tuning is then
                   left alone)
Check the English caller afterwards with tools/check_caller.py.
Needs: festival, festvox-us-slt-hts, espeak-ng, sox, vorbis-tools,
python3-numpy (tools/content-deps.sh installs them).
"""
import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import wave

import numpy as np

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "sounds", "caller")
GAME_DATABASE = os.path.join(ROOT, "resources", "GlobalDatabase.json")

LETTERS = ["B", "I", "N", "G", "O"]
# Pause between the letter and the number ("B ... 7"), added to the letter's
# own length to give the wait the round uses before the number clip. The
# letter's held tail (TRIM_HOLD) is already near silence, so the pause heard
# is about 0.2 s, as a caller leaves it.
LETTER_GAP = 0.10
TARGET_RMS_DB = -16.0   # common loudness of every caller clip
PEAK_CEILING_DB = -1.5  # never louder than this (OGG adds a little overshoot)
OGG_QUALITY = "4"

# One entry per voice, in the order the game's voice table expects.
# "letters" are the texts that make the synthesiser say the column letters;
# some words are respelled so the synthesiser pronounces them the way a
# native caller would (German "Binggo" keeps the hard g, French "bine-go"
# avoids a nasal "bain").
VOICES = [
    {
        "lang": "en", "id": "English", "engine": "festival",
        "letters": ["B.", "I.", "N.", "G.", "O."],
        "number": lambda n: f"{n}.",
        "getready": ["Get ready!", "Eyes down, here we go!",
                     "Cards at the ready!", "Let's play bingo!"],
        "bingo": {"single": "Bingo!", "double": "Double bingo!",
                  "triple": "Triple bingo!", "super": "Super bingo!"},
    },
    {
        "lang": "de", "id": "German", "engine": "espeak", "voice": "de+Annie",
        "letters": ["B", "I", "N", "G", "O"],
        "number": lambda n: f"{n}",
        "getready": ["Mach dich bereit!", "Auf geht's!",
                     "Karten bereit? Los geht's!", "Jetzt wird gespielt!"],
        "bingo": {"single": "Binggo!", "double": "Doppel-Binggo!",
                  "triple": "Dreifach-Binggo!", "super": "Super-Binggo!"},
    },
    {
        "lang": "fr", "id": "French", "engine": "espeak", "voice": "fr-fr+Annie",
        "letters": ["B", "I", "N", "G", "O"],
        "number": lambda n: f"{n}",
        "getready": ["Préparez-vous !", "C'est parti !",
                     "À vos cartons, prêts ? Partez !",
                     "Que la partie commence !"],
        "bingo": {"single": "Bine-go !", "double": "Double bine-go !",
                  "triple": "Triple bine-go !", "super": "Super bine-go !"},
    },
    {
        "lang": "es", "id": "Spanish", "engine": "espeak", "voice": "es+Annie",
        "letters": ["B", "I", "N", "G", "O"],
        "number": lambda n: f"{n}",
        "getready": ["¡Prepárate!", "¡Vamos allá!",
                     "¡Atención a los cartones!", "¡Que empiece el juego!"],
        "bingo": {"single": "¡Bingo!", "double": "¡Doble bingo!",
                  "triple": "¡Triple bingo!", "super": "¡Súper bingo!"},
    },
    {
        "lang": "pt", "id": "Portuguese", "engine": "espeak", "voice": "pt-br+Annie",
        "letters": ["B", "I", "N", "G", "O"],
        "number": lambda n: f"{n}",
        "getready": ["Prepare-se!", "Vamos lá!",
                     "Atenção às cartelas!", "Que comece o jogo!"],
        "bingo": {"single": "Bingo!", "double": "Bingo duplo!",
                  "triple": "Bingo triplo!", "super": "Super bingo!"},
    },
]

# Festival: slightly slower than the voice's default so single words sound
# deliberate, as a caller speaks; the column letters slower still, drawn out
# the way a caller says them, so a lone "B" is more than a click and a vowel.
def festival_setup(rate):
    return ("(begin (voice_cmu_us_slt_arctic_hts)"
            " (set! hts_engine_params"
            f" (append hts_engine_params (list (list \"-r\" {rate})))))")


FESTIVAL_RATE = 0.88
FESTIVAL_LETTER_RATE = 0.72
ESPEAK_RATE = "140"    # words per minute (default 175 sounds hurried)
ESPEAK_PITCH = "48"

# Shaping per engine: festival is already smooth and gets presence instead
# of body (a broad lift around 2.5 kHz, where the consonants that tell "six"
# from "ten" and "one" from "nine" sit above the round music, and less low
# end, which the music covers anyway); espeak gets its upper buzz rounded off
# and a little body added.
# The all-pass chain only turns phases: it spreads the synthesisers' spiky
# glottal pulses in time, which lowers the peaks by about 4 dB without
# changing the sound, so every clip can reach the common loudness.
PHASE_SPREAD = ["allpass", "120", "1q", "allpass", "300", "1q", "allpass", "700", "1q",
                "allpass", "1500", "1q", "allpass", "3000", "1q"]
EQ = {
    "festival": ["highpass", "100", "equalizer", "2500", "0.8q", "+5", "treble", "+1", "7k", *PHASE_SPREAD],
    "espeak": ["highpass", "70", "bass", "+3", "200", "treble", "-5", "6k",
               "lowpass", "10k", *PHASE_SPREAD],
}
# Trimming, in levels below the clip's loudest 5 ms. The word starts where
# it first reaches the onset level, less a lead-in that keeps voiced and
# breathy onsets ("B", "one"); it ends at the last moment above the release
# level plus a hold, because a final stop is a silent closure followed by a
# faint burst ("eight", "eighty"), and a fricative fades out slowly ("six").
TRIM_WINDOW = 0.005
TRIM_ONSET_DB = -40.0
TRIM_LEAD_IN = 0.04
TRIM_RELEASE_DB = -55.0
TRIM_HOLD = 0.09
FADE_IN = 0.004
FADE_OUT = 0.015      # only over the held tail, which is already near silence


def lifted_limiter(gain_db):
    """Raise by gain_db while a fast look-ahead limiter holds the result under
    about -3 dBFS. The transfer curve is written in input levels and the gain
    applied inside the same effect, so nothing clips on the way."""
    g = gain_db
    if g <= 0:
        return ["gain", f"{g:.2f}"]
    top = -3 - g + 0.1 * g          # input 0 dBFS: the curve is nearly flat
    curve = f"2:{-8 - g:.2f},{-8 - g:.2f},{-g:.2f},{-3 - g:.2f},0,{top:.2f}"
    return ["compand", "0.0005,0.04", curve, f"{g:.2f}", "-90", "0.002"]


COMPAND = ["compand", "0.005,0.12", "6:-60,-60,-30,-18,-12,-9,0,-5", "-2", "-90", "0.01"]


def run(cmd, **kw):
    return subprocess.run(cmd, check=True, capture_output=True, **kw)


def speak(voice, text, wav, letter=False):
    if voice["engine"] == "festival":
        rate = FESTIVAL_LETTER_RATE if letter else FESTIVAL_RATE
        run(["text2wave", "-eval", festival_setup(rate), "-o", wav], input=text.encode())
    else:
        run(["espeak-ng", "-v", voice["voice"], "-s", ESPEAK_RATE,
             "-p", ESPEAK_PITCH, "-w", wav, text])


def stats(path):
    err = subprocess.run(["sox", path, "-n", "stats"], capture_output=True,
                         text=True).stderr
    peak = float(re.search(r"Pk lev dB\s+(-?[\d.inf]+)", err).group(1))
    rms = float(re.search(r"RMS lev dB\s+(-?[\d.inf]+)", err).group(1))
    return peak, rms


def length(path):
    return float(run(["soxi", "-D", path], text=True).stdout.strip())


def trim_keeping_releases(wav_in, wav_out):
    """Cuts the silence around the word (see TRIM_*), keeping its onset and
    its final release."""
    with wave.open(wav_in) as w:
        params = w.getparams()
        x = np.frombuffer(w.readframes(w.getnframes()), dtype=np.int16).astype(np.float64)
    rate = params.framerate
    win = max(1, int(TRIM_WINDOW * rate))
    n = len(x) // win
    if n == 0:
        raise ValueError(f"empty speech in {wav_in}")
    rms = np.sqrt(np.mean(x[:n * win].reshape(n, win) ** 2, axis=1))
    level = 20 * np.log10(np.maximum(rms, 1e-9) / max(rms.max(), 1e-9))
    onset = np.nonzero(level > TRIM_ONSET_DB)[0][0]
    release = np.nonzero(level > TRIM_RELEASE_DB)[0][-1]
    start = max(0, onset * win - int(TRIM_LEAD_IN * rate))
    end = min(len(x), (release + 1) * win + int(TRIM_HOLD * rate))
    with wave.open(wav_out, "wb") as w:
        w.setparams(params)
        w.writeframes(x[start:end].astype(np.int16).tobytes())


def render(voice, text, ogg, tmp, letter=False):
    """Speak, shape, trim, level and encode one clip."""
    raw = os.path.join(tmp, "raw.wav")
    eq = os.path.join(tmp, "eq.wav")
    trimmed = os.path.join(tmp, "trimmed.wav")
    shaped = os.path.join(tmp, "shaped.wav")
    final = os.path.join(tmp, "final.wav")
    speak(voice, text, raw, letter)
    # Shape at 44.1 kHz, trim, compress gently and peak at the ceiling; both
    # ends get a short fade so no clip starts or stops with a click.
    run(["sox", raw, "-r", "44100", "-c", "1", "-b", "16", eq, *EQ[voice["engine"]], "norm", "-3"])
    trim_keeping_releases(eq, trimmed)
    run(["sox", trimmed, shaped, *COMPAND, "norm", str(PEAK_CEILING_DB)])
    peak, rms = stats(shaped)
    # One loudness for every clip. Plosive bursts ("cinq", "B") would hold a
    # clip back at the ceiling, so a fast look-ahead limiter rounds them off
    # first; whatever still passes the ceiling is taken down as a whole.
    leveled = os.path.join(tmp, "leveled.wav")
    run(["sox", shaped, leveled, *lifted_limiter(min(TARGET_RMS_DB - rms, 12.0))])
    peak, _ = stats(leveled)
    run(["sox", leveled, final, "gain", f"{min(0.0, PEAK_CEILING_DB - peak):.2f}",
         "fade", "t", str(FADE_IN), "-0", str(FADE_OUT), "pad", "0.01", "0.02"])
    run(["oggenc", "-Q", "-q", OGG_QUALITY, "-s", "1", "-o", ogg, final])  # byte-identical rebuilds
    p, r = stats(final)
    return {"seconds": round(length(final), 3), "peak_db": p, "rms_db": r}


def build_voice(voice, tmp, out):
    folder = os.path.join(out, voice["lang"])
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    entry = {"id": voice["id"], "folder": f"caller/{voice['lang']}",
             "letterGapSeconds": LETTER_GAP}

    def clip(name, text, letter=False):
        info = render(voice, text, os.path.join(folder, name + ".ogg"), tmp, letter)
        print(f"  {voice['lang']}/{name}.ogg {info['seconds']:.2f}s "
              f"pk {info['peak_db']} rms {info['rms_db']}  \"{text}\"")
        return {"file": f"{name}.ogg", "text": text, **info}

    entry["numbers"] = [clip(f"number_{n:02d}", voice["number"](n))
                        for n in range(1, 76)]
    entry["bingoLetters"] = [clip(f"letter_{l}", t, letter=True)
                             for l, t in zip(LETTERS, voice["letters"])]
    entry["bingoLettersLengths"] = [round(c["seconds"] + LETTER_GAP, 3)
                                    for c in entry["bingoLetters"]]
    entry["getReadys"] = [clip(f"getready_{i + 1}", t)
                          for i, t in enumerate(voice["getready"])]
    for kind in ("single", "double", "triple", "super"):
        entry[f"{kind}Bingo"] = clip(f"bingo_{kind}", voice["bingo"][kind])
    return entry


def sync_game_database(voices):
    """The round waits the letter's length before the number: the tuning
    keeps those waits per voice, so they follow the clips."""
    with open(GAME_DATABASE) as f:
        db = json.load(f)
    callers = db["bingoGlobalDatabase"]["callersSFX"]
    by_id = {v["id"]: v for v in voices}
    for c in callers:
        if c.get("id") in by_id:
            c["bingoLettersLengths"] = by_id[c["id"]]["bingoLettersLengths"]
    with open(GAME_DATABASE, "w") as f:
        json.dump(db, f, indent=1, ensure_ascii=False)
        f.write("\n")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--only", help="comma-separated language folders to rebuild")
    ap.add_argument("--out", help="write the voices here instead (the tuning is left alone)")
    args = ap.parse_args()
    only = set(args.only.split(",")) if args.only else None
    out = os.path.abspath(args.out) if args.out else OUT
    old_manifest = os.path.join(OUT, "voices.json")
    manifest_path = os.path.join(out, "voices.json")
    old = {}
    if only and os.path.exists(old_manifest):
        with open(old_manifest) as f:
            old = {v["folder"]: v for v in json.load(f)["voices"]}
    os.makedirs(out, exist_ok=True)
    voices = []
    with tempfile.TemporaryDirectory() as tmp:
        for v in VOICES:
            key = f"caller/{v['lang']}"
            if only and v["lang"] not in only and key in old:
                voices.append(old[key])
                continue
            print(f"voice {v['id']}")
            voices.append(build_voice(v, tmp, out))
    manifest = {
        "about": "Caller voices in the order of the game's voice table "
                 "(0 English, 1 German, 2 French, 3 Spanish, 4 Portuguese). "
                 "Paths are relative to assets/sounds/; seconds are clip "
                 "lengths; bingoLettersLengths is the wait after each letter "
                 "before the number is spoken.",
        "voices": voices,
    }
    with open(manifest_path, "w") as f:
        json.dump(manifest, f, indent=1, ensure_ascii=False)
        f.write("\n")
    if out == OUT:
        sync_game_database(voices)
    return 0


if __name__ == "__main__":
    sys.exit(main())
