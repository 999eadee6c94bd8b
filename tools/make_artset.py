#!/usr/bin/env python3
"""Generates the art set: portrait scene pictures with their depth maps and
the sprites of the live effect.

Writes
  assets/set/0.jpg ... 3.jpg        the scenes (1080 x 1920, JPEG)
  assets/set/0map.png ... 3map.png  their depth maps (540 x 960, grey:
                                    black = far, white = near; red is read)
  assets/sprites/artset/*.svg       the sprites of the live effects (clouds, glints,
                                    the lighthouse's beam, gulls, the balloons,
                                    twinkles, a shooting star, aurora veils)
  assets/sprites/ui/icon_arrow_*.svg, icon_artset.svg   the viewer's icons
The output is committed; run this again after changing a drawing.

Each scene is a stack of layers, far to near, each with the depth its
pixels get (a constant, or a top-to-bottom ramp for ground that recedes).
The colour picture draws every layer; the depth map draws each layer's
silhouette filled with its depth, so a near layer covers the far ones
exactly where it covers them in the picture. The map is blurred a little so
the tilt bends the picture smoothly at the layer edges.

    python3 tools/make_artset.py            # everything
    python3 tools/make_artset.py --scene 2  # one scene

Needs rsvg-convert (librsvg2-bin) and convert (imagemagick).
"""
import argparse
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artlib import Svg, circle, dark, ellipse, g, light, num, path, pts_d, rect, sparkle_d, validate  # noqa: E402
from picture_kit import (Pic, aurora, cloud, glow, hill, meadow_flowers, moon, mountains, pine,  # noqa: E402
                         ridge_d, sea, stars, sun, tree_round, vignette, wave_pts, grass_tufts)

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, 'assets', 'set')
SPRITES = os.path.join(ROOT, 'assets', 'sprites', 'artset')
W, H = 1000, 1778              # drawing space, 9:16
OUT_W, OUT_H = 1080, 1920
MAP_W, MAP_H = 540, 960
JPEG_QUALITY = 86


def flatten(items):
    if isinstance(items, (list, tuple)):
        for it in items:
            yield from flatten(it)
    elif items:
        yield items


class Layer:
    """Drawn parts at one depth (or a top-to-bottom depth ramp).

    A layer with a `live` sprite name is left out of the colour picture and
    written as that sprite instead, cut to `box` (x, y, w, h in drawing
    space): the scene's live effect draws and moves it. Its silhouette stays
    in the depth map, so it still floats at its depth when tilted.
    """

    def __init__(self, items, depth, depth_bottom=None, live=None, box=None):
        self.items = list(flatten(items))
        self.top = depth
        self.bottom = depth if depth_bottom is None else depth_bottom
        self.live, self.box = live, box


# --------------------------------------------------------------------------- scenes


def scene_lake(p):
    """Mirror lake at dawn under snowy peaks; the lake shimmers and clouds drift (live)."""
    horizon = 930
    return [
        Layer([rect(0, 0, W, H, 0, p.lin([(0, '#5B6FD8'), (0.3, '#9B8CE8'), (0.5, '#FFB4A2'), (0.56, '#FFD9A8')])),
               sun(p, 640, 720, 70)], 0.0),
        Layer(mountains(p, horizon, [(120, 330), (360, 470), (620, 390), (880, 520)], '#7F86D6', '#FFFFFF',
                        snow='#FFF4F0', bottom=horizon + 2), 0.22),
        Layer([path(ridge_d(wave_pts(horizon - 40, 22, 9, 0.7), horizon + 4), '#3E5AA8')] +
              [pine(p, x, horizon + 2, h, '#2E4C8F') for x, h in
               [(40, 150), (95, 190), (150, 140), (760, 170), (820, 210), (880, 160), (950, 190)]], 0.35),
        Layer(sea(p, horizon, '#C7B8F0', '#5C74C9', lines=0, h=1390) +
              [rect(0, horizon, W, 40, 0, p.lin([(0, '#FFFFFF', 0.35), (1, '#FFFFFF', 0)]))], 0.35, 0.62),
        Layer([path(ridge_d(wave_pts(1330, 30, 7, 2.2), H), p.lin([(0, '#7DCB6B'), (1, '#2F8A4A')])),
               ] + cabin(p, 250, 1360) + [tree_round(p, 90, 1400, 70, '#4CBF5A')], 0.66, 0.8),
        Layer([path(ridge_d(wave_pts(1560, 40, 6, 0.4), H), p.lin([(0, '#4FAF57'), (1, '#1E6B39')]))] +
              meadow_flowers(p, 46, 1600, 1760, ['#FF7884', '#FFD23F', '#FFFFFF', '#B695E3'], 8, 18) +
              grass_tufts(p, 24, 1580, 1770, '#1E6B39'), 0.85, 1.0),
    ]


