"""Reveal pictures of set 2: the first land's beach, sea and tropics in daylight."""
import math

from picture_kit import (WHITE, INK, circle, cloud, clouds, dark, drop, ellipse, flower, focus_light, g, glitter,
                         glow, ground, hill, light, num, path, polar, pts_d, rect, rrect_d, sea, shaded, sky,
                         smooth_open_d, soft, sparkle_d, star_d, sun, table, wall, wave_pts, ridge_d, closed_smooth_d,
                         window_frame)
from picture_creatures import cheek, eye, fish, place, side_bird, smooth, walker

SUNSET = [(0, '#FF8A7A'), (0.35, '#FFB38A'), (0.62, '#FFE0A8')]
NOON = [(0, '#3FB0F0'), (0.55, '#9EDCFF'), (1, '#E8F8FF')]


def beach(p, horizon=560, shore=760, sky_stops=NOON, sun_at=(800, 200), sun_r=70, sea_cols=('#4FD0EA', '#1C8FC8'),
          sand=('#FFE7B3', '#F2C27A')):
    p.add(sky(p, sky_stops + [(1, sky_stops[-1][1])]))
    if sun_at:
        p.add(sun(p, sun_at[0], sun_at[1], sun_r))
    p.add(clouds(p, 3, 100, horizon - 160, 140, 260))
    p.add(sea(p, horizon, sea_cols[0], sea_cols[1], lines=7))
    if sun_at and sun_at[1] > horizon - 300:
        p.add(glitter(p, sun_at[0], horizon + 10, shore - 30))
    foam = ridge_d(wave_pts(shore, 14, 8, p.rng.uniform(0, 6)), 1000)
    p.add(path(foam, WHITE, opacity=0.75, transform='translate(0 -16)'))
    p.add(path(foam, p.lin([(0, sand[0]), (1, sand[1])])))


def underwater(p, top='#5BD6F0', bottom='#0E5E9E', floor=('#F2D59A', '#C9A062'), floor_y=850):
    p.add(sky(p, [(0, top), (1, bottom)]))
    for k in range(6):
        x = 80 + k * 170 + p.rng.uniform(-30, 30)
        p.add(path(pts_d([(x, -10), (x + 70, -10), (x - 60 + k * 10, 1000), (x - 200 + k * 10, 1000)]),
                   p.lin([(0, WHITE, 0.3), (1, WHITE, 0)]), opacity=0.8))
    p.add(path(ridge_d(wave_pts(floor_y, 22, 6, p.rng.uniform(0, 6)), 1000), p.lin([(0, floor[0]), (1, floor[1])])))


def bubbles(p, n, x0=0, x1=1000, y0=0, y1=1000):
    out = []
    for _ in range(n):
        x, y, r = p.rng.uniform(x0, x1), p.rng.uniform(y0, y1), p.rng.uniform(5, 18)
        out.append(circle(x, y, r, 'none', stroke=WHITE, stroke_width=3, opacity=0.6))
        out.append(circle(x - r * 0.35, y - r * 0.35, r * 0.25, WHITE, opacity=0.7))
    return out


def palm(p, x, y, h, lean=12, leaf='#3FBF5A', trunk='#A8683A'):
    top = (x + lean * 6, y - h)
    out = [ground(p, x, y, 60, 10, 0.3)]
    d = 'M%s %sQ%s %s %s %s' % tuple(num(v) for v in (x, y, x + lean * 5, y - h * 0.5, top[0], top[1]))
    out.append(path(d, 'none', stroke=trunk, stroke_width=h * 0.07, stroke_linecap='round'))
    out.append(path(d, 'none', stroke=light(trunk, 0.25), stroke_width=h * 0.035, stroke_linecap='round',
                    stroke_dasharray='%s %s' % (num(h * 0.05), num(h * 0.035))))
    for a in range(-200, 30, 28):
        ex, ey = polar(top[0], top[1], h * 0.48, a)
        mx, my = polar(top[0], top[1], h * 0.27, a - 14)
        out.append(path('M%s %sQ%s %s %s %sQ%s %s %s %sZ' % tuple(num(v) for v in (
            top[0], top[1], mx, my - h * 0.08, ex, ey, mx, my + h * 0.06, top[0], top[1])),
            p.lin([(0, light(leaf, 0.15)), (1, dark(leaf, 0.2))])))
    for dx in (-0.035, 0.03):
        out.append(circle(top[0] + h * dx, top[1] + h * 0.04, h * 0.035, '#7A4A26'))
    return out


def s2_lighthouse(p):
    p.add(sky(p, SUNSET + [(1, '#FFE8B8')]))
    p.add(sun(p, 300, 560, 110, core='#FFF6D0', rim='#FFC06A', halo='#FFD08A'))
    p.add(clouds(p, 3, 120, 380, 180, 300, col='#FFF0E6', alpha=0.85))
    p.add(sea(p, 600, '#F7A98A', '#7A5AA8', lines=6, line_col='#FFE0C0'))
    p.add(glitter(p, 300, 610, 900, '#FFE8B0', 12))
    # Rocky cliff on the right with the lighthouse.
    rock = 'M520 1000 C540 820 600 720 700 700 C780 690 850 680 1020 660 L1020 1000Z'
    p.add(path(rock, p.lin([(0, '#8A6A8E'), (1, '#4A3A5E')], 0, 0, 1, 1)))
    p.add(path('M600 760 C650 720 720 710 780 706', 'none', stroke='#B48AB8', stroke_width=10, stroke_linecap='round',
               opacity=0.6))
    cx, base = 780, 700
    p.add(glow(p, cx, base - 470, 260, '#FFF4C0', 0.55))
    p.add(path(pts_d([(cx, base - 470), (1100, base - 560), (1100, base - 380)]), p.lin([(0, '#FFF4C0', 0.6),
                                                                                            (1, '#FFF4C0', 0)],
                                                                                           0, 0, 1, 0)))
    p.add(path(pts_d([(cx, base - 470), (420, base - 600), (420, base - 400)]), p.lin([(0, '#FFF4C0', 0),
                                                                                         (1, '#FFF4C0', 0.5)],
                                                                                        0, 0, 1, 0)))
    tower = pts_d([(cx - 80, base), (cx - 55, base - 400), (cx + 55, base - 400), (cx + 80, base)])
    p.add(drop(p, tower, 14, 0, 10, 0.3))
    p.add(path(tower, p.lin([(0, '#FFFFFF'), (1, '#D8D0E8')], 0, 0, 1, 0)))
    for k in range(3):
        y0 = base - 60 - k * 120
        y1 = y0 - 60
        t0, t1 = (base - y0) / 400, (base - y1) / 400
        w0, w1 = 80 - 25 * t0, 80 - 25 * t1
        p.add(path(pts_d([(cx - w0, y0), (cx - w1, y1), (cx + w1, y1), (cx + w0, y0)]),
                   p.lin([(0, '#FF5F6D'), (1, '#C2364A')], 0, 0, 1, 0)))
    p.add(rect(cx - 75, base - 420, 150, 24, 8, '#3B2A5A'))
    p.add(rect(cx - 45, base - 500, 90, 80, 10, '#FFF4C0'))
    p.add(path('M%s %s L%s %s L%s %sZ' % tuple(num(v) for v in (cx - 60, base - 500, cx, base - 560, cx + 60,
                                                                 base - 500)), '#FF5F6D'))
    p.add(rect(cx - 20, base - 110, 40, 70, 20, '#3B2A5A'))
    # A small sailboat and gulls.
    p.add(path('M200 760 L330 760 L310 790 L220 790Z', '#3B2A5A'))
    p.add(path('M265 755 L265 640 L330 750Z', '#FFF6EC'))
    p.add(path('M258 755 L258 660 L210 750Z', '#FFE0C0'))
    for x, y in ((520, 300), (580, 340), (460, 360)):
        p.add(path('M%s %s q15 -14 30 0 q15 -14 30 0' % (num(x), num(y)), 'none', stroke='#5A3A6A', stroke_width=6,
                   stroke_linecap='round'))


