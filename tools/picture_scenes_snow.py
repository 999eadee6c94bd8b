"""Reveal pictures of set 3: the second land's snow peaks, polar sea and aurora nights."""
import math

from picture_kit import (WHITE, INK, aurora, circle, clouds, dark, drop, ellipse, focus_light, g, glow, ground,
                         light, moon, mountains, num, path, pine, polar, pts_d, rect, rrect_d, sea, shaded, sky,
                         smooth_open_d, snowflakes, soft, sparkle_d, star_d, stars, table, wall, wave_pts, ridge_d,
                         closed_smooth_d, window_frame)
from picture_creatures import cheek, eye, owl, penguin, place, side_bird, sitter, smooth, walker, whale

NIGHT = [(0, '#0E0B3A'), (0.45, '#24307A'), (0.8, '#3E6AB0'), (1, '#5A8CC8')]
DUSK = [(0, '#2A2A7A'), (0.5, '#6A6AC8'), (0.85, '#C8B8F0'), (1, '#E8E0FF')]
SNOW = ('#F4F8FF', '#C8D8F5')
AURORA = ['#3DFFB5', '#5AD8FF', '#B07CFF']


def snow_hill(p, y, amp, phase, top=SNOW[0], bottom=SNOW[1], base=1000):
    return path(ridge_d(wave_pts(y, amp, 6, phase), base), p.lin([(0, top), (1, bottom)]))


def night_sky(p, stops=NIGHT, n=80, ymax=600, aurora_y=None, aurora_cols=AURORA):
    p.add(sky(p, stops))
    p.add(stars(p, n, ymax))
    if aurora_y is not None:
        p.add(aurora(p, aurora_y, 60, aurora_cols))


def s3_whale(p):
    night_sky(p, n=90, ymax=560, aurora_y=120)
    p.add(mountains(p, 560, [(120, 200), (330, 300), (600, 220), (850, 320)], '#5A6AB8', '#FFFFFF', '#EAF0FF'))
    p.add(sea(p, 560, '#2A5AA0', '#0E1E5A', lines=8, line_col='#9EF0E0'))
    for k in range(5):
        p.add(rect(p.rng.uniform(0, 900), 600 + k * 60, p.rng.uniform(80, 200), 8, 4, '#7AF0C8', opacity=0.25))
    p.add(focus_light(p, 500, 560, 380, '#9EF0E0', 0.3))
    p.add(place(whale(p, '#4A6AC0', '#C9D6F2'), 500, 640, 1.05))
    p.add(ellipse(500, 690, 360, 30, '#9EC8FF', opacity=0.3))
    for x, y, r in ((140, 860, 60), (860, 800, 80)):
        p.add(path(closed_smooth_d([(x - r, y), (x - r * 0.6, y - r * 0.4), (x + r * 0.5, y - r * 0.45),
                                    (x + r, y), (x, y + r * 0.25)]), p.lin([(0, '#FFFFFF'), (1, '#B8D0F0')])))


def s3_snow_owl(p):
    night_sky(p, DUSK, n=50, ymax=500)
    p.add(moon(p, 780, 200, 90, 0))
    for k in range(9):
        x = -40 + k * 130 + p.rng.uniform(-20, 20)
        p.add(pine(p, x, 1000, 420 + p.rng.uniform(0, 160), '#3A4A8A', snow='#E8EEFF'))
    p.add(rect(0, 0, 1000, 1000, 0, '#C8B8F0', opacity=0.25))
    p.add(focus_light(p, 480, 520, 340, '#FFFFFF', 0.45))
    p.add(path('M-20 760 Q500 720 1020 770', 'none', stroke='#6B4A5A', stroke_width=42, stroke_linecap='round'))
    p.add(path('M-20 745 Q500 705 1020 755', 'none', stroke=WHITE, stroke_width=18, stroke_linecap='round'))
    p.add(place(owl(p, '#F8F8FF', '#FFFFFF', '#FFFFFF', eye_ring='#FFD23F', beak='#3B2A5A', flecks='#3B3F5A'), 480,
                750, 1.35))
    p.add(snowflakes(p, 70))


def s3_ice_castle(p):
    night_sky(p, [(0, '#120E48'), (0.5, '#2E3C94'), (1, '#6A8CD8')], n=90, ymax=640, aurora_y=80,
              aurora_cols=['#6CF2FF', '#B07CFF'])
    p.add(snow_hill(p, 800, 20, 0.4))
    cx, base = 500, 820
    p.add(glow(p, cx, 520, 420, '#9EE8FF', 0.35))
    ice, deep = '#BFEFFF', '#6AB8E8'

    def spire(x, w, h, roof_h):
        out = [rect(x - w / 2, base - h, w, h, 6, p.lin([(0, light(ice, 0.4)), (0.5, ice), (1, deep)], 0, 0, 1, 0))]
        out.append(path(pts_d([(x - w / 2 - 14, base - h), (x, base - h - roof_h), (x + w / 2 + 14, base - h)]),
                        p.lin([(0, '#E0F8FF'), (1, '#7EC8F0')], 0, 0, 1, 0)))
        out.append(path(pts_d([(x, base - h - roof_h), (x + w / 2 + 14, base - h), (x + 4, base - h)]), WHITE,
                        opacity=0.25))
        out.append(rect(x - w * 0.18, base - h + 40, w * 0.36, w * 0.5, w * 0.18, '#FFF4C0'))
        out.append(glow(p, x, base - h + 40 + w * 0.25, w * 0.7, '#FFF4C0', 0.4))
        out.append(path(sparkle_d(x, base - h - roof_h - 20, 18, 0.15), WHITE))
        return out
    p.add(spire(cx - 300, 90, 280, 150))
    p.add(spire(cx + 300, 90, 280, 150))
    p.add(spire(cx - 150, 110, 400, 190))
    p.add(spire(cx + 150, 110, 400, 190))
    p.add(rect(cx - 320, base - 200, 640, 200, 8, p.lin([(0, light(ice, 0.3)), (1, deep)])))
    for k in range(9):
        p.add(rect(cx - 320 + k * 75, base - 230, 40, 36, 4, ice))
    p.add(spire(cx, 150, 520, 240))
    p.add(rect(cx - 60, base - 150, 120, 150, 60, '#3A5AA8'))
    p.add(rect(cx - 45, base - 135, 90, 135, 45, '#FFF4C0', opacity=0.85))
    for k in range(6):
        x = cx - 280 + k * 112
        p.add(path(pts_d([(x, base - 200), (x + 20, base - 200), (x + 10, base - 150)]), WHITE, opacity=0.7))
    p.add(snow_hill(p, 900, 16, 2.0))
    p.add(snowflakes(p, 50))