def cabin(p, x, y):
    """A small red cabin with a lit window, standing on (x, y)."""
    return [ellipse(x, y + 6, 120, 16, '#1E4A2E', opacity=0.35),
            rect(x - 95, y - 110, 190, 115, 6, p.lin([(0, '#E8645A'), (1, '#B8463F')])),
            path(pts_d([(x - 115, y - 105), (x, y - 190), (x + 115, y - 105)]), '#5A3A6B'),
            rect(x - 25, y - 70, 50, 75, 4, '#6B3A2A'),
            rect(x + 40, y - 85, 36, 34, 4, '#FFE27A'), rect(x - 78, y - 85, 36, 34, 4, '#FFE27A'),
            rect(x + 45, y - 215, 22, 55, 3, '#7A4A5A')]


def scene_lighthouse(p):
    """Lighthouse on a cliff over a sunset cove; the beam sweeps and gulls glide (live)."""
    horizon = 1000
    return [
        Layer([rect(0, 0, W, H, 0, p.lin([(0, '#3B2A8A'), (0.35, '#B5479E'), (0.52, '#FF8A5C'), (0.58, '#FFC56B')])),
               sun(p, 330, 930, 95, core='#FFF1C2', rim='#FFB347', halo='#FFC98A'),
               cloud(p, 200, 520, 300, '#FFB6C8', 0.7), cloud(p, 760, 380, 360, '#F7A1C4', 0.6),
               cloud(p, 520, 700, 220, '#FFD0B0', 0.6), glow(p, 800, 580, 150, '#FFF0A0', 0.55)], 0.0),
        Layer([path(ridge_d(wave_pts(horizon - 30, 26, 5, 1.3, x0=560, x1=900), horizon + 2), '#6A3D8F')], 0.2),
        Layer(sea(p, horizon, '#FF9F7A', '#3C4FA8', lines=7, line_col='#FFE0B0', h=H) +
              [rect(330 - 60 - 10 * i, horizon + 20 + i * 45, 120 + 20 * i, 8, 4, '#FFE7A8',
                    opacity='%.2f' % (0.8 - 0.06 * i)) for i in range(10)], 0.2, 0.7),
        Layer(cliff(p) + lighthouse(p, 800, 1050), 0.75, 0.95),
        Layer([path(ridge_d(wave_pts(1640, 30, 5, 2.0), H), p.lin([(0, '#4C3A6B'), (1, '#241A3E')]))] +
              grass_tufts(p, 18, 1640, 1770, '#3A2C55'), 1.0),
    ]


def cliff(p):
    d = pts_d([(W + 60, 1040), (640, 1060), (560, 1180), (520, 1420), (470, 1600), (430, H + 20), (W + 60, H + 20)])
    return [path(d, p.lin([(0, '#7A5A8A'), (1, '#3E2E5A')], 0, 0, 1, 1)),
            path(pts_d([(W + 60, 1030), (630, 1050), (650, 1090), (W + 60, 1085)]), '#4FAF57')]


def lighthouse(p, x, base):
    out = []
    body = pts_d([(x - 55, base), (x - 38, base - 400), (x + 38, base - 400), (x + 55, base)])
    out.append(path(body, '#FFF8EC'))
    for k in range(3):
        y0 = base - 60 - k * 120
        out.append(path(pts_d([(x - 52 + k * 5, y0), (x - 48 + k * 5, y0 - 55), (x + 48 - k * 5, y0 - 55),
                               (x + 52 - k * 5, y0)]), '#F2494F'))
    out += [rect(x - 50, base - 420, 100, 22, 4, '#3B2A5A'), rect(x - 32, base - 480, 64, 62, 8, '#FFE27A'),
            path(pts_d([(x - 44, base - 478), (x, base - 530), (x + 44, base - 478)]), '#F2494F'),
            rect(x - 18, base - 60, 36, 60, 10, '#3B2A5A')]
    return out


