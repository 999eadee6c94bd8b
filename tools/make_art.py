#!/usr/bin/env python3
"""Generates the game's vector art kit.

Writes every sprite SVG under assets/sprites/, the menu backgrounds
assets/Sets/Set1..4/menu.jpg, the shared palette tools/palette.json and the
sprite index assets/sprites/README.md. The output is committed, so a checkout
needs none of this to run the game; run it again after changing a drawing.

    python3 tools/make_art.py            # everything
    python3 tools/make_art.py --no-jpeg  # skip the menu JPEGs (no rsvg/convert)

Every file is written in design pixels of the 1080 x 1920 portrait screen and
only uses what the game's SVG rasteriser draws (see artlib.py).
"""
import argparse
import json
import math
import os
import random
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from art_menus import menu_items  # noqa: E402
from artlib import (Svg, arc_d, banner_tail_d, circle, circle_d, dark, ellipse, g, glow_circle, ground_shadow,  # noqa: E402
                    heart_d, light, lightness, mix, num, path, polar, pts_d, raised_face, ray_fan_d, rect,
                    regular_pts, rrect_d, shadow_path, shadow_rrect, smooth_open_d, soft_circle_shadow, sparkle_d,
                    star_d, top_gloss, tr, validate)

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SPRITES = os.path.join(ROOT, 'assets', 'sprites')

# --------------------------------------------------------------------------- palette

# Card columns alternate dark / light so that neighbours differ in lightness
# as well as hue; make_palette() checks the gap.
COLUMNS = [
    ('B', 'blue', '#2C6BDD'),
    ('I', 'red', '#FF7884'),
    ('N', 'green', '#138A43'),
    ('G', 'amber', '#FFB627'),
    ('O', 'purple', '#7B3FCC'),
]
MIN_NEIGHBOUR_LIGHTNESS_GAP = 15

INK = '#3B2A5A'          # numbers and dark text
INK_SOFT = '#6B5A8A'
CREAM = '#FFF8EC'
WHITE = '#FFFFFF'
GOLD = '#FFC93C'
GOLD_DEEP = '#D98E0B'
BRAND = '#6A3FD6'        # frames, headers, cover transition
BRAND_DEEP = '#40208F'
BUTTONS = {'green': '#3CC45A', 'blue': '#2F9BEA', 'orange': '#FF9A1F', 'red': '#F2494F'}
PICKUPS = {'key': '#F5A524', 'coin': '#FFC93C', 'puzzle': '#25B4E8', 'land_token': '#16BFA6',
           'instant_bingo': '#E8399E'}
SEGMENT_COLOURS = ['#FF5F6D', '#FF9A1F', '#FFD23F', '#4CD964', '#2FC6E8', '#3E7BFA', '#A65CF0']


def col_shades(base):
    return {'base': base, 'light': light(base, 0.45), 'dark': dark(base, 0.28), 'deep': dark(base, 0.5)}


def make_palette():
    cols = []
    for i, (letter, hue, base) in enumerate(COLUMNS):
        entry = {'letter': letter, 'hue': hue, 'lightness': round(lightness(base), 1)}
        entry.update(col_shades(base))
        cols.append(entry)
    for a, b in zip(cols, cols[1:]):
        gap = abs(a['lightness'] - b['lightness'])
        if gap < MIN_NEIGHBOUR_LIGHTNESS_GAP:
            raise SystemExit('columns %s and %s are only %.1f L* apart' % (a['letter'], b['letter'], gap))
    return {
        'columns': cols,
        'text': {'ink': INK, 'inkSoft': INK_SOFT, 'onColour': WHITE, 'cellNumber': INK,
                 'ballNumber': INK, 'daubedNumberAlpha': 0.25},
        'surfaces': {'cream': CREAM, 'cell': '#FFF6E6', 'cellDaubed': '#EDE3FB', 'brand': BRAND,
                     'brandDeep': BRAND_DEEP, 'panel': '#FFF8EC', 'shadow': '#24124A'},
        'gold': {'base': GOLD, 'deep': GOLD_DEEP, 'light': light(GOLD, 0.5)},
        'buttons': {k: col_shades(v) for k, v in BUTTONS.items()},
        'pickups': PICKUPS,
        'powerupSegmentColors': SEGMENT_COLOURS,
        'boardNumberText': {'lit': WHITE, 'unlit': '#FFFFFF59'},
    }


# --------------------------------------------------------------------------- shared drawings
# Drawers emit into a local frame and are placed with g(..., transform=tr(...)).


def gloss_ellipse(s, cx, cy, rx, ry, rot=0, alpha=0.7):
    fill = s.lin([(0, WHITE, alpha), (1, WHITE, 0)])
    return ellipse(cx, cy, rx, ry, fill, transform='rotate(%s %s %s)' % (num(rot), num(cx), num(cy)) if rot else None)


def sphere_fill(s, base, cx, cy, r):
    return s.rad([(0, light(base, 0.55)), (0.42, base), (0.85, dark(base, 0.2)), (1, dark(base, 0.38))],
                 cx=cx - r * 0.28, cy=cy - r * 0.34, r=r * 1.3, fx=cx - r * 0.3, fy=cy - r * 0.38, user=True)


def disc3d(s, cx, cy, r, base, lip=5, gloss=True):
    """Round button-like disc: darker lip below, domed face, top gloss."""
    out = [soft_circle_shadow(s, cx, cy, r, dy=lip + 3, blur=r * 0.12, alpha=0.28),
           circle(cx, cy + lip, r, dark(base, 0.32)),
           circle(cx, cy, r, s.lin([(0, light(base, 0.25)), (1, dark(base, 0.06))]))]
    if gloss:
        out.append(ellipse(cx, cy - r * 0.42, r * 0.72, r * 0.45, s.lin([(0, WHITE, 0.55), (1, WHITE, 0)])))
    return out


def rounded_poly(d, fill, radius, **kw):
    """Fills a polygon and strokes it in the same paint so its corners come out round."""
    return path(d, fill, stroke=fill, stroke_width=radius * 2, stroke_linejoin='round', **kw)


BALL_DISC_R = 58


def draw_ball(s, base, body_only=False, overlay_only=False, turned=False):
    cx, cy, r = 85, 81, 74
    out = []
    if not overlay_only:
        out.append(ground_shadow(s, cx, 157, 58, 11, alpha=0.38))
        out.append(circle(cx, cy, r, sphere_fill(s, base, cx, cy, r)))
        out.append(circle(cx + 20, cy + 30, 42, s.rad([(0, light(base, 0.5), 0.45), (1, light(base, 0.5), 0)])))
    if body_only:
        return out
    # Top gloss band first so the number disc sits cleanly over it.
    out.append(ellipse(cx, cy - 40, 54, 28, s.lin([(0, WHITE, 0.5), (1, WHITE, 0)])))
    # The disc carries the number and the column letter above it, both big
    # enough to read at arm's length.
    disc = [circle(cx, cy + 3, rr, '#1C0F38', opacity=a) for rr, a in [(BALL_DISC_R + 6, 0.08), (BALL_DISC_R + 4, 0.1),
                                                                        (BALL_DISC_R + 2.5, 0.12)]]
    disc.append(circle(cx, cy, BALL_DISC_R, s.rad([(0, WHITE), (0.7, '#FCFAFF'), (1, '#E9E4F2')], cx=0.5, cy=0.38,
                                                  r=0.62)))
    if turned:  # the ball rolled a little: number disc moved off centre and foreshortened
        out.append(g(disc, transform='translate(%s %s) rotate(-30) scale(0.78 0.92) rotate(30) translate(%s %s)' % (
            num(cx + 16), num(cy + 12), num(-cx), num(-cy))))
    else:
        out += disc
    out.append(gloss_ellipse(s, cx - 44, cy - 50, 18, 8, rot=-42, alpha=0.85))
    out.append(circle(cx - 63, cy - 20, 4, WHITE, opacity=0.55))
    return out


def draw_coin(s):
    """Gold coin in a 100 x 100 frame."""
    return [
        ground_shadow(s, 50, 90, 34, 7),
        circle(50, 53, 40, '#B8680A'),
        circle(50, 48, 40, s.lin([(0, '#FFD65A'), (1, '#E8950F')])),
        circle(50, 48, 32, s.lin([(0, '#FFC93C'), (1, '#FFE58A')])),
        circle(50, 48, 28.5, s.lin([(0, '#FFF2B0'), (1, '#FFCB3E')])),
        rounded_poly(star_d(50, 50.5, 5, 16, 7.5), '#E89A12', 1.8),
        rounded_poly(star_d(50, 48, 5, 16, 7.5), '#FFB21E', 1.8),
        path(star_d(50, 47, 5, 11, 5), '#FFE27A', opacity=0.8),
        gloss_ellipse(s, 33, 31, 9, 15, rot=40, alpha=0.75),
    ]


def key_pieces(dx=0.0, dy=0.0):
    """Key silhouette pieces (horizontal, bow on the left) in a 100-wide frame."""
    ring = circle_d(28 + dx, 50 + dy, 17) + circle_d(28 + dx, 50 + dy, 7)
    return [('ring', ring), ('shaft', rrect_d(40 + dx, 44 + dy, 46, 12, 6)),
            ('t1', rrect_d(66 + dx, 50 + dy, 8, 18, 3.5)), ('t2', rrect_d(77 + dx, 50 + dy, 8, 13, 3.5))]


def draw_key(s, rot=-40):
    outline, shade = '#A8590A', s.lin([(0, '#FFE07A'), (0.55, '#FFB52E'), (1, '#E88A0E')])
    sh, ol, fl = [], [], []
    for name, d in key_pieces():
        rule = 'evenodd' if name == 'ring' else None
        sh.append(path(d, '#24124A', fill_rule=rule, stroke='#24124A', stroke_width=8, stroke_linejoin='round',
                       opacity=0.16))
        ol.append(path(d, outline, fill_rule=rule, stroke=outline, stroke_width=7, stroke_linejoin='round'))
        fl.append(path(d, shade, fill_rule=rule))
    hi = [path(arc_d(28, 50, 12.5, 190, 290), 'none', stroke=WHITE, stroke_width=4, stroke_linecap='round',
               opacity=0.7),
          rect(44, 46, 36, 3.5, 1.75, WHITE, opacity=0.6)]
    rot_t = 'rotate(%s 54 50)' % num(rot)
    return [g(sh, transform='translate(0 6) ' + rot_t), g(ol + fl + hi, transform=rot_t)]


def puzzle_d(x0, y0, sz):
    n, k = sz * 0.26, sz * 0.18
    mx, my = x0 + sz / 2, y0 + sz / 2
    f = num
    return ('M%s %sH%sA%s %s 0 1 1 %s %sH%sV%sA%s %s 0 1 1 %s %sV%sH%sA%s %s 0 1 0 %s %sH%sV%sA%s %s 0 1 0 %s %sZ' %
            tuple(f(v) for v in (x0, y0, mx - n / 2, k, k, mx + n / 2, y0, x0 + sz, my - n / 2, k, k, x0 + sz,
                                 my + n / 2, y0 + sz, mx + n / 2, k, k, mx - n / 2, y0 + sz, x0, my + n / 2, k, k,
                                 x0, my - n / 2)))


def draw_puzzle(s, base=PICKUPS['puzzle']):
    d = puzzle_d(20, 30, 52)
    return [
        shadow_path(d, dy=6, blur=5, alpha=0.1, layers=3),
        rounded_poly(d, dark(base, 0.35), 4, transform='translate(0 4)'),
        rounded_poly(d, s.lin([(0, light(base, 0.35)), (1, dark(base, 0.08))]), 4),
        ellipse(44, 40, 20, 8, s.lin([(0, WHITE, 0.6), (1, WHITE, 0)])),
        gloss_ellipse(s, 30, 40, 8, 5, rot=-30, alpha=0.8),
    ]


def draw_land_token(s, base=PICKUPS['land_token']):
    peaks = pts_d([(27, 63), (41, 39), (49, 50), (58, 36), (73, 63)])
    snow = pts_d([(41, 39), (46, 47.5), (43, 46), (39, 48.5), (37, 46)]) + pts_d(
        [(58, 36), (63.5, 45), (60, 43.5), (57, 46), (54, 43)])
    return [
        ground_shadow(s, 50, 90, 34, 7),
        circle(50, 53, 40, dark(base, 0.4)),
        circle(50, 48, 40, s.lin([(0, '#FFE07A'), (1, '#E0900E')])),
        circle(50, 48, 33, s.lin([(0, light(base, 0.35)), (1, dark(base, 0.12))])),
        circle(66, 34, 6, '#FFE27A'),
        rounded_poly(peaks, WHITE, 2.5, opacity=0.95),
        rounded_poly(snow, light(base, 0.7), 1),
        ellipse(50, 31, 24, 12, s.lin([(0, WHITE, 0.45), (1, WHITE, 0)])),
    ]


def draw_star(s, cx, cy, ro, base, ri_k=0.48, outline=True, sparkle=True):
    d = star_d(cx, cy, 5, ro, ro * ri_k)
    out = [shadow_path(d, dy=ro * 0.1, blur=ro * 0.1, alpha=0.1, layers=3)]
    if outline:
        out.append(rounded_poly(d, dark(base, 0.35), ro * 0.12, transform='translate(0 %s)' % num(ro * 0.06)))
    out.append(rounded_poly(d, s.lin([(0, light(base, 0.45)), (0.6, base), (1, dark(base, 0.12))]), ro * 0.1))
    out.append(path(star_d(cx, cy - ro * 0.08, 5, ro * 0.55, ro * 0.26), s.lin([(0, WHITE, 0.55), (1, WHITE, 0)])))
    if sparkle:
        out.append(path(sparkle_d(cx - ro * 0.28, cy - ro * 0.3, ro * 0.22, 0.18), WHITE, opacity=0.9))
    return out


def draw_instant_bingo(s):
    base = PICKUPS['instant_bingo']
    return [glow_circle(s, 50, 50, 48, light(base, 0.3), alpha=0.55)] + draw_star(s, 50, 52, 40, base)


def draw_bingo_medal(s, cx, cy, r, base, rays=True):
    """Round medallion with a big star: the mark of a scored line and the popup badge."""
    out = []
    if rays:
        out.append(glow_circle(s, cx, cy, r * 1.12, light(base, 0.4), alpha=0.6, inner=0.6))
    scallop = star_d(cx, cy, 16, r, r * 0.9, rot=-90)
    out += [shadow_path(scallop, dy=r * 0.08, blur=r * 0.06, alpha=0.12, layers=3),
            rounded_poly(scallop, dark(base, 0.3), r * 0.05, transform='translate(0 %s)' % num(r * 0.06)),
            rounded_poly(scallop, s.lin([(0, light(base, 0.3)), (1, dark(base, 0.1))]), r * 0.05),
            circle(cx, cy, r * 0.72, dark(base, 0.22)),
            circle(cx, cy - r * 0.02, r * 0.68, s.lin([(0, light(base, 0.55)), (1, base)]))]
    out += draw_star(s, cx, cy + r * 0.02, r * 0.5, GOLD, outline=True, sparkle=True)
    out.append(ellipse(cx, cy - r * 0.5, r * 0.55, r * 0.28, s.lin([(0, WHITE, 0.5), (1, WHITE, 0)])))
    return out


# --------------------------------------------------------------------------- round: balls, card, cells


def ball(letter):
    base = dict((c[0], c[2]) for c in COLUMNS)[letter]

    def make():
        s = Svg(170, 170)
        s.add(draw_ball(s, base))
        return s
    return make


def ball_body():
    s = Svg(170, 170)
    s.add(draw_ball(s, '#E8E8E8', body_only=True))
    return s


def ball_overlay():
    s = Svg(170, 170)
    s.add(draw_ball(s, '#FFFFFF', overlay_only=True))
    return s


CELL = 150
CARD_PAD_X, CARD_GRID_Y, CARD_PAD_BOTTOM = 25, 150, 25
CARD_W = 2 * CARD_PAD_X + 5 * CELL
CARD_H = CARD_GRID_Y + 5 * CELL + CARD_PAD_BOTTOM


def card():
    s = Svg(CARD_W, CARD_H)
    w, h, r = CARD_W - 16, CARD_H - 20, 46
    x, y = 8, 4
    s.add(shadow_rrect(x, y, w, h, r, dy=8, blur=8, alpha=0.06, layers=4))
    s.add(rect(x, y + 8, w, h, r, BRAND_DEEP))
    s.add(rect(x, y, w, h, r, s.lin([(0, '#8A63EE'), (0.2, BRAND), (1, '#5630B8')])))
    s.add(top_gloss(s, x, y, w, 150, r, alpha=0.35, depth=0.5))
    # The well the cells sit in.
    wx, wy, ww, wh = CARD_PAD_X - 9, CARD_GRID_Y - 8, 5 * CELL + 18, 5 * CELL + 14
    s.add(rect(wx, wy, ww, wh, 34, '#2E1670', opacity=0.55))
    s.add(rect(wx, wy + 5, ww, wh - 5, 32, s.lin([(0, '#E6DCFA'), (1, '#F5F0FF')])))
    # Column letter plates; the letters themselves are drawn by the font.
    for i, (letter, _, base) in enumerate(COLUMNS):
        px, py, pw, ph = CARD_PAD_X + i * CELL + 8, 24, CELL - 16, 108
        s.add(rect(px, py + 7, pw, ph, 30, dark(base, 0.35)))
        s.add(rect(px, py, pw, ph, 30, s.lin([(0, light(base, 0.3)), (1, dark(base, 0.05))])))
        s.add(top_gloss(s, px, py, pw, ph, 30, alpha=0.5, depth=0.45))
    return s