def s2_sailboat(p):
    beach(p, 640, 1100, NOON, sun_at=(180, 180))
    cx, wl = 520, 740
    p.add(ellipse(cx, wl + 10, 300, 30, '#0E6EA8', opacity=0.4))
    # Hull.
    hull = 'M%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %sZ' % tuple(num(v) for v in (
        cx - 280, wl - 80, cx + 300, wl - 80, cx + 250, wl + 10, cx + 180, wl + 20, cx - 180, wl + 20, cx - 240,
        wl + 10, cx - 280, wl - 80))
    p.add(path(hull, p.lin([(0, '#FFFFFF'), (1, '#D8E0F0')])))
    p.add(rect(cx - 270, wl - 50, 560, 22, 6, '#2C6BDD'))
    for k in range(4):
        p.add(circle(cx - 150 + k * 100, wl - 62, 10, '#8BAEEC'))
    p.add(rect(cx - 8, wl - 560, 16, 490, 6, '#8A5A32'))
    main = 'M%s %s Q%s %s %s %s L%s %sZ' % tuple(num(v) for v in (
        cx + 14, wl - 550, cx + 260, wl - 330, cx + 250, wl - 110, cx + 14, wl - 110))
    jib = 'M%s %s Q%s %s %s %s L%s %sZ' % tuple(num(v) for v in (
        cx - 14, wl - 500, cx - 180, wl - 300, cx - 250, wl - 110, cx - 14, wl - 110))
    p.add(drop(p, main, 10, 10, 10, 0.2))
    p.add(path(main, p.lin([(0, '#FFFFFF'), (1, '#E8E4F4')], 0, 0, 1, 0)))
    p.add(path(jib, p.lin([(0, '#FF7884'), (1, '#E8505E')], 0, 0, 1, 0)))
    for k in range(3):
        y = wl - 200 - k * 110
        p.add(path('M%s %s L%s %s' % (num(cx + 14), num(y), num(cx + 200 - k * 40), num(y + 10)), 'none',
                   stroke='#FFB627', stroke_width=18))
    p.add(path('M%s %s l60 15 l-60 15Z' % (num(cx + 8), num(wl - 580)), '#FFB627'))
    for x in (200, 860):
        p.add(path('M%s 800 q20 -12 40 0 q20 12 40 0' % num(x), 'none', stroke=WHITE, stroke_width=6, opacity=0.6))
    p.add(place(side_bird(p, '#FFFFFF', '#FFFFFF', '#C8D0E0', beak='#FFB627', leg_len=0, blush=False), 800, 300,
                0.35))


def s2_crab(p):
    beach(p, 420, 560, NOON, sun_at=(820, 150))
    cx, cy = 500, 760
    p.add(focus_light(p, cx, cy, 340, '#FFFFFF', 0.45))
    p.add(ground(p, cx, cy + 110, 260, 30, 0.35))
    red, deep = '#F25A4A', '#C23A2E'
    for sx in (-1, 1):
        for k in range(3):
            x0 = cx + sx * 120
            y0 = cy + 10 + k * 30
            p.add(path('M%s %s l%s %s l%s %s' % (num(x0), num(y0), num(sx * 90), num(-20 + k * 15), num(sx * 30),
                                                 num(70)), 'none', stroke=deep, stroke_width=18,
                       stroke_linecap='round', stroke_linejoin='round'))
        # Claw arm and pincer.
        ax, ay = cx + sx * 150, cy - 60
        p.add(path('M%s %s Q%s %s %s %s' % tuple(num(v) for v in (cx + sx * 100, cy - 10, ax + sx * 40, ay - 20,
                                                                 ax + sx * 60, ay - 110)), 'none', stroke=red,
                   stroke_width=28, stroke_linecap='round'))
        px, py = ax + sx * 70, ay - 160
        p.add(path('M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %sZ' % tuple(num(v) for v in (
            px - sx * 20, py + 60, px - sx * 90, py + 20, px - sx * 60, py - 70, px, py - 60, px - sx * 20, py - 20,
            px + sx * 10, py + 10, px - sx * 20, py + 60)), shaded(p, red, 0.15)))
        p.add(path('M%s %s C%s %s %s %s %s %s Z' % tuple(num(v) for v in (
            px + sx * 5, py - 50, px + sx * 60, py - 40, px + sx * 60, py + 20, px + sx * 10, py + 30)),
            shaded(p, red, 0.05)))
    p.add(ellipse(cx, cy, 180, 120, p.rad([(0, '#FF8A7A'), (0.7, red), (1, deep)], cx=0.4, cy=0.3, r=0.8)))
    for sx in (-1, 1):
        p.add(rect(cx + sx * 50 - 7, cy - 190, 14, 90, 7, deep))
        p.add(circle(cx + sx * 50, cy - 200, 34, WHITE))
        p.add(eye(cx + sx * 54, cy - 196, 18))
    p.add(path('M%s %s Q%s %s %s %s' % (num(cx - 40), num(cy + 10), num(cx), num(cy + 50), num(cx + 40),
                                        num(cy + 10)), 'none', stroke=INK, stroke_width=9, stroke_linecap='round'))
    p.add(cheek(cx - 90, cy + 10, 22))
    p.add(cheek(cx + 90, cy + 10, 22))
    p.add(ellipse(cx - 60, cy - 60, 60, 22, WHITE, opacity=0.3))
    for x, y in ((160, 900), (850, 930), (760, 640)):
        p.add(path(star_d(x, y, 5, 34, 15, -90 + x % 30), '#FF9A6A', stroke='#FF9A6A', stroke_width=8,
                   stroke_linejoin='round'))
    p.add(shell(p, 200, 650, 40, '#FFC9D6'))


def shell(p, x, y, r, col):
    out = [ground(p, x, y + r * 0.3, r, r * 0.2, 0.3)]
    d = 'M%s %s L%s %s Q%s %s %s %s Q%s %s %s %sZ' % tuple(num(v) for v in (
        x - r * 0.2, y + r * 0.4, x + r * 0.2, y + r * 0.4, x + r * 1.2, y - r * 0.2, x, y - r, x - r * 1.2,
        y - r * 0.2, x - r * 0.2, y + r * 0.4))
    out.append(path(d, p.lin([(0, light(col, 0.2)), (1, dark(col, 0.1))])))
    for a in (-60, -30, 0, 30, 60):
        ex, ey = polar(x, y + r * 0.4, r * 1.2, a - 90)
        out.append(path('M%s %s L%s %s' % (num(x), num(y + r * 0.4), num(ex), num(ey)), 'none',
                        stroke=dark(col, 0.2), stroke_width=r * 0.06, stroke_linecap='round'))
    return out


