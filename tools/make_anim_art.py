#!/usr/bin/env python3
"""Draws the art of the animated characters and decorations.

Writes assets/sprites/mascot/*.svg: Bingo Bob, the ball with a face who
greets the player on the title (body, arms, three blink frames, a happy
face for his wave and hop), and assets/sprites/decor/*.svg: the hot-air
balloon and the butterfly (three wing frames) that drift over the level
map, plus the confetti pieces of a wheel win. Uses the drawing kit and
palette of make_art.py; the output is committed.

    python3 tools/make_anim_art.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artlib import (Svg, circle, dark, ellipse, g, ground_shadow, light, num, path, rect,  # noqa: E402
                    sparkle_d, star_d, write_catalogue)
from make_art import BRAND, BRAND_DEEP, COLUMNS, GOLD, INK, WHITE, gloss_ellipse, sphere_fill  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, 'assets', 'sprites')

AMBER = COLUMNS[3][2]  # the G column's amber
CHEEK = '#FF8FA3'
WOOD = '#B8692E'
WOOD_DARK = '#7A3E17'

# --------------------------------------------------------------------------- mascot

# Bob in a 300 x 300 frame: the ball centred at (150, 146), radius 112; the
# white face disc at (150, 138), radius 72; eyes at (124, 126) and (176, 126).
BX, BY, BR = 150, 146, 112
FX, FY, FR = 150, 138, 72
EYES = ((124, 126), (176, 126))


def mascot_body():
    s = Svg(300, 300)
    # Feet peek out under the ball.
    for fx in (112, 188):
        s.add(ellipse(fx, 262, 30, 17, dark(AMBER, 0.35)))
        s.add(ellipse(fx, 258, 28, 15, s.lin([(0, light(AMBER, 0.2)), (1, dark(AMBER, 0.12))])))
    s.add(circle(BX, BY, BR, sphere_fill(s, AMBER, BX, BY, BR)))
    s.add(circle(BX + 30, BY + 44, 60, s.rad([(0, light(AMBER, 0.5), 0.4), (1, light(AMBER, 0.5), 0)])))
    s.add(ellipse(BX, BY - 62, 78, 34, s.lin([(0, WHITE, 0.45), (1, WHITE, 0)])))
    # The face disc, sunk a little into the ball.
    for rr, a in ((FR + 7, 0.08), (FR + 4, 0.1), (FR + 2, 0.12)):
        s.add(circle(FX, FY + 4, rr, '#1C0F38', opacity=a))
    s.add(circle(FX, FY, FR, s.rad([(0, WHITE), (0.7, '#FCFAFF'), (1, '#E9E4F2')], cx=0.5, cy=0.38, r=0.62)))
    # Cheeks and a wide smile.
    for cx in (104, 196):
        s.add(ellipse(cx, 156, 15, 9, s.rad([(0, CHEEK, 0.75), (1, CHEEK, 0)])))
    s.add(path('M124 158Q150 186 176 158Q150 170 124 158Z', INK, stroke=INK, stroke_width=5,
               stroke_linejoin='round'))
    s.add(path('M138 168Q150 176 162 168Q150 181 138 168Z', '#FF6F86'))
    s.add(gloss_ellipse(s, BX - 62, BY - 58, 30, 14, rot=-40, alpha=0.85))
    s.add(circle(BX - 86, BY - 22, 6, WHITE, opacity=0.55))
    return s


def mascot_shadow():
    """His shadow on the ground, apart from him so it can stay down when he hops (240 x 40)."""
    s = Svg(240, 40)
    s.add(ground_shadow(s, 120, 20, 112, 17, alpha=0.38))
    return s


def eyes(kind):
    s = Svg(300, 300)
    for ex, ey in EYES:
        if kind == 'open':
            s.add(ellipse(ex, ey, 12, 16, INK))
            s.add(circle(ex + 4, ey - 6, 5, WHITE))
            s.add(circle(ex - 4, ey + 6, 2.2, WHITE, opacity=0.7))
        elif kind == 'half':
            s.add(ellipse(ex, ey + 5, 12, 8, INK))
            s.add(path('M%s %sQ%s %s %s %s' % (num(ex - 14), num(ey + 2), num(ex), num(ey - 4), num(ex + 14),
                                                num(ey + 2)), 'none', stroke=INK, stroke_width=4,
                       stroke_linecap='round'))
            s.add(circle(ex + 4, ey + 3, 3, WHITE))
        elif kind == 'closed':
            s.add(path('M%s %sQ%s %s %s %s' % (num(ex - 13), num(ey + 2), num(ex), num(ey + 11), num(ex + 13),
                                                num(ey + 2)), 'none', stroke=INK, stroke_width=5,
                       stroke_linecap='round'))
        else:  # happy: upturned arcs
            s.add(path('M%s %sQ%s %s %s %s' % (num(ex - 13), num(ey + 6), num(ex), num(ey - 10), num(ex + 13),
                                                num(ey + 6)), 'none', stroke=INK, stroke_width=6,
                       stroke_linecap='round'))
    return s


def mascot_arm():
    """An arm hanging from its shoulder at the top centre (40, 10) of 80 x 120."""
    s = Svg(80, 120)
    s.add(rect(24, 6, 32, 78, 16, dark(AMBER, 0.3)))
    s.add(rect(22, 2, 32, 78, 16, s.lin([(0, light(AMBER, 0.25)), (1, dark(AMBER, 0.1))], x1=0, y1=0, x2=1, y2=0)))
    # A round mitten.
    s.add(circle(40, 94, 24, dark(AMBER, 0.3)))
    s.add(circle(38, 91, 23, sphere_fill(s, AMBER, 38, 91, 23)))
    s.add(ellipse(32, 83, 9, 5, WHITE, opacity=0.55))
    return s


def mascot_star():
    s = Svg(64, 64)
    s.add(path(star_d(32, 32, 5, 29, 13), dark(GOLD, 0.2)))
    s.add(path(star_d(32, 30, 5, 28, 12.5), s.lin([(0, light(GOLD, 0.5)), (1, GOLD)])))
    s.add(circle(25, 22, 4, WHITE, opacity=0.8))
    return s


# --------------------------------------------------------------------------- balloon

def balloon():
    """A striped hot-air balloon, 240 x 330: envelope above, basket hanging below."""
    s = Svg(240, 330)
    cx, top, r, neck_y, neck_w = 120, 16, 100, 222, 24

    def half_width(y):
        # A round top (circle of radius r with its pole at `top`) that
        # tapers smoothly into the neck.
        if y <= top + r:
            return math.sqrt(max(0.0, r * r - (top + r - y) ** 2))
        t = (y - top - r) / (neck_y - top - r)
        return neck_w + (r - neck_w) * math.cos(t * math.pi / 2) ** 1.15

    ys = [top + (neck_y - top) * (i / 40) ** 1.0 for i in range(41)]

    def meridian(u):
        return [(cx + u * half_width(y), y) for y in ys]

    def band(u0, u1):
        a, b = meridian(u0), meridian(u1)
        return 'M' + ' L'.join('%s %s' % (num(x), num(y)) for x, y in a + b[::-1]) + 'Z'

    outline = band(-1, 1)
    s.add(path(outline, BRAND_DEEP, transform='translate(0 6)', opacity=0.3))
    # Gores between meridians at equal longitudes, so they narrow to the sides.
    colours = [BRAND, GOLD, '#FFF3D6', GOLD, BRAND, GOLD, '#FFF3D6', GOLD]
    longitudes = [-90 + 22.5 * k for k in range(9)]
    for k, col in enumerate(colours):
        u0, u1 = math.sin(math.radians(longitudes[k])), math.sin(math.radians(longitudes[k + 1]))
        s.add(path(band(u0, u1), col))
    # Roundness: darker towards the rim, a soft highlight upper left.
    s.add(path(outline, s.rad([(0, BRAND_DEEP, 0), (0.62, BRAND_DEEP, 0.05), (1, BRAND_DEEP, 0.45)],
                              cx=cx, cy=top + 92, r=122, user=True)))
    s.add(ellipse(cx - 42, top + 52, 30, 20, s.lin([(0, WHITE, 0.6), (1, WHITE, 0)]),
                  transform='rotate(-32 %s %s)' % (num(cx - 42), num(top + 52))))
    # Neck band, ropes and basket.
    s.add(rect(cx - neck_w - 4, neck_y - 6, 2 * neck_w + 8, 12, 6, dark(GOLD, 0.25)))
    for x0, x1 in ((cx - 22, cx - 28), (cx + 22, cx + 28), (cx - 8, cx - 10), (cx + 8, cx + 10)):
        s.add(path('M%s %sL%s %s' % (num(x0), num(neck_y + 4), num(x1), num(neck_y + 52)), 'none',
                   stroke=WOOD_DARK, stroke_width=3, stroke_linecap='round'))
    by = neck_y + 50
    s.add(rect(cx - 34, by + 4, 68, 48, 10, WOOD_DARK))
    s.add(rect(cx - 34, by, 68, 46, 10, s.lin([(0, '#D98A45'), (1, WOOD)])))
    for y in (by + 14, by + 28):
        s.add(rect(cx - 28, y, 56, 3, 1.5, WOOD_DARK, opacity=0.5))
    s.add(rect(cx - 38, by - 4, 76, 10, 5, '#E9A765'))
    return s


# --------------------------------------------------------------------------- butterfly

WING = COLUMNS[1][2]  # the I column's red


def butterfly(open_k):
    """A butterfly seen from above, 120 x 100; open_k squeezes the wings (1 open ... 0.15 edge on)."""
    s = Svg(120, 100)
    cx, cy = 60, 52
    wings = []
    for side in (-1, 1):
        upper = ellipse(cx + side * 26, cy - 14, 26, 22, s.lin([(0, light(WING, 0.35)), (1, WING)]),
                        transform='rotate(%s %s %s)' % (num(side * -20), num(cx + side * 26), num(cy - 14)))
        lower = ellipse(cx + side * 20, cy + 16, 17, 15, s.lin([(0, GOLD), (1, dark(GOLD, 0.1))]),
                        transform='rotate(%s %s %s)' % (num(side * 25), num(cx + side * 20), num(cy + 16)))
        dot = circle(cx + side * 30, cy - 18, 6, WHITE, opacity=0.75)
        wings += [lower, upper, dot]
    s.add(g(wings, transform='translate(%s 0) scale(%s 1) translate(%s 0)' % (num(cx), num(open_k), num(-cx))))
    s.add(ellipse(cx, cy + 2, 6, 24, INK))
    s.add(circle(cx, cy - 24, 7, INK))
    for side in (-1, 1):
        s.add(path('M%s %sQ%s %s %s %s' % (num(cx + side * 3), num(cy - 29), num(cx + side * 10), num(cy - 44),
                                            num(cx + side * 16), num(cy - 44)), 'none', stroke=INK, stroke_width=3,
                   stroke_linecap='round'))
    return s


# --------------------------------------------------------------------------- confetti

def confetti():
    """A white confetti ribbon piece (tinted per particle), 40 x 24."""
    s = Svg(40, 24)
    s.add(path('M4 14Q12 2 20 12T36 10L36 16Q28 8 20 18T4 20Z', WHITE))
    return s


def sparkle():
    s = Svg(64, 64)
    s.add(path(sparkle_d(32, 32, 30, 0.18), WHITE))
    s.add(circle(32, 32, 6, WHITE))
    return s


CATALOGUE = [
    ('mascot/mascot_body.svg', mascot_body, 'Bingo Bob: ball, face disc, smile, cheeks and feet (300 x 300), no eyes'),
    ('mascot/mascot_shadow.svg', mascot_shadow, 'his ground shadow (240 x 40), drawn under his feet'),
    ('mascot/mascot_eyes_open.svg', lambda: eyes('open'), 'his eyes open, drawn over the body in the same frame'),
    ('mascot/mascot_eyes_half.svg', lambda: eyes('half'), 'blink frame: eyes half shut'),
    ('mascot/mascot_eyes_closed.svg', lambda: eyes('closed'), 'blink frame: eyes shut'),
    ('mascot/mascot_eyes_happy.svg', lambda: eyes('happy'), 'happy eyes for his wave and hop'),
    ('mascot/mascot_arm.svg', mascot_arm, 'an arm (80 x 120), shoulder at the top centre (40, 10)'),
    ('mascot/mascot_star.svg', mascot_star, 'the gold star he hops up with (64 x 64)'),
    ('decor/balloon.svg', balloon, 'hot-air balloon drifting over the level map (240 x 330)'),
    ('decor/butterfly_1.svg', lambda: butterfly(1.0), 'butterfly, wings open (120 x 100)'),
    ('decor/butterfly_2.svg', lambda: butterfly(0.55), 'butterfly, wings half up'),
    ('decor/butterfly_3.svg', lambda: butterfly(0.18), 'butterfly, wings up (edge on)'),
    ('decor/confetti.svg', confetti, 'white confetti ribbon, tinted per particle (40 x 24)'),
    ('decor/sparkle.svg', sparkle, 'white four-point sparkle particle (64 x 64)'),
]

README = {
    'mascot': """# Bingo Bob

Made by `tools/make_anim_art.py`. Every face part is drawn in the body's
300 x 300 frame, so the body, one eye picture and the arms stack at the same
place; the arms hang from (40, 10) of their 80 x 120 and are placed at the
ball's sides. The three blink frames go open, half, closed, half.
""",
    'decor': """# Map and win decorations

Made by `tools/make_anim_art.py`. The butterfly's frames flap in the order
1, 2, 3, 2; the confetti and sparkle are white, for particles to tint.
""",
}


def main():
    write_catalogue(CATALOGUE, README, OUT)


if __name__ == '__main__':
    main()
