"""Art of the way into the game: the splash, the title logo, the options and
settings pieces, their icons, and the thirteen language flags.

make_art.py adds these to its catalogue (menu_items()); the drawings follow
the same rules as the rest of the kit (see artlib.py). Flags are 300 x 200
(3:2 for every language, so the waving grid and the pickers are uniform);
where several countries share a language the flag is: English the United
Kingdom, Portuguese Portugal, Spanish Spain (the civil flag without arms),
Korean South Korea.
"""
import math

from artlib import (Svg, circle, circle_d, dark, ellipse, g, light, num, path, polar, pts_d, raised_face, rect,
                    rrect_d, shadow_rrect, soft_circle_shadow, sparkle_d, star_d, top_gloss)

WHITE = '#FFFFFF'
INK = '#3B2A5A'
GOLD = '#FFC93C'
BRAND = '#6A3FD6'
BRAND_DEEP = '#40208F'
SHADE = '#24124A'

# --------------------------------------------------------------------------- splash


def splash_glow():
    s = Svg(600, 600)
    s.add(circle(300, 300, 300, s.rad([(0, '#B48CFF', 0.75), (0.35, '#8A5CF0', 0.45), (0.7, '#6A3FD6', 0.15),
                                       (1, '#6A3FD6', 0)])))
    return s


def studio_mark():
    """The studio's mark: a gold star bursting from a violet gem-like badge."""
    s = Svg(520, 520)
    cx, cy = 260, 250
    s.add(soft_circle_shadow(s, cx, cy, 200, dy=18, blur=26, alpha=0.45, color='#12062E'))
    # Badge: a rounded octagon with a gold rim.
    octo = [polar(cx, cy, 205, -90 + 22.5 + i * 45) for i in range(8)]
    d = pts_d(octo)
    s.add(path(d, '#B8831C', stroke='#B8831C', stroke_width=44, stroke_linejoin='round', transform='translate(0 10)'))
    s.add(path(d, s.lin([(0, '#FFE7A0'), (0.5, GOLD), (1, '#E29B12')]), stroke=s.lin([(0, '#FFE7A0'), (1, '#E29B12')]),
               stroke_width=44, stroke_linejoin='round'))
    inner = pts_d([polar(cx, cy, 180, -90 + 22.5 + i * 45) for i in range(8)])
    s.add(path(inner, s.rad([(0, '#9D74FF'), (0.6, BRAND), (1, '#3A1A86')], cx=0.45, cy=0.35, r=0.75),
               stroke='#3A1A86', stroke_width=16, stroke_linejoin='round'))
    # Rays behind the star.
    for i in range(12):
        a0 = -90 + i * 30
        p1, p2 = polar(cx, cy, 170, a0 - 5), polar(cx, cy, 170, a0 + 5)
        s.add(path(pts_d([(cx, cy), p1, p2]), WHITE, opacity=0.09))
    # Star with a soft shadow and a gloss.
    st = star_d(cx, cy + 6, 5, 128, 56)
    s.add(path(st, '#2A1260', stroke='#2A1260', stroke_width=20, stroke_linejoin='round', opacity=0.35,
               transform='translate(0 12)'))
    s.add(path(st, '#C98410', stroke='#C98410', stroke_width=20, stroke_linejoin='round', transform='translate(0 6)'))
    s.add(path(st, s.lin([(0, '#FFF2B8'), (0.45, GOLD), (1, '#F0A417')]), stroke=s.lin([(0, '#FFF2B8'), (1, '#F0A417')]),
               stroke_width=20, stroke_linejoin='round'))
    s.add(path(star_d(cx, cy - 6, 5, 70, 30), WHITE, opacity=0.28))
    s.add(ellipse(cx - 120, cy - 130, 40, 18, WHITE, opacity=0.5, transform='rotate(-40 %s %s)' % (cx - 120, cy - 130)))
    s.add(path(sparkle_d(cx + 150, cy - 150, 34, 0.18), WHITE, opacity=0.95))
    return s


def sparkle():
    s = Svg(110, 110)
    s.add(circle(55, 55, 55, s.rad([(0, '#FFF4C4', 0.8), (0.4, GOLD, 0.3), (1, GOLD, 0)])))
    s.add(path(sparkle_d(55, 55, 50, 0.14), WHITE))
    return s