def s2_turtle(p):
    underwater(p)
    p.add(bubbles(p, 18))
    for x, c in ((120, '#FF7884'), (880, '#FFB627'), (780, '#B695E3')):
        p.add(coral(p, x, 900, 160, c))
    cx, cy = 500, 470
    p.add(focus_light(p, cx, cy, 380, '#BFF6FF', 0.4))
    skin, shell_c = '#8BD07A', '#3E9A5A'
    p.add(soft(p, ellipse(cx + 20, cy + 60, 260, 170, '#05304F'), 20, 0.3))
    # Flippers.
    for sx, sy, rot in ((1, -1, -35), (1, 1, 30), (-1, -1, 35), (-1, 1, -30)):
        fx, fy = cx + sx * 170, cy + sy * 110
        k = 1.0 if sx > 0 else 0.7
        p.add(ellipse(fx + sx * 60 * k, fy, 120 * k, 45 * k, shaded(p, skin, 0.1),
                      transform='rotate(%s %s %s)' % (num(rot), num(fx), num(fy))))
    p.add(circle(cx + 300, cy - 10, 80, shaded(p, skin, 0.12)))
    p.add(eye(cx + 330, cy - 30, 14))
    p.add(cheek(cx + 330, cy + 20, 16))
    p.add(path('M%s %s q20 14 40 0' % (num(cx + 320), num(cy + 30)), 'none', stroke=INK, stroke_width=5,
               stroke_linecap='round'))
    p.add(ellipse(cx, cy, 260, 180, p.rad([(0, '#7CCB7A'), (0.7, shell_c), (1, '#2A6A3E')], cx=0.4, cy=0.35, r=0.8)))
    p.add(ellipse(cx, cy, 260, 180, 'none', stroke='#C9E88A', stroke_width=14))
    # Shell plates.
    for dx, dy, r in ((0, 0, 70), (-140, -40, 55), (140, -40, 55), (-130, 70, 50), (130, 70, 50), (0, -120, 45),
                      (0, 120, 45)):
        pts = [polar(cx + dx, cy + dy, r, a) for a in range(0, 360, 60)]
        p.add(path(pts_d(pts), '#5FB86A', stroke='#C9E88A', stroke_width=8, stroke_linejoin='round'))
    p.add(ellipse(cx - 80, cy - 90, 90, 30, WHITE, opacity=0.25))
    for _ in range(3):
        p.add(place(fish(p, '#FFB627', '#FF7A3A', stripes=WHITE), p.rng.uniform(100, 900), p.rng.uniform(100, 250),
                    0.25, flip=p.rng.random() < 0.5))


def coral(p, x, y, h, col):
    out = []
    for a, l in ((-30, 1.0), (-5, 1.2), (25, 0.9), (-55, 0.6), (50, 0.7)):
        ex, ey = polar(x, y, h * l, a - 90)
        mx, my = polar(x, y, h * l * 0.5, a - 90 + 10)
        out.append(path('M%s %s Q%s %s %s %s' % tuple(num(v) for v in (x, y, mx, my, ex, ey)), 'none', stroke=col,
                        stroke_width=h * 0.14, stroke_linecap='round'))
        out.append(circle(ex, ey, h * 0.1, light(col, 0.2)))
    return out


def s2_reef(p):
    underwater(p, '#43D0EC', '#1270B0', floor_y=820)
    p.add(bubbles(p, 14))
    for x, h, c in ((80, 260, '#FF7884'), (250, 200, '#FFB627'), (420, 160, '#B695E3'), (640, 240, '#FF5F9D'),
                    (820, 200, '#FF9A1F'), (960, 280, '#7B3FCC')):
        p.add(coral(p, x, 880, h, c))
    for x in range(40, 1000, 120):
        p.add(path('M%s 900 q-30 -80 0 -160 q30 -80 0 -160' % num(x), 'none', stroke='#3FBF7A', stroke_width=16,
                   stroke_linecap='round', opacity=0.7))
    p.add(focus_light(p, 500, 450, 360, '#BFF6FF', 0.45))
    p.add(place(fish(p, '#FF8A2B', '#FF6A1A', stripes=WHITE), 480, 430, 1.4))
    p.add(place(fish(p, '#2F9BEA', '#FFD23F', length=220, height=110), 200, 250, 0.8, flip=True))
    p.add(place(fish(p, '#FFD23F', '#2F9BEA', length=200, height=160), 800, 640, 0.7, flip=True))
    p.add(place(fish(p, '#E8399E', '#7B3FCC', spots='#FFD6F0'), 820, 220, 0.6))
    p.add(shell(p, 300, 930, 36, '#FFC9D6'))
    p.add(path(star_d(700, 940, 5, 40, 18), '#FF7A5A', stroke='#FF7A5A', stroke_width=8, stroke_linejoin='round'))


def s2_island(p):
    p.add(sky(p, [(0, '#35A8F0'), (0.6, '#A8E2FF'), (1, '#DFF6FF')]))
    p.add(sun(p, 820, 160, 60))
    p.add(clouds(p, 4, 100, 400, 150, 280))
    p.add(sea(p, 520, '#3ED0E8', '#0E7AB8', lines=8))
    # Island with turquoise shallows.
    p.add(ellipse(500, 720, 430, 110, '#7EF0E8', opacity=0.8))
    p.add(ellipse(500, 715, 360, 80, WHITE, opacity=0.7))
    p.add(ellipse(500, 705, 340, 70, p.lin([(0, '#FFECC0'), (1, '#F2C27A')])))
    p.add(focus_light(p, 500, 500, 320, '#FFFFFF', 0.35))
    p.add(palm(p, 420, 700, 420, 10))
    p.add(palm(p, 600, 700, 320, -14, leaf='#2FAF4A'))
    p.add(palm(p, 280, 710, 240, -8, leaf='#4CC96A'))
    # Treasure chest on the sand.
    p.add(ground(p, 690, 720, 60, 10, 0.35))
    p.add(rect(640, 660, 100, 60, 8, '#A8683A'))
    p.add(path('M640 665 Q690 610 740 665Z', '#C98A50'))
    p.add(rect(684, 660, 14, 24, 4, '#FFC93C'))
    for x in (652, 728):
        p.add(rect(x - 5, 640, 10, 80, 4, '#FFC93C'))
    for x, y in ((180, 850), (830, 820), (880, 900)):
        p.add(path('M%s %s q20 -12 40 0 q20 12 40 0' % (num(x), num(y)), 'none', stroke=WHITE, stroke_width=6,
                   opacity=0.6))
    # A dolphin fin.
    p.add(path('M150 640 Q190 580 220 560 Q210 610 230 640Z', '#5A7ABF'))


