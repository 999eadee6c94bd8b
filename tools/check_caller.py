#!/usr/bin/python3
"""Checks that the English caller is understood, with an offline recogniser.

pocketsphinx (its US English model) listens to every number clip against a
grammar of the 75 number words and to every letter clip against the five
letter names, first clean, then mixed over the round music at the level the
game plays it (the music player's volume against the voice player's, from
sounds.json), at several places in the track. --reference scores two
reference synthesisers (espeak-ng's en-us voice and festival's kal diphone
voice) on the same words, levelled like the caller and mixed the same way.

Run from anywhere:  /usr/bin/python3 tools/check_caller.py [--reference]
    [--voice caller/en] [--offsets 4]
Needs: pocketsphinx, pocketsphinx-en-us, sox, python3-numpy; for
--reference also espeak-ng, festival, festvox-kallpc16k
(tools/content-deps.sh installs them all).

Exit status 1 when a clean number or letter is misheard, or (with
--reference) when over the music the caller is understood less often than
a reference synthesiser.
"""
import argparse
import json
import os
import re
import subprocess
import sys
import tempfile
import wave

import numpy as np

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOUNDS = os.path.join(ROOT, "assets", "sounds")
MODEL = "/usr/share/pocketsphinx/model/en-us"
RATE = 16000          # what the acoustic model expects
PAD = 0.35            # seconds of lead-in and tail around each clip
TARGET_RMS_DB = -16.0  # the caller's own level (tools/make_voices.py)
PEAK_CEILING_DB = -1.5

UNITS = ["one", "two", "three", "four", "five", "six", "seven", "eight", "nine",
         "ten", "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen",
         "seventeen", "eighteen", "nineteen"]
TENS = ["twenty", "thirty", "forty", "fifty", "sixty", "seventy"]
LETTERS = ["b", "i", "n", "g", "o"]


def number_words(n):
    if n < 20:
        return UNITS[n - 1]
    tens = TENS[n // 10 - 2]
    return tens if n % 10 == 0 else f"{tens} {UNITS[n % 10 - 1]}"


NUMBER_WORDS = {number_words(n): n for n in range(1, 76)}


def run(cmd, **kw):
    return subprocess.run(cmd, check=True, capture_output=True, **kw)


def read_mono(path):
    """Any sound file as float samples at RATE, mono."""
    with tempfile.NamedTemporaryFile(suffix=".wav") as t:
        run(["sox", path, "-r", str(RATE), "-c", "1", "-b", "16", "-e", "signed-integer", t.name])
        with wave.open(t.name) as w:
            data = w.readframes(w.getnframes())
    return np.frombuffer(data, dtype=np.int16).astype(np.float64) / 32768.0


def write_wav(path, samples):
    pcm = np.clip(np.round(samples * 32767.0), -32768, 32767).astype(np.int16)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())


def db(x):
    return 20 * np.log10(max(x, 1e-9))


def level_like_the_caller(x):
    """Trim silence, bring to the caller's loudness under its ceiling."""
    peak = np.max(np.abs(x)) if len(x) else 0
    if peak <= 0:
        return x
    loud = np.nonzero(np.abs(x) > peak * 10 ** (-45 / 20))[0]
    margin = int(0.05 * RATE)
    x = x[max(0, loud[0] - margin):loud[-1] + margin]
    x = x * 10 ** ((TARGET_RMS_DB - db(np.sqrt(np.mean(x ** 2)))) / 20)
    over = db(np.max(np.abs(x))) - PEAK_CEILING_DB
    return x * 10 ** (-over / 20) if over > 0 else x


def recognise(clips, grammar_words, tmp, tag):
    """clips: {utterance id: samples}. Returns {id: hypothesis text}."""
    gram = os.path.join(tmp, f"{tag}.gram")
    with open(gram, "w") as f:
        f.write("#JSGF V1.0;\ngrammar g;\npublic <w> = " + " | ".join(grammar_words) + ";\n")
    folder = os.path.join(tmp, tag)
    os.makedirs(folder, exist_ok=True)
    ctl = os.path.join(tmp, f"{tag}.ctl")
    with open(ctl, "w") as f:
        for uid, samples in clips.items():
            write_wav(os.path.join(folder, uid + ".wav"), samples)
            f.write(uid + "\n")
    hyp = os.path.join(tmp, f"{tag}.hyp")
    run(["pocketsphinx_batch", "-hmm", f"{MODEL}/en-us", "-dict", f"{MODEL}/cmudict-en-us.dict",
         "-jsgf", gram, "-ctl", ctl, "-cepdir", folder, "-cepext", ".wav", "-adcin", "yes",
         "-adchdr", "44", "-dither", "yes", "-seed", "1", "-hyp", hyp, "-logfn", os.devnull])
    heard = {}
    with open(hyp) as f:
        for line in f:
            m = re.match(r"^(.*?)\s*\((\S+)(?:\s+-?\d+)?\)\s*$", line)
            if m:
                heard[m.group(2)] = m.group(1).strip()
    return heard


class Speaker:
    """The words of one voice as samples: the caller's clips, or a
    reference synthesiser saying the same words."""

    def __init__(self, name, numbers, letters):
        self.name, self.numbers, self.letters = name, numbers, letters


def caller_speaker(voice_folder):
    folder = voice_folder if os.path.isabs(voice_folder) else os.path.join(SOUNDS, voice_folder)
    numbers = {n: read_mono(os.path.join(folder, f"number_{n:02d}.ogg")) for n in range(1, 76)}
    letters = {l: read_mono(os.path.join(folder, f"letter_{l.upper()}.ogg")) for l in LETTERS}
    return Speaker(f"caller ({voice_folder})", numbers, letters)