def scene_balloons(p):
    """Hot air balloons over rolling hills on a bright morning; the balloons sway (live)."""
    return [
        Layer([rect(0, 0, W, H, 0, p.lin([(0, '#4FA3F0'), (0.6, '#BFE6FF'), (1, '#E8F6FF')])),
               sun(p, 820, 260, 80), cloud(p, 250, 420, 280, '#FFFFFF', 0.9),
               cloud(p, 700, 640, 220, '#FFFFFF', 0.85)], 0.0),
        balloon_layer(p, 'balloon_far', 250, 760, 60, '#B695E3', '#FFFFFF', 0.12),
        Layer([hill(p, 1060, 40, 0.6, '#A9D98F', '#7FBF6E', 7, H)], 0.25),
        Layer([hill(p, 1190, 55, 2.1, '#7FCB6B', '#4FAF57', 6, H)] +
              [tree_round(p, x, 1230 + 20 * (x % 3), 34, '#3E9E52') for x in (140, 190, 610, 660, 700)], 0.42),
        balloon_layer(p, 'balloon_mid', 700, 560, 120, '#FF7884', '#FFD23F', 0.5),
        Layer([hill(p, 1380, 60, 4.0, '#5CBF5A', '#2F8A4A', 6, H)] + [barn(p, 760, 1420)], 0.62, 0.75),
        balloon_layer(p, 'balloon_near', 330, 1000, 190, '#2F9BEA', '#FFFFFF', 0.8),
        Layer([path(ridge_d(wave_pts(1620, 35, 6, 1.1), H), p.lin([(0, '#3FA04D'), (1, '#1E6B39')]))] +
              meadow_flowers(p, 40, 1650, 1760, ['#FFD23F', '#FFFFFF', '#FF9A1F'], 8, 16), 0.9, 1.0),
    ]


def balloon_layer(p, name, x, y, r, col, stripe, depth):
    """A balloon the live effect sways: a sprite of its own, a silhouette in the depth map."""
    box = (x - r * 1.4, y - r * 1.15, r * 2.8, r * 3.1)
    return Layer([balloon(p, x, y, r, col, stripe)], depth, live=name, box=box)


def balloon(p, x, y, r, col, stripe):
    out = [path('M%.1f %.1fC%.1f %.1f %.1f %.1f %.1f %.1fC%.1f %.1f %.1f %.1f %.1f %.1fZ' % (
        x, y + r * 1.25, x - r * 1.35, y + r * 0.35, x - r * 1.05, y - r * 1.1, x, y - r * 1.1,
        x + r * 1.05, y - r * 1.1, x + r * 1.35, y + r * 0.35, x, y + r * 1.25),
        p.rad([(0, light(col, 0.25)), (1, dark(col, 0.2))], cx=0.35, cy=0.3, r=0.8))]
    for dx in (-0.45, 0.45):
        out.append(ellipse(x + dx * r * 0.8, y, r * 0.16, r * 1.05, stripe, opacity=0.85))
    out += [path(pts_d([(x - r * 0.3, y + r * 1.2), (x - r * 0.2, y + r * 1.55), (x + r * 0.2, y + r * 1.55),
                        (x + r * 0.3, y + r * 1.2)]), '#8A5A32', opacity=0.6),
            rect(x - r * 0.22, y + r * 1.55, r * 0.44, r * 0.32, r * 0.06, '#8A5A32'),
            ellipse(x - r * 0.35, y - r * 0.55, r * 0.25, r * 0.16, '#FFFFFF', opacity=0.35)]
    return g(out)


def barn(p, x, y):
    return g([ellipse(x, y + 4, 110, 14, '#1E4A2E', opacity=0.3),
              rect(x - 80, y - 100, 160, 104, 4, '#E8453C'),
              path(pts_d([(x - 95, y - 95), (x - 60, y - 160), (x + 60, y - 160), (x + 95, y - 95)]), '#7A2E3A'),
              rect(x - 28, y - 62, 56, 66, 3, '#FFF8EC'), path(pts_d([(x - 28, y - 62), (x + 28, y + 4)], False),
                                                               'none', stroke='#E8453C', stroke_width=6)])