def card_flash():
    s = Svg(CARD_W, CARD_H)
    s.add(rect(8, 4, CARD_W - 16, CARD_H - 12, 46, WHITE))
    return s


def cell_tile(s, body_top, body_bot, lip, pressed=False):
    x, y, w, h, r = 6, 5, 138, 134, 28
    out = []
    if pressed:
        out.append(rect(x, y + 4, w, h, r, dark(body_bot, 0.08)))
        out.append(rect(x, y + 6, w, h - 2, r, s.lin([(0, body_top), (1, body_bot)])))
        out.append(rect(x + 2, y + 6, w - 4, 30, r - 2, s.lin([(0, '#3A1F7A', 0.14), (1, '#3A1F7A', 0)])))
    else:
        out += shadow_rrect(x, y, w, h, r, dy=6, blur=4, alpha=0.08, layers=3)
        out.append(rect(x, y + 6, w, h, r, lip))
        out.append(rect(x, y, w, h, r, s.lin([(0, body_top), (1, body_bot)])))
        out.append(top_gloss(s, x, y, w, h, r, alpha=0.85, depth=0.42))
    return out


def cell():
    s = Svg(CELL, CELL)
    s.add(cell_tile(s, '#FFFCF5', '#F6E9D4', '#D9C5A8'))
    return s


def cell_daubed():
    s = Svg(CELL, CELL)
    s.add(cell_tile(s, '#D6C6F4', '#E8DEFC', None, pressed=True))
    return s


def bingo_mark():
    s = Svg(CELL, CELL)
    s.add(draw_bingo_medal(s, 75, 73, 60, '#FF7A2F'))
    return s


def bingo_mark_instant():
    s = Svg(CELL, CELL)
    s.add(draw_bingo_medal(s, 75, 73, 60, PICKUPS['instant_bingo']))
    return s


def off_by_one():
    s = Svg(CELL, CELL)
    d = rrect_d(7, 6, 136, 134, 28)
    for wdt, a in [(20, 0.1), (14, 0.16), (9, 0.3)]:
        s.add(path(d, 'none', stroke='#FFD23F', stroke_width=wdt, opacity=a))
    s.add(path(d, 'none', stroke=s.lin([(0, '#FFF0A0'), (1, '#FFB21E')]), stroke_width=6))
    s.add(path(sparkle_d(126, 22, 16, 0.16), WHITE))
    s.add(path(sparkle_d(24, 128, 10, 0.16), '#FFF3B8'))
    return s


def framed(size, drawer, frame=100):
    """Places a 100 x 100 drawing on a canvas of the given size."""
    def make():
        s = Svg(size, size)
        k = size / frame
        s.add(g(drawer(s), transform=tr(s=k)) if k != 1 else drawer(s))
        return s
    return make


# --------------------------------------------------------------------------- daubers

DAUB_C = 75  # centre of a 150 x 150 dauber mark


def d_shadow_circle(s, r):
    return soft_circle_shadow(s, DAUB_C, DAUB_C, r, dy=5, blur=7, alpha=0.3)


def dot_mark(base, style='plain'):
    def draw(s):
        c, r = DAUB_C, 50
        out = [d_shadow_circle(s, r), circle(c, c, r, sphere_fill(s, base, c, c, r), opacity=0.94)]
        if style == 'ring':
            out.append(circle(c, c, 35, 'none', stroke=WHITE, stroke_width=7, opacity=0.5))
        elif style == 'bullseye':
            out.append(circle(c, c, 33, light(base, 0.55)))
            out.append(circle(c, c, 24, sphere_fill(s, dark(base, 0.05), c, c, 24)))
        elif style == 'splat':
            rng = random.Random(base)
            for i in range(7):
                a = i * 360 / 7 + rng.uniform(-15, 15)
                px, py = polar(c, c, r + rng.uniform(4, 12), a)
                out.insert(1, circle(px, py, rng.uniform(6, 11), base, opacity=0.94))
        out.append(gloss_ellipse(s, c - 16, c - 22, 22, 12, rot=-30, alpha=0.7))
        return out
    return draw


def star_mark(base, n=5, inner=0.48, style='plain', ring=None):
    def draw(s):
        c = DAUB_C
        out = []
        if style == 'halo':
            out.append(glow_circle(s, c, c, 72, light(base, 0.4), alpha=0.7, inner=0.35))
        d = star_d(c, c + 3, n, 58, 58 * inner)
        out += [shadow_path(d, dy=5, blur=5, alpha=0.1, layers=3),
                rounded_poly(d, dark(base, 0.32), 6, transform='translate(0 4)'),
                rounded_poly(d, s.lin([(0, light(base, 0.4)), (0.6, base), (1, dark(base, 0.1))]), 6)]
        if style == 'inner':
            out.append(rounded_poly(star_d(c, c + 3, n, 30, 30 * inner), light(base, 0.6), 3))
        elif style == 'burst':
            out.append(circle(c, c + 3, 22, light(base, 0.65)))
            out.append(circle(c, c + 3, 15, s.lin([(0, WHITE), (1, light(base, 0.3))])))
        out.append(path(star_d(c, c - 2, n, 32, 32 * inner), s.lin([(0, WHITE, 0.55), (1, WHITE, 0)])))
        out.append(path(sparkle_d(c - 16, c - 18, 12, 0.18), WHITE, opacity=0.9))
        return out
    return draw


def sparkle_mark(base):
    def draw(s):
        c = DAUB_C
        d = sparkle_d(c, c, 62, 0.2)
        return [glow_circle(s, c, c, 56, light(base, 0.3), alpha=0.55),
                shadow_path(d, dy=4, blur=4, alpha=0.1, layers=3),
                path(d, s.lin([(0, light(base, 0.55)), (1, dark(base, 0.1))])),
                path(sparkle_d(c, c, 40, 0.24), light(base, 0.7)),
                path(sparkle_d(c + 36, c - 36, 14, 0.2), WHITE),
                path(sparkle_d(c - 34, c + 34, 10, 0.2), WHITE, opacity=0.85),
                circle(c, c, 9, WHITE)]
    return draw


def star_cluster_mark(bases):
    def draw(s):
        out = []
        for (cx, cy, ro), base in zip([(52, 56, 36), (100, 64, 30), (74, 104, 30)], bases):
            out += draw_star(s, cx, cy, ro, base, sparkle=False)
        out.append(path(sparkle_d(112, 24, 12, 0.18), WHITE))
        return out
    return draw


def heart_mark(base, style='plain'):
    def draw(s):
        c = DAUB_C
        out = []
        if style == 'ring':
            out.append(circle(c, c, 60, 'none', stroke=light(base, 0.5), stroke_width=10, opacity=0.8))
        size = 46 if style == 'ring' else 56
        d = heart_d(c, c + 2, size)
        out += [shadow_path(d, dy=5, blur=5, alpha=0.1, layers=3),
                path(d, dark(base, 0.32), transform='translate(0 4)'),
                path(d, s.lin([(0, light(base, 0.4)), (0.6, base), (1, dark(base, 0.1))]))]
        if style == 'inner':
            out.append(path(heart_d(c, c + 2, size * 0.6), 'none', stroke=WHITE, stroke_width=6, opacity=0.75))
        elif style == 'double':
            d2 = heart_d(c + 28, c - 26, 24)
            out += [path(d2, dark(base, 0.3), transform='translate(0 3)'),
                    path(d2, s.lin([(0, WHITE), (1, light(base, 0.5))]))]
        elif style == 'gem':
            out.append(path(heart_d(c, c - 2, size * 0.55), light(base, 0.45), opacity=0.8))
            out.append(path(heart_d(c, c - 6, size * 0.28), WHITE, opacity=0.55))
        out.append(gloss_ellipse(s, c - size * 0.45, c - size * 0.42, size * 0.28, size * 0.16, rot=-35, alpha=0.8))
        return out
    return draw


def gem_mark(base, n=8, rot=-90, table=0.52, radius=60, squash=1.0):
    """Cut stone seen from above: shaded facets round a bright table."""
    def draw(s):
        c = DAUB_C
        outer = [(c + (x - c), c + (y - c) * squash) for x, y in regular_pts(c, c, n, radius, rot)]
        inner = [(c + (x - c), c + (y - c) * squash) for x, y in regular_pts(c, c, n, radius * table, rot)]
        od = pts_d(outer)
        out = [shadow_path(od, dy=6, blur=5, alpha=0.12, layers=3),
               rounded_poly(od, dark(base, 0.45), 3, transform='translate(0 4)')]
        for i in range(n):
            a0 = rot + i * 360.0 / n
            mid = math.radians(a0 + 180.0 / n)
            lit = math.cos(mid - math.radians(-125))  # light from the top left
            col = mix(dark(base, 0.35), light(base, 0.5), (lit + 1) / 2)
            quad = [outer[i], outer[(i + 1) % n], inner[(i + 1) % n], inner[i]]
            out.append(rounded_poly(pts_d(quad), col, 0.6))
        out.append(path(pts_d(inner), s.lin([(0, light(base, 0.6)), (1, light(base, 0.15))])))
        out.append(path(sparkle_d(c - radius * 0.3, c - radius * 0.32 * squash, 14, 0.18), WHITE))
        out.append(circle(c + radius * 0.35, c + radius * 0.3 * squash, 4, WHITE, opacity=0.7))
        return out
    return draw


def flower_mark(petal, centre, n=5, shape='round', layers=1):
    def petal_shape(s, c, a, length, width, col):
        width = width * min(1.0, 7.0 / n)
        t = 'rotate(%s %s %s)' % (num(a), num(c), num(c))
        fill = s.lin([(0, light(col, 0.45)), (1, col)])
        if shape == 'round':
            return ellipse(c, c - length * 0.55, width, length * 0.55, fill, transform=t)
        if shape == 'notched':  # cherry-blossom petal with a notch at the tip
            y0, y1 = c, c - length
            d = ('M%s %sC%s %s %s %s %s %sL%s %sL%s %sC%s %s %s %s %s %sZ' % tuple(num(v) for v in (
                c, y0, c - width * 1.6, y0 - length * 0.45, c - width * 1.1, y1, c - width * 0.35, y1,
                c, y1 + length * 0.14, c + width * 0.35, y1, c + width * 1.1, y1, c + width * 1.6,
                y0 - length * 0.45, c, y0)))
            return path(d, fill, transform=t)
        # pointed (lotus) petal
        d = ('M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ' % tuple(num(v) for v in (
            c, c, c - width * 1.5, c - length * 0.35, c - width * 0.5, c - length * 0.85, c, c - length,
            c + width * 0.5, c - length * 0.85, c + width * 1.5, c - length * 0.35, c, c)))
        return path(d, fill, transform=t)

    def draw(s):
        c = DAUB_C
        out = [soft_circle_shadow(s, c, c, 52, dy=5, blur=8, alpha=0.22)]
        rings = [(0, 60, 21, petal)] if layers == 1 else [(0, 62, 20, dark(petal, 0.12)),
                                                            (180.0 / n, 46, 16, light(petal, 0.2))]
        for off, length, width, col in rings:
            for i in range(n):
                out.append(petal_shape(s, c, off + i * 360.0 / n, length, width, col))
        out.append(circle(c, c + 2, 19, dark(centre, 0.3)))
        out.append(circle(c, c, 19, s.rad([(0, light(centre, 0.5)), (1, centre)], cx=0.4, cy=0.35, r=0.7)))
        for i in range(6):
            px, py = polar(c, c, 10, i * 60 + 15)
            out.append(circle(px, py, 2.6, dark(centre, 0.25), opacity=0.6))
        out.append(ellipse(c - 5, c - 7, 7, 4, WHITE, opacity=0.6))
        return out
    return draw


def paw_mark(base, pad=None, style='plain'):
    pad = pad or base

    def draw(s):
        c = DAUB_C
        out = []
        if style == 'badge':
            out += [d_shadow_circle(s, 62), circle(c, c, 62, light(base, 0.75)),
                    circle(c, c, 62, 'none', stroke=light(base, 0.35), stroke_width=6)]
        if style == 'glow':
            out.append(glow_circle(s, c, c, 74, light(base, 0.4), alpha=0.7, inner=0.35))
        k = 0.82 if style == 'badge' else 1.0
        toes = [(-38, -22, 13, 16, -25), (-14, -44, 13, 17, -8), (14, -44, 13, 17, 8), (38, -22, 13, 16, 25)]
        if style == 'bear':
            toes = [(-44, -8, 12, 14, -40), (-28, -38, 12, 15, -20), (0, -48, 12, 15, 0), (28, -38, 12, 15, 20),
                    (44, -8, 12, 14, 40)]
        main = ('M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ' % tuple(num(v) for v in (
            c, c - 10 * k, c + 30 * k, c - 10 * k, c + 44 * k, c + 22 * k, c + 30 * k, c + 40 * k,
            c + 14 * k, c + 52 * k, c - 14 * k, c + 52 * k, c - 30 * k, c + 40 * k,
            c - 44 * k, c + 22 * k, c - 30 * k, c - 10 * k, c, c - 10 * k)))
        shapes = [('main', main)] + [('toe', (c + x * k, c + y * k, rx * k, ry * k, a)) for x, y, rx, ry, a in toes]
        fill = s.lin([(0, light(base, 0.35)), (1, dark(base, 0.1))])
        for layer in ('shadow', 'lip', 'body'):
            for kind, geo in shapes:
                if kind == 'main':
                    if layer == 'shadow':
                        out.append(shadow_path(geo, dy=5, blur=4, alpha=0.1, layers=2))
                    else:
                        out.append(path(geo, dark(base, 0.32) if layer == 'lip' else fill,
                                        transform='translate(0 4)' if layer == 'lip' else None))
                else:
                    x, y, rx, ry, a = geo
                    t = 'rotate(%s %s %s)' % (num(a), num(x), num(y + (4 if layer == 'lip' else 0)))
                    if layer == 'shadow':
                        out.append(ellipse(x, y + 5, rx + 3, ry + 3, '#24124A', opacity=0.1, transform=t))
                    else:
                        out.append(ellipse(x, y + (4 if layer == 'lip' else 0), rx, ry,
                                           dark(base, 0.32) if layer == 'lip' else fill, transform=t))
        if style == 'heart':
            out.append(path(heart_d(c, c + 20 * k, 17), pad))
            out.append(ellipse(c - 6, c + 12, 5, 3, WHITE, opacity=0.6))
        else:
            out.append(ellipse(c - 12 * k, c + 8 * k, 12 * k, 6 * k, WHITE, opacity=0.35))
        for kind, geo in shapes[1:]:
            x, y, rx, ry, a = geo
            out.append(ellipse(x - rx * 0.25, y - ry * 0.4, rx * 0.38, ry * 0.25, WHITE, opacity=0.55))
        if style == 'sparkle':
            out.append(path(sparkle_d(124, 30, 13, 0.18), WHITE))
            out.append(path(sparkle_d(26, 120, 9, 0.18), '#FFF3B8'))
        return out
    return draw


def ring_mark(c1, c2, style='plain'):
    def draw(s):
        c, r = DAUB_C, 44
        out = [glow_circle(s, c, c, 74, light(c1, 0.35), alpha=0.75, inner=0.45)]
        for wdt, a in [(34, 0.1), (26, 0.16), (20, 0.22)]:
            out.append(circle(c, c, r, 'none', stroke=light(c1, 0.4), stroke_width=wdt, opacity=a))
        out.append(circle(c, c + 3, r, 'none', stroke=dark(c2, 0.3), stroke_width=15))
        out.append(circle(c, c, r, 'none', stroke=s.lin([(0, light(c1, 0.3)), (1, c2)]), stroke_width=15))
        out.append(path(arc_d(c, c, r + 1, 200, 290), 'none', stroke=WHITE, stroke_width=5, stroke_linecap='round',
                        opacity=0.8))
        if style == 'star':
            out += draw_star(s, c, c + 2, 26, GOLD, sparkle=False)
        elif style == 'orbit':
            for i, a in enumerate((-60, 60, 180)):
                px, py = polar(c, c, r, a)
                out.append(circle(px, py + 2, 10, dark(c2, 0.3)))
                out.append(circle(px, py, 10, s.lin([(0, WHITE), (1, light(c1, 0.3))])))
            out.append(circle(c, c, 12, light(c1, 0.55)))
        elif style == 'aurora':
            out.append(circle(c, c, 22, s.rad([(0, WHITE), (0.5, light(c1, 0.5)), (1, light(c2, 0.3), 0)])))
            out.append(path(sparkle_d(c, c, 26, 0.16), WHITE))
        out.append(path(sparkle_d(c + 48, c - 46, 13, 0.18), WHITE))
        out.append(path(sparkle_d(c - 50, c + 44, 9, 0.18), WHITE, opacity=0.85))
        return out
    return draw