# --------------------------------------------------------------------------- title


def logo_burst():
    """Soft sunburst behind the logo balls; everything fades out before the
    picture's edges, so no straight edge shows on the sky."""
    s = Svg(1000, 600)
    cx, cy = 500, 300
    s.add(ellipse(cx, cy, 490, 290, s.rad([(0, '#FFF6D8', 0.85), (0.45, '#FFE08A', 0.4), (1, '#FFE08A', 0)])))
    fade = s.rad([(0, WHITE, 0.6), (0.6, WHITE, 0.25), (1, WHITE, 0)], cx=0, cy=0, r=290, user=True)
    rays = []
    for i in range(18):
        a = i * 20
        p1, p2 = polar(0, 0, 290, a - 4.5), polar(0, 0, 290, a + 4.5)
        rays.append(path(pts_d([(0, 0), p1, p2]), fade))
    s.add(g(rays, transform='translate(%s %s) scale(1.65 1)' % (cx, cy)))
    return s


def logo_ribbon():
    """Gold ribbon banner with folded tails; the word goes on it by the font."""
    s = Svg(960, 240)
    base, deep = '#FFB627', '#B8631A'
    for sx in (-1, 1):
        cx = 480
        tail = pts_d([(cx + sx * 300, 70), (cx + sx * 470, 70), (cx + sx * 410, 130), (cx + sx * 470, 190),
                      (cx + sx * 300, 190)])
        s.add(path(tail, deep, stroke=deep, stroke_width=14, stroke_linejoin='round', transform='translate(0 8)'))
        s.add(path(tail, s.lin([(0, '#FF9A1F'), (1, '#D9700E')]), stroke='#E07F14', stroke_width=14,
                   stroke_linejoin='round'))
        s.add(path(pts_d([(cx + sx * 300, 190), (cx + sx * 350, 190), (cx + sx * 350, 214)]), '#7A3D0C',
                   stroke='#7A3D0C', stroke_width=6, stroke_linejoin='round'))
    x, y, w, h = 120, 24, 720, 166
    s.add(shadow_rrect(x, y, w, h, 56, dy=10, blur=8, alpha=0.08, layers=4))
    s.add(rect(x, y + 12, w, h, 56, deep))
    s.add(rect(x, y, w, h, 56, s.lin([(0, '#FFE08A'), (0.45, base), (1, '#F08C12')])))
    s.add(rect(x + 16, y + 14, w - 32, h - 30, 44, 'none', stroke=WHITE, stroke_width=4, opacity=0.35))
    s.add(top_gloss(s, x, y, w, h, 56, alpha=0.5, depth=0.42))
    for sx, sy, r in ((90, 40, 22), (880, 36, 26), (840, 214, 16)):
        s.add(path(sparkle_d(sx, sy, r, 0.16), WHITE, opacity=0.95))
    return s


def cash_box():
    s = Svg(340, 110)
    x, y, w, h = 40, 14, 292, 82
    s.add(shadow_rrect(x, y, w, h, 41, dy=6, blur=6, alpha=0.08, layers=3))
    s.add(rect(x, y + 6, w, h, 41, '#1C0B45', opacity=0.55))
    s.add(rect(x, y, w, h, 41, s.lin([(0, '#5A34C0'), (1, '#3A1A86')])))
    s.add(rect(x + 10, y + 8, w - 20, 24, 12, WHITE, opacity=0.16))
    return s


def toast():
    """Dark rounded bar for short prompts (stretches: 60-pixel borders at half scale)."""
    s = Svg(940, 150)
    x, y, w, h = 12, 10, 916, 124
    s.add(shadow_rrect(x, y, w, h, 60, dy=8, blur=8, alpha=0.08, layers=4))
    s.add(rect(x, y + 6, w, h, 60, '#12062E', opacity=0.7))
    s.add(rect(x, y, w, h, 60, s.lin([(0, '#4A2AA0', 0.96), (1, '#2E1670', 0.96)])))
    s.add(rect(x + 6, y + 6, w - 12, h - 12, 54, 'none', stroke=GOLD, stroke_width=4, opacity=0.8))
    return s


