#!/usr/bin/env python3
"""Draws the art of the treasure chests and the picture reveal.

Writes assets/sprites/treasures/*.svg (chests in their looks and the lid's
opening frames, the light burst, the four prize pictures, the counter plate)
and assets/sprites/reveal/*.svg (the nine jigsaw piece outlines, the board
frame, the picture-complete banner), plus a README in each folder. Uses the
drawing kit and palette of make_art.py; the output is committed.

    python3 tools/make_treasure_art.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artlib import (Svg, banner_tail_d, circle, dark, ellipse, g, glow_circle, ground_shadow, light, num, path,  # noqa: E402
                    polar, pts_d, ray_fan_d, rect, shadow_rrect, sparkle_d, star_d, top_gloss, write_catalogue)
from make_art import (BRAND, BRAND_DEEP, GOLD, INK, PICKUPS, WHITE, banner_trim, draw_coin, draw_puzzle,  # noqa: E402
                      draw_star, gloss_ellipse, rounded_poly)

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, 'assets', 'sprites')

WOOD = '#B8692E'
WOOD_LIGHT = '#D98A45'
WOOD_DARK = '#7A3E17'
INSIDE = '#3A1B0A'
GOLD_DEEP = '#C07A0C'

# --------------------------------------------------------------------------- chest

# The chest in a 300 x 300 frame: body front x 45-255, y 150-255; the lid
# hinges on the back edge of the body's top.
BX0, BX1, BY0, BY1 = 45, 255, 150, 255
BANDS = (78, 222)  # centres of the two gold straps


def wood(s, top, bot):
    return s.lin([(0, top), (1, bot)])


def gold_fill(s):
    return s.lin([(0, '#FFE58A'), (0.5, GOLD), (1, GOLD_DEEP)])


def rivets(xs, ys, r=4.5):
    out = []
    for x in xs:
        for y in ys:
            out += [circle(x, y + 1, r, GOLD_DEEP), circle(x, y, r, '#FFF2B0')]
    return out


def chest_body(s):
    out = [ground_shadow(s, 150, 262, 118, 16, alpha=0.4)]
    out.append(rect(BX0, BY0 + 8, BX1 - BX0, BY1 - BY0, 16, WOOD_DARK))
    out.append(rect(BX0, BY0, BX1 - BX0, BY1 - BY0, 16, wood(s, WOOD_LIGHT, WOOD)))
    for y in (185, 220):  # planks
        out.append(rect(BX0 + 6, y, BX1 - BX0 - 12, 4, 2, WOOD_DARK, opacity=0.45))
    for cx in BANDS:
        out.append(rect(cx - 13, BY0, 26, BY1 - BY0 + 4, 6, GOLD_DEEP))
        out.append(rect(cx - 13, BY0, 26, BY1 - BY0, 6, gold_fill(s)))
        out.append(rect(cx - 9, BY0 + 4, 5, BY1 - BY0 - 10, 2.5, WHITE, opacity=0.45))
    out.append(rect(BX0 - 4, BY1 - 14, BX1 - BX0 + 8, 18, 8, GOLD_DEEP))
    out.append(rect(BX0 - 4, BY1 - 16, BX1 - BX0 + 8, 16, 8, gold_fill(s)))
    out += rivets(BANDS, (172, 232))
    return out


def lock_plate(s, cy=165):
    d = ('M126 %sH174V%sQ174 %s 150 %sQ126 %s 126 %sZ' %
         tuple(num(v) for v in (cy - 22, cy + 10, cy + 30, cy + 38, cy + 30, cy + 10)))
    out = [path(d, GOLD_DEEP, transform='translate(0 4)'), path(d, gold_fill(s))]
    out.append(circle(150, cy + 2, 8, '#5A2A08'))
    out.append(path(pts_d([(146, cy + 4), (154, cy + 4), (156, cy + 22), (144, cy + 22)]), '#5A2A08'))
    out.append(ellipse(140, cy - 12, 8, 5, WHITE, opacity=0.6))
    return out


def lid_front(s, squash=1.0, lift=0.0):
    """The closed lid's curved front, flattened by `squash` as it tips back."""
    top = BY0 - 80 * squash - lift
    base = BY0 + 2 - lift
    d = 'M%s %sV%sQ%s %s 150 %sQ%s %s %s %sV%sZ' % tuple(num(v) for v in (
        BX0 - 4, base, base - 28 * squash, BX0 - 4, top + 6 * squash, top, BX1 + 4, top + 6 * squash, BX1 + 4,
        base - 28 * squash, base))
    out = [path(d, WOOD_DARK, transform='translate(0 5)'), path(d, wood(s, '#E9A15A', WOOD))]
    out.append(ellipse(150, top + 22 * squash, 80, 12 * squash, WHITE, opacity=0.28))
    for cx in BANDS:
        band = 'M%s %sV%sQ%s %s %s %sH%sQ%s %s %s %sV%sZ' % tuple(num(v) for v in (
            cx - 13, base, base - 28 * squash, cx - 13, top + 14 * squash, cx - 8, top + 8 * squash, cx + 8,
            cx + 13, top + 14 * squash, cx + 13, base - 28 * squash, base))
        out.append(path(band, gold_fill(s)))
    out.append(rect(BX0 - 6, base - 12, BX1 - BX0 + 12, 16, 7, GOLD_DEEP))
    out.append(rect(BX0 - 6, base - 14, BX1 - BX0 + 12, 14, 7, gold_fill(s)))
    return out


