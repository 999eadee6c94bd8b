"""Level map pictures: one tall tile per progress slot plus its shape mask.

The map screen stacks several sections that all show the same picture, so a
tile repeats seamlessly from top to bottom: the winding path leaves the top
edge where it enters at the bottom, the land's coastline is periodic, and
every decoration near an edge is drawn again one tile height away. Ten level
stops lie on the path per tile (stops(), bottom to top), so eight sections
carry the 80 levels.

build() returns two SVG texts: the colour picture (with the sea or sky that
lies outside the land shape painted in, so the picture also works unmasked)
and the mask (white land on transparent).
"""
import math
import random

from picture_kit import (WHITE, Pic, circle, closed_smooth_d, dark, ellipse, flower, g, glow, ground, light, num,
                         path, pine, polar, pts_d, rect, sparkle_d, tree_round)

MAP_W, MAP_H = 1080, 2160
STOPS_PER_TILE = 10
PATH_AMP = 300


def path_x(y):
    t = (MAP_H - y) / MAP_H
    return MAP_W / 2 + PATH_AMP * math.sin(2 * math.pi * t)


def stops():
    """Level stop centres in tile pixels, first level at the bottom."""
    out = []
    for i in range(STOPS_PER_TILE):
        y = MAP_H - (i + 0.5) * MAP_H / STOPS_PER_TILE
        out.append((path_x(y), y))
    return out


def edge_x(y, side, look):
    """Coastline of the land band; periodic in y so the tile repeats."""
    t = y / MAP_H
    base, a1, a2, k1, k2 = look['edge']
    wob = a1 * math.sin(2 * math.pi * k1 * t + (0.7 if side > 0 else 2.1)) + a2 * math.sin(
        2 * math.pi * k2 * t + (1.9 if side > 0 else 0.4))
    inset = base + wob
    return MAP_W - inset if side > 0 else inset


def band_d(look, margin=0.0):
    n = 96
    left = [(edge_x(MAP_H * i / n, -1, look) + margin, MAP_H * i / n) for i in range(n + 1)]
    right = [(edge_x(MAP_H * i / n, 1, look) - margin, MAP_H * i / n) for i in range(n + 1)]
    pts = [(left[0][0], -40)] + left + [(left[-1][0], MAP_H + 40), (right[-1][0], MAP_H + 40)] + right[::-1] + \
        [(right[0][0], -40)]
    return pts_d(pts)


def road_d():
    pts = [(path_x(y), y) for y in range(-60, MAP_H + 61, 20)]
    return 'M' + ' L'.join('%s %s' % (num(x), num(y)) for x, y in pts)


def near_road(x, y, clear):
    return abs(x - path_x(y % MAP_H)) < clear


# --------------------------------------------------------------------------- decorations per land


def deco_meadow(p, x, y, s):
    kind = p.rng.random()
    if kind < 0.45:
        return tree_round(p, x, y, 40 * s, p.rng.choice(['#4FB85A', '#3FAE55', '#5ACB64']))
    if kind < 0.8:
        return [flower(x + p.rng.uniform(-30, 30), y + p.rng.uniform(-20, 20), 8 * s,
                       p.rng.choice(['#FFFFFF', '#FF9CC8', '#FFE27A', '#FF7884'])) for _ in range(5)]
    return [ground(p, x, y, 40 * s, 8 * s, 0.25), ellipse(x, y - 14 * s, 40 * s, 26 * s, '#9AA0B8'),
            ellipse(x - 10 * s, y - 22 * s, 18 * s, 8 * s, WHITE, opacity=0.35)]