def row_button():
    """Wide light button of the menu lists (stretches: 70-pixel borders)."""
    s = Svg(760, 150)
    x, y, w, h = 10, 8, 740, 124
    s.add(shadow_rrect(x, y, w, h, 50, dy=10, blur=6, alpha=0.07, layers=4))
    s.add(rect(x, y + 10, w, h, 50, '#B9A6DE'))
    s.add(rect(x, y, w, h, 50, s.lin([(0, WHITE), (1, '#F1EAFF')])))
    s.add(top_gloss(s, x, y, w, h, 50, alpha=0.7, depth=0.4))
    return s


def icon_disc(base):
    def make():
        s = Svg(120, 120)
        s.add(circle(60, 64, 50, dark(base, 0.32)))
        s.add(circle(60, 58, 50, s.lin([(0, light(base, 0.25)), (1, dark(base, 0.06))])))
        s.add(ellipse(60, 36, 34, 20, s.lin([(0, WHITE, 0.5), (1, WHITE, 0)])))
        return s
    return make


def speed_chip(on):
    """Chip of the call-speed row (150 x 130); the number goes on it by the font."""
    def make():
        s = Svg(150, 130)
        x, y, w, h, r = 8, 8, 134, 106, 34
        s.add(shadow_rrect(x, y, w, h, r, dy=6, blur=4, alpha=0.08, layers=3))
        if on:
            base = '#FF9A1F'
            s.add(raised_face(s, x, y, w, h, r, base, 8))
        else:
            s.add(rect(x, y + 8, w, h, r, '#BBA9DA'))
            s.add(rect(x, y, w, h, r, s.lin([(0, WHITE), (1, '#EFE7FC')])))
        s.add(top_gloss(s, x, y, w, h, r, alpha=0.55, depth=0.42))
        return s
    return make


def switch(on):
    """Toggle switch 180 x 100."""
    def make():
        s = Svg(180, 100)
        x, y, w, h = 10, 14, 160, 72
        s.add(rect(x, y + 4, w, h, 36, WHITE, opacity=0.6))
        track = '#3CC45A' if on else '#8F79C4'
        s.add(rect(x, y, w, h, 36, dark(track, 0.25)))
        s.add(rect(x + 3, y + 5, w - 6, h - 8, 33, track))
        kx = x + w - 38 if on else x + 38
        s.add(soft_circle_shadow(s, kx, 50, 30, dy=4, blur=5, alpha=0.35))
        s.add(circle(kx, 50, 30, s.lin([(0, WHITE), (1, '#EDE5FA')])))
        s.add(ellipse(kx, 36, 18, 8, WHITE, opacity=0.9))
        return s
    return make


def flag_frame():
    """Gold selection ring around a flag (for a 300 x 200 flag drawn at the middle of 340 x 240)."""
    s = Svg(340, 240)
    s.add(rect(6, 6, 328, 228, 30, 'none', stroke='#B8831C', stroke_width=14, transform='translate(0 4)'))
    s.add(rect(6, 6, 328, 228, 30, 'none', stroke=GOLD, stroke_width=12))
    s.add(rect(12, 10, 316, 40, 20, WHITE, opacity=0.0))
    return s


def check_badge():
    s = Svg(90, 90)
    s.add(soft_circle_shadow(s, 45, 45, 36, dy=4, blur=5, alpha=0.35))
    s.add(circle(45, 49, 36, '#2B8D41'))
    s.add(circle(45, 45, 36, s.lin([(0, '#7CDB8F'), (1, '#3CC45A')])))
    d = 'M27 46L40 59L64 33'
    s.add(path(d, 'none', stroke=WHITE, stroke_width=11, stroke_linecap='round', stroke_linejoin='round'))
    return s


def stat_plate():
    """Row plate of the awards page (stretches: 50-pixel borders)."""
    s = Svg(800, 120)
    s.add(rect(4, 10, 792, 104, 40, '#E2D3B8'))
    s.add(rect(4, 4, 792, 104, 40, s.lin([(0, '#FFFDF8'), (1, '#FBF1DF')])))
    return s


# --------------------------------------------------------------------------- icons (96 x 96, white)


def _glyph(fills=(), strokes=(), width=8, evenodd=False):
    def make():
        s = Svg(96, 96)
        for col, op, t in ((SHADE, 0.28, 'translate(0 4)'), (WHITE, None, None)):
            parts = [path(d, col, fill_rule='evenodd' if evenodd else None) for d in fills]
            parts += [path(d, 'none', stroke=col, stroke_width=width, stroke_linecap='round', stroke_linejoin='round')
                      for d in strokes]
            s.add(g(parts, opacity=op, transform=t))
        return s
    return make