def opening(s, full, depth=34):
    """The inside of the open body seen from a little above."""
    back = BY0 - depth
    d = pts_d([(BX0 + 4, BY0 + 2), (BX0 + 18, back), (BX1 - 18, back), (BX1 - 4, BY0 + 2)])
    out = [path(d, s.lin([(0, '#1E0C04'), (1, INSIDE)]))]
    if full:
        out.append(glow_circle(s, 150, back + 10, 120, '#FFE27A', alpha=0.75, inner=0.15))
        # A heap of gold: coins lying and a few standing up.
        for x, y, rx in [(92, 144, 26), (208, 144, 26), (122, 136, 28), (178, 136, 28), (150, 130, 30)]:
            out.append(ellipse(x, y + 3, rx, rx * 0.38, GOLD_DEEP))
            out.append(ellipse(x, y, rx, rx * 0.38, s.lin([(0, '#FFF2B0'), (1, GOLD)])))
        for x, y in [(110, 122), (190, 124)]:
            out.append(ellipse(x, y, 11, 16, s.lin([(0, '#FFE58A'), (1, GOLD_DEEP)])))
        for x, y, r in [(100, 108, 10), (205, 104, 12), (150, 96, 9)]:
            out.append(path(sparkle_d(x, y, r, 0.18), WHITE))
    else:
        out.append(path(pts_d([(BX0 + 22, back + 8), (BX1 - 22, back + 8), (BX1 - 12, BY0 - 2), (BX0 + 12, BY0 - 2)]),
                        '#2A1206'))
        for x in (96, 150, 204):
            out.append(rect(x - 2, back + 10, 4, depth - 12, 2, '#4A240E', opacity=0.7))
        # Dust in the empty chest.
        for x, y, r in [(112, BY0 - 10, 5), (182, BY0 - 14, 4), (150, BY0 - 6, 3)]:
            out.append(circle(x, y, r, '#8A6A50', opacity=0.5))
    return out


