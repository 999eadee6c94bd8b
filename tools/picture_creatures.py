"""Parametrised creatures for the generated pictures.

Each drawer works in its own local frame (ground at y = 0, the creature
standing or sitting on it, about 300 units tall, facing right when it has a
side) and is placed with place(); the scene decides the size and flips it.
"""
import math

from picture_kit import (WHITE, INK, circle, closed_smooth_d, dark, drop, ellipse, g, ground, light, num, path,
                         polar, pts_d, rect, shaded, glow)


def place(items, x, y, k=1.0, flip=False, rot=0):
    sx = -k if flip else k
    t = 'translate(%s %s)' % (num(x), num(y))
    if rot:
        t += ' rotate(%s)' % num(rot)
    t += ' scale(%s %s)' % (num(sx), num(k))
    return g(items if isinstance(items, list) else [items], transform=t)


def eye(x, y, r, col=INK, shine=True, happy=False):
    if happy:
        return path('M%s %sQ%s %s %s %s' % tuple(num(v) for v in (x - r, y + r * 0.3, x, y - r * 0.9, x + r,
                                                                  y + r * 0.3)),
                    'none', stroke=col, stroke_width=r * 0.55, stroke_linecap='round')
    out = [circle(x, y, r, col)]
    if shine:
        out.append(circle(x - r * 0.32, y - r * 0.35, r * 0.36, WHITE))
    return g(out)


def cheek(x, y, r, col='#FF8FA3', alpha=0.45):
    return ellipse(x, y, r, r * 0.62, col, opacity=alpha)


def smooth(pts):
    return closed_smooth_d(pts)


# --------------------------------------------------------------------------- sitting animals (front view)


