"""The 80 reveal pictures: one scene drawer per picture, listed in CATALOGUE.

Sets 1 and 2 belong to the first land (warm daylight: meadows, farm, beach,
sea), sets 3 and 4 to the second land (cool and magical: snow, night sky,
aurora, crystals). Every drawer paints a full 1000 x 1000 scene on a Pic;
the Pic's seeded generator scatters the small things (flowers, stars,
bubbles), so a picture comes out the same on every run.
"""
import math

from picture_kit import (WHITE, INK, Pic, circle, cloud, clouds, dark, drop, ellipse, fireflies, flower,  # noqa: F401
                         focus_light, g, glitter, glow, grass_tufts, ground, heart_d, hill, light, meadow_flowers,
                         mix, moon, mountains, num, path, pine, polar, pts_d, rect, ridge_d, rrect_d, sea, shaded,
                         sky, smooth_open_d, snowflakes, soft, sparkle_d, star_d, stars, sun, table, tree_round,
                         wall, wave_pts, window_frame, aurora, blob_d, closed_smooth_d, gloss)
from picture_creatures import (butterfly, cheek, eye, fish, owl, penguin, place, side_bird, sitter, smooth,
                               walker, whale)

DAY_SKY = [(0, '#6EC6FF'), (0.55, '#BDE8FF'), (1, '#FFF3D6')]
GRASS = ('#8EDB74', '#4DB85A')


def day_meadow(p, horizon=620, sky_stops=DAY_SKY, sun_at=(780, 200), far='#B9E8A6', near=GRASS):
    p.add(sky(p, sky_stops))
    if sun_at:
        p.add(sun(p, sun_at[0], sun_at[1], 70))
    p.add(clouds(p, 3, 120, 380))
    p.add(hill(p, horizon - 40, 30, p.rng.uniform(0, 6), light(far, 0.1), far))
    p.add(hill(p, horizon + 40, 40, p.rng.uniform(0, 6), near[0], near[1]))


# =========================================================================== set 1: meadows and farm


def s1_fox(p):
    day_meadow(p, 560, sun_at=(820, 170))
    p.add(focus_light(p, 500, 560, 380, '#FFFBE0', 0.45))
    p.add(hill(p, 760, 25, 1.0, '#6FCC63', '#3FA84F'))
    p.add(meadow_flowers(p, 30, 660, 760, ['#FFFFFF', '#FFE27A', '#FF9CC8'], 5, 9))
    p.add(place(sitter(p, '#F28A2E', '#FFF4E6', tail_tip='#FFFFFF', ear_in='#5A3A2E', muzzle='#FFF4E6',
                       nose='#3B2A2A'), 500, 870, 1.45))
    p.add(meadow_flowers(p, 26, 880, 990, ['#FFFFFF', '#FF7884', '#FFE27A', '#B695E3'], 10, 18))
    p.add(place(butterfly(p, '#FFB627', '#FF7884'), 790, 470, 0.35, rot=-15))


def s1_barn(p):
    day_meadow(p, 600)
    p.add(hill(p, 690, 20, 2.0, '#9BDF7E', '#5FBF62'))
    # Red barn with a white trim, slightly to the left, silo on the right.
    x, y, w, h = 250, 770, 380, 260
    p.add(ground(p, x + w / 2, y, w * 0.62, 24, 0.3))
    p.add(rect(660, y - 330, 130, 330, 20, shaded(p, '#D9D4CC', 0.1, 0, 0, 1, 0)))
    p.add(path('M660 %s Q725 %s 790 %s Z' % (num(y - 320), num(y - 420), num(y - 320)), '#8A8FA8'))
    for k in range(5):
        p.add(rect(660, y - 300 + k * 60, 130, 6, 0, dark('#D9D4CC', 0.15)))
    body = pts_d([(x, y), (x, y - h * 0.62), (x + w * 0.18, y - h), (x + w * 0.82, y - h), (x + w, y - h * 0.62),
                  (x + w, y)])
    p.add(drop(p, body, 10, 10, 14, 0.25))
    p.add(path(body, p.lin([(0, '#E8504A'), (1, '#B7322F')], 0, 0, 1, 0)))
    roof = pts_d([(x - 24, y - h * 0.6), (x + w * 0.16, y - h - 26), (x + w * 0.84, y - h - 26), (x + w + 24,
                                                                                                  y - h * 0.6)])
    p.add(path(roof, 'none', stroke='#6B4A3A', stroke_width=26, stroke_linejoin='round', stroke_linecap='round'))
    dx, dw, dh = x + w / 2 - 80, 160, 170
    p.add(rect(dx, y - dh, dw, dh, 6, '#8C2A27'))
    p.add(path('M%s %s L%s %s M%s %s L%s %s' % tuple(num(v) for v in (dx, y - dh, dx + dw, y, dx + dw, y - dh, dx,
                                                                          y)), 'none', stroke=WHITE, stroke_width=14))
    p.add(rect(dx, y - dh, dw, dh, 6, 'none', stroke=WHITE, stroke_width=14))
    p.add(rect(x + w / 2 - 40, y - h + 40, 80, 70, 8, '#FFF3C4', stroke=WHITE, stroke_width=10))
    p.add(tree_round(p, 130, 760, 70, '#4CBF5A'))
    p.add(tree_round(p, 900, 760, 55, '#5ACB64'))
    # Fence and hay.
    for i in range(14):
        p.add(rect(20 + i * 72, 840, 14, 70, 5, '#FFFFFF'))
    p.add(rect(0, 855, 1000, 12, 6, '#FFFFFF'))
    p.add(rect(0, 885, 1000, 12, 6, '#FFFFFF'))
    p.add(hill(p, 920, 18, 0.5, '#6FCF5E', '#3FA84F'))
    for hx in (180, 800):
        p.add(ground(p, hx, 960, 70, 12, 0.3))
        p.add(ellipse(hx, 920, 70, 48, p.lin([(0, '#FFE08A'), (1, '#E0A83A')])))
        p.add(ellipse(hx - 30, 915, 20, 30, '#F5C65A', opacity=0.6))


def s1_balloons(p):
    p.add(sky(p, [(0, '#57B8FF'), (0.6, '#A9DDFF'), (1, '#FFE9C4')]))
    p.add(sun(p, 180, 200, 60))
    p.add(clouds(p, 4, 150, 600, 160, 280, alpha=0.85))
    p.add(hill(p, 760, 40, 0.7, '#B5E6A0', '#8FD48A'))
    p.add(hill(p, 840, 50, 2.4, '#8ED879', '#5FBF62'))
    p.add(hill(p, 930, 30, 4.1, '#6CCB5F', '#3FA84F'))

    def balloon(cx, cy, r, cols):
        out = [drop(p, circle_path(cx, cy, r), 8, 20, 18, 0.15)]
        n = len(cols)
        for i in range(n * 2):
            a0 = -r + i * r / n
            col = cols[i % n]
            out.append(path('M%s %s Q%s %s %s %s Q%s %s %s %sZ' % tuple(num(v) for v in (
                cx, cy - r, cx + a0 * 1.3, cy - r * 0.2, cx + (a0 + r / n) * 0.35, cy + r * 1.05,
                cx + (a0 + r / n) * 1.3, cy - r * 0.2, cx, cy - r)), col))
        out.append(path('M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %sZ' %
                        tuple(num(v) for v in (
                            cx, cy - r, cx + r * 1.0, cy - r, cx + r * 1.1, cy + r * 0.2, cx + r * 0.3, cy + r * 1.05,
                            cx + r * 0.1, cy + r * 1.15, cx - r * 0.1, cy + r * 1.15, cx - r * 0.3, cy + r * 1.05,
                            cx - r * 1.1, cy + r * 0.2, cx - r * 1.0, cy - r, cx, cy - r)),
                        p.rad([(0, WHITE, 0.35), (0.6, WHITE, 0), (1, INK, 0.15)], cx=0.35, cy=0.3, r=0.8)))
        out.append(path('M%s %s L%s %s M%s %s L%s %s' % tuple(num(v) for v in (
            cx - r * 0.28, cy + r * 1.08, cx - r * 0.2, cy + r * 1.45, cx + r * 0.28, cy + r * 1.08, cx + r * 0.2,
            cy + r * 1.45)), 'none', stroke='#6B4A3A', stroke_width=max(2, r * 0.03)))
        out.append(rect(cx - r * 0.24, cy + r * 1.42, r * 0.48, r * 0.34, r * 0.06, p.lin([(0, '#C98A50'),
                                                                                             (1, '#8A5A32')])))
        return out
    p.add(balloon(830, 300, 60, ['#7B3FCC', '#FFB627']))
    p.add(balloon(160, 560, 80, ['#2F9BEA', '#FFFFFF']))
    p.add(balloon(760, 640, 45, ['#3CC45A', '#FFF6EC']))
    p.add(balloon(300, 180, 38, ['#FF9CC8', '#FFFFFF']))
    p.add(focus_light(p, 500, 380, 360, '#FFFFFF', 0.35))
    p.add(balloon(500, 330, 230, ['#FF5F6D', '#FFD23F', '#FF9A1F']))