def lid_inside(s, height):
    """The lid tipped back: its inner face rises behind the opening."""
    b = BY0 - 34
    top = b - height
    spread = height * 0.12
    d = pts_d([(BX0 + 18, b), (BX0 + 10 - spread, top + 10), (BX1 - 10 + spread, top + 10), (BX1 - 18, b)])
    out = [rounded_poly(d, WOOD_DARK, 8),
           path(pts_d([(BX0 + 30, b - 4), (BX0 + 24 - spread, top + 20), (BX1 - 24 + spread, top + 20),
                       (BX1 - 30, b - 4)]), wood(s, '#6A3414', '#8A4A1F'))]
    for frac in (0.25, 0.75):
        x0 = BX0 + 18 + (BX1 - BX0 - 36) * frac
        xt = BX0 + 10 - spread + (BX1 - BX0 - 20 + 2 * spread) * frac
        out.append(path(pts_d([(x0 - 10, b), (xt - 11, top + 10), (xt + 11, top + 10), (x0 + 10, b)]), gold_fill(s)))
    out.append(rect(BX0 + 6 - spread, top, BX1 - BX0 - 12 + 2 * spread, 16, 8, gold_fill(s)))
    return out


def chest(stage, full):
    """stage 0 closed, 1-3 the lid opening, 4 open."""
    s = Svg(300, 300)
    if full and stage >= 1:
        s.add(glow_circle(s, 150, 120, 150, '#FFE27A', alpha=0.25 * stage, inner=0.1))
    if stage == 0:
        s.add(chest_body(s))
        s.add(lid_front(s))
        s.add(lock_plate(s))
        s.add(rivets(BANDS, (110,)))
        s.add(path(sparkle_d(226, 86, 10, 0.18), WHITE, opacity=0.9))
        return s
    if stage == 1:  # lid just lifting: a crack of light under it
        s.add(chest_body(s))
        s.add(opening(s, full, depth=10))
        if full:
            s.add(ellipse(150, BY0 - 8, 110, 10, '#FFF3B0', opacity=0.9))
        s.add(lid_front(s, squash=0.8, lift=18))
        s.add(lock_plate(s, cy=165))
        return s
    if stage == 2:  # lid edge-on
        s.add(lid_inside(s, 12))
        s.add(chest_body(s))
        s.add(opening(s, full, depth=26))
        s.add(lid_front(s, squash=0.3, lift=36))
        s.add(lock_plate(s))
        return s
    height = 50 if stage == 3 else 84
    s.add(lid_inside(s, height))
    s.add(chest_body(s))
    s.add(opening(s, full))
    s.add(lock_plate(s))
    return s


def burst():
    s = Svg(440, 440)
    c = 220
    s.add(path(ray_fan_d(c, c, 14, 220, 7), s.rad([(0, '#FFF8D0', 0.95), (0.45, '#FFD23F', 0.5), (1, '#FFD23F', 0)],
                                    cx=c, cy=c, r=220, user=True)))
    s.add(glow_circle(s, c, c, 150, '#FFF3B0', alpha=0.8, inner=0.2))
    for x, y, r in [(90, 120, 16), (350, 100, 20), (70, 300, 12), (370, 320, 14), (220, 40, 14), (220, 400, 10)]:
        s.add(path(sparkle_d(x, y, r, 0.18), WHITE))
    return s


# --------------------------------------------------------------------------- prizes (160 x 160)


def prize_coins():
    s = Svg(160, 160)
    s.add(glow_circle(s, 80, 80, 80, '#FFE27A', alpha=0.5, inner=0.3))
    for dx, dy, k in [(-26, 18, 0.95), (26, 18, 0.95), (0, -8, 1.1)]:
        s.add(g(draw_coin(s), transform='translate(%s %s) scale(%s)' % (num(80 + dx - 50 * k), num(80 + dy - 50 * k),
                                                                          num(k))))
    return s