def sitter(p, body, belly, ears='pointy', tail='bushy', face='fox', ear_in='#FFB3C1', nose=INK, eye_col=INK,
           tail_tip=WHITE, muzzle=None, spots=None, stripes=None, happy=False, blush=True, tail_side=1):
    """A sitting animal seen from the front: fox, cat, bunny, bear, wolf..."""
    out = [ground(p, 0, 0, 150, 22, 0.32)]
    ts = tail_side
    # Tail behind the body.
    if tail == 'bushy':
        d = smooth([(ts * 60, -30), (ts * 170, -60), (ts * 205, -150), (ts * 175, -240), (ts * 140, -200),
                    (ts * 140, -120), (ts * 90, -60), (ts * 40, -10)])
        out.append(path(d, shaded(p, body, 0.18)))
        out.append(path(smooth([(ts * 168, -238), (ts * 205, -160), (ts * 200, -200), (ts * 185, -250),
                                (ts * 150, -215)]), tail_tip))
    elif tail == 'curl':
        out.append(path('M%s -60 C%s -150 %s -200 %s -170 C%s -140 %s -120 %s -80Z' % tuple(
            num(ts * v) for v in (60, 190, 210, 160, 130, 150, 90)), shaded(p, body, 0.12)))
    elif tail == 'long':
        out.append(path('M%s -20 C%s 0 %s -40 %s -120' % tuple(num(ts * v) for v in (60, 200, 230, 190)),
                        'none', stroke=body, stroke_width=26, stroke_linecap='round'))
    # Body.
    bd = smooth([(0, -230), (70, -200), (105, -110), (110, -30), (60, 0), (-60, 0), (-110, -30), (-105, -110),
                 (-70, -200)])
    out.append(path(bd, p.lin([(0, light(body, 0.12)), (1, dark(body, 0.12))], 0, 0, 1, 1)))
    if stripes:
        for k in range(3):
            y = -170 + k * 45
            out.append(path('M-100 %s Q-70 %s -55 %s' % (num(y), num(y - 8), num(y + 10)), 'none', stroke=stripes,
                            stroke_width=12, stroke_linecap='round'))
            out.append(path('M100 %s Q70 %s 55 %s' % (num(y), num(y - 8), num(y + 10)), 'none', stroke=stripes,
                            stroke_width=12, stroke_linecap='round'))
    out.append(path(smooth([(0, -210), (45, -170), (55, -80), (30, -10), (-30, -10), (-55, -80), (-45, -170)]),
                    belly))
    if tail == 'puff':
        out.append(circle(ts * 100, -30, 38, light(belly, 0.3)))
    # Front paws.
    for sx in (-1, 1):
        out.append(rect(sx * 38 - 22, -90, 44, 92, 22, shaded(p, body, 0.08)))
        out.append(ellipse(sx * 38, -8, 26, 14, light(belly, 0.1)))
    # Head.
    hy = -280
    if ears == 'pointy':
        for sx in (-1, 1):
            out.append(path(pts_d([(sx * 30, hy - 40), (sx * 92, hy - 135), (sx * 100, hy - 20)]), dark(body, 0.05),
                            stroke=dark(body, 0.05), stroke_width=16, stroke_linejoin='round'))
            out.append(path(pts_d([(sx * 52, hy - 45), (sx * 88, hy - 112), (sx * 90, hy - 40)]), ear_in,
                            stroke=ear_in, stroke_width=8, stroke_linejoin='round'))
    elif ears == 'round':
        for sx in (-1, 1):
            out.append(circle(sx * 68, hy - 62, 34, dark(body, 0.05)))
            out.append(circle(sx * 68, hy - 60, 18, ear_in))
    elif ears == 'long':
        for sx in (-1, 1):
            out.append(g([ellipse(sx * 40, hy - 130, 28, 95, dark(body, 0.03)),
                          ellipse(sx * 40, hy - 125, 14, 72, ear_in)],
                         transform='rotate(%s %s %s)' % (num(sx * 12), num(sx * 40), num(hy - 40))))
    if face == 'fox':
        hd = smooth([(0, hy - 85), (70, hy - 60), (118, hy + 10), (60, hy + 40), (0, hy + 62), (-60, hy + 40),
                     (-118, hy + 10), (-70, hy - 60)])
    else:
        hd = smooth([(0, hy - 88), (72, hy - 66), (98, hy - 5), (70, hy + 52), (0, hy + 68), (-70, hy + 52),
                     (-98, hy - 5), (-72, hy - 66)])
    out.append(path(hd, p.lin([(0, light(body, 0.16)), (1, dark(body, 0.05))])))
    if spots:
        out.append(ellipse(-40, hy - 40, 20, 16, spots, opacity=0.7))
    mz = muzzle or belly
    if face == 'fox':
        out.append(path(smooth([(0, hy - 10), (55, hy + 5), (112, hy + 12), (60, hy + 40), (0, hy + 60),
                                (-60, hy + 40), (-112, hy + 12), (-55, hy + 5)]), mz))
    else:
        out.append(ellipse(0, hy + 30, 46, 34, mz))
    out.append(eye(-38, hy - 10, 12, eye_col, happy=happy))
    out.append(eye(38, hy - 10, 12, eye_col, happy=happy))
    out.append(ellipse(0, hy + 22, 14, 10, nose))
    out.append(path('M0 %s Q-10 %s -18 %s M0 %s Q10 %s 18 %s' % tuple(num(v) for v in (
        hy + 30, hy + 44, hy + 40, hy + 30, hy + 44, hy + 40)), 'none', stroke=nose, stroke_width=4,
        stroke_linecap='round'))
    if blush:
        out.append(cheek(-66, hy + 18, 16))
        out.append(cheek(66, hy + 18, 16))
    out.append(ellipse(-30, hy - 62, 30, 12, WHITE, opacity=0.22))
    return out


# --------------------------------------------------------------------------- standing four-legged (side view)