def circle_path(cx, cy, r):
    return 'M%s %sA%s %s 0 1 0 %s %sA%s %s 0 1 0 %s %sZ' % tuple(num(v) for v in (
        cx - r, cy, r, r, cx + r, cy, r, r, cx - r, cy))


def fruit(p, kind, x, y, r):
    """Fruit resting on y (its bottom)."""
    out = [ground(p, x, y, r * 0.9, r * 0.16, 0.3)]
    cy = y - r
    if kind == 'apple':
        out.append(path('M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %sZ' %
                        tuple(num(v) for v in (
                            x, cy - r * 0.75, x + r * 0.5, cy - r * 1.1, x + r * 1.15, cy - r * 0.7, x + r, cy + r * 0.1,
                            x + r * 0.9, cy + r * 0.8, x + r * 0.3, cy + r * 1.05, x, cy + r * 0.9,
                            x - r * 0.3, cy + r * 1.05, x - r * 0.9, cy + r * 0.8, x - r, cy + r * 0.1,
                            x - r * 1.15, cy - r * 0.7, x - r * 0.5, cy - r * 1.1, x, cy - r * 0.75)),
                        p.rad([(0, '#FF8A80'), (0.7, '#E53935'), (1, '#B71C1C')], cx=0.35, cy=0.35, r=0.75)))
        out.append(path('M%s %s Q%s %s %s %s' % tuple(num(v) for v in (x, cy - r * 0.7, x + r * 0.05, cy - r * 1.1,
                                                                      x + r * 0.2, cy - r * 1.3)),
                        'none', stroke='#6B4A3A', stroke_width=r * 0.1, stroke_linecap='round'))
        out.append(ellipse(x + r * 0.4, cy - r * 1.1, r * 0.3, r * 0.14, '#4CBF5A',
                           transform='rotate(-25 %s %s)' % (num(x + r * 0.4), num(cy - r * 1.1))))
    elif kind == 'orange':
        out.append(circle(x, cy, r, p.rad([(0, '#FFCC80'), (0.7, '#FF9800'), (1, '#E65100')], cx=0.35, cy=0.35,
                                         r=0.75)))
        out.append(circle(x + r * 0.1, cy - r * 0.9, r * 0.1, '#6B8E23'))
    elif kind == 'pear':
        out.append(path('M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %sZ' %
                        tuple(num(v) for v in (
                            x, cy - r * 1.5, x + r * 0.45, cy - r * 1.5, x + r * 0.4, cy - r * 0.5, x + r * 0.9, cy + r * 0.2,
                            x + r * 1.2, cy + r * 0.9, x + r * 0.5, cy + r, x, cy + r,
                            x - r * 0.5, cy + r, x - r * 1.2, cy + r * 0.9, x - r * 0.9, cy + r * 0.2,
                            x - r * 0.4, cy - r * 0.5, x - r * 0.45, cy - r * 1.5, x, cy - r * 1.5)),
                        p.rad([(0, '#F4FF9E'), (0.7, '#C6D93A'), (1, '#8FA11F')], cx=0.35, cy=0.4, r=0.75)))
        out.append(path('M%s %s l%s %s' % (num(x), num(cy - r * 1.45), num(r * 0.1), num(-r * 0.35)), 'none',
                        stroke='#6B4A3A', stroke_width=r * 0.1, stroke_linecap='round'))
    elif kind == 'grapes':
        for i, (dx, dy) in enumerate([(-0.5, -1.5), (0, -1.55), (0.5, -1.5), (-0.75, -1.0), (-0.25, -1.05),
                                      (0.25, -1.05), (0.75, -1.0), (-0.5, -0.55), (0, -0.6), (0.5, -0.55),
                                      (-0.25, -0.15), (0.25, -0.15), (0, 0.25)]):
            out.append(circle(x + dx * r, cy + dy * r * 0.7 + r * 0.45, r * 0.32,
                              p.rad([(0, '#C9A6FF'), (0.7, '#7B3FCC'), (1, '#4A2380')], cx=0.35, cy=0.35, r=0.75)))
    elif kind == 'banana':
        out.append(path('M%s %s Q%s %s %s %s Q%s %s %s %sZ' % tuple(num(v) for v in (
            x - r * 1.6, cy - r * 0.3, x, cy + r * 1.3, x + r * 1.6, cy - r * 0.5, x, cy + r * 0.6, x - r * 1.6,
            cy - r * 0.3)), p.lin([(0, '#FFE680'), (1, '#F2B92B')])))
    if kind != 'grapes':
        out.append(ellipse(x - r * 0.35, cy - r * 0.35, r * 0.25, r * 0.15, WHITE, opacity=0.45,
                           transform='rotate(-35 %s %s)' % (num(x - r * 0.35), num(cy - r * 0.35))))
    return out


def s1_fruit_bowl(p):
    p.add(wall(p, '#FFE9C9', '#F7D2A6', stripe='#FFF6E8', stripe_w=60))
    p.add(window_frame(p, 600, 110, 300, 340, [(0, '#7CCBFF'), (1, '#D8F1FF')], extra=[
        hill(p, 370, 14, 1, '#9ADF82', '#6BC765')]))
    p.add(table(p, 700, '#C98A50', '#A8683A', cloth=(180, 820), cloth_col='#FF7884'))
    p.add(focus_light(p, 500, 600, 330, '#FFFFFF', 0.35))
    # Bowl with fruit piled up.
    p.add(ground(p, 500, 760, 250, 26, 0.35))
    fr = [('grapes', 390, 600, 70), ('orange', 600, 610, 70), ('pear', 470, 560, 62), ('apple', 540, 640, 78),
          ('banana', 430, 620, 60), ('apple', 330, 650, 58), ('orange', 670, 650, 55)]
    for k, x, y, r in fr:
        p.add(fruit(p, k, x, y, r))
    bowl = 'M240 640 Q250 780 420 770 L580 770 Q750 780 760 640Z'
    p.add(path(bowl, p.lin([(0, '#4FA3E8'), (1, '#2C6BDD')], 0, 0, 1, 0)))
    p.add(ellipse(500, 640, 260, 26, '#8BC4F2'))
    p.add(path('M280 670 Q300 740 400 750', 'none', stroke=WHITE, stroke_width=12, stroke_linecap='round',
               opacity=0.45))
    p.add(rect(420, 765, 160, 28, 10, '#2358B8'))
    for x in range(290, 720, 60):
        p.add(circle(x, 700, 10, WHITE, opacity=0.6))
    p.add(fruit(p, 'apple', 820, 800, 48))
    p.add(fruit(p, 'orange', 180, 820, 44))