GLOBE = [circle_d(48, 48, 34), 'M14 48H82', 'M48 14C34 28 34 68 48 82', 'M48 14C62 28 62 68 48 82',
         'M20 32H76', 'M20 64H76']
TROPHY = ('M28 14H68V36C68 50 59 58 48 58C37 58 28 50 28 36Z'
          'M44 58H52V70H44Z' 'M30 70H66C70 70 72 73 72 77V82H24V77C24 73 26 70 30 70Z')
TROPHY_ARMS = ['M28 22H16C16 34 22 40 30 41', 'M68 22H80C80 34 74 40 66 41']
HEART = ('M48 80C40 74 14 58 14 36C14 24 23 16 33 16C40 16 45 20 48 25C51 20 56 16 63 16C73 16 82 24 82 36'
         'C82 58 56 74 48 80Z')
TRASH = 'M24 28H72L67 80C67 83 64 85 61 85H35C32 85 29 83 29 80Z'
TRASH_LINES = ['M18 24H78', 'M38 16H58', 'M40 40V72', 'M56 40V72']
SHIELD = 'M48 10L80 22V44C80 64 66 78 48 86C30 78 16 64 16 44V22Z'
BUBBLE = 'M14 22C14 16 18 12 24 12H72C78 12 82 16 82 22V56C82 62 78 66 72 66H40L24 80V66C18 66 14 62 14 56Z'
MIC = 'M36 18C36 11 41 8 48 8C55 8 60 11 60 18V46C60 53 55 58 48 58C41 58 36 53 36 46Z'
MIC_STAND = ['M26 42C26 58 36 68 48 68C60 68 70 58 70 42', 'M48 68V84', 'M34 86H62']
HAND = ('M38 50V20C38 15 42 12 46 12C50 12 54 15 54 20V44L70 47C76 48 80 52 79 58L75 78C74 82 71 85 67 85H44'
        'C40 85 37 83 35 80L22 62C20 58 21 54 25 52C28 50 32 51 34 54L38 58Z')
SPEEDO = ['M16 66C16 44 30 28 48 28C66 28 80 44 80 66', 'M48 66L64 44']
# A phone (its screen cut out) with a motion arc either side.
PHONE = ('M36 12H60C64 12 66 14 66 18V78C66 82 64 84 60 84H36C32 84 30 82 30 78V18C30 14 32 12 36 12Z'
         'M36 22V68H60V22Z')
PHONE_ARCS = ['M18 32C11 41 11 55 18 64', 'M78 32C85 41 85 55 78 64']
# A gamepad: a cross and two buttons cut out of its body.
JOYPAD = ('M26 28H70C81 28 88 40 88 54C88 67 84 76 77 76C71 76 67 70 62 64H34C29 70 25 76 19 76C12 76 8 67 8 54'
          'C8 40 15 28 26 28Z'
          'M25 40V47H18V55H25V62H33V55H40V47H33V40Z' + circle_d(63, 45, 5.5) + circle_d(73, 56, 5.5))


def icon_items():
    return [
        ('ui/icon_language.svg', _glyph(strokes=GLOBE, width=7), 'white icon, language (globe); sits on a disc'),
        ('ui/icon_awards.svg', _glyph(fills=[TROPHY], strokes=TROPHY_ARMS, width=7), 'white icon, awards (trophy)'),
        ('ui/icon_credits.svg', _glyph(fills=[HEART]), 'white icon, credits (heart)'),
        ('ui/icon_trash.svg', _glyph(fills=[TRASH], strokes=TRASH_LINES[:2], width=8), 'white icon, clear saved game'),
        ('ui/icon_privacy.svg', _glyph(fills=[SHIELD]), 'white icon, privacy policy (shield)'),
        ('ui/icon_support.svg', _glyph(fills=[BUBBLE]), 'white icon, support (speech bubble)'),
        ('ui/icon_voice.svg', _glyph(fills=[MIC], strokes=MIC_STAND, width=7), 'white icon, caller voice (microphone)'),
        ('ui/icon_autodaub.svg', _glyph(fills=[HAND]), 'white icon, auto-daub assist (tapping hand)'),
        ('ui/icon_speed.svg', _glyph(strokes=SPEEDO, width=8), 'white icon, call speed (dial)'),
        ('ui/icon_tilt.svg', _glyph(fills=[PHONE], strokes=PHONE_ARCS, width=7, evenodd=True),
         'white icon, tilt controls and their sensitivity (phone in motion)'),
        ('ui/icon_joypad.svg', _glyph(fills=[JOYPAD], evenodd=True), 'white icon, joypad controls (gamepad)'),
    ]


