#!/usr/bin/python3
"""Draws the two pictures and the icon in assets/ from the sources in this folder.

Needs the Debian packages librsvg2-bin, python3-pil, fonts-wine and fonts-dejavu-core.
"""

import argparse
import io
import shutil
import struct
import subprocess
import sys
import tempfile
from pathlib import Path

from PIL import Image

SOURCES = Path(__file__).resolve().parent
ASSETS = SOURCES.parent

# Each font, with the package that holds it.
FONTS = {
    Path("/usr/share/wine/fonts/tahoma.ttf"): "fonts-wine",
    Path("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"): "fonts-dejavu-core",
}

PICTURE_DPI = 72
ICON_SIDE = 32
ICON_COLOURS = 256

# How far, of 255, a colour channel may differ by the renderer's rounding alone. librsvg 2.54 and
# 2.60 are up to 19 apart; a letter changed in the faintest text makes 54.
ROUNDING = 24


def render(source):
    """Renders an SVG file with our fonts and font settings, and none of the machine's."""
    renderer = shutil.which("rsvg-convert")
    if renderer is None:
        sys.exit("rsvg-convert is missing: install the package librsvg2-bin")
    with tempfile.TemporaryDirectory() as folder:
        for font, package in FONTS.items():
            if not font.is_file():
                sys.exit(f"the font {font} is missing: install the package {package}")
            shutil.copy(font, folder)
        environment = {"FONTCONFIG_FILE": shutil.copy(SOURCES / "fonts.conf", folder)}
        result = subprocess.run(
            [renderer, source], cwd=folder, env=environment, stdout=subprocess.PIPE)
    if result.returncode != 0:
        sys.exit(f"rsvg-convert could not render {source}")
    return Image.open(io.BytesIO(result.stdout))


def picture(source):
    """The SVG file as an uncompressed 24-bit BMP file."""
    bitmap = io.BytesIO()
    render(source).convert("RGB").save(bitmap, "BMP", dpi=(PICTURE_DPI, PICTURE_DPI))
    return bitmap.getvalue()


def read_grid(source):
    """The grid's colours (a sign's red, green and blue) and its rows of signs, top row first."""
    colours, rows = {}, []
    for line in source.read_text(encoding="utf-8").splitlines():
        match line.split():
            case [] | [";", *_]:
                pass
            case [sign, "=", *channels]:
                colours[sign] = [int(channel) for channel in channels]
            case row:
                rows.append(row)
    if [len(row) for row in rows] != [ICON_SIDE] * ICON_SIDE:
        sys.exit(f"{source} must hold {ICON_SIDE} rows of {ICON_SIDE} signs")
    return colours, rows


def icon(source):
    """The pixel grid as an ICO file with one opaque 8-bit image."""
    colours, rows = read_grid(source)
    table = b"".join(bytes([blue, green, red, 0]) for red, green, blue in colours.values())
    pixels = bytes(list(colours).index(sign) for row in reversed(rows) for sign in row)
    mask = bytes(len(pixels) // 8)
    # The height in an icon's bitmap header counts the rows of the mask too.
    header = struct.pack(
        "<IiiHHIIiiII", 40, ICON_SIDE, 2 * ICON_SIDE, 1, 8, 0, len(pixels), 0, 0, ICON_COLOURS, 0)
    image = header + table.ljust(4 * ICON_COLOURS, b"\0") + pixels + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", ICON_SIDE, ICON_SIDE, 0, 0, 1, 8, len(image), 22)
    return directory + entry + image


def menu_icon(ico):
    """The icon again as a PNG file, which is what Linux menus read."""
    png = io.BytesIO()
    # Uncompressed, so that its bytes do not depend on the version of zlib.
    Image.open(io.BytesIO(ico)).convert("RGB").save(png, "PNG", compress_level=0)
    return png.getvalue()


def is_up_to_date(path, drawn):
    """Whether the file holds what has been drawn; a picture, but for the renderer's rounding."""
    if not path.is_file():
        return False
    stored = path.read_bytes()
    allowed = ROUNDING if path.suffix == ".bmp" else 0
    return len(stored) == len(drawn) and all(abs(a - b) <= allowed for a, b in zip(stored, drawn))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument(
        "--check", action="store_true", help="write nothing; fail if a file is out of date")
    check = parser.parse_args().check

    drawn = {
        ASSETS / "settings.bmp": picture(SOURCES / "settings.svg"),
        ASSETS / "capture.bmp": picture(SOURCES / "capture.svg"),
        ASSETS / "course.ico": icon(SOURCES / "icon.txt"),
    }
    drawn[ASSETS / "course.png"] = menu_icon(drawn[ASSETS / "course.ico"])
    stale = [path for path in drawn if not is_up_to_date(path, drawn[path])]
    if check and stale:
        sys.exit("\n".join(f"{path} differs from its sources: run scripts/draw" for path in stale))
    for path in stale:
        path.write_bytes(drawn[path])


if __name__ == "__main__":
    main()
