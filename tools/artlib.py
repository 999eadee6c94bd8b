"""Small SVG writing kit for the game's art generator (make_art.py).

Everything here emits plain SVG text limited to what the game's rasteriser
(nanosvg inside SDL2_image) draws: paths, basic shapes, linear and radial
gradients, opacity and transforms. There are no filters, masks, clip paths,
patterns, <use> or text, so soft shadows are built from stacked translucent
shapes and glows from radial gradients.
"""
import math
import os
import re
import xml.etree.ElementTree as ET

# --------------------------------------------------------------------------- numbers and colours


def num(v):
    """Short number text: at most two decimals, no trailing zeros, no '-0'."""
    s = ('%.2f' % v).rstrip('0').rstrip('.')
    return '0' if s in ('-0', '') else s


def rgb(hexcol):
    h = hexcol.lstrip('#')
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexc(r, g, b):
    clamp = lambda v: max(0, min(255, int(round(v))))
    return '#%02X%02X%02X' % (clamp(r), clamp(g), clamp(b))


def mix(a, b, t):
    """Colour between a (t=0) and b (t=1)."""
    ra, rb = rgb(a), rgb(b)
    return hexc(*[x + (y - x) * t for x, y in zip(ra, rb)])


def light(c, t):
    return mix(c, '#FFFFFF', t)


def dark(c, t):
    return mix(c, '#000000', t)


def lightness(hexcol):
    """CIE L* (0 black ... 100 white) of an sRGB colour."""
    def lin(c):
        c /= 255.0
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = rgb(hexcol)
    y = 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b)
    return 116 * y ** (1 / 3) - 16 if y > 0.008856 else 903.3 * y


# --------------------------------------------------------------------------- elements


def _attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        name = k.rstrip('_').replace('_', '-')
        if isinstance(v, float) or isinstance(v, int) and not isinstance(v, bool):
            v = num(v)
        out.append('%s="%s"' % (name, v))
    return (' ' + ' '.join(out)) if out else ''


def el(tag, **kw):
    return '<%s%s/>' % (tag, _attrs(kw))


def g(children, **kw):
    if isinstance(children, str):
        children = [children]
    return '<g%s>%s</g>' % (_attrs(kw), ''.join(children))


def circle(cx, cy, r, fill, **kw):
    return el('circle', cx=cx, cy=cy, r=r, fill=fill, **kw)


def ellipse(cx, cy, rx, ry, fill, **kw):
    return el('ellipse', cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **kw)


def rect(x, y, w, h, r, fill, **kw):
    r = min(r, w / 2, h / 2)
    return el('rect', x=x, y=y, width=w, height=h, rx=r, ry=r, fill=fill, **kw)


def path(d, fill, **kw):
    return el('path', d=d, fill=fill, **kw)


def tr(x=0, y=0, s=1, rot=0, sx=None, sy=None):
    """Transform text: translate, then rotate (degrees), then scale."""
    parts = []
    if x or y:
        parts.append('translate(%s %s)' % (num(x), num(y)))
    if rot:
        parts.append('rotate(%s)' % num(rot))
    if sx is not None or sy is not None:
        parts.append('scale(%s %s)' % (num(sx if sx is not None else s), num(sy if sy is not None else s)))
    elif s != 1:
        parts.append('scale(%s)' % num(s))
    return ' '.join(parts) or None


# --------------------------------------------------------------------------- path data


def pts_d(points, close=True):
    d = 'M' + ' L'.join('%s %s' % (num(x), num(y)) for x, y in points)
    return d + ('Z' if close else '')


