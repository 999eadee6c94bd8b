"""Reveal pictures of set 4: the second land's moonlit magic (crystals, lanterns, stars)."""
import math

from picture_kit import (WHITE, INK, aurora, circle, cloud, dark, drop, ellipse, fireflies, flower, focus_light, g,
                         glow, ground, light, moon, num, path, pine, polar, pts_d, rect, rrect_d, sea, shaded, sky,
                         smooth_open_d, soft, sparkle_d, star_d, stars, table, wall, wave_pts, ridge_d,
                         closed_smooth_d, window_frame, blob_d)
from picture_creatures import butterfly, cheek, eye, fish, place, sitter, smooth, walker
from picture_scenes import mushroom

MAGIC = [(0, '#120A3A'), (0.5, '#3A1E7A'), (0.85, '#7A4AB8'), (1, '#A070D0')]


def night(p, stops=MAGIC, n=110, ymax=700):
    p.add(sky(p, stops))
    p.add(stars(p, n, ymax))


def purple_hill(p, y, amp, phase, top='#4A2A8A', bottom='#24124A'):
    return path(ridge_d(wave_pts(y, amp, 6, phase), 1000), p.lin([(0, top), (1, bottom)]))


def crystal(p, x, base, h, w, col, lean=0):
    tip = (x + lean, base - h)
    pts = [(x - w / 2, base), (x - w / 2 + lean * 0.6, base - h * 0.75), tip, (x + w / 2 + lean * 0.6, base - h * 0.75),
           (x + w / 2, base)]
    out = [glow(p, x + lean / 2, base - h / 2, h * 0.9, col, 0.35)]
    out.append(path(pts_d(pts), p.lin([(0, light(col, 0.35)), (1, dark(col, 0.2))], 0, 0, 1, 0)))
    out.append(path(pts_d([(x - w / 2, base), (x - w / 2 + lean * 0.6, base - h * 0.75), tip,
                           (x + lean * 0.3, base - h * 0.7), (x, base)]), WHITE, opacity=0.28))
    out.append(path(pts_d([(x + lean * 0.3, base - h * 0.7), tip, (x + w / 2 + lean * 0.6, base - h * 0.75)]), WHITE,
                    opacity=0.15))
    return out


def s4_crystals(p):
    p.add(sky(p, [(0, '#1A0E40'), (1, '#4A2A8A')]))
    # Cave mouth framing the cluster.
    p.add(path('M-20 -20 L1020 -20 L1020 1020 L900 1020 C980 700 900 300 700 200 C560 130 420 130 300 200 '
               'C100 320 20 700 100 1020 L-20 1020Z', p.lin([(0, '#2A1A50'), (1, '#120A30')])))
    p.add(fireflies(p, 18, 250, 700, '#C8A8FF', 150, 850))
    p.add(purple_hill(p, 800, 20, 1.0, '#3A2470', '#1A0E40'))
    p.add(focus_light(p, 500, 620, 380, '#C080FF', 0.4))
    for x, h, w, c, lean in ((330, 320, 90, '#7AE8FF', -40), (680, 300, 90, '#FF8AD8', 40), (420, 440, 110, '#B07CFF',
                                                                                                  -15),
                             (590, 400, 100, '#7AE8FF', 20), (500, 560, 140, '#C8A0FF', 0), (250, 180, 60, '#FF8AD8',
                                                                                             -30),
                             (760, 180, 60, '#B07CFF', 30)):
        p.add(crystal(p, x, 860, h, w, c, lean))
    p.add(purple_hill(p, 880, 12, 2.0, '#2A1A5A', '#120A30'))
    for _ in range(8):
        x, y = p.rng.uniform(200, 800), p.rng.uniform(250, 600)
        p.add(path(sparkle_d(x, y, p.rng.uniform(8, 18), 0.15), WHITE, opacity=0.9))


def s4_wizard_tower(p):
    night(p, n=120)
    p.add(moon(p, 760, 220, 110, 0, col='#FFF6E0'))
    p.add(purple_hill(p, 780, 40, 0.6, '#5A3A9A', '#2A1A5A'))
    cx, base = 420, 820
    p.add(glow(p, cx, 450, 300, '#FFD27A', 0.25))
    tower = pts_d([(cx - 110, base), (cx - 80, base - 420), (cx + 80, base - 420), (cx + 110, base)])
    p.add(path(tower, p.lin([(0, '#9A8AC8'), (1, '#5A4A8A')], 0, 0, 1, 0)))
    for k in range(8):
        y = base - 40 - k * 50
        p.add(path('M%s %s L%s %s' % (num(cx - 105 + k * 3.5), num(y), num(cx + 105 - k * 3.5), num(y)), 'none',
                   stroke='#4A3A7A', stroke_width=4, opacity=0.5))
    p.add(rect(cx - 120, base - 440, 240, 40, 10, '#4A3A7A'))
    roof = pts_d([(cx - 150, base - 430), (cx + 20, base - 760), (cx + 150, base - 430)])
    p.add(path(roof, p.lin([(0, '#7B3FCC'), (1, '#40208F')], 0, 0, 1, 0)))
    for k in range(6):
        x, y = polar(cx, base - 560, 60, k * 60)
        p.add(path(star_d(x, y + 20, 5, 14, 6), '#FFC93C'))
    p.add(path(star_d(cx + 20, base - 790, 5, 30, 13), '#FFC93C'))
    p.add(glow(p, cx + 20, base - 790, 80, '#FFE08A', 0.6))
    for wx, wy in ((cx - 30, base - 350), (cx + 10, base - 200)):
        p.add(glow(p, wx + 25, wy + 35, 90, '#FFD27A', 0.55))
        p.add(rect(wx, wy, 50, 70, 25, p.lin([(0, '#FFF0B0'), (1, '#FFB34A')])))
    p.add(rect(cx - 40, base - 110, 80, 110, 40, '#3A2A5A'))
    # Path of lit stones and glowing flowers.
    for k in range(6):
        x, y = cx - 20 + k * 60, base + 20 + k * 28
        p.add(ellipse(x, y, 40 - k * 2, 12, '#8A7AB8'))
    p.add(fireflies(p, 24, 500, 950, '#FFE27A'))
    for x in (130, 800, 900):
        p.add(pine(p, x, 880, 260, '#24124A'))