def s3_penguins(p):
    p.add(sky(p, [(0, '#8EC8FF'), (0.6, '#D0E8FF'), (1, '#F0F6FF')]))
    p.add(mountains(p, 560, [(100, 180), (300, 260), (560, 200), (820, 300), (980, 200)], '#9AB4E8', '#FFFFFF'))
    p.add(sea(p, 560, '#3A8AD0', '#1A4E98', lines=8))
    floe = 'M60 760 L180 640 L820 630 L960 740 L880 820 L120 830Z'
    p.add(path(floe, '#7AA8D8', transform='translate(0 30)'))
    p.add(path(floe, p.lin([(0, '#FFFFFF'), (1, '#D0E4FA')])))
    p.add(path('M60 760 L120 830 L880 820 L960 740 L960 780 L880 870 L120 870 L60 800Z', '#9CC4EC'))
    p.add(focus_light(p, 500, 560, 330, '#FFFFFF', 0.45))
    p.add(place(penguin(p), 420, 740, 1.3))
    p.add(place(penguin(p, chick=True), 600, 760, 1.4))
    p.add(place(penguin(p), 760, 720, 0.8))
    p.add(place(penguin(p), 220, 710, 0.7))
    for x, y in ((160, 900), (700, 920)):
        p.add(place(fish_small(), x, y, 0.8))


def fish_small():
    return [ellipse(0, 0, 30, 14, '#9AB8D8'), path('M-26 0 L-46 -12 L-46 12Z', '#7A98C0'),
            circle(16, -3, 3, INK)]


def s3_polar_bear(p):
    night_sky(p, [(0, '#1A2A6A'), (0.6, '#4A78C0'), (1, '#A8C8F0')], n=60, ymax=450, aurora_y=60,
              aurora_cols=['#3DFFB5', '#6CF2FF'])
    p.add(mountains(p, 620, [(80, 220), (320, 320), (640, 240), (900, 340)], '#7A90D0', '#FFFFFF'))
    p.add(snow_hill(p, 680, 25, 0.7))
    p.add(focus_light(p, 500, 640, 360, '#FFFFFF', 0.4))
    p.add(place(walker(p, '#F4F6FF', kind='bear', legs='#E6EAF5'), 460, 880, 1.5))
    p.add(snow_hill(p, 900, 12, 2.6))
    p.add(snowflakes(p, 40))


def snowman(p, x, base, s):
    out = [ground(p, x, base, s * 1.1, s * 0.15, 0.35)]
    for r, y in ((s, base - s * 0.9), (s * 0.75, base - s * 2.3), (s * 0.55, base - s * 3.4)):
        out.append(circle(x, y, r, p.rad([(0, '#FFFFFF'), (0.8, '#EEF2FF'), (1, '#C8D4F0')], cx=0.4, cy=0.35, r=0.8)))
    hy = base - s * 3.4
    out.append(rect(x - s * 0.45, hy - s * 0.95, s * 0.9, s * 0.55, 8, '#3B2A5A'))
    out.append(rect(x - s * 0.65, hy - s * 0.45, s * 1.3, s * 0.12, 6, '#3B2A5A'))
    out.append(rect(x - s * 0.45, hy - s * 0.58, s * 0.9, s * 0.1, 0, '#F2494F'))
    out.append(path(pts_d([(x, hy + s * 0.02), (x + s * 0.6, hy + s * 0.12), (x, hy + s * 0.16)]), '#FF8A2B'))
    out.append(eye(x - s * 0.2, hy - s * 0.15, s * 0.07))
    out.append(eye(x + s * 0.2, hy - s * 0.15, s * 0.07))
    out.append(cheek(x - s * 0.3, hy + s * 0.15, s * 0.08))
    out.append(cheek(x + s * 0.32, hy + s * 0.15, s * 0.08))
    # Scarf and arms.
    out.append(path('M%s %s Q%s %s %s %s' % tuple(num(v) for v in (x - s * 0.55, base - s * 2.9, x, base - s * 2.75,
                                                                  x + s * 0.55, base - s * 2.9)),
                    'none', stroke='#F2494F', stroke_width=s * 0.18, stroke_linecap='round'))
    out.append(rect(x + s * 0.2, base - s * 2.9, s * 0.2, s * 0.7, s * 0.08, '#F2494F'))
    for sx in (-1, 1):
        out.append(path('M%s %s l%s %s l%s %s M%s %s l%s %s' % tuple(num(v) for v in (
            x + sx * s * 0.7, base - s * 2.4, sx * s * 0.7, -s * 0.5, sx * s * 0.15, -s * 0.2,
            x + sx * s * 1.2, base - s * 2.75, sx * s * 0.05, s * 0.25)), 'none', stroke='#6B4426',
            stroke_width=s * 0.08, stroke_linecap='round'))
    for k in range(3):
        out.append(circle(x, base - s * 2.0 - k * s * 0.3 + s * 0.3, s * 0.07, '#3B2A5A'))
    return out