# Quest path 0 (warm) and quest path 1 (cool), each from simple to fancy.
DAUBERS = [
    ('dot, red', dot_mark('#F2494F')),
    ('dot, orange, inner ring', dot_mark('#FF8A1F', 'ring')),
    ('bullseye, magenta', dot_mark('#E8399E', 'bullseye')),
    ('star, gold', star_mark('#FFB21E')),
    ('star, pink, inner star', star_mark('#FF5FA2', style='inner')),
    ('starburst, orange', star_mark('#FF7A2F', n=8, inner=0.6, style='burst')),
    ('heart, red', heart_mark('#F2394F')),
    ('heart, pink, inner outline', heart_mark('#FF5FA2', 'inner')),
    ('two hearts, coral', heart_mark('#FF6A5C', 'double')),
    ('gem, ruby octagon', gem_mark('#E0264A', n=8, rot=-67.5)),
    ('gem, aquamarine brilliant', gem_mark('#1FB8D6', n=10, table=0.55)),
    ('gem, emerald step cut', gem_mark('#1FAF5A', n=8, rot=-67.5, table=0.6, squash=0.82)),
    ('flower, pink five petals', flower_mark('#FF6FA8', '#FFC93C')),
    ('flower, lilac daisy', flower_mark('#B98CF5', '#FFB21E', n=12, shape='round')),
    ('flower, double coral', flower_mark('#FF7A5C', '#FFE27A', n=6, layers=2)),
    ('paw, ginger cat', paw_mark('#FF9A3C')),
    ('paw, pink, heart pad', paw_mark('#FF7FB0', pad='#FFFFFF', style='heart')),
    ('paw, red, sparkles', paw_mark('#F2494F', style='sparkle')),
    ('glowing ring, gold', ring_mark('#FFD23F', '#FF9A1F')),
    ('glowing ring, sunset, star', ring_mark('#FF7FB0', '#FF7A2F', 'star')),
    ('dot, blue', dot_mark('#2F7BEA')),
    ('ink splat, teal', dot_mark('#12B5A6', 'splat')),
    ('bullseye, violet', dot_mark('#7B3FCC', 'bullseye')),
    ('sparkle, ice blue', sparkle_mark('#3FB4F5')),
    ('star, violet, halo', star_mark('#8E5CF0', style='halo')),
    ('star cluster, cool', star_cluster_mark(['#3FB4F5', '#8E5CF0', '#2FD3C0'])),
    ('heart, violet', heart_mark('#9B4DE0')),
    ('heart, teal gem', heart_mark('#14B8A6', 'gem')),
    ('heart in a ring, blue', heart_mark('#3E7BFA', 'ring')),
    ('gem, sapphire brilliant', gem_mark('#2A5FE0', n=16, table=0.5)),
    ('gem, amethyst hexagon', gem_mark('#9747E8', n=6, table=0.55)),
    ('gem, pink princess cut', gem_mark('#F25CB8', n=4, rot=-45, table=0.5, radius=66)),
    ('flower, frost six petals', flower_mark('#7CC8FF', '#FFFFFF', n=6, shape='pointed')),
    ('flower, cherry blossom', flower_mark('#FF9CC8', '#FFD23F', n=5, shape='notched')),
    ('flower, violet lotus', flower_mark('#A26BF2', '#FFE27A', n=8, shape='pointed', layers=2)),
    ('paw, brown bear', paw_mark('#A8683A', style='bear')),
    ('paw, husky on a badge', paw_mark('#4A90D9', style='badge')),
    ('paw, glowing violet', paw_mark('#8E5CF0', style='glow')),
    ('glowing ring, teal, orbit', ring_mark('#2FD3C0', '#2A7BE0', 'orbit')),
    ('glowing ring, aurora', ring_mark('#7CFFB2', '#8E5CF0', 'aurora')),
]


def dauber(i):
    def make():
        s = Svg(CELL, CELL)
        s.add(DAUBERS[i][1](s))
        return s
    return make


# --------------------------------------------------------------------------- round: powerup meter

DIAL = 320
DIAL_C = DIAL / 2
SEG_R, SEG_W = 133, 30
SEG_GAP_DEG = 7.0


def seg_arc():
    span = 360.0 / 7
    # Round caps add half the width at each end; take it off the arc.
    cap_deg = math.degrees((SEG_W / 2) / SEG_R)
    a0 = -90 - span / 2 + SEG_GAP_DEG / 2 + cap_deg
    a1 = -90 + span / 2 - SEG_GAP_DEG / 2 - cap_deg
    return arc_d(DIAL_C, DIAL_C, SEG_R, a0, a1)


def meter_dial():
    s = Svg(DIAL, DIAL)
    c = DIAL_C
    s.add(soft_circle_shadow(s, c, c, 156, dy=6, blur=4, alpha=0.25))
    s.add(circle(c, c + 5, 156, BRAND_DEEP))
    s.add(circle(c, c, 156, s.lin([(0, '#9270F2'), (1, '#5630B8')])))
    s.add(circle(c, c, SEG_R + SEG_W / 2 + 5, '#2A1260', opacity=0.6))
    s.add(circle(c, c, SEG_R + SEG_W / 2 + 2, s.lin([(0, '#2B1466'), (1, '#3C1F85')])))
    s.add(circle(c, c, SEG_R - SEG_W / 2 - 3, s.lin([(0, '#5A36C4'), (1, '#7C56E6')])))
    s.add(ellipse(c, c - 112, 98, 34, s.lin([(0, WHITE, 0.35), (1, WHITE, 0)])))
    return s


def meter_segment(lit):
    def make():
        s = Svg(DIAL, DIAL)
        d = seg_arc()
        if lit:
            s.add(path(d, 'none', stroke=WHITE, stroke_width=SEG_W + 10, stroke_linecap='round', opacity=0.25))
            s.add(path(d, 'none', stroke=s.rad([(0.8, '#C8C8C8'), (1, '#FFFFFF')], cx=DIAL_C, cy=DIAL_C,
                                               r=SEG_R + SEG_W / 2, user=True),
                       stroke_width=SEG_W, stroke_linecap='round'))
            hi = arc_d(DIAL_C, DIAL_C, SEG_R + 6, -90 - 14, -90 + 14)
            s.add(path(hi, 'none', stroke=WHITE, stroke_width=6, stroke_linecap='round', opacity=0.9))
        else:
            s.add(path(d, 'none', stroke='#1A0B45', stroke_width=SEG_W, stroke_linecap='round', opacity=0.55))
            s.add(path(d, 'none', stroke='#7A5BD8', stroke_width=SEG_W - 12, stroke_linecap='round', opacity=0.35))
        return s
    return make


def meter_cap():
    s = Svg(180, 180)
    c = 90
    s.add(soft_circle_shadow(s, c, c, 82, dy=6, blur=6, alpha=0.35))
    s.add(circle(c, c + 5, 82, '#C88A0A'))
    s.add(circle(c, c, 82, s.lin([(0, '#FFE58A'), (1, '#F2A516')])))
    s.add(circle(c, c, 70, s.lin([(0, '#3A1C86'), (1, '#5A36C4')])))
    s.add(circle(c, c + 3, 66, s.rad([(0, '#8A66F0'), (1, '#5230B4')], cx=0.5, cy=0.4, r=0.6)))
    s.add(ellipse(c, c - 40, 50, 22, s.lin([(0, WHITE, 0.45), (1, WHITE, 0)])))
    return s


# --------------------------------------------------------------------------- round: powerup icons


def badge_bg(s, base):
    return disc3d(s, 80, 76, 68, base, lip=6)


def plus_bubble(s, cx=128, cy=36):
    d = 'M%s %sH%sM%s %sV%s' % tuple(num(v) for v in (cx - 11, cy, cx + 11, cx, cy - 11, cy + 11))
    return [soft_circle_shadow(s, cx, cy, 22, dy=3, blur=4, alpha=0.3),
            circle(cx, cy + 3, 22, '#1E9E3A'), circle(cx, cy, 22, s.lin([(0, '#6EE07E'), (1, '#2FB84A')])),
            path(d, 'none', stroke=WHITE, stroke_width=8, stroke_linecap='round')]


def dauber_bottle(s, cx, cy, base):
    """A bingo dauber: round bottle, cap and sponge tip, leaning right."""
    body = rrect_d(cx - 24, cy - 18, 48, 58, 20)
    return g([
        rect(cx - 24, cy - 14, 48, 58, 20, dark(base, 0.35)),
        path(body, s.lin([(0, light(base, 0.35), 0), (0, light(base, 0.35)), (1, base)], x1=0, y1=0, x2=1, y2=0)),
        rect(cx - 16, cy - 10, 9, 40, 4.5, WHITE, opacity=0.45),
        rect(cx - 20, cy - 36, 40, 22, 9, dark(base, 0.2)),
        rect(cx - 20, cy - 38, 40, 20, 9, s.lin([(0, '#FFFFFF'), (1, '#DCD3EE')])),
        ellipse(cx, cy - 44, 13, 9, light(base, 0.2)),
    ], transform='rotate(-20 %s %s)' % (num(cx), num(cy)))


def powerup_icon(kind):
    colours = {'extra_key': '#F28A1E', 'extra_coins': '#E8A814', 'extra_ball': '#2F9BEA', 'bonus_daub1': '#3CC45A',
               'bonus_daub2': '#1FAF8F', 'instant_bingo': '#E8399E'}

    def make():
        s = Svg(160, 160)
        base = colours[kind]
        s.add(badge_bg(s, base))
        s.add(circle(80, 76, 56, dark(base, 0.2), opacity=0.35))
        if kind == 'extra_key':
            s.add(g(draw_key(s, rot=-40), transform=tr(28, 26, 1.04)))
            s.add(plus_bubble(s))
        elif kind == 'extra_coins':
            s.add(g(draw_coin(s), transform=tr(48, 44, 0.72)))
            s.add(g(draw_coin(s), transform=tr(22, 34, 0.72)))
            s.add(plus_bubble(s))
        elif kind == 'extra_ball':
            s.add(g(draw_ball(s, COLUMNS[3][2], turned=True), transform=tr(29, 26, 0.6)))
            s.add(plus_bubble(s))
        elif kind in ('bonus_daub1', 'bonus_daub2'):
            dots = [(112, 104)] if kind == 'bonus_daub1' else [(104, 110), (124, 86)]
            for x, y in dots:
                s.add(circle(x, y + 3, 13, dark('#F2494F', 0.35)))
                s.add(circle(x, y, 13, sphere_fill(s, '#F2494F', x, y, 13)))
            s.add(dauber_bottle(s, 70, 80, '#F2494F'))
        elif kind == 'instant_bingo':
            s.add(glow_circle(s, 80, 76, 60, '#FFF0A0', alpha=0.6, inner=0.3))
            s.add(draw_star(s, 80, 80, 50, GOLD))
        return s
    return make


POWERUPS = [('extra_key', '`ExtraKey`: one extra key per card'),
            ('extra_coins', '`ExtraCoins`: one extra coin bonus per card'),
            ('extra_ball', '`ExtraBall`: one more ball in the round'),
            ('bonus_daub1', '`BonusDaub1`: one free daub'),
            ('bonus_daub2', '`BonusDaub2`: two free daubs'),
            ('instant_bingo', '`InstantBingo`: one instant bingo')]

# --------------------------------------------------------------------------- round: board, rack, HUD bits

BOARD_W, BOARD_H = 1040, 190
BOARD_TALL_W, BOARD_TALL_H = 368, 736
BOARD_CHIP_W, BOARD_CHIP_H = 64, 40
BOARD_CELL = 64


def board(bw=BOARD_W, bh=BOARD_H):
    def make():
        return board_svg(bw, bh)
    return make


def board_svg(bw, bh):
    s = Svg(bw, bh)
    x, y, w, h, r = 8, 4, bw - 16, bh - 20, 40
    s.add(shadow_rrect(x, y, w, h, r, dy=8, blur=8, alpha=0.06, layers=4))
    s.add(rect(x, y + 8, w, h, r, BRAND_DEEP))
    s.add(rect(x, y, w, h, r, s.lin([(0, '#7E58EA'), (1, '#5230B4')])))
    s.add(rect(x + 14, y + 14, w - 28, h - 28, r - 12, s.lin([(0, '#2E1670'), (1, '#3F2290')]), opacity=0.75))
    s.add(top_gloss(s, x, y, w, h, r, alpha=0.22, depth=0.3))
    return s


def board_cell(base=None):
    def make():
        s = Svg(BOARD_CELL, BOARD_CELL)
        c, r = 32, 27
        if base is None:
            s.add(circle(c, c, r, '#FFFFFF', opacity=0.1))
            s.add(circle(c, c + 2, r - 4, '#12062E', opacity=0.25))
        else:
            s.add(soft_circle_shadow(s, c, c, r, dy=3, blur=3, alpha=0.35))
            s.add(circle(c, c, r, sphere_fill(s, base, c, c, r)))
            s.add(gloss_ellipse(s, c - 7, c - 12, 13, 6, rot=-20, alpha=0.65))
        return s
    return make


def board_chip(kind):
    """Board number chips, a pill each. Uncalled: a dark socket the pale digits
    stand out of. Called: a raised pill in the column colour (grey here, tinted
    at run time) with a white ring drawn untinted over it, so a called number
    differs from an uncalled one in shape and outline as well as colour."""
    def make():
        w, h = BOARD_CHIP_W, BOARD_CHIP_H
        s = Svg(w, h)
        x, y, cw, ch = 2, 2, w - 4, h - 4
        r = ch / 2
        if kind == 'socket':
            s.add(rect(x, y, cw, ch, r, '#14072F', opacity=0.55))
            s.add(rect(x + 1, y + 2, cw - 2, ch - 3, r - 1, s.lin([(0, '#2A1566'), (1, '#341B78')])))
        elif kind == 'lit':
            s.add(rect(x, y + 2, cw, ch - 2, r, '#8C8C8C'))
            s.add(rect(x, y, cw, ch - 2, r, s.lin([(0, '#FFFFFF'), (0.55, '#F0F0F0'), (1, '#D4D4D4')])))
        else:  # ring
            s.add(rect(x + 1.5, y + 1.5, cw - 3, ch - 5, r - 1.5, 'none', stroke=WHITE, stroke_width=3))
            s.add(rect(x + 8, y + 4, cw - 16, 9, 4.5, s.lin([(0, WHITE, 0.55), (1, WHITE, 0)])))
        return s
    return make


def level_plate():
    """Dark pill behind "Level 5/80", so the white text reads over any sky."""
    s = Svg(LEVEL_PLATE_W, LEVEL_PLATE_H)
    x, y, w, h = 6, 6, LEVEL_PLATE_W - 12, LEVEL_PLATE_H - 16
    s.add(shadow_rrect(x, y, w, h, h / 2, dy=5, blur=5, alpha=0.08, layers=3))
    s.add(rect(x, y + 5, w, h, h / 2, '#24105E'))
    s.add(rect(x, y, w, h, h / 2, s.lin([(0, '#5B34C4'), (1, '#3A1C8C')])))
    s.add(rect(x + 4, y + 4, w - 8, h - 8, h / 2 - 4, 'none', stroke=GOLD, stroke_width=3, opacity=0.85))
    s.add(top_gloss(s, x, y, w, h, h / 2, alpha=0.25, depth=0.42))
    return s


def end_banner():
    """The end phase's "Game over in 3 s" ribbon, as wide as the meter dial."""
    s = Svg(END_BANNER_W, END_BANNER_H)
    cx = END_BANNER_W / 2
    for sx in (-1, 1):
        tail = pts_d([(cx + sx * 120, 36), (cx + sx * 172, 36), (cx + sx * 154, 66), (cx + sx * 172, 96),
                      (cx + sx * 120, 96)])
        s.add(rounded_poly(tail, '#8E1550', 5, transform='translate(0 5)'))
        s.add(rounded_poly(tail, s.lin([(0, '#E2478F'), (1, '#B52270')]), 5))
    px, py, pw, ph = 22, 14, END_BANNER_W - 44, 86
    s.add(shadow_rrect(px, py, pw, ph, 30, dy=7, blur=7, alpha=0.08, layers=3))
    s.add(rect(px, py + 7, pw, ph, 30, '#6E0C3E'))
    s.add(rect(px, py, pw, ph, 30, s.lin([(0, '#D63A82'), (0.55, '#B81F68'), (1, '#961552')])))
    s.add(rect(px + 8, py + 8, pw - 16, ph - 16, 23, 'none', stroke=GOLD, stroke_width=4, opacity=0.9))
    s.add(top_gloss(s, px, py, pw, ph, 30, alpha=0.3, depth=0.4))
    return s