def synth_speaker(name, say, tmp):
    def word(text, i):
        path = os.path.join(tmp, f"ref_{name}_{i}.wav")
        say(text, path)
        return level_like_the_caller(read_mono(path))
    numbers = {n: word(f"{n}.", n) for n in range(1, 76)}
    letters = {l: word(f"{l.upper()}.", 100 + i) for i, l in enumerate(LETTERS)}
    return Speaker(name, numbers, letters)


def espeak(text, path):
    run(["espeak-ng", "-v", "en-us", "-s", "140", "-w", path, text])


def festival_kal(text, path):
    run(["text2wave", "-eval", "(voice_kal_diphone)", "-o", path], input=text.encode())


def game_levels():
    with open(os.path.join(SOUNDS, "sounds.json")) as f:
        table = json.load(f)
    voice = table["groups"]["round"]["BallAppear_Number"].get("volume", 1.0)
    music = table["music"]["round music"].get("volume", 1.0)
    return voice, music, os.path.join(SOUNDS, table["music"]["round music"]["clip"])


def conditions(clip, key, music, voice_gain, music_gain, offsets):
    """The clean clip, then the clip over the music at `offsets` places.

    The clean clip is fed as it is (it carries its own short lead-in and
    tail): long stretches of digital silence around a word make the
    recogniser's front end hear phantom sounds ("twelve" for "two"), which
    says nothing about the clip."""
    pad = np.zeros(int(PAD * RATE))
    yield "clean", clip * voice_gain
    span = len(clip) + 2 * len(pad)
    for j in range(offsets):
        # Spread over the track, a different place for every word.
        start = int(((key * 0.61803 + j / offsets) % 1.0) * (len(music) - span))
        bed = music[start:start + span] * music_gain
        voiced = np.concatenate([pad, clip * voice_gain, pad])
        yield f"music{j + 1}", bed + voiced


def score(speaker, music, voice_gain, music_gain, offsets, tmp):
    """{(kind, condition): (right, total, [misheard])} for one speaker."""
    results = {}
    tag = re.sub(r"\W+", "_", speaker.name)
    # Five letters against 75 numbers: the letters are heard at three times
    # as many places so their figure means as much.
    for kind, words, grammar, spoken, places in (
            ("numbers", speaker.numbers, list(NUMBER_WORDS), number_words, offsets),
            ("letters", speaker.letters, LETTERS, lambda l: l, offsets * 3)):
        clips, expected = {}, {}
        for key_index, (key, clip) in enumerate(words.items()):
            for cond, samples in conditions(clip, key_index + 1, music, voice_gain, music_gain, places):
                uid = f"{kind}_{key_index + 1:02d}_{cond}"
                clips[uid] = samples
                expected[uid] = (spoken(key), key, cond)
        heard = recognise(clips, grammar, tmp, f"{tag}_{kind}")
        for uid, (want, key, cond) in expected.items():
            group = "clean" if cond == "clean" else "music"
            right, total, missed = results.get((kind, group), (0, 0, []))
            ok = heard.get(uid, "") == want
            if not ok:
                missed = missed + [f"{key}->{heard.get(uid, '') or '?'}"]
            results[(kind, group)] = (right + ok, total + 1, missed)
    return results


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--voice", default="caller/en", help="voice folder under assets/sounds (or an absolute path)")
    ap.add_argument("--offsets", type=int, default=4, help="places in the music per number (letters: 3x)")
    ap.add_argument("--reference", action="store_true", help="also score two reference synthesisers")
    args = ap.parse_args()

    voice_gain, music_gain, music_path = game_levels()
    music = read_mono(music_path)
    print(f"levels: voice {voice_gain}, round music {music_gain} "
          f"({db(music_gain / voice_gain):+.1f} dB against the voice)")
    with tempfile.TemporaryDirectory() as tmp:
        speakers = [caller_speaker(args.voice)]
        if args.reference:
            speakers += [synth_speaker("espeak-ng en-us", espeak, tmp),
                         synth_speaker("festival kal_diphone", festival_kal, tmp)]
        table = {s.name: score(s, music, voice_gain, music_gain, args.offsets, tmp) for s in speakers}

    print(f"\n| speaker | numbers clean | numbers over music | letters clean | letters over music |")
    print("|---|---|---|---|---|")
    for name, r in table.items():
        cells = []
        for key in (("numbers", "clean"), ("numbers", "music"), ("letters", "clean"), ("letters", "music")):
            right, total, _ = r[key]
            cells.append(f"{right}/{total}")
        print(f"| {name} | " + " | ".join(cells) + " |")
    for name, r in table.items():
        for key, (right, total, missed) in sorted(r.items()):
            if missed:
                print(f"{name}, {key[0]} {key[1]}: misheard {', '.join(missed)}")

    caller = table[speakers[0].name]
    failed = False
    for kind in ("numbers", "letters"):
        right, total, missed = caller[(kind, "clean")]
        if right < total:
            print(f"FAIL: clean {kind} misheard: {', '.join(missed)}")
            failed = True
    for s in speakers[1:]:
        for kind in ("numbers", "letters"):
            mine = caller[(kind, "music")][0]
            theirs = table[s.name][(kind, "music")][0]
            if mine < theirs:
                print(f"FAIL: {kind} over the music: caller {mine}, {s.name} {theirs}")
                failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