# --------------------------------------------------------------------------- flags (300 x 200)

FW, FH, FR = 300, 200, 10


def _band_d(x0, y0, x1, y1):
    """A rectangle of the flag, its corners rounded where they meet the flag's corners."""
    def corner(x, y):
        return (x in (0, FW)) and (y in (0, FH))
    r = FR
    d = []
    # Walk clockwise: top-left, top-right, bottom-right, bottom-left.
    if corner(x0, y0):
        d.append('M%s %s' % (num(x0), num(y0 + r)))
        d.append('A%s %s 0 0 1 %s %s' % (r, r, num(x0 + r), num(y0)))
    else:
        d.append('M%s %s' % (num(x0), num(y0)))
    if corner(x1, y0):
        d.append('L%s %s A%s %s 0 0 1 %s %s' % (num(x1 - r), num(y0), r, r, num(x1), num(y0 + r)))
    else:
        d.append('L%s %s' % (num(x1), num(y0)))
    if corner(x1, y1):
        d.append('L%s %s A%s %s 0 0 1 %s %s' % (num(x1), num(y1 - r), r, r, num(x1 - r), num(y1)))
    else:
        d.append('L%s %s' % (num(x1), num(y1)))
    if corner(x0, y1):
        d.append('L%s %s A%s %s 0 0 1 %s %s' % (num(x0 + r), num(y1), r, r, num(x0), num(y1 - r)))
    else:
        d.append('L%s %s' % (num(x0), num(y1)))
    return ''.join(d) + 'Z'


def _hbands(cols, weights=None):
    weights = weights or [1] * len(cols)
    tot, acc, out = sum(weights), 0, []
    for i, (c, w) in enumerate(zip(cols, weights)):
        y0 = FH * acc / tot
        acc += w
        y1 = FH if i == len(cols) - 1 else FH * acc / tot
        out.append(path(_band_d(0, round(y0, 2), FW, round(y1, 2)), c))
    return out


def _vbands(cols):
    out = []
    for i, c in enumerate(cols):
        x0, x1 = FW * i / len(cols), FW * (i + 1) / len(cols)
        out.append(path(_band_d(round(x0, 2), 0, round(x1, 2), FH), c))
    return out


def _base(c):
    return path(_band_d(0, 0, FW, FH), c)


def _poly(pts, fill):
    return path(pts_d(pts), fill)


def _diag_band(x0, y0, x1, y1, w, fill, offset=0.0):
    """A straight band of width w along the line (x0,y0)-(x1,y1), shifted sideways by offset."""
    dx, dy = x1 - x0, y1 - y0
    ln = math.hypot(dx, dy)
    nx, ny = -dy / ln, dx / ln
    a, b = offset - w / 2, offset + w / 2
    return _poly([(x0 + nx * a, y0 + ny * a), (x1 + nx * a, y1 + ny * a), (x1 + nx * b, y1 + ny * b),
                  (x0 + nx * b, y0 + ny * b)], fill)


def flag_uk():
    blue, red = '#012169', '#C8102E'
    parts = [_base(blue)]
    # White saltire, then the red one counterchanged (shifted off the diagonal).
    parts += [_diag_band(0, 0, FW, FH, 40, WHITE), _diag_band(FW, 0, 0, FH, 40, WHITE)]
    parts += [_diag_band(0, 0, FW / 2, FH / 2, 13, red, -7), _diag_band(FW / 2, FH / 2, FW, FH, 13, red, 7),
              _diag_band(FW, 0, FW / 2, FH / 2, 13, red, -7), _diag_band(FW / 2, FH / 2, 0, FH, 13, red, 7)]
    parts += [rect(FW / 2 - 33, 0, 66, FH, 0, WHITE), rect(0, FH / 2 - 33, FW, 66, 0, WHITE)]
    parts += [rect(FW / 2 - 20, 0, 40, FH, 0, red), rect(0, FH / 2 - 20, FW, 40, 0, red)]
    return parts


