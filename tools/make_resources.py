#!/usr/bin/python3
"""Draws the button faces and icons into res/faces and res/icons. Run from anywhere:
    /usr/bin/python3 tools/make_resources.py
The output is committed; the build only compiles it."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from faces import FACES  # noqa: E402
from icons import about_icon_images, main_icon  # noqa: E402
from imagefiles import write_bmp, write_ico  # noqa: E402


def main():
    """Writes every face and icon; prints each file written."""
    res = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "res")
    os.makedirs(os.path.join(res, "faces"), exist_ok=True)
    os.makedirs(os.path.join(res, "icons"), exist_ok=True)
    for name, bpp, draw in FACES:
        path = os.path.join(res, "faces", name + ".bmp")
        write_bmp(path, draw(), bpp)
        print(os.path.relpath(path))
    for name, images in (("main", [(main_icon(), 32)]), ("about", about_icon_images())):
        path = os.path.join(res, "icons", name + ".ico")
        write_ico(path, images)
        print(os.path.relpath(path))


if __name__ == "__main__":
    main()
