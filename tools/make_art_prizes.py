#!/usr/bin/env python3
"""Generates the art of the prize screens: the daily wheel, the powerup reel,
the lucky-charm panel and the house banners.

Writes assets/sprites/prizes/*.svg and assets/sprites/prizes/README.md, in
the palette and with the helpers of the main art kit (make_art.py, artlib.py).
The output is committed; run it again after changing a drawing:

    python3 tools/make_art_prizes.py

The wheel's treasure prize shows the game's one treasure picture
(GlobalDatabase treasureSprite, sprites/treasures/prize_treasure.svg).

Wheel geometry the code relies on (screens/UI_WheelOfFortune.cpp): every
wheel piece is drawn in a 900 x 900 box with the wheel centre at (450, 450);
`wheel_segment.svg` is the wedge of the segment at 12 o'clock, spanning
-15 ... +15 degrees, white with its shading, tinted per segment at run time
and turned about the centre; the rim's pegs sit on the segment borders.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artlib import (Svg, circle, circle_d, dark, ellipse, g, glow_circle, light, num, path, polar,  # noqa: E402
                    pts_d, rect, shadow_path, shadow_rrect, soft_circle_shadow, sparkle_d, star_d, top_gloss,
                    validate)
from make_art import (BRAND, BRAND_DEEP, CREAM, GOLD, INK, WHITE, disc3d, draw_coin, draw_star,  # noqa: E402
                      gloss_ellipse, lucky_charm, rounded_poly)

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, 'assets', 'sprites', 'prizes')

W = 900          # wheel box
C = W / 2        # wheel centre
R_FACE = 372     # radius of the segment faces
R_RIM = 430      # outer radius of the rim
SEG = 30.0       # degrees per segment


def wedge_d(r0, r1, a0, a1):
    """Ring sector between radii r0 < r1 and angles a0 < a1 (degrees, 0 = up, clockwise)."""
    p0, p1 = polar(C, C, r1, a0 - 90), polar(C, C, r1, a1 - 90)
    q1, q0 = polar(C, C, r0, a1 - 90), polar(C, C, r0, a0 - 90)
    return ('M%s %sA%s %s 0 0 1 %s %sL%s %sA%s %s 0 0 0 %s %sZ' %
            tuple(num(v) for v in (p0[0], p0[1], r1, r1, p1[0], p1[1], q1[0], q1[1], r0, r0, q0[0], q0[1])))


# --------------------------------------------------------------------------- wheel


def wheel_segment():
    """One face, white: a soft light centre line and darker edges, tinted by the code."""
    s = Svg(W, W)
    s.add(path(wedge_d(0.5, R_FACE, -SEG / 2, SEG / 2), s.rad(
        [(0, '#FFFFFF'), (0.55, '#F4F4F4'), (0.9, '#DADADA'), (1, '#C4C4C4')], cx=C, cy=C, r=R_FACE, user=True)))
    # a lighter band along the middle of the wedge so faces read as gently domed
    s.add(path(wedge_d(60, R_FACE - 18, -SEG / 6, SEG / 6), WHITE, opacity=0.18))
    return s


def wheel_back():
    """The plate under the faces, with the wheel's drop shadow."""
    s = Svg(W, W)
    s.add(soft_circle_shadow(s, C, C, R_RIM, dy=16, blur=20, alpha=0.35))
    s.add(circle(C, C + 10, R_RIM, BRAND_DEEP))
    s.add(circle(C, C, R_RIM, s.lin([(0, '#9A78F5'), (0.5, BRAND), (1, '#4A26A8')])))
    return s


