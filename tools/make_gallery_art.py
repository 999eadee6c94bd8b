#!/usr/bin/env python3
"""Gallery, help and daubers art: writes assets/sprites/gallery/*.svg and its
README. Standard library only; the drawings keep to what nanosvg draws (see
docs/ART.md) and to the game's palette."""
import pathlib

OUT = pathlib.Path(__file__).resolve().parent.parent / "assets" / "sprites" / "gallery"
INK, SHADOW, WHITE = "#3B2A5A", "#24124A", "#FFFFFF"
AMBER, AMBER_L, AMBER_D = "#FFB627", "#FFD788", "#B8831C"
PURPLE, PURPLE_L, PURPLE_D = "#7B3FCC", "#B695E3", "#592D93"
GREEN, GREEN_L = "#138A43", "#7DBF98"
BLUE, BLUE_L = "#2C6BDD", "#8BAEEC"
RED = "#FF7884"


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f"{body}</svg>\n")


def shadowed(body, dy=4):
    return f'<g opacity="0.28" transform="translate(0 {dy})">{body.replace("FILL", SHADOW)}</g>' + body.replace("FILL", WHITE)


FILES = {}

FILES["thumb_frame.svg"] = ("thumbnail frame, picture inset 10 px", svg(160, 160,
    f'<rect x="2" y="6" width="156" height="152" rx="18" fill="{SHADOW}" opacity="0.3"/>'
    f'<rect x="0" y="0" width="160" height="154" rx="18" fill="{AMBER_D}"/>'
    f'<rect x="4" y="3" width="152" height="146" rx="15" fill="{AMBER}"/>'
    f'<rect x="9" y="9" width="142" height="138" rx="10" fill="{AMBER_L}"/>'))

FILES["thumb_selected.svg"] = ("glowing ring round the chosen thumbnail", svg(176, 176,
    f'<rect x="4" y="4" width="168" height="168" rx="24" fill="none" stroke="{WHITE}" stroke-width="8"/>'
    f'<rect x="10" y="10" width="156" height="156" rx="19" fill="none" stroke="{GREEN_L}" stroke-width="4"/>'))

FILES["quest_selected.svg"] = ("ring round the chosen quest or effect button", svg(234, 144,
    f'<rect x="4" y="4" width="226" height="136" rx="34" fill="none" stroke="{WHITE}" stroke-width="8"/>'
    f'<rect x="11" y="11" width="212" height="122" rx="28" fill="none" stroke="{AMBER}" stroke-width="5"/>'))

FILES["lock.svg"] = ("padlock over a locked picture", svg(76, 90, shadowed(
    '<path d="M18 40V28C18 15 27 8 38 8C49 8 58 15 58 28V40" fill="none" stroke="FILL" stroke-width="10" stroke-linecap="round"/>'
    '<rect x="8" y="38" width="60" height="46" rx="10" fill="FILL"/>', 3)
    + f'<circle cx="38" cy="58" r="6" fill="{PURPLE}"/><rect x="35" y="60" width="6" height="14" rx="3" fill="{PURPLE}"/>'))

FILES["number_badge.svg"] = ("round number badge on a thumbnail", svg(64, 64,
    f'<circle cx="32" cy="35" r="28" fill="{SHADOW}" opacity="0.3"/>'
    f'<circle cx="32" cy="32" r="28" fill="{PURPLE_D}"/><circle cx="32" cy="30" r="25" fill="{PURPLE}"/>'
    f'<ellipse cx="32" cy="20" rx="16" ry="9" fill="{PURPLE_L}" opacity="0.5"/>'))

FILES["cards_two.svg"] = ("two bingo cards: the two-card quest", svg(70, 70,
    f'<rect x="6" y="12" width="34" height="44" rx="6" fill="{WHITE}" transform="rotate(-10 23 34)"/>'
    f'<rect x="30" y="14" width="34" height="44" rx="6" fill="{AMBER_L}" stroke="{WHITE}" stroke-width="3" transform="rotate(8 47 36)"/>'))

FILES["cards_four.svg"] = ("four bingo cards: the four-card quest", svg(70, 70,
    "".join(f'<rect x="{x}" y="{y}" width="28" height="28" rx="5" fill="{c}"/>'
            for x, y, c in [(5, 5, WHITE), (37, 5, AMBER_L), (5, 37, AMBER_L), (37, 37, WHITE)])))