def scene_aurora(p):
    """Aurora over a snowy pine forest under the moon; the lights shimmer, stars twinkle (live)."""
    return [
        Layer([rect(0, 0, W, H, 0, p.lin([(0, '#0E0B3A'), (0.5, '#1D2A6B'), (0.62, '#2F4C8F')]))] +
              stars(p, 160, 900) + aurora(p, 240, 60, ['#3FE0B0', '#7B6CF0', '#E070D0'], height=360) +
              moon(p, 770, 300, 60, phase=0.45), 0.0),
        Layer(mountains(p, 1000, [(150, 300), (420, 430), (700, 340), (930, 450)], '#4A5FA8', '#C8D8FF',
                        snow='#EAF2FF', snow_k=0.35, bottom=1004), 0.2),
        Layer([path(ridge_d(wave_pts(1010, 20, 9, 1.9), 1420), p.lin([(0, '#DDE8FF'), (1, '#C3D3F5')]))] +
              [pine(p, 30 + 62 * i + (i * 37) % 23, 1040 + (i * 53) % 30, 150 + (i * 41) % 60, '#24406F', '#F2F7FF')
               for i in range(16)], 0.4, 0.5),
        Layer([path(ridge_d(wave_pts(1260, 35, 6, 0.3), H), p.lin([(0, '#F2F7FF'), (1, '#B9CBF0')]))] +
              [glow(p, 520, 1330, 110, '#FFD98A', 0.5)] + igloo(p, 520, 1350), 0.6, 0.8),
        Layer([pine(p, 90, 1790, 520, '#1B3358', '#F2F7FF'), pine(p, 930, 1790, 600, '#1B3358', '#F2F7FF'),
               path(ridge_d(wave_pts(1680, 30, 5, 2.6), H), '#FFFFFF')], 1.0),
    ]


def igloo(p, x, y):
    return [ellipse(x, y + 6, 150, 20, '#8FA5D8', opacity=0.5),
            path('M%d %dA130 120 0 0 1 %d %dZ' % (x - 130, y, x + 130, y), p.lin([(0, '#FFFFFF'), (1, '#C9D8F5')])),
            path('M%d %dA42 50 0 0 1 %d %dZ' % (x - 42, y, x + 42, y), '#FFB84D'),
            path('M%d %dA130 120 0 0 1 %d %d' % (x - 130, y - 40, x + 130, y - 40), 'none', stroke='#B9CBF0',
                 stroke_width=4, opacity=0.7)]


SCENES = [scene_lake, scene_lighthouse, scene_balloons, scene_aurora]


# --------------------------------------------------------------------------- output


def run(cmd):
    subprocess.run(cmd, check=True)


def colour_svg(p, layers):
    body = ''.join(g(layer.items) for layer in layers if not layer.live)
    body += vignette(p, alpha=0.22)
    return head(OUT_W, OUT_H) + '<defs>%s</defs>' % ''.join(p.s.defs) + body + '</svg>\n'


def depth_svg(p, layers):
    defs = list(p.s.defs)
    defs.append('<filter id="white" x="0" y="0" width="100%" height="100%" color-interpolation-filters="sRGB">'
                '<feColorMatrix type="matrix" values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 0 1 0"/></filter>')
    defs.append('<filter id="soften" x="0" y="0" width="100%" height="100%"><feGaussianBlur stdDeviation="30"/>'
                '</filter>')
    body = [rect(-20, -20, W + 40, H + 40, 0, '#000000')]
    for k, layer in enumerate(layers):
        ys = [y for y in coords_y(layer.items)] or [0, H]
        y0, y1 = min(ys), max(ys)
        grey = lambda d: '#%02x%02x%02x' % ((round(d * 255),) * 3)  # noqa: E731
        defs.append('<linearGradient id="dg%d" gradientUnits="userSpaceOnUse" x1="0" y1="%.1f" x2="0" y2="%.1f">'
                    '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>' % (
                        k, y0, max(y1, y0 + 1), grey(layer.top), grey(layer.bottom)))
        defs.append('<mask id="dm%d" maskUnits="userSpaceOnUse" x="-100" y="-100" width="%d" height="%d">'
                    '<g filter="url(#white)">%s</g></mask>' % (k, W + 200, H + 200, ''.join(layer.items)))
        body.append('<rect x="-20" y="-20" width="%d" height="%d" fill="url(#dg%d)" mask="url(#dm%d)"/>' % (
            W + 40, H + 40, k, k))
    return (head(MAP_W, MAP_H) + '<defs>%s</defs>' % ''.join(defs) + '<g filter="url(#soften)">' + ''.join(body) +
            '</g></svg>\n')