def speed_panel():
    """Plate of the call-speed stars shown at the start of a round."""
    s = Svg(SPEED_PANEL_W, SPEED_PANEL_H)
    x, y, w, h, r = 8, 6, SPEED_PANEL_W - 16, SPEED_PANEL_H - 20, 40
    s.add(shadow_rrect(x, y, w, h, r, dy=8, blur=8, alpha=0.07, layers=4))
    s.add(rect(x, y + 8, w, h, r, BRAND_DEEP))
    s.add(rect(x, y, w, h, r, s.lin([(0, '#7E58EA'), (1, '#4A28A8')])))
    s.add(rect(x + 10, y + 10, w - 20, h - 20, r - 10, 'none', stroke=GOLD, stroke_width=4, opacity=0.8))
    s.add(rect(x + 26, y + 92, w - 52, 72, 36, '#2A1466', opacity=0.6))
    s.add(top_gloss(s, x, y, w, h, r, alpha=0.3, depth=0.35))
    return s


def cell_free():
    """The free centre: a gold tile with a star, unlike any daub."""
    s = Svg(CELL, CELL)
    s.add(cell_tile(s, '#FFE9A8', '#FFC94A', '#C98A12'))
    s.add(path(star_d(75, 74, 5, 58, 27), GOLD_DEEP, opacity=0.35, transform='translate(0 3)'))
    s.add(path(star_d(75, 72, 5, 58, 27), s.lin([(0, '#FFF6D0'), (1, '#FFD970')]), stroke='#E8A21C',
               stroke_width=3, stroke_linejoin='round'))
    return s


def cards_scroller():
    """Round button that slides the four-card layout to its other pair of cards."""
    s = Svg(150, 150)
    s.add(disc3d(s, 75, 70, 62, BUTTONS['orange'], lip=7))
    for dx, op in ((-10, 0.55), (8, 1.0)):
        s.add(rect(51 + dx, 47, 34, 44, 8, WHITE, opacity=op))
    return s


def cards_scroller_arrow():
    """The scroller's arrow, pointing down its picture; the game turns it to
    point at the pair of cards the button brings in."""
    s = Svg(150, 150)
    arrow = 'M56 104L75 122L94 104'
    s.add(path(arrow, 'none', stroke='#8A4A06', stroke_width=12, stroke_linecap='round', stroke_linejoin='round',
               opacity=0.35, transform='translate(0 3)'))
    s.add(path(arrow, 'none', stroke=WHITE, stroke_width=12, stroke_linecap='round', stroke_linejoin='round'))
    return s


def scroller_hint():
    """Soft pulsing glow around the scroller button while its hint shows."""
    s = Svg(220, 220)
    s.add(glow_circle(s, 110, 110, 110, '#FFE27A', alpha=0.75, inner=0.55))
    s.add(circle(110, 110, 84, 'none', stroke=WHITE, stroke_width=6, opacity=0.8))
    return s


LEVEL_PLATE_W, LEVEL_PLATE_H = 340, 92
END_BANNER_W, END_BANNER_H = 360, 112
SPEED_PANEL_W, SPEED_PANEL_H = 360, 200


RACK_W, RACK_H, RACK_PITCH = 800, 200, 150


def ball_rack():
    s = Svg(RACK_W, RACK_H)
    x, y, w, h, r = 10, 28, RACK_W - 20, 150, 75
    s.add(shadow_rrect(x, y, w, h, r, dy=8, blur=8, alpha=0.06, layers=4))
    s.add(rect(x, y + 8, w, h, r, BRAND_DEEP))
    s.add(rect(x, y, w, h, r, s.lin([(0, '#8A63EE'), (1, '#5630B8')])))
    s.add(rect(x + 12, y + 12, w - 24, h - 24, r - 12, s.lin([(0, '#2B1466'), (1, '#4A2AA6')])))
    for i in range(5):
        cx = 100 + i * RACK_PITCH
        s.add(ellipse(cx, 150, 56, 14, '#12062E', opacity=0.35))
    s.add(top_gloss(s, x, y, w, h, r, alpha=0.3, depth=0.28))
    return s


def bingo_banner():
    s = Svg(880, 380)
    cx, cy = 440, 190
    s.add(path(ray_fan_d(cx, cy, 16, 400, 6), s.rad([(0, '#FFF3B0', 0.9), (0.5, '#FFD23F', 0.35), (1, '#FFD23F', 0)],
                                    cx=cx, cy=cy, r=380, user=True)))
    # Ribbon tails behind the plate.
    for sx in (-1, 1):
        tail = banner_tail_d(cx, sx)
        s.add(rounded_poly(tail, '#B81E6A', 8, transform='translate(0 6)'))
        s.add(rounded_poly(tail, s.lin([(0, '#F04A9A'), (1, '#C82878')]), 8))
        fold = pts_d([(cx + sx * 300, 280), (cx + sx * 340, 280), (cx + sx * 340, 300)])
        s.add(rounded_poly(fold, '#7E1048', 4))
    px, py, pw, ph = cx - 340, 80, 680, 210
    s.add(shadow_rrect(px, py, pw, ph, 60, dy=10, blur=10, alpha=0.07, layers=4))
    s.add(rect(px, py + 10, pw, ph, 60, '#A0125C'))
    s.add(rect(px, py, pw, ph, 60, s.lin([(0, '#FF7AC0'), (0.5, '#F23F95'), (1, '#D0237A')])))
    s.add(banner_trim(s, px, py, pw, ph))
    return s


def banner_trim(s, px, py, pw, ph):
    """The finish of an 880 x 380 prize banner's plate (px, py, pw, ph): a
    gold inner line, the gloss, and gold stars and white sparkles round it."""
    parts = [rect(px + 16, py + 16, pw - 32, ph - 32, 46, 'none', stroke='#FFD23F', stroke_width=8, opacity=0.9),
             top_gloss(s, px, py, pw, ph, 60, alpha=0.45, depth=0.45)]
    for x, y, r in [(120, 70, 34), (770, 60, 28), (80, 300, 24), (800, 310, 30), (440, 40, 26)]:
        parts.append(draw_star(s, x, y, r, GOLD, sparkle=False))
    for x, y, r in [(220, 40, 14), (660, 340, 16), (30, 180, 12), (850, 180, 12)]:
        parts.append(path(sparkle_d(x, y, r, 0.18), WHITE))
    return parts


def countdown_badge():
    s = Svg(280, 280)
    c = 140
    s.add(glow_circle(s, c, c, 140, '#FFF0A0', alpha=0.5, inner=0.6))
    scallop = star_d(c, c, 14, 118, 104)
    s.add(shadow_path(scallop, dy=8, blur=6, alpha=0.1, layers=3))
    s.add(rounded_poly(scallop, '#C45A0A', 8, transform='translate(0 7)'))
    s.add(rounded_poly(scallop, s.lin([(0, '#FFC44A'), (1, '#FF7A1F')]), 8))
    s.add(circle(c, c + 4, 86, '#B8540A', opacity=0.6))
    s.add(circle(c, c, 86, s.lin([(0, '#FFFFFF'), (1, '#FFEFD6')])))
    s.add(ellipse(c, c - 52, 62, 26, s.lin([(0, WHITE, 0.8), (1, WHITE, 0)])))
    return s


def clover_leaf(cx, cy, size, angle, fill):
    return path(heart_d(cx, cy - size * 0.95, size), fill,
                transform='rotate(%s %s %s)' % (num(angle), num(cx), num(cy)))


def lucky_charm():
    s = Svg(160, 160)
    s.add(disc3d(s, 80, 76, 66, '#2FB84A', lip=6, gloss=False))
    s.add(circle(80, 76, 56, s.lin([(0, '#EFFFF0'), (1, '#C9F2CF')])))
    s.add(path('M80 80C86 100 92 112 104 122', 'none', stroke='#1E8A34', stroke_width=7, stroke_linecap='round'))
    for a in (0, 90, 180, 270):
        s.add(clover_leaf(80, 80, 22, a + 45, '#1E8A34'))
    for a in (0, 90, 180, 270):
        s.add(g(clover_leaf(80, 76, 20, a + 45, s.lin([(0, '#7BE38A'), (1, '#2FB84A')]))))
    s.add(circle(80, 76, 6, '#C9F2CF'))
    s.add(ellipse(80, 36, 46, 18, s.lin([(0, WHITE, 0.6), (1, WHITE, 0)])))
    s.add(path(sparkle_d(124, 28, 12, 0.18), '#FFE27A'))
    return s


def round_button(base, glyph):
    def make():
        s = Svg(150, 150)
        s.add(disc3d(s, 75, 70, 62, base, lip=7))
        s.add(g(glyph(s), transform=None))
        return s
    return make


def glyph_shadowed(parts):
    """White glyph parts with a soft dark copy beneath."""
    return [g(parts, transform='translate(0 4)', opacity=0.22, fill='#24124A'), g(parts)]


def pause_glyph(s):
    bars = [rect(50, 44, 18, 54, 9, WHITE), rect(82, 44, 18, 54, 9, WHITE)]
    return [g([rect(50, 48, 18, 54, 9, '#24124A'), rect(82, 48, 18, 54, 9, '#24124A')], opacity=0.25)] + bars


def plus_minus_glyph(plus):
    def draw(s):
        d = 'M48 70H102' + ('M75 43V97' if plus else '')
        return [path(d, 'none', stroke='#24124A', stroke_width=18, stroke_linecap='round', opacity=0.25,
                     transform='translate(0 4)'),
                path(d, 'none', stroke=WHITE, stroke_width=18, stroke_linecap='round')]
    return draw


def tally(base):
    def make():
        s = Svg(300, 130)
        x, y, w, h, r = 8, 10, 284, 100, 50
        s.add(shadow_rrect(x, y, w, h, r, dy=6, blur=6, alpha=0.07, layers=3))
        s.add(rect(x, y + 6, w, h, r, '#2E1670', opacity=0.35))
        s.add(rect(x, y, w, h, r, s.lin([(0, '#FFFFFF'), (1, '#F1EAFF')])))
        s.add(rect(x + 100, y + 22, w - 124, h - 44, 28, '#E2D7F7'))
        s.add(disc3d(s, 62, 58, 50, base, lip=5))
        return s
    return make


# --------------------------------------------------------------------------- ui


def pill_button(base):
    def make():
        s = Svg(420, 150)
        x, y, w, h = 10, 8, 400, 122
        r = h / 2
        s.add(shadow_rrect(x, y, w, h, r, dy=10, blur=7, alpha=0.07, layers=4))
        s.add(raised_face(s, x, y, w, h, r, base, 10, pill=True))
        s.add(rect(x + 22, y + 8, w - 44, h * 0.42, h * 0.21, s.lin([(0, WHITE, 0.6), (1, WHITE, 0.05)])))
        s.add(ellipse(x + 44, y + 26, 14, 8, WHITE, opacity=0.55, transform='rotate(-20 %s %s)' % (x + 44, y + 26)))
        return s
    return make


def panel():
    s = Svg(920, 1240)
    x, y, w, h, r = 14, 10, 892, 1200, 64
    s.add(shadow_rrect(x, y, w, h, r, dy=14, blur=14, alpha=0.05, layers=5))
    s.add(rect(x, y + 12, w, h, r, '#C9B28E'))
    s.add(rect(x, y, w, h, r, s.lin([(0, '#FFFFFF'), (1, '#FFF1DA')])))
    s.add(rect(x + 22, y + 22, w - 44, h - 44, r - 18, s.lin([(0, '#FFF6E6'), (1, '#FCEBD0')])))
    s.add(rect(x + 22, y + 22, w - 44, 30, 15, s.lin([(0, '#C9A878', 0.25), (1, '#C9A878', 0)])))
    return s


def panel_header():
    s = Svg(760, 180)
    cx = 380
    for sx in (-1, 1):
        tail = pts_d([(cx + sx * 260, 56), (cx + sx * 370, 56), (cx + sx * 330, 102), (cx + sx * 370, 148),
                      (cx + sx * 260, 148)])
        s.add(rounded_poly(tail, BRAND_DEEP, 6, transform='translate(0 6)'))
        s.add(rounded_poly(tail, s.lin([(0, '#7E58EA'), (1, '#5230B4')]), 6))
        s.add(rounded_poly(pts_d([(cx + sx * 260, 148), (cx + sx * 296, 148), (cx + sx * 296, 166)]), '#2A1260', 3))
    px, py, pw, ph = 80, 14, 600, 134
    s.add(shadow_rrect(px, py, pw, ph, 40, dy=8, blur=6, alpha=0.07, layers=3))
    s.add(rect(px, py + 8, pw, ph, 40, BRAND_DEEP))
    s.add(rect(px, py, pw, ph, 40, s.lin([(0, '#9A78F5'), (0.5, BRAND), (1, '#5A34C0')])))
    s.add(top_gloss(s, px, py, pw, ph, 40, alpha=0.45, depth=0.45))
    return s


def close_glyph(s):
    d = 'M42 40L78 76M78 40L42 76'
    return [path(d, 'none', stroke='#24124A', stroke_width=15, stroke_linecap='round', opacity=0.25,
                 transform='translate(0 4)'),
            path(d, 'none', stroke=WHITE, stroke_width=15, stroke_linecap='round')]


def back_glyph(s):
    d = 'M78 58H42M58 38L38 58L58 78'
    return [path(d, 'none', stroke='#24124A', stroke_width=14, stroke_linecap='round', stroke_linejoin='round',
                 opacity=0.25, transform='translate(0 4)'),
            path(d, 'none', stroke=WHITE, stroke_width=14, stroke_linecap='round', stroke_linejoin='round')]


def small_round(base, glyph, size=120):
    def make():
        s = Svg(size, size)
        s.add(disc3d(s, 60, 57, 50, base, lip=6))
        s.add(glyph(s))
        return s
    return make


def checkbox(on):
    def make():
        s = Svg(120, 120)
        x, y, w, h, r = 10, 8, 100, 96, 28
        s.add(shadow_rrect(x, y, w, h, r, dy=6, blur=4, alpha=0.08, layers=3))
        if on:
            base = BUTTONS['green']
            s.add(raised_face(s, x, y, w, h, r, base, 7))
            s.add(top_gloss(s, x, y, w, h, r, alpha=0.5))
            d = 'M34 56L52 74L86 38'
            s.add(path(d, 'none', stroke='#1A6E2C', stroke_width=15, stroke_linecap='round', stroke_linejoin='round',
                       opacity=0.35, transform='translate(0 4)'))
            s.add(path(d, 'none', stroke=WHITE, stroke_width=15, stroke_linecap='round', stroke_linejoin='round'))
        else:
            s.add(rect(x, y + 6, w, h, r, '#BBA9DA'))
            s.add(rect(x, y, w, h, r, s.lin([(0, '#FFFFFF'), (1, '#F1EAFF')])))
            s.add(rect(x + 12, y + 12, w - 24, h - 24, r - 10, '#E0D4F5'))
            s.add(rect(x + 12, y + 12, w - 24, 22, 11, s.lin([(0, '#B9A6DE', 0.5), (1, '#B9A6DE', 0)])))
        return s
    return make


def slider_track():
    s = Svg(640, 64)
    s.add(rect(6, 12, 628, 44, 22, WHITE, opacity=0.6))
    s.add(rect(6, 8, 628, 44, 22, '#2E1670', opacity=0.75))
    s.add(rect(6, 8, 628, 16, 8, '#12062E', opacity=0.3))
    return s


def slider_fill():
    s = Svg(640, 64)
    base = BUTTONS['green']
    s.add(rect(10, 12, 620, 36, 18, dark(base, 0.2)))
    s.add(rect(10, 10, 620, 34, 17, s.lin([(0, light(base, 0.35)), (1, base)])))
    s.add(rect(22, 13, 596, 11, 5.5, WHITE, opacity=0.45))
    return s


def slider_knob():
    s = Svg(100, 100)
    s.add(soft_circle_shadow(s, 50, 48, 38, dy=6, blur=6, alpha=0.35))
    s.add(circle(50, 52, 38, '#BBA9DA'))
    s.add(circle(50, 48, 38, s.lin([(0, '#FFFFFF'), (1, '#EDE5FA')])))
    s.add(circle(50, 48, 16, s.lin([(0, '#E6DCF7'), (1, '#FFFFFF')])))
    s.add(ellipse(50, 26, 24, 10, WHITE, opacity=0.9))
    return s


def star_ui(filled):
    def make():
        s = Svg(120, 120)
        if filled:
            s.add(draw_star(s, 60, 62, 52, GOLD))
        else:
            d = star_d(60, 62, 5, 52, 25)
            s.add(rounded_poly(d, '#D9CCF2', 5, transform='translate(0 4)'))
            s.add(rounded_poly(d, '#8F79C4', 5))
            s.add(rounded_poly(star_d(60, 66, 5, 40, 19), '#6A52A8', 3))
        return s
    return make


