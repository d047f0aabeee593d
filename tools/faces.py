"""The twelve button faces: close, minimise, start and paste, each normal, hover and pressed.
Sizes, colours and glyph places are the skin's; every pixel is drawn here."""

import random

from PIL import Image, ImageDraw

from captions import blend, caption_mask

WHITE = (255, 255, 255)
PANEL = (0, 151, 200)  # the dialog's inner panel, under the paste button's rounded corners


def hex_colour(text):
    """(r, g, b) of "#RRGGBB"."""
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))


def _flat(size, colour):
    return Image.new("RGB", size, hex_colour(colour))


def close_face(background, x0, y0):
    """29x29: a white one-pixel diagonal cross, 9x9 from (x0, y0), on a flat colour."""
    img = _flat((29, 29), background)
    for i in range(9):
        img.putpixel((x0 + i, y0 + i), WHITE)
        img.putpixel((x0 + 8 - i, y0 + i), WHITE)
    return img


def min_face(background, x0, y0):
    """29x29: a white bar 8x2 from (x0, y0), on a flat colour."""
    img = _flat((29, 29), background)
    ImageDraw.Draw(img).rectangle((x0, y0, x0 + 7, y0 + 1), fill=WHITE)
    return img


START_SIZE = (100, 33)
START_BACKGROUND = "#0097D1"
START_CAPTION_X = (6, 94)
START_CAPTION_Y_NORMAL = (6, 27)
START_CAPTION_Y_RAISED = (4, 25)
START_WEIGHT = 7  # strokes of about three pixels survive the 112/125 squeeze


def _start_face(top, bottom, ink):
    """100x33 on #0097D1 with "开始下载" in the box x 6-94, y top-bottom; ink(x, y) colours it."""
    img = _flat(START_SIZE, START_BACKGROUND)
    x0, x1 = START_CAPTION_X
    mask = caption_mask("开始下载", x1 - x0 + 1, bottom - top + 1, START_WEIGHT)
    for y in range(mask.size[1]):
        for x in range(mask.size[0]):
            coverage = mask.getpixel((x, y))
            if coverage:
                px, py = x0 + x, top + y
                img.putpixel((px, py), blend(img.getpixel((px, py)), ink(x, y), coverage))
    return img


def start_normal():
    return _start_face(*START_CAPTION_Y_NORMAL, lambda x, y: WHITE)


def start_hover():
    """Silver-grey, bright at the top of the caption, darker towards its foot."""
    top, bottom = START_CAPTION_Y_RAISED
    span = bottom - top

    def silver(x, y):
        level = round(246 - 78 * y / span)
        return (level, level + 2, min(255, level + 6))

    return _start_face(top, bottom, silver)


def start_down():
    """Darker blue, mottled by a fixed pseudo-random pattern of soft blotches."""
    rng = random.Random(1001)
    cells = [[rng.uniform(-1.0, 1.0) for _ in range(30)] for _ in range(10)]

    def mottled(x, y):
        shade = cells[y // 3][x // 3] * 0.7 + rng.uniform(-0.3, 0.3)
        return (0, round(86 + 22 * shade), round(142 + 28 * shade))

    return _start_face(*START_CAPTION_Y_RAISED, mottled)


PASTE_SIZE = (85, 26)
PASTE_CAPTION_BOX = (12, 6, 72, 19)  # left, top, right, bottom, inclusive
PASTE_INK = "#FF7F27"
PASTE_WEIGHT = 5
_SUPERSAMPLE = 4
_CORNER_RADIUS = 4


def _rounded_coverage(inset):
    """Coverage mask of the face's rounded rectangle shrunk by inset pixels."""
    w, h = PASTE_SIZE
    s = _SUPERSAMPLE
    big = Image.new("L", (w * s, h * s), 0)
    box = (inset * s, inset * s, (w - inset) * s - 1, (h - inset) * s - 1)
    ImageDraw.Draw(big).rounded_rectangle(box, radius=(_CORNER_RADIUS - inset) * s, fill=255)
    return big.resize(PASTE_SIZE, Image.Resampling.BOX)


def _paste_face(border, top_colour, bottom_colour):
    """85x26 rounded face with a one-pixel border, a vertical shading and "粘贴地址" in orange."""
    w, h = PASTE_SIZE
    outer, inner = _rounded_coverage(0), _rounded_coverage(1)
    top, bottom = hex_colour(top_colour), hex_colour(bottom_colour)
    img = Image.new("RGB", PASTE_SIZE, PANEL)
    for y in range(h):
        t = min(1.0, max(0.0, (y - 1) / (h - 3)))
        face = tuple(round(a + (b - a) * t) for a, b in zip(top, bottom))
        for x in range(w):
            edge = blend(PANEL, hex_colour(border), outer.getpixel((x, y)))
            img.putpixel((x, y), blend(edge, face, inner.getpixel((x, y))))
    left, top_y, right, bottom_y = PASTE_CAPTION_BOX
    mask = caption_mask("粘贴地址", right - left + 1, bottom_y - top_y + 1, PASTE_WEIGHT)
    for y in range(mask.size[1]):
        for x in range(mask.size[0]):
            coverage = mask.getpixel((x, y))
            if coverage:
                p = (left + x, top_y + y)
                img.putpixel(p, blend(img.getpixel(p), hex_colour(PASTE_INK), coverage))
    return img


# (file name, bits per pixel, drawing) in resource id order 135-140, 142-144, 146-148.
FACES = [
    ("close_normal", 24, lambda: close_face("#0096D0", 10, 9)),
    ("close_hover", 24, lambda: close_face("#D44027", 10, 9)),
    ("close_down", 24, lambda: close_face("#A62A15", 11, 10)),
    ("min_normal", 24, lambda: min_face("#0097D0", 10, 16)),
    ("min_hover", 24, lambda: min_face("#26A7D8", 10, 16)),
    ("min_down", 24, lambda: min_face("#4DB5DD", 12, 17)),
    ("start_normal", 24, start_normal),
    ("start_hover", 32, start_hover),
    ("start_down", 32, start_down),
    ("paste_normal", 24, lambda: _paste_face("#A3AAAE", "#EBEEEF", "#EBEEEF")),
    ("paste_hover", 24, lambda: _paste_face("#7AA7C7", "#E7F2F8", "#CEE4F1")),
    ("paste_down", 24, lambda: _paste_face("#5F8FB3", "#B8D2E3", "#CDE8FB")),
]