def coords_y(items):
    """The vertical extent a layer's drawing spans, for its depth ramp."""
    import re
    text = ''.join(items)
    for m in re.finditer(r'\b(?:y|cy)="(-?[\d.]+)"', text):
        yield float(m.group(1))
    for m in re.finditer(r'd="([^"]+)"', text):
        nums = [float(v) for v in re.findall(r'-?\d+(?:\.\d+)?', m.group(1))]
        for v in nums[1::2]:
            if -100 <= v <= H + 100:
                yield v


def head(w, h):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d" '
            'preserveAspectRatio="none">' % (w, h, W, H))


def make_scene(n, tmp):
    p = Pic(7000 + n, W, H)
    layers = SCENES[n](p)
    colour = os.path.join(tmp, '%d.svg' % n)
    depth = os.path.join(tmp, '%dmap.svg' % n)
    with open(colour, 'w') as f:
        f.write(colour_svg(p, layers))
    with open(depth, 'w') as f:
        f.write(depth_svg(p, layers))
    png = os.path.join(tmp, '%d.png' % n)
    run(['rsvg-convert', '-w', str(OUT_W), '-h', str(OUT_H), '-o', png, colour])
    run(['convert', png, '-background', '#000000', '-flatten', '-quality', str(JPEG_QUALITY), '-strip',
         os.path.join(OUT, '%d.jpg' % n)])
    dpng = os.path.join(tmp, '%dmap.png' % n)
    run(['rsvg-convert', '-w', str(MAP_W), '-h', str(MAP_H), '-o', dpng, depth])
    run(['convert', dpng, '-background', '#000000', '-flatten', '-colorspace', 'Gray', '-strip',
         os.path.join(OUT, '%dmap.png' % n)])
    for layer in layers:
        if layer.live:
            write_sprite(layer.live + '.svg', live_sprite(p, layer))
    print('scene %d: %s' % (n, SCENES[n].__doc__.splitlines()[0]))


def live_sprite(p, layer):
    """A live layer's parts as a sprite: its box of the drawing at 1.08 pixels a unit (the picture's scale)."""
    import re
    x, y, w, h = layer.box
    k = OUT_W / W
    body = ''.join(layer.items)
    used = set(re.findall(r'url\(#([^)]+)\)', body))
    defs = [d for d in p.s.defs if re.search(r'id="([^"]+)"', d).group(1) in used]
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %s %s">' % (
        round(w * k), round(h * k), num(w), num(h)) + '<defs>%s</defs>' % ''.join(defs) +
        '<g transform="translate(%s %s)">%s</g></svg>\n' % (num(-x), num(-y), body))


def write_sprite(name, text):
    validate(text, name)
    os.makedirs(SPRITES, exist_ok=True)
    with open(os.path.join(SPRITES, name), 'w') as f:
        f.write(text)


# --------------------------------------------------------------------------- live sprites (nanosvg rules)


def sprite_cloud(w, h, lobes, shade):
    s = Svg(w, h)
    body = s.lin([(0, '#FFFFFF'), (1, '#F1ECFF')])
    for cx, cy, r in lobes:
        s.add(circle(cx, cy + 8, r, shade, opacity=0.35))
    for cx, cy, r in lobes:
        s.add(circle(cx, cy, r, body))
    s.add(ellipse(w * 0.42, h * 0.38, w * 0.18, h * 0.1, '#FFFFFF', opacity=0.6))
    return s.xml()


def sprite_glint():
    s = Svg(160, 24)
    s.add(ellipse(80, 12, 78, 10, s.rad([(0, '#FFFFFF', 0.9), (0.6, '#FFF3D6', 0.45), (1, '#FFF3D6', 0)])))
    return s.xml()