def s4_unicorn(p):
    p.add(sky(p, [(0, '#2A1E6A'), (0.5, '#8A5AC8'), (0.8, '#FFA8D8'), (1, '#FFD8E8')]))
    p.add(stars(p, 60, 400))
    p.add(aurora(p, 80, 40, ['#FF8AD8', '#8AE8FF'], height=220))
    for x, y, w in ((180, 520, 260), (820, 480, 300), (500, 600, 220)):
        p.add(cloud(p, x, y, w, '#FFE8F6', 0.9, shade='#F0C8E8'))
    p.add(path(ridge_d(wave_pts(760, 30, 5, 1.0), 1000), p.lin([(0, '#C8A8F0'), (1, '#8A6AC8')])))
    p.add(focus_light(p, 500, 620, 380, '#FFFFFF', 0.45))
    p.add(place(walker(p, '#FFFFFF', kind='unicorn', legs='#F0ECF8', mane='#FF8AC8', horn='#FFD23F', hoof='#C8A8F0'),
                440, 890, 1.35))
    # Rainbow tail glints and stars around.
    for _ in range(10):
        x, y = p.rng.uniform(100, 900), p.rng.uniform(300, 700)
        p.add(path(sparkle_d(x, y, p.rng.uniform(10, 20), 0.15), WHITE))
    p.add(path(ridge_d(wave_pts(900, 14, 5, 3.0), 1000), p.lin([(0, '#B898E8'), (1, '#7A5AB8')])))
    for _ in range(14):
        p.add(flower(p.rng.uniform(0, 1000), p.rng.uniform(920, 990), 12, '#FFFFFF', '#FFD23F'))


def s4_mushrooms(p):
    night(p, [(0, '#0A0A2A'), (0.6, '#1E1A5A'), (1, '#2A2A7A')], n=60, ymax=400)
    for k in range(8):
        x = -40 + k * 150
        p.add(rect(x, 0, 60 + k % 3 * 20, 800, 20, '#1A1440', opacity=0.9))
    p.add(purple_hill(p, 760, 25, 0.4, '#2A2A6A', '#141036'))
    p.add(focus_light(p, 500, 700, 400, '#7AE8FF', 0.25))
    for x, y, s, c, gcol in ((500, 880, 150, '#3AD8E8', '#7AE8FF'), (260, 900, 90, '#FF6AD0', '#FF8AD8'),
                             (720, 900, 110, '#8A6AFF', '#B09AFF'), (140, 950, 50, '#3AD8E8', '#7AE8FF'),
                             (860, 960, 60, '#FF6AD0', '#FF8AD8'), (620, 960, 40, '#FFD23F', '#FFE98A'),
                             (380, 960, 46, '#8A6AFF', '#B09AFF')):
        p.add(mushroom(p, x, y, s, c, stem='#E8E0FF', dots='#FFFFFF', glow_col=gcol))
    p.add(fireflies(p, 30, 300, 900, '#C8FFF0'))


def s4_cat_roof(p):
    night(p, n=100)
    p.add(moon(p, 620, 360, 230, 0, col='#FFF4D6', halo='#E8D8FF'))
    # Town skyline.
    for k in range(9):
        x, w, h = k * 120 - 20, 110, 150 + (k * 53) % 140
        p.add(rect(x, 900 - h, w, h + 100, 4, '#2A1E5A'))
        p.add(path(pts_d([(x - 5, 900 - h), (x + w / 2, 900 - h - 60), (x + w + 5, 900 - h)]), '#24184E'))
        for j in range(2):
            if (k + j) % 3:
                p.add(rect(x + 20 + j * 45, 900 - h + 40, 24, 30, 4, '#FFD27A', opacity=0.85))
    # Roof ridge with the cat.
    p.add(path('M-20 1000 L-20 780 L1020 720 L1020 1000Z', p.lin([(0, '#4A2E6A'), (1, '#2A1A44')])))
    for k in range(12):
        x = k * 90
        p.add(path('M%s %s L%s 1000' % (num(x), num(780 - x * 0.06), num(x - 40)), 'none', stroke='#3A2458',
                   stroke_width=6))
    p.add(rect(720, 560, 70, 170, 6, '#5A3A5A'))
    p.add(rect(710, 550, 90, 24, 6, '#6A4A6A'))
    cat = sitter(p, '#2A2440', '#3A3458', tail='long', face='round', ear_in='#FF8AB0', muzzle='#3A3458',
                 nose='#FF8AB0', eye_col='#FFD23F', blush=False, tail_side=-1)
    p.add(place(cat, 420, 758, 1.05, rot=-3.4))
    for _ in range(6):
        x, y = p.rng.uniform(100, 900), p.rng.uniform(100, 500)
        p.add(path(sparkle_d(x, y, p.rng.uniform(10, 18), 0.15), WHITE))