def rrect_d(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return ('M%s %sH%sA%s %s 0 0 1 %s %sV%sA%s %s 0 0 1 %s %sH%sA%s %s 0 0 1 %s %sV%sA%s %s 0 0 1 %s %sZ' % tuple(
        num(v) for v in (x + r, y, x + w - r, r, r, x + w, y + r, y + h - r, r, r, x + w - r, y + h,
                         x + r, r, r, x, y + h - r, y + r, r, r, x + r, y)))


def circle_d(cx, cy, r):
    return 'M%s %sA%s %s 0 1 0 %s %sA%s %s 0 1 0 %s %sZ' % tuple(
        num(v) for v in (cx - r, cy, r, r, cx + r, cy, r, r, cx - r, cy))


def polar(cx, cy, r, deg):
    a = math.radians(deg)
    return (cx + r * math.cos(a), cy + r * math.sin(a))


def star_pts(cx, cy, n, ro, ri, rot=-90):
    pts = []
    for i in range(2 * n):
        pts.append(polar(cx, cy, ro if i % 2 == 0 else ri, rot + i * 180.0 / n))
    return pts


def star_d(cx, cy, n, ro, ri, rot=-90):
    return pts_d(star_pts(cx, cy, n, ro, ri, rot))


def regular_pts(cx, cy, n, r, rot=-90):
    return [polar(cx, cy, r, rot + i * 360.0 / n) for i in range(n)]


def arc_d(cx, cy, r, a0, a1):
    """Open arc from angle a0 to a1 (degrees, clockwise on screen)."""
    x0, y0 = polar(cx, cy, r, a0)
    x1, y1 = polar(cx, cy, r, a1)
    large = 1 if (a1 - a0) % 360 > 180 else 0
    return 'M%s %sA%s %s 0 %d 1 %s %s' % (num(x0), num(y0), num(r), num(r), large, num(x1), num(y1))


def heart_d(cx, cy, s):
    """Heart of width ~2s, centred near (cx, cy)."""
    k = s
    pts = [
        ('M', (0, 0.95)),
        ('C', (-0.35, 0.68), (-1.0, 0.3), (-1.0, -0.25)),
        ('C', (-1.0, -0.72), (-0.62, -0.98), (-0.3, -0.98)),
        ('C', (-0.05, -0.98), (0, -0.78), (0, -0.62)),
        ('C', (0, -0.78), (0.05, -0.98), (0.3, -0.98)),
        ('C', (0.62, -0.98), (1.0, -0.72), (1.0, -0.25)),
        ('C', (1.0, 0.3), (0.35, 0.68), (0, 0.95)),
    ]
    out = []
    for cmd, *ps in pts:
        out.append(cmd + ' '.join('%s %s' % (num(cx + x * k), num(cy + y * k)) for x, y in ps))
    return ''.join(out) + 'Z'


def sparkle_d(cx, cy, r, thin=0.0):
    """Four-point twinkle with concave sides."""
    q = r * thin
    return ('M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ' % tuple(num(v) for v in (
        cx, cy - r, cx + q, cy - q, cx + r, cy, cx + q, cy + q, cx, cy + r,
        cx - q, cy + q, cx - r, cy, cx - q, cy - q, cx, cy - r)))


def smooth_open_d(pts):
    """Smooth curve through pts (Catmull-Rom), not closed."""
    d = 'M%s %s' % (num(pts[0][0]), num(pts[0][1]))
    n = len(pts)
    for i in range(n - 1):
        p0 = pts[max(i - 1, 0)]
        p1, p2 = pts[i], pts[i + 1]
        p3 = pts[min(i + 2, n - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += 'C%s %s %s %s %s %s' % tuple(num(v) for v in (c1[0], c1[1], c2[0], c2[1], p2[0], p2[1]))
    return d


def ray_fan_d(cx, cy, count, reach, half_deg):
    """`count` thin wedges from (cx, cy) out to `reach`, evenly round the
    circle, each `half_deg` either side of its direction: the rays behind a
    prize banner or a burst, filled with one radial fade."""
    rays = []
    for i in range(count):
        a = i * 360 / count
        p1, p2 = polar(cx, cy, reach, a - half_deg), polar(cx, cy, reach, a + half_deg)
        rays.append(pts_d([(cx, cy), p1, p2]))
    return ''.join(rays)


def banner_tail_d(cx, side):
    """The notched ribbon tail of an 880 x 380 prize banner, left (side -1)
    or right (+1) of the centre line `cx`, behind the plate."""
    return pts_d([(cx + side * 300, 150), (cx + side * 430, 150), (cx + side * 385, 215), (cx + side * 430, 280),
                  (cx + side * 300, 280)])


# --------------------------------------------------------------------------- document


class Svg:
    """One SVG document: gradient definitions plus a flat list of drawn parts."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.parts = []
        self._n = 0

    def _id(self):
        self._n += 1
        return 'g%d' % self._n

    @staticmethod
    def _stops(stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else 1
            out.append('<stop offset="%s" stop-color="%s"%s/>' % (
                num(off), col, '' if op == 1 else ' stop-opacity="%s"' % num(op)))
        return ''.join(out)

    @staticmethod
    def _coords(user, **kw):
        # nanosvg reads bare numbers as user-space pixels even in
        # objectBoundingBox units, so box fractions go out as percentages.
        if user:
            return kw
        return {k: (None if v is None else num(v * 100) + '%') for k, v in kw.items()}

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        gid = self._id()
        self.defs.append('<linearGradient id="%s"%s%s>%s</linearGradient>' % (
            gid, _attrs(self._coords(user, x1=x1, y1=y1, x2=x2, y2=y2)),
            ' gradientUnits="userSpaceOnUse"' if user else '', self._stops(stops)))
        return 'url(#%s)' % gid

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        gid = self._id()
        self.defs.append('<radialGradient id="%s"%s%s>%s</radialGradient>' % (
            gid, _attrs(self._coords(user, cx=cx, cy=cy, r=r, fx=fx, fy=fy)),
            ' gradientUnits="userSpaceOnUse"' if user else '', self._stops(stops)))
        return 'url(#%s)' % gid

    def add(self, *items):
        for it in items:
            if isinstance(it, (list, tuple)):
                self.add(*it)
            elif it:
                self.parts.append(it)

    def xml(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' %
                (self.w, self.h, self.w, self.h))
        defs = '<defs>%s</defs>' % ''.join(self.defs) if self.defs else ''
        return head + defs + ''.join(self.parts) + '</svg>\n'


FORBIDDEN = ('filter', 'mask', 'clipPath', 'pattern', 'use', 'text', 'image', 'symbol', 'style')


def validate(text, name):
    """Raises when the text is not well-formed or uses what the game cannot draw."""
    root = ET.fromstring(text)
    for node in root.iter():
        tag = re.sub(r'^\{.*\}', '', node.tag)
        if tag in FORBIDDEN:
            raise ValueError('%s uses <%s>, which the game cannot draw' % (name, tag))
        for k in node.attrib:
            if k in ('filter', 'mask', 'clip-path'):
                raise ValueError('%s uses %s=' % (name, k))


# --------------------------------------------------------------------------- soft effects

SHADOW = '#24124A'


def shadow_rrect(x, y, w, h, r, dy=6, blur=8, alpha=0.07, layers=5, color=SHADOW):
    """Soft drop shadow of a rounded rectangle: stacked grown copies."""
    out = []
    for i in range(layers):
        e = blur * (1 - i / layers)
        out.append(rect(x - e, y - e + dy, w + 2 * e, h + 2 * e, r + e, color, opacity=alpha))
    return out


def shadow_path(d, dy=5, blur=6, alpha=0.08, layers=4, color=SHADOW, transform=None):
    """Soft shadow of any closed path: the shape stroked ever thinner in layers."""
    out = []
    for i in range(layers):
        wdt = 2 * blur * (1 - i / layers)
        out.append(path(d, color, stroke=color, stroke_width=wdt, stroke_linejoin='round', opacity=alpha))
    t = 'translate(0 %s)' % num(dy)
    if transform:
        t = t + ' ' + transform
    return g(out, transform=t)


def ground_shadow(svg, cx, cy, rx, ry, alpha=0.35, color=SHADOW):
    """Soft oval shadow on the ground below an object."""
    fill = svg.rad([(0, color, alpha), (0.55, color, alpha * 0.55), (1, color, 0)])
    return ellipse(cx, cy, rx, ry, fill)


def glow_circle(svg, cx, cy, r, color, alpha=0.6, inner=0.0):
    """Radial glow that fades to nothing at radius r."""
    fill = svg.rad([(0, color, alpha), (max(inner, 0.01), color, alpha), (0.6, color, alpha * 0.35), (1, color, 0)],
                   cx=cx, cy=cy, r=r, user=True)
    return circle(cx, cy, r, fill)


def soft_circle_shadow(svg, cx, cy, r, dy=5, blur=8, alpha=0.3, color=SHADOW):
    """Blurred disc under a round object, as one radial gradient."""
    R = r + blur
    k0 = max(0.0, (r - blur) / R)
    fill = svg.rad([(0, color, alpha), (k0, color, alpha), ((k0 + 1) / 2, color, alpha * 0.4), (1, color, 0)],
                   cx=cx, cy=cy + dy, r=R, user=True)
    return circle(cx, cy + dy, R, fill)


def raised_face(svg, x, y, w, h, r, base, drop, pill=False):
    """A pressable face in `base`: the darker slab `drop` below it, then the
    face lit from the top (a pill's face also darkens towards its foot)."""
    stops = [(0, light(base, 0.3)), (0.5, base), (1, dark(base, 0.08))] if pill else [(0, light(base, 0.3)), (1, base)]
    return [rect(x, y + drop, w, h, r, dark(base, 0.34)), rect(x, y, w, h, r, svg.lin(stops))]


def top_gloss(svg, x, y, w, h, r, alpha=0.55, depth=0.48):
    """White highlight over the upper part of a rounded rectangle."""
    ins = min(w, h) * 0.06
    gh = h * depth
    fill = svg.lin([(0, '#FFFFFF', alpha), (1, '#FFFFFF', 0)])
    return rect(x + ins, y + ins * 0.7, w - 2 * ins, gh, max(r - ins, 2), fill)


def write_catalogue(catalogue, readmes, out_root):
    """Writes each (relative path, builder, purpose) drawing under out_root,
    checked first, and a README per folder listing what is in it."""
    for rel, builder, _ in catalogue:
        text = builder().xml()
        validate(text, rel)
        out = os.path.join(out_root, rel)
        os.makedirs(os.path.dirname(out), exist_ok=True)
        with open(out, 'w') as fh:
            fh.write(text)
    for folder, head in readmes.items():
        rows = ['| `%s` | %s |' % (os.path.basename(rel), purpose) for rel, _, purpose in catalogue
                if rel.startswith(folder + '/')]
        with open(os.path.join(out_root, folder, 'README.md'), 'w') as fh:
            fh.write(head + '\n| file | what |\n|---|---|\n' + '\n'.join(rows) + '\n')
    print('wrote %d drawings' % len(catalogue))