def s1_sunflowers(p):
    p.add(sky(p, [(0, '#5DB8FF'), (0.7, '#C4EBFF'), (1, '#FFF0C8')]))
    p.add(sun(p, 150, 160, 65, rays=True))
    p.add(clouds(p, 2, 140, 300))
    p.add(hill(p, 560, 25, 0.3, '#A8DD8F', '#8CCB72'))
    rng = p.rng
    # Rows of small sunflowers fading into the distance.
    for row in range(5):
        y = 560 + row * 40
        r = 8 + row * 5
        for i in range(int(40 - row * 6)):
            x = (i + 0.5) * 1000 / (40 - row * 6) + rng.uniform(-6, 6)
            p.add(rect(x - 2, y, 4, 30 + row * 8, 2, '#3E8E3E'))
            p.add(flower(x, y, r, '#FFC21A', '#6B3A1E', 10))
    p.add(hill(p, 800, 10, 1.2, '#5FAE4A', '#3E8E3E'))

    def big_flower(x, y, r, stem_h, tilt=0):
        out = [path('M%s %s Q%s %s %s %s' % tuple(num(v) for v in (x, y + stem_h, x - 20, y + stem_h / 2, x, y)),
                    'none', stroke='#3E8E3E', stroke_width=r * 0.16, stroke_linecap='round')]
        out.append(ellipse(x - r * 0.6, y + stem_h * 0.55, r * 0.45, r * 0.2, '#4CAF50',
                           transform='rotate(-30 %s %s)' % (num(x - r * 0.6), num(y + stem_h * 0.55))))
        out.append(ellipse(x + r * 0.5, y + stem_h * 0.7, r * 0.45, r * 0.2, '#43A047',
                           transform='rotate(30 %s %s)' % (num(x + r * 0.5), num(y + stem_h * 0.7))))
        petals = []
        for k in range(16):
            a = k * 22.5 + tilt
            px, py = polar(x, y, r * 0.72, a)
            petals.append(ellipse(px, py, r * 0.42, r * 0.16, '#FFB300' if k % 2 else '#FFCA28',
                                  transform='rotate(%s %s %s)' % (num(a), num(px), num(py))))
        out.append(soft(p, [circle(x + 8, y + 14, r * 1.1, '#3A2A10')], 12, 0.25))
        out += petals
        out.append(circle(x, y, r * 0.45, p.rad([(0, '#8D5A2B'), (1, '#4E2E14')])))
        for k in range(18):
            px, py = polar(x, y, r * 0.3 * ((k % 3) + 1) / 3, k * 47)
            out.append(circle(px, py, r * 0.04, '#C98A50', opacity=0.8))
        return out
    p.add(focus_light(p, 520, 420, 300, '#FFF6C0', 0.4))
    p.add(big_flower(250, 600, 90, 420, 8))
    p.add(big_flower(800, 640, 80, 380, 4))
    p.add(big_flower(520, 430, 150, 600))
    p.add(place(butterfly(p, '#FFFFFF', '#B695E3', '#7B3FCC'), 730, 300, 0.3, rot=20))


def s1_ladybug(p):
    p.add(sky(p, [(0, '#B9F0A0'), (1, '#5DBB5A')]))
    for _ in range(14):
        x, y, r = p.rng.uniform(0, 1000), p.rng.uniform(0, 1000), p.rng.uniform(30, 90)
        p.add(soft(p, circle(x, y, r, p.rng.choice(['#E6FFB0', '#FFFFFF', '#9EE07F'])), 18, 0.4))
    # Big leaf across the frame.
    leaf = 'M80 820 C200 480 560 260 940 200 C860 520 620 820 80 820Z'
    p.add(drop(p, leaf, 0, 26, 22, 0.3))
    p.add(path(leaf, p.lin([(0, '#7EE06A'), (1, '#2E9E3E')], 0, 0, 1, 1)))
    p.add(path('M80 820 C360 620 640 420 940 200', 'none', stroke='#C9F5B0', stroke_width=12, stroke_linecap='round'))
    for t in (0.2, 0.38, 0.56, 0.74):
        x0, y0 = 80 + 860 * t, 820 - 620 * t - 40 * math.sin(t * 3)
        p.add(path('M%s %s Q%s %s %s %s' % tuple(num(v) for v in (x0, y0, x0 - 20, y0 - 110, x0 - 110, y0 - 170)),
                   'none', stroke='#A8EE90', stroke_width=6, stroke_linecap='round', opacity=0.8))
        p.add(path('M%s %s Q%s %s %s %s' % tuple(num(v) for v in (x0, y0, x0 + 90, y0 + 10, x0 + 150, y0 + 90)),
                   'none', stroke='#A8EE90', stroke_width=6, stroke_linecap='round', opacity=0.8))
    # Ladybug, top view.
    cx, cy, r = 520, 520, 150
    body = [soft(p, ellipse(cx + 20, cy + 40, r, r * 1.05, '#103010'), 16, 0.35),
            circle(cx, cy - r * 0.95, r * 0.5, INK),
            circle(cx - r * 0.2, cy - r * 1.15, r * 0.1, WHITE), circle(cx + r * 0.2, cy - r * 1.15, r * 0.1, WHITE),
            circle(cx - r * 0.18, cy - r * 1.17, r * 0.05, INK), circle(cx + r * 0.22, cy - r * 1.17, r * 0.05, INK)]
    for sx in (-1, 1):
        for k in range(3):
            body.append(path('M%s %s l%s %s' % (num(cx + sx * r * 0.6), num(cy - r * 0.4 + k * r * 0.5),
                                                num(sx * r * 0.55), num(-r * 0.1 + k * r * 0.1)), 'none', stroke=INK,
                             stroke_width=12, stroke_linecap='round'))
        body.append(path('M%s %s Q%s %s %s %s' % tuple(num(v) for v in (
            cx + sx * r * 0.15, cy - r * 1.35, cx + sx * r * 0.3, cy - r * 1.75, cx + sx * r * 0.55, cy - r * 1.8)),
            'none', stroke=INK, stroke_width=8, stroke_linecap='round'))
        body.append(circle(cx + sx * r * 0.55, cy - r * 1.8, 12, INK))
    body.append(ellipse(cx, cy, r, r * 1.05, p.rad([(0, '#FF6B6B'), (0.75, '#E53935'), (1, '#A31515')],
                                                    cx=0.38, cy=0.32, r=0.8)))
    body.append(path('M%s %s L%s %s' % (num(cx), num(cy - r * 1.05), num(cx), num(cy + r * 1.05)), 'none',
                     stroke=INK, stroke_width=8))
    for dx, dy, rr in [(-0.5, -0.45, 0.2), (0.5, -0.45, 0.2), (-0.55, 0.2, 0.24), (0.55, 0.2, 0.24),
                       (-0.25, 0.68, 0.17), (0.25, 0.68, 0.17), (0, -0.05, 0.0)]:
        if rr:
            body.append(circle(cx + dx * r, cy + dy * r, rr * r, INK))
    body.append(ellipse(cx - r * 0.45, cy - r * 0.6, r * 0.3, r * 0.16, WHITE, opacity=0.45,
                        transform='rotate(-40 %s %s)' % (num(cx - r * 0.45), num(cy - r * 0.6))))
    p.add(g(body, transform='rotate(-30 %s %s)' % (num(cx), num(cy))))
    for x, y in [(180, 220), (860, 760), (760, 120)]:
        p.add(circle(x, y, 18, WHITE, opacity=0.55))
        p.add(circle(x - 5, y - 5, 6, WHITE, opacity=0.9))


def s1_bunny(p):
    day_meadow(p, 600, sky_stops=[(0, '#FFD6E8'), (0.5, '#FFE9F1'), (1, '#FFF6D6')], sun_at=(200, 230))
    p.add(focus_light(p, 500, 640, 360, '#FFFFFF', 0.5))
    p.add(hill(p, 790, 20, 3.0, '#7ED46C', '#46AE55'))
    # Carrots planted in a row, one pulled out.
    for x in (120, 250, 770, 880):
        p.add(path('M%s 800 l-16 -60 M%s 800 l0 -70 M%s 800 l16 -60' % (num(x), num(x), num(x)), 'none',
                   stroke='#3FA84F', stroke_width=12, stroke_linecap='round'))
        p.add(ellipse(x, 805, 22, 10, '#FF8A2B'))
    p.add(place(sitter(p, '#F3ECE6', '#FFFFFF', ears='long', tail='puff', face='round', ear_in='#FFB3C1',
                       nose='#FF8FA3', muzzle='#FFFFFF'), 500, 900, 1.3))
    carrot = [path('M620 830 L560 960 L590 830Z', '#FF8A2B'), path('M600 830 l-30 -60 M605 830 l0 -70 M612 830 l30 -55',
                                                                     'none', stroke='#3FA84F', stroke_width=12,
                                                                     stroke_linecap='round')]
    p.add(g(carrot, transform='rotate(-30 590 880)'))
    p.add(meadow_flowers(p, 20, 900, 990, ['#FF9CC8', '#FFFFFF', '#FFE27A'], 10, 16))