def s3_snowman(p):
    p.add(sky(p, [(0, '#6A8CE0'), (0.6, '#B8CCF5'), (1, '#E8EEFF')]))
    for k in range(10):
        x = -20 + k * 115 + p.rng.uniform(-20, 20)
        p.add(pine(p, x, 640 + p.rng.uniform(0, 40), 300 + p.rng.uniform(0, 140), '#3A6A8A', snow='#F4F8FF'))
    p.add(snow_hill(p, 660, 20, 0.3))
    p.add(focus_light(p, 500, 520, 330, '#FFFFFF', 0.5))
    p.add(snowman(p, 500, 880, 120))
    for x in (150, 860):
        p.add(pine(p, x, 900, 380, '#2E5A7A', snow='#FFFFFF'))
    p.add(snow_hill(p, 920, 12, 1.4))
    p.add(snowflakes(p, 80))


def s3_igloo(p):
    night_sky(p, NIGHT, n=120, ymax=640)
    p.add(moon(p, 220, 180, 70, 0.45))
    p.add(snow_hill(p, 640, 30, 1.0, '#D8E4FF', '#A8BCEC'))
    cx, base = 500, 820
    p.add(glow(p, cx + 60, base - 80, 260, '#FFD27A', 0.45))
    p.add(ground(p, cx, base, 290, 26, 0.35))
    dome = 'M%s %s A260 240 0 0 1 %s %sZ' % (num(cx - 260), num(base), num(cx + 260), num(base))
    p.add(path(dome, p.rad([(0, '#FFFFFF'), (0.8, '#E4ECFF'), (1, '#B8C8F0')], cx=0.4, cy=0.3, r=0.8)))
    blocks = []
    for row in range(5):
        y = base - 48 * (row + 1)
        half = math.sqrt(max(0, 1 - ((base - y) / 240) ** 2)) * 260
        blocks.append(path('M%s %s L%s %s' % (num(cx - half), num(y), num(cx + half), num(y)), 'none',
                           stroke='#A8BCEC', stroke_width=5))
        for k in range(-5, 6):
            x = cx + k * 70 + (row % 2) * 35
            if abs(x - cx) < half - 10:
                blocks.append(path('M%s %s L%s %s' % (num(x), num(y), num(x), num(y + 48)), 'none', stroke='#A8BCEC',
                                   stroke_width=5))
    p.add(p.clip(blocks, dome))
    door = 'M%s %s L%s %s A90 90 0 0 1 %s %sZ' % (num(cx + 160), num(base), num(cx + 160), num(base - 70),
                                                  num(cx + 340), num(base - 70))
    p.add(rect(cx + 150, base - 150, 200, 150, 70, p.lin([(0, '#FFFFFF'), (1, '#C8D4F0')])))
    p.add(rect(cx + 190, base - 110, 120, 110, 56, p.lin([(0, '#FFE08A'), (1, '#FF9A3A')])))
    p.add(path(door, 'none'))
    p.add(snow_hill(p, 880, 14, 2.2))
    p.add(place(penguin(p, chick=True), 250, 860, 0.9))


def s3_arctic_fox(p):
    p.add(sky(p, [(0, '#B8C8FF'), (0.5, '#E0D8FF'), (1, '#FFF0F8')]))
    p.add(mountains(p, 540, [(100, 220), (360, 340), (640, 260), (900, 330)], '#A8B4E8', '#FFFFFF'))
    p.add(snow_hill(p, 600, 30, 0.5, '#F8FAFF', '#D8E0F8'))
    for x in (120, 220, 820, 900):
        p.add(pine(p, x, 640 + x % 30, 200, '#4A6A9A', snow='#FFFFFF'))
    p.add(focus_light(p, 500, 600, 360, '#FFFFFF', 0.6))
    p.add(place(sitter(p, '#F4F6FF', '#FFFFFF', ear_in='#C8C8E8', tail_tip='#FFFFFF', muzzle='#FFFFFF',
                       nose='#3B2A5A', eye_col='#3B3F7A'), 500, 880, 1.45))
    p.add(snow_hill(p, 900, 10, 1.0))
    p.add(snowflakes(p, 60, '#FFFFFF'))


def s3_reindeer(p):
    night_sky(p, [(0, '#1A1A5A'), (0.5, '#3A4AA0'), (1, '#8AA8E0')], n=100, ymax=600, aurora_y=100)
    p.add(snow_hill(p, 720, 40, 0.6, '#E0E8FF', '#B0C0EC'))
    for x in (100, 200, 880):
        p.add(pine(p, x, 760, 260, '#2A4A7A', snow='#E8EEFF'))
    p.add(focus_light(p, 520, 600, 360, '#C8F8FF', 0.3))
    p.add(place(walker(p, '#A8703E', '#FFF1DC', kind='deer', antlers='#E8C89A', legs='#7A4A26', hoof='#3B2A2A'),
                460, 890, 1.4))
    p.add(circle(460 + 1.4 * 274, 890 + 1.4 * (-300), 13, '#F2494F'))
    p.add(glow(p, 460 + 1.4 * 274, 890 + 1.4 * (-300), 50, '#FF5F6D', 0.6))
    p.add(snow_hill(p, 920, 12, 2.0))