def sprite_beam():
    """The lighthouse's beam: a cone of light from its left end, fading with distance."""
    s = Svg(720, 160)
    fade = s.lin([(0, '#FFF6D0', 0.85), (0.35, '#FFE9A8', 0.45), (1, '#FFE9A8', 0)], x1=0, y1=0, x2=1, y2=0)
    s.add(path(pts_d([(0, 74), (720, 0), (720, 160), (0, 86)]), fade))
    core = s.lin([(0, '#FFFFFF', 0.8), (0.5, '#FFFFFF', 0.15), (1, '#FFFFFF', 0)], x1=0, y1=0, x2=1, y2=0)
    s.add(path(pts_d([(0, 77), (720, 50), (720, 110), (0, 83)]), core))
    return s.xml()


def sprite_flash():
    """A round soft light, white so it can be tinted (the lamp's flash, the igloo's glow)."""
    s = Svg(128, 128)
    s.add(circle(64, 64, 64, s.rad([(0, '#FFFFFF', 1), (0.2, '#FFFFFF', 0.75), (0.55, '#FFFFFF', 0.22),
                                    (1, '#FFFFFF', 0)])))
    return s.xml()


def sprite_gull():
    """A gliding gull seen from afar: two bent wings."""
    s = Svg(64, 28)
    s.add(path('M2 14Q14 2 30 16Q32 18 34 16Q50 2 62 14Q48 8 34 22Q32 24 30 22Q16 8 2 14Z', '#3B2A5A'))
    return s.xml()


def sprite_twinkle():
    """A star catching the eye: a four-point sparkle on a small halo."""
    s = Svg(48, 48)
    s.add(circle(24, 24, 16, s.rad([(0, '#FFFFFF', 0.7), (1, '#DDE8FF', 0)])))
    s.add(path(sparkle_d(24, 24, 23, 0.1), '#FFFFFF'))
    return s.xml()


def sprite_shooting_star():
    """A shooting star flying right: a bright head and a tail thinning out behind it."""
    s = Svg(320, 24)
    tail = s.lin([(0, '#DDE8FF', 0), (0.7, '#EAF2FF', 0.55), (1, '#FFFFFF', 1)], x1=0, y1=0, x2=1, y2=0)
    s.add(path(pts_d([(0, 12), (300, 6), (300, 18)]), tail))
    s.add(circle(302, 12, 9, s.rad([(0, '#FFFFFF', 1), (0.5, '#FFFFFF', 0.8), (1, '#DDE8FF', 0)])))
    return s.xml()


def sprite_aurora_veil(cols):
    """A curtain of the aurora: soft vertical streaks, faint at the top and gone at the bottom."""
    s = Svg(1200, 420)
    rng = __import__('random').Random(31)
    for i in range(26):
        x = 20 + i * 45 + rng.uniform(-12, 12)
        w = rng.uniform(22, 48)
        top = rng.uniform(20, 110)
        col = cols[i % len(cols)]
        fill = s.lin([(0, col, 0), (0.25, col, 0.5 + 0.3 * rng.random()), (0.7, col, 0.35), (1, col, 0)])
        s.add(rect(x, top, w, 400 - top, w / 2, fill))
    return s.xml()


def icon(shapes):
    """A 96 x 96 white menu icon with the kit's soft offset shadow."""
    def layer(col):
        return ''.join(sh.replace('COL', col) for sh in shapes)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">'
            '<g opacity="0.28" transform="translate(0 4)">%s</g><g>%s</g></svg>\n' % (layer('#24124A'), layer('#FFFFFF')))


CHEVRON = '<path d="M58 14 L26 48 L58 82" fill="none" stroke="COL" stroke-width="16" stroke-linecap="round" ' \
          'stroke-linejoin="round"/>'
ICONS = {
    'icon_arrow_left.svg': [CHEVRON],
    'icon_arrow_right.svg': [CHEVRON.replace('M58 14 L26 48 L58 82', 'M38 14 L70 48 L38 82')],
    # Two picture frames, the front one tilted: pictures that move.
    'icon_artset.svg': ['<path d="M30 10H78A8 8 0 0 1 86 18V54A8 8 0 0 1 78 62H74V28A8 8 0 0 0 66 20H22V18A8 8 0 0 1 30 10Z" '
                        'fill="COL"/>',
                        '<path d="M18 30H62A8 8 0 0 1 70 38V76A8 8 0 0 1 62 84H18A8 8 0 0 1 10 76V38A8 8 0 0 1 18 30Z'
                        'M18 38V68L32 54L44 66L52 58L62 68V38Z" fill="COL" fill-rule="evenodd"/>',
                        '<circle cx="52" cy="46" r="5" fill="COL"/>'],
}