def bottle(p, x, base, w, h, neck, col, liquid=0.6, shape='round'):
    out = [ground(p, x, base, w * 0.6, 10, 0.4), glow(p, x, base - h * 0.35, w * 1.1, col, 0.35)]
    if shape == 'round':
        body = 'M%s %s A%s %s 0 1 0 %s %sZ' % tuple(num(v) for v in (x - w * 0.15, base - h * 0.7, w / 2, w / 2,
                                                                      x + w * 0.15, base - h * 0.7))
        bd = circle(x, base - w / 2, w / 2, 'none')
        liq = circle(x, base - w / 2, w / 2 - 8, 'none')
        out.append(circle(x, base - w / 2, w / 2, '#E8F0FF', opacity=0.35))
        out.append(p.clip([rect(x - w / 2, base - w * liquid, w, w, 0, p.lin([(0, light(col, 0.3)), (1, col)]))],
                          'M%s %sA%s %s 0 1 0 %s %sA%s %s 0 1 0 %s %sZ' % tuple(num(v) for v in (
                              x - w / 2 + 8, base - w / 2, w / 2 - 8, w / 2 - 8, x + w / 2 - 8, base - w / 2,
                              w / 2 - 8, w / 2 - 8, x - w / 2 + 8, base - w / 2))))
        top = base - w
        del body, bd, liq
    else:
        out.append(rect(x - w / 2, base - h, w, h, w * 0.15, '#E8F0FF', opacity=0.35))
        out.append(rect(x - w / 2 + 8, base - h * liquid, w - 16, h * liquid - 8, w * 0.1,
                        p.lin([(0, light(col, 0.3)), (1, col)])))
        top = base - h
    out.append(rect(x - neck / 2, top - neck * 1.4, neck, neck * 1.5, 4, '#E8F0FF', opacity=0.45))
    out.append(rect(x - neck / 2 - 4, top - neck * 1.9, neck + 8, neck * 0.7, 6, '#A8703E'))
    out.append(rect(x - w * 0.32, base - (w if shape == 'round' else h) * 0.8, w * 0.12, (w if shape == 'round' else h)
                    * 0.5, 6, WHITE, opacity=0.45))
    return out


def s4_potions(p):
    p.add(wall(p, '#3A2A6A', '#24184A'))
    p.add(rect(80, 300, 840, 26, 6, '#6B4A3A'))
    for k, (x, c) in enumerate(((160, '#7AE8FF'), (290, '#FFD23F'), (700, '#FF8AD8'), (830, '#8AFF9A'))):
        p.add(bottle(p, x, 300, 70, 110, 22, c, 0.6, 'round' if k % 2 else 'tall'))
    p.add(table(p, 720, '#8A5A3A', '#5A3A2A'))
    p.add(focus_light(p, 500, 580, 380, '#C080FF', 0.35))
    p.add(bottle(p, 500, 820, 260, 300, 60, '#B07CFF', 0.65, 'round'))
    p.add(bottle(p, 260, 830, 120, 260, 36, '#3AD8E8', 0.7, 'tall'))
    p.add(bottle(p, 760, 840, 150, 200, 40, '#FF6AD0', 0.55, 'round'))
    for _ in range(14):
        x, y = p.rng.uniform(380, 620), p.rng.uniform(400, 560)
        p.add(circle(x, y, p.rng.uniform(4, 10), '#E8D8FF', opacity=0.7))
    for _ in range(8):
        x, y = p.rng.uniform(100, 900), p.rng.uniform(400, 700)
        p.add(path(sparkle_d(x, y, p.rng.uniform(8, 16), 0.15), WHITE, opacity=0.9))


def s4_firefly_jar(p):
    night(p, [(0, '#0E1A3A'), (0.6, '#1E3A5A'), (1, '#2A5A5A')], n=60, ymax=500)
    p.add(moon(p, 200, 180, 60, 0.45))
    p.add(path(ridge_d(wave_pts(720, 30, 5, 0.3), 1000), p.lin([(0, '#1E4A4A'), (1, '#0E2A2A')])))
    for x in range(0, 1000, 40):
        p.add(path('M%s 1000 q-10 -120 %s -220' % (num(x), num(-20 + (x % 3) * 20)), 'none', stroke='#2A6A5A',
                   stroke_width=8, stroke_linecap='round'))
    p.add(fireflies(p, 30, 200, 800, '#FFF27A'))
    cx, base = 500, 880
    p.add(glow(p, cx, base - 220, 380, '#FFF27A', 0.45))
    p.add(ground(p, cx, base, 180, 20, 0.5))
    jar = rrect_d(cx - 160, base - 440, 320, 440, 60)
    p.add(path(jar, '#E8FFF0', opacity=0.25))
    inner = fireflies(p, 22, base - 400, base - 40, '#FFF27A', cx - 130, cx + 130)
    p.add(p.clip(inner, jar))
    p.add(path(jar, 'none', stroke='#E8FFF0', stroke_width=8, opacity=0.6))
    p.add(rect(cx - 130, base - 400, 30, 320, 15, WHITE, opacity=0.3))
    p.add(rect(cx - 140, base - 500, 280, 70, 14, p.lin([(0, '#C98A50'), (1, '#8A5A32')])))
    p.add(rect(cx - 150, base - 470, 300, 20, 8, '#6B4426'))
    p.add(path('M%s %s Q%s %s %s %s' % (num(cx - 120), num(base - 500), num(cx), num(base - 640), num(cx + 120),
                                        num(base - 500)), 'none', stroke='#A8703E', stroke_width=10))