FILES["empty_frame.svg"] = ("empty picture frame for a slot without pictures", svg(300, 260,
    f'<rect x="14" y="22" width="272" height="228" rx="26" fill="{SHADOW}" opacity="0.25"/>'
    f'<rect x="10" y="10" width="280" height="228" rx="26" fill="{AMBER_D}"/>'
    f'<rect x="28" y="28" width="244" height="192" rx="14" fill="{PURPLE_L}"/>'
    f'<path d="M40 200L110 120L160 170L195 135L260 200Z" fill="{PURPLE}"/>'
    f'<circle cx="205" cy="78" r="22" fill="{AMBER_L}"/>'
    f'<path d="M150 40V94M123 67H177" stroke="{WHITE}" stroke-width="12" stroke-linecap="round" opacity="0.9"/>'))

FILES["eye_open.svg"] = ("eye: bars shown, tap to hide them", svg(96, 96, shadowed(
    '<path d="M6 48C20 26 34 18 48 18C62 18 76 26 90 48C76 70 62 78 48 78C34 78 20 70 6 48Z" fill="FILL"/>')
    + f'<circle cx="48" cy="48" r="17" fill="{BLUE}"/><circle cx="48" cy="48" r="8" fill="{INK}"/>'
    + f'<circle cx="54" cy="42" r="4" fill="{WHITE}"/>'))

FILES["eye_closed.svg"] = ("closed eye: bars hidden, tap to show them", svg(96, 96, shadowed(
    '<path d="M8 40C22 60 34 66 48 66C62 66 74 60 88 40" fill="none" stroke="FILL" stroke-width="9" stroke-linecap="round"/>'
    '<path d="M22 56L14 68M40 64L37 78M56 64L59 78M74 56L82 68" stroke="FILL" stroke-width="7" stroke-linecap="round"/>')))

FILES["wand.svg"] = ("magic wand with sparkles: the effects", svg(90, 90,
    f'<path d="M14 80L58 36" stroke="{SHADOW}" stroke-width="13" stroke-linecap="round" opacity="0.3" transform="translate(0 3)"/>'
    f'<path d="M14 78L58 34" stroke="{INK}" stroke-width="12" stroke-linecap="round"/>'
    f'<path d="M46 46L58 34" stroke="{WHITE}" stroke-width="12" stroke-linecap="round"/>'
    f'<path d="M68 6L72 18L84 22L72 26L68 38L64 26L52 22L64 18Z" fill="{AMBER_L}"/>'
    f'<path d="M30 8L32 14L38 16L32 18L30 24L28 18L22 16L28 14Z" fill="{WHITE}"/>'
    f'<path d="M80 50L82 55L87 57L82 59L80 64L78 59L73 57L78 55Z" fill="{RED}"/>'))

FILES["tick.svg"] = ("green tick on the current dauber", svg(80, 80,
    f'<circle cx="40" cy="43" r="34" fill="{SHADOW}" opacity="0.3"/>'
    f'<circle cx="40" cy="40" r="34" fill="{GREEN}"/><circle cx="40" cy="38" r="30" fill="#1BA456"/>'
    f'<path d="M22 41L35 54L59 28" fill="none" stroke="{WHITE}" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>'))

FILES["dauber_slot.svg"] = ("round plate behind one dauber", svg(200, 200,
    f'<circle cx="100" cy="106" r="92" fill="{SHADOW}" opacity="0.25"/>'
    f'<circle cx="100" cy="100" r="92" fill="{BLUE_L}"/><circle cx="100" cy="100" r="82" fill="{WHITE}"/>'
    f'<circle cx="100" cy="100" r="72" fill="#F4EEFF"/>'))

FILES["tutorial_hand.svg"] = ("pointing hand that taps in the tutorial", svg(120, 140, shadowed(
    '<path d="M44 16C44 8 56 8 56 16V62C56 54 68 54 68 62V68C68 60 80 60 80 68V74C80 66 92 66 92 74V100'
    'C92 122 78 134 60 134C42 134 30 124 22 108L10 84C6 76 16 70 22 76L34 90V16C34 8 44 8 44 16Z" fill="FILL"/>', 4)
    + f'<path d="M44 16C44 8 56 8 56 16V62C56 54 68 54 68 62V68C68 60 80 60 80 68V74C80 66 92 66 92 74V100'
    f'C92 122 78 134 60 134C42 134 30 124 22 108L10 84C6 76 16 70 22 76L34 90V16C34 8 44 8 44 16Z" fill="none" stroke="{INK}" stroke-width="4"/>'))


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    rows = []
    for name, (what, text) in FILES.items():
        (OUT / name).write_text(text)
        rows.append(f"| `{name}` | {what} |")
    (OUT / "README.md").write_text(
        "# Gallery, help, tutorial and daubers art\n\nMade by `tools/make_gallery_art.py`.\n\n"
        "| file | what |\n|---|---|\n" + "\n".join(rows) + "\n")


if __name__ == "__main__":
    main()