def icon_frame(glyph):
    def make():
        s = Svg(96, 96)
        s.add(glyph(s))
        return s
    return make


def stroke_glyph(d, width=10, fill_parts=()):
    """Glyph from round strokes (and optional filled parts), white with a soft shadow."""
    def draw(s):
        out = []
        for col, op, t in (('#24124A', 0.28, 'translate(0 4)'), (WHITE, 1, None)):
            parts = [path(fd, col) for fd in fill_parts]
            if d:
                parts.append(path(d, 'none', stroke=col, stroke_width=width, stroke_linecap='round',
                                  stroke_linejoin='round'))
            out.append(g(parts, opacity=op if op != 1 else None, transform=t))
        return out
    return draw


SPEAKER = 'M16 38H30L50 20V76L30 58H16Z'
NOTE = circle_d(30, 70, 11) + circle_d(66, 62, 11) + 'M36 70V26L72 18V62H66V30L41 36V70Z'


def gear_d(cx, cy, ro, ri, teeth):
    pts = []
    for i in range(teeth):
        a = i * 360.0 / teeth
        for da, r in ((-12, ri), (-7, ro), (7, ro), (12, ri)):
            pts.append(polar(cx, cy, r, a + da))
    return pts_d(pts) + circle_d(cx, cy, ro * 0.38)


def settings_glyph(s):
    d = gear_d(48, 48, 38, 29, 8)
    return [path(d, '#24124A', fill_rule='evenodd', opacity=0.28, transform='translate(0 4)',
                 stroke='#24124A', stroke_width=4, stroke_linejoin='round'),
            path(d, WHITE, fill_rule='evenodd', stroke=WHITE, stroke_width=4, stroke_linejoin='round')]


def evenodd_glyph(d, extra=None):
    def draw(s):
        out = []
        for col, op, t in (('#24124A', 0.28, 'translate(0 4)'), (WHITE, None, None)):
            parts = [path(d, col, fill_rule='evenodd', stroke=col, stroke_width=3, stroke_linejoin='round')]
            if extra:
                parts += extra(col)
            out.append(g(parts, opacity=op, transform=t))
        return out
    return draw


def gallery_extra(col):
    # The picture inside the frame is drawn in the background colour's place.
    return [path(pts_d([(24, 68), (40, 46), (52, 60), (60, 52), (72, 68)]), col, stroke=col, stroke_width=4,
                 stroke_linejoin='round'),
            circle(64, 34, 6, col)]


GALLERY = rrect_d(12, 18, 72, 60, 12) + rrect_d(20, 26, 56, 44, 6)
HOME = pts_d([(48, 14), (84, 46), (74, 46), (74, 80), (56, 80), (56, 60), (40, 60), (40, 80), (22, 80), (22, 46),
              (12, 46)])
QUESTION = 'M32 34C32 22 40 15 49 15C59 15 66 22 66 31C66 40 60 43 55 47C51 50 49 52 49 58'


def music_off_glyph(s):
    note = stroke_glyph(None, 8, [NOTE])(s)
    cross = stroke_glyph('M64 58L84 78M84 58L64 78', 8)(s)
    return [g(note, transform='translate(-8 -8) scale(0.82)')] + cross


def icon_glyphs():
    waves = 'M62 34C68 40 68 56 62 62M72 24C84 36 84 60 72 72'
    return {
        'icon_sound': ('sound on (speaker with waves)', stroke_glyph(waves, 8, [SPEAKER])),
        'icon_sound_off': ('sound off', stroke_glyph('M62 36L82 60M82 36L62 60', 8, [SPEAKER])),
        'icon_music': ('music on (two notes)', stroke_glyph(None, 8, [NOTE])),
        'icon_music_off': ('music off', music_off_glyph),
        'icon_settings': ('settings (gear)', settings_glyph),
        'icon_help': ('help (question mark)', stroke_glyph(QUESTION, 12, [circle_d(49, 78, 7.5)])),
        'icon_gallery': ('gallery (framed picture)', evenodd_glyph(GALLERY, gallery_extra)),
        'icon_home': ('home (house)', stroke_glyph(None, 8, [HOME])),
    }


def coin_small():
    s = Svg(64, 64)
    s.add(g(draw_coin(s), transform=tr(s=0.64)))
    return s


# --------------------------------------------------------------------------- scenery


def cloud(cx, cy, w, fill, opacity=None):
    h = w * 0.32
    parts = [ellipse(cx, cy, w * 0.5, h * 0.5, fill), circle(cx - w * 0.18, cy - h * 0.35, h * 0.55, fill),
             circle(cx + w * 0.12, cy - h * 0.5, h * 0.7, fill)]
    return g(parts, opacity=opacity)


def hill_d(y, amp, phase, w=1080, bottom=1920, steps=8, rng=None):
    pts = []
    for i in range(steps + 1):
        x = -60 + (w + 120) * i / steps
        yy = y + amp * math.sin(phase + i * 1.3) + (rng.uniform(-amp * 0.3, amp * 0.3) if rng else 0)
        pts.append((x, yy))
    return smooth_open_d(pts) + 'L%s %sL-60 %sZ' % (num(w + 60), num(bottom), num(bottom))


def mountains_d(base_y, peaks, bottom=1920):
    """Peaks: list of (x, height); straight ridges joined at the base line."""
    pts = [(-60, base_y)]
    for i, (x, hgt) in enumerate(peaks):
        pts.append((x, base_y - hgt))
        if i + 1 < len(peaks):
            nx = peaks[i + 1][0]
            pts.append(((x + nx) / 2, base_y - min(hgt, peaks[i + 1][1]) * 0.45))
    pts.append((1140, base_y))
    return pts_d(pts + [(1140, bottom), (-60, bottom)])


def mountain_faces(base_y, peaks, fill, opacity=0.35):
    """Lit left faces of the peaks of mountains_d, for a bit of depth."""
    out = []
    for i, (x, hgt) in enumerate(peaks):
        left = peaks[i - 1] if i else (-60, 0)
        vx = (x + left[0]) / 2
        vy = base_y - min(hgt, left[1]) * 0.45 if i else base_y
        out.append(path(pts_d([(x, base_y - hgt), (vx, vy), (x - (x - vx) * 0.1, base_y)]), fill, opacity=opacity))
    return out


def snowcap_d(x, top, hgt, base_y, k=0.3):
    w = hgt * 0.62
    y = top + hgt * k
    return pts_d([(x, top), (x + w * k * 1.1, y), (x + w * k * 0.45, y - 10), (x, y + 8), (x - w * k * 0.5, y - 8),
                  (x - w * k * 1.05, y)])


def pine(x, y, h, fill):
    w = h * 0.42
    d = pts_d([(x, y - h), (x + w * 0.5, y - h * 0.55), (x + w * 0.28, y - h * 0.55), (x + w * 0.6, y - h * 0.15),
               (x + w * 0.1, y - h * 0.15), (x + w * 0.1, y), (x - w * 0.1, y), (x - w * 0.1, y - h * 0.15),
               (x - w * 0.6, y - h * 0.15), (x - w * 0.28, y - h * 0.55), (x - w * 0.5, y - h * 0.55)])
    return rounded_poly(d, fill, 3)


def sun(s, cx, cy, r, core='#FFF6C8', glow='#FFE27A'):
    return [glow_circle(s, cx, cy, r * 3.2, glow, alpha=0.55, inner=0.15),
            circle(cx, cy, r, s.rad([(0, core), (1, '#FFD95A')]))]


def flowers(rng, n, y0, y1, cols):
    out = []
    for _ in range(n):
        x, y = rng.uniform(20, 1060), rng.uniform(y0, y1)
        r = 5 + 9 * (y - y0) / max(1, (y1 - y0))
        col = rng.choice(cols)
        petals = [circle(*polar(x, y, r, a), r * 0.75, col) for a in range(0, 360, 72)]
        out.append(g(petals + [circle(x, y, r * 0.6, '#FFE27A')]))
    return out


def stars_field(rng, n, y1, big=0.1):
    out = []
    for _ in range(n):
        x, y = rng.uniform(0, 1080), rng.uniform(0, y1) ** 1.0
        if rng.random() < big:
            out.append(path(sparkle_d(x, y, rng.uniform(8, 16), 0.16), WHITE, opacity=num(rng.uniform(0.7, 1))))
        else:
            out.append(circle(x, y, rng.uniform(1.5, 3.6), WHITE, opacity=num(rng.uniform(0.35, 0.95))))
    return out


def aurora(s, y, amp, cols, seed):
    rng = random.Random(seed)
    out = []
    for k, col in enumerate(cols):
        pts = [(-80 + 1240 * i / 7, y + k * 60 + amp * math.sin(i * 1.1 + k + rng.uniform(0, 0.6)))
               for i in range(8)]
        top = smooth_open_d(pts)
        lower = [(x, yy + 260 + 40 * math.sin(i * 0.9 + k)) for i, (x, yy) in enumerate(pts)][::-1]
        d = top + 'L' + ' L'.join('%s %s' % (num(a), num(b)) for a, b in lower) + 'Z'
        fill = s.lin([(0, col, 0), (0.35, col, 0.55), (1, col, 0)], x1=0, y1=0, x2=0, y2=1)
        out.append(path(d, fill))
    return out


def sky(s, stops):
    return rect(0, 0, 1080, 1920, 0, s.lin(stops))


def land1_round():
    s = Svg(1080, 1920)
    rng = random.Random(11)
    s.add(sky(s, [(0, '#7CCBFF'), (0.45, '#BDE7FF'), (0.62, '#FFF1CF'), (1, '#FFE4B0')]))
    s.add(sun(s, 820, 230, 90))
    for x, y, w in [(200, 260, 360), (760, 470, 300), (430, 620, 240), (980, 160, 220)]:
        s.add(cloud(x, y, w, WHITE, opacity=0.85))
    s.add(path(hill_d(1280, 40, 0.3, rng=rng), s.lin([(0, '#B5E6A0'), (1, '#8FD48A')])))
    s.add(path(hill_d(1420, 55, 1.8, rng=rng), s.lin([(0, '#8ED879'), (1, '#5FBF62')])))
    s.add(path(hill_d(1600, 45, 3.1, rng=rng), s.lin([(0, '#6CCB5F'), (1, '#3FA84F')])))
    s.add(flowers(rng, 26, 1640, 1900, ['#FFFFFF', '#FF9CC8', '#FFE27A']))
    return s


def land2_round():
    s = Svg(1080, 1920)
    rng = random.Random(23)
    s.add(sky(s, [(0, '#140B3A'), (0.4, '#2A2A7A'), (0.7, '#2F5E9E'), (1, '#4A8FC2')]))
    s.add(stars_field(rng, 90, 1100))
    s.add(aurora(s, 300, 70, ['#3DFFB5', '#5AD8FF', '#B07CFF'], 5))
    s.add(circle(210, 240, 70, s.rad([(0, '#FFFFFF'), (1, '#DDE6FF')])))
    s.add(glow_circle(s, 210, 240, 200, '#BFD4FF', alpha=0.35, inner=0.3))
    peaks = [(90, 420), (330, 560), (600, 470), (860, 600), (1060, 430)]
    s.add(path(mountains_d(1500, peaks), s.lin([(0, '#7F9BD6'), (1, '#3A4E96')])))
    s.add(mountain_faces(1500, peaks, '#FFFFFF', 0.16))
    for x, hgt in peaks:
        s.add(rounded_poly(snowcap_d(x, 1500 - hgt, hgt, 1500), '#F2F6FF', 4))
    s.add(path(hill_d(1620, 30, 0.7), s.lin([(0, '#DDE8FF'), (1, '#B4C8F2')])))
    for i in range(11):
        x = 40 + i * 100 + rng.uniform(-20, 20)
        s.add(pine(x, 1700 + rng.uniform(-10, 30), rng.uniform(120, 190), '#1F3F6E'))
    s.add(path(hill_d(1780, 25, 2.2), s.lin([(0, '#F4F8FF'), (1, '#CFDDF8')])))
    return s


def vignette():
    s = Svg(1080, 1920)
    s.add(rect(0, 0, 1080, 1920, 0, s.rad([(0, '#12062E', 0), (0.62, '#12062E', 0), (1, '#12062E', 0.5)],
                                          cx=0.5, cy=0.5, r=0.72)))
    return s


# Menu scenes: richer than the round backgrounds since nothing covers them.


def menu_meadow():
    s = Svg(1080, 1920)
    rng = random.Random(101)
    s.add(sky(s, [(0, '#5DB8FF'), (0.5, '#B8E4FF'), (0.66, '#FFF3D1'), (1, '#FFE6B5')]))
    s.add(sun(s, 540, 560, 120))
    rays = ''.join(pts_d([(540, 560), polar(540, 560, 1400, a - 4), polar(540, 560, 1400, a + 4)])
                   for a in range(0, 360, 20))
    s.add(path(rays, s.rad([(0, '#FFFFFF', 0.4), (1, '#FFFFFF', 0)], cx=540, cy=560, r=1100, user=True)))
    for x, y, w in [(180, 300, 380), (880, 380, 320), (320, 760, 260), (840, 860, 220), (560, 160, 260)]:
        s.add(cloud(x, y, w, WHITE, opacity=0.92))
    s.add(path(hill_d(1080, 60, 0.2, rng=rng), s.lin([(0, '#C4ECB0'), (1, '#9EDB8F')])))
    s.add(path(hill_d(1240, 70, 2.0, rng=rng), s.lin([(0, '#9ADF82'), (1, '#6BC765')])))
    # A few round trees on the middle hill.
    for x, y, r in [(150, 1190, 70), (250, 1210, 55), (880, 1170, 80), (980, 1200, 60)]:
        s.add(rect(x - 10, y, 20, 80, 8, '#8A5A32'))
        s.add(circle(x, y, r, s.lin([(0, '#6FD36A'), (1, '#2F9E44')])))
        s.add(ellipse(x - r * 0.3, y - r * 0.4, r * 0.4, r * 0.25, WHITE, opacity=0.3))
    s.add(path(hill_d(1460, 60, 3.4, rng=rng), s.lin([(0, '#6FCF5E'), (1, '#3FA84F')])))
    s.add(path(hill_d(1720, 40, 1.0, rng=rng), s.lin([(0, '#58BE52'), (1, '#2E9444')])))
    # A winding path from the front up to the far hills.
    s.add(path('M380 1920C420 1800 660 1760 620 1640C590 1560 520 1540 530 1470L556 1470C560 1530 640 1560 '
               '668 1640C710 1770 560 1830 600 1920Z', s.lin([(0, '#FFE9B8'), (1, '#F2C47C')])))
    s.add(flowers(rng, 60, 1500, 1900, ['#FFFFFF', '#FF9CC8', '#FFE27A', '#FF7884']))
    return s


def menu_beach():
    s = Svg(1080, 1920)
    rng = random.Random(202)
    s.add(sky(s, [(0, '#FF9E7A'), (0.35, '#FFC98F'), (0.55, '#FFE9B8'), (0.56, '#3EC6E0'), (0.72, '#1E9FD0'),
                  (0.73, '#1E9FD0'), (1, '#1E9FD0')]))
    s.add(sun(s, 720, 900, 130, core='#FFFBE0', glow='#FFD27A'))
    for x, y, w in [(240, 420, 340), (860, 300, 280), (520, 640, 220)]:
        s.add(cloud(x, y, w, '#FFF6EC', opacity=0.9))
    # Sea with sun glitter.
    s.add(rect(0, 1075, 1080, 845, 0, s.lin([(0, '#5AD4EA'), (1, '#1C8FC8')])))
    for i in range(14):
        y = 1100 + i * 26
        w = 60 + i * 18
        s.add(rect(720 - w / 2 + rng.uniform(-30, 30), y, w, 8, 4, '#FFF3C0', opacity=num(0.7 - i * 0.04)))
    for i in range(6):
        s.add(path(smooth_open_d([(x, 1260 + i * 60 + 8 * math.sin(x / 60 + i)) for x in range(-40, 1141, 90)]),
                   'none', stroke=WHITE, stroke_width=5, stroke_linecap='round', opacity=0.25))
    # Sand and foam.
    sand = hill_d(1560, 50, 0.8)
    s.add(path(sand, WHITE, opacity=0.7, transform='translate(0 -18)'))
    s.add(path(sand, s.lin([(0, '#FFE7B3'), (1, '#F2C27A')])))
    # Palm trees.
    for x, y, h, lean in [(130, 1640, 520, 14), (950, 1700, 460, -12)]:
        top = (x + lean * 6, y - h)
        trunk = 'M%s %sQ%s %s %s %s' % tuple(num(v) for v in (x, y, x + lean * 5, y - h * 0.5, top[0], top[1]))
        s.add(path(trunk, 'none', stroke='#A8683A', stroke_width=34, stroke_linecap='round'))
        s.add(path(trunk, 'none', stroke='#C98A50', stroke_width=18, stroke_linecap='round',
                   stroke_dasharray='26 18'))
        for a in range(-196, 30, 26):
            ex, ey = polar(top[0], top[1], 230, a)
            mx, my = polar(top[0], top[1], 130, a - 14)
            leaf = ('M%s %sQ%s %s %s %sQ%s %s %s %sZ' % tuple(num(v) for v in (
                top[0], top[1], mx, my - 40, ex, ey, mx, my + 30, top[0], top[1])))
            s.add(path(leaf, s.lin([(0, '#5FD66A'), (1, '#1F9E4A')])))
        for dx in (-16, 14):
            s.add(circle(top[0] + dx, top[1] + 18, 17, '#7A4A26'))
    for _ in range(10):
        x, y = rng.uniform(240, 860), rng.uniform(1700, 1880)
        s.add(path(star_d(x, y, 5, 18, 8, rot=rng.uniform(0, 70)), '#FF8A6A', stroke='#FF8A6A', stroke_width=6,
                   stroke_linejoin='round', opacity=0.85))
    return s


