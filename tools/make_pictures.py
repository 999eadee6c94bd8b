#!/usr/bin/env python3
"""Generates the per-slot picture content of the content folder.

Writes, for each progress slot folder assets/Sets/Set1 ... Set4:
  0.jpg ... 19.jpg   the reveal and gallery pictures (960 x 960)
  map.jpg            the level map picture (1080 x 2160, repeats vertically)
  map_alpha.png      the map's shape: its alpha channel is the map's opacity
  daub1.png ...      the slot's dauber marks, rendered from the sprite kit
and assets/Sets/Info.txt, the land titles. The output is committed; run this
again after changing a drawing.

    python3 tools/make_pictures.py                 # everything
    python3 tools/make_pictures.py --only pictures --set 2 --pic 5
    python3 tools/make_pictures.py --sheets        # contact sheets only, into build-art/pictures/

Needs rsvg-convert (librsvg2-bin) and convert (imagemagick).
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import picture_maps  # noqa: E402
import picture_scenes  # noqa: E402
from picture_kit import Pic, vignette  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SETS = os.path.join(ROOT, 'assets', 'Sets')
SPRITES = os.path.join(ROOT, 'assets', 'sprites', 'round')
SHEETS = os.path.join(ROOT, 'build-art', 'pictures')

PICTURE_SIZE = 960
JPEG_QUALITY = 85
MAP_W, MAP_H = picture_maps.MAP_W, picture_maps.MAP_H
DAUBER_SIZE = 300          # twice the 150 px cell the mark covers
LAND_TITLES = ['Sunny Meadows', 'Aurora Peaks']

# Dauber art per slot folder: the two-card quest path uses marks 01-20, the
# four-card one 21-40, in both lands.
DAUBER_FIRST = {1: 1, 2: 21, 3: 1, 4: 21}


def seed_of(set_no, index):
    return 7919 * set_no + 104729 * (index + 1)


def run(cmd):
    subprocess.run(cmd, check=True)


def to_jpeg(svg_text, out_path, w, h, quality=JPEG_QUALITY):
    with tempfile.TemporaryDirectory() as tmp:
        svg = os.path.join(tmp, 'p.svg')
        png = os.path.join(tmp, 'p.png')
        with open(svg, 'w') as f:
            f.write(svg_text)
        run(['rsvg-convert', '-w', str(w), '-h', str(h), '-o', png, svg])
        run(['convert', png, '-background', 'white', '-flatten', '-strip', '-sampling-factor', '2x2',
             '-interlace', 'none', '-quality', str(quality), out_path])


def picture(set_no, index):
    name, draw = picture_scenes.CATALOGUE[set_no][index]
    p = Pic(seed_of(set_no, index))
    draw(p)
    p.add(vignette(p))
    out = os.path.join(SETS, 'Set%d' % set_no, '%d.jpg' % index)
    to_jpeg(p.xml(PICTURE_SIZE, PICTURE_SIZE), out, PICTURE_SIZE, PICTURE_SIZE)
    return out


def map_files(set_no):
    folder = os.path.join(SETS, 'Set%d' % set_no)
    colour, mask = picture_maps.build(set_no, seed_of(set_no, 100))
    to_jpeg(colour, os.path.join(folder, 'map.jpg'), MAP_W, MAP_H, quality=84)
    with tempfile.TemporaryDirectory() as tmp:
        svg = os.path.join(tmp, 'm.svg')
        png = os.path.join(tmp, 'm.png')
        with open(svg, 'w') as f:
            f.write(mask)
        run(['rsvg-convert', '-w', str(MAP_W), '-h', str(MAP_H), '-o', png, svg])
        # White everywhere; only the alpha channel carries the shape.
        run(['convert', png, '-alpha', 'extract', '(', '+clone', '-fill', 'white', '-colorize', '100', ')',
             '+swap', '-alpha', 'off', '-compose', 'CopyOpacity', '-composite', '-strip',
             '-define', 'png:color-type=6', os.path.join(folder, 'map_alpha.png')])


def daubers(set_no):
    folder = os.path.join(SETS, 'Set%d' % set_no)
    for i in range(1, 21):
        src = os.path.join(SPRITES, 'dauber_%02d.svg' % (DAUBER_FIRST[set_no] + i - 1))
        run(['rsvg-convert', '-w', str(DAUBER_SIZE), '-h', str(DAUBER_SIZE), '-o',
             os.path.join(folder, 'daub%d.png' % i), src])


def land_titles():
    with open(os.path.join(SETS, 'Info.txt'), 'w', newline='\n') as f:
        f.write('\n'.join(LAND_TITLES) + '\n')


def path_layout():
    """Level stop positions along the drawn map path, for laying out the buttons."""
    data = {'mapSize': [MAP_W, MAP_H], 'repeatsVertically': True,
            'stops': [[round(x), round(y)] for x, y in picture_maps.stops()]}
    with open(os.path.join(ROOT, 'tools', 'map_path.json'), 'w') as f:
        json.dump(data, f, indent=1)
        f.write('\n')


# --------------------------------------------------------------------------- contact sheets


def sheets():
    os.makedirs(SHEETS, exist_ok=True)
    for s in range(1, 5):
        files = [os.path.join(SETS, 'Set%d' % s, '%d.jpg' % i) for i in range(20)]
        run(['montage'] + files + ['-tile', '5x4', '-geometry', '300x300+6+6', '-background', '#222233',
                                   os.path.join(SHEETS, 'set%d_pictures.png' % s)])
    maps = []
    for s in range(1, 5):
        folder = os.path.join(SETS, 'Set%d' % s)
        out = os.path.join(SHEETS, 'set%d_map_masked.png' % s)
        # Two tiles stacked (to see the seam) over a dark backdrop, through the mask.
        run(['convert', os.path.join(folder, 'map.jpg'), '(', os.path.join(folder, 'map_alpha.png'), '-alpha',
             'extract', ')', '-compose', 'CopyOpacity', '-composite', '(', '+clone', ')', '-append',
             '-background', '#304060', '-compose', 'Over', '-flatten', '-resize', '360x', out])
        maps.append(out)
    run(['montage'] + maps + ['-tile', '4x1', '-geometry', '+8+8', '-background', '#111122',
                              os.path.join(SHEETS, 'maps.png')])
    dbs = []
    for s in range(1, 5):
        dbs += [os.path.join(SETS, 'Set%d' % s, 'daub%d.png' % i) for i in range(1, 21)]
    run(['montage'] + dbs + ['-tile', '20x4', '-geometry', '72x72+4+4', '-background', '#FFF6E6',
                             os.path.join(SHEETS, 'daubers.png')])
    print('contact sheets in', os.path.relpath(SHEETS, ROOT))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('--only', choices=['pictures', 'maps', 'daubers', 'info'])
    ap.add_argument('--set', type=int, choices=[1, 2, 3, 4])
    ap.add_argument('--pic', type=int, choices=range(20))
    ap.add_argument('--sheets', action='store_true', help='only build the contact sheets')
    args = ap.parse_args()
    for tool in ('rsvg-convert', 'convert', 'montage'):
        if not shutil.which(tool):
            sys.exit('make_pictures: %s not found (install librsvg2-bin and imagemagick)' % tool)
    if args.sheets:
        sheets()
        return
    set_nos = [args.set] if args.set else [1, 2, 3, 4]
    for s in set_nos:
        os.makedirs(os.path.join(SETS, 'Set%d' % s), exist_ok=True)
    jobs = []
    if args.only in (None, 'pictures'):
        idx = [args.pic] if args.pic is not None else range(20)
        jobs += [(picture, (s, i)) for s in set_nos for i in idx]
    if args.only in (None, 'maps'):
        jobs += [(map_files, (s,)) for s in set_nos]
    if args.only in (None, 'daubers'):
        jobs += [(daubers, (s,)) for s in set_nos]
    with ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
        for f in [pool.submit(fn, *a) for fn, a in jobs]:
            f.result()
    if args.only in (None, 'info'):
        land_titles()
    if args.only in (None, 'maps'):
        path_layout()
    total = sum(os.path.getsize(os.path.join(SETS, 'Set%d' % s, '%d.jpg' % i))
                for s in range(1, 5) for i in range(20) if os.path.exists(os.path.join(SETS, 'Set%d' % s,
                                                                                        '%d.jpg' % i)))
    print('reveal pictures: %.1f MB' % (total / 1e6))


if __name__ == '__main__':
    main()