def s3_cabin(p):
    night_sky(p, NIGHT, n=100, ymax=600)
    p.add(moon(p, 800, 160, 60, 0.4))
    p.add(mountains(p, 600, [(80, 260), (320, 380), (600, 300), (880, 400)], '#4A5AA0', '#FFFFFF', '#E8EEFF'))
    p.add(snow_hill(p, 680, 25, 0.4, '#C8D8FF', '#98AEE0'))
    cx, base = 500, 830
    p.add(glow(p, cx, base - 120, 380, '#FFC870', 0.35))
    p.add(ground(p, cx, base, 280, 24, 0.4))
    p.add(rect(cx - 230, base - 220, 460, 220, 8, p.lin([(0, '#A8703E'), (1, '#6B4426')], 0, 0, 1, 0)))
    for k in range(6):
        p.add(rect(cx - 230, base - 210 + k * 36, 460, 28, 14, '#8A5A32', opacity=0.6))
        p.add(circle(cx - 230, base - 196 + k * 36, 14, '#C98A50'))
        p.add(circle(cx + 230, base - 196 + k * 36, 14, '#C98A50'))
    roof = pts_d([(cx - 290, base - 200), (cx, base - 420), (cx + 290, base - 200)])
    p.add(path(roof, '#5A3A2A', stroke='#5A3A2A', stroke_width=20, stroke_linejoin='round'))
    p.add(path('M%s %s Q%s %s %s %s Q%s %s %s %s L%s %s Z' % tuple(num(v) for v in (
        cx - 300, base - 195, cx - 150, base - 330, cx, base - 430, cx + 150, base - 330, cx + 300, base - 195,
        cx, base - 400)), '#F4F8FF'))
    p.add(path(pts_d([(cx - 310, base - 190), (cx, base - 440), (cx + 310, base - 190), (cx + 300, base - 175),
                      (cx, base - 400), (cx - 300, base - 175)]), WHITE))
    p.add(rect(cx + 120, base - 480, 60, 140, 6, '#7A5A5A'))
    p.add(rect(cx + 110, base - 490, 80, 24, 8, WHITE))
    for k, (dx, dy, r) in enumerate([(0, -40, 20), (25, -90, 26), (10, -150, 32)]):
        p.add(circle(cx + 150 + dx, base - 490 + dy, r, '#C8D0F0', opacity=num(0.7 - k * 0.18)))
    for wx in (cx - 170, cx + 60):
        p.add(glow(p, wx + 55, base - 130, 120, '#FFD27A', 0.5))
        p.add(rect(wx, base - 180, 110, 100, 8, p.lin([(0, '#FFE9A0'), (1, '#FFB34A')]), stroke='#5A3A2A',
                   stroke_width=10))
        p.add(path('M%s %s L%s %s M%s %s L%s %s' % tuple(num(v) for v in (wx + 55, base - 180, wx + 55, base - 80, wx,
                                                                          base - 130, wx + 110, base - 130)),
                   'none', stroke='#5A3A2A', stroke_width=8))
    p.add(rect(cx - 50, base - 150, 70, 150, 10, '#4A2E22'))
    p.add(pine(p, 140, 860, 360, '#24477A', snow='#FFFFFF'))
    p.add(pine(p, 880, 870, 320, '#24477A', snow='#FFFFFF'))
    p.add(snow_hill(p, 880, 14, 1.8))
    p.add(snowflakes(p, 60))


def s3_peaks(p):
    night_sky(p, [(0, '#0A0A30'), (0.5, '#1E2A70'), (1, '#3A5AA0')], n=130, ymax=560, aurora_y=60,
              aurora_cols=['#3DFFB5', '#7AE8FF', '#C07CFF'])
    peaks = [(60, 260), (260, 380), (500, 470), (730, 360), (940, 280)]
    p.add(mountains(p, 600, peaks, '#5A6AB0', '#FFFFFF', '#F0F4FF', snow_k=0.34, bottom=600))
    # The lake mirrors the range.
    p.add(rect(0, 600, 1000, 400, 0, p.lin([(0, '#2A3A80'), (1, '#0E1440')])))
    mirror = g(mountains(p, 600, peaks, '#3A4A90', '#FFFFFF', '#B8C8F0', snow_k=0.34, bottom=600),
               transform='translate(0 1200) scale(1 -1)', opacity=0.45)
    p.add(mirror)
    p.add(rect(0, 600, 1000, 400, 0, p.lin([(0, '#3DFFB5', 0.12), (1, '#0E1440', 0.4)])))
    for k in range(8):
        p.add(rect(p.rng.uniform(0, 900), 620 + k * 45, p.rng.uniform(80, 220), 5, 3, WHITE, opacity=0.3))
    p.add(focus_light(p, 500, 300, 320, '#9EF0E0', 0.2))
    p.add(path('M-20 1000 L-20 900 Q200 880 320 930 Q380 960 420 1000Z', '#101840'))
    for x in (40, 120, 200):
        p.add(pine(p, x, 960, 180 + x % 40, '#0E1A44'))