def flag_denmark():
    red = '#C8102E'
    return [_base(red), rect(98, 0, 29, FH, 0, WHITE), rect(0, 86, FW, 29, 0, WHITE)]


def flag_czech():
    blue = '#11457E'
    return _hbands([WHITE, '#D7141A']) + [path(
        'M0 %s A%s %s 0 0 1 %s 0 L150 100 L%s 200 A%s %s 0 0 1 0 %sZ' % (FR, FR, FR, FR, FR, FR, FR, FH - FR), blue)]


def flag_portugal():
    green, red, yellow = '#006600', '#FF0000', '#FFE000'
    parts = [path(_band_d(0, 0, 120, FH), green), path(_band_d(120, 0, FW, FH), red)]
    cx, cy = 120, 100
    # Armillary sphere: a ring with its bands, the shield over it.
    parts.append(circle(cx, cy, 46, 'none', stroke=yellow, stroke_width=7))
    parts.append(ellipse(cx, cy, 46, 16, 'none', stroke=yellow, stroke_width=4))
    parts.append(ellipse(cx, cy, 16, 46, 'none', stroke=yellow, stroke_width=4))
    parts.append(path('M%s %s H%s V%s C%s %s %s %s %s %s C%s %s %s %s %s %sZ' % (
        cx - 24, cy - 28, cx + 24, cy + 4, cx + 24, cy + 22, cx + 10, cy + 30, cx, cy + 32,
        cx - 10, cy + 30, cx - 24, cy + 22, cx - 24, cy + 4), red))
    parts.append(path('M%s %s H%s V%s C%s %s %s %s %s %s C%s %s %s %s %s %sZ' % (
        cx - 15, cy - 19, cx + 15, cy + 2, cx + 15, cy + 14, cx + 6, cy + 20, cx, cy + 21,
        cx - 6, cy + 20, cx - 15, cy + 14, cx - 15, cy + 2), WHITE))
    for dx, dy in ((0, -10), (-8, 0), (8, 0), (0, 0), (0, 10)):
        parts.append(circle(cx + dx, cy + dy, 3.6, '#003399'))
    return parts


def flag_korea():
    red, blue, black = '#CD2E3A', '#0047A0', '#000000'
    cx, cy, r = 150, 100, 50
    ang = 33.7
    parts = [_base(WHITE)]
    # Taegeuk: the blue disc, the red upper half, the two small discs that
    # make the S-curve; turned along the flag's diagonal.
    tae = [circle(0, 0, r, blue),
           path('M%s 0 A%s %s 0 0 1 %s 0Z' % (-r, r, r, r), red),
           circle(-r / 2, 0, r / 2, red), circle(r / 2, 0, r / 2, blue)]
    parts.append(g(tae, transform='translate(%s %s) rotate(%s)' % (cx, cy, num(ang))))

    def trigram(lines, rot_deg, dist):
        out = []
        bw, bh, gap = 52, 8, 5
        for i, solid in enumerate(lines):
            y = -((bh + gap) * 3 - gap) / 2 + i * (bh + gap)
            if solid:
                out.append(rect(-bw / 2, y, bw, bh, 1, black))
            else:
                out.append(rect(-bw / 2, y, bw / 2 - 3, bh, 1, black))
                out.append(rect(3, y, bw / 2 - 3, bh, 1, black))
        x, y = polar(cx, cy, dist, rot_deg)
        return g(out, transform='translate(%s %s) rotate(%s)' % (num(x), num(y), num(rot_deg + 90)))
    dist = 94
    parts.append(trigram([1, 1, 1], 180 + ang, dist))        # geon, top left
    parts.append(trigram([0, 1, 0], 360 - ang, dist))        # gam, top right
    parts.append(trigram([1, 0, 1], 180 - ang, dist))        # ri, bottom left
    parts.append(trigram([0, 0, 0], ang, dist))              # gon, bottom right
    return parts