def prize_treasure():
    """A cut gem on a gold crown: the treasure that buys a lucky charm."""
    s = Svg(160, 160)
    s.add(glow_circle(s, 80, 80, 80, '#FFC2E8', alpha=0.55, inner=0.3))
    s.add(ground_shadow(s, 80, 146, 52, 8))
    crown = pts_d([(28, 130), (22, 62), (52, 90), (80, 50), (108, 90), (138, 62), (132, 130)])
    s.add(rounded_poly(crown, GOLD_DEEP, 5, transform='translate(0 5)'))
    s.add(rounded_poly(crown, s.lin([(0, '#FFF2B0'), (0.5, GOLD), (1, GOLD_DEEP)]), 5))
    s.add(rect(26, 114, 108, 18, 6, s.lin([(0, '#FFE58A'), (1, GOLD_DEEP)])))
    for x, col in [(22, '#2FC6E8'), (80, '#E8399E'), (138, '#2FC6E8')]:
        y = 62 if x != 80 else 50
        s.add(circle(x, y, 9, dark(col, 0.3)))
        s.add(circle(x, y - 1, 7.5, light(col, 0.3)))
    # The big gem in front.
    gem_top = [(56, 96), (68, 84), (92, 84), (104, 96)]
    gem = pts_d(gem_top + [(80, 126)])
    s.add(rounded_poly(gem, '#8E1E5E', 3, transform='translate(0 3)'))
    s.add(rounded_poly(gem, s.lin([(0, '#FF8AD0'), (1, '#C0207A')]), 3))
    s.add(path(pts_d([(56, 96), (104, 96), (80, 126)]), '#D62C88', opacity=0.8))
    s.add(path(pts_d([(68, 84), (92, 84), (86, 96), (74, 96)]), '#FFC2E8'))
    s.add(path(sparkle_d(120, 36, 12, 0.18), WHITE))
    s.add(path(sparkle_d(40, 40, 8, 0.18), WHITE, opacity=0.9))
    return s


def prize_puzzle():
    s = Svg(160, 160)
    s.add(glow_circle(s, 80, 80, 80, '#A8E6FF', alpha=0.55, inner=0.3))
    s.add(g(draw_puzzle(s, '#7B3FCC'), transform='translate(44 8) rotate(14 50 50) scale(1.05)'))
    s.add(g(draw_puzzle(s), transform='translate(10 40) rotate(-10 50 50) scale(1.2)'))
    s.add(path(sparkle_d(128, 118, 10, 0.18), WHITE))
    return s


def prize_none():
    """A puff of dust: what an empty chest holds."""
    s = Svg(160, 160)
    for x, y, r, a in [(56, 96, 30, 0.5), (98, 90, 36, 0.55), (78, 66, 28, 0.5), (116, 112, 20, 0.45)]:
        s.add(circle(x, y, r, '#CDBBA8', opacity=a))
    for x, y, r in [(40, 60, 4), (124, 56, 3), (132, 84, 5)]:
        s.add(circle(x, y, r, '#CDBBA8', opacity=0.7))
    return s


def counter_plate():
    s = Svg(700, 130)
    x, y, w, h, r = 6, 8, 688, 108, 54
    s.add(shadow_rrect(x, y, w, h, r, dy=6, blur=6, alpha=0.07, layers=3))
    s.add(rect(x, y + 6, w, h, r, '#2E1670', opacity=0.3))
    s.add(rect(x, y, w, h, r, s.lin([(0, '#FFFFFF'), (1, '#F1EAFF')])))
    s.add(rect(x + 136, y + 16, w - 160, h - 32, 34, '#E9E0FA'))
    return s


# --------------------------------------------------------------------------- reveal

CELL = 260          # the cell a piece outline is drawn for
MARGIN = 65         # room for the tabs on every side (frame 390 x 390)
TAB = [  # half of a tab in (along, out) fractions of the edge; mirrored about 0.5
    ('L', (0.34, 0)),
    ('C', (0.40, 0), (0.42, 0.05), (0.38, 0.095)),
    ('C', (0.32, 0.17), (0.40, 0.235), (0.50, 0.235)),
    ('C', (0.60, 0.235), (0.68, 0.17), (0.62, 0.095)),
    ('C', (0.58, 0.05), (0.60, 0), (0.66, 0)),
    ('L', (1, 0)),
]