def s3_cocoa(p):
    p.add(wall(p, '#3A3A8A', '#2A2A6A'))
    p.add(window_frame(p, 560, 90, 360, 380, [(0, '#1A1A5A'), (1, '#4A5AB0')], frame='#E8E0F8', extra=[
        g(snowflakes(p, 40, y0=100, y1=460)), path(ridge_d(wave_pts(400, 20, 4, 1, x0=560, x1=920), 480, 560, 920),
                                                   '#E8EEFF')]))
    p.add(table(p, 680, '#C98A5A', '#8A5A3A'))
    p.add(focus_light(p, 420, 560, 380, '#FFD8A0', 0.45))
    cx, base = 420, 830
    p.add(ground(p, cx, base, 230, 24, 0.45))
    p.add(ellipse(cx, base - 10, 230, 40, '#F4EEF8'))
    p.add(path('M%s %s C%s %s %s %s %s %s' % tuple(num(v) for v in (cx + 150, base - 330, cx + 290, base - 330,
                                                                    cx + 290, base - 120, cx + 150, base - 120)),
               'none', stroke='#E0505E', stroke_width=34))
    mug = 'M%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %sZ' % tuple(num(v) for v in (
        cx - 170, base - 400, cx + 170, base - 400, cx + 170, base - 30, cx + 120, base - 30, cx - 120, base - 30,
        cx - 170, base - 30, cx - 170, base - 400))
    p.add(path(mug, p.lin([(0, '#FF8A94'), (1, '#C8404E')], 0, 0, 1, 0)))
    for k in range(5):
        p.add(path(star_d(cx - 110 + k * 55, base - 220 + (k % 2) * 50, 5, 16, 7), WHITE, opacity=0.7))
    p.add(ellipse(cx, base - 400, 170, 32, '#6B3A26'))
    p.add(ellipse(cx, base - 396, 150, 24, '#8A5030'))
    for dx, dy in ((-60, -8), (10, -14), (70, -4), (-20, 4)):
        p.add(rect(cx + dx - 26, base - 420 + dy, 52, 40, 12, '#FFFFFF', stroke='#F0E0F0', stroke_width=3))
    p.add(ellipse(cx - 120, base - 300, 24, 70, WHITE, opacity=0.3))
    for k, dx in enumerate((-50, 30)):
        p.add(path('M%s %s q-30 -40 0 -80 q30 -40 0 -80' % (num(cx + dx), num(base - 450 - k * 20)), 'none',
                   stroke=WHITE, stroke_width=12, stroke_linecap='round', opacity=0.6))
    # Cookies.
    for x, y in ((760, 860), (850, 800)):
        p.add(ground(p, x, y + 10, 70, 10, 0.3))
        p.add(ellipse(x, y, 70, 24, '#D9A060'))
        for k in range(4):
            p.add(circle(x - 36 + k * 24, y - 4 + (k % 2) * 8, 7, '#5A3418'))


def s3_seal(p):
    p.add(sky(p, [(0, '#7AA8F0'), (0.6, '#C0D8FF'), (1, '#E8F0FF')]))
    p.add(clouds(p, 3, 100, 300, 160, 260, col='#F0F4FF'))
    p.add(mountains(p, 520, [(200, 200), (700, 260)], '#A0B8E8', '#FFFFFF'))
    p.add(sea(p, 520, '#4A90D8', '#1A4E98', lines=8))
    floe = 'M120 760 Q140 640 340 620 L700 620 Q900 640 900 760 Q700 800 500 800 Q300 800 120 760Z'
    p.add(path(floe, '#8AB4E0', transform='translate(0 26)'))
    p.add(path(floe, p.lin([(0, '#FFFFFF'), (1, '#D4E6FA')])))
    p.add(focus_light(p, 500, 560, 330, '#FFFFFF', 0.45))
    cx, cy = 500, 640
    p.add(ground(p, cx, cy + 50, 220, 20, 0.3))
    body = 'M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %sZ' % tuple(num(v) for v in (
        cx - 260, cy + 40, cx - 200, cy - 40, cx - 40, cy - 60, cx + 80, cy - 120, cx + 180, cy - 200, cx + 230,
        cy - 60, cx + 180, cy + 50, cx + 60, cy + 70, cx - 140, cy + 70, cx - 260, cy + 40))
    p.add(path(body, p.lin([(0, '#C8D0E0'), (1, '#8A96B0')])))
    p.add(path('M%s %s l-60 -40 l-10 60Z' % (num(cx - 250), num(cy + 40)), '#8A96B0'))
    p.add(path('M%s %s C%s %s %s %s %s %s' % tuple(num(v) for v in (cx - 150, cy + 60, cx - 40, cy + 90, cx + 80,
                                                                    cy + 80, cx + 170, cy + 40)),
               'none', stroke='#E8ECF4', stroke_width=30, stroke_linecap='round'))
    p.add(ellipse(cx + 60, cy + 40, 50, 20, '#7A86A0', transform='rotate(30 %s %s)' % (num(cx + 60), num(cy + 40))))
    for dx, dy, r in ((-80, -20, 10), (-20, -40, 8), (40, -60, 9), (-140, 0, 7)):
        p.add(circle(cx + dx, cy + dy, r, '#7A86A0', opacity=0.6))
    hx, hy = cx + 170, cy - 150
    p.add(circle(hx, hy, 90, p.lin([(0, '#D8DEEA'), (1, '#A0AAC0')])))
    p.add(circle(hx - 38, hy - 10, 24, INK))
    p.add(circle(hx + 38, hy - 10, 24, INK))
    p.add(circle(hx - 46, hy - 20, 9, WHITE))
    p.add(circle(hx + 30, hy - 20, 9, WHITE))
    p.add(ellipse(hx, hy + 30, 40, 28, '#EEF0F6'))
    p.add(ellipse(hx, hy + 18, 14, 10, INK))
    p.add(cheek(hx - 60, hy + 30, 16))
    p.add(cheek(hx + 60, hy + 30, 16))
    # A fish on the ice and the ball on its nose.
    p.add(circle(hx, hy - 150, 50, p.rad([(0, '#FFE08A'), (1, '#F2494F')], cx=0.35, cy=0.35, r=0.8)))
    p.add(path('M%s %s A50 50 0 0 1 %s %s' % (num(hx - 50), num(hy - 150), num(hx + 50), num(hy - 150)), 'none',
               stroke=WHITE, stroke_width=12))