def walker(p, body, belly=None, legs=None, kind='deer', spots=None, antlers=None, mane=None, horn=None,
           hoof=None, eye_col=INK, blush=True):
    """A standing animal seen from the side, facing right: deer, reindeer, bear, unicorn, horse, cow."""
    heavy = kind in ('bear',)
    legs = legs or dark(body, 0.12)
    out = [ground(p, 0, 0, 170, 20, 0.32)]
    bx, by, bw, bh = 0, -170, 150, 70
    if heavy:
        by, bw, bh = -120, 165, 95
    leg_w = 34 if heavy else 22
    leg_top = by + bh * 0.2
    xs = [-bw + 45, -bw + 85, bw - 70, bw - 32]
    for i, lx in enumerate(xs):
        col = dark(legs, 0.12) if i in (0, 2) else legs
        out.append(rect(lx - leg_w / 2, leg_top, leg_w, -leg_top, leg_w / 2, col))
        if hoof:
            out.append(rect(lx - leg_w / 2, -16, leg_w, 16, 5, hoof))
    # Tail.
    if kind in ('horse', 'unicorn'):
        out.append(path('M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %sZ' % tuple(num(v) for v in (
            -bw + 10, by - 20, -bw - 70, by - 10, -bw - 80, by + 100, -bw - 40, by + 150, -bw - 40, by + 80,
            -bw - 20, by + 30, -bw + 20, by + 10)), mane or dark(body, 0.3)))
    elif kind == 'bear':
        out.append(circle(-bw + 5, by - 25, 22, dark(body, 0.05)))
    else:
        out.append(ellipse(-bw + 2, by - 38, 18, 28, belly or WHITE, transform='rotate(-30 %s %s)' % (
            num(-bw + 2), num(by - 38))))
    out.append(ellipse(bx, by, bw, bh, p.lin([(0, light(body, 0.14)), (1, dark(body, 0.1))])))
    if belly:
        out.append(ellipse(bx + 10, by + bh * 0.5, bw * 0.78, bh * 0.38, belly, opacity=0.9))
    if spots:
        for sx, sy, r in [(-60, -30, 11), (-20, -42, 9), (25, -30, 10), (-90, -10, 8), (60, -40, 8), (-40, -8, 8)]:
            out.append(circle(bx + sx, by + sy, r, spots, opacity=0.9))
    # Neck and head.
    if heavy:
        hx, hy = bw + 30, by - 30
        out.append(ellipse(bw - 10, by - 15, 70, 62, shaded(p, body, 0.1)))
        out.append(circle(hx - 25, hy - 52, 22, dark(body, 0.06)))
        out.append(circle(hx - 25, hy - 52, 11, '#F0C8C8'))
        out.append(ellipse(hx, hy, 68, 52, p.lin([(0, light(body, 0.16)), (1, body)])))
        out.append(ellipse(hx + 52, hy + 14, 34, 28, light(body, 0.08)))
        out.append(ellipse(hx + 78, hy + 4, 12, 9, INK))
        out.append(eye(hx + 18, hy - 14, 9, eye_col))
        if blush:
            out.append(cheek(hx + 20, hy + 18, 13))
        return out
    nx, ny = bw - 35, by - 30
    hx, hy = bw + 40, by - 150
    neck = 'M%s %s L%s %s L%s %s L%s %sZ' % tuple(num(v) for v in (
        nx - 40, ny + 30, hx - 38, hy + 10, hx + 18, hy + 30, nx + 40, ny + 10))
    out.append(path(neck, p.lin([(0, light(body, 0.08)), (1, dark(body, 0.06))], 0, 0, 1, 0)))
    if belly and kind == 'deer':
        out.append(path('M%s %s L%s %s L%s %sZ' % tuple(num(v) for v in (
            nx + 38, ny + 10, hx + 14, hy + 40, nx + 10, ny + 30)), belly, opacity=0.8))
    if mane:
        out.append(path('M%s %s C%s %s %s %s %s %s L%s %sZ' % tuple(num(v) for v in (
            hx - 40, hy - 5, hx - 90, hy + 40, nx - 70, ny - 10, nx - 45, ny + 40, nx - 30, ny + 20)), mane))
        out.append(path('M%s %s Q%s %s %s %s' % tuple(num(v) for v in (hx - 30, hy - 20, hx - 70, hy, hx - 60, hy + 50)),
                        'none', stroke=light(mane, 0.3), stroke_width=10, stroke_linecap='round'))
    # Ears and antlers/horn.
    for dx, col in ((-30, dark(body, 0.1)), (-8, body)):
        out.append(ellipse(hx + dx - 18, hy - 36, 12, 30, col, transform='rotate(-50 %s %s)' % (
            num(hx + dx - 18), num(hy - 36))))
    if antlers:
        for dx, k in ((-14, 1.0), (4, 0.9)):
            ax, ay = hx + dx, hy - 40
            d = 'M%s %s C%s %s %s %s %s %s' % tuple(num(v) for v in (
                ax, ay, ax - 10 * k, ay - 60 * k, ax - 50 * k, ay - 90 * k, ax - 70 * k, ay - 140 * k))
            d += ' M%s %s L%s %s' % tuple(num(v) for v in (ax - 18 * k, ay - 60 * k, ax + 20 * k, ay - 100 * k))
            d += ' M%s %s L%s %s' % tuple(num(v) for v in (ax - 48 * k, ay - 100 * k, ax - 20 * k, ay - 150 * k))
            d += ' M%s %s L%s %s' % tuple(num(v) for v in (ax - 40 * k, ay - 88 * k, ax - 90 * k, ay - 95 * k))
            out.append(path(d, 'none', stroke=antlers if dx > 0 else dark(antlers, 0.15), stroke_width=12,
                            stroke_linecap='round', stroke_linejoin='round'))
    if horn:
        out.append(path(pts_d([(hx + 4, hy - 42), (hx + 48, hy - 140), (hx + 24, hy - 36)]), horn,
                        stroke=horn, stroke_width=6, stroke_linejoin='round'))
        for t in (0.3, 0.55, 0.78):
            out.append(path('M%s %s L%s %s' % tuple(num(v) for v in (
                hx + 4 + 44 * t - 8, hy - 42 - 98 * t + 8, hx + 24 + 24 * t + 4, hy - 36 - 104 * t + 2)),
                'none', stroke=WHITE, stroke_width=4, opacity=0.7))
    head = smooth([(hx - 40, hy - 20), (hx - 5, hy - 42), (hx + 40, hy - 20), (hx + 85, hy + 10), (hx + 88, hy + 34),
                   (hx + 55, hy + 44), (hx - 10, hy + 36), (hx - 44, hy + 14)])
    out.append(path(head, p.lin([(0, light(body, 0.16)), (1, body)])))
    muzzle = belly if kind == 'deer' and belly else light(body, 0.2)
    out.append(ellipse(hx + 66, hy + 28, 24, 16, muzzle))
    out.append(ellipse(hx + 84, hy + 20, 10, 8, INK if kind != 'unicorn' else '#E89AB0'))
    out.append(eye(hx + 16, hy - 2, 9, eye_col))
    if blush:
        out.append(cheek(hx + 22, hy + 22, 12))
    return out


