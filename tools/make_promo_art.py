#!/usr/bin/env python3
"""Generates the cross-promotion art: the app icons of the studio's other
(fictional) games that the more-games button cycles through, the rotating
banners, and the "free" badge.

Writes assets/sprites/promo/*.svg (sprite-kit rules: what nanosvg draws, no
letters; names and captions come from the game's font):
  icon_<id>.svg     200 x 200  app icon of a catalogue game
  shine.svg         200 x 200  the glossy overlay laid over an icon
  banner_<id>.svg   900 x 220  cross-promotion banner (icon at x 30-190,
                               the game's name and tagline go at x 220-860)
  free_badge.svg    150 x 70   ribbon under the "free" caption

    python3 tools/make_promo_art.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artlib import Svg, circle, dark, ellipse, g, light, path, pts_d, rect, sparkle_d, star_d, top_gloss, validate  # noqa: E402
from make_art import GEM_KINDS, gem, playing_card  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, 'assets', 'sprites', 'promo')
WHITE = '#FFFFFF'


def icon_base(s, top, bottom, lip):
    s.add(rect(6, 10, 188, 184, 44, lip))
    s.add(rect(6, 6, 188, 184, 44, s.lin([(0, top), (1, bottom)])))


def finish(s):
    s.add(top_gloss(s, 6, 6, 188, 184, 44, alpha=0.32, depth=0.45))
    return s


def icon_gardenmatch():
    s = Svg(200, 200)
    icon_base(s, '#8FE39B', '#3CC45A', '#2B8D41')
    for (cx, cy), (kind, base) in zip(((66, 66), (134, 66), (66, 134), (134, 134)), GEM_KINDS):
        s.add(gem(s, cx, cy, 30, base, kind))
    return finish(s)


def icon_cozysolitaire():
    s = Svg(200, 200)
    icon_base(s, '#3DBA70', '#17744A', '#0E4F2C')
    s.add(g([playing_card(s, 0, 0, -14, 'spade', '#2A2440'), playing_card(s, 40, 6, 12, 'heart', '#F2494F')],
            transform='translate(80 104) scale(0.55)'))
    return finish(s)


def icon_wordorchard():
    """An apple tree whose fruit are little word tiles (blank: the font writes words)."""
    s = Svg(200, 200)
    icon_base(s, '#FFE194', '#FF9A1F', '#B86F16')
    s.add(rect(92, 110, 16, 60, 6, '#8A5A32'))
    s.add(circle(100, 84, 58, s.rad([(0, '#7DDB6B'), (1, '#2F8A4A')], cx=0.4, cy=0.35, r=0.7)))
    for cx, cy, rot in ((70, 70, -10), (122, 62, 8), (98, 102, -4), (136, 100, 12), (62, 104, 6)):
        s.add(g([rect(-15, -13, 30, 30, 7, '#B8463F', opacity=0.4), rect(-15, -16, 30, 30, 7, '#FFF8EC'),
                 rect(-9, -6, 18, 4, 2, '#F2494F'), rect(-9, 2, 12, 4, 2, '#F2494F')],
                transform='translate(%d %d) rotate(%d)' % (cx, cy, rot)))
    s.add(ellipse(100, 176, 56, 8, '#B86F16', opacity=0.5))
    return finish(s)


def icon_pebbledash():
    """A round pebble racer with speed streaks."""
    s = Svg(200, 200)
    icon_base(s, '#8DC8F3', '#2F9BEA', '#2270A8')
    for y, w in ((72, 50), (96, 70), (120, 44)):
        s.add(rect(22, y, w, 10, 5, WHITE, opacity=0.6))
    s.add(ellipse(118, 150, 62, 10, '#1B4F7A', opacity=0.35))
    s.add(path('M58 128Q60 86 108 80Q150 76 168 112Q172 132 158 138H66Q56 138 58 128Z',
               s.lin([(0, '#FF9AA2'), (1, '#F2494F')])))
    s.add(path('M96 86Q120 70 146 96L100 100Z', '#DFF3FF'))
    for cx in (84, 148):
        s.add(circle(cx, 140, 17, '#3B2A5A'))
        s.add(circle(cx, 140, 7, '#FFC93C'))
    s.add(path(star_d(128, 116, 5, 11, 5), '#FFC93C'))
    return finish(s)


def icon_starbubbles():
    """Bubbles, one holding a star."""
    s = Svg(200, 200)
    icon_base(s, '#C3A8F5', '#7B3FCC', '#592D93')
    for cx, cy, r, col in ((64, 128, 34, '#FF7884'), (134, 136, 28, '#2FC6E8'), (124, 70, 44, '#FFC93C')):
        s.add(circle(cx, cy + 4, r, dark(col, 0.35), opacity=0.35))
        s.add(circle(cx, cy, r, s.rad([(0, light(col, 0.5)), (0.7, col), (1, dark(col, 0.15))], cx=0.35, cy=0.3,
                                      r=0.75)))
        s.add(ellipse(cx - r * 0.35, cy - r * 0.4, r * 0.3, r * 0.16, WHITE, opacity=0.7))
    s.add(path(star_d(124, 72, 5, 24, 11), WHITE))
    s.add(path(sparkle_d(52, 58, 14, 0.18), WHITE))
    return finish(s)


def icon_castlekeep():
    """A little castle keep with a pennant."""
    s = Svg(200, 200)
    # Sky over a lawn: one gradient with a hard horizon keeps the lawn inside the rounded corners.
    s.add(rect(6, 10, 188, 184, 44, '#1E6B39'))
    s.add(rect(6, 6, 188, 184, 44, s.lin([(0, '#8BAEEC'), (0.76, '#3D6FC4'), (0.76, '#4CC45A'), (1, '#2B8D41')])))
    body = s.lin([(0, '#FFF8EC'), (1, '#D9CDE8')])
    for x in (46, 126):
        s.add(rect(x, 84, 30, 80, 4, body))
        for k in range(3):
            s.add(rect(x - 2 + k * 12, 74, 8, 12, 2, body))
    s.add(rect(70, 64, 60, 100, 4, body))
    for k in range(4):
        s.add(rect(68 + k * 16, 52, 10, 14, 2, body))
    s.add(path('M86 164V136Q100 120 114 136V164Z', '#6B3A2A'))
    s.add(rect(98, 22, 4, 34, 2, '#3B2A5A'))
    s.add(path(pts_d([(102, 22), (134, 30), (102, 40)]), '#F2494F'))
    for x in (56, 136):
        s.add(rect(x, 104, 10, 16, 5, '#3B2A5A'))
    return finish(s)


def shine():
    s = Svg(200, 200)
    s.add(path('M24 150L150 24', 'none', stroke=WHITE, stroke_width=16, stroke_linecap='round', opacity=0.18))
    s.add(path('M48 170L170 48', 'none', stroke=WHITE, stroke_width=6, stroke_linecap='round', opacity=0.14))
    s.add(path(sparkle_d(160, 40, 16, 0.16), WHITE, opacity=0.9))
    return s


BANNERS = {
    'gardenmatch': ('#B9F0C0', '#5DBB63', icon_gardenmatch),
    'wordorchard': ('#FFE9B0', '#FF9A1F', icon_wordorchard),
    'starbubbles': ('#D9C6FA', '#7B3FCC', icon_starbubbles),
    'cozysolitaire': ('#3DBA70', '#17744A', icon_cozysolitaire),
}


def banner(top, bottom, icon):
    s = Svg(900, 220)
    s.add(rect(0, 8, 900, 212, 54, dark(bottom, 0.3)))
    s.add(rect(0, 0, 900, 212, 54, s.lin([(0, top), (1, bottom)])))
    s.add(rect(10, 10, 880, 192, 46, 'none', stroke=WHITE, stroke_width=6, opacity=0.45))
    for cx, cy, r in ((760, 46, 40), (806, 60, 30), (640, 190, 46)):
        s.add(circle(cx, cy, r, WHITE, opacity=0.18))
    for x, y, r in ((214, 40, 12), (870, 170, 14), (600, 34, 10)):
        s.add(path(sparkle_d(x, y, r, 0.18), WHITE, opacity=0.85))
    # The icon, drawn in place from its own builder.
    ico = icon()
    own = lambda text: text.replace('id="g', 'id="icon').replace('url(#g', 'url(#icon')  # noqa: E731
    s.defs.extend(own(d) for d in ico.defs)
    s.add(g([own(p) for p in ico.parts], transform='translate(26 16) scale(0.9)'))
    # The "get it" arrow badge at the right end.
    s.add(circle(840, 108, 34, dark(bottom, 0.25)))
    s.add(circle(840, 104, 34, s.lin([(0, '#FFC46B'), (1, '#FF9A1F')])))
    s.add(path('M830 88L848 104L830 120', 'none', stroke=WHITE, stroke_width=9, stroke_linecap='round',
               stroke_linejoin='round'))
    return s


def free_badge():
    s = Svg(150, 70)
    s.add(path(pts_d([(0, 14), (150, 14), (138, 38), (150, 62), (0, 62), (12, 38)]), '#AE3539'))
    s.add(path(pts_d([(0, 8), (150, 8), (138, 32), (150, 56), (0, 56), (12, 32)]), s.lin([(0, '#FF7A7F'), (1, '#F2494F')])))
    s.add(rect(14, 14, 122, 6, 3, WHITE, opacity=0.3))
    return s


ICONS = {'gardenmatch': icon_gardenmatch, 'cozysolitaire': icon_cozysolitaire, 'wordorchard': icon_wordorchard,
         'pebbledash': icon_pebbledash, 'starbubbles': icon_starbubbles, 'castlekeep': icon_castlekeep}


def main():
    os.makedirs(OUT, exist_ok=True)
    files = {'icon_%s.svg' % k: f() for k, f in ICONS.items()}
    files.update({'banner_%s.svg' % k: banner(*v) for k, v in BANNERS.items()})
    files['shine.svg'] = shine()
    files['free_badge.svg'] = free_badge()
    for name, svg in sorted(files.items()):
        text = svg.xml()
        validate(text, name)
        with open(os.path.join(OUT, name), 'w') as f:
            f.write(text)
    with open(os.path.join(OUT, 'README.md'), 'w') as f:
        f.write('# Cross-promotion art\n\nMade by `tools/make_promo_art.py` (do not edit by hand). The studio\'s other '
                'games are invented; their names and store ids are in `resources/OtherGamesAsset.json`.\n\n'
                '| file | design size | purpose |\n|---|---|---|\n')
        for name in sorted(files):
            size = '900 x 220' if name.startswith('banner_') else '150 x 70' if name == 'free_badge.svg' else '200 x 200'
            purpose = ('app icon of the catalogue game "%s"' % name[5:-4] if name.startswith('icon_') else
                       'cross-promotion banner of "%s" (name and tagline at x 220-860)' % name[7:-4]
                       if name.startswith('banner_') else 'glossy overlay over an icon' if name == 'shine.svg'
                       else 'ribbon under the "free" caption')
            f.write('| `%s` | %s | %s |\n' % (name, size, purpose))
    print('promo: ' + ', '.join(sorted(files)))


if __name__ == '__main__':
    main()