def s3_narwhal(p):
    night_sky(p, [(0, '#101050'), (0.5, '#2A3A90'), (1, '#4A6AC0')], n=70, ymax=420, aurora_y=60,
              aurora_cols=['#B07CFF', '#3DFFB5'])
    p.add(sea(p, 430, '#2A5AB0', '#0E1E5A', lines=0))
    for k in range(6):
        x = k * 180 + p.rng.uniform(-20, 20)
        p.add(path(pts_d([(x, 430), (x + 60, 430), (x - 20 + k * 10, 1000), (x - 120 + k * 10, 1000)]),
                   p.lin([(0, '#9EF0E0', 0.25), (1, '#9EF0E0', 0)])))
    for _ in range(4):
        x, w = p.rng.uniform(0, 800), p.rng.uniform(120, 240)
        p.add(path('M%s 430 L%s 430 L%s 470 L%s 480Z' % (num(x), num(x + w), num(x + w * 0.8), num(x + w * 0.2)),
                   '#E8F0FF'))
    p.add(focus_light(p, 500, 640, 380, '#9EF0E0', 0.25))
    tusk = [path('M280 -30 L560 -170', 'none', stroke='#FFF4D6', stroke_width=16, stroke_linecap='round')]
    tusk += [path('M%s %s l8 14' % (num(300 + 240 * t), num(-40 - 120 * t)), 'none', stroke='#C8B890',
                  stroke_width=4) for t in (0.1, 0.3, 0.5, 0.7, 0.9)]
    p.add(g(whale(p, '#8A9ACB', '#E0E8F8', spout=False) + tusk,
            transform='translate(440 680) rotate(-6) scale(0.9)'))
    p.add(place(fish_small(), 180, 800, 1.2))
    p.add(place(fish_small(), 820, 860, 1.0, flip=True))
    for _ in range(12):
        x, y, r = p.rng.uniform(0, 1000), p.rng.uniform(500, 1000), p.rng.uniform(5, 14)
        p.add(circle(x, y, r, 'none', stroke=WHITE, stroke_width=3, opacity=0.5))


def s3_husky(p):
    p.add(sky(p, [(0, '#8AB0F0'), (0.6, '#CBDDFF'), (1, '#EEF4FF')]))
    p.add(mountains(p, 560, [(120, 260), (420, 360), (760, 280), (980, 340)], '#90A8E0', '#FFFFFF'))
    p.add(snow_hill(p, 620, 24, 1.2))
    # Sled behind.
    p.add(path('M650 760 L900 760 Q940 760 950 720', 'none', stroke='#C0343F', stroke_width=14,
               stroke_linecap='round'))
    p.add(rect(660, 690, 240, 60, 12, p.lin([(0, '#C98A50'), (1, '#8A5A32')])))
    p.add(rect(680, 640, 60, 60, 8, '#2F9BEA'))
    p.add(rect(750, 650, 70, 50, 8, '#FFB627'))
    p.add(focus_light(p, 440, 600, 350, '#FFFFFF', 0.5))
    p.add(place(sitter(p, '#6E7A96', '#FFFFFF', tail='curl', ear_in='#F0C8D0', muzzle='#FFFFFF', nose='#2A2A3A',
                       eye_col='#3A7AD8', face='round', tail_side=-1), 430, 880, 1.45))
    p.add(path('M368 566 Q430 592 492 566', 'none', stroke='#F2494F', stroke_width=20, stroke_linecap='round'))
    p.add(circle(430, 590, 15, '#FFC93C'))
    p.add(snow_hill(p, 900, 10, 2.2))
    p.add(snowflakes(p, 50))


def snow_globe(p, cx, cy, r):
    out = [ground(p, cx, cy + r * 1.15, r * 1.1, r * 0.15, 0.45)]
    out.append(path('M%s %s L%s %s L%s %s L%s %sZ' % tuple(num(v) for v in (
        cx - r * 0.9, cy + r * 0.75, cx + r * 0.9, cy + r * 0.75, cx + r * 1.05, cy + r * 1.15, cx - r * 1.05,
        cy + r * 1.15)), p.lin([(0, '#C98A50'), (1, '#7A4A26')], 0, 0, 1, 0)))
    out.append(rect(cx - r * 0.9, cy + r * 0.68, r * 1.8, r * 0.14, 6, '#FFC93C'))
    inner = [circle(cx, cy, r, p.lin([(0, '#3A3A9A'), (1, '#7A9AE0')]))]
    inner.append(ellipse(cx, cy + r * 0.75, r, r * 0.35, '#F4F8FF'))
    inner += pine(p, cx - r * 0.4, cy + r * 0.6, r * 0.7, '#2E6A5A', snow='#FFFFFF')
    inner += pine(p, cx + r * 0.45, cy + r * 0.62, r * 0.55, '#2E6A5A', snow='#FFFFFF')
    inner.append(rect(cx - r * 0.1, cy + r * 0.2, r * 0.4, r * 0.36, 4, '#F2494F'))
    inner.append(path(pts_d([(cx - r * 0.16, cy + r * 0.22), (cx + r * 0.1, cy), (cx + r * 0.36, cy + r * 0.22)]),
                      WHITE))
    inner.append(rect(cx + r * 0.02, cy + r * 0.32, r * 0.12, r * 0.12, 2, '#FFE08A'))
    for _ in range(40):
        a, d = p.rng.uniform(0, 360), r * math.sqrt(p.rng.uniform(0, 0.85))
        x, y = polar(cx, cy, d, a)
        inner.append(circle(x, y, p.rng.uniform(2, 5), WHITE, opacity=0.9))
    out.append(p.clip(inner, 'M%s %sA%s %s 0 1 0 %s %sA%s %s 0 1 0 %s %sZ' % tuple(num(v) for v in (
        cx - r, cy, r, r, cx + r, cy, r, r, cx - r, cy))))
    out.append(circle(cx, cy, r, p.rad([(0, WHITE, 0), (0.85, WHITE, 0.05), (1, WHITE, 0.45)])))
    out.append(ellipse(cx - r * 0.45, cy - r * 0.5, r * 0.28, r * 0.14, WHITE, opacity=0.6,
                       transform='rotate(-40 %s %s)' % (num(cx - r * 0.45), num(cy - r * 0.5))))
    return out