def s4_rocket(p):
    p.add(sky(p, [(0, '#0A0620'), (1, '#2A1A5A')]))
    p.add(stars(p, 160, 1000, big=0.06))
    p.add(moon(p, 780, 220, 150, 0, col='#F0EEF8', halo='#C8C8FF'))
    p.add(circle(150, 820, 60, p.rad([(0, '#FFB0C8'), (1, '#C84A8A')], cx=0.35, cy=0.35, r=0.8)))
    p.add(ellipse(150, 820, 110, 20, 'none', stroke='#FFD8E8', stroke_width=8, opacity=0.8,
                  transform='rotate(-20 150 820)'))
    cx, cy = 440, 560
    p.add(g([
        path('M0 -60 L60 -60 Q80 40 110 180 L-110 180 Q-80 40 -60 -60Z', 'none'),
        glow(p, 0, 300, 140, '#FFB627', 0.7),
        path('M-50 200 Q0 400 50 200Z', p.lin([(0, '#FFF27A'), (1, '#FF5F3A', 0)])),
        path('M-30 200 Q0 320 30 200Z', '#FFFFFF'),
        path('M-70 100 L-150 220 L-60 200Z', '#F2494F'), path('M70 100 L150 220 L60 200Z', '#C23A3A'),
        path('M0 -260 C100 -160 100 60 70 200 L-70 200 C-100 60 -100 -160 0 -260Z',
             p.lin([(0, '#FFFFFF'), (1, '#C8C8E0')], 0, 0, 1, 0)),
        path('M0 -260 C40 -220 60 -180 70 -150 L-70 -150 C-60 -180 -40 -220 0 -260Z', '#F2494F'),
        circle(0, -40, 48, '#3A4A8A'), circle(0, -40, 36, p.lin([(0, '#8AE8FF'), (1, '#2F9BEA')])),
        circle(-12, -52, 10, WHITE, opacity=0.7),
        rect(-14, 200, 28, 30, 6, '#5A5A7A'),
        path('M0 -200 L0 150', 'none', stroke=WHITE, stroke_width=14, opacity=0.3)],
        transform='translate(%s %s) rotate(30)' % (num(cx), num(cy))))
    for k in range(4):
        p.add(circle(cx - 160 - k * 50, cy + 260 + k * 40, 30 - k * 5, '#E8E0FF', opacity=0.6 - k * 0.12))


def s4_floating_islands(p):
    p.add(sky(p, [(0, '#2A1E6A'), (0.5, '#6A4AB0'), (1, '#E8A8D8')]))
    p.add(stars(p, 60, 500))
    for x, y, w in ((150, 880, 300), (700, 940, 400), (420, 980, 300)):
        p.add(cloud(p, x, y, w, '#F8D8F0', 0.8, shade='#E8B8E0'))

    def island(cx, cy, w, grass='#7AD86A'):
        rock = 'M%s %s L%s %s Q%s %s %s %s Q%s %s %s %sZ' % tuple(num(v) for v in (
            cx - w, cy, cx + w, cy, cx + w * 0.5, cy + w * 0.6, cx + w * 0.1, cy + w * 1.1, cx - w * 0.6,
            cy + w * 0.5, cx - w, cy))
        return [glow(p, cx, cy + w * 0.3, w * 1.6, '#C8A8FF', 0.3),
                path(rock, p.lin([(0, '#9A7AC8'), (1, '#4A2E7A')], 0, 0, 1, 1)),
                ellipse(cx, cy, w * 1.02, w * 0.16, p.lin([(0, light(grass, 0.2)), (1, grass)])),
                path('M%s %s q-5 %s 5 %s' % (num(cx + w * 0.2), num(cy + w * 0.3), num(w * 0.4), num(w * 0.7)),
                     'none', stroke='#7AE8FF', stroke_width=w * 0.05, stroke_linecap='round', opacity=0.8)]
    p.add(island(200, 330, 90))
    p.add(island(820, 420, 110))
    p.add(path('M290 330 Q460 260 720 410', 'none', stroke='#D9B38A', stroke_width=6, stroke_dasharray='20 10'))
    p.add(focus_light(p, 500, 560, 330, '#FFFFFF', 0.3))
    p.add(island(500, 600, 230))
    p.add(rect(440, 420, 100, 150, 10, '#FFF0D8'))
    p.add(path(pts_d([(420, 430), (490, 330), (560, 430)]), '#7B3FCC', stroke='#7B3FCC', stroke_width=12,
               stroke_linejoin='round'))
    p.add(rect(470, 480, 40, 40, 8, '#FFD27A'))
    p.add(glow(p, 490, 500, 70, '#FFD27A', 0.6))
    for x, r in ((340, 50), (650, 60)):
        p.add(circle(x, 560 - r, r, p.rad([(0, '#8AE88A'), (1, '#2E9E5A')], cx=0.35, cy=0.3, r=0.8)))
        p.add(rect(x - 6, 560 - 20, 12, 26, 4, '#6B4426'))
    p.add(path('M210 330 L180 260 M240 330 L260 270', 'none', stroke='#3E9A44', stroke_width=6))
    for _ in range(8):
        x, y = p.rng.uniform(100, 900), p.rng.uniform(100, 800)
        p.add(path(sparkle_d(x, y, p.rng.uniform(8, 16), 0.15), WHITE, opacity=0.9))


def s4_koi(p):
    p.add(sky(p, [(0, '#0E1A4A'), (1, '#1A3A6A')]))
    for _ in range(20):
        x, y, r = p.rng.uniform(0, 1000), p.rng.uniform(0, 1000), p.rng.uniform(40, 120)
        p.add(circle(x, y, r, 'none', stroke='#5A8AD0', stroke_width=3, opacity=0.3))
    for x, y, r in ((180, 250, 90), (820, 780, 110), (760, 200, 70)):
        p.add(ellipse(x, y, r, r * 0.9, '#2E8A5A'))
        p.add(path('M%s %s L%s %s' % (num(x), num(y), num(x + r), num(y - r * 0.3)), 'none', stroke='#0E1A4A',
                   stroke_width=8))
        p.add(flower(x - r * 0.2, y, r * 0.25, '#FFB0D0', '#FFE27A', 6))
    for k, (x, y) in enumerate(((120, 600), (880, 420), (420, 120))):
        p.add(glow(p, x, y, 120, '#FFB34A', 0.45))
        p.add(ellipse(x, y, 34, 44, '#F2494F'))
        p.add(rect(x - 20, y - 52, 40, 10, 4, '#3A2A2A'))
        p.add(rect(x - 20, y + 42, 40, 10, 4, '#3A2A2A'))
    p.add(focus_light(p, 500, 520, 340, '#9ECCFF', 0.3))
    for (x, y, rot, body, fin, k) in ((470, 500, -30, '#FFFFFF', '#FF6A3A', 1.1), (600, 640, 150, '#FF8A3A',
                                                                                      '#FFFFFF', 0.9)):
        p.add(g(fish(p, body, fin, spots='#F2494F' if body == '#FFFFFF' else '#FFFFFF', length=320, height=120),
                transform='translate(%s %s) rotate(%s) scale(%s)' % (num(x), num(y), num(rot), num(k))))