FLAGS = [
    ('english', 'United Kingdom', flag_uk),
    ('french', 'France', lambda: _vbands(['#0055A4', WHITE, '#EF4135'])),
    ('german', 'Germany', lambda: _hbands(['#1A1A1A', '#DD0000', '#FFCE00'])),
    ('spanish', 'Spain (civil flag)', lambda: _hbands(['#AA151B', '#F1BF00', '#AA151B'], [1, 2, 1])),
    ('russian', 'Russia', lambda: _hbands([WHITE, '#0039A6', '#D52B1E'])),
    ('bulgarian', 'Bulgaria', lambda: _hbands([WHITE, '#00966E', '#D62612'])),
    ('danish', 'Denmark', flag_denmark),
    ('hungarian', 'Hungary', lambda: _hbands(['#CE2939', WHITE, '#477050'])),
    ('dutch', 'the Netherlands', lambda: _hbands(['#AE1C28', WHITE, '#21468B'])),
    ('portuguese', 'Portugal', flag_portugal),
    ('czech', 'the Czech Republic', flag_czech),
    ('italian', 'Italy', lambda: _vbands(['#009246', WHITE, '#CE2B37'])),
    ('korean', 'South Korea', flag_korea),
]


def flag(drawer):
    def make():
        s = Svg(FW, FH)
        s.add(drawer())
        # Cloth: soft light and shade folds and a top sheen, which the
        # waving mesh carries along; a thin darker edge keeps white flags
        # apart from light backgrounds.
        for x, w, col, op in ((40, 50, WHITE, 0.16), (120, 40, SHADE, 0.10), (200, 60, WHITE, 0.12),
                              (262, 30, SHADE, 0.08)):
            s.add(rect(x, 0, w, FH, 0, s.lin([(0, col, 0), (0.5, col, op), (1, col, 0)], x1=0, y1=0, x2=1, y2=0)))
        s.add(path(_band_d(0, 0, FW, FH), s.lin([(0, WHITE, 0.28), (0.45, WHITE, 0), (1, SHADE, 0.12)])))
        s.add(path(rrect_d(1.5, 1.5, FW - 3, FH - 3, FR - 1), 'none', stroke=SHADE, stroke_width=3, opacity=0.22))
        return s
    return make


def flag_items():
    return [('flags/flag_%s.svg' % name, flag(drawer), 'flag of the %s language: %s' % (name.capitalize(), country))
            for name, country, drawer in FLAGS]


# --------------------------------------------------------------------------- catalogue


def menu_items():
    """(path under assets/sprites, builder, purpose) of every sprite of this module."""
    items = [
        ('splash/splash_glow.svg', splash_glow, 'soft violet glow behind the studio mark (drawn scaled up)'),
        ('splash/studio_mark.svg', studio_mark, 'the studio mark of the splash: gold star on a violet badge'),
        ('splash/sparkle.svg', sparkle, 'twinkle of the splash'),
        ('title/logo_burst.svg', logo_burst, 'sunburst behind the title logo balls'),
        ('title/logo_ribbon.svg', logo_ribbon, 'gold ribbon of the title logo (the word by the font)'),
        ('ui/cash_box.svg', cash_box, 'coin balance box (coin at the left end, amount by the font)'),
        ('ui/toast.svg', toast, 'dark prompt bar (9-slice, 60-pixel borders at half scale)'),
        ('ui/row_button.svg', row_button, 'wide light menu-list button (9-slice, 70-pixel borders)'),
        ('ui/speed_chip_on.svg', speed_chip(True), 'chosen call-speed chip (number by the font)'),
        ('ui/speed_chip_off.svg', speed_chip(False), 'call-speed chip (number by the font)'),
        ('ui/switch_on.svg', switch(True), 'toggle switch, on'),
        ('ui/switch_off.svg', switch(False), 'toggle switch, off'),
        ('ui/flag_frame.svg', flag_frame, 'gold ring around the chosen flag'),
        ('ui/check_badge.svg', check_badge, 'green tick badge on the chosen language'),
        ('ui/stat_plate.svg', stat_plate, 'row plate of the awards page (9-slice, 50-pixel borders)'),
    ]
    for base, name in (('#2F9BEA', 'blue'), ('#3CC45A', 'green'), ('#FF9A1F', 'orange'), ('#F2494F', 'red'),
                       ('#7B3FCC', 'purple'), ('#16BFA6', 'teal')):
        items.append(('ui/icon_disc_%s.svg' % name, icon_disc(base), '%s disc under a white icon' % name))
    items += icon_items()
    items += flag_items()
    return items