def menu_snow():
    s = Svg(1080, 1920)
    rng = random.Random(303)
    s.add(sky(s, [(0, '#1A1550'), (0.35, '#3B3C9A'), (0.6, '#7A8FE0'), (0.75, '#C7B8F0'), (1, '#E8E2FF')]))
    s.add(stars_field(rng, 70, 700))
    s.add(aurora(s, 220, 90, ['#3DFFB5', '#6CF2FF'], 7))
    far = [(40, 620), (250, 780), (480, 650), (720, 860), (960, 700)]
    s.add(path(mountains_d(1350, far), s.lin([(0, '#B8C4F2'), (1, '#7A86D0')])))
    s.add(mountain_faces(1350, far, '#FFFFFF', 0.22))
    for x, hgt in far:
        s.add(rounded_poly(snowcap_d(x, 1350 - hgt, hgt, 1350, 0.28), '#FFFFFF', 4))
    near = [(-20, 380), (200, 460), (540, 340), (820, 500), (1100, 420)]
    s.add(path(mountains_d(1560, near), s.lin([(0, '#8FA2E6'), (1, '#4E5FB4')])))
    s.add(mountain_faces(1560, near, '#FFFFFF', 0.18))
    for x, hgt in near:
        s.add(rounded_poly(snowcap_d(x, 1560 - hgt, hgt, 1560, 0.33), '#F4F7FF', 4))
    s.add(path(hill_d(1640, 30, 0.4), s.lin([(0, '#E8EEFF'), (1, '#BFCDF5')])))
    for i in range(14):
        x = -10 + i * 80 + rng.uniform(-15, 15)
        s.add(pine(x, 1730 + rng.uniform(-10, 30), rng.uniform(140, 220), '#23477A'))
        s.add(rounded_poly(pts_d([(x, 1730 - 150), (x + 18, 1730 - 118), (x - 18, 1730 - 118)]), '#F4F7FF', 3,
                           opacity=0.8))
    s.add(path(hill_d(1800, 25, 2.6), s.lin([(0, '#FFFFFF'), (1, '#D5E0FA')])))
    for _ in range(90):
        s.add(circle(rng.uniform(0, 1080), rng.uniform(0, 1920), rng.uniform(2, 6), WHITE,
                     opacity=num(rng.uniform(0.4, 0.9))))
    return s


def crescent_d(ax, ay, ar, bx, by, br):
    """Disc A with disc B bitten out of it, as one outline."""
    dx, dy = bx - ax, by - ay
    d = math.hypot(dx, dy)
    a = (ar * ar - br * br + d * d) / (2 * d)
    h = math.sqrt(ar * ar - a * a)
    mx, my = ax + a * dx / d, ay + a * dy / d
    p1 = (mx + h * dy / d, my - h * dx / d)
    p2 = (mx - h * dy / d, my + h * dx / d)
    return 'M%s %sA%s %s 0 1 0 %s %sA%s %s 0 0 1 %s %sZ' % tuple(num(v) for v in (
        p1[0], p1[1], ar, ar, p2[0], p2[1], br, br, p1[0], p1[1]))


def menu_night():
    s = Svg(1080, 1920)
    rng = random.Random(404)
    s.add(sky(s, [(0, '#0B0726'), (0.45, '#24135E'), (0.75, '#4A2A8E'), (1, '#6A3FB8')]))
    s.add(stars_field(rng, 150, 1300, big=0.14))
    s.add(aurora(s, 420, 80, ['#B07CFF', '#FF7AD9', '#5AD8FF'], 9))
    s.add(glow_circle(s, 780, 360, 320, '#CFC4FF', alpha=0.4, inner=0.2))
    s.add(path(crescent_d(780, 360, 110, 826, 330, 96), s.rad([(0, '#FFFFFF'), (1, '#E4DDFF')])))
    s.add(path(hill_d(1400, 70, 0.9), s.lin([(0, '#3A2A86'), (1, '#24175E')])))
    # Glowing crystals on the hill.
    for x, y, h, col in [(170, 1430, 200, '#7CE7FF'), (250, 1450, 130, '#B07CFF'), (880, 1420, 230, '#FF8AE0'),
                         (960, 1460, 140, '#7CE7FF'), (560, 1500, 110, '#B07CFF')]:
        s.add(glow_circle(s, x, y - h * 0.45, h * 0.9, col, alpha=0.45, inner=0.2))
        d = pts_d([(x, y - h), (x + h * 0.22, y - h * 0.7), (x + h * 0.16, y), (x - h * 0.16, y),
                   (x - h * 0.22, y - h * 0.7)])
        s.add(rounded_poly(d, s.lin([(0, light(col, 0.6)), (1, dark(col, 0.2))]), 3))
        s.add(path(pts_d([(x, y - h), (x + h * 0.22, y - h * 0.7), (x + h * 0.02, y - h * 0.1)]), WHITE,
                   opacity=0.35))
    s.add(path(hill_d(1600, 50, 2.3), s.lin([(0, '#2E1F72'), (1, '#1A1048')])))
    # Glowing mushrooms and fireflies in front.
    for x, y, r in [(320, 1700, 46), (400, 1730, 30), (760, 1690, 54), (680, 1740, 28)]:
        s.add(glow_circle(s, x, y - r, r * 2.4, '#FF9AE8', alpha=0.35, inner=0.2))
        s.add(rect(x - r * 0.22, y - r * 0.6, r * 0.44, r * 1.2, r * 0.2, '#E9DDFF'))
        s.add(path('M%s %sA%s %s 0 0 1 %s %sZ' % tuple(num(v) for v in (x - r, y - r * 0.5, r, r * 0.8, x + r,
                                                                     y - r * 0.5)),
                   s.lin([(0, '#FF9AE8'), (1, '#C048B8')])))
        s.add(circle(x - r * 0.4, y - r * 0.95, r * 0.14, WHITE, opacity=0.8))
        s.add(circle(x + r * 0.3, y - r * 1.05, r * 0.1, WHITE, opacity=0.8))
    s.add(path(hill_d(1820, 30, 0.1), '#140A38'))
    for _ in range(30):
        x, y = rng.uniform(0, 1080), rng.uniform(1300, 1880)
        s.add(glow_circle(s, x, y, rng.uniform(10, 20), '#FFF3A0', alpha=0.8, inner=0.15))
    return s


MENUS = [('Set1', 'first land: meadow on a sunny morning', menu_meadow),
         ('Set2', 'first land: beach at golden hour', menu_beach),
         ('Set3', 'second land: snow peaks under an aurora', menu_snow),
         ('Set4', 'second land: moonlit crystal hill', menu_night)]


# --------------------------------------------------------------------------- cover transition


def cover_star():
    s = Svg(1080, 1080)
    d = star_d(540, 560, 5, 520, 260)
    s.add(rounded_poly(d, s.rad([(0, '#9A78F5'), (0.6, BRAND), (1, BRAND_DEEP)], cx=540, cy=540, r=560, user=True),
                       40))
    return s


def cover_circle():
    s = Svg(1080, 1080)
    s.add(circle(540, 540, 540, s.rad([(0, '#9A78F5'), (0.7, BRAND), (1, BRAND_DEEP)])))
    return s


def cover_wipe():
    """Tall sheet with a bubbly leading edge; slide it up over the screen."""
    s = Svg(1080, 2400)
    fill = s.lin([(0, '#9A78F5'), (0.3, BRAND), (1, BRAND_DEEP)], x1=0, y1=0, x2=0, y2=2400, user=True)
    bubbles = [circle(x, 240 + 40 * math.sin(x / 97.0), 120 + 30 * math.cos(x / 61.0), fill)
               for x in range(-40, 1161, 150)]
    s.add(bubbles)
    s.add(rect(0, 240, 1080, 2160, 0, fill))
    for x in range(35, 1080, 150):
        s.add(circle(x, 130 + 30 * math.sin(x / 70.0), 26 + 10 * math.cos(x / 50.0), '#9A78F5', opacity=0.9))
    return s


# --------------------------------------------------------------------------- results screen
# Stat cards are reward tiles: a glossy tile in the reward's colour with a
# soft sunburst behind the icon (the icon is a separate sprite so one tile
# builder serves every reward), the amount over the tile's lower half and a
# cream caption plate at the foot.

STAT_CARDS = [('bingos', PICKUPS['instant_bingo']), ('keys', '#8A5CF0'), ('puzzle', PICKUPS['puzzle']),
              ('coins', '#F7B52C'), ('land', PICKUPS['land_token'])]


def sunburst(s, cx, cy, r, n, color, alpha):
    """Wedges that fade out towards radius r (no clipping needed)."""
    fill = s.rad([(0, color, alpha), (0.55, color, alpha * 0.6), (1, color, 0)], cx=cx, cy=cy, r=r, user=True)
    d = ''
    for i in range(n):
        a0 = 360.0 * i / n
        a1 = a0 + 360.0 / n * 0.5
        p0, p1 = polar(cx, cy, r, a0), polar(cx, cy, r, a1)
        d += 'M%s %sL%s %sL%s %sZ' % (num(cx), num(cy), num(p0[0]), num(p0[1]), num(p1[0]), num(p1[1]))
    return path(d, fill)


def stat_card(base):
    def make():
        s = Svg(400, 440)
        x, y, w, h, r = 10, 8, 380, 420, 46
        s.add(shadow_rrect(x, y, w, h, r, dy=10, blur=9, alpha=0.07, layers=4))
        s.add(rect(x, y + 10, w, h, r, dark(base, 0.38)))
        s.add(rect(x, y, w, h, r, s.lin([(0, light(base, 0.42)), (0.55, base), (1, dark(base, 0.12))])))
        s.add(rect(x + 10, y + 10, w - 20, h - 20, r - 10, 'none', stroke=WHITE, stroke_width=4, opacity=0.45))
        s.add(sunburst(s, 200, 150, 136, 18, WHITE, 0.42))
        s.add(glow_circle(s, 200, 150, 104, light(base, 0.75), alpha=0.85, inner=0.35))
        s.add(top_gloss(s, x, y, w, h * 0.5, r, alpha=0.35, depth=0.7))
        # Caption plate.
        px, py, pw, ph = 34, 340, 332, 70
        s.add(rect(px, py + 5, pw, ph, 35, dark(base, 0.3), opacity=0.55))
        s.add(rect(px, py, pw, ph, 35, s.lin([(0, '#FFFFFF'), (1, CREAM)])))
        for sx, sy, sr in ((58, 54, 16), (346, 70, 11), (332, 258, 13), (70, 236, 9)):
            s.add(path(sparkle_d(sx, sy, sr, 0.18), WHITE, opacity=0.9))
        return s
    return make


def bingo_icon():
    s = Svg(200, 200)
    s.add(draw_bingo_medal(s, 100, 100, 86, '#FF8A3D', rays=False))
    return s


def results_panel():
    """Cream panel in a brand frame with gold corner studs."""
    s = Svg(960, 1300)
    x, y, w, h, r = 14, 10, 932, 1260, 70
    s.add(shadow_rrect(x, y, w, h, r, dy=16, blur=16, alpha=0.05, layers=5))
    s.add(rect(x, y + 14, w, h, r, BRAND_DEEP))
    s.add(rect(x, y, w, h, r, s.lin([(0, '#9A78F5'), (0.4, BRAND), (1, '#5230B4')])))
    s.add(top_gloss(s, x, y, w, 260, r, alpha=0.35, depth=0.6))
    ix, iy, iw, ih = x + 26, y + 26, w - 52, h - 52
    s.add(rect(ix, iy, iw, ih, r - 22, GOLD_DEEP))
    s.add(rect(ix + 5, iy + 5, iw - 10, ih - 10, r - 26, s.lin([(0, '#FFFFFF'), (0.25, '#FFF6E6'), (1, '#FCEBD0')])))
    s.add(rect(ix + 5, iy + 5, iw - 10, 34, 17, s.lin([(0, '#C9A878', 0.3), (1, '#C9A878', 0)])))
    for cx, cy in ((x + 26, y + 26), (x + w - 26, y + 26), (x + 26, y + h - 26), (x + w - 26, y + h - 26)):
        s.add(disc3d(s, cx, cy, 22, GOLD, lip=4))
    return s


def results_glow():
    """Gold burst with little stars, behind the results title."""
    s = Svg(1000, 560)
    s.add(sunburst(s, 500, 300, 470, 24, '#FFE38A', 0.75))
    s.add(glow_circle(s, 500, 300, 300, '#FFF3C4', alpha=0.8, inner=0.25))
    for cx, cy, rr, rot in ((140, 150, 34, -14), (860, 140, 30, 12), (90, 400, 22, 8), (915, 395, 25, -10),
                            (250, 60, 18, 20), (760, 48, 20, -6)):
        s.add(g(draw_star(s, cx, cy, rr, GOLD, outline=True, sparkle=False), transform='rotate(%d %d %d)' % (rot, cx, cy)))
    for sx, sy, sr in ((330, 90, 16), (680, 110, 14), (40, 270, 12), (960, 270, 12)):
        s.add(path(sparkle_d(sx, sy, sr, 0.18), WHITE))
    return s


def next_button():
    """Green pill with a round arrow badge at its right end; the word comes from the font."""
    base = BUTTONS['green']
    s = Svg(560, 170)
    x, y, w, h = 10, 8, 540, 140
    r = h / 2
    s.add(shadow_rrect(x, y, w, h, r, dy=12, blur=8, alpha=0.07, layers=4))
    s.add(raised_face(s, x, y, w, h, r, base, 12, pill=True))
    s.add(rect(x + 24, y + 9, w - 48, h * 0.42, h * 0.21, s.lin([(0, WHITE, 0.6), (1, WHITE, 0.05)])))
    cx, cy = x + w - 72, y + h / 2
    s.add(circle(cx, cy + 4, 50, dark(base, 0.3)))
    s.add(circle(cx, cy, 50, s.lin([(0, WHITE), (1, '#E6F7EA')])))
    d = 'M%s %sL%s %sL%s %s' % (num(cx - 14), num(cy - 24), num(cx + 14), num(cy), num(cx - 14), num(cy + 24))
    s.add(path(d, 'none', stroke=dark(base, 0.25), stroke_width=16, stroke_linecap='round', stroke_linejoin='round',
               opacity=0.35, transform='translate(0 4)'))
    s.add(path(d, 'none', stroke=dark(base, 0.1), stroke_width=16, stroke_linecap='round', stroke_linejoin='round'))
    return s


# House ads: the studio's other games, for the results screen's (developer
# only) house-ad panel. Pictures without words; the names come from the font.

def gem(s, cx, cy, r, base, kind):
    out = [circle(cx, cy + r * 0.12, r * 1.02, dark(base, 0.4), opacity=0.35)]
    fill = s.lin([(0, light(base, 0.45)), (0.6, base), (1, dark(base, 0.2))])
    if kind == 'round':
        out.append(circle(cx, cy, r, fill))
    elif kind == 'diamond':
        out.append(rounded_poly(pts_d(regular_pts(cx, cy, 4, r * 1.12, rot=-90)), fill, r * 0.12))
    elif kind == 'star':
        out.append(rounded_poly(star_d(cx, cy, 5, r * 1.12, r * 0.55), fill, r * 0.08))
    elif kind == 'heart':
        out.append(path(heart_d(cx, cy, r * 0.95), fill))
    else:
        out.append(rounded_poly(pts_d(regular_pts(cx, cy, 6, r * 1.05, rot=0)), fill, r * 0.1))
    out.append(ellipse(cx - r * 0.3, cy - r * 0.4, r * 0.32, r * 0.18, WHITE, opacity=0.7,
                       transform='rotate(-30 %s %s)' % (num(cx - r * 0.3), num(cy - r * 0.4))))
    return out