def edge_d(p0, p1, sign):
    """Path commands along one edge, p0 to p1; sign +1 tab out, -1 blank in, 0 flat."""
    (x0, y0), (x1, y1) = p0, p1
    dx, dy = x1 - x0, y1 - y0
    # Outward normal of a clockwise outline on screen (y down) is (dy, -dx) / L... rotated left.
    nx, ny = dy, -dx
    if sign == 0:
        return 'L%s %s' % (num(x1), num(y1))

    def at(u, v):
        return '%s %s' % (num(x0 + dx * u + nx * v * sign), num(y0 + dy * u + ny * v * sign))
    out = []
    for cmd, *ps in TAB:
        out.append(cmd + ' '.join(at(u, v) for u, v in ps))
    return ''.join(out)


def piece_d(kind):
    row, col = divmod(kind, 3)
    top = 0 if row == 0 else -1
    bottom = 0 if row == 2 else 1
    left = 0 if col == 0 else -1
    right = 0 if col == 2 else 1
    a, b = MARGIN, MARGIN + CELL
    corners = [(a, a), (b, a), (b, b), (a, b)]
    d = 'M%s %s' % (num(a), num(a))
    for (p0, p1), sign in zip(zip(corners, corners[1:] + corners[:1]), (top, right, bottom, left)):
        d += edge_d(p0, p1, sign)
    return d + 'Z'


def piece(kind):
    s = Svg(CELL + 2 * MARGIN, CELL + 2 * MARGIN)
    d = piece_d(kind)
    c = MARGIN + CELL / 2
    face = s.lin([(0, '#9C7BF2'), (0.55, BRAND), (1, '#4E2BB0')], x1=0, y1=0, x2=1, y2=1)
    s.add(path(d, face, stroke=BRAND_DEEP, stroke_width=6, stroke_linejoin='round'))
    inner = 'translate(%s %s) scale(0.9) translate(%s %s)' % (num(c), num(c), num(-c), num(-c))
    s.add(path(d, 'none', stroke='#C9B6FF', stroke_width=3, stroke_linejoin='round', opacity=0.55, transform=inner))
    s.add(path(star_d(c, c + 4, 5, 40, 18), BRAND_DEEP, opacity=0.45))
    s.add(path(star_d(c, c, 5, 40, 18), s.lin([(0, '#FFE58A'), (1, GOLD)]), opacity=0.9))
    s.add(ellipse(c - 40, c - 56, 46, 20, s.lin([(0, WHITE, 0.35), (1, WHITE, 0)]),
                  transform='rotate(-20 %s %s)' % (num(c - 40), num(c - 56))))
    return s


def board():
    """Frame around the 780 x 780 picture: 34 px of brand border each side."""
    s = Svg(848, 848)
    s.add(shadow_rrect(0, 0, 848, 848, 40, dy=10, blur=10, alpha=0.06, layers=4))
    outer = 'M0 40A40 40 0 0 1 40 0H808A40 40 0 0 1 848 40V808A40 40 0 0 1 808 848H40A40 40 0 0 1 0 808Z'
    hole = 'M34 40V808A6 6 0 0 0 40 814H808A6 6 0 0 0 814 808V40A6 6 0 0 0 808 34H40A6 6 0 0 0 34 40Z'
    s.add(path(outer + hole, BRAND_DEEP, fill_rule='evenodd', transform='translate(0 6)'))
    s.add(path(outer + hole, s.lin([(0, '#9A78F5'), (0.5, BRAND), (1, '#5A34C0')]), fill_rule='evenodd'))
    s.add(rect(20, 20, 808, 808, 20, 'none', stroke=GOLD, stroke_width=5, opacity=0.9))
    for x, y in [(17, 17), (831, 17), (17, 831), (831, 831)]:
        s.add(draw_star(s, x, y, 20, GOLD, sparkle=False))
    return s