def wheel_rim():
    """Gold rim over the faces: twelve pegs on the segment borders, dividers and bulbs."""
    s = Svg(W, W)
    ring = circle_d(C, C, R_RIM - 2) + circle_d(C, C, R_RIM - 16)
    s.add(path(ring, s.lin([(0, '#9A78F5'), (0.5, BRAND), (1, '#4A26A8')]), fill_rule='evenodd'))
    ring = circle_d(C, C, R_RIM - 16) + circle_d(C, C, R_FACE + 6)
    s.add(path(ring, s.lin([(0, '#FFE38A'), (0.45, GOLD), (1, '#D98E0B')]), fill_rule='evenodd'))
    s.add(path(circle_d(C, C, R_FACE + 6) + circle_d(C, C, R_FACE - 2), '#8C5A06', fill_rule='evenodd',
               opacity=0.55))
    # dividing lines between the faces
    for k in range(12):
        a = k * SEG + SEG / 2
        x0, y0 = polar(C, C, 70, a - 90)
        x1, y1 = polar(C, C, R_FACE, a - 90)
        s.add(path('M%s %sL%s %s' % (num(x0), num(y0), num(x1), num(y1)), 'none', stroke=WHITE,
                   stroke_width=7, stroke_linecap='round', opacity=0.85))
    for k in range(12):
        # bulbs in the middle of each face on the rim, pegs on the borders
        bx, by = polar(C, C, R_RIM - 36, k * SEG - 90)
        s.add(glow_circle(s, bx, by, 24, '#FFF4C2', alpha=0.7))
        s.add(circle(bx, by, 11, s.rad([(0, WHITE), (0.6, '#FFF1B0'), (1, '#FFC93C')])))
        px, py = polar(C, C, R_FACE + 4, k * SEG + SEG / 2 - 90)
        s.add(circle(px, py + 3, 13, '#5E3A05', opacity=0.5))
        s.add(circle(px, py, 13, s.lin([(0, WHITE), (0.5, '#F1EAFF'), (1, '#B8A8E0')])))
        s.add(circle(px - 4, py - 4, 4, WHITE, opacity=0.9))
    # gloss on the top of the rim
    s.add(path(wedge_d(R_FACE + 10, R_RIM - 4, -60, 60), s.lin([(0, WHITE, 0.45), (1, WHITE, 0)]), opacity=0.8))
    return s


def wheel_hub():
    s = Svg(220, 220)
    s.add(disc3d(s, 110, 104, 92, BRAND, lip=8))
    s.add(circle(110, 104, 72, s.lin([(0, '#FFE38A'), (1, '#E89A12')])))
    s.add(circle(110, 104, 62, s.lin([(0, '#FFF4C2'), (1, GOLD)])))
    s.add(draw_star(s, 110, 106, 44, GOLD, outline=True, sparkle=True))
    s.add(ellipse(110, 62, 56, 22, s.lin([(0, WHITE, 0.55), (1, WHITE, 0)])))
    return s


def wheel_pointer():
    """Gold pointer hanging over the top of the wheel, tip downwards at (80, 186)."""
    s = Svg(160, 200)
    body = 'M80 190C68 160 30 118 30 76A50 50 0 0 1 130 76C130 118 92 160 80 190Z'
    s.add(shadow_path(body, dy=10, blur=8, alpha=0.12, layers=4))
    s.add(path(body, '#A8590A', transform='translate(0 6)'))
    s.add(path(body, s.lin([(0, '#FFE38A'), (0.5, GOLD), (1, '#D98E0B')])))
    s.add(circle(80, 74, 30, '#B8302F'))
    s.add(circle(80, 72, 28, s.rad([(0, '#FF9AA0'), (0.6, '#F2494F'), (1, '#AE3539')], cx=0.38, cy=0.3, r=0.8)))
    s.add(gloss_ellipse(s, 70, 60, 12, 7, rot=-30, alpha=0.9))
    s.add(ellipse(80, 38, 34, 12, s.lin([(0, WHITE, 0.55), (1, WHITE, 0)])))
    return s


def wheel_rays():
    """Soft sunburst behind the wheel; it turns slowly."""
    s = Svg(1080, 1080)
    c = 540
    fill = s.rad([(0, '#FFF4C2', 0.75), (0.5, '#FFE38A', 0.35), (1, '#FFE38A', 0)], cx=c, cy=c, r=540, user=True)
    for k in range(16):
        a = k * 360.0 / 16
        p0 = polar(c, c, 540, a - 6 - 90)
        p1 = polar(c, c, 540, a + 6 - 90)
        s.add(path(pts_d([(c, c), p0, p1]), fill))
    s.add(glow_circle(s, c, c, 520, '#FFFFFF', alpha=0.35, inner=0.2))
    return s