def deco_beach(p, x, y, s):
    kind = p.rng.random()
    if kind < 0.4:
        from picture_scenes_sea import palm
        return palm(p, x, y, 150 * s, p.rng.uniform(-10, 10))
    if kind < 0.7:
        from picture_scenes_sea import shell
        return shell(p, x, y, 18 * s, p.rng.choice(['#FFC9D6', '#FFE0A0', '#FFFFFF']))
    if kind < 0.85:
        from picture_kit import star_d
        return [path(star_d(x, y, 5, 20 * s, 9 * s, p.rng.uniform(0, 70)), '#FF8A6A', stroke='#FF8A6A',
                     stroke_width=5 * s, stroke_linejoin='round')]
    return [ellipse(x, y, 70 * s, 36 * s, '#7EE0F0'), ellipse(x, y, 70 * s, 36 * s, 'none', stroke=WHITE,
                                                              stroke_width=5, opacity=0.7)]


def deco_snow(p, x, y, s):
    kind = p.rng.random()
    if kind < 0.6:
        return [ground(p, x, y, 34 * s, 8 * s, 0.25)] + pine(p, x, y, 120 * s, p.rng.choice(['#2E5A7A', '#24477A']),
                                                             snow='#FFFFFF')
    if kind < 0.8:
        return [ellipse(x, y, 80 * s, 34 * s, '#A8D8F5'), ellipse(x - 20 * s, y - 6 * s, 40 * s, 8 * s, WHITE,
                                                                  opacity=0.6)]
    return [ground(p, x, y, 40 * s, 8 * s, 0.25), ellipse(x, y - 12 * s, 42 * s, 26 * s, '#8A96C0'),
            ellipse(x, y - 26 * s, 36 * s, 12 * s, WHITE)]


def deco_crystal(p, x, y, s):
    kind = p.rng.random()
    if kind < 0.45:
        from picture_scenes_night import crystal
        out = []
        for dx, h, lean in ((-18, 70, -14), (16, 60, 12), (0, 100, 0)):
            out += crystal(p, x + dx * s, y, h * s, 30 * s, p.rng.choice(['#7AE8FF', '#FF8AD8', '#B07CFF']), lean * s)
        return out
    if kind < 0.8:
        from picture_scenes import mushroom
        c = p.rng.choice(['#3AD8E8', '#FF6AD0', '#8A6AFF'])
        return mushroom(p, x, y, 28 * s, c, stem='#E8E0FF', glow_col=light(c, 0.3))
    return [glow(p, x, y, 30 * s, '#FFF27A', 0.6), circle(x, y, 4 * s, '#FFFBD0'),
            path(sparkle_d(x + 30 * s, y - 30 * s, 12 * s, 0.15), WHITE)]


LOOKS = {
    # ground top/bottom, outside fill, rim, road, road edge, dash, decorations, edge (inset, a1, a2, k1, k2)
    1: dict(ground=('#8EDB74', '#6CCB5F'), outside=('#5EC8F0', '#3AA8E0'), rim='#F5D99A', foam=WHITE,
            road='#FFE9B8', road_edge='#E0B870', dash='#FFFFFF', deco=deco_meadow, patches='#A6E68C',
            edge=(70, 26, 14, 3, 7)),
    2: dict(ground=('#FFE3A8', '#F5CE88'), outside=('#3ED0E8', '#1C9FD0'), rim='#FFF3D6', foam=WHITE,
            road='#E8B070', road_edge='#C98A50', dash='#FFF3D6', deco=deco_beach, patches='#FFEFC8',
            edge=(80, 34, 16, 2, 5)),
    3: dict(ground=('#F4F8FF', '#DCE6FA'), outside=('#2A3A8A', '#1A2466'), rim='#B8CCF0', foam='#E8F0FF',
            road='#A8C4EC', road_edge='#7A96D0', dash='#FFFFFF', deco=deco_snow, patches='#FFFFFF',
            edge=(66, 22, 18, 3, 8)),
    4: dict(ground=('#5A3A9A', '#3E2478'), outside=('#140A36', '#24124A'), rim='#B07CFF', foam='#E0C8FF',
            road='#8A6AD8', road_edge='#2A1660', dash='#FFE98A', deco=deco_crystal, patches='#6A4AAA',
            edge=(74, 28, 12, 2, 6)),
}