# --------------------------------------------------------------------------- birds


def owl(p, body, belly, face_col, eye_ring='#FFD23F', beak='#F5A524', tufts=True, flecks=None, wing=None):
    """Front-facing owl sitting on y = 0 (perch), about 330 tall."""
    wing = wing or dark(body, 0.12)
    out = []
    bd = smooth([(0, -330), (95, -300), (130, -180), (115, -50), (60, 0), (-60, 0), (-115, -50), (-130, -180),
                 (-95, -300)])
    out.append(path(bd, p.lin([(0, light(body, 0.1)), (1, dark(body, 0.1))], 0, 0, 1, 1)))
    if tufts:
        for sx in (-1, 1):
            out.append(path(pts_d([(sx * 50, -300), (sx * 115, -370), (sx * 110, -270)]), body, stroke=body,
                            stroke_width=14, stroke_linejoin='round'))
    out.append(path(smooth([(0, -170), (70, -140), (80, -60), (40, -12), (-40, -12), (-80, -60), (-70, -140)]),
                    belly))
    for k in range(3):
        for j in range(-2, 3):
            x, y = j * 26 + (13 if k % 2 else 0), -130 + k * 32
            if abs(x) < 60 - k * 4:
                out.append(path('M%s %s Q%s %s %s %s' % tuple(num(v) for v in (x - 10, y, x, y + 12, x + 10, y)),
                                'none', stroke=dark(belly, 0.2), stroke_width=4, stroke_linecap='round'))
    for sx in (-1, 1):
        out.append(path(smooth([(sx * 110, -220), (sx * 140, -140), (sx * 118, -40), (sx * 95, -70),
                                (sx * 92, -160)]), wing))
    # Face disc and eyes.
    out.append(path(smooth([(0, -245), (50, -290), (105, -265), (110, -205), (60, -170), (0, -180), (-60, -170),
                            (-110, -205), (-105, -265), (-50, -290)]), face_col))
    for sx in (-1, 1):
        out.append(circle(sx * 50, -228, 40, eye_ring))
        out.append(circle(sx * 50, -228, 26, INK))
        out.append(circle(sx * 42, -237, 9, WHITE))
        out.append(circle(sx * 58, -220, 4, WHITE))
    out.append(path(pts_d([(-14, -205), (14, -205), (0, -172)]), beak, stroke=beak, stroke_width=6,
                    stroke_linejoin='round'))
    if flecks:
        rng = p.rng
        for _ in range(22):
            x, y = rng.uniform(-100, 100), rng.uniform(-160, -30)
            if abs(x) > 70 or y < -150:
                out.append(path('M%s %s l10 -4' % (num(x), num(y)), 'none', stroke=flecks, stroke_width=5,
                                stroke_linecap='round'))
        for _ in range(10):
            x, y = rng.uniform(-60, 60), rng.uniform(-150, -40)
            out.append(path('M%s %s l8 -3' % (num(x), num(y)), 'none', stroke=flecks, stroke_width=4,
                            stroke_linecap='round'))
    # Feet.
    for sx in (-1, 1):
        for dx in (-10, 0, 10):
            out.append(rect(sx * 40 + dx - 5, -10, 10, 22, 5, beak))
    return out