def s1_cottage(p):
    day_meadow(p, 620, sun_at=(850, 160))
    p.add(tree_round(p, 140, 680, 80, '#4FB85A'))
    p.add(tree_round(p, 860, 670, 90, '#3FAE55'))
    x, y, w, h = 300, 790, 400, 230
    p.add(ground(p, 500, y, 270, 26, 0.3))
    p.add(focus_light(p, 500, 600, 340, '#FFF6D0', 0.4))
    # Chimney with smoke.
    p.add(rect(600, y - h - 160, 50, 120, 6, '#B7624A'))
    for k, (dx, dy, r) in enumerate([(0, -30, 20), (20, -75, 26), (5, -130, 32), (35, -190, 38)]):
        p.add(circle(625 + dx, y - h - 160 + dy, r, WHITE, opacity=num(0.8 - k * 0.15)))
    p.add(drop(p, rrect_d(x, y - h, w, h, 10), 10, 10, 14, 0.2))
    p.add(rect(x, y - h, w, h, 10, p.lin([(0, '#FFF1D6'), (1, '#F2D3A6')], 0, 0, 1, 0)))
    roof = pts_d([(x - 40, y - h + 10), (x + w / 2, y - h - 190), (x + w + 40, y - h + 10)])
    p.add(path(roof, p.lin([(0, '#F26B5B'), (1, '#C2413A')], 0, 0, 1, 0), stroke='#A8352F', stroke_width=18,
               stroke_linejoin='round'))
    for k in range(4):
        yy = y - h - 150 + k * 45
        half = (yy - (y - h - 190)) / 200 * (w / 2 + 40)
        p.add(path('M%s %s L%s %s' % (num(x + w / 2 - half), num(yy), num(x + w / 2 + half), num(yy)), 'none',
                   stroke='#A8352F', stroke_width=6, opacity=0.5))
    p.add(circle(x + w / 2, y - h - 70, 30, '#FFF3C4', stroke=WHITE, stroke_width=10))
    p.add(rect(x + w / 2 - 45, y - 150, 90, 150, 40, '#6B8EDB'))
    p.add(circle(x + w / 2 + 25, y - 75, 7, '#FFD23F'))
    for wx in (x + 40, x + w - 130):
        p.add(rect(wx, y - h + 50, 90, 80, 8, '#FFF3C4', stroke=WHITE, stroke_width=10))
        p.add(rect(wx - 10, y - h + 140, 110, 18, 6, '#8A5A32'))
        for k in range(4):
            p.add(circle(wx + 8 + k * 25, y - h + 136, 12, ['#FF7884', '#FFE27A', '#FF9CC8', '#FFFFFF'][k]))
    # Garden path and flowers.
    p.add(path('M455 790 L545 790 L620 1000 L380 1000Z', p.lin([(0, '#FFE9B8'), (1, '#F2C47C')])))
    p.add(meadow_flowers(p, 40, 820, 990, ['#FFFFFF', '#FF9CC8', '#FFE27A', '#FF7884'], 8, 16, 0, 360))
    p.add(meadow_flowers(p, 40, 820, 990, ['#FFFFFF', '#B695E3', '#FFE27A', '#FF7884'], 8, 16, 640, 1000))


def s1_windmill(p):
    p.add(sky(p, [(0, '#5EB3F0'), (0.6, '#B5E0FF'), (1, '#FFF1D0')]))
    p.add(clouds(p, 4, 120, 380, 150, 280))
    p.add(hill(p, 600, 15, 0.4, '#A6DD8C', '#86CC72'))
    cols = ['#FF5F6D', '#FFD23F', '#FF9CC8', '#FFFFFF', '#B695E3', '#FF9A1F']
    # Tulip stripes running to the horizon.
    for k in range(7):
        y0, y1 = 610 + k * k * 9, 610 + (k + 1) * (k + 1) * 9
        p.add(rect(0, y0, 1000, y1 - y0, 0, cols[k % len(cols)]))
        p.add(rect(0, y1 - (y1 - y0) * 0.3, 1000, (y1 - y0) * 0.3, 0, '#3E9A44', opacity=0.45))
    for i in range(18):
        x = 20 + i * 56 + p.rng.uniform(-8, 8)
        y = 930 + p.rng.uniform(-15, 20)
        col = cols[i % 3]
        p.add(rect(x - 3, y, 6, 80, 3, '#3E9A44'))
        p.add(path('M%s %s Q%s %s %s %s L%s %s L%s %s L%s %s L%s %s Q%s %s %s %sZ' % tuple(num(v) for v in (
            x - 22, y - 40, x - 24, y + 10, x, y + 10, x + 24, y + 10, x + 22, y - 40, x + 11, y - 24, x, y - 44,
            x - 11, y - 24, x - 22, y - 40)), col))
    # The mill.
    cx, base = 520, 700
    p.add(ground(p, cx, base, 160, 20, 0.3))
    p.add(path(pts_d([(cx - 120, base), (cx - 80, base - 330), (cx + 80, base - 330), (cx + 120, base)]),
               p.lin([(0, '#F5E6D0'), (1, '#D2B48C')], 0, 0, 1, 0)))
    p.add(path(pts_d([(cx - 100, base - 320), (cx, base - 430), (cx + 100, base - 320)]), '#6B4A3A',
               stroke='#6B4A3A', stroke_width=16, stroke_linejoin='round'))
    p.add(rect(cx - 40, base - 110, 80, 110, 36, '#8A5A32'))
    p.add(rect(cx - 30, base - 250, 60, 60, 30, '#FFF3C4', stroke='#8A5A32', stroke_width=8))
    hub = (cx, base - 340)
    blades = []
    for a in (20, 110, 200, 290):
        x1, y1 = polar(hub[0], hub[1], 300, a)
        blades.append(path('M%s %s L%s %s' % (num(hub[0]), num(hub[1]), num(x1), num(y1)), 'none', stroke='#6B4A3A',
                           stroke_width=14, stroke_linecap='round'))
        pts = [polar(hub[0], hub[1], 70, a + 2), polar(hub[0], hub[1], 290, a + 2), polar(hub[0], hub[1], 290, a + 16),
               polar(hub[0], hub[1], 70, a + 14)]
        blades.append(path(pts_d(pts), '#FFFFFF', opacity=0.92))
        for t in (120, 170, 220, 260):
            q = [polar(hub[0], hub[1], t, a + 2), polar(hub[0], hub[1], t, a + 16)]
            blades.append(path('M%s %s L%s %s' % (num(q[0][0]), num(q[0][1]), num(q[1][0]), num(q[1][1])), 'none',
                               stroke='#C9B59A', stroke_width=4))
    p.add(soft(p, blades, 8, 0.2))
    p.add(blades)
    p.add(circle(hub[0], hub[1], 26, '#6B4A3A'))
    p.add(circle(hub[0], hub[1], 10, '#FFD23F'))


def s1_butterfly(p):
    p.add(sky(p, [(0, '#D8F4FF'), (1, '#FFF0F6')]))
    for _ in range(18):
        x, y, r = p.rng.uniform(0, 1000), p.rng.uniform(0, 1000), p.rng.uniform(40, 110)
        p.add(soft(p, circle(x, y, r, p.rng.choice(['#FFD6E8', '#D9F2C4', '#FFF3B0'])), 24, 0.7))
    # Flower heads framing the bottom.
    for x, y, r, c in [(140, 850, 110, '#FF7884'), (420, 930, 90, '#FFB627'), (800, 870, 130, '#B695E3'),
                       (620, 990, 80, '#FF9CC8'), (950, 990, 70, '#FFFFFF')]:
        p.add(soft(p, circle(x + 10, y + 16, r, '#5A3A60'), 14, 0.2))
        for k in range(8):
            px, py = polar(x, y, r * 0.62, k * 45)
            p.add(ellipse(px, py, r * 0.48, r * 0.3, light(c, 0.1) if k % 2 else c,
                          transform='rotate(%s %s %s)' % (num(k * 45), num(px), num(py))))
        p.add(circle(x, y, r * 0.3, '#FFD23F'))
    p.add(focus_light(p, 500, 420, 380, '#FFFFFF', 0.6))
    p.add(soft(p, place(butterfly(p, '#2C2C5A', '#2C2C5A'), 520, 470, 1.6, rot=-8), 18, 0.25))
    p.add(place(butterfly(p, '#2F9BEA', '#7B3FCC', '#FFFFFF'), 500, 430, 1.6, rot=-8))
    for x, y in [(240, 260), (780, 220), (820, 560)]:
        p.add(path(sparkle_d(x, y, 22, 0.15), WHITE))