GEM_KINDS = [('round', '#F2494F'), ('diamond', '#2F9BEA'), ('star', '#FFC93C'), ('heart', '#E8399E'),
             ('hex', '#3CC45A')]


def ad_frame(s, w, h, r, top, bottom):
    s.add(rect(0, 0, w, h, r, s.lin([(0, top), (1, bottom)])))
    s.add(rect(8, 8, w - 16, h - 16, r - 8, 'none', stroke=WHITE, stroke_width=6, opacity=0.5))


def house_ad_gardenmatch():
    s = Svg(840, 480)
    ad_frame(s, 840, 480, 48, '#8FD7FF', '#B9F0C0')
    for cx, cy, rr in ((110, 90, 50), (170, 80, 40), (700, 70, 44), (750, 90, 34)):
        s.add(circle(cx, cy, rr, WHITE, opacity=0.85))
    s.add(path('M0 360Q210 300 420 350T840 330V432Q840 480 792 480H48Q0 480 0 432Z', '#5DBB63'))
    bx, by, bw, bh = 190, 120, 460, 300
    s.add(rect(bx, by + 10, bw, bh, 36, '#7A4A22'))
    s.add(rect(bx, by, bw, bh, 36, s.lin([(0, '#C98B4F'), (1, '#A8692F')])))
    s.add(rect(bx + 18, by + 18, bw - 36, bh - 36, 24, '#FFF1DA', opacity=0.9))
    rnd = random.Random(7)
    for row in range(3):
        for col in range(5):
            kind, base = GEM_KINDS[(row * 2 + col * 3 + rnd.randint(0, 1)) % 5]
            s.add(gem(s, bx + 70 + col * 80, by + 68 + row * 82, 30, base, kind))
    for x, y, rot in ((120, 380, -30), (730, 390, 25)):
        s.add(path('M0 0Q40 -50 90 -10Q40 20 0 0Z', '#2E9A49', transform='translate(%d %d) rotate(%d)' % (x, y, rot)))
    s.add(path(sparkle_d(640, 120, 22, 0.18), WHITE))
    s.add(path(sparkle_d(205, 130, 16, 0.18), WHITE))
    return s


def house_ad_gardenmatch_icon():
    s = Svg(200, 200)
    s.add(rect(6, 10, 188, 184, 44, '#2B8D41'))
    s.add(rect(6, 6, 188, 184, 44, s.lin([(0, '#8FE39B'), (1, '#3CC45A')])))
    for (cx, cy), (kind, base) in zip(((66, 66), (134, 66), (66, 134), (134, 134)), GEM_KINDS):
        s.add(gem(s, cx, cy, 30, base, kind))
    s.add(top_gloss(s, 6, 6, 188, 184, 44, alpha=0.35, depth=0.45))
    return s


def playing_card(s, cx, cy, rot, suit, colour):
    w, h = 170, 240
    parts = [rect(-w / 2 + 4, -h / 2 + 8, w, h, 18, '#0F3D24', opacity=0.35),
             rect(-w / 2, -h / 2, w, h, 18, s.lin([(0, WHITE), (1, '#F4EEE2')])),
             rect(-w / 2 + 10, -h / 2 + 10, w - 20, h - 20, 12, 'none', stroke=colour, stroke_width=3, opacity=0.4)]
    if suit == 'heart':
        parts.append(path(heart_d(0, 4, 46), colour))
    elif suit == 'diamond':
        parts.append(rounded_poly(pts_d([(0, -62), (44, 0), (0, 62), (-44, 0)]), colour, 6))
    elif suit == 'club':
        parts += [circle(0, -26, 26, colour), circle(-26, 12, 26, colour), circle(26, 12, 26, colour),
                  path('M-12 58L0 20L12 58Z', colour)]
    else:
        parts += [path(heart_d(0, -6, 44), colour, transform='rotate(180 0 -6)'), path('M-14 58L0 16L14 58Z', colour)]
    for sx, sy, k in ((-w / 2 + 26, -h / 2 + 30, 1), (w / 2 - 26, h / 2 - 30, -1)):
        parts.append(circle(sx, sy, 11, colour, opacity=0.85))
    return g(parts, transform='translate(%s %s) rotate(%s)' % (num(cx), num(cy), num(rot)))


def house_ad_cozysolitaire():
    s = Svg(840, 480)
    ad_frame(s, 840, 480, 48, '#2E9A5A', '#13643A')
    s.add(glow_circle(s, 420, 250, 330, '#7BE0A2', alpha=0.55, inner=0.2))
    for i, (suit, col) in enumerate((('club', '#2A2440'), ('heart', '#F2494F'), ('spade', '#2A2440'), ('diamond', '#F2494F'))):
        s.add(playing_card(s, 270 + i * 100, 250 + abs(i - 1.5) * 18, -24 + i * 16, suit, col))
    s.add(circle(700, 380, 62, '#E9D6B8'))
    s.add(circle(700, 372, 50, '#8A5A2B'))
    s.add(ellipse(688, 358, 20, 9, WHITE, opacity=0.4))
    s.add(path('M755 360Q800 372 760 405', 'none', stroke='#E9D6B8', stroke_width=12, stroke_linecap='round'))
    for x, y in ((110, 110), (140, 380), (740, 110)):
        s.add(path(sparkle_d(x, y, 18, 0.18), '#FFE38A'))
    return s


def house_ad_cozysolitaire_icon():
    s = Svg(200, 200)
    s.add(rect(6, 10, 188, 184, 44, '#0E4F2C'))
    s.add(rect(6, 6, 188, 184, 44, s.lin([(0, '#3DBA70'), (1, '#17744A')])))
    s.add(g([playing_card(s, 0, 0, -14, 'spade', '#2A2440'), playing_card(s, 40, 6, 12, 'heart', '#F2494F')],
            transform='translate(80 104) scale(0.55)'))
    s.add(top_gloss(s, 6, 6, 188, 184, 44, alpha=0.3, depth=0.45))
    return s


# --------------------------------------------------------------------------- catalogue