def build(set_no, seed):
    look = LOOKS[set_no]
    p = Pic(seed, MAP_W, MAP_H)
    top, bottom = look['outside']
    p.add(rect(0, 0, MAP_W, MAP_H, 0, p.lin([(0, top), (0.5, bottom), (1, top)])))
    if set_no in (3, 4):
        for _ in range(140):
            x = p.rng.choice([p.rng.uniform(0, 130), p.rng.uniform(950, MAP_W)])
            p.add(circle(x, p.rng.uniform(0, MAP_H), p.rng.uniform(1.5, 3.5), WHITE, opacity=0.8))
    else:
        for _ in range(40):
            x = p.rng.choice([p.rng.uniform(0, 110), p.rng.uniform(970, MAP_W)])
            p.add(rect(x, p.rng.uniform(0, MAP_H), p.rng.uniform(20, 50), 5, 2.5, WHITE, opacity=0.35))
    # Foam or glow just outside the coast, then the rim and the land.
    p.add(path(band_d(look, -16), look['foam'], opacity=0.55))
    p.add(path(band_d(look), look['rim']))
    g0, g1 = look['ground']
    p.add(path(band_d(look, 24), p.lin([(0, g0), (0.5, g1), (1, g0)])))
    # Soft patches of lighter ground, repeated across the seam.
    patches = []
    for _ in range(16):
        x, y, r = p.rng.uniform(150, 930), p.rng.uniform(0, MAP_H), p.rng.uniform(60, 140)
        for dy in (-MAP_H, 0, MAP_H):
            patches.append(ellipse(x, y + dy, r * 1.6, r, look['patches'], opacity=0.35))
    p.add(p.clip(g(patches, filter=p.blur(30)), band_d(look, 24)))
    # The road.
    road = road_d()
    p.add(g([path(road, 'none', stroke='#24124A', stroke_width=150, stroke_linecap='round')], filter=p.blur(14),
            opacity=0.18, transform='translate(0 12)'))
    p.add(path(road, 'none', stroke=look['road_edge'], stroke_width=148, stroke_linecap='round'))
    p.add(path(road, 'none', stroke=look['road'], stroke_width=124, stroke_linecap='round'))
    p.add(path(road, 'none', stroke=look['dash'], stroke_width=10, stroke_linecap='round', stroke_dasharray='26 34',
               opacity=0.7))
    # Pads under the level buttons.
    for x, y in stops():
        p.add(ellipse(x, y + 6, 92, 50, '#24124A', opacity=0.16))
        p.add(ellipse(x, y, 88, 46, light(look['road'], 0.25)))
        p.add(ellipse(x, y, 88, 46, 'none', stroke=look['road_edge'], stroke_width=6))
    # Decorations off the road, inside the land, sorted so lower ones overlap.
    items = []
    tries = 0
    while len(items) < 46 and tries < 3000:
        tries += 1
        y = p.rng.uniform(0, MAP_H)
        x = p.rng.uniform(edge_x(y, -1, look) + 70, edge_x(y, 1, look) - 70)
        if near_road(x, y, 150) or any(abs(x - a) < 90 and abs(y - b) < 90 for a, b, _, _ in items):
            continue
        items.append((x, y, p.rng.uniform(0.8, 1.3), p.rng.randrange(1 << 30)))
    deco = []
    main_rng = p.rng
    for x, y, s, item_seed in sorted(items, key=lambda it: it[1]):
        for dy in (-MAP_H, 0, MAP_H):
            if -200 < y + dy < MAP_H + 200:
                # Each copy across the seam must come out identical.
                p.rng = random.Random(item_seed)
                deco.append(g(look['deco'](p, x, y + dy, s)))
    p.rng = main_rng
    p.add(p.clip(deco, band_d(look, 10)))
    colour = p.xml(MAP_W, MAP_H)

    m = Pic(seed, MAP_W, MAP_H)
    m.add(path(band_d(look, 8), WHITE))
    return colour, m.xml(MAP_W, MAP_H)