def s1_teapot(p):
    p.add(wall(p, '#D8F1E6', '#B6E2CF', stripe='#E9F9F1', stripe_w=50))
    p.add(rect(80, 120, 260, 200, 16, '#FFFFFF', opacity=0.6))
    p.add(rect(100, 140, 220, 160, 10, p.lin([(0, '#FFE29A'), (1, '#FFB07A')])))
    p.add(circle(210, 250, 40, '#FFF6C8'))
    p.add(table(p, 690, '#F2D6B3', '#D9B38A', cloth=(120, 880), cloth_col='#FFFFFF'))
    p.add(focus_light(p, 480, 560, 320, '#FFFFFF', 0.4))
    # Teapot.
    cx, base = 450, 760
    p.add(ground(p, cx, base, 200, 22, 0.35))
    p.add(path('M%s %s C%s %s %s %s %s %s' % tuple(num(v) for v in (cx + 150, base - 130, cx + 230, base - 160,
                                                                    cx + 250, base - 260, cx + 300, base - 270)),
               'none', stroke='#2C6BDD', stroke_width=34, stroke_linecap='round'))
    p.add(path('M%s %s C%s %s %s %s %s %s' % tuple(num(v) for v in (cx - 160, base - 230, cx - 260, base - 240,
                                                                    cx - 260, base - 110, cx - 150, base - 90)),
               'none', stroke='#2C6BDD', stroke_width=30, stroke_linecap='round'))
    body = 'M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %sZ' % tuple(num(v) for v in (
        cx - 120, base, cx - 230, base - 60, cx - 200, base - 290, cx, base - 290, cx + 200, base - 290,
        cx + 230, base - 60, cx + 120, base))
    p.add(path(body, p.rad([(0, '#8BB8F5'), (0.7, '#3F7CE0'), (1, '#2452A8')], cx=0.35, cy=0.3, r=0.8)))
    for k in range(7):
        x = cx - 150 + k * 50
        p.add(flower(x, base - 150 + (k % 2) * 30, 14, WHITE, '#FFD23F'))
    p.add(ellipse(cx, base - 285, 110, 18, '#2452A8'))
    p.add(path('M%s %s Q%s %s %s %sZ' % tuple(num(v) for v in (cx - 90, base - 290, cx, base - 380, cx + 90,
                                                               base - 290)), '#4F8BE8'))
    p.add(circle(cx, base - 360, 22, '#FFD23F'))
    p.add(ellipse(cx - 100, base - 210, 40, 70, WHITE, opacity=0.3, transform='rotate(20 %s %s)' % (
        num(cx - 100), num(base - 210))))
    # Steam.
    for k, dx in enumerate((-30, 20)):
        p.add(path('M%s %s q-30 -40 0 -80 q30 -40 0 -80' % (num(cx + 300 + dx * 0.4), num(base - 300 - k * 20)),
                   'none', stroke=WHITE, stroke_width=12, stroke_linecap='round', opacity=0.7))
    # Cup and saucer.
    ux, ub = 760, 800
    p.add(ground(p, ux, ub, 130, 16, 0.3))
    p.add(ellipse(ux, ub - 10, 130, 26, '#F2F2F8'))
    p.add(path('M%s %s C%s %s %s %s %s %s' % tuple(num(v) for v in (ux + 70, ub - 110, ux + 140, ub - 120,
                                                                    ux + 130, ub - 40, ux + 60, ub - 45)),
               'none', stroke='#FF7884', stroke_width=16))
    p.add(path('M%s %s Q%s %s %s %s Q%s %s %s %sZ' % tuple(num(v) for v in (ux - 90, ub - 140, ux - 90, ub - 20,
                                                                         ux, ub - 20, ux + 90, ub - 20, ux + 90,
                                                                         ub - 140)),
               p.lin([(0, '#FF9CA6'), (1, '#E0566A')], 0, 0, 1, 0)))
    p.add(ellipse(ux, ub - 140, 90, 18, '#8A4A2A'))
    p.add(ellipse(ux, ub - 140, 90, 18, 'none', stroke='#FFD0D5', stroke_width=6))
    # Sugar cubes and spoon.
    for x, y in ((250, 840), (300, 860)):
        p.add(rect(x, y - 40, 40, 40, 6, WHITE, stroke='#E8E8F0', stroke_width=3))


def s1_hedgehog(p):
    p.add(sky(p, [(0, '#FFE3B0'), (0.5, '#FFD08A'), (1, '#F7B66A')]))
    p.add(sun(p, 760, 280, 90, core='#FFF4D0', rim='#FFC36A', halo='#FFE0A0'))
    for x, y, r, c in [(120, 460, 130, '#E8A04A'), (330, 380, 110, '#D9822B'), (880, 470, 140, '#C96B2A')]:
        p.add(tree_round(p, x, y + r * 2, r * 0.8, c, trunk='#7A4A26'))
    p.add(hill(p, 700, 25, 1.3, '#D9B060', '#B98A3E'))
    p.add(hill(p, 800, 20, 3.3, '#C9A050', '#9E7432'))
    rng = p.rng
    for _ in range(40):
        x, y = rng.uniform(0, 1000), rng.uniform(760, 1000)
        c = rng.choice(['#E8702A', '#F2A93B', '#C9452A', '#FFCB5A'])
        a = rng.uniform(0, 180)
        p.add(ellipse(x, y, 22, 10, c, transform='rotate(%s %s %s)' % (num(a), num(x), num(y))))
    cx, base = 480, 860
    p.add(focus_light(p, cx, 700, 330, '#FFF6D0', 0.5))
    p.add(ground(p, cx, base, 230, 26, 0.35))
    spikes = []
    for i in range(26):
        a = 180 + i * 180 / 25
        x0, y0 = polar(cx - 20, base - 90, 170, a)
        x1, y1 = polar(cx - 20, base - 90, 235 + (i % 2) * 20, a + 3)
        x2, y2 = polar(cx - 20, base - 90, 170, a + 9)
        spikes.append(path(pts_d([(x0, y0), (x1, y1), (x2, y2)]), '#6B4A3A' if i % 2 else '#8A5A32'))
    p.add(spikes)
    p.add(path('M%s %s A190 150 0 0 1 %s %sZ' % (num(cx - 210), num(base - 20), num(cx + 170), num(base - 20)),
               p.lin([(0, '#A0724A'), (1, '#6B4A3A')])))
    for i in range(30):
        x, y = cx - 160 + rng.uniform(0, 300), base - 40 - rng.uniform(0, 180) * 0.8
        if ((x - cx + 20) / 190) ** 2 + ((y - base + 20) / 150) ** 2 < 0.9:
            p.add(path('M%s %s l10 -18' % (num(x), num(y)), 'none', stroke='#5A3A2A', stroke_width=5,
                       stroke_linecap='round'))
    # Face on the right.
    face = 'M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %sZ' % tuple(num(v) for v in (
        cx + 100, base - 190, cx + 200, base - 170, cx + 270, base - 80, cx + 290, base - 40, cx + 240, base - 10,
        cx + 150, base - 10, cx + 100, base - 30))
    p.add(path(face, p.lin([(0, '#FFE3C4'), (1, '#E8B88A')])))
    p.add(circle(cx + 290, base - 42, 18, INK))
    p.add(eye(cx + 200, base - 110, 12))
    p.add(cheek(cx + 210, base - 60, 16))
    p.add(circle(cx + 150, base - 150, 22, '#E8B88A'))
    p.add(rect(cx - 120, base - 30, 40, 30, 14, '#E8B88A'))
    p.add(rect(cx + 80, base - 30, 40, 30, 14, '#E8B88A'))
    # Apple carried on the spines.
    p.add(fruit(p, 'apple', cx - 40, base - 250, 60))