def s2_icecream(p):
    p.add(wall(p, '#BFF0F0', '#7FD8E0'))
    for i in range(10):
        p.add(circle(p.rng.uniform(0, 1000), p.rng.uniform(0, 600), p.rng.uniform(20, 60), WHITE, opacity=0.25))
    p.add(table(p, 760, '#FFC9D6', '#FF9CB0'))
    p.add(focus_light(p, 500, 480, 360, '#FFFFFF', 0.5))
    cx = 500
    p.add(ground(p, cx, 800, 120, 18, 0.35))
    cone = pts_d([(cx - 120, 460), (cx + 120, 460), (cx, 820)])
    p.add(path(cone, p.lin([(0, '#F2C070'), (1, '#C98A30')], 0, 0, 1, 0)))
    lines = []
    for k in range(-4, 6):
        lines.append(path('M%s 460 L%s 820' % (num(cx + k * 40), num(cx + k * 40 - 160)), 'none', stroke='#B87A28',
                          stroke_width=5, opacity=0.5))
        lines.append(path('M%s 460 L%s 820' % (num(cx + k * 40 - 160), num(cx + k * 40)), 'none', stroke='#B87A28',
                          stroke_width=5, opacity=0.5))
    p.add(p.clip(lines, cone))
    for y, r, c in ((420, 140, '#FF9CC8'), (300, 125, '#FFF3D6'), (190, 105, '#8A5A3A')):
        scoop = 'M%s %s C%s %s %s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %sZ' % tuple(num(v) for v in (
            cx - r, y + 20, cx - r * 1.1, y - r * 0.9, cx + r * 1.1, y - r * 0.9, cx + r, y + 20, cx + r * 0.7, y + 50,
            cx + r * 0.5, y + 20, cx + r * 0.3, y + 45, cx, y + 60, cx - r * 0.4, y + 30, cx - r, y + 20))
        p.add(soft(p, path(scoop, '#5A2A4A'), 10, 0.25))
        p.add(path(scoop, p.rad([(0, light(c, 0.3)), (0.8, c), (1, dark(c, 0.12))], cx=0.4, cy=0.3, r=0.8)))
        p.add(ellipse(cx - r * 0.4, y - r * 0.4, r * 0.3, r * 0.15, WHITE, opacity=0.45))
    for _ in range(24):
        a = p.rng.uniform(0, 180)
        x, y = cx + p.rng.uniform(-90, 90), 130 + p.rng.uniform(0, 80)
        p.add(rect(x, y, 22, 7, 3, p.rng.choice(['#FF5F6D', '#FFD23F', '#4CD964', '#2FC6E8', WHITE]),
                   transform='rotate(%s %s %s)' % (num(a), num(x), num(y))))
    p.add(circle(cx + 20, 60, 40, p.rad([(0, '#FF6B6B'), (1, '#C62828')], cx=0.35, cy=0.35, r=0.7)))
    p.add(path('M%s 25 Q%s -20 %s -30' % (num(cx + 25), num(cx + 40), num(cx + 70)), 'none', stroke='#3E8E3E',
               stroke_width=6))
    p.add(ellipse(cx + 5, 45, 10, 6, WHITE, opacity=0.6))


def s2_flamingo(p):
    p.add(sky(p, [(0, '#FFB0C0'), (0.5, '#FFD8C8'), (1, '#FFF0D8')]))
    p.add(sun(p, 760, 330, 90, core='#FFF8E0', rim='#FFC8A0', halo='#FFE0C8'))
    p.add(hill(p, 560, 20, 0.7, '#9ED6B0', '#7EC49A'))
    p.add(palm(p, 120, 600, 300, 8))
    p.add(palm(p, 900, 590, 260, -10))
    p.add(sea(p, 600, '#9EE0F0', '#4FB0D8', lines=8))
    cx, base = 480, 820
    p.add(focus_light(p, cx, 500, 340, '#FFFFFF', 0.45))
    p.add(ellipse(cx, base, 170, 22, WHITE, opacity=0.4))
    pink, deep = '#FF8FB0', '#E0607E'
    p.add(path('M%s %s L%s %s' % (num(cx), num(base - 320), num(cx), num(base)), 'none', stroke=deep,
               stroke_width=12, stroke_linecap='round'))
    p.add(path('M%s %s L%s %s L%s %s' % (num(cx), num(base - 320), num(cx + 60), num(base - 220), num(cx + 10),
                                         num(base - 180)), 'none', stroke=deep, stroke_width=12,
               stroke_linecap='round', stroke_linejoin='round'))
    bx, by = cx - 20, base - 380
    p.add(path('M%s %s L%s %s L%s %s Z' % tuple(num(v) for v in (bx - 150, by - 10, bx - 230, by + 30, bx - 140,
                                                                    by + 40)), deep))
    p.add(ellipse(bx, by, 160, 95, p.lin([(0, light(pink, 0.2)), (1, pink)])))
    p.add(path('M%s %s C%s %s %s %s %s %s' % tuple(num(v) for v in (bx + 100, by - 30, bx + 190, by - 120, bx + 60,
                                                                    by - 230, bx + 110, by - 330)), 'none',
               stroke=pink, stroke_width=36, stroke_linecap='round'))
    hx, hy = bx + 120, by - 340
    p.add(circle(hx, hy, 46, light(pink, 0.1)))
    p.add(path('M%s %s Q%s %s %s %s L%s %s Q%s %s %s %sZ' % tuple(num(v) for v in (
        hx + 30, hy - 20, hx + 100, hy - 10, hx + 110, hy + 60, hx + 90, hy + 70, hx + 70, hy + 20, hx + 30,
        hy + 16)), '#FFF3E6'))
    p.add(path('M%s %s Q%s %s %s %s L%s %sZ' % tuple(num(v) for v in (hx + 90, hy + 30, hx + 110, hy + 50, hx + 95,
                                                                    hy + 75, hx + 85, hy + 50)), INK))
    p.add(eye(hx + 10, hy - 10, 9))
    p.add(path(closed_smooth_d([(bx - 110, by - 30), (bx + 40, by - 60), (bx + 60, by), (bx - 20, by + 50),
                                (bx - 130, by + 30)]), p.lin([(0, pink), (1, deep)])))
    for x in (150, 820, 900):
        p.add(g(place([path('M0 0 L0 -120', 'none', stroke=deep, stroke_width=6),
                       ellipse(-10, -150, 60, 36, pink), path('M30 -160 Q60 -210 40 -250', 'none', stroke=pink,
                                                              stroke_width=14, stroke_linecap='round'),
                       circle(40, -255, 16, pink)], x, 720, 0.6), opacity=0.55))


def s2_dolphin(p):
    beach(p, 620, 1200, NOON, sun_at=(200, 170))
    cx, cy = 520, 440
    p.add(focus_light(p, cx, cy, 380, '#FFFFFF', 0.35))
    # Splash ring.
    for k in range(9):
        a = 180 + k * 22.5
        x, y = polar(290, 690, 120, a)
        p.add(ellipse(x, y - 20, 16, 40, WHITE, opacity=0.8, transform='rotate(%s %s %s)' % (num(a + 90), num(x),
                                                                                             num(y - 20))))
    p.add(ellipse(290, 690, 150, 26, WHITE, opacity=0.6))
    body, belly = '#5A8AD8', '#DCE8FF'
    d = ('M250 650 C230 420 400 230 620 235 C700 238 760 262 800 300 C760 305 720 318 700 335 C600 330 470 380 '
         '400 480 C360 540 340 600 330 640 C310 670 270 680 250 650Z')
    p.add(soft(p, path(d, '#0E3A6A'), 18, 0.25))
    p.add(path('M470 250 L430 150 L560 240Z', dark(body, 0.1)))
    p.add(path(d, p.lin([(0, light(body, 0.15)), (1, dark(body, 0.12))], 0, 0, 1, 1)))
    p.add(path('M700 335 C600 330 470 380 400 480 C360 540 340 600 330 640 L362 596 C400 500 480 424 560 390 '
               'C620 366 670 352 700 335Z', belly))
    p.add(path('M250 650 L170 640 L220 720 L300 700Z', dark(body, 0.1)))
    p.add(path('M560 372 Q530 450 570 482 Q602 420 600 376Z', dark(body, 0.15)))
    p.add(eye(690, 282, 12, happy=True))
    p.add(cheek(712, 312, 14))
    p.add(ellipse(520, 262, 110, 16, WHITE, opacity=0.25, transform='rotate(-8 520 262)'))
    for x, y, r in ((300, 720, 12), (320, 680, 8), (820, 600, 10), (850, 560, 7)):
        p.add(circle(x, y, r, WHITE, opacity=0.85))