def side_bird(p, body, belly, wing, beak='#FFA62B', crest=None, tail=None, beak_len=40, beak_h=22,
              legs='#E8922B', leg_len=40, neck=0, eye_col=INK, mask=None, beak2=None, blush=True):
    """A bird in profile facing right, standing on y = 0."""
    tail = tail or wing
    out = [ground(p, 0, 0, 90, 12, 0.25)]
    by = -leg_len - 70
    # Legs.
    for dx in (-14, 14):
        out.append(rect(dx - 4, by + 40, 8, leg_len + 34 - 34, 4, legs))
        out.append(path('M%s 0 l-14 0 M%s 0 l16 0' % (num(dx), num(dx)), 'none', stroke=legs, stroke_width=7,
                        stroke_linecap='round'))
    out.append(path(pts_d([(-70, by - 10), (-150, by + 20), (-140, by + 50), (-60, by + 30)]), tail,
                    stroke=tail, stroke_width=12, stroke_linejoin='round'))
    out.append(ellipse(0, by, 85, 68, p.lin([(0, light(body, 0.14)), (1, dark(body, 0.1))])))
    out.append(ellipse(18, by + 26, 60, 38, belly))
    hx, hy = 55, by - 70 - neck
    if neck:
        out.append(path('M20 %s L%s %s L%s %s L65 %sZ' % tuple(num(v) for v in (
            by - 20, hx - 30, hy, hx + 30, hy, by - 10)), body))
    if crest:
        out.append(path(pts_d([(hx - 10, hy - 40), (hx - 55, hy - 95), (hx - 20, hy - 70), (hx - 30, hy - 110),
                               (hx + 10, hy - 48)]), crest, stroke=crest, stroke_width=10, stroke_linejoin='round'))
    out.append(circle(hx, hy, 52, p.lin([(0, light(body, 0.16)), (1, body)])))
    if mask:
        out.append(ellipse(hx + 25, hy + 2, 28, 22, mask))
    # Beak.
    bl, bh = beak_len, beak_h
    out.append(path('M%s %s Q%s %s %s %s Q%s %s %s %sZ' % tuple(num(v) for v in (
        hx + 40, hy - bh, hx + 40 + bl * 0.7, hy - bh * 1.1, hx + 40 + bl, hy + bh * 0.4, hx + 40 + bl * 0.5,
        hy + bh * 0.6, hx + 40, hy + bh * 0.7)), beak))
    if beak2:
        out.append(path('M%s %s Q%s %s %s %s L%s %sZ' % tuple(num(v) for v in (
            hx + 40, hy - bh, hx + 40 + bl * 0.7, hy - bh * 1.1, hx + 40 + bl, hy + bh * 0.4, hx + 40, hy)), beak2))
    out.append(eye(hx + 20, hy - 8, 9, eye_col))
    if blush:
        out.append(cheek(hx + 14, hy + 20, 11))
    out.append(path(smooth([(-55, by - 30), (20, by - 40), (45, by - 5), (0, by + 35), (-70, by + 30)]),
                    p.lin([(0, light(wing, 0.1)), (1, dark(wing, 0.15))])))
    for k in range(3):
        out.append(path('M%s %s Q%s %s %s %s' % tuple(num(v) for v in (
            -50 + k * 18, by + 20 - k * 6, -20 + k * 18, by + 8 - k * 6, 10 + k * 14, by + 16 - k * 8)), 'none',
            stroke=dark(wing, 0.25), stroke_width=4, stroke_linecap='round', opacity=0.6))
    out.append(ellipse(hx - 18, hy - 28, 20, 10, WHITE, opacity=0.3))
    return out