def s1_beehive(p):
    p.add(sky(p, [(0, '#FFE9A0'), (1, '#FFC24A')]))
    # Honeycomb wall pattern.
    r = 60
    for row in range(12):
        for col in range(10):
            x = col * r * 1.75 + (row % 2) * r * 0.87
            y = row * r * 1.5
            pts = [polar(x, y, r * 0.94, a) for a in range(30, 390, 60)]
            p.add(path(pts_d(pts), '#FFD45A' if (row + col) % 3 else '#FFCB3A', stroke='#F2A81E', stroke_width=5))
    p.add(rect(0, 0, 1000, 1000, 0, p.rad([(0, WHITE, 0.45), (0.6, WHITE, 0), (1, '#8A4A00', 0.3)])))
    # Hanging skep hive on a branch.
    p.add(path('M-20 170 Q400 120 1020 210', 'none', stroke='#7A4A26', stroke_width=36, stroke_linecap='round'))
    p.add(ellipse(700, 150, 60, 24, '#4CBF5A', transform='rotate(-20 700 150)'))
    p.add(ellipse(250, 150, 60, 24, '#4CBF5A', transform='rotate(20 250 150)'))
    cx = 430
    p.add(rect(cx - 6, 150, 12, 60, 4, '#7A4A26'))
    p.add(drop(p, 'M%s 200 C%s 200 %s 640 %s 660 L%s 660 C%s 640 %s 200 %s 200Z' % tuple(
        num(v) for v in (cx - 70, cx - 250, cx - 260, cx - 150, cx + 150, cx + 260, cx + 250, cx + 70)), 20, 24, 24,
        0.3))
    for k in range(7):
        y = 210 + k * 66
        half = 80 + 170 * math.sin(min(1, (k + 0.8) / 5.2) * math.pi / 2)
        p.add(rect(cx - half, y, half * 2, 70, 35, p.lin([(0, '#F5C866'), (1, '#C98A30')])))
        p.add(rect(cx - half + 16, y + 8, half * 1.2, 12, 6, WHITE, opacity=0.3))
    p.add(ellipse(cx, 560, 46, 40, '#5A3418'))
    # Bees.
    def bee(x, y, k, rot):
        out = [soft(p, ellipse(x + 8, y + 14, 60, 44, '#6B4200'), 8, 0.25),
               ellipse(x - 10, y - 50, 36, 26, '#FFFFFF', opacity=0.8, transform='rotate(-30 %s %s)' % (
                   num(x - 10), num(y - 50))),
               ellipse(x + 20, y - 50, 32, 24, '#FFFFFF', opacity=0.7, transform='rotate(20 %s %s)' % (
                   num(x + 20), num(y - 50))),
               ellipse(x, y, 60, 44, '#FFC21A'),
               path('M%s %s q10 44 0 88' % (num(x - 18), num(y - 44)), 'none', stroke=INK, stroke_width=16),
               path('M%s %s q10 40 0 80' % (num(x + 14), num(y - 40)), 'none', stroke=INK, stroke_width=14),
               circle(x + 52, y - 4, 30, INK), eye(x + 60, y - 10, 6, WHITE, shine=False),
               path(pts_d([(x - 60, y), (x - 80, y + 6), (x - 60, y + 12)]), INK)]
        return place(out, x, y, k, rot=rot) if False else g(out, transform='rotate(%s %s %s) translate(%s %s) '
                                                                            'scale(%s) translate(%s %s)' % (
            num(rot), num(x), num(y), num(x), num(y), num(k), num(-x), num(-y)))
    p.add(bee(720, 480, 1.4, -10))
    p.add(bee(220, 760, 0.9, 15))
    p.add(bee(820, 800, 0.7, -25))
    p.add(path('M650 520 q-80 60 -160 40 q-60 -16 -120 40', 'none', stroke=WHITE, stroke_width=5,
               stroke_dasharray='12 14', opacity=0.8))
    # Honey pot.
    p.add(ground(p, 520, 960, 120, 16, 0.35))
    p.add(path('M420 800 Q400 960 520 960 Q640 960 620 800Z', p.lin([(0, '#E89A2B'), (1, '#B86A12')], 0, 0, 1, 0)))
    p.add(ellipse(520, 800, 104, 24, '#FFB627'))
    p.add(path('M440 800 q10 40 -4 70 q-8 20 10 20 q14 -4 10 -40 q-4 -30 10 -50', '#FFB627'))
    p.add(rect(440, 860, 160, 40, 10, '#FFF3D0', opacity=0.9))


def s1_rainbow(p):
    p.add(sky(p, [(0, '#4FAEF0'), (0.6, '#A9DDFF'), (1, '#E6F7FF')]))
    cols = ['#FF5F6D', '#FF9A1F', '#FFD23F', '#4CD964', '#2FC6E8', '#3E7BFA', '#A65CF0']
    cx, cy = 500, 760
    for i, c in enumerate(cols):
        r = 560 - i * 40
        p.add(path('M%s %s A%s %s 0 0 1 %s %s' % (num(cx - r), num(cy), num(r), num(r), num(cx + r), num(cy)),
                   'none', stroke=c, stroke_width=42, opacity=0.9))
    p.add(soft(p, path('M%s %s A%s %s 0 0 1 %s %s' % (num(cx - 420), num(cy), num(420), num(420), num(cx + 420),
                                                       num(cy)), 'none', stroke=WHITE, stroke_width=30), 20, 0.25))
    p.add(cloud(p, 120, 700, 320))
    p.add(cloud(p, 890, 690, 340))
    p.add(hill(p, 700, 30, 0.8, '#B5E6A0', '#8FD48A'))
    # Lake reflecting the sky.
    p.add(path('M-20 800 Q500 740 1020 800 L1020 1020 L-20 1020Z', p.lin([(0, '#7FD0F5'), (1, '#3A9FD8')])))
    for i, c in enumerate(cols):
        r = 560 - i * 40
        p.add(path('M%s %s A%s %s 0 0 0 %s %s' % (num(cx - r * 0.8), num(790), num(r * 0.8), num(r * 0.18),
                                                   num(cx + r * 0.8), num(790)), 'none', stroke=c,
                   stroke_width=10, opacity=0.3))
    for i in range(7):
        p.add(rect(p.rng.uniform(50, 850), 840 + i * 22, p.rng.uniform(60, 160), 6, 3, WHITE, opacity=0.35))
    p.add(hill(p, 930, 20, 2.0, '#6CCB5F', '#3FA84F'))
    p.add(place(side_bird(p, '#FFFFFF', '#FFFFFF', '#E6E6EE', beak='#FFA62B', legs='#FFA62B', leg_len=0,
                          blush=False), 640, 860, 0.8))
    p.add(meadow_flowers(p, 20, 940, 995, ['#FFFFFF', '#FFE27A', '#FF9CC8'], 8, 14))


def s1_deer(p):
    p.add(sky(p, [(0, '#9ED9A0'), (0.5, '#D8F0C0'), (1, '#FFF2C8')]))
    # Forest clearing: trunks and canopies in layers.
    for layer, (col, tcol) in enumerate([('#8FCB88', '#A58A6A'), ('#5FAE5A', '#7A5A3A')]):
        for i in range(7):
            x = -40 + i * 170 + layer * 80 + p.rng.uniform(-20, 20)
            w = 40 + layer * 20
            p.add(rect(x - w / 2, 0, w, 720 + layer * 40, 10, tcol, opacity=0.9))
            p.add(soft(p, circle(x, 40 + p.rng.uniform(0, 100), 170, col), 2))
    # Sun rays through the canopy.
    for k in range(5):
        x = 300 + k * 120
        p.add(path(pts_d([(x, 0), (x + 60, 0), (x - 120, 1000), (x - 260, 1000)]),
                   p.lin([(0, '#FFFBD0', 0.5), (1, '#FFFBD0', 0)]), opacity=0.7))
    p.add(hill(p, 760, 20, 0.5, '#9FD98A', '#6CC062'))
    p.add(focus_light(p, 520, 640, 340, '#FFF8D0', 0.45))
    p.add(place(walker(p, '#C98A50', '#FFF1DC', kind='deer', spots='#FFF1DC'), 470, 890, 1.35))
    for x in (150, 860, 920):
        p.add(grass_tufts(p, 3, 880, 960, '#4FA34A', x - 60, x + 60, 40))
    p.add(meadow_flowers(p, 16, 900, 990, ['#FFFFFF', '#FFE27A'], 8, 12))
    for x, y, s in ((150, 940, 40), (860, 960, 50)):
        p.add(mushroom(p, x, y, s, '#E53935'))