def s2_beach_hut(p):
    beach(p, 480, 600, NOON, sun_at=(820, 150))
    # Striped beach huts.
    for i, (x, c) in enumerate(((130, '#FF7884'), (330, '#2F9BEA'), (530, '#FFB627'))):
        y, w, h = 700, 170, 200
        p.add(ground(p, x + w / 2, y, w * 0.6, 14, 0.3))
        p.add(rect(x, y - h, w, h, 6, WHITE))
        for k in range(4):
            p.add(rect(x + k * w / 4, y - h, w / 8, h, 0, c))
        p.add(path(pts_d([(x - 20, y - h + 10), (x + w / 2, y - h - 80), (x + w + 20, y - h + 10)]), dark(c, 0.15),
                   stroke=dark(c, 0.15), stroke_width=12, stroke_linejoin='round'))
        p.add(rect(x + w / 2 - 35, y - 120, 70, 120, 8, dark(c, 0.3)))
    # Umbrella and deck chair in front.
    ux, uy = 760, 560
    p.add(path('M%s %s L%s %s' % (num(ux), num(uy), num(ux + 40), num(900)), 'none', stroke='#F2F2F2',
               stroke_width=12))
    p.add(ground(p, ux + 30, 910, 180, 30, 0.3))
    for k in range(6):
        a0, a1 = 180 + k * 30, 180 + (k + 1) * 30
        p.add(path('M%s %s L%s %s Q%s %s %s %sZ' % tuple(num(v) for v in (
            ux, uy, *polar(ux, uy + 80, 260, a0), *polar(ux, uy + 40, 240, (a0 + a1) / 2), *polar(ux, uy + 80, 260,
                                                                                                 a1))),
            '#F2494F' if k % 2 else WHITE))
    p.add(circle(ux, uy - 4, 14, '#F2494F'))
    p.add(path('M620 940 L680 820 L800 820 L760 940Z', 'none', stroke='#A8683A', stroke_width=12))
    p.add(path('M640 900 L690 830 L790 830 L740 900Z', p.lin([(0, '#FFD23F'), (1, '#FF9A1F')])))
    # Beach ball and towel.
    p.add(ground(p, 300, 900, 60, 12, 0.3))
    for k, c in enumerate(('#F2494F', '#FFD23F', '#2F9BEA', '#3CC45A')):
        p.add(path('M300 840 L%s %s A60 60 0 0 1 %s %sZ' % tuple(num(v) for v in (
            *polar(300, 840, 60, k * 90), *polar(300, 840, 60, (k + 1) * 90))), c))
    p.add(circle(300, 840, 60, 'none', stroke=WHITE, stroke_width=4))
    p.add(circle(280, 820, 14, WHITE, opacity=0.6))
    p.add(rect(90, 940, 200, 60, 6, '#B695E3', transform='rotate(-8 190 970)'))


def s2_parrot(p):
    p.add(sky(p, [(0, '#7FE0C0'), (1, '#2FA87A')]))
    for _ in range(16):
        x, y = p.rng.uniform(0, 1000), p.rng.uniform(0, 1000)
        a = p.rng.uniform(0, 360)
        c = p.rng.choice(['#1F8A5A', '#3FBF7A', '#58D08A', '#177A4A'])
        p.add(ellipse(x, y, 160, 50, c, opacity=0.8, transform='rotate(%s %s %s)' % (num(a), num(x), num(y))))
    for _ in range(8):
        x, y = p.rng.uniform(0, 1000), p.rng.uniform(0, 1000)
        p.add(flower(x, y, 22, '#FF5F9D', '#FFE27A'))
    p.add(focus_light(p, 480, 430, 360, '#FFFFFF', 0.4))
    p.add(path('M-20 760 Q500 700 1020 790', 'none', stroke='#7A4A26', stroke_width=40, stroke_linecap='round'))
    for x in (160, 780):
        p.add(ellipse(x, 740, 70, 24, '#3FBF7A', transform='rotate(-20 %s 740)' % num(x)))
    p.add(place(side_bird(p, '#F2383A', '#FFB627', '#2F6BDD', beak='#FFF0D0', beak2='#3B2A5A', beak_len=70,
                          beak_h=34, legs='#5A5A6A', leg_len=20, tail='#2F9BEA', crest='#FF5F3A'),
                470, 745, 2.0))


def s2_shells(p):
    p.add(sky(p, [(0, '#BFEAF5'), (1, '#7FCCE0')]))
    p.add(rect(0, 430, 1000, 570, 0, p.lin([(0, '#FFE9C0'), (1, '#F2C890')])))
    p.add(path(ridge_d(wave_pts(440, 10, 8, 1), 470), WHITE, opacity=0.8))
    for _ in range(200):
        p.add(circle(p.rng.uniform(0, 1000), p.rng.uniform(460, 1000), p.rng.uniform(1.5, 3.5), '#D9A868',
                     opacity=0.5))
    p.add(focus_light(p, 500, 650, 360, '#FFFFFF', 0.5))
    p.add(shell(p, 500, 660, 150, '#FFB6C8'))
    p.add(shell(p, 240, 800, 70, '#FFE0A0'))
    # Spiral conch.
    cx, cy = 780, 760
    p.add(ground(p, cx, cy + 40, 120, 20, 0.3))
    for k in range(5):
        r = 90 - k * 16
        p.add(ellipse(cx - k * 26, cy - k * 14, r, r * 0.7, light('#F5B07A', k * 0.1), stroke='#D98A50',
                      stroke_width=5))
    p.add(path('M%s %s L%s %s' % (num(cx - 150), num(cy - 70), num(cx - 190), num(cy - 90)), 'none',
               stroke='#D98A50', stroke_width=14, stroke_linecap='round'))
    # Starfish.
    for x, y, r, c, a in ((250, 560, 70, '#FF7A5A', -10), (640, 900, 55, '#FFB627', 20), (880, 540, 45, '#FF9CC8',
                                                                                          5)):
        p.add(soft(p, path(star_d(x + 6, y + 10, 5, r, r * 0.45, a - 90), '#6A3A20', stroke='#6A3A20',
                           stroke_width=r * 0.2, stroke_linejoin='round'), 8, 0.25))
        p.add(path(star_d(x, y, 5, r, r * 0.45, a - 90), shaded(p, c, 0.15), stroke=c, stroke_width=r * 0.2,
                   stroke_linejoin='round'))
        for k in range(5):
            ex, ey = polar(x, y, r * 0.6, a - 90 + k * 72)
            p.add(circle(ex, ey, r * 0.07, WHITE, opacity=0.7))
    p.add(circle(100, 900, 26, '#FFFFFF', opacity=0.9))
    p.add(circle(92, 892, 8, '#E8E8F8'))


