#!/usr/bin/env python3
"""Checks the art kit through the game's own SVG loader and makes contact sheets.

Builds tools/svgcheck (SDL2_image / nanosvg), renders every sprite with it,
compares each with an rsvg-convert rendering of the same file (a large
difference means nanosvg skipped something) and writes one contact sheet per
sprite folder:

    python3 tools/preview_art.py [--out build-art/preview] [--tile 180]

Exit status is non-zero when a sprite fails to load, draws nothing, or
differs too much from the reference rendering.
"""
import argparse
import json
import random
import glob
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FONT = '/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf'


def build_checker(build_dir):
    src = os.path.join(ROOT, 'tools', 'svgcheck')
    gen = ['-G', 'Ninja'] if shutil.which('ninja') else []
    subprocess.run(['cmake', '-S', src, '-B', build_dir] + gen, check=True, stdout=subprocess.DEVNULL)
    subprocess.run(['cmake', '--build', build_dir], check=True, stdout=subprocess.DEVNULL)
    return os.path.join(build_dir, 'svgcheck')


def mock_round(land, cards):
    """Layout of a round screen built from the kit, for eyeballing the whole."""
    pal = json.load(open(os.path.join(ROOT, 'tools', 'palette.json')))
    lay = pal['layout']
    sp = os.path.join(ROOT, 'assets', 'sprites') + '/'
    cols = pal['columns']
    rng = random.Random(land * 10 + cards)
    out = ['canvas 1080 1920', sp + 'backgrounds/round_bg_land%d.svg 0 0 1080 1920' % land,
           sp + 'backgrounds/vignette.svg 0 0 1080 1920']
    # HUD: pause and the four tally cards.
    out.append(sp + 'round/pause_button.svg 16 30 140 140')
    icons = ['bingo_mark', 'key', 'coin', 'puzzle']
    for i, name in enumerate(['bingos', 'keys', 'coins', 'puzzle']):
        x, y, k = 166 + i * 226, 52, 0.72
        out.append(sp + 'round/tally_%s.svg %d %d %d %d' % (name, x, y, 300 * k, 130 * k))
        ic = 64
        out.append(sp + 'round/%s.svg %d %d %d %d' % (icons[i], x + 62 * k - ic / 2, y + 58 * k - ic / 2 - 2, ic, ic))
        out.append('text %d %d 40 #3B2A5A %d' % (x + 140, y + 44, rng.randint(0, 12)))
    # Rack of called balls and the powerup meter.
    rk, rx, ry = 0.86, 14, 196
    out.append(sp + 'round/ball_rack.svg %d %d %d %d' % (rx, ry, 800 * rk, 200 * rk))
    called = [rng.randint(0, 74) for _ in range(5)]
    for i, b in enumerate(called):
        cx, cy = lay['rack']['slotCentres'][i]
        size = 170 * lay['rack']['ballScale'] * rk * (1.12 if i == 0 else 1)
        bx, by = rx + cx * rk - size / 2, ry + cy * rk - size * 81 / 170
        out.append(sp + 'round/ball_%s.svg %d %d %d %d' % (cols[b // 15]['letter'], bx, by, size, size))
        out.append('text %d %d %d #3B2A5A %d' % (bx + size / 2, by + size * 81 / 170 - 1, size * 0.28, b + 1))
    mx, my, ms = 726, 168, 340
    out.append(sp + 'round/meter_dial.svg %d %d %d %d' % (mx, my, ms, ms))
    for i in range(7):
        lit = i < 4
        seg = 'meter_segment_lit' if lit else 'meter_segment_unlit'
        tint = pal['powerupSegmentColors'][i] if lit else '#FFFFFF'
        out.append(sp + 'round/%s.svg %d %d %d %d %.3f %s' % (seg, mx, my, ms, ms, i * 360.0 / 7, tint))
    cap = 180 * ms / 320
    out.append(sp + 'round/meter_cap.svg %d %d %d %d' % (mx + ms / 2 - cap / 2, my + ms / 2 - cap / 2, cap, cap))
    pw = 120
    out.append(sp + 'round/powerup_extra_key.svg %d %d %d %d' % (mx + ms / 2 - pw / 2, my + ms / 2 - pw / 2, pw, pw))
    # Called-numbers board, three rows of five per group.
    bx, by = 20, 520
    out.append(sp + 'round/board.svg %d %d 1040 190' % (bx, by))
    item, pitch = 36, 38.5
    for grp in range(5):
        for k in range(15):
            idx = grp * 15 + k
            x = bx + 36 + grp * 199 + (k % 5) * pitch
            y = by + 26 + (k // 5) * 44
            lit = idx in called or rng.random() < 0.3
            name = 'board_cell_lit_%s' % cols[grp]['letter'] if lit else 'board_cell'
            out.append(sp + 'round/%s.svg %d %d %d %d' % (name, x, y, item, item))
            out.append('text %d %d 17 %s %d' % (x + item / 2, y + item / 2, '#FFFFFF' if lit else '#B9A8E8', idx + 1))
    # Cards.
    k = 0.63 if cards == 2 else 0.5
    cw, ch = 800 * k, 925 * k
    spots = [(22, 760), (1080 - 22 - cw, 760)] if cards == 2 else [
        (28, 740), (1080 - 28 - cw, 740), (28, 740 + ch + 20), (1080 - 28 - cw, 740 + ch + 20)]
    for ci, (cx0, cy0) in enumerate(spots):
        out.append(sp + 'round/card.svg %d %d %d %d' % (cx0, cy0, cw, ch))
        for i, c in enumerate(cols):
            out.append('text %d %d %d #FFFFFF %s' % (cx0 + (25 + 75 + 150 * i) * k, cy0 + 76 * k, 80 * k, c['letter']))
        for y in range(5):
            for x in range(5):
                n = x * 15 + rng.randint(1, 15)
                px, py = cx0 + (25 + 150 * x) * k, cy0 + (150 + 150 * y) * k
                sz = 150 * k
                daub = (x == 2 and y == 2) or rng.random() < 0.3
                line = ci == 0 and y == 3
                out.append(sp + 'round/%s.svg %d %d %d %d' % ('cell_daubed' if daub or line else 'cell', px, py, sz,
                                                              sz))
                if line:
                    out.append(sp + 'round/bingo_mark.svg %d %d %d %d' % (px, py, sz, sz))
                    continue
                out.append('text %d %d %d %s %d' % (px + 75 * k, py + 72 * k, 64 * k, '#C9BEDD' if daub else '#3B2A5A',
                                                    n))
                if daub:
                    d = 1 + (land - 1) * 20 + rng.randint(0, 19) if ci else 1 + rng.randint(0, 39)
                    out.append(sp + 'round/dauber_%02d.svg %d %d %d %d' % (d, px, py, sz, sz))
                elif rng.random() < 0.2:
                    pk = rng.choice(['key', 'coin', 'puzzle', 'land_token', 'instant_bingo'])
                    ps = 54 * k * 1.3
                    out.append(sp + 'round/%s.svg %d %d %d %d' % (pk, px + 118 * k - ps / 2, py + 34 * k - ps / 2, ps,
                                                                 ps))
                elif rng.random() < 0.05:
                    out.append(sp + 'round/off_by_one.svg %d %d %d %d' % (px, py, sz, sz))
    if cards == 2:
        out.append(sp + 'round/bingo_banner.svg 130 1420 820 354')
        out.append('text 540 1610 110 #FFFFFF BINGO!')
    return '\n'.join(out) + '\n'


def mock_dialog():
    """Options dialog over a menu background: panel, header, rows and buttons."""
    sp = os.path.join(ROOT, 'assets', 'sprites') + '/'
    out = ['canvas 1080 1920', os.path.join(ROOT, 'assets', 'Sets', 'Set1', 'menu.jpg') + ' 0 0 1080 1920',
           sp + 'backgrounds/vignette.svg 0 0 1080 1920',
           sp + 'ui/panel.svg 80 380 920 1240', sp + 'ui/panel_header.svg 160 300 760 180',
           'text 540 374 64 #FFFFFF Options', sp + 'ui/close_x.svg 880 360 120 120']
    for i, (icon, label, on) in enumerate([('icon_sound', 'Sound', True), ('icon_music', 'Music', False),
                                           ('icon_help', 'Hints', True)]):
        y = 560 + i * 170
        out += [sp + 'ui/button_round.svg 150 %d 150 150' % y, sp + 'ui/%s.svg 177 %d 96 96' % (icon, y + 20),
                'text 480 %d 54 #3B2A5A %s' % (y + 70, label), sp + 'ui/checkbox_%s.svg 780 %d 120 120' % (
                    'on' if on else 'off', y + 10)]
    out += [sp + 'ui/slider_track.svg 220 1090 640 64', sp + 'ui/slider_fill.svg 220 1090 420 64',
            sp + 'ui/slider_knob.svg 590 1070 100 100']
    for i, col in enumerate(['green', 'blue', 'orange', 'red']):
        x, y = 120 + (i % 2) * 430, 1230 + (i // 2) * 170
        out += [sp + 'ui/button_%s.svg %d %d 420 150' % (col, x, y),
                'text %d %d 56 #FFFFFF %s' % (x + 210, y + 66, ['Play', 'Gallery', 'Daubers', 'Quit'][i])]
    for i, icon in enumerate(['icon_home', 'icon_settings', 'icon_gallery', 'icon_sound_off', 'icon_music_off']):
        out += [sp + 'ui/button_round.svg %d 1700 150 150' % (80 + i * 190), sp + 'ui/%s.svg %d 1720 96 96' % (
            icon, 107 + i * 190)]
    out += [sp + 'ui/star.svg 380 1600 100 100', sp + 'ui/star.svg 490 1580 100 100',
            sp + 'ui/star_empty.svg 600 1600 100 100', sp + 'ui/back_arrow.svg 30 40 120 120',
            sp + 'ui/coin_small.svg 800 60 64 64', 'text 930 92 54 #FFFFFF 1250']
    return '\n'.join(out) + '\n'


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--out', default=os.path.join(ROOT, 'build-art', 'preview'))
    ap.add_argument('--tile', type=int, default=180)
    ap.add_argument('--max-diff', type=float, default=5.0)
    ap.add_argument('folders', nargs='*', default=['round', 'ui', 'backgrounds', 'cover', 'treasures', 'reveal', 'prizes'])
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    checker = build_checker(os.path.join(ROOT, 'build-art', 'svgcheck'))
    env = dict(os.environ, SDL_VIDEODRIVER='dummy')
    failed = False
    with tempfile.TemporaryDirectory() as ref:
        for folder in args.folders:
            files = sorted(glob.glob(os.path.join(ROOT, 'assets', 'sprites', folder, '*.svg')))
            if not files:
                continue
            for f in files:
                png = os.path.join(ref, os.path.splitext(os.path.basename(f))[0] + '.png')
                subprocess.run(['rsvg-convert', '-o', png, f], check=True)
            big = folder in ('backgrounds', 'cover')
            cmd = [checker, '--out', os.path.join(args.out, folder + '.png'), '--tile',
                   str(args.tile * (2 if big else 1)), '--cols', '4' if big else '8', '--ref', ref,
                   '--max-diff', str(args.max_diff)]
            if os.path.exists(FONT):
                cmd += ['--font', FONT]
            r = subprocess.run(cmd + files, env=env, capture_output=True, text=True)
            for line in r.stdout.splitlines():
                if not line.startswith('ok'):
                    print(line)
            if r.returncode != 0:
                print('%s: svgcheck exit %d %s' % (folder, r.returncode, r.stderr.strip()))
                failed = True
            for f in files:
                os.remove(os.path.join(ref, os.path.splitext(os.path.basename(f))[0] + '.png'))
    mock_font = '/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf'
    mocks = {'mock_land1': mock_round(1, 2), 'mock_land2': mock_round(2, 4), 'mock_dialog': mock_dialog()}
    for name, text in mocks.items():
        lay = os.path.join(args.out, name + '.txt')
        with open(lay, 'w') as fh:
            fh.write(text)
        r = subprocess.run([checker, '--compose', lay, '--out', os.path.join(args.out, name + '.png'),
                            '--font', mock_font], env=env, capture_output=True, text=True)
        if r.returncode != 0:
            print('%s: svgcheck exit %d' % (name, r.returncode))
            failed = True
        sys.stdout.write(r.stdout + r.stderr)
    print('contact sheets and round mock-ups in %s' % args.out)
    sys.exit(1 if failed else 0)


if __name__ == '__main__':
    main()
