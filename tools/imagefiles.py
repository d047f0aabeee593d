"""Writers for the two picture formats the resource compiler takes: uncompressed bottom-up BMP
files and ICO files (device-independent bitmaps with an AND mask, or PNG for 256-pixel images).
Written by hand so that the bit depth and layout of every file are exactly what we ask for."""

import io
import struct

from PIL import Image


def _row_bytes(width, bpp):
    """Bytes in one DIB row, padded to a multiple of four."""
    return ((width * bpp + 31) // 32) * 4


def _pixel_rows(img, bpp):
    """The pixel rows of an RGB or RGBA image, bottom row first, as 24- or 32-bit BGR(A)."""
    width, height = img.size
    rgba = img.convert("RGBA")
    pad = _row_bytes(width, bpp) - width * bpp // 8
    out = bytearray()
    for y in range(height - 1, -1, -1):
        for x in range(width):
            r, g, b, a = rgba.getpixel((x, y))
            out += bytes((b, g, r, a)) if bpp == 32 else bytes((b, g, r))
        out += b"\0" * pad
    return bytes(out)


def _indexed_rows(indices, width, height, bpp):
    """Rows of palette indices (a list, row-major from the top), bottom row first, packed."""
    out = bytearray()
    per_byte = 8 // bpp
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for x0 in range(0, width, per_byte):
            byte = 0
            for k in range(per_byte):
                x = x0 + k
                value = indices[y * width + x] if x < width else 0
                byte |= value << (8 - bpp * (k + 1))
            row.append(byte)
        row += b"\0" * (_row_bytes(width, bpp) - len(row))
        out += row
    return bytes(out)


def _info_header(width, height, bpp, image_size, colours=0):
    """A BITMAPINFOHEADER, BI_RGB."""
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bpp, 0, image_size, 2835, 2835,
                       colours, 0)


def write_bmp(path, img, bpp):
    """Writes img as an uncompressed bottom-up BMP of 24 or 32 bits per pixel."""
    assert bpp in (24, 32)
    width, height = img.size
    pixels = _pixel_rows(img, bpp)
    offset = 14 + 40
    with open(path, "wb") as f:
        f.write(struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset))
        f.write(_info_header(width, height, bpp, len(pixels)))
        f.write(pixels)


def _and_mask(alpha, width, height):
    """The 1-bit AND mask: set where the pixel is transparent (alpha below one half)."""
    return _indexed_rows([1 if a < 128 else 0 for a in alpha], width, height, 1)


def _dib_image(img, bpp):
    """One icon image as a DIB (header, palette, colour bits, AND mask) of 4, 8 or 32 bits."""
    width, height = img.size
    rgba = img.convert("RGBA")
    alpha = list(rgba.getchannel("A").getdata())
    mask = _and_mask(alpha, width, height)
    if bpp == 32:
        bits = _pixel_rows(rgba, 32)
        palette = b""
    else:
        count = 1 << bpp
        # Transparent pixels take the last entry, black, so that XOR 0 under AND 1 shows through.
        opaque = Image.new("RGB", img.size)
        opaque.paste(rgba.convert("RGB"))
        quantized = opaque.quantize(colors=count - 1, method=Image.Quantize.MEDIANCUT, dither=0)
        entries = quantized.getpalette()[: (count - 1) * 3]
        entries += [0] * ((count - 1) * 3 - len(entries))
        entries += [0, 0, 0]
        palette = b"".join(bytes((entries[i * 3 + 2], entries[i * 3 + 1], entries[i * 3], 0))
                           for i in range(count))
        indices = [count - 1 if a < 128 else i for i, a in zip(quantized.getdata(), alpha)]
        bits = _indexed_rows(indices, width, height, bpp)
    header = _info_header(width, height * 2, bpp, len(bits) + len(mask))
    return header + palette + bits + mask


def write_ico(path, images):
    """Writes an ICO file from (image, bpp) pairs; a 256-pixel image is stored as PNG."""
    blobs = []
    for img, bpp in images:
        if img.size[0] >= 256:
            png = io.BytesIO()
            img.convert("RGBA").save(png, format="PNG", optimize=True)
            blobs.append((img.size, bpp, png.getvalue()))
        else:
            blobs.append((img.size, bpp, _dib_image(img, bpp)))
    offset = 6 + 16 * len(blobs)
    with open(path, "wb") as f:
        f.write(struct.pack("<HHH", 0, 1, len(blobs)))
        for (width, height), bpp, data in blobs:
            colours = 1 << bpp if bpp < 8 else 0
            f.write(struct.pack("<BBBBHHII", width % 256, height % 256, colours, 0, 1, bpp,
                                len(data), offset))
            offset += len(data)
        for _, _, data in blobs:
            f.write(data)