def s2_sandcastle(p):
    beach(p, 450, 540, NOON, sun_at=(150, 150))
    cx, base = 500, 860
    p.add(focus_light(p, cx, 650, 360, '#FFFFFF', 0.35))
    p.add(ground(p, cx, base, 360, 30, 0.3))
    sand, deep = '#F5CF8A', '#D9A860'

    def tower(x, w, h):
        out = [rect(x - w / 2, base - h, w, h, 6, p.lin([(0, light(sand, 0.15)), (1, deep)], 0, 0, 1, 0))]
        for k in range(3):
            out.append(rect(x - w / 2 + k * w / 3 + w / 12, base - h - 30, w / 6, 34, 4, sand))
        out.append(rect(x - 14, base - h + 50, 28, 40, 14, dark(deep, 0.2)))
        return out
    p.add(rect(cx - 300, base - 180, 600, 180, 6, p.lin([(0, sand), (1, deep)], 0, 0, 1, 0)))
    for k in range(8):
        p.add(rect(cx - 300 + k * 80, base - 210, 40, 34, 4, sand))
    p.add(tower(cx - 260, 110, 320))
    p.add(tower(cx + 260, 110, 320))
    p.add(tower(cx, 170, 440))
    p.add(rect(cx - 50, base - 130, 100, 130, 50, dark(deep, 0.25)))
    p.add(rect(cx - 3, base - 590, 6, 120, 3, '#8A5A32'))
    p.add(path('M%s %s l90 28 l-90 28Z' % (num(cx + 3), num(base - 590)), '#F2494F'))
    for x, y in ((cx - 160, base - 60), (cx + 160, base - 60), (cx - 250, base - 250), (cx + 250, base - 250)):
        p.add(shell(p, x, y, 16, '#FFC9D6'))
    # Bucket and spade.
    p.add(ground(p, 150, 960, 70, 14, 0.3))
    p.add(path('M90 850 L210 850 L190 960 L110 960Z', p.lin([(0, '#2F9BEA'), (1, '#1E6FB0')], 0, 0, 1, 0)))
    p.add(path('M95 850 Q150 780 205 850', 'none', stroke='#FFD23F', stroke_width=8))
    p.add(rect(820, 760, 14, 170, 6, '#FFD23F', transform='rotate(20 827 845)'))
    p.add(path('M835 910 L895 920 L870 990 L820 975Z', '#F2494F'))


def s2_octopus(p):
    underwater(p, '#4FC8EA', '#1A4E98', floor_y=880)
    p.add(bubbles(p, 20))
    for x, c in ((90, '#FFB627'), (930, '#FF7884')):
        p.add(coral(p, x, 920, 200, c))
    cx, cy = 500, 400
    col, deep = '#B070E8', '#7B3FCC'
    p.add(focus_light(p, cx, cy + 100, 400, '#D8F8FF', 0.45))
    for k in range(8):
        a = 200 - k * 31
        sx = math.cos(math.radians(a))
        x0 = cx + sx * 120
        pts = [(x0, cy + 120)]
        for j in range(1, 6):
            t = j / 5
            pts.append((x0 + sx * 260 * t + 50 * math.sin(t * 5 + k), cy + 140 + 330 * t * (0.6 + 0.4 * abs(sx))))
        d = smooth_open_d(pts)
        p.add(path(d, 'none', stroke=deep, stroke_width=56, stroke_linecap='round'))
        p.add(path(d, 'none', stroke=col, stroke_width=40, stroke_linecap='round'))
        for j in range(1, 5):
            x, y = pts[j]
            p.add(circle(x, y + 6, 8, '#FFD6F0'))
    p.add(soft(p, ellipse(cx + 20, cy + 30, 210, 200, '#1A1050'), 18, 0.3))
    p.add(path('M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %sZ' % tuple(num(v) for v in (
        cx - 200, cy + 150, cx - 260, cy - 250, cx + 260, cy - 250, cx + 200, cy + 150, cx + 100, cy + 200, cx - 100,
        cy + 200, cx - 200, cy + 150)), p.rad([(0, light(col, 0.3)), (0.8, col), (1, deep)], cx=0.4, cy=0.3, r=0.8)))
    for dx, dy, r in ((-110, -80, 20), (90, -120, 16), (130, -20, 12), (-60, -160, 12)):
        p.add(circle(cx + dx, cy + dy, r, '#D8A8FF'))
    p.add(circle(cx - 70, cy + 40, 36, WHITE))
    p.add(circle(cx + 70, cy + 40, 36, WHITE))
    p.add(eye(cx - 64, cy + 44, 20))
    p.add(eye(cx + 76, cy + 44, 20))
    p.add(path('M%s %s q40 30 80 0' % (num(cx - 40), num(cy + 110)), 'none', stroke=INK, stroke_width=9,
               stroke_linecap='round'))
    p.add(cheek(cx - 120, cy + 100, 24))
    p.add(cheek(cx + 120, cy + 100, 24))
    p.add(ellipse(cx - 80, cy - 150, 70, 30, WHITE, opacity=0.3, transform='rotate(-20 %s %s)' % (
        num(cx - 80), num(cy - 150))))