def revealed_banner():
    s = Svg(880, 380)
    cx, cy = 440, 190
    base = PICKUPS['land_token']
    s.add(path(ray_fan_d(cx, cy, 16, 400, 6), s.rad([(0, '#FFF3B0', 0.9), (0.5, '#FFD23F', 0.35), (1, '#FFD23F', 0)],
                                    cx=cx, cy=cy, r=380, user=True)))
    for sx in (-1, 1):
        tail = banner_tail_d(cx, sx)
        s.add(rounded_poly(tail, dark(base, 0.4), 8, transform='translate(0 6)'))
        s.add(rounded_poly(tail, s.lin([(0, light(base, 0.2)), (1, dark(base, 0.15))]), 8))
    px, py, pw, ph = cx - 340, 80, 680, 210
    s.add(shadow_rrect(px, py, pw, ph, 60, dy=10, blur=10, alpha=0.07, layers=4))
    s.add(rect(px, py + 10, pw, ph, 60, dark(base, 0.45)))
    s.add(rect(px, py, pw, ph, 60, s.lin([(0, light(base, 0.35)), (0.5, base), (1, dark(base, 0.2))])))
    s.add(banner_trim(s, px, py, pw, ph))
    return s


# --------------------------------------------------------------------------- catalogue

CATALOGUE = [
    ('treasures/chest_closed.svg', lambda: chest(0, False), 'closed chest'),
    ('treasures/chest_open_1.svg', lambda: chest(1, True), 'lid opening, frame 1 (light under the lid)'),
    ('treasures/chest_open_2.svg', lambda: chest(2, True), 'lid opening, frame 2 (lid edge-on)'),
    ('treasures/chest_open_3.svg', lambda: chest(3, True), 'lid opening, frame 3 (lid tipping back)'),
    ('treasures/chest_open_full.svg', lambda: chest(4, True), 'open chest with a prize (gold glowing inside)'),
    ('treasures/chest_open_empty.svg', lambda: chest(4, False), 'open empty chest'),
    ('treasures/chest_burst.svg', burst, 'light burst behind an opening chest (440 x 440)'),
    ('treasures/prize_none.svg', prize_none, 'prize picture: nothing (dust)'),
    ('treasures/prize_treasure.svg', prize_treasure, 'prize picture: a treasure (crown with a gem)'),
    ('treasures/prize_coins.svg', prize_coins, 'prize picture: coins'),
    ('treasures/prize_puzzle.svg', prize_puzzle, 'prize picture: puzzle pieces'),
    ('treasures/keys_plate.svg', counter_plate, 'counter plate: icon socket left, text right (700 x 130)'),
    ('reveal/board.svg', board, 'frame around the 780 x 780 picture (848 x 848, 34 px border)'),
    ('reveal/revealed_banner.svg', revealed_banner, 'picture-complete banner (880 x 380, text box 150-730 x 110-260)'),
] + [('reveal/piece_%d.svg' % k, (lambda k=k: piece(k)), 'jigsaw piece outline type %d' % k) for k in range(9)]

README = {
    'treasures': """# Treasure chest art

Made by `tools/make_treasure_art.py`. Chests are 300 x 300 with the body
front at x 45-255, y 150-255. The opening plays `chest_open_1..3` and then
`chest_open_full` as sprite frames (about 14 frames a second) over
`chest_burst` (440 x 440, centred a little above the chest's centre).
Prize pictures are 160 x 160, indexed like the prize kinds: none,
treasure, coins, puzzle pieces.
""",
    'reveal': """# Picture reveal art

Made by `tools/make_treasure_art.py`. A piece outline is drawn for a
260 x 260 cell with 65 px of room on every side for its tabs (390 x 390),
so draw it 1.5 times the cell, centred on the cell. Type = 3 x row class +
column class (first, middle, last). Every inner edge has a tab on the right
and bottom and a blank on the left and top, so neighbours interlock; the
border edges are flat.
""",
}


def main():
    write_catalogue(CATALOGUE, README, OUT)


if __name__ == '__main__':
    main()