def s4_crystal_ball(p):
    p.add(wall(p, '#2A1A5A', '#1A0E3A'))
    for x in (150, 850):
        p.add(rect(x - 80, 0, 160, 1000, 0, p.lin([(0, '#5A2A8A'), (1, '#3A1A6A')], 0, 0, 1, 0)))
        for k in range(4):
            p.add(path('M%s 0 L%s 1000' % (num(x - 60 + k * 40), num(x - 60 + k * 40)), 'none', stroke='#2A1050',
                       stroke_width=6, opacity=0.5))
    p.add(table(p, 700, '#7B3FCC', '#40208F'))
    cx, cy, r = 500, 470, 210
    p.add(glow(p, cx, cy, r * 2.2, '#B07CFF', 0.5))
    p.add(ground(p, cx, 780, 200, 20, 0.5))
    p.add(path('M%s 780 L%s 780 L%s %s L%s %sZ' % tuple(num(v) for v in (cx - 190, cx + 190, cx + 120, cy + r * 0.8,
                                                                           cx - 120, cy + r * 0.8)),
               p.lin([(0, '#FFC93C'), (1, '#B8831C')], 0, 0, 1, 0)))
    inner = [circle(cx, cy, r, p.rad([(0, '#E8C8FF'), (0.6, '#8A5AE0'), (1, '#3A1E8A')]))]
    inner += aurora(p, cy - 80, 30, ['#7AE8FF', '#FF8AD8'], height=140)
    for _ in range(30):
        a, d = p.rng.uniform(0, 360), r * math.sqrt(p.rng.uniform(0, 0.9))
        x, y = polar(cx, cy, d, a)
        inner.append(circle(x, y, p.rng.uniform(1.5, 4), WHITE, opacity=0.9))
    inner.append(path(star_d(cx, cy + 20, 5, 60, 26), '#FFE98A'))
    inner.append(glow(p, cx, cy + 20, 120, '#FFE98A', 0.5))
    p.add(p.clip(inner, 'M%s %sA%s %s 0 1 0 %s %sA%s %s 0 1 0 %s %sZ' % tuple(num(v) for v in (
        cx - r, cy, r, r, cx + r, cy, r, r, cx - r, cy))))
    p.add(circle(cx, cy, r, p.rad([(0, WHITE, 0), (0.85, WHITE, 0.05), (1, WHITE, 0.4)])))
    p.add(ellipse(cx - r * 0.4, cy - r * 0.5, r * 0.3, r * 0.14, WHITE, opacity=0.6,
                  transform='rotate(-40 %s %s)' % (num(cx - r * 0.4), num(cy - r * 0.5))))
    for x, y in ((230, 820), (780, 850)):
        p.add(path(star_d(x, y, 5, 26, 11), '#FFC93C'))
    for _ in range(10):
        x, y = p.rng.uniform(250, 750), p.rng.uniform(150, 700)
        p.add(path(sparkle_d(x, y, p.rng.uniform(8, 14), 0.15), WHITE, opacity=0.9))


def s4_moth(p):
    night(p, [(0, '#0E0A30'), (1, '#2A2A6A')], n=80, ymax=1000)
    p.add(moon(p, 500, 470, 300, 0, col='#FFF6E0', halo='#C8D8FF'))
    for x, rot in ((80, 20), (920, -20)):
        for k in range(5):
            y = 200 + k * 170
            p.add(ellipse(x + (30 if x < 500 else -30), y, 110, 36, '#1E2A4A',
                          transform='rotate(%s %s %s)' % (num(rot + k * 10), num(x), num(y))))
    p.add(soft(p, place(butterfly(p, '#0A0A20', '#0A0A20'), 510, 510, 1.7), 20, 0.3))
    p.add(place(butterfly(p, '#9AF0C8', '#7AE8D8', '#FFE98A', '#E8E0C8'), 500, 490, 1.7))
    for sx in (-1, 1):
        p.add(path('M%s %s q%s 120 %s 180' % (num(500 + sx * 130), num(560), num(sx * 60), num(sx * 30)), 'none',
                   stroke='#7AE8D8', stroke_width=26, stroke_linecap='round'))
    p.add(fireflies(p, 14, 100, 900, '#FFF27A'))


def s4_sky_lanterns(p):
    p.add(sky(p, [(0, '#1A0E40'), (0.5, '#4A2A7A'), (0.8, '#A85A8A'), (1, '#E8A07A')]))
    p.add(stars(p, 60, 400))
    p.add(path(ridge_d(wave_pts(660, 40, 4, 0.4), 700), '#2A1A4A'))
    p.add(rect(0, 680, 1000, 320, 0, p.lin([(0, '#5A3A7A'), (1, '#1A0E30')])))

    def lantern(x, y, s, a=1.0):
        return g([glow(p, x, y, s * 2.4, '#FFB34A', 0.5),
                  path('M%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %sZ' % tuple(num(v) for v in (
                      x - s * 0.6, y - s, x + s * 0.6, y - s, x + s * 0.7, y, x + s * 0.4, y + s, x - s * 0.4, y + s,
                      x - s * 0.7, y, x - s * 0.6, y - s)), p.lin([(0, '#FFE98A'), (1, '#FF8A3A')])),
                  ellipse(x, y + s, s * 0.4, s * 0.12, '#FFF4C0')], opacity=a)
    for _ in range(22):
        x, y = p.rng.uniform(40, 960), p.rng.uniform(80, 620)
        s = 10 + 30 * (y / 620)
        p.add(lantern(x, y, s, 0.9))
        p.add(ellipse(x, 1360 - y * 0.9, s * 0.5, s * 0.2, '#FFB34A', opacity=0.4))
    p.add(focus_light(p, 500, 450, 280, '#FFD27A', 0.3))
    p.add(lantern(500, 440, 90))
    p.add(ellipse(500, 880, 60, 14, '#FFB34A', opacity=0.5))
    # Little boat with two figures.
    p.add(path('M380 840 Q500 880 620 840 L600 870 Q500 900 400 870Z', '#1A0E30'))
    p.add(circle(470, 800, 20, '#1A0E30'))
    p.add(rect(450, 815, 40, 40, 14, '#1A0E30'))
    p.add(circle(540, 808, 16, '#1A0E30'))
    p.add(rect(524, 820, 32, 34, 12, '#1A0E30'))