def s2_tropical_fruit(p):
    p.add(wall(p, '#FFE6A0', '#FFC970', stripe='#FFF0C0', stripe_w=40))
    p.add(window_frame(p, 90, 100, 320, 330, [(0, '#3FB0F0'), (1, '#BDEBFF')], frame='#FFFFFF', extra=[
        rect(90, 320, 320, 120, 0, '#3ED0E8')]))
    p.add(table(p, 690, '#6FD0C0', '#3AA898'))
    p.add(focus_light(p, 540, 560, 360, '#FFFFFF', 0.45))
    # Pineapple.
    cx, base = 560, 760
    p.add(ground(p, cx, base, 140, 20, 0.35))
    for k, a in enumerate((-40, -20, 0, 20, 40, -30, 30)):
        x, y = polar(cx, base - 300, 160 - abs(a) * 1.5, a - 90)
        p.add(path('M%s %s Q%s %s %s %s Q%s %s %s %sZ' % tuple(num(v) for v in (
            cx - 20, base - 290, cx - 10 + (x - cx) * 0.3, y + 40, x, y, cx + 10 + (x - cx) * 0.3, y + 60, cx + 20,
            base - 290)), '#3FBF5A' if k % 2 else '#2F9E4A'))
    body = 'M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %sZ' % tuple(num(v) for v in (
        cx, base - 320, cx + 170, base - 320, cx + 170, base, cx, base, cx - 170, base, cx - 170, base - 320, cx,
        base - 320))
    p.add(path(body, p.rad([(0, '#FFD86B'), (0.8, '#F5A524'), (1, '#C97A10')], cx=0.4, cy=0.35, r=0.8)))
    lines = []
    for k in range(-4, 5):
        lines.append(path('M%s %s L%s %s' % (num(cx + k * 50 - 150), num(base - 320), num(cx + k * 50 + 150),
                                             num(base)), 'none', stroke='#C97A10', stroke_width=5, opacity=0.5))
        lines.append(path('M%s %s L%s %s' % (num(cx + k * 50 + 150), num(base - 320), num(cx + k * 50 - 150),
                                             num(base)), 'none', stroke='#C97A10', stroke_width=5, opacity=0.5))
    p.add(p.clip(lines, body))
    # Watermelon slice and coconut.
    wx, wb = 260, 860
    p.add(ground(p, wx, wb, 170, 18, 0.35))
    p.add(path('M%s %s A170 170 0 0 0 %s %sZ' % (num(wx - 170), num(wb - 150), num(wx + 170), num(wb - 150)),
               '#3FA84F'))
    p.add(path('M%s %s A150 150 0 0 0 %s %sZ' % (num(wx - 150), num(wb - 150), num(wx + 150), num(wb - 150)),
               '#FFF3D6'))
    p.add(path('M%s %s A136 136 0 0 0 %s %sZ' % (num(wx - 136), num(wb - 150), num(wx + 136), num(wb - 150)),
               p.lin([(0, '#FF5F6D'), (1, '#E53950')])))
    for k in range(7):
        x, y = polar(wx, wb - 150, 80 + (k % 2) * 25, 20 + k * 22)
        p.add(ellipse(x, y, 6, 10, INK))
    cx2, cb2 = 820, 880
    p.add(ground(p, cx2, cb2, 110, 16, 0.35))
    p.add(circle(cx2, cb2 - 100, 100, p.rad([(0, '#A8703E'), (1, '#5A3418')], cx=0.35, cy=0.3, r=0.8)))
    p.add(ellipse(cx2, cb2 - 170, 70, 26, '#FFF8EC'))
    p.add(rect(cx2 + 10, cb2 - 300, 12, 140, 6, '#FF7884', transform='rotate(20 %s %s)' % (num(cx2 + 16),
                                                                                       num(cb2 - 230))))
    p.add(flower(cx2 - 40, cb2 - 185, 24, '#FF5F9D', '#FFE27A'))


def s2_toucan(p):
    p.add(sky(p, [(0, '#FFC98A'), (0.5, '#FFE0A8'), (1, '#A8E0A0')]))
    p.add(sun(p, 250, 260, 110, core='#FFF6D0', rim='#FFC06A', halo='#FFE0A0'))
    for k in range(6):
        x = 100 + k * 180
        p.add(palm(p, x, 1000, 500 + (k % 3) * 80, (k % 2) * 16 - 8, leaf='#2E8E4A'))
    p.add(rect(0, 0, 1000, 1000, 0, '#FFE0A8', opacity=0.35))
    p.add(focus_light(p, 520, 450, 340, '#FFFFFF', 0.4))
    p.add(path('M1020 700 Q600 660 200 740', 'none', stroke='#6B4426', stroke_width=40, stroke_linecap='round'))
    p.add(place(side_bird(p, '#2B2B40', '#FFF3D6', '#1E1E30', beak='#FF9A1F', beak2='#FFD23F', beak_len=150,
                          beak_h=46, legs='#2F6BDD', leg_len=20, tail='#1E1E30', mask='#FFFFFF'),
                440, 690, 1.9))


def s2_seagull_pier(p):
    p.add(sky(p, SUNSET + [(1, '#FFE8B8')]))
    p.add(sun(p, 700, 520, 120, core='#FFF6D0', rim='#FFB86A', halo='#FFD08A'))
    p.add(clouds(p, 3, 140, 360, 180, 300, col='#FFF0E6'))
    p.add(sea(p, 560, '#F7B08A', '#5A6AB8', lines=6, line_col='#FFE0C0'))
    p.add(glitter(p, 700, 580, 880, '#FFE8B0', 12))
    # Pier running into the distance.
    for k in range(9):
        t = k / 8
        x = 80 + 560 * t
        w = 70 * (1 - t * 0.7)
        h = 500 * (1 - t * 0.78)
        p.add(rect(x - w / 2, 560 + 440 * (1 - t) - h, w, h + 40, w * 0.2, p.lin([(0, '#8A5A4A'), (1, '#4A2E2A')],
                                                                                  0, 0, 1, 0)))
    p.add(path('M0 640 L660 560 L680 570 L0 700Z', p.lin([(0, '#C08A5A'), (1, '#8A5A3A')], 0, 0, 1, 0)))
    p.add(path('M0 700 L680 570 L680 580 L0 720Z', '#5A3A2A'))
    # Gull on the nearest post.
    px = 330
    p.add(rect(px - 60, 720, 120, 300, 20, p.lin([(0, '#9A6A4A'), (1, '#5A3A2A')], 0, 0, 1, 0)))
    p.add(ellipse(px, 722, 60, 16, '#B07A56'))
    p.add(path('M%s 760 q30 20 60 0 M%s 820 q30 20 60 0' % (num(px - 50), num(px - 20)), 'none', stroke='#4A2E2A',
               stroke_width=6, opacity=0.6))
    p.add(place(side_bird(p, '#FFFFFF', '#FFFFFF', '#9AA6C0', beak='#FFB627', legs='#FFB627', leg_len=30,
                          tail='#3B3F5A'), px, 722, 1.6))
    for x, y in ((600, 250), (680, 300), (820, 220)):
        p.add(path('M%s %s q15 -14 30 0 q15 -14 30 0' % (num(x), num(y)), 'none', stroke='#5A3A6A', stroke_width=6,
                   stroke_linecap='round'))


def s2_volcano(p):
    p.add(sky(p, [(0, '#4FB0F0'), (0.6, '#B0E4FF'), (1, '#E8F8FF')]))
    p.add(sea(p, 640, '#3ED0E8', '#0E7AB8', lines=8))
    # Smoke puffs.
    for k, (x, y, r) in enumerate(((520, 250, 50), (560, 190, 64), (620, 130, 80), (700, 80, 90))):
        p.add(circle(x, y, r, '#F0EEF8', opacity=0.9))
        p.add(circle(x - r * 0.3, y + r * 0.2, r * 0.6, '#DCD8E8', opacity=0.8))
    p.add(ellipse(500, 690, 460, 70, '#7EF0E8', opacity=0.8))
    p.add(ellipse(500, 680, 420, 50, p.lin([(0, '#FFECC0'), (1, '#F2C27A')])))
    mtn = 'M80 690 C220 640 360 420 440 300 L560 300 C640 420 780 640 920 690Z'
    p.add(drop(p, mtn, 0, 10, 14, 0.2))
    p.add(path(mtn, p.lin([(0, '#8A6A7E'), (1, '#5A4A6A')], 0, 0, 1, 0)))
    p.add(path('M440 300 L560 300 L540 330 L520 310 L500 350 L480 315 L460 340Z', '#FF7A3A'))
    p.add(path('M500 330 Q480 420 520 480 Q540 540 500 600', 'none', stroke='#FF7A3A', stroke_width=22,
               stroke_linecap='round'))
    p.add(path('M500 330 Q480 420 520 480 Q540 540 500 600', 'none', stroke='#FFD23F', stroke_width=8,
               stroke_linecap='round'))
    p.add(glow(p, 500, 300, 120, '#FF9A5A', 0.6))
    p.add(path('M80 690 C200 650 280 600 330 560 C380 620 300 660 260 690Z', '#3FBF5A'))
    p.add(path('M920 690 C800 650 720 600 670 560 C640 620 700 660 760 690Z', '#3FBF5A'))
    p.add(palm(p, 220, 680, 200, 6))
    p.add(palm(p, 800, 680, 230, -8))
    p.add(palm(p, 870, 690, 160, 8, leaf='#4CC96A'))
    # Canoe.
    p.add(path('M360 820 Q500 870 640 820 L620 840 Q500 880 380 840Z', '#A8683A'))
    p.add(path('M480 830 L540 760', 'none', stroke='#6B4426', stroke_width=8))