def prize_coins():
    s = Svg(160, 160)
    for dx, dy in ((-28, 22), (28, 22), (0, 6)):
        coin = draw_coin(s)
        s.add(g(coin, transform='translate(%s %s) scale(0.9)' % (num(80 + dx - 45), num(80 + dy - 55))))
    s.add(path(sparkle_d(128, 30, 14, 0.18), '#FFF4C2'))
    return s


def prize_bingos():
    s = Svg(160, 160)
    s.add(glow_circle(s, 80, 80, 78, '#FFB5E0', alpha=0.5, inner=0.5))
    scallop = star_d(80, 80, 16, 64, 57, rot=-90)
    s.add(rounded_poly(scallop, '#A3206C', 3, transform='translate(0 5)'))
    s.add(rounded_poly(scallop, s.lin([(0, '#FF7CC4'), (1, '#C42A84')]), 3))
    s.add(circle(80, 80, 46, '#A3206C'))
    s.add(circle(80, 78, 44, s.lin([(0, '#FFD2EA'), (1, '#E8399E')])))
    s.add(draw_star(s, 80, 80, 32, GOLD, outline=True, sparkle=True))
    s.add(ellipse(80, 40, 40, 14, s.lin([(0, WHITE, 0.5), (1, WHITE, 0)])))
    return s


# --------------------------------------------------------------------------- powerup reel


def reel_slot():
    """The window a powerup slot spins in: a framed, deep reel with glass."""
    s = Svg(300, 380)
    x, y, w, h, r = 14, 12, 272, 340, 44
    s.add(shadow_rrect(x, y, w, h, r, dy=10, blur=10, alpha=0.06, layers=4))
    s.add(rect(x, y + 10, w, h, r, BRAND_DEEP))
    s.add(rect(x, y, w, h, r, s.lin([(0, '#9A78F5'), (0.5, BRAND), (1, '#5A34C0')])))
    s.add(rect(x + 18, y + 18, w - 36, h - 36, r - 16, s.lin([(0, '#2A1260'), (0.5, '#3B2080'), (1, '#2A1260')])))
    s.add(rect(x + 26, y + 26, w - 52, h - 52, r - 22, s.lin(
        [(0, '#FFF1DA'), (0.18, '#FFFFFF'), (0.82, '#FFFFFF'), (1, '#F0DEC0')])))
    # the reel's curve: shaded bands top and bottom
    s.add(rect(x + 26, y + 26, w - 52, 60, r - 22, s.lin([(0, '#3B2A5A', 0.35), (1, '#3B2A5A', 0)])))
    s.add(rect(x + 26, y + h - 86, w - 52, 60, r - 22, s.lin([(0, '#3B2A5A', 0), (1, '#3B2A5A', 0.35)])))
    s.add(top_gloss(s, x, y, w, h, r, alpha=0.35, depth=0.2))
    for sx in (x + 4, x + w - 4):
        s.add(circle(sx, y + h / 2, 12, s.lin([(0, '#FFE38A'), (1, '#D98E0B')])))
    return s


def reel_blank():
    """What an unspun slot shows: a big soft star with sparkles, asking to be tapped."""
    s = Svg(160, 160)
    s.add(glow_circle(s, 80, 80, 76, '#D9CCFF', alpha=0.7, inner=0.3))
    s.add(draw_star(s, 80, 84, 54, '#B695E3', outline=True, sparkle=False))
    s.add(path(sparkle_d(128, 34, 16, 0.18), GOLD))
    s.add(path(sparkle_d(32, 46, 11, 0.18), GOLD))
    s.add(path(sparkle_d(122, 126, 9, 0.18), GOLD))
    return s