def catalogue():
    """(path under assets/sprites, builder, design size text, purpose) for every sprite."""
    items = []

    def add(rel, builder, purpose):
        items.append((rel, builder, purpose))

    for letter, hue, _ in COLUMNS:
        add('round/ball_%s.svg' % letter, ball(letter), 'called ball of column %s (%s); number on the white disc' %
            (letter, hue))
    add('round/ball_body.svg', ball_body, 'grey ball body for run-time tinting (`numberBallBackTints`)')
    add('round/ball_overlay.svg', ball_overlay, 'number disc and gloss drawn over a tinted ball_body')
    add('round/card.svg', card, 'card frame: rim, header plates for B I N G O, well for the 5 x 5 cells')
    add('round/card_flash.svg', card_flash, 'white card silhouette for the card flash (`coverFlash`)')
    add('round/cell.svg', cell, 'unmarked cell tile')
    add('round/cell_daubed.svg', cell_daubed, 'pressed-in lavender tile under a daubed cell')
    for i, (desc, _) in enumerate(DAUBERS):
        add('round/dauber_%02d.svg' % (i + 1), dauber(i), 'dauber mark, quest path %d: %s' % (i // 20, desc))
    add('round/bingo_mark.svg', bingo_mark, 'cell of a scored line (`bingoSprites[1]`); also a popup badge')
    add('round/bingo_mark_instant.svg', bingo_mark_instant, 'scored cell that held an instant bingo '
        '(`bingoSprites[0]`)')
    add('round/off_by_one.svg', off_by_one, 'glowing frame on a cell one daub short of a line')
    add('round/key.svg', framed(100, lambda s: draw_key(s)), 'key pickup (cell, tally, chest)')
    add('round/coin.svg', framed(100, draw_coin), 'coin pickup')
    add('round/puzzle.svg', framed(100, draw_puzzle), 'puzzle-piece pickup')
    add('round/land_token.svg', framed(100, draw_land_token), 'land-token pickup')
    add('round/instant_bingo.svg', framed(100, draw_instant_bingo), 'instant-bingo star on a cell')
    add('round/meter_dial.svg', meter_dial, 'powerup meter dial: bezel and the dark track of the seven segments')
    add('round/meter_segment_lit.svg', meter_segment(True), 'lit segment at 12 o\'clock, white, tint per segment')
    add('round/meter_segment_unlit.svg', meter_segment(False), 'empty segment slot at 12 o\'clock')
    add('round/meter_cap.svg', meter_cap, 'centre cap of the dial (powerup icon / balls left / game over)')
    for name, purpose in POWERUPS:
        add('round/powerup_%s.svg' % name, powerup_icon(name), purpose)
    add('round/board.svg', board(), 'called-numbers board, wide: five groups of three rows of 5 side by side')
    add('round/board_tall.svg', board(BOARD_TALL_W, BOARD_TALL_H), 'called-numbers board, tall: five groups of '
        'two rows (8 and 7) stacked')
    add('round/board_cell.svg', board_cell(), 'board number not yet called')
    add('round/board_cell_lit.svg', board_cell('#E8E8E8'), 'called board number, grey for tinting')
    add('round/board_chip.svg', board_chip('socket'), 'board number not yet called (dark socket, pale digits)')
    add('round/board_chip_lit.svg', board_chip('lit'), 'called board number, grey pill for the column tint')
    add('round/board_chip_ring.svg', board_chip('ring'), 'white ring drawn untinted over a called board number')
    add('round/cell_free.svg', cell_free, 'free centre cell: gold tile with a star')
    add('round/level_plate.svg', level_plate, 'plate behind "Level 5/80"')
    add('round/end_banner.svg', end_banner, 'end-phase ribbon over the meter ("Game over in 3 s")')
    add('round/speed_panel.svg', speed_panel, 'call-speed plate shown at the start of a round')
    add('round/cards_scroller.svg', cards_scroller, 'four-card layout: button that slides in the other pair of cards')
    add('round/cards_scroller_arrow.svg', cards_scroller_arrow, 'arrow of the card scroller, turned by the game')
    add('round/scroller_hint.svg', scroller_hint, 'glow around the card scroller while its hint shows')
    for letter, hue, base in COLUMNS:
        add('round/board_cell_lit_%s.svg' % letter, board_cell(base), 'called board number, column %s' % letter)
    add('round/ball_rack.svg', ball_rack, 'tray of the five visible called balls')
    add('round/bingo_banner.svg', bingo_banner, 'bingo popup banner; the word is drawn by the font')
    add('round/countdown_badge.svg', countdown_badge, 'badge behind the 3-2-1 countdown number')
    add('round/lucky_charm.svg', lucky_charm, 'lucky-charm badge (four-leaf clover)')
    add('round/pause_button.svg', round_button(BUTTONS['blue'], pause_glyph), 'pause button')
    add('round/speed_plus.svg', round_button(BUTTONS['green'], plus_minus_glyph(True)), 'faster calls')
    add('round/speed_minus.svg', round_button(BUTTONS['orange'], plus_minus_glyph(False)), 'slower calls')
    for name, base in [('coins', PICKUPS['coin']), ('keys', PICKUPS['key']), ('puzzle', PICKUPS['puzzle']),
                       ('bingos', PICKUPS['instant_bingo'])]:
        add('round/tally_%s.svg' % name, tally(base), 'tally card background for %s' % name)

    for name, base in BUTTONS.items():
        add('ui/button_%s.svg' % name, pill_button(base), '%s pill button' % name)
    add('ui/button_round.svg', round_button(BUTTONS['blue'], lambda s: []), 'round blue button for an icon')
    add('ui/panel.svg', panel, 'dialog panel')
    add('ui/panel_header.svg', panel_header, 'ribbon header of a dialog panel (title by the font)')
    add('ui/close_x.svg', small_round(BUTTONS['red'], close_glyph), 'close button')
    add('ui/back_arrow.svg', small_round(BUTTONS['blue'], back_glyph), 'back button')
    add('ui/checkbox_on.svg', checkbox(True), 'ticked checkbox / call-speed tick')
    add('ui/checkbox_off.svg', checkbox(False), 'empty checkbox')
    add('ui/slider_track.svg', slider_track, 'slider groove')
    add('ui/slider_fill.svg', slider_fill, 'slider fill (crop from the left by the value)')
    add('ui/slider_knob.svg', slider_knob, 'slider knob')
    add('ui/star.svg', star_ui(True), 'gold star')
    add('ui/star_empty.svg', star_ui(False), 'star socket (not yet earned)')
    add('ui/coin_small.svg', coin_small, 'coin next to prices and totals')
    for name, (purpose, glyph) in icon_glyphs().items():
        add('ui/%s.svg' % name, icon_frame(glyph), 'white icon, %s; sits on button_round' % purpose)

    for name, base in STAT_CARDS:
        add('ui/stat_card_%s.svg' % name, stat_card(base), 'results stat card tile for %s (icon and amount on top)' % name)
    add('ui/icon_bingo_medal.svg', bingo_icon, 'bingos icon of the results card')
    add('ui/results_panel.svg', results_panel, 'results panel: cream in a brand frame with gold studs')
    add('ui/results_glow.svg', results_glow, 'gold burst with stars behind the results title')
    add('ui/button_next.svg', next_button, 'Next button: green pill with an arrow badge (word by the font)')
    add('ads/house_ad_gardenmatch.svg', house_ad_gardenmatch, 'house ad picture: the gem-matching game')
    add('ads/house_ad_gardenmatch_icon.svg', house_ad_gardenmatch_icon, 'house ad icon: the gem-matching game')
    add('ads/house_ad_cozysolitaire.svg', house_ad_cozysolitaire, 'house ad picture: the solitaire game')
    add('ads/house_ad_cozysolitaire_icon.svg', house_ad_cozysolitaire_icon, 'house ad icon: the solitaire game')

    add('backgrounds/round_bg_land1.svg', land1_round, 'round background, first land (warm meadow day)')
    add('backgrounds/round_bg_land2.svg', land2_round, 'round background, second land (aurora night, snow peaks)')
    add('backgrounds/vignette.svg', vignette, 'dark edge overlay for any full-screen background')

    add('cover/cover_star.svg', cover_star, 'star iris: scale up from the centre to cover the screen')
    add('cover/cover_circle.svg', cover_circle, 'round iris: scale up from the centre to cover the screen')
    add('cover/cover_wipe.svg', cover_wipe, 'wipe sheet with a bubbly top edge: slide up to cover')
    for rel, builder, purpose in menu_items():
        add(rel, builder, purpose)
    return items


# --------------------------------------------------------------------------- output

README_HEAD = """# Sprites

Vector sprites of the game, drawn by `tools/make_art.py` (do not edit by hand;
change the tool and run it again). Every file's viewBox is its design size in
pixels of the 1080 x 1920 portrait screen; load it with
`IMG_LoadSizedSVG_RW` at design size times the display scale. Colours and
layout numbers shared with the code are in `tools/palette.json`; see
`docs/ART.md` for the palette and how the pieces fit together.

| file | design size | purpose |
|---|---|---|
"""


def write_svgs(only=None):
    rows = []
    total = 0
    for rel, builder, purpose in catalogue():
        svg = builder()
        text = svg.xml()
        validate(text, rel)
        out = os.path.join(SPRITES, rel)
        os.makedirs(os.path.dirname(out), exist_ok=True)
        if only is None or any(k in rel for k in only):
            with open(out, 'w') as fh:
                fh.write(text)
        total += len(text)
        rows.append('| `%s` | %d x %d | %s |' % (rel, svg.w, svg.h, purpose))
    with open(os.path.join(SPRITES, 'README.md'), 'w') as fh:
        fh.write(README_HEAD + '\n'.join(rows) + '\n' + README_TAIL)
    print('%d sprites, %.0f KB of SVG' % (len(rows), total / 1024.0))


README_TAIL = """
Menu backgrounds (`assets/Sets/Set1..4/menu.jpg`, 1080 x 1920 JPEG) are
rendered from the same tool: Set1 meadow morning and Set2 beach (first land),
Set3 snow peaks under an aurora and Set4 moonlit crystal hill (second land).
"""


def write_palette():
    pal = make_palette()
    pal['layout'] = {
        'card': {'size': [CARD_W, CARD_H], 'cellPitch': CELL, 'gridOrigin': [CARD_PAD_X, CARD_GRID_Y],
                 'headerPlateCentreY': 78, 'note': 'cell (x, y) centre = gridOrigin + pitch * (x + 0.5, y + 0.5)'},
        'cell': {'size': [CELL, CELL], 'numberCentre': [75, 72], 'pickupCorner': [118, 34]},
        'ball': {'size': [170, 170], 'discCentre': [85, 81], 'discRadius': 47, 'groundY': 157},
        'meter': {'size': [DIAL, DIAL], 'centre': [DIAL_C, DIAL_C], 'segmentRadius': SEG_R,
                  'segmentCount': 7, 'segmentStepDegrees': round(360.0 / 7, 4), 'capSize': [180, 180]},
        'rack': {'size': [RACK_W, RACK_H], 'slotCentres': [[100 + i * RACK_PITCH, 96] for i in range(5)],
                 'slotPitch': RACK_PITCH, 'ballScale': 0.8},
        'board': {'size': [BOARD_W, BOARD_H], 'inner': [22, 18, BOARD_W - 44, BOARD_H - 48],
                  'cellSize': [BOARD_CELL, BOARD_CELL]},
        'boardTall': {'size': [BOARD_TALL_W, BOARD_TALL_H], 'inner': [22, 18, BOARD_TALL_W - 44, BOARD_TALL_H - 48]},
        'tally': {'size': [300, 130], 'iconCentre': [62, 58], 'textBox': [108, 32, 160, 56]},
        'button': {'size': [420, 150], 'faceCentre': [210, 69]},
    }
    with open(os.path.join(ROOT, 'tools', 'palette.json'), 'w') as fh:
        json.dump(pal, fh, indent=2)
        fh.write('\n')
    return pal


ART_DOC = """# Art kit

The game's sprites are vector drawings made by `tools/make_art.py` (Python 3,
standard library only, helpers in `tools/artlib.py`). The tool writes
`assets/sprites/**.svg`, the menu backgrounds `assets/Sets/Set1..4/menu.jpg`,
`tools/palette.json`, `assets/sprites/README.md` (one line per file with its
design size and purpose) and this page. Its output is committed; a fresh
checkout needs no generator.

## Regenerate and check

    python3 tools/make_art.py              # sprites, palette, docs and menu JPEGs
    python3 tools/make_art.py --no-jpeg    # without rsvg-convert / ImageMagick
    python3 tools/preview_art.py           # check through SDL2_image, contact sheets

`preview_art.py` builds `tools/svgcheck` (a small SDL2_image program), loads
every SVG with `IMG_LoadSizedSVG_RW` exactly as the game does, fails on a file
that does not load, has the wrong size or draws nothing, compares each with an
`rsvg-convert` rendering (mean difference over 5 of 255 means nanosvg dropped
something), and writes contact sheets plus three screen mock-ups
(`mock_land1.png`, `mock_land2.png`, `mock_dialog.png`) to
`build-art/preview/`. The menu JPEGs need `rsvg-convert` (librsvg2-bin) and
`convert` (imagemagick).

## Rules the drawings follow

- Each file's `viewBox` and `width`/`height` are its design size in pixels of
  the 1080 x 1920 portrait screen. Load it at design size times the display
  scale; it stays sharp at any size.
- Only what nanosvg draws: paths, basic shapes, linear and radial gradients,
  opacity, transforms. No filters, masks, clip paths, patterns, `<use>` or
  text; the tool refuses to write them. Soft shadows are stacked translucent
  copies or radial gradients.
- Gradient coordinates in object-bounding-box units are written as
  percentages: nanosvg reads bare numbers there as pixels.
- Avoid `opacity` on a shape that is both filled and stroked: nanosvg fades
  fill and stroke separately, so the overlap comes out darker than in
  browsers.
- No letters or digits: numbers, column letters and titles come from the
  game's bold rounded font.

## Palette

Card columns (balls, board, header plates, column letters). Neighbours differ
in lightness (CIE L*) as well as hue, so the columns stay apart for red-green
colour-blind players; the letter always goes with the colour.

| column | hue | base | light | dark | L* |
|---|---|---|---|---|---|
{columns}

Other colours:

| name | hex | use |
|---|---|---|
| ink | `{ink}` | numbers on cells and balls, dark text |
| ink soft | `{ink_soft}` | secondary text |
| brand | `{brand}` | card rim, board, meter, headers, cover transition |
| brand deep | `{brand_deep}` | lips and shadows of brand pieces |
| gold | `{gold}` | stars, coin, bingo mark |
| cream | `{cream}` | panel body, cells |
{buttons}
{pickups}

Powerup meter segment tints (`powerupSegmentColors`, dial order from 12
o'clock clockwise): {segments}.

A daubed cell keeps its number legible: the dauber mark is drawn at 50%
alpha and the number over it at 80% (the cell's tile also swaps to
`cell_daubed.svg`, a pressed-in lavender tile), so daubed and open cells
differ in shape, colour and brightness at a glance while the number still
reads. The free centre is `cell_free.svg`, a gold tile with a star, unlike
any daub.

## Pieces and how the code uses them

All coordinates are design pixels inside the sprite; `tools/palette.json`
(`layout`) holds the same numbers for the code.

- **Card** `round/card.svg` {card_w} x {card_h}. Cell (x, y), column x and row y
  from 0, has its top-left corner at ({gx} + 150 x, {gy} + 150 y) and is 150 x 150;
  cells abut (the tile art has its own margin). Column letter plates are centred
  at (100 + 150 x, 78); draw the letters there in white, about 80 px. The card
  is meant to be scaled as a whole (two cards side by side at about 0.63, four
  at about 0.5). `card_flash.svg` is the white silhouette for the flash.
- **Cell** 150 x 150: number centred at (75, 72), about 64 px, ink colour.
  Pickups (`key`, `coin`, `puzzle`, `land_token`, `instant_bingo`, 100 x 100)
  go in the top-right corner, centred at (118, 34) and drawn at about 70 px, or
  centred and larger when the design calls for it. `dauber_NN.svg`,
  `bingo_mark*.svg` and `off_by_one.svg` are 150 x 150 and lie exactly over
  the cell; scale daubers about their centre (75, 75) for the pop animation.
- **Daubers** `dauber_01` ... `dauber_40` are `defaultDauberSprites` entries
  0 ... 39: 01-20 the two-card quest path, 21-40 the four-card one, each going
  dots, stars, hearts, gems, flowers, paws, glowing rings.
- **Balls** 170 x 170, sphere centre (85, 81), number disc radius 58 at the
  same centre; the ground shadow reaches y = 168. Number 60 px (two digits
  fit) at (85, 97), the column letter in ink, 34 px, above it at (85, 51):
  drawn at 1.3 for the newest call and 0.8 on the rail, both stay readable.
  `ball_<L>.svg` are pre-coloured. For run-time tints (`numberBallBackTints`)
  draw `ball_body.svg` (light grey) with the colour mod and `ball_overlay.svg`
  (disc and gloss) untinted on top.
- **Rack** `ball_rack.svg` {rack_w} x {rack_h}: five slots centred at x = 100 + 150 i,
  y = 96, for balls drawn at 0.8 of their size.
- **Powerup meter** `meter_dial.svg`, `meter_segment_lit.svg` and
  `meter_segment_unlit.svg` are all {dial} x {dial} with the dial centre at
  ({dc}, {dc}). The segment files hold segment 0 at 12 o'clock; draw segment i
  with the same rectangle rotated by i x 360/7 degrees about its centre
  (SDL_RenderCopyEx with a null centre). The lit segment is white and meant
  to be tinted with its `powerupSegmentColors` entry; fade with alpha.
  `meter_cap.svg` (180 x 180) goes centred on the dial (scale with the dial)
  under the powerup icon or the balls-left number.
- **Powerup icons** `powerup_<name>.svg` 160 x 160 round badges: `extra_key`,
  `extra_coins`, `extra_ball`, `bonus_daub1`, `bonus_daub2`, `instant_bingo`
  (the six `PowerupType` values in order). One file serves as small, board and
  large sprite, drawn at whatever size each needs.
- **Board** `board_tall.svg` {bt_w} x {bt_h}, the round's board (five groups of
  three rows of 5 stacked down the left column; `board.svg` {board_w} x {board_h} is
  the wide panel); plain panels, the items go on top. Items are 64 x 40 pills:
  `board_chip.svg`, a dark socket, before the call with the number in pale
  lilac (`#D3C6F5`, regular weight); after it `board_chip_lit.svg` tinted in
  the column colour with `board_chip_ring.svg` untinted over it and the number
  bold in white or ink, whichever reads at 4.5:1 on the tint. Numbers 36 px.
  (`board_cell*.svg`, round 64 x 64, are the older items.)
- **Tally cards** `tally_<coins|keys|puzzle|bingos>.svg` 300 x 130: the icon
  socket is centred at (62, 58) (icon about 64 px), the amount goes in the
  box x 108-268, y 32-88, ink colour.
- **Results screen**: `ui/stat_card_<bingos|keys|puzzle|coins|land>.svg`
  400 x 440 reward tiles: the icon (190 px; `ui/icon_bingo_medal.svg` or the
  pickup sprite) centred at (200, 150) over the sunburst, the amount centred
  at (200, 288) in white outlined in the tile's deep shade, the caption on the
  cream plate at y 340-410 in ink. `ui/results_panel.svg` 960 x 1300,
  `ui/results_glow.svg` 1000 x 560 behind the title ribbon, `ui/button_next.svg`
  560 x 170 (the word left of the arrow badge, x 60-410). House-ad pictures
  `ads/house_ad_<id>.svg` 840 x 480 and icons `ads/house_ad_<id>_icon.svg`
  200 x 200.
- **Treasure chests and picture reveal** (made by `tools/make_treasure_art.py`,
  which also writes a README in each folder): `treasures/chest_*.svg` 300 x 300
  (closed, the lid's opening frames `chest_open_1..3`, `chest_open_full`,
  `chest_open_empty`), `treasures/chest_burst.svg` 440 x 440,
  `treasures/prize_<none|treasure|coins|puzzle>.svg` 160 x 160 (by prize kind;
  `prize_treasure` is also `treasureSprite`), `treasures/keys_plate.svg`
  700 x 130 (icon left, text x 150-660). `reveal/piece_0..8.svg` 390 x 390 are
  the jigsaw outlines for a 260 x 260 cell (draw 1.5 x the cell, centred):
  tabs right and bottom, blanks left and top, flat on the border.
  `reveal/board.svg` 848 x 848 frames the 780 x 780 picture;
  `reveal/revealed_banner.svg` 880 x 380 (text box x 150-730, y 110-260).
- **Mascot and decorations** (made by `tools/make_anim_art.py`, which also
  writes a README in each folder): Bingo Bob `mascot/mascot_body.svg`
  300 x 300 with his eyes apart (`mascot_eyes_open|half|closed|happy.svg`, same
  frame, for blinking), `mascot_arm.svg` 80 x 120 hanging from (40, 10),
  `mascot_shadow.svg` 240 x 40, `mascot_star.svg` 64 x 64;
  `decor/balloon.svg` 240 x 330, `decor/butterfly_1..3.svg` 120 x 100 (wings
  open to edge on), `decor/confetti.svg` 40 x 24 and `decor/sparkle.svg`
  64 x 64 in white for particles to tint.
- **Popups and HUD**: `bingo_banner.svg` 880 x 380 (the word centred at
  (440, 185), white, about 110 px), `countdown_badge.svg` 280 x 280 (number
  centred at (140, 140), ink), `level_plate.svg` 340 x 92 behind
  "Level 5/80", `end_banner.svg` 360 x 112 (the end-phase count, white,
  across the meter), `speed_panel.svg` 360 x 200 (call-speed title and five
  stars), `cards_scroller.svg` with `cards_scroller_arrow.svg` (the arrow
  points down its picture; the game turns it) and `scroller_hint.svg` 220 x 220
  around it, `lucky_charm.svg`, `pause_button.svg`,
  `speed_plus.svg`, `speed_minus.svg` (150 x 150 round buttons; the call-speed
  tick is `ui/checkbox_on.svg`).
- **UI**: pill buttons 420 x 150 with the face centred at (210, 69) (label
  white, about 56 px); they do not stretch, so scale them whole.
  `button_round.svg` 150 x 150 takes a 96 x 96 white `icon_*` centred at
  (75, 70). `slider_fill.svg` is drawn over `slider_track.svg` in the same
  rectangle, cropped from the left to the value. `panel.svg` 920 x 1240 with
  `panel_header.svg` 760 x 180 overlapping its top edge by about 80 px.
- **Backgrounds**: `round_bg_land1.svg` / `round_bg_land2.svg` 1080 x 1920,
  calm where the cards sit; `vignette.svg` goes over any full-screen picture.
  For taller or wider screens scale to cover and centre.
- **Cover transition** (`cover/`): `cover_star.svg` and `cover_circle.svg`
  (1080 x 1080) grow from the screen centre until they cover the whole
  screen, about 2.1 x for the circle and 4.2 x for the star on a 9:16 screen
  (more on taller ones), and shrink to uncover; `cover_wipe.svg` (1080 x 2400) slides up from
  below, its bubbly edge first, until its solid part fills the screen.
- **Menu backgrounds** `assets/Sets/SetN/menu.jpg` 1080 x 1920: Set1 meadow
  morning, Set2 beach at golden hour (first land), Set3 snow peaks under an
  aurora, Set4 moonlit crystal hill (second land).
"""


def write_art_doc(pal):
    cols = '\n'.join('| %s | %s | `%s` | `%s` | `%s` | %.0f |' % (
        c['letter'], c['hue'], c['base'], c['light'], c['dark'], c['lightness']) for c in pal['columns'])
    buttons = '\n'.join('| button %s | `%s` | %s pill buttons (lip `%s`) |' % (k, v['base'], k, v['dark'])
                         for k, v in pal['buttons'].items())
    pickups = '\n'.join('| %s | `%s` | %s pickup |' % (k.replace('_', ' '), v, k.replace('_', ' '))
                         for k, v in pal['pickups'].items())
    text = ART_DOC.format(
        columns=cols, ink=INK, ink_soft=INK_SOFT, brand=BRAND, brand_deep=BRAND_DEEP, gold=GOLD, cream=CREAM,
        buttons=buttons, pickups=pickups, segments=', '.join('`%s`' % c for c in SEGMENT_COLOURS),
        card_w=CARD_W, card_h=CARD_H, gx=CARD_PAD_X, gy=CARD_GRID_Y, rack_w=RACK_W, rack_h=RACK_H, dial=DIAL,
        dc=num(DIAL_C), board_w=BOARD_W, board_h=BOARD_H, bt_w=BOARD_TALL_W, bt_h=BOARD_TALL_H)
    os.makedirs(os.path.join(ROOT, 'docs'), exist_ok=True)
    with open(os.path.join(ROOT, 'docs', 'ART.md'), 'w') as fh:
        fh.write(text)


def write_menus():
    if not shutil.which('rsvg-convert') or not shutil.which('convert'):
        raise SystemExit('menu JPEGs need rsvg-convert and ImageMagick convert (tools/content-deps.sh)')
    with tempfile.TemporaryDirectory() as tmp:
        for folder, _, builder in MENUS:
            text = builder().xml()
            validate(text, folder)
            src, png = os.path.join(tmp, folder + '.svg'), os.path.join(tmp, folder + '.png')
            with open(src, 'w') as fh:
                fh.write(text)
            out_dir = os.path.join(ROOT, 'assets', 'Sets', folder)
            os.makedirs(out_dir, exist_ok=True)
            subprocess.run(['rsvg-convert', '-w', '1080', '-h', '1920', '-o', png, src], check=True)
            subprocess.run(['convert', png, '-strip', '-interlace', 'Plane', '-sampling-factor', '4:2:0',
                            '-quality', '86', os.path.join(out_dir, 'menu.jpg')], check=True)
            print('wrote assets/Sets/%s/menu.jpg' % folder)


def write_background_jpegs():
    """Full-screen backgrounds also ship as JPEG: rasterising a 1080 x 1920
    SVG at run time costs well over 100 ms, a JPEG decodes in a fraction."""
    for name in ('round_bg_land1', 'round_bg_land2'):
        src = os.path.join(ROOT, 'assets', 'sprites', 'backgrounds', name + '.svg')
        with tempfile.TemporaryDirectory() as tmp:
            png = os.path.join(tmp, name + '.png')
            subprocess.run(['rsvg-convert', '-w', '1080', '-h', '1920', '-o', png, src], check=True)
            subprocess.run(['convert', png, '-strip', '-interlace', 'Plane', '-sampling-factor', '4:2:0',
                            '-quality', '88', src[:-4] + '.jpg'], check=True)
        print('wrote assets/sprites/backgrounds/%s.jpg' % name)


def write_menu_svgs(dest):
    """Writes the menu scene SVGs to dest (for previews)."""
    os.makedirs(dest, exist_ok=True)
    for folder, _, builder in MENUS:
        with open(os.path.join(dest, 'menu_%s.svg' % folder), 'w') as fh:
            fh.write(builder().xml())


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--no-jpeg', action='store_true', help='skip the menu JPEGs')
    ap.add_argument('--only', nargs='*', help='write only sprites whose path contains one of these')
    ap.add_argument('--menu-svg', help='also write the menu scene SVGs into this folder')
    args = ap.parse_args()
    pal = write_palette()
    print('palette: ' + ', '.join('%s %s (L* %.0f)' % (c['letter'], c['base'], c['lightness'])
                                  for c in pal['columns']))
    write_art_doc(pal)
    write_svgs(args.only)
    if args.menu_svg:
        write_menu_svgs(args.menu_svg)
    if not args.no_jpeg:
        write_menus()
        write_background_jpegs()


if __name__ == '__main__':
    main()
