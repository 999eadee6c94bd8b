#!/usr/bin/env python3
"""Generates the sprites of the level map and the land selection.

Writes assets/sprites/map/*.svg: the level pads in their three looks, the
glow of the current level, the bingos-to-unlock badge, the prize chest, the
dauber badge frame, the drifting clouds, the land card with its
lock and token meter, and the quest-switch icons. Same drawing rules as
make_art.py (paths, shapes and gradients only; no text).

    python3 tools/make_map_art.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artlib import (Svg, circle, dark, ellipse, g, glow_circle, light, path, pts_d, rect, rrect_d,  # noqa: E402
                    shadow_rrect, soft_circle_shadow, sparkle_d, star_d, top_gloss, validate)
from make_art import BRAND, BRAND_DEEP, GOLD, PICKUPS, WHITE, disc3d, draw_key, draw_star  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, 'assets', 'sprites', 'map')

OPEN = '#2F9BEA'
COMPLETE = '#FFB627'
LOCKED = '#9C93B8'


def pad(base, ring):
    """Round level pad (200 x 200): a domed disc in a white ring, number goes at (100, 92)."""
    def make():
        s = Svg(200, 200)
        s.add(soft_circle_shadow(s, 100, 100, 86, dy=12, blur=10, alpha=0.3))
        s.add(circle(100, 104, 86, dark(ring, 0.35)))
        s.add(circle(100, 96, 86, s.lin([(0, WHITE), (1, light(ring, 0.55))])))
        s.add(disc3d(s, 100, 92, 70, base, lip=7, gloss=False))
        s.add(ellipse(100, 60, 50, 26, s.lin([(0, WHITE, 0.6), (1, WHITE, 0)])))
        s.add(path(sparkle_d(60, 54, 11, 0.18), WHITE, opacity=0.85))
        return s
    return make


def glow():
    s = Svg(320, 320)
    s.add(glow_circle(s, 160, 160, 158, '#FFE27A', alpha=0.85, inner=0.35))
    for i in range(12):
        a = i * 30
        d = pts_d([(160, 160), (150, 10), (170, 10)])
        s.add(path(d, s.lin([(0, '#FFF6C8', 0), (1, '#FFF6C8', 0.5)], y1=1, y2=0),
                   transform='rotate(%d 160 160)' % a))
    return s


def lock_small():
    s = Svg(90, 100)
    s.add(path('M26 46V32A19 19 0 0 1 64 32V46', 'none', stroke=dark(LOCKED, 0.45), stroke_width=11,
               stroke_linecap='round', transform='translate(0 3)'))
    s.add(path('M26 46V32A19 19 0 0 1 64 32V46', 'none', stroke='#E4E0EE', stroke_width=10, stroke_linecap='round'))
    s.add(rect(12, 46, 66, 48, 14, dark(GOLD, 0.4)))
    s.add(rect(12, 42, 66, 48, 14, s.lin([(0, '#FFE07A'), (1, '#E8950F')])))
    s.add(circle(45, 62, 7, dark(GOLD, 0.55)))
    s.add(rect(42, 62, 6, 16, 3, dark(GOLD, 0.55)))
    s.add(rect(18, 46, 54, 12, 6, WHITE, opacity=0.35))
    return s


def flag():
    """Pennant on a pole above an open level (the level's top decoration)."""
    s = Svg(120, 130)
    s.add(rect(28, 14, 9, 110, 4.5, '#6B4A2A'))
    s.add(circle(32.5, 14, 8, GOLD))
    d = 'M37 22C62 14 82 34 108 26C96 44 96 56 108 74C82 82 62 62 37 70Z'
    s.add(path(d, dark('#F2494F', 0.3), transform='translate(0 5)'))
    s.add(path(d, s.lin([(0, '#FF7A7F'), (1, '#D83A40')])))
    s.add(path(star_d(68, 47, 5, 12, 5.5), WHITE, opacity=0.9))
    return s


def done_ribbon():
    """Three gold stars in an arc: the look of a completed level."""
    s = Svg(220, 90)
    for cx, cy, r in ((48, 56, 28), (172, 56, 28), (110, 40, 36)):
        s.add(draw_star(s, cx, cy, r, GOLD, sparkle=False))
    return s


def unlock_badge():
    """Bingos-to-unlock plate (360 x 110): text box x 30-330."""
    s = Svg(360, 110)
    x, y, w, h = 8, 10, 344, 84
    s.add(shadow_rrect(x, y, w, h, 42, dy=8, blur=6, alpha=0.08, layers=3))
    s.add(rect(x, y + 7, w, h, 42, BRAND_DEEP))
    s.add(rect(x, y, w, h, 42, s.lin([(0, '#9A78F5'), (0.5, BRAND), (1, '#5A34C0')])))
    s.add(top_gloss(s, x, y, w, h, 42, alpha=0.4, depth=0.45))
    return s


def chest():
    s = Svg(140, 140)
    s.add(glow_circle(s, 70, 72, 68, '#FFE27A', alpha=0.7))
    s.add(ellipse(70, 124, 50, 9, '#24124A', opacity=0.25))
    s.add(rect(22, 62, 96, 58, 10, '#6B3A1A'))
    s.add(rect(22, 58, 96, 58, 10, s.lin([(0, '#C77B3A'), (1, '#8A4A1E')])))
    s.add(path('M22 64C22 34 118 34 118 64Z', s.lin([(0, '#E0964E'), (1, '#A85A24')])))
    s.add(rect(22, 58, 96, 12, 4, '#FFC93C'))
    s.add(rect(62, 50, 16, 30, 6, '#FFC93C'))
    s.add(circle(70, 66, 5, '#6B3A1A'))
    s.add(rect(30, 44, 40, 8, 4, WHITE, opacity=0.35))
    s.add(g(draw_key(s, rot=-30), transform='translate(64 62) scale(0.6)'))
    return s


def dauber_frame():
    s = Svg(120, 120)
    s.add(soft_circle_shadow(s, 60, 60, 50, dy=6, blur=6, alpha=0.3))
    s.add(circle(60, 64, 50, dark(BRAND, 0.35)))
    s.add(circle(60, 60, 50, s.lin([(0, '#9A78F5'), (1, BRAND)])))
    s.add(circle(60, 60, 41, '#FFF8EC'))
    return s


def cloud(w, h, puffs):
    def make():
        s = Svg(w, h)
        shade = s.lin([(0, WHITE, 0.95), (1, '#E6E9FA', 0.9)])
        for cx, cy, r in puffs:
            s.add(circle(cx, cy + 8, r, '#8C8FC0', opacity=0.18))
        for cx, cy, r in puffs:
            s.add(circle(cx, cy, r, shade))
        return s
    return make


def land_card():
    """Land item frame (900 x 640): picture window x 40-860, y 40-470."""
    s = Svg(900, 640)
    x, y, w, h = 12, 10, 876, 610
    s.add(shadow_rrect(x, y, w, h, 56, dy=14, blur=12, alpha=0.06, layers=5))
    s.add(rect(x, y + 12, w, h, 56, '#C9B28E'))
    s.add(rect(x, y, w, h, 56, s.lin([(0, '#FFFFFF'), (1, '#FFF1DA')])))
    s.add(path(rrect_d(x, y, w, h, 56) + rrect_d(40, 40, 820, 430, 34), s.lin([(0, '#FFFFFF'), (1, '#FFF1DA')]),
               fill_rule='evenodd'))
    s.add(path(rrect_d(34, 34, 832, 442, 38) + rrect_d(40, 40, 820, 430, 34), '#E3CFA8', fill_rule='evenodd'))
    return s


def land_card_frame():
    """The card's face with its picture window cut out, drawn over the picture."""
    s = Svg(900, 640)
    x, y, w, h = 12, 10, 876, 610
    s.add(path(rrect_d(x, y, w, h, 56) + rrect_d(40, 40, 820, 430, 34), s.lin([(0, '#FFFFFF'), (1, '#FFF1DA')]),
               fill_rule='evenodd'))
    s.add(path(rrect_d(34, 34, 832, 442, 38) + rrect_d(40, 40, 820, 430, 34), '#E3CFA8', fill_rule='evenodd'))
    s.add(path(rrect_d(40, 40, 820, 430, 34) + rrect_d(40, 46, 820, 424, 34), '#24124A', opacity=0.18,
               fill_rule='evenodd'))
    return s


def lock_big():
    s = Svg(220, 250)
    s.add(ellipse(110, 236, 80, 12, '#24124A', opacity=0.3))
    arch = 'M58 116V78A52 52 0 0 1 162 78V116'
    s.add(path(arch, 'none', stroke='#6F6690', stroke_width=28, stroke_linecap='round', transform='translate(0 6)'))
    s.add(path(arch, 'none', stroke='#E8E4F2', stroke_width=24, stroke_linecap='round'))
    s.add(rect(24, 114, 172, 118, 30, dark(GOLD, 0.45)))
    s.add(rect(24, 104, 172, 118, 30, s.lin([(0, '#FFE07A'), (0.6, '#FFB627'), (1, '#E8950F')])))
    s.add(rect(40, 114, 140, 30, 15, WHITE, opacity=0.35))
    s.add(circle(110, 152, 17, dark(GOLD, 0.6)))
    s.add(rect(102, 152, 16, 42, 8, dark(GOLD, 0.6)))
    return s


def meter_track():
    s = Svg(620, 70)
    s.add(rect(4, 10, 612, 56, 28, '#2A1660', opacity=0.45))
    s.add(rect(4, 4, 612, 56, 28, '#3B2A5A'))
    s.add(rect(10, 10, 600, 44, 22, '#241645'))
    return s


def meter_fill():
    s = Svg(600, 44)
    base = PICKUPS['land_token']
    s.add(rect(0, 0, 600, 44, 22, s.lin([(0, light(base, 0.35)), (1, dark(base, 0.15))])))
    s.add(rect(14, 5, 572, 14, 7, WHITE, opacity=0.4))
    return s


def icon_cards(n):
    """White glyph (96 x 96) of n playing cards fanned out, for the quest switch."""
    def make():
        s = Svg(96, 96)
        if n == 2:
            spots = [(-12, 34, 48), (12, 50, 48)]
        else:
            spots = [(-24, 22, 48), (-8, 38, 46), (8, 54, 46), (24, 70, 48)]
        for rot, cx, cy in spots:
            t = 'rotate(%d %d %d)' % (rot, cx, cy)
            s.add(rect(cx - 18, cy - 26, 36, 52, 7, '#24124A', opacity=0.25, transform='translate(0 3) ' + t))
            s.add(rect(cx - 18, cy - 26, 36, 52, 7, WHITE, transform=t))
            s.add(circle(cx, cy, 7, OPEN if n == 2 else '#7B3FCC', transform=t))
        return s
    return make


def icon_dauber():
    s = Svg(96, 96)
    s.add(rect(30, 10, 36, 20, 8, WHITE, opacity=0.9))
    s.add(path('M26 30H70L76 80C76 88 70 92 62 92H34C26 92 20 88 20 80Z', WHITE))
    s.add(circle(48, 62, 14, '#E8399E'))
    return s


def icon_map():
    s = Svg(96, 96)
    d = 'M8 20L34 10L62 20L88 10V76L62 86L34 76L8 86Z'
    s.add(path(d, WHITE))
    s.add(path('M20 70C30 56 44 64 50 50C56 38 70 40 76 28', 'none', stroke='#FF9A1F', stroke_width=6,
               stroke_linecap='round', stroke_dasharray='1 11'))
    s.add(circle(76, 28, 7, '#F2494F'))
    return s


CATALOGUE = [
    ('pad_open.svg', pad(OPEN, '#FFFFFF'), 'open level'),
    ('pad_complete.svg', pad(COMPLETE, '#FFF2B0'), 'completed level'),
    ('pad_locked.svg', pad(LOCKED, '#DCD7EA'), 'locked level'),
    ('glow.svg', glow, 'glow behind the highest open level'),
    ('lock_small.svg', lock_small, 'padlock on a locked level'),
    ('flag.svg', flag, 'pennant over a level not yet complete'),
    ('stars_done.svg', done_ribbon, 'three stars over a completed level'),
    ('unlock_badge.svg', unlock_badge, 'bingos-to-unlock plate under the next level'),
    ('chest.svg', chest, 'one-time prize of a completed level'),
    ('dauber_frame.svg', dauber_frame, 'frame of the dauber badge'),
    ('cloud_big.svg', cloud(420, 200, [(110, 120, 62), (190, 92, 80), (280, 110, 70), (340, 136, 50),
                                        (70, 146, 40), (210, 148, 56)]), 'drifting cloud'),
    ('cloud_small.svg', cloud(260, 130, [(70, 80, 42), (130, 60, 52), (190, 82, 40), (110, 96, 36)]),
     'small drifting cloud'),
    ('land_card.svg', land_card, 'land selection card frame'),
    ('land_card_frame.svg', land_card_frame, 'land card face over its picture (window cut out)'),
    ('lock_big.svg', lock_big, 'padlock over a locked land'),
    ('meter_track.svg', meter_track, 'land token meter track'),
    ('meter_fill.svg', meter_fill, 'land token meter fill'),
    ('icon_2cards.svg', icon_cards(2), 'two-card quest switch glyph'),
    ('icon_4cards.svg', icon_cards(4), 'four-card quest switch glyph'),
    ('icon_dauber.svg', icon_dauber, 'daubers button glyph'),
    ('icon_map.svg', icon_map, 'land selection button glyph'),
]


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, builder, _ in CATALOGUE:
        text = builder().xml()
        validate(text, 'map/' + name)
        with open(os.path.join(OUT, name), 'w') as fh:
            fh.write(text)
    print('%d map sprites' % len(CATALOGUE))


if __name__ == '__main__':
    main()