def s3_snow_globe(p):
    p.add(wall(p, '#5A4AA8', '#3A2E80', stripe='#6A5AB8', stripe_w=40))
    for _ in range(20):
        x, y = p.rng.uniform(0, 1000), p.rng.uniform(0, 650)
        p.add(glow(p, x, y, 30, '#FFE08A', 0.6))
        p.add(circle(x, y, 6, '#FFF4C0'))
    p.add(path('M-20 90 Q500 260 1020 90', 'none', stroke='#2A2A5A', stroke_width=3))
    p.add(table(p, 720, '#E8D8C8', '#B8A090'))
    p.add(focus_light(p, 500, 500, 360, '#C8D8FF', 0.45))
    p.add(snow_globe(p, 500, 480, 250))
    for x, c in ((160, '#F2494F'), (850, '#3CC45A')):
        p.add(ground(p, x, 860, 80, 12, 0.35))
        p.add(rect(x - 70, 740, 140, 120, 10, shaded(p, c, 0.1)))
        p.add(rect(x - 12, 740, 24, 120, 0, '#FFC93C'))
        p.add(rect(x - 78, 720, 156, 34, 8, dark(c, 0.1)))
        p.add(path('M%s 720 q-40 -50 0 -40 q40 -50 0 -40' % num(x - 2), 'none', stroke='#FFC93C', stroke_width=10))


def s3_wolf(p):
    p.add(sky(p, [(0, '#0A0A3A'), (0.6, '#2A2A7A'), (1, '#4A5AB0')]))
    p.add(stars(p, 120, 700))
    p.add(moon(p, 560, 330, 220, 0, col='#FFF6E0', halo='#C8D8FF'))
    p.add(snow_hill(p, 740, 30, 0.7, '#9AB0E8', '#6A80C8'))
    # Rock the wolf howls from, in front of the moon.
    rock = 'M80 1000 C120 820 220 760 380 740 C520 730 600 760 660 820 C720 880 760 940 780 1000Z'
    p.add(path(rock, p.lin([(0, '#3A4A8A'), (1, '#1A2250')])))
    p.add(path('M160 860 C260 780 420 760 560 780', 'none', stroke='#E8EEFF', stroke_width=18, stroke_linecap='round'))
    # Howling wolf: sitting body, head raised.
    out = [path(smooth([(-90, 0), (-110, -90), (-60, -220), (10, -300), (70, -260), (80, -160), (90, -40), (60, 0)]),
                p.lin([(0, '#5A6A9A'), (1, '#2E3A6A')]))]
    out.append(path('M-90 -20 C-200 -10 -230 -60 -240 -110 C-200 -80 -150 -70 -100 -80Z', '#3A4A7A'))
    out.append(path(smooth([(0, -280), (40, -380), (90, -420), (150, -470), (150, -430), (110, -360), (70, -250)]),
                    '#4A5A8A'))
    out.append(path('M60 -380 L40 -460 L95 -410Z', '#3A4A7A'))
    out.append(path('M10 -20 L30 -200 L70 -180 L60 -10Z', '#6A7AAA'))
    out.append(path('M120 -440 L160 -490 L150 -440Z', '#2A3260'))
    out.append(circle(95, -405, 6, '#FFF4C0'))
    p.add(place(out, 430, 760, 1.0))
    for k in range(3):
        p.add(path('M%s %s q20 -20 40 0' % (num(620 + k * 30), num(260 - k * 30)), 'none', stroke=WHITE,
                   stroke_width=6, stroke_linecap='round', opacity=0.7 - k * 0.2))
    for x in (860, 940):
        p.add(pine(p, x, 900, 300, '#141C48'))