def mushroom(p, x, y, s, cap='#E53935', stem='#FFF3E0', dots=WHITE, glow_col=None):
    out = []
    if glow_col:
        out.append(glow(p, x, y - s, s * 3, glow_col, 0.5))
    out.append(ground(p, x, y, s * 0.9, s * 0.18, 0.3))
    out.append(path('M%s %s Q%s %s %s %s L%s %s Q%s %s %s %sZ' % tuple(num(v) for v in (
        x - s * 0.3, y, x - s * 0.35, y - s * 0.6, x - s * 0.25, y - s * 1.0, x + s * 0.25, y - s * 1.0,
        x + s * 0.35, y - s * 0.6, x + s * 0.3, y)), p.lin([(0, stem), (1, dark(stem, 0.12))], 0, 0, 1, 0)))
    out.append(path('M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %sZ' % tuple(num(v) for v in (
        x - s, y - s * 0.9, x - s * 0.95, y - s * 1.9, x, y - s * 1.95, x + s * 0.95, y - s * 1.9, x + s,
        y - s * 0.9, x, y - s * 1.05, x - s, y - s * 0.9)),
        p.rad([(0, light(cap, 0.25)), (0.8, cap), (1, dark(cap, 0.2))], cx=0.4, cy=0.3, r=0.8)))
    for dx, dy, r in [(-0.5, -1.35, 0.16), (0.1, -1.65, 0.13), (0.55, -1.3, 0.14), (-0.05, -1.25, 0.09)]:
        out.append(circle(x + dx * s, y + dy * s, r * s, dots, opacity=0.9))
    return out


def s1_treehouse(p):
    day_meadow(p, 760, sun_at=(160, 150))
    # Big trunk and canopy.
    p.add(ground(p, 520, 900, 200, 22, 0.35))
    p.add(path('M440 910 C460 700 450 500 470 300 L570 300 C590 500 580 700 620 910Z',
               p.lin([(0, '#A8703E'), (1, '#6B4426')], 0, 0, 1, 0)))
    p.add(path('M470 520 C400 480 330 470 260 420', 'none', stroke='#7A4A26', stroke_width=30,
               stroke_linecap='round'))
    for x, y, r, c in [(300, 260, 170, '#3FAE55'), (720, 240, 190, '#3AA350'), (520, 150, 200, '#4FBF62'),
                       (180, 380, 110, '#45B058'), (860, 380, 120, '#3AA350')]:
        p.add(soft(p, circle(x + 10, y + 30, r, '#1E5E2A'), 16, 0.35))
        p.add(circle(x, y, r, p.rad([(0, light(c, 0.25)), (1, dark(c, 0.12))], cx=0.35, cy=0.3, r=0.8)))
    for _ in range(12):
        x, y = p.rng.uniform(150, 850), p.rng.uniform(80, 420)
        p.add(circle(x, y, 14, '#FF5F6D'))
        p.add(circle(x - 4, y - 4, 4, WHITE, opacity=0.6))
    # The house on a platform.
    hx, hy, hw, hh = 390, 420, 260, 170
    p.add(rect(hx - 50, hy + hh, hw + 100, 26, 8, '#8A5A32'))
    p.add(drop(p, rrect_d(hx, hy, hw, hh, 8), 8, 10, 12, 0.25))
    p.add(rect(hx, hy, hw, hh, 8, p.lin([(0, '#FFB74D'), (1, '#E0872A')], 0, 0, 1, 0)))
    for k in range(5):
        p.add(rect(hx, hy + 20 + k * 32, hw, 4, 2, '#B86A1A', opacity=0.5))
    p.add(path(pts_d([(hx - 30, hy + 10), (hx + hw / 2, hy - 110), (hx + hw + 30, hy + 10)]), '#2F9BEA',
               stroke='#2270A8', stroke_width=14, stroke_linejoin='round'))
    p.add(rect(hx + 30, hy + 50, 70, 70, 35, '#FFF3C4', stroke='#8A5A32', stroke_width=8))
    p.add(rect(hx + 150, hy + 60, 70, hh - 60, 10, '#6B4426'))
    # Rope ladder and swing.
    for sx in (hx + 170, hx + 210):
        p.add(rect(sx - 3, hy + hh + 20, 6, 330, 3, '#D9B38A'))
    for k in range(8):
        p.add(rect(hx + 166, hy + hh + 50 + k * 40, 48, 10, 4, '#A8703E'))
    p.add(path('M300 440 L290 720 M360 430 L370 720', 'none', stroke='#D9B38A', stroke_width=6))
    p.add(rect(270, 715, 120, 20, 8, '#E8504A'))
    p.add(meadow_flowers(p, 30, 880, 990, ['#FFFFFF', '#FF9CC8', '#FFE27A'], 8, 14))


def s1_ducks(p):
    day_meadow(p, 520, sun_at=(820, 140))
    p.add(tree_round(p, 110, 560, 80, '#4FB85A'))
    # Pond.
    pond = 'M40 720 C60 600 300 580 520 590 C800 600 980 640 960 760 C940 900 700 940 480 930 C220 920 20 860 40 720Z'
    p.add(path(pond, '#9E7A4A', transform='translate(0 10)'))
    p.add(path(pond, p.lin([(0, '#7FD0F5'), (1, '#2F8FD0')])))
    for i in range(6):
        p.add(rect(p.rng.uniform(120, 700), 640 + i * 45, p.rng.uniform(80, 180), 6, 3, WHITE, opacity=0.35))
    # Lily pads and reeds.
    for x, y, r in [(180, 820, 50), (820, 700, 44), (760, 860, 36)]:
        p.add(path('M%s %s A%s %s 0 1 1 %s %sL%s %sZ' % tuple(num(v) for v in (
            x + r, y, r, r * 0.45, x + r * 0.7, y - r * 0.3, x, y)), '#4CBF5A'))
        p.add(flower(x + r * 0.2, y - 8, 10, '#FF9CC8', '#FFE27A'))
    for x in (900, 930, 960, 60, 90):
        p.add(rect(x - 4, 560 + (x % 7) * 5, 8, 180, 4, '#5FAE4A'))
        p.add(rect(x - 10, 540 + (x % 7) * 5, 20, 60, 10, '#8A5A32'))
    # Mother duck and ducklings, with ripples.
    def duck(x, y, k, body, wing, flip=False):
        items = side_bird(p, body, body, wing, beak='#FF9A1F', legs='#FF9A1F', leg_len=0, blush=True)
        return [ellipse(x, y, 120 * k, 18 * k, WHITE, opacity=0.3), place(items[1:], x, y + 40 * k, k, flip=flip)]
    p.add(focus_light(p, 480, 700, 280, '#FFFFFF', 0.35))
    p.add(duck(430, 720, 1.3, '#FFFFFF', '#E6E6EE'))
    for i, x in enumerate((620, 720, 810)):
        p.add(duck(x, 740 + i * 10, 0.55, '#FFD23F', '#F5B822'))