def s4_spellbook(p):
    p.add(wall(p, '#3A2460', '#24143E'))
    for k in range(4):
        p.add(rect(60, 140 + k * 110, 280, 16, 4, '#5A3A2A'))
        for j in range(6):
            c = ['#F2494F', '#2F9BEA', '#3CC45A', '#FFB627', '#B07CFF', '#FF8AD8'][(j + k) % 6]
            p.add(rect(70 + j * 44, 60 + k * 110, 36, 80, 4, c, opacity=0.85))
    p.add(table(p, 700, '#8A5A3A', '#5A3A2A'))
    cx, cy = 540, 700
    p.add(glow(p, cx, 520, 380, '#8AE8FF', 0.35))
    p.add(ground(p, cx, cy + 40, 330, 30, 0.5))
    p.add(path('M%s %s L%s %s L%s %s L%s %sZ' % tuple(num(v) for v in (cx - 330, cy - 40, cx + 330, cy - 40, cx + 310,
                                                                         cy + 40, cx - 310, cy + 40)), '#7A1E3A'))
    for sx in (-1, 1):
        page = 'M%s %s Q%s %s %s %s L%s %s Q%s %s %s %sZ' % tuple(num(v) for v in (
            cx, cy - 20, cx + sx * 150, cy - 80, cx + sx * 310, cy - 50, cx + sx * 300, cy + 20, cx + sx * 150,
            cy - 10, cx, cy + 20))
        p.add(path(page, p.lin([(0, '#FFF8EC'), (1, '#E8D8C0')])))
        for k in range(5):
            y = cy - 50 + k * 14
            p.add(path('M%s %s Q%s %s %s %s' % tuple(num(v) for v in (cx + sx * 40, y + 5, cx + sx * 150, y - 30,
                                                                     cx + sx * 270, y - 10)),
                       'none', stroke='#C8B8A0', stroke_width=4))
    # Magic rising from the pages.
    for k in range(3):
        pts = [(cx + (k - 1) * 40, cy - 60)] + [(cx + (k - 1) * 40 + 80 * math.sin(j * 1.1 + k), cy - 60 - j * 90)
                                                for j in range(1, 6)]
        p.add(path(smooth_open_d(pts), 'none', stroke=['#8AE8FF', '#FF8AD8', '#FFE98A'][k], stroke_width=14,
                   stroke_linecap='round', opacity=0.8))
    for _ in range(18):
        x, y = cx + p.rng.uniform(-220, 220), p.rng.uniform(150, 600)
        p.add(path(sparkle_d(x, y, p.rng.uniform(8, 20), 0.15), p.rng.choice([WHITE, '#FFE98A', '#8AE8FF'])))
    p.add(path(star_d(cx, 200, 5, 50, 22), '#FFE98A'))
    p.add(glow(p, cx, 200, 120, '#FFE98A', 0.6))


def s4_moon_fox(p):
    night(p, [(0, '#1A0E4A'), (0.6, '#3A2A8A'), (1, '#6A4AB8')], n=110, ymax=700)
    p.add(moon(p, 700, 240, 120, 0.45, col='#FFF0C0'))
    p.add(path(ridge_d(wave_pts(760, 40, 5, 1.0), 1000), p.lin([(0, '#5A3A9A'), (1, '#2A1A5A')])))
    p.add(focus_light(p, 480, 640, 340, '#C8A8FF', 0.4))
    # A sleepy fox whose tail trails stars.
    p.add(place(sitter(p, '#FF9A4A', '#FFF4E6', tail_tip='#FFE98A', ear_in='#5A3A6A', happy=True, nose='#3B2A3A'),
                470, 880, 1.4))
    for k in range(8):
        x, y = 470 + 190 * 1.4 + k * 40, 880 - 250 * 1.4 - k * 35
        p.add(path(sparkle_d(x, y, 18 - k, 0.15), '#FFE98A', opacity=1 - k * 0.1))
    p.add(fireflies(p, 14, 600, 980, '#FFE98A'))