def s2_jellyfish(p):
    underwater(p, '#6ADCF0', '#1E5EA8', floor_y=940)
    p.add(bubbles(p, 24))

    def jelly(cx, cy, r, col):
        out = [glow(p, cx, cy, r * 2.4, light(col, 0.4), 0.45)]
        for k in range(6):
            x0 = cx - r * 0.7 + k * r * 0.28
            pts = [(x0, cy + r * 0.2)] + [(x0 + 16 * math.sin(j * 1.3 + k), cy + r * 0.2 + j * r * 0.45)
                                          for j in range(1, 6)]
            out.append(path(smooth_open_d(pts), 'none', stroke=light(col, 0.3), stroke_width=r * 0.08,
                            stroke_linecap='round', opacity=0.8))
        for k in range(3):
            x0 = cx - r * 0.3 + k * r * 0.3
            out.append(path('M%s %s q%s %s 0 %s q%s %s 0 %s' % tuple(num(v) for v in (
                x0, cy + r * 0.2, r * 0.25, r * 0.4, r * 0.8, -r * 0.25, r * 0.4, r * 0.8)), 'none',
                stroke=col, stroke_width=r * 0.16, stroke_linecap='round', opacity=0.9))
        dome = 'M%s %s C%s %s %s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %sZ' % tuple(num(v) for v in (
            cx - r, cy + r * 0.2, cx - r, cy - r * 1.1, cx + r, cy - r * 1.1, cx + r, cy + r * 0.2,
            cx + r * 0.75, cy + r * 0.35, cx + r * 0.5, cy + r * 0.2, cx + r * 0.25, cy + r * 0.35, cx, cy + r * 0.2,
            cx - r * 0.25, cy + r * 0.35, cx - r * 0.5, cy + r * 0.2, cx - r * 0.75, cy + r * 0.35, cx - r,
            cy + r * 0.2))
        out.append(path(dome, p.rad([(0, light(col, 0.5), 0.95), (0.8, col, 0.9), (1, dark(col, 0.1), 0.9)],
                                    cx=0.4, cy=0.3, r=0.8)))
        out.append(ellipse(cx - r * 0.4, cy - r * 0.45, r * 0.25, r * 0.14, WHITE, opacity=0.6))
        out.append(eye(cx - r * 0.3, cy - r * 0.05, r * 0.09, happy=True))
        out.append(eye(cx + r * 0.3, cy - r * 0.05, r * 0.09, happy=True))
        out.append(cheek(cx - r * 0.5, cy + r * 0.08, r * 0.1))
        out.append(cheek(cx + r * 0.5, cy + r * 0.08, r * 0.1))
        return out
    p.add(jelly(220, 260, 70, '#7FD8FF'))
    p.add(jelly(800, 620, 90, '#B695E3'))
    p.add(jelly(470, 400, 190, '#FF8FC8'))


def s2_kites(p):
    p.add(sky(p, [(0, '#3FA8F0'), (0.7, '#B8E6FF'), (1, '#FFF3D6')]))
    p.add(clouds(p, 4, 200, 560, 160, 300))
    p.add(path(ridge_d(wave_pts(700, 50, 5, 0.5), 1000), p.lin([(0, '#FFE4B0'), (1, '#F5C888')])))
    p.add(path(ridge_d(wave_pts(800, 40, 5, 2.5), 1000), p.lin([(0, '#FFD898'), (1, '#E8B070')])))
    for x in range(40, 1000, 70):
        p.add(path('M%s %s l-10 -40 M%s %s l8 -44' % (num(x), num(720 + (x % 50)), num(x + 6), num(720 + (x % 50))),
                   'none', stroke='#8FB860', stroke_width=5, stroke_linecap='round'))

    def kite(cx, cy, s, c1, c2, rot):
        d = pts_d([(cx, cy - s), (cx + s * 0.7, cy - s * 0.1), (cx, cy + s * 1.1), (cx - s * 0.7, cy - s * 0.1)])
        out = [drop(p, d, 14, 20, 12, 0.18)]
        out.append(path(pts_d([(cx, cy - s), (cx + s * 0.7, cy - s * 0.1), (cx, cy - s * 0.1)]), c1))
        out.append(path(pts_d([(cx, cy - s), (cx - s * 0.7, cy - s * 0.1), (cx, cy - s * 0.1)]), c2))
        out.append(path(pts_d([(cx, cy + s * 1.1), (cx + s * 0.7, cy - s * 0.1), (cx, cy - s * 0.1)]), c2))
        out.append(path(pts_d([(cx, cy + s * 1.1), (cx - s * 0.7, cy - s * 0.1), (cx, cy - s * 0.1)]), c1))
        pts = [(cx, cy + s * 1.1)] + [(cx + 30 * math.sin(j) - j * 8, cy + s * 1.1 + j * s * 0.35) for j in range(1, 7)]
        out.append(path(smooth_open_d(pts), 'none', stroke=INK, stroke_width=3))
        for j in range(1, 6):
            x, y = pts[j]
            out.append(path('M%s %s l-14 -10 l0 20Z M%s %s l14 -10 l0 20Z' % (num(x), num(y), num(x), num(y)),
                            c1 if j % 2 else c2))
        return g(out, transform='rotate(%s %s %s)' % (num(rot), num(cx), num(cy)))
    p.add(path('M500 400 Q400 700 300 960', 'none', stroke=WHITE, stroke_width=3, opacity=0.8))
    p.add(kite(800, 230, 70, '#3CC45A', '#FFD23F', 15))
    p.add(kite(180, 300, 55, '#2F9BEA', '#FFFFFF', -10))
    p.add(focus_light(p, 500, 380, 300, '#FFFFFF', 0.4))
    p.add(kite(500, 360, 170, '#F2494F', '#FFB627', -8))


SET2 = [('lighthouse at sunset', s2_lighthouse), ('sailboat on the bay', s2_sailboat), ('crab on the sand', s2_crab),
        ('sea turtle', s2_turtle), ('coral reef fish', s2_reef), ('palm island', s2_island),
        ('ice cream cone', s2_icecream), ('flamingo in the lagoon', s2_flamingo), ('leaping dolphin', s2_dolphin),
        ('beach huts and umbrella', s2_beach_hut), ('parrot in the jungle', s2_parrot),
        ('shells and starfish', s2_shells), ('sand castle', s2_sandcastle), ('octopus', s2_octopus),
        ('tropical fruit', s2_tropical_fruit), ('toucan at dusk', s2_toucan), ('seagull on the pier', s2_seagull_pier),
        ('volcano island', s2_volcano), ('jellyfish', s2_jellyfish), ('kites over the dunes', s2_kites)]