def price_badge():
    """Price pill with a coin socket on the left; the amount goes right of the coin."""
    s = Svg(260, 96)
    x, y, w, h = 6, 6, 248, 76
    s.add(shadow_rrect(x, y, w, h, h / 2, dy=6, blur=5, alpha=0.07, layers=3))
    s.add(rect(x, y + 6, w, h, h / 2, '#2B8D41'))
    s.add(rect(x, y, w, h, h / 2, s.lin([(0, '#7BE38A'), (0.5, '#3CC45A'), (1, '#34AE50')])))
    s.add(top_gloss(s, x, y, w, h, h / 2, alpha=0.45, depth=0.45))
    s.add(g(draw_coin(s), transform='translate(6 -4) scale(0.86)'))
    return s


def no_coins_badge():
    """The too-few-coins badge: a red pill with a crossed coin."""
    s = Svg(260, 96)
    x, y, w, h = 6, 6, 248, 76
    s.add(shadow_rrect(x, y, w, h, h / 2, dy=6, blur=5, alpha=0.07, layers=3))
    s.add(rect(x, y + 6, w, h, h / 2, '#AE3539'))
    s.add(rect(x, y, w, h, h / 2, s.lin([(0, '#FF8A8E'), (0.5, '#F2494F'), (1, '#D63C42')])))
    s.add(top_gloss(s, x, y, w, h, h / 2, alpha=0.4, depth=0.45))
    s.add(g(draw_coin(s), transform='translate(6 -4) scale(0.86)', opacity=0.75))
    s.add(path('M22 72L70 20', 'none', stroke='#AE3539', stroke_width=12, stroke_linecap='round'))
    s.add(path('M22 70L70 18', 'none', stroke=WHITE, stroke_width=7, stroke_linecap='round'))
    return s


def swap_marker():
    """One spin marker; white while the spin is left (tinted black once used)."""
    s = Svg(48, 48)
    s.add(circle(24, 27, 19, '#24124A', opacity=0.25))
    s.add(circle(24, 24, 19, WHITE))
    s.add(path(star_d(24, 25, 5, 12, 5.5), '#FFC93C'))
    return s


def charm_glow():
    """Green halo behind the lucky charm while it is active."""
    s = Svg(240, 240)
    s.add(glow_circle(s, 120, 120, 118, '#9BF5A8', alpha=0.8, inner=0.35))
    for k in range(8):
        a = k * 45
        x, y = polar(120, 120, 100, a - 90)
        s.add(path(sparkle_d(x, y, 12 if k % 2 else 8, 0.18), '#FFF4C2'))
    return s


def charm_panel():
    """Cream plate the lucky-charm panel sits on, with a green ribbon edge."""
    s = Svg(960, 260)
    x, y, w, h, r = 10, 8, 940, 228, 48
    s.add(shadow_rrect(x, y, w, h, r, dy=10, blur=10, alpha=0.05, layers=4))
    s.add(rect(x, y + 10, w, h, r, '#1E8A34'))
    s.add(rect(x, y, w, h, r, s.lin([(0, '#7BE38A'), (1, '#2FB84A')])))
    s.add(rect(x + 14, y + 14, w - 28, h - 28, r - 12, s.lin([(0, '#FFFFFF'), (1, CREAM)])))
    s.add(rect(x + 14, y + 14, w - 28, 26, 13, s.lin([(0, '#1E8A34', 0.15), (1, '#1E8A34', 0)])))
    return s


# --------------------------------------------------------------------------- house banners