def make_sprites():
    for name, shapes in ICONS.items():
        text = icon(shapes)
        validate(text, name)
        with open(os.path.join(ROOT, 'assets', 'sprites', 'ui', name), 'w') as f:
            f.write(text)
    os.makedirs(SPRITES, exist_ok=True)
    files = {
        'cloud_a.svg': sprite_cloud(420, 196, [(90, 110, 55), (170, 80, 75), (260, 95, 65), (330, 118, 45),
                                               (210, 125, 50)], '#B9A8E8'),
        'cloud_b.svg': sprite_cloud(300, 150, [(70, 85, 45), (140, 62, 58), (215, 82, 48), (150, 98, 40)],
                                    '#C4B4F0'),
        'glint.svg': sprite_glint(),
        'beam.svg': sprite_beam(),
        'flash.svg': sprite_flash(),
        'gull.svg': sprite_gull(),
        'twinkle.svg': sprite_twinkle(),
        'shooting_star.svg': sprite_shooting_star(),
        'aurora_veil_a.svg': sprite_aurora_veil(['#3FE0B0', '#7BF0C8', '#5FD8E0']),
        'aurora_veil_b.svg': sprite_aurora_veil(['#7B6CF0', '#E070D0', '#A08CF8']),
    }
    for name, text in files.items():
        validate(text, name)
        with open(os.path.join(SPRITES, name), 'w') as f:
            f.write(text)
    with open(os.path.join(SPRITES, 'README.md'), 'w') as f:
        f.write('# Art set live sprites\n\nMade by `tools/make_artset.py` (do not edit by hand): the live '
                'effects ("Live/Lake", "Live/Lighthouse", "Live/Balloons", "Live/Aurora") draw them over their '
                'scene\'s picture every frame.\n\n'
                '| file | design size | purpose |\n|---|---|---|\n'
                '| `cloud_a.svg` | 420 x 196 | large drifting cloud (lake) |\n'
                '| `cloud_b.svg` | 300 x 150 | small drifting cloud (lake) |\n'
                '| `glint.svg` | 160 x 24 | streak of light on the water (lake, lighthouse) |\n'
                '| `beam.svg` | 720 x 160 | the lighthouse\'s sweeping beam |\n'
                '| `flash.svg` | 128 x 128 | soft white light, tinted: the lamp, the igloo\'s door |\n'
                '| `gull.svg` | 64 x 28 | gliding gull (lighthouse) |\n'
                '| `balloon_*.svg` | scene scale | the three balloons, cut out of the balloons scene |\n'
                '| `twinkle.svg` | 48 x 48 | twinkling star (aurora) |\n'
                '| `shooting_star.svg` | 320 x 24 | shooting star (aurora) |\n'
                '| `aurora_veil_a.svg`, `_b.svg` | 1200 x 420 | shimmering curtains of the aurora |\n')
    with open(os.path.join(OUT, 'README.md'), 'w') as f:
        f.write('# Art set\n\nMade by `tools/make_artset.py` (do not edit by hand); described by '
                '`resources/set/definition.txt`.\n\n| file | size | what |\n|---|---|---|\n')
        for n, scene in enumerate(SCENES):
            f.write('| `%d.jpg` | 1080 x 1920 | %s |\n' % (n, scene.__doc__.splitlines()[0]))
            f.write('| `%dmap.png` | 540 x 960 | its depth map (black far, white near) |\n' % n)
    print('sprites: ' + ', '.join(sorted(files)))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument('--scene', type=int, help='only this scene')
    args = ap.parse_args()
    os.makedirs(OUT, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        for n in ([args.scene] if args.scene is not None else range(len(SCENES))):
            make_scene(n, tmp)
    if args.scene is None:
        make_sprites()


if __name__ == '__main__':
    main()
