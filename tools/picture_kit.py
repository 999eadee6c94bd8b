"""Scene pieces for the generated pictures (make_pictures.py).

The reveal pictures and level maps are rendered once by rsvg-convert and
shipped as JPEG, so unlike the sprite kit (artlib.py) these drawings may use
SVG filters: soft shadows and glows are real Gaussian blurs here.

Every drawer takes a Pic (the document plus the picture's seeded random
generator) and returns SVG text or a list of it, in a 1000 x 1000 space
unless the Pic says otherwise.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artlib import (Svg, circle, dark, ellipse, g, light, mix, num, path, polar, pts_d, rect,  # noqa: E402,F401
                    rrect_d, smooth_open_d, sparkle_d, star_d, heart_d, circle_d)

WHITE = '#FFFFFF'
INK = '#3B2A5A'
SHADE = '#24124A'


class Pic:
    """One picture being drawn: an Svg with blur filters and a seeded generator."""

    def __init__(self, seed, w=1000, h=1000):
        self.s = Svg(w, h)
        self.w, self.h = w, h
        self.rng = random.Random(seed)
        self._blurs = {}

    def add(self, *items):
        self.s.add(*items)

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        return self.s.lin(stops, x1, y1, x2, y2, user)

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        return self.s.rad(stops, cx, cy, r, fx, fy, user)

    def blur(self, std):
        """Filter reference for a Gaussian blur of std pixels (one filter per size)."""
        key = round(std, 1)
        if key not in self._blurs:
            fid = 'b%d' % (len(self._blurs) + 1)
            self.s.defs.append('<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%">'
                               '<feGaussianBlur stdDeviation="%s"/></filter>' % (fid, num(key)))
            self._blurs[key] = 'url(#%s)' % fid
        return self._blurs[key]

    def clip(self, items, d):
        """Items cut to the outline d."""
        cid = 'c%d' % (len(self.s.defs) + 1)
        self.s.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d))
        return g(items if isinstance(items, list) else [items], clip_path='url(#%s)' % cid)

    def xml(self, out_w, out_h):
        text = self.s.xml()
        head = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (
            self.w, self.h, self.w, self.h)
        return text.replace(head, '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
                                  'viewBox="0 0 %d %d">' % (out_w, out_h, self.w, self.h), 1)


# --------------------------------------------------------------------------- fills and soft effects


def shaded(p, col, k=0.16, x1=0.2, y1=0, x2=0.8, y2=1):
    """Flat colour with a gentle light-to-shade gradient across the shape."""
    return p.lin([(0, light(col, k)), (1, dark(col, k))], x1, y1, x2, y2)


def soft(p, items, std, opacity=None):
    """Blurred copy of items (shadows, glows)."""
    return g(items if isinstance(items, list) else [items], filter=p.blur(std), opacity=opacity)


def drop(p, d, dx=0, dy=14, std=12, alpha=0.28, col=SHADE):
    """Soft drop shadow of path data d."""
    return g([path(d, col)], filter=p.blur(std), opacity=alpha, transform='translate(%s %s)' % (num(dx), num(dy)))


def ground(p, cx, cy, rx, ry, alpha=0.3, col=SHADE):
    """Blurred contact shadow under an object."""
    return g([ellipse(cx, cy, rx, ry, col)], filter=p.blur(max(4, ry * 0.6)), opacity=alpha)


def glow(p, cx, cy, r, col, alpha=0.6):
    fill = p.rad([(0, col, alpha), (0.25, col, alpha * 0.7), (0.6, col, alpha * 0.25), (1, col, 0)],
                 cx=cx, cy=cy, r=r, user=True)
    return circle(cx, cy, r, fill)


def vignette(p, col='#1A0E3A', alpha=0.32):
    """Darkened corners that pull the eye to the middle."""
    return rect(0, 0, p.w, p.h, 0, p.rad([(0, col, 0), (0.7, col, 0), (1, col, alpha)], r=0.72))


def focus_light(p, cx, cy, r, col='#FFFFFF', alpha=0.28):
    """Soft light pool behind the focal subject."""
    return glow(p, cx, cy, r, col, alpha)


def gloss(p, cx, cy, rx, ry, alpha=0.5, rot=0):
    fill = p.rad([(0, WHITE, alpha), (1, WHITE, 0)])
    return ellipse(cx, cy, rx, ry, fill, transform='rotate(%s %s %s)' % (num(rot), num(cx), num(cy)) if rot else None)


# --------------------------------------------------------------------------- path helpers


def blob_d(cx, cy, rx, ry, rng, n=9, wob=0.12, phase=0.0):
    """Closed smooth wobbly outline."""
    pts = []
    for i in range(n):
        a = phase + 2 * math.pi * i / n
        k = 1 + rng.uniform(-wob, wob)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return closed_smooth_d(pts)


def closed_smooth_d(pts):
    """Smooth closed curve through pts (Catmull-Rom)."""
    n = len(pts)
    d = 'M%s %s' % (num(pts[0][0]), num(pts[0][1]))
    for i in range(n):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += 'C%s %s %s %s %s %s' % tuple(num(v) for v in (c1[0], c1[1], c2[0], c2[1], p2[0], p2[1]))
    return d + 'Z'


def ridge_d(pts, bottom, left=-50, right=1050):
    """Smooth skyline through pts, closed down to bottom."""
    return smooth_open_d(pts) + 'L%s %sL%s %sZ' % (num(right), num(bottom), num(left), num(bottom))


def wave_pts(y, amp, n, phase, rng=None, x0=-60, x1=1060, jitter=0.0):
    pts = []
    for i in range(n + 1):
        x = x0 + (x1 - x0) * i / n
        yy = y + amp * math.sin(phase + i * 2.1 / max(1, n / 4))
        if rng and jitter:
            yy += rng.uniform(-jitter, jitter) * amp
        pts.append((x, yy))
    return pts


def hill(p, y, amp, phase, top, bottom, n=6, base=1000):
    return path(ridge_d(wave_pts(y, amp, n, phase), base), p.lin([(0, top), (1, bottom)]))


def tri(a, b, c):
    return pts_d([a, b, c])


# --------------------------------------------------------------------------- sky things


def sky(p, stops, h=None):
    return rect(0, 0, p.w, h or p.h, 0, p.lin(stops))


def sun(p, cx, cy, r, core='#FFF8D8', rim='#FFD35A', halo='#FFE9A0', rays=False):
    out = [glow(p, cx, cy, r * 3.4, halo, 0.55)]
    if rays:
        d = ''.join(pts_d([(cx, cy), polar(cx, cy, r * 7, a - 3.5), polar(cx, cy, r * 7, a + 3.5)])
                    for a in range(0, 360, 18))
        out.append(path(d, p.rad([(0, WHITE, 0.35), (1, WHITE, 0)], cx=cx, cy=cy, r=r * 7, user=True)))
    out.append(circle(cx, cy, r, p.rad([(0, core), (0.7, core), (1, rim)])))
    return out


def moon(p, cx, cy, r, phase=0.42, col='#FFF7DA', halo='#D8E2FF'):
    """Crescent (phase > 0) or full moon (phase 0) with a halo."""
    out = [glow(p, cx, cy, r * 3.2, halo, 0.4)]
    if phase <= 0:
        out.append(circle(cx, cy, r, p.rad([(0, col), (1, dark(col, 0.06))], cx=0.4, cy=0.4, r=0.7)))
        for dx, dy, rr in [(-0.3, -0.2, 0.18), (0.25, 0.2, 0.14), (0.05, -0.45, 0.1), (-0.1, 0.4, 0.12)]:
            out.append(circle(cx + dx * r, cy + dy * r, rr * r, dark(col, 0.07), opacity=0.6))
    else:
        # Crescent as a ring of two arcs: outer circle, inner offset circle.
        ox = r * phase * 1.3
        ri = r * 0.92
        a = math.acos(max(-1, min(1, (r * r + ox * ox - ri * ri) / (2 * r * ox))))
        y = r * math.sin(a)
        x = r * math.cos(a)
        d = 'M%s %sA%s %s 0 1 0 %s %sA%s %s 0 1 1 %s %sZ' % tuple(num(v) for v in (
            cx + x, cy - y, r, r, cx + x, cy + y, ri, ri, cx + x, cy - y))
        out.append(path(d, p.lin([(0, col), (1, dark(col, 0.08))], 0, 0, 1, 1)))
    return out


def stars(p, n, ymax, rmin=1.2, rmax=3.4, big=0.08, col=WHITE, xmax=None):
    rng = p.rng
    out = []
    for _ in range(n):
        x, y = rng.uniform(0, xmax or p.w), rng.uniform(0, ymax) * rng.uniform(0.3, 1)
        if rng.random() < big:
            r = rng.uniform(9, 16)
            out.append(glow(p, x, y, r * 2.5, col, 0.35))
            out.append(path(sparkle_d(x, y, r, 0.14), col, opacity=num(rng.uniform(0.75, 1))))
        else:
            out.append(circle(x, y, rng.uniform(rmin, rmax), col, opacity=num(rng.uniform(0.35, 0.95))))
    return out


def aurora(p, y, amp, cols, height=280, blur=10, alpha=0.75):
    rng = p.rng
    out = []
    for k, col in enumerate(cols):
        ph = rng.uniform(0, 6)
        top = [(-80 + 1160 * i / 7, y + k * 55 + amp * math.sin(i * 1.05 + ph)) for i in range(8)]
        bot = [(x, yy + height + 50 * math.sin(i * 0.8 + ph)) for i, (x, yy) in enumerate(top)][::-1]
        d = smooth_open_d(top) + 'L' + smooth_open_d(bot)[1:] + 'Z'
        fill = p.lin([(0, col, 0), (0.25, col, alpha), (0.55, col, alpha * 0.4), (1, col, 0)])
        out.append(g([path(d, fill)], filter=p.blur(blur)))
        # Curtain rays.
        for i in range(14):
            t = i / 13
            x = -40 + 1080 * t + rng.uniform(-20, 20)
            yy = y + k * 55 + amp * math.sin(t * 7 * 1.05 + ph)
            out.append(g([rect(x, yy, rng.uniform(10, 26), height * rng.uniform(0.5, 0.9), 8,
                               p.lin([(0, light(col, 0.4), 0.5), (1, col, 0)]))], filter=p.blur(5)))
    return out


def cloud(p, cx, cy, w, col=WHITE, alpha=0.95, shade=None):
    h = w * 0.34
    parts = [ellipse(cx, cy, w * 0.5, h * 0.45, col), circle(cx - w * 0.2, cy - h * 0.3, h * 0.55, col),
             circle(cx + w * 0.1, cy - h * 0.5, h * 0.72, col), circle(cx + w * 0.32, cy - h * 0.12, h * 0.45, col)]
    under = ellipse(cx, cy + h * 0.12, w * 0.46, h * 0.3, shade or dark(col, 0.08))
    return g([under] + parts[:1] + parts[1:] + [ellipse(cx - w * 0.05, cy + h * 0.2, w * 0.42, h * 0.18,
                                                        shade or dark(col, 0.07))], opacity=alpha)


def clouds(p, n, y0, y1, wmin=140, wmax=300, col=WHITE, alpha=0.9):
    return [cloud(p, p.rng.uniform(40, 960), p.rng.uniform(y0, y1), p.rng.uniform(wmin, wmax), col, alpha)
            for _ in range(n)]


# --------------------------------------------------------------------------- land and water


def mountains(p, base, peaks, body, face, snow=WHITE, snow_k=0.3, bottom=1000):
    """Peaks (x, height) with lit left faces and snow caps."""
    pts = [(-60, base)]
    for i, (x, hgt) in enumerate(peaks):
        pts.append((x, base - hgt))
        if i + 1 < len(peaks):
            nx, nh = peaks[i + 1]
            pts.append(((x + nx) / 2, base - min(hgt, nh) * 0.42))
    pts.append((1060, base))
    out = [path(pts_d(pts + [(1060, bottom), (-60, bottom)]), p.lin([(0, body), (1, dark(body, 0.18))]))]
    for i, (x, hgt) in enumerate(peaks):
        lx = (x + peaks[i - 1][0]) / 2 if i else x - hgt * 0.8
        out.append(path(pts_d([(x, base - hgt), (lx, base), (x + (x - lx) * 0.05, base)]), face, opacity=0.35))
        if snow:
            w = hgt * 0.6 * snow_k
            top = base - hgt
            y = top + hgt * snow_k
            out.append(path(pts_d([(x, top), (x + w * 1.05, y), (x + w * 0.45, y - 12), (x + w * 0.05, y + 10),
                                   (x - w * 0.45, y - 10), (x - w * 1.05, y)]), snow))
    return out


def sea(p, y, top, bottom, lines=6, line_col=WHITE, h=None):
    out = [rect(-10, y, p.w + 20, (h or p.h) - y + 10, 0, p.lin([(0, top), (1, bottom)]))]
    rng = p.rng
    for i in range(lines):
        yy = y + 30 + (i + 0.5) * ((h or p.h) - y) / (lines + 1)
        x = rng.uniform(0, 900)
        w = rng.uniform(60, 180)
        out.append(rect(x, yy, w, 6, 3, line_col, opacity=0.3))
    return out


def glitter(p, cx, y0, y1, col='#FFF3C0', n=10):
    out = []
    for i in range(n):
        t = i / max(1, n - 1)
        y = y0 + (y1 - y0) * t
        w = 40 + 160 * t
        out.append(rect(cx - w / 2 + p.rng.uniform(-20, 20), y, w, 7 + 4 * t, 4, col, opacity=num(0.75 - 0.5 * t)))
    return out


def tree_round(p, x, y, r, col='#4CBF5A', trunk='#8A5A32'):
    return [ground(p, x, y + 4, r * 0.9, r * 0.18, 0.25),
            rect(x - r * 0.12, y - r * 0.9, r * 0.24, r * 0.95, r * 0.1, trunk),
            circle(x, y - r * 1.35, r, p.rad([(0, light(col, 0.2)), (1, dark(col, 0.15))], cx=0.35, cy=0.3, r=0.8)),
            circle(x - r * 0.55, y - r * 1.0, r * 0.62, p.rad([(0, light(col, 0.1)), (1, dark(col, 0.2))],
                                                             cx=0.35, cy=0.3, r=0.8)),
            circle(x + r * 0.55, y - r * 1.05, r * 0.66, p.rad([(0, col), (1, dark(col, 0.25))], cx=0.35, cy=0.3,
                                                              r=0.8)),
            ellipse(x - r * 0.35, y - r * 1.7, r * 0.35, r * 0.2, WHITE, opacity=0.25)]


def pine(p, x, y, h, col='#1F5E45', snow=None):
    w = h * 0.46
    tiers = []
    for k in range(3):
        top = y - h + k * h * 0.25
        bot = y - h * 0.12 - (2 - k) * h * 0.2
        ww = w * (0.55 + 0.22 * k)
        tiers.append((top, bot, ww))
    out = [rect(x - h * 0.04, y - h * 0.2, h * 0.08, h * 0.22, 2, dark(col, 0.35))]
    for top, bot, ww in tiers:
        out.append(path(pts_d([(x, top), (x + ww / 2, bot), (x - ww / 2, bot)]), p.lin([(0, light(col, 0.08)),
                                                                                          (1, dark(col, 0.12))])))
        out.append(path(pts_d([(x, top), (x - ww / 2, bot), (x - ww * 0.1, bot)]), WHITE, opacity=0.08))
        if snow:
            out.append(path(pts_d([(x, top), (x + ww * 0.2, top + (bot - top) * 0.35),
                                   (x + ww * 0.02, top + (bot - top) * 0.3), (x - ww * 0.12, top + (bot - top) * 0.4),
                                   (x - ww * 0.22, top + (bot - top) * 0.33)]), snow))
    return out


def flower(x, y, r, col, centre='#FFD23F', n=5):
    petals = [circle(*polar(x, y, r, a * 360 / n - 90), r * 0.72, col) for a in range(n)]
    return g(petals + [circle(x, y, r * 0.55, centre)])


def meadow_flowers(p, n, y0, y1, cols, rmin=5, rmax=14, x0=0, x1=1000):
    out = []
    items = sorted([(p.rng.uniform(y0, y1), p.rng.uniform(x0, x1)) for _ in range(n)])
    for y, x in items:
        t = (y - y0) / max(1, y1 - y0)
        r = rmin + (rmax - rmin) * t
        out.append(rect(x - 1.2, y, 2.4, r * 2.2, 1, '#3E9A44', opacity=0.8))
        out.append(flower(x, y, r, p.rng.choice(cols)))
    return out


def grass_tufts(p, n, y0, y1, col, x0=0, x1=1000, size=18):
    out = []
    for _ in range(n):
        x, y = p.rng.uniform(x0, x1), p.rng.uniform(y0, y1)
        s = size * (0.6 + 0.8 * (y - y0) / max(1, y1 - y0))
        out.append(path('M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ' % tuple(num(v) for v in (
            x - s * 0.5, y, x - s * 0.4, y - s * 0.7, x - s * 0.7, y - s * 1.3, x - s * 0.1, y - s * 0.6, x + s * 0.1,
            y - s * 1.6, x + s * 0.35, y - s * 0.6, x + s * 0.5, y)), col, opacity=0.85))
    return out


def snowflakes(p, n, col=WHITE, rmin=2, rmax=6, y0=0, y1=1000):
    return [circle(p.rng.uniform(0, p.w), p.rng.uniform(y0, y1), p.rng.uniform(rmin, rmax), col,
                   opacity=num(p.rng.uniform(0.45, 0.95))) for _ in range(n)]


def fireflies(p, n, y0, y1, col='#FFF27A', x0=0, x1=1000):
    out = []
    for _ in range(n):
        x, y = p.rng.uniform(x0, x1), p.rng.uniform(y0, y1)
        r = p.rng.uniform(3, 6)
        out.append(glow(p, x, y, r * 5, col, 0.5))
        out.append(circle(x, y, r * 0.6, light(col, 0.5)))
    return out


# --------------------------------------------------------------------------- interiors for still lifes


def wall(p, top, bottom, stripe=None, stripe_w=70):
    out = [rect(0, 0, p.w, 1000, 0, p.lin([(0, top), (1, bottom)]))]
    if stripe:
        for i in range(0, 1000, stripe_w * 2):
            out.append(rect(i, 0, stripe_w, 1000, 0, stripe, opacity=0.35))
    return out


def table(p, y, top, front, cloth=None, cloth_col=None):
    out = [rect(-10, y, p.w + 20, 1000 - y + 10, 0, p.lin([(0, top), (0.12, dark(top, 0.05)), (0.121, front),
                                                             (1, dark(front, 0.25))]))]
    out.append(rect(-10, y, p.w + 20, 6, 0, WHITE, opacity=0.25))
    if cloth:
        x0, x1 = cloth
        d = 'M%s %sL%s %sL%s %sQ%s %s %s %sQ%s %s %s %sZ' % tuple(num(v) for v in (
            x0 + 40, y, x1 - 40, y, x1 + 20, 1010, (x1 + x0) / 2 + 150, 990, (x1 + x0) / 2, 1010,
            (x1 + x0) / 2 - 150, 990, x0 - 20, 1010))
        out.append(path(d, p.lin([(0, light(cloth_col, 0.1)), (1, dark(cloth_col, 0.1))])))
        out.append(path(d, 'none', stroke=WHITE, stroke_width=6, stroke_dasharray='4 14', opacity=0.5))
    return out


def window_frame(p, x, y, w, h, sky_stops, frame='#FFFFFF', extra=None):
    out = [drop(p, rrect_d(x, y, w, h, 18), 0, 10, 14, 0.22),
           rect(x, y, w, h, 18, frame),
           rect(x + 18, y + 18, w - 36, h - 36, 8, p.lin(sky_stops))]
    if extra:
        out.append(p.clip(extra, rrect_d(x + 18, y + 18, w - 36, h - 36, 8)))
    out += [rect(x + w / 2 - 8, y + 18, 16, h - 36, 0, frame), rect(x + 18, y + h / 2 - 8, w - 36, 16, 0, frame),
            rect(x - 14, y + h - 14, w + 28, 26, 8, dark(frame, 0.08))]
    return out