def s4_telescope(p):
    p.add(sky(p, [(0, '#0A0A2A'), (0.7, '#2A2A6A'), (1, '#4A3A8A')]))
    p.add(stars(p, 180, 700, big=0.08))
    # Comet.
    p.add(path('M760 180 L260 420 L250 400Z', p.lin([(0, '#FFFFFF', 0.9), (1, '#8AE8FF', 0)], 0, 0, 1, 0)))
    p.add(path('M760 180 L300 330 L295 310Z', p.lin([(0, '#FFFFFF', 0.6), (1, '#FF8AD8', 0)], 0, 0, 1, 0)))
    p.add(glow(p, 760, 180, 80, '#FFFFFF', 0.8))
    p.add(circle(760, 180, 16, WHITE))
    # Constellation lines.
    cons = [(120, 140), (200, 100), (280, 160), (250, 250), (150, 240)]
    p.add(path(pts_d(cons, close=False), 'none', stroke='#8AB0FF', stroke_width=3, opacity=0.6))
    for x, y in cons:
        p.add(circle(x, y, 6, WHITE))
    p.add(path(ridge_d(wave_pts(760, 60, 4, 0.9), 1000), p.lin([(0, '#2A2060'), (1, '#120A30')])))
    cx, base = 560, 740
    p.add(path('M%s %s L%s %s M%s %s L%s %s M%s %s L%s %s' % tuple(num(v) for v in (
        cx, base - 150, cx - 90, base + 20, cx, base - 150, cx + 90, base + 20, cx, base - 150, cx, base + 30)), 'none',
        stroke='#8A6A4A', stroke_width=14, stroke_linecap='round'))
    p.add(g([rect(-200, -40, 400, 80, 30, p.lin([(0, '#5A8AE8'), (1, '#2C4BAD')])),
             rect(180, -52, 60, 104, 16, '#FFC93C'), rect(-230, -30, 40, 60, 12, '#FFC93C'),
             rect(-150, -30, 260, 14, 7, WHITE, opacity=0.3)],
            transform='translate(%s %s) rotate(-28)' % (num(cx), num(base - 170))))
    p.add(circle(cx, base - 150, 16, '#3A2A5A'))
    # Stargazer kid silhouette and dog.
    p.add(circle(380, 690, 30, '#120A30'))
    p.add(rect(350, 715, 60, 90, 24, '#120A30'))


def s4_fairy_house(p):
    night(p, [(0, '#0E1A3A'), (0.6, '#2A2A6A'), (1, '#3A3A8A')], n=70, ymax=450)
    for k in range(6):
        x = -30 + k * 200
        p.add(rect(x, 0, 80, 800, 30, '#141A3A'))
    p.add(path(ridge_d(wave_pts(780, 25, 5, 0.8), 1000), p.lin([(0, '#2A4A5A'), (1, '#10202A')])))
    cx, base = 500, 860
    p.add(glow(p, cx, base - 220, 400, '#FFD27A', 0.3))
    p.add(ground(p, cx, base, 240, 24, 0.5))
    p.add(path('M%s %s Q%s %s %s %s L%s %s Q%s %s %s %sZ' % tuple(num(v) for v in (
        cx - 150, base, cx - 170, base - 200, cx - 120, base - 330, cx + 120, base - 330, cx + 170, base - 200,
        cx + 150, base)), p.lin([(0, '#FFF3E0'), (1, '#D8C0A8')], 0, 0, 1, 0)))
    cap = 'M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %sZ' % tuple(num(v) for v in (
        cx - 330, base - 300, cx - 300, base - 620, cx, base - 640, cx + 300, base - 620, cx + 330, base - 300, cx,
        base - 360, cx - 330, base - 300))
    p.add(drop(p, cap, 0, 20, 16, 0.4))
    p.add(path(cap, p.rad([(0, '#FF8A9A'), (0.8, '#E53950'), (1, '#A01E36')], cx=0.4, cy=0.3, r=0.8)))
    for dx, dy, r in ((-180, -430, 40), (0, -560, 46), (170, -450, 36), (-60, -400, 24), (90, -360, 20)):
        p.add(circle(cx + dx, base + dy, r, '#FFF3E0'))
    p.add(rect(cx - 45, base - 150, 90, 150, 45, '#6B4426'))
    p.add(circle(cx + 25, base - 75, 8, '#FFC93C'))
    for wx, wy in ((cx - 120, base - 250), (cx + 60, base - 250)):
        p.add(glow(p, wx + 30, wy + 30, 90, '#FFD27A', 0.6))
        p.add(circle(wx + 30, wy + 30, 32, p.lin([(0, '#FFF0B0'), (1, '#FFB34A')]), stroke='#6B4426',
                     stroke_width=8))
    for k in range(5):
        x, y = cx - 30 + k * 50, base + 20 + k * 24
        p.add(ellipse(x, y, 30, 10, '#8A8AA8'))
    p.add(fireflies(p, 30, 300, 950, '#C8FFF0'))
    for x, s, c in ((170, 60, '#3AD8E8'), (830, 70, '#FF6AD0')):
        p.add(mushroom(p, x, 900, s, c, stem='#E8E0FF', glow_col=light(c, 0.3)))


def s4_cloud_castle(p):
    p.add(sky(p, [(0, '#3A2A8A'), (0.5, '#A07AD8'), (0.8, '#FFC8E0'), (1, '#FFE8D8')]))
    p.add(stars(p, 50, 350))
    p.add(moon(p, 180, 160, 60, 0.45))
    cx, base = 500, 700
    p.add(glow(p, cx, 450, 380, '#FFF0F8', 0.4))

    def tower(x, w, h, roof):
        return [rect(x - w / 2, base - h, w, h, 6, p.lin([(0, '#FFFFFF'), (1, '#D8C8F0')], 0, 0, 1, 0)),
                path(pts_d([(x - w / 2 - 12, base - h), (x, base - h - roof), (x + w / 2 + 12, base - h)]),
                     p.lin([(0, '#B07CFF'), (1, '#7B3FCC')], 0, 0, 1, 0)),
                rect(x - 12, base - h + 40, 24, 40, 12, '#FFD27A'),
                path('M%s %s l40 12 l-40 12Z' % (num(x + 2), num(base - h - roof - 10)), '#FF8AD8'),
                rect(x - 2, base - h - roof - 14, 4, 30, 2, '#7B3FCC')]
    p.add(tower(cx - 230, 80, 280, 130))
    p.add(tower(cx + 230, 80, 280, 130))
    p.add(rect(cx - 230, base - 200, 460, 200, 6, p.lin([(0, '#FFFFFF'), (1, '#D8C8F0')])))
    for k in range(7):
        p.add(rect(cx - 230 + k * 70, base - 226, 36, 30, 4, '#F0E8FF'))
    p.add(tower(cx - 100, 110, 380, 170))
    p.add(tower(cx + 100, 110, 380, 170))
    p.add(tower(cx, 140, 480, 220))
    p.add(rect(cx - 45, base - 130, 90, 130, 45, '#B07CFF'))
    # Cloud bank carrying it.
    for x, y, w in ((150, 760, 420), (500, 790, 520), (850, 760, 420), (300, 880, 500), (720, 900, 520),
                    (500, 1000, 700)):
        p.add(cloud(p, x, y, w, '#FFFFFF', 0.98, shade='#F0D8F0'))
    for _ in range(8):
        x, y = p.rng.uniform(80, 920), p.rng.uniform(100, 600)
        p.add(path(sparkle_d(x, y, p.rng.uniform(8, 16), 0.15), WHITE))


