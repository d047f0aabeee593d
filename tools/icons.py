"""The two icons: the main window's letter icon (128) and the About box's three cubes (145)."""

from PIL import Image, ImageDraw, ImageFont

from captions import FONT_PATH

MAIN_BLUE = (0, 0, 253)


def main_icon():
    """32x32, every pixel opaque: a white capital C on solid blue."""
    s = 8
    big = Image.new("L", (32 * s, 32 * s), 0)
    font = ImageFont.truetype(FONT_PATH, 30 * s)
    left, top, right, bottom = font.getbbox("C")
    box_w, box_h = 18 * s, 22 * s  # the letter fills x 7-24, y 5-26
    pad = 4 * s
    letter = Image.new("L", (right - left + 2 * pad, bottom - top + 2 * pad), 0)
    ImageDraw.Draw(letter).text((pad - left, pad - top), "C", font=font, fill=255,
                                stroke_width=s, stroke_fill=255)
    letter = letter.crop(letter.getbbox()).resize((box_w, box_h), Image.Resampling.LANCZOS)
    big.paste(letter, (7 * s, 5 * s))
    coverage = big.resize((32, 32), Image.Resampling.BOX)
    img = Image.new("RGBA", (32, 32), MAIN_BLUE + (255,))
    white = Image.new("RGBA", (32, 32), (255, 255, 255, 255))
    return Image.composite(white, img, coverage)


# Three cubes, seen from above at an isometric angle: two side by side, one resting on them.
# Each is (centre x, centre y, top colour, left colour, right colour) in a unit square.
_EDGE = 0.27
_CUBES = [
    (0.5 - 0.866 * _EDGE, 0.635, (255, 196, 64), (232, 140, 0), (176, 96, 0)),
    (0.5 + 0.866 * _EDGE, 0.635, (112, 176, 255), (32, 110, 230), (16, 70, 170)),
    (0.5, 0.365, (140, 232, 120), (60, 180, 50), (30, 124, 30)),
]
_OUTLINE = (40, 40, 48, 255)


def _cube_faces(cx, cy, e):
    """The three visible faces of a cube (top, left, right) as polygons."""
    dx, dy = 0.866 * e, 0.5 * e
    top = [(cx, cy - e), (cx + dx, cy - dy), (cx, cy), (cx - dx, cy - dy)]
    left = [(cx - dx, cy - dy), (cx, cy), (cx, cy + e), (cx - dx, cy + dy)]
    right = [(cx + dx, cy - dy), (cx, cy), (cx, cy + e), (cx + dx, cy + dy)]
    return top, left, right


def cubes_icon(size):
    """size x size RGBA picture of the three cubes on a transparent ground."""
    s = 8 if size < 256 else 2
    n = size * s
    big = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    draw = ImageDraw.Draw(big)
    line = max(s, round(n / 48))
    for cx, cy, *colours in _CUBES:
        for face, colour in zip(_cube_faces(cx, cy, _EDGE), colours):
            points = [(x * (n - 1), y * (n - 1)) for x, y in face]
            draw.polygon(points, fill=colour + (255,), outline=_OUTLINE, width=line)
    return big.resize((size, size), Image.Resampling.LANCZOS)


def about_icon_images():
    """The thirteen images of icon 145: 4 and 8 bits at 48, 32, 24, 16; 32 bits at 256..16."""
    small = [48, 32, 24, 16]
    return ([(cubes_icon(n), 4) for n in small] + [(cubes_icon(n), 8) for n in small]
            + [(cubes_icon(n), 32) for n in [256] + small])