def s3_lanterns(p):
    p.add(wall(p, '#2A2A6A', '#1A1A4A'))
    p.add(window_frame(p, 80, 90, 380, 420, [(0, '#0E0E3A'), (1, '#3A4AA0')], frame='#D8D0F0', extra=[
        g(stars(p, 30, 480, xmax=460)), g(aurora(p, 150, 30, ['#3DFFB5'], height=160))]))
    p.add(table(p, 700, '#8A5A3A', '#5A3A2A'))
    p.add(focus_light(p, 560, 520, 380, '#FFC870', 0.45))

    def candle(x, base, h, w, col):
        return [glow(p, x, base - h - 40, h * 0.9 + 60, '#FFC870', 0.45), ground(p, x, base, w * 1.1, 10, 0.4),
                rect(x - w / 2, base - h, w, h, w * 0.2, p.lin([(0, light(col, 0.25)), (1, dark(col, 0.1))],
                                                                  0, 0, 1, 0)),
                ellipse(x, base - h, w / 2, w * 0.12, light(col, 0.3)),
                path('M%s %s q%s %s 0 %s q%s %s 0 %sZ' % tuple(num(v) for v in (
                    x, base - h - 10, w * 0.3, -w * 0.3, -w * 0.9, -w * 0.3, w * 0.3, w * 0.9)),
                    p.lin([(0, '#FFF4C0'), (1, '#FF9A1F')])),
                rect(x - w * 0.5 + 6, base - h + 20, w * 0.16, h - 40, 4, WHITE, opacity=0.3)]
    # Lantern.
    lx, lb = 620, 800
    p.add(ground(p, lx, lb, 140, 16, 0.4))
    p.add(glow(p, lx, lb - 190, 260, '#FFC870', 0.55))
    p.add(rect(lx - 120, lb - 50, 240, 50, 10, '#2E3A5A'))
    p.add(rect(lx - 100, lb - 330, 200, 290, 16, p.lin([(0, '#FFE9A0', 0.9), (1, '#FFB34A', 0.9)])))
    p.add(candle(lx, lb - 60, 120, 60, '#FFF8EC'))
    for dx in (-100, 100):
        p.add(rect(lx + dx - 10, lb - 340, 20, 300, 8, '#2E3A5A'))
    p.add(path(pts_d([(lx - 130, lb - 330), (lx, lb - 430), (lx + 130, lb - 330)]), '#2E3A5A', stroke='#2E3A5A',
               stroke_width=16, stroke_linejoin='round'))
    p.add(circle(lx, lb - 460, 26, 'none', stroke='#2E3A5A', stroke_width=10))
    p.add(candle(330, 840, 200, 70, '#F2494F'))
    p.add(candle(440, 860, 120, 60, '#FFF8EC'))
    p.add(candle(850, 860, 160, 56, '#6A9AE8'))
    for x, y in ((240, 880), (760, 900)):
        p.add(pine(p, x, y, 60, '#3A7A5A'))


def s3_cardinal(p):
    p.add(sky(p, [(0, '#C8D8FF'), (1, '#F0F4FF')]))
    for k in range(8):
        x = k * 140 + p.rng.uniform(-30, 30)
        p.add(g(pine(p, x, 1000, 600 + p.rng.uniform(-80, 80), '#9AB0D0', snow='#F4F8FF'), opacity=0.6))
    p.add(rect(0, 0, 1000, 1000, 0, '#E0E8FF', opacity=0.3))
    p.add(focus_light(p, 500, 460, 340, '#FFFFFF', 0.5))
    p.add(path('M-20 700 Q500 620 1020 660', 'none', stroke='#6B4426', stroke_width=44, stroke_linecap='round'))
    p.add(path('M600 650 Q720 560 820 520', 'none', stroke='#6B4426', stroke_width=20, stroke_linecap='round'))
    p.add(path('M-20 680 Q500 600 1020 640', 'none', stroke=WHITE, stroke_width=22, stroke_linecap='round'))
    for x, y in ((150, 700), (820, 540), (860, 660), (260, 690)):
        for k in range(3):
            p.add(circle(x + k * 20 - 20, y + (k % 2) * 12, 14, '#F2383A'))
        p.add(ellipse(x + 30, y - 20, 40, 14, '#2E7A4A', transform='rotate(-30 %s %s)' % (num(x + 30), num(y - 20))))
    p.add(place(side_bird(p, '#E8283A', '#F25A5A', '#B81E2E', beak='#FF9A1F', crest='#E8283A', mask='#2A1A2A',
                          legs='#6B4426', leg_len=10, tail='#B81E2E'), 480, 652, 1.8))
    p.add(snowflakes(p, 70))


def s3_snow_hare(p):
    night_sky(p, [(0, '#1A2A6A'), (0.5, '#4A6AC0'), (1, '#B8C8F0')], n=60, ymax=400)
    p.add(moon(p, 800, 200, 80, 0.45))
    for k in range(7):
        x = -40 + k * 170 + p.rng.uniform(-20, 20)
        p.add(pine(p, x, 700, 380 + p.rng.uniform(0, 120), '#2A4A7A', snow='#E8EEFF'))
    p.add(snow_hill(p, 700, 20, 0.8, '#E8EEFF', '#B8C8F0'))
    p.add(focus_light(p, 500, 640, 340, '#FFFFFF', 0.45))
    p.add(place(sitter(p, '#F4F6FF', '#FFFFFF', ears='long', tail='puff', face='round', ear_in='#E8C8E0',
                       nose='#E08AA8', muzzle='#FFFFFF', eye_col='#3B2A5A'), 500, 900, 1.3))
    p.add(snow_hill(p, 910, 12, 2.4))
    for x, y in ((200, 950), (280, 930), (760, 960)):
        p.add(ellipse(x, y, 14, 8, '#A8B8E0'))
    p.add(snowflakes(p, 60))


SET3 = [('whale under the aurora', s3_whale), ('snowy owl', s3_snow_owl), ('ice castle', s3_ice_castle),
        ('penguins on an ice floe', s3_penguins), ('polar bear', s3_polar_bear), ('snowman in the pines', s3_snowman),
        ('igloo under the stars', s3_igloo), ('arctic fox', s3_arctic_fox), ('reindeer at night', s3_reindeer),
        ('mountain cabin', s3_cabin), ('peaks mirrored in a lake', s3_peaks), ('mug of cocoa', s3_cocoa),
        ('seal with a ball', s3_seal), ('narwhal', s3_narwhal), ('husky and sled', s3_husky),
        ('snow globe', s3_snow_globe), ('wolf howling at the moon', s3_wolf), ('lantern and candles', s3_lanterns),
        ('cardinal on a snowy branch', s3_cardinal), ('snow hare by moonlight', s3_snow_hare)]