def banner(kind):
    """A 1000 x 200 house banner: a tinted plate with a picture on the left;
    the title and line of text come from the string table at run time."""
    def make():
        s = Svg(1000, 200)
        base = {'wheel': BRAND, 'charm': '#2FB84A'}[kind]
        x, y, w, h, r = 8, 8, 984, 172, 40
        s.add(shadow_rrect(x, y, w, h, r, dy=8, blur=8, alpha=0.06, layers=4))
        s.add(rect(x, y + 8, w, h, r, dark(base, 0.38)))
        s.add(rect(x, y, w, h, r, s.lin([(0, light(base, 0.3)), (0.55, base), (1, dark(base, 0.12))],
                                        x1=0, y1=0, x2=1, y2=0)))
        s.add(top_gloss(s, x, y, w, h, r, alpha=0.35, depth=0.42))
        for k, (px, py, pr) in enumerate(((930, 40, 14), (880, 150, 9), (960, 120, 10), (300, 30, 8))):
            s.add(path(sparkle_d(px, py, pr, 0.18), '#FFF4C2', opacity=0.9 - 0.1 * k))
        if kind == 'wheel':
            mini = g([path(wedge_d(0.5, R_FACE, k * SEG - 15, k * SEG + 15), col) for k, col in enumerate(
                ['#FF5F6D', '#FF9A1F', '#FFD23F', '#4CD964', '#2FC6E8', '#3E7BFA', '#A65CF0',
                 '#FF5F6D', '#FF9A1F', '#FFD23F', '#4CD964', '#2FC6E8'])] +
                [path(circle_d(C, C, R_RIM) + circle_d(C, C, R_FACE), GOLD, fill_rule='evenodd'),
                 circle(C, C, 80, s.lin([(0, '#FFE38A'), (1, '#D98E0B')]))],
                transform='translate(40 14) scale(0.18)')
            s.add(circle(121, 95, 84, '#24124A', opacity=0.25))
            s.add(mini)
        else:
            s.add(glow_circle(s, 120, 94, 90, '#9BF5A8', alpha=0.7, inner=0.3))
            s.add(g(lucky_charm().parts, transform='translate(40 14)'))
        return s
    return make


CATALOGUE = [
    ('wheel_segment.svg', wheel_segment, 'one wheel face at 12 o\'clock (-15 ... +15 degrees), white, tinted per segment'),
    ('wheel_back.svg', wheel_back, 'plate under the faces, with the drop shadow'),
    ('wheel_rim.svg', wheel_rim, 'gold rim, pegs on the segment borders, bulbs, 900 x 900 like the faces'),
    ('wheel_hub.svg', wheel_hub, 'centre cap with a star'),
    ('wheel_pointer.svg', wheel_pointer, 'pointer over the top of the wheel, tip at (80, 190)'),
    ('wheel_rays.svg', wheel_rays, 'sunburst behind the wheel (turned slowly)'),
    ('prize_coins.svg', prize_coins, 'wheel prize picture: coins'),
    ('prize_bingos.svg', prize_bingos, 'wheel prize picture: bingos'),
    ('reel_slot.svg', reel_slot, 'window of a powerup slot; the reel shows through its white face'),
    ('reel_blank.svg', reel_blank, 'an unspun powerup slot'),
    ('price_badge.svg', price_badge, 'green price pill, coin centred at (49, 39), amount right of it'),
    ('no_coins_badge.svg', no_coins_badge, 'red too-few-coins pill, same layout'),
    ('swap_marker.svg', swap_marker, 'one spin marker (tinted black once used)'),
    ('charm_glow.svg', charm_glow, 'halo behind an active lucky charm'),
    ('charm_panel.svg', charm_panel, 'plate of the lucky-charm panel'),
    ('banner_wheel.svg', banner('wheel'), 'house banner: the daily wheel'),
    ('banner_charm.svg', banner('charm'), 'house banner: lucky charms'),
]

README_HEAD = """# Prize screens art

Written by `tools/make_art_prizes.py`; do not edit by hand. Design sizes in
pixels of the 1080 x 1920 portrait screen.

| file | size | purpose |
|---|---|---|
"""


def main():
    os.makedirs(OUT, exist_ok=True)
    rows = []
    for name, builder, purpose in CATALOGUE:
        svg = builder()
        text = svg.xml()
        validate(text, name)
        with open(os.path.join(OUT, name), 'w') as fh:
            fh.write(text)
        rows.append('| `prizes/%s` | %d x %d | %s |' % (name, svg.w, svg.h, purpose))
    with open(os.path.join(OUT, 'README.md'), 'w') as fh:
        fh.write(README_HEAD + '\n'.join(rows) + '\n')
    print('%d prize sprites' % len(rows))


if __name__ == '__main__':
    main()