def penguin(p, body='#2B3550', belly=WHITE, beak='#FFA62B', chick=False):
    out = [ground(p, 0, 0, 80, 14, 0.3)]
    k = 0.6 if chick else 1.0
    body_col = '#9AA6BC' if chick else body
    bd = smooth([(0, -260 * k), (60 * k, -230 * k), (88 * k, -120 * k), (75 * k, -20 * k), (0, 0),
                 (-75 * k, -20 * k), (-88 * k, -120 * k), (-60 * k, -230 * k)])
    out.append(path(bd, p.lin([(0, light(body_col, 0.15)), (1, dark(body_col, 0.1))], 0, 0, 1, 1)))
    out.append(path(smooth([(0, -190 * k), (45 * k, -165 * k), (60 * k, -90 * k), (45 * k, -18 * k),
                            (0, -8 * k), (-45 * k, -18 * k), (-60 * k, -90 * k), (-45 * k, -165 * k)]), belly))
    if not chick:
        out.append(ellipse(-42, -185, 22, 26, belly))
        out.append(ellipse(42, -185, 22, 26, belly))
        out.append(path(smooth([(-60, -150), (-40, -165), (40, -165), (60, -150), (30, -120), (-30, -120)]), '#FFD86B',
                        opacity=0.55))
    else:
        out.append(ellipse(0, -190 * k, 50 * k, 40 * k, WHITE))
    for sx in (-1, 1):
        out.append(ellipse(sx * 88 * k, -110 * k, 20 * k, 70 * k, dark(body_col, 0.08),
                           transform='rotate(%s %s %s)' % (num(-sx * 18), num(sx * 88 * k), num(-110 * k))))
        out.append(ellipse(sx * 30 * k, -4, 26 * k, 10 * k, beak))
    out.append(eye(-26 * k, -200 * k, 9 * k))
    out.append(eye(26 * k, -200 * k, 9 * k))
    out.append(path(pts_d([(-14 * k, -182 * k), (14 * k, -182 * k), (0, -160 * k)]), beak, stroke=beak,
                    stroke_width=5, stroke_linejoin='round'))
    out.append(cheek(-44 * k, -170 * k, 10 * k))
    out.append(cheek(44 * k, -170 * k, 10 * k))
    return out


# --------------------------------------------------------------------------- sea creatures


def fish(p, body, fin, stripes=None, length=260, height=150, eye_col=INK, spots=None):
    """A round tropical fish facing right, centred on (0, 0)."""
    L, H = length / 2, height / 2
    out = [path('M%s 0 L%s %s Q%s 0 %s %sZ' % tuple(num(v) for v in (-L * 0.7, -L * 1.35, -H * 0.9, -L * 1.15,
                                                                      -L * 1.35, H * 0.9)), fin)]
    out.append(path('M%s %s Q%s %s %s %s L%s %sZ' % tuple(num(v) for v in (
        -L * 0.4, -H * 0.8, 0, -H * 1.8, L * 0.35, -H * 0.85, 0, -H * 0.5)), fin))
    out.append(path('M%s %s Q%s %s %s %sZ' % tuple(num(v) for v in (-L * 0.2, H * 0.8, -L * 0.1, H * 1.5,
                                                                     L * 0.25, H * 0.85)), fin))
    bd = 'M%s 0 C%s %s %s %s %s 0 C%s %s %s %s %s 0Z' % tuple(num(v) for v in (
        -L, -L * 0.5, -H * 1.3, L * 0.6, -H * 1.1, L, L * 0.6, H * 1.1, -L * 0.5, H * 1.3, -L))
    out.append(path(bd, p.lin([(0, light(body, 0.2)), (1, dark(body, 0.1))])))
    if stripes:
        for t in (-0.35, 0.15):
            out.append(path('M%s %s Q%s 0 %s %s L%s %s Q%s 0 %s %sZ' % tuple(num(v) for v in (
                L * t, -H * 1.02, L * t + 18, L * t, H * 1.02, L * t + 30, H * 1.0, L * t + 48, L * t + 30,
                -H * 1.0)), stripes))
    if spots:
        for sx, sy, r in [(-0.3, -0.3, 0.12), (0.1, 0.35, 0.1), (-0.5, 0.2, 0.08), (0.25, -0.4, 0.07)]:
            out.append(circle(L * sx, H * sy, H * r * 1.6, spots))
    out.append(circle(L * 0.55, -H * 0.18, H * 0.2, WHITE))
    out.append(eye(L * 0.58, -H * 0.18, H * 0.12, eye_col))
    out.append(path('M%s %s Q%s %s %s %s' % tuple(num(v) for v in (L * 0.82, H * 0.22, L * 0.75, H * 0.32,
                                                                   L * 0.66, H * 0.28)),
                    'none', stroke=dark(body, 0.4), stroke_width=4, stroke_linecap='round'))
    out.append(ellipse(-L * 0.05, -H * 0.55, L * 0.4, H * 0.15, WHITE, opacity=0.28))
    return out