def s4_planet(p):
    p.add(sky(p, [(0, '#08041A'), (1, '#1E0E4A')]))
    p.add(stars(p, 200, 1000, big=0.05))
    for x, y, r, c in ((200, 200, 300, '#7B3FCC'), (800, 800, 350, '#2C6BDD')):
        p.add(soft(p, circle(x, y, r, c), 60, 0.35))
    cx, cy, r = 500, 500, 220
    p.add(glow(p, cx, cy, r * 2, '#FFB0C8', 0.3))
    ring_back = 'M%s %s A%s %s -15 0 1 %s %s' % (num(cx - 380), num(cy + 60), num(390), num(90), num(cx + 380),
                                                 num(cy - 60))
    p.add(path(ring_back, 'none', stroke='#FFD8A8', stroke_width=30, opacity=0.55))
    p.add(circle(cx, cy, r, p.rad([(0, '#FFD0A0'), (0.6, '#F28A6A'), (1, '#A83A5A')], cx=0.35, cy=0.3, r=0.85)))
    bands = [rect(cx - r, cy - r + k * 70 + 30, 2 * r, 26, 13, '#FFF0D0', opacity=0.25) for k in range(6)]
    p.add(p.clip(bands, 'M%s %sA%s %s 0 1 0 %s %sA%s %s 0 1 0 %s %sZ' % tuple(num(v) for v in (
        cx - r, cy, r, r, cx + r, cy, r, r, cx - r, cy))))
    ring_front = 'M%s %s A%s %s -15 0 0 %s %s' % (num(cx - 380), num(cy + 60), num(390), num(90), num(cx + 380),
                                                  num(cy - 60))
    p.add(path(ring_front, 'none', stroke='#FFE0B8', stroke_width=34))
    p.add(path(ring_front, 'none', stroke='#FFF4E0', stroke_width=8, opacity=0.8))
    p.add(eye(cx - 70, cy + 10, 16, happy=True))
    p.add(eye(cx + 70, cy + 10, 16, happy=True))
    p.add(cheek(cx - 110, cy + 50, 26))
    p.add(cheek(cx + 110, cy + 50, 26))
    p.add(path('M%s %s q30 24 60 0' % (num(cx - 30), num(cy + 50)), 'none', stroke=INK, stroke_width=8,
               stroke_linecap='round'))
    p.add(circle(180, 780, 70, p.rad([(0, '#C8F0FF'), (1, '#3A7AD8')], cx=0.35, cy=0.3, r=0.8)))
    p.add(circle(840, 180, 40, p.rad([(0, '#FFF0A0'), (1, '#E8A020')], cx=0.35, cy=0.3, r=0.8)))


def s4_stag(p):
    night(p, [(0, '#0A0A30'), (0.5, '#1E2A6A'), (1, '#3A4A90')], n=120, ymax=600)
    p.add(aurora(p, 60, 60, ['#3DFFB5', '#B07CFF', '#7AE8FF']))
    p.add(path(ridge_d(wave_pts(740, 40, 5, 0.4), 1000), p.lin([(0, '#3A3A8A'), (1, '#1A1A4A')])))
    for x in (80, 180, 860, 940):
        p.add(pine(p, x, 790, 280, '#141A44'))
    p.add(focus_light(p, 480, 560, 380, '#9EF0E0', 0.3))
    stag = walker(p, '#6A5AB0', '#C8B8F0', kind='deer', antlers='#9EF0E0', legs='#4A3A8A', hoof='#2A1E5A')
    p.add(place(stag, 440, 900, 1.4))
    p.add(glow(p, 440 + 1.4 * 150, 900 - 1.4 * 440, 200, '#9EF0E0', 0.4))
    for _ in range(12):
        x, y = p.rng.uniform(300, 800), p.rng.uniform(150, 600)
        p.add(path(sparkle_d(x, y, p.rng.uniform(6, 14), 0.15), '#C8FFF0'))
    p.add(fireflies(p, 16, 700, 980, '#9EF0E0'))


SET4 = [('crystal cave', s4_crystals), ('wizard tower', s4_wizard_tower), ('unicorn in the clouds', s4_unicorn),
        ('glowing mushrooms', s4_mushrooms), ('cat on a moonlit roof', s4_cat_roof), ('potion bottles', s4_potions),
        ('jar of fireflies', s4_firefly_jar), ('rocket to the moon', s4_rocket),
        ('floating islands', s4_floating_islands), ('koi pond with lanterns', s4_koi),
        ('crystal ball', s4_crystal_ball), ('luna moth', s4_moth), ('sky lanterns over the lake', s4_sky_lanterns),
        ('spell book', s4_spellbook), ('star-tailed fox', s4_moon_fox), ('telescope and comet', s4_telescope),
        ('fairy mushroom house', s4_fairy_house), ('castle in the clouds', s4_cloud_castle),
        ('ringed planet', s4_planet), ('stag under the aurora', s4_stag)]
