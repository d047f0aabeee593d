"""Button captions rendered from a free CJK font and fitted exactly to a glyph box."""

from PIL import Image, ImageDraw, ImageFont

FONT_PATH = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
_RENDER_SIZE = 256  # drawn large, then reduced, for clean anti-aliased edges
_INK_FLOOR = 24  # coverage below this is dropped, so the ink ends exactly at the box's edges


def caption_mask(text, width, height, weight=0):
    """A greyscale coverage mask of width x height whose ink touches all four edges; weight
    thickens the strokes (outline width at the 256-pixel render size)."""
    font = ImageFont.truetype(FONT_PATH, _RENDER_SIZE)
    left, top, right, bottom = font.getbbox(text)
    margin = 4 + weight
    big = Image.new("L", (right - left + 2 * margin, bottom - top + 2 * margin), 0)
    ImageDraw.Draw(big).text((margin - left, margin - top), text, font=font, fill=255,
                             stroke_width=weight, stroke_fill=255)
    big = big.crop(big.getbbox())
    mask = big.resize((width, height), Image.Resampling.LANCZOS)
    mask = mask.point(lambda v: 0 if v < _INK_FLOOR else v)
    if mask.getbbox() != (0, 0, width, height):
        raise ValueError(f"caption {text!r} does not fill its {width}x{height} box")
    return mask


def blend(under, over, coverage):
    """The colour over laid on under with coverage 0..255."""
    return tuple((u * (255 - coverage) + o * coverage + 127) // 255 for u, o in zip(under, over))