def whale(p, body='#3D5A99', belly='#C9D6F2', spout=True):
    """A friendly whale facing right, about 600 long, centred on (0, 0)."""
    out = []
    tail = 'M-250 -10 C-320 -20 -350 -80 -380 -150 C-330 -120 -300 -110 -290 -120 C-300 -80 -320 -40 -250 20Z'
    out.append(path(tail, dark(body, 0.1)))
    out.append(path('M-250 -10 C-300 10 -360 10 -410 -30 C-370 -40 -330 -40 -300 -30Z', dark(body, 0.18)))
    bd = 'M-280 0 C-220 -120 0 -170 160 -130 C270 -100 320 -20 300 50 C280 120 120 140 -40 120 C-180 100 -260 60 -280 0Z'
    out.append(path(bd, p.lin([(0, light(body, 0.15)), (1, dark(body, 0.12))])))
    out.append(path('M-200 60 C-100 80 120 120 280 70 C260 120 130 140 -40 120 C-130 110 -190 90 -200 60Z', belly))
    for k in range(4):
        out.append(path('M%s %s Q%s %s %s %s' % tuple(num(v) for v in (
            -80 + k * 60, 100 + k * 2, -30 + k * 60, 110 + k * 2, 20 + k * 60, 104)), 'none', stroke=dark(belly, 0.15),
            stroke_width=5, stroke_linecap='round'))
    out.append(path('M40 60 C80 90 110 130 60 150 C50 120 30 90 20 70Z', dark(body, 0.15)))
    out.append(eye(200, -20, 12, happy=True))
    out.append(cheek(220, 20, 18, alpha=0.4))
    out.append(path('M250 40 Q270 50 290 40', 'none', stroke=dark(body, 0.4), stroke_width=5, stroke_linecap='round'))
    out.append(ellipse(40, -110, 110, 18, WHITE, opacity=0.18))
    if spout:
        for a, l in ((-100, 150), (-80, 130), (-120, 120), (-60, 100), (-140, 90)):
            x, y = polar(120, -150, l, a)
            out.append(path('M120 -150 Q%s %s %s %s' % (num(120 + (x - 120) * 0.3), num(y), num(x), num(y)), 'none',
                            stroke=WHITE, stroke_width=10, stroke_linecap='round', opacity=0.8))
            out.append(circle(x, y, 9, WHITE, opacity=0.85))
    return out


def butterfly(p, c1, c2, spots=WHITE, body_col=INK):
    out = []
    for sx in (-1, 1):
        out.append(path(smooth([(sx * 10, -10), (sx * 90, -120), (sx * 170, -110), (sx * 150, -20), (sx * 20, 5)]),
                        p.lin([(0, light(c1, 0.2)), (1, c1)], 0, 0, 1, 1)))
        out.append(path(smooth([(sx * 10, 10), (sx * 120, 20), (sx * 130, 100), (sx * 60, 120), (sx * 15, 40)]),
                        p.lin([(0, c2), (1, dark(c2, 0.15))])))
        out.append(circle(sx * 110, -70, 20, spots, opacity=0.85))
        out.append(circle(sx * 140, -40, 10, spots, opacity=0.85))
        out.append(circle(sx * 80, 70, 14, spots, opacity=0.7))
    out.append(ellipse(0, 10, 12, 70, body_col))
    out.append(circle(0, -70, 16, body_col))
    for sx in (-1, 1):
        out.append(path('M0 -80 Q%s -140 %s -150' % (num(sx * 20), num(sx * 44)), 'none', stroke=body_col,
                        stroke_width=4, stroke_linecap='round'))
        out.append(circle(sx * 44, -150, 7, body_col))
    return out