def s1_sheep(p):
    day_meadow(p, 580, sun_at=(160, 180))
    p.add(hill(p, 700, 30, 0.9, '#7ED46C', '#46AE55'))
    for x, y in ((800, 600), (880, 620), (140, 640)):
        p.add(g(fluffy(p, x, y, 40), opacity=0.9))
    p.add(focus_light(p, 480, 640, 330, '#FFFFFF', 0.45))
    # Sheep: fluffy cloud body on stick legs.
    cx, base = 480, 860
    p.add(ground(p, cx, base, 220, 24, 0.35))
    for dx in (-120, -60, 70, 130):
        p.add(rect(cx + dx - 14, base - 120, 28, 120, 12, '#3B2A3A'))
    p.add(fluffy(p, cx, base - 190, 150))
    hx, hy = cx + 170, base - 250
    p.add(ellipse(hx - 70, hy - 10, 40, 18, '#3B2A3A', transform='rotate(-30 %s %s)' % (num(hx - 70), num(hy - 10))))
    p.add(ellipse(hx + 60, hy - 10, 40, 18, '#3B2A3A', transform='rotate(30 %s %s)' % (num(hx + 60), num(hy - 10))))
    p.add(ellipse(hx, hy, 70, 84, p.lin([(0, '#5A4A5A'), (1, '#3B2A3A')])))
    p.add(fluffy(p, hx, hy - 70, 48))
    p.add(eye(hx - 25, hy, 10, WHITE, shine=False))
    p.add(eye(hx + 25, hy, 10, WHITE, shine=False))
    p.add(circle(hx - 25, hy + 2, 5, INK))
    p.add(circle(hx + 25, hy + 2, 5, INK))
    p.add(cheek(hx - 40, hy + 35, 14))
    p.add(cheek(hx + 40, hy + 35, 14))
    p.add(meadow_flowers(p, 40, 880, 990, ['#FFFFFF', '#FFE27A', '#FF9CC8', '#B695E3'], 8, 15))


def fluffy(p, cx, cy, r):
    out = [soft(p, ellipse(cx + 10, cy + 20, r * 1.3, r * 0.85, '#3A4A6A'), 14, 0.25)]
    for k in range(12):
        a = k * 30
        x, y = cx + r * 1.05 * math.cos(math.radians(a)), cy + r * 0.7 * math.sin(math.radians(a))
        out.append(circle(x, y, r * 0.42, '#F4F1EC'))
    out.append(ellipse(cx, cy, r * 1.1, r * 0.75, p.rad([(0, '#FFFFFF'), (1, '#E8E2DA')], cx=0.4, cy=0.3, r=0.8)))
    for k in range(7):
        a = 200 + k * 22
        x, y = cx + r * 0.8 * math.cos(math.radians(a)), cy + r * 0.5 * math.sin(math.radians(a))
        out.append(circle(x, y, r * 0.3, '#FFFFFF'))
    return out


def s1_picnic(p):
    day_meadow(p, 520, sun_at=(840, 150))
    p.add(tree_round(p, 150, 560, 90, '#45B058'))
    # Checkered blanket in perspective.
    tl, tr_, br, bl = (140, 640), (860, 640), (1040, 990), (-40, 990)
    n = 8
    for i in range(n):
        for j in range(n):
            def at(u, v):
                x0 = tl[0] + (bl[0] - tl[0]) * v
                x1 = tr_[0] + (br[0] - tr_[0]) * v
                return (x0 + (x1 - x0) * u, tl[1] + (bl[1] - tl[1]) * v)
            v0, v1 = (j / n) ** 1.1, ((j + 1) / n) ** 1.1
            quad = [at(i / n, v0), at((i + 1) / n, v0), at((i + 1) / n, v1), at(i / n, v1)]
            p.add(path(pts_d(quad), '#F2494F' if (i + j) % 2 else '#FFF6EC'))
    p.add(focus_light(p, 500, 620, 330, '#FFFFFF', 0.35))
    # Basket.
    cx, base = 480, 820
    p.add(ground(p, cx, base, 200, 24, 0.4))
    p.add(path('M%s %s A170 170 0 0 1 %s %s' % (num(cx - 170), num(base - 200), num(cx + 170), num(base - 200)),
               'none', stroke='#A8683A', stroke_width=26))
    p.add(path('M%s %s L%s %s L%s %s L%s %sZ' % tuple(num(v) for v in (
        cx - 200, base - 210, cx + 200, base - 210, cx + 160, base, cx - 160, base)),
        p.lin([(0, '#E0A050'), (1, '#A8683A')])))
    for k in range(5):
        p.add(rect(cx - 190 + k * 6, base - 170 + k * 36, 380 - k * 12, 8, 4, '#8A5A32', opacity=0.6))
    for k in range(9):
        x = cx - 170 + k * 42
        p.add(rect(x, base - 205, 6, 200, 3, '#8A5A32', opacity=0.4))
    p.add(path('M%s %s Q%s %s %s %s L%s %sZ' % tuple(num(v) for v in (
        cx - 200, base - 215, cx - 100, base - 290, cx + 10, base - 215, cx - 50, base - 150)), '#FFFFFF'))
    p.add(fruit(p, 'apple', cx + 80, base - 205, 50))
    p.add(fruit(p, 'banana', cx + 10, base - 215, 40))
    p.add(rect(cx + 120, base - 330, 50, 120, 18, p.lin([(0, '#B9F0FF'), (1, '#6EC6FF')], 0, 0, 1, 0)))
    p.add(rect(cx + 130, base - 350, 30, 30, 6, '#F2494F'))
    # Cupcakes and a lemonade glass.
    for x, y, c in ((220, 900, '#FF9CC8'), (770, 900, '#B695E3')):
        p.add(ground(p, x, y, 60, 10, 0.3))
        p.add(path('M%s %s L%s %s L%s %s L%s %sZ' % tuple(num(v) for v in (x - 50, y - 70, x + 50, y - 70, x + 38, y,
                                                                         x - 38, y)), '#FFD23F'))
        p.add(circle(x, y - 95, 52, c))
        p.add(circle(x, y - 145, 16, '#F2494F'))
    p.add(ground(p, 640, 930, 50, 10, 0.3))
    p.add(path('M595 800 L685 800 L672 930 L608 930Z', '#FFF3B0', opacity=0.85))
    p.add(rect(620, 780, 12, 80, 4, '#FF7884', transform='rotate(15 626 820)'))
    p.add(circle(670, 805, 20, '#FFE27A'))


def s1_rooster(p):
    day_meadow(p, 600, sky_stops=[(0, '#FFB88A'), (0.45, '#FFE0B0'), (1, '#FFF4D8')], sun_at=(760, 330))
    p.add(hill(p, 700, 20, 2.2, '#8ED879', '#5FBF62'))
    p.add(tree_round(p, 120, 700, 70, '#4FB85A'))
    # Fence the rooster stands on, crowing at sunrise.
    for i in range(12):
        p.add(rect(10 + i * 88, 700, 26, 300, 8, p.lin([(0, '#C98A50'), (1, '#8A5A32')], 0, 0, 1, 0)))
    p.add(rect(0, 720, 1000, 28, 8, '#A8703E'))
    p.add(rect(0, 840, 1000, 28, 8, '#A8703E'))
    p.add(focus_light(p, 480, 480, 330, '#FFF6D0', 0.45))
    p.add(place(side_bird(p, '#FFF6EC', '#FFF6EC', '#F5A524', beak='#FFB627', crest='#F2494F', tail='#2E7A5A',
                          legs='#FFB627', leg_len=60, beak_len=44, beak_h=20), 470, 722, 2.1))
    p.add(path('M610 330 q30 -10 50 -40 M620 360 q40 0 70 -20 M615 395 q40 10 66 0', 'none', stroke=WHITE,
               stroke_width=8, stroke_linecap='round', opacity=0.9))
    p.add(meadow_flowers(p, 24, 900, 995, ['#FFFFFF', '#FFE27A', '#FF9CC8'], 9, 15))


from picture_scenes_sea import SET2  # noqa: E402
from picture_scenes_snow import SET3  # noqa: E402
from picture_scenes_night import SET4  # noqa: E402

CATALOGUE = {
    1: [('fox in a meadow', s1_fox), ('red barn and silo', s1_barn), ('hot air balloons', s1_balloons),
        ('fruit bowl by the window', s1_fruit_bowl), ('sunflower field', s1_sunflowers), ('ladybug on a leaf', s1_ladybug),
        ('bunny with carrots', s1_bunny), ('cottage with a garden', s1_cottage), ('windmill and tulips', s1_windmill),
        ('blue butterfly', s1_butterfly), ('teapot and cup', s1_teapot), ('hedgehog in autumn leaves', s1_hedgehog),
        ('bees and a hanging hive', s1_beehive), ('rainbow over a lake', s1_rainbow), ('fawn in a forest clearing', s1_deer),
        ('tree house', s1_treehouse), ('duck family on a pond', s1_ducks), ('sheep on the hill', s1_sheep),
        ('picnic basket', s1_picnic), ('rooster at sunrise', s1_rooster)],
    2: SET2,
    3: SET3,
    4: SET4,
}
