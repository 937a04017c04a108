"""Checks the committed pictures and icon: their layouts, their markers, and their redrawing."""

import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
from collections import Counter
from pathlib import Path

from PIL import Image, ImageChops

ASSETS = Path(__file__).resolve().parent.parent / "assets"

# The markers are drawn by hand, so their edges may stray from their boxes by this many pixels.
STRAY = 3

# Picture, marker, colour, and the boxes of its mark and its label: left, top, right, bottom.
MARKERS = [
    ("settings.bmp", "П.1", (128, 0, 0), [(585, 672, 610, 700), (602, 700, 639, 729)]),
    ("settings.bmp", "П.2", (255, 128, 64), [(423, 337, 509, 391), (387, 356, 421, 385)]),
    ("settings.bmp", "П.3", (128, 128, 255), [(423, 275, 450, 329), (490, 292, 536, 317)]),
    ("capture.bmp", "П.1", (255, 0, 255), [(478, 743, 513, 772), (526, 739, 587, 781)]),
    ("capture.bmp", "П.2", (0, 128, 0), [(255, 692, 283, 731), (214, 720, 282, 765)]),
    ("capture.bmp", "П.3", (255, 0, 0), [(369, 694, 398, 714), (359, 718, 408, 745)]),
]

NEAR_BLACK = (0, 0, 3)
GREY_GREEN = (128, 153, 136)
ICON_PIXEL_COUNTS = {
    NEAR_BLACK: 527,
    (255, 255, 255): 318,
    (151, 228, 192): 123,
    (144, 238, 24): 55,
    GREY_GREEN: 1,
}


def load(name):
    with Image.open(ASSETS / name) as image:
        return image.convert("RGB")


def pixels_of(colour, image):
    """The places of the pixels that have exactly this colour."""
    red, green, blue = ImageChops.difference(image, Image.new("RGB", image.size, colour)).split()
    distance = ImageChops.add(ImageChops.add(red, green), blue).tobytes()
    return {(i % image.width, i // image.width) for i, value in enumerate(distance) if value == 0}


class Pictures(unittest.TestCase):
    def test_files_are_plain_bottom_up_bitmaps(self):
        for name in ("settings.bmp", "capture.bmp"):
            with self.subTest(name):
                data = (ASSETS / name).read_bytes()
                self.assertEqual(len(data), 2_400_054)
                self.assertEqual(struct.unpack_from("<2sIHHI", data), (b"BM", 2_400_054, 0, 0, 54))
                self.assertEqual(
                    struct.unpack_from("<IiiHHIIiiII", data, 14),
                    (40, 1000, 800, 1, 24, 0, 2_400_000, 2835, 2835, 0, 0))

    def test_each_marker_spans_its_boxes_and_its_colour_is_nowhere_else(self):
        for name, marker, colour, boxes in MARKERS:
            with self.subTest(picture=name, marker=marker):
                pixels = pixels_of(colour, load(name))
                elsewhere = set(pixels)
                for box in boxes:
                    left, top, right, bottom = box
                    near = {(x, y) for x, y in pixels
                            if left - STRAY <= x <= right + STRAY
                            and top - STRAY <= y <= bottom + STRAY}
                    self.assertGreater(len(near), 50, f"too little of the colour at {box}")
                    xs, ys = zip(*near)
                    for found, wanted in zip((min(xs), min(ys), max(xs), max(ys)), box):
                        self.assertAlmostEqual(found, wanted, delta=STRAY, msg=f"an edge of {box}")
                    elsewhere -= near
                self.assertEqual(elsewhere, set())

    def test_video_area_is_one_flat_colour(self):
        video = load("capture.bmp").crop((237, 75, 798, 524))
        self.assertEqual(video.getcolors(), [(561 * 449, (16, 0, 16))])


class Icon(unittest.TestCase):
    def test_file_holds_one_opaque_8_bit_image(self):
        data = (ASSETS / "course.ico").read_bytes()
        self.assertEqual(len(data), 2238)
        self.assertEqual(
            struct.unpack_from("<HHHBBBBHHII", data), (0, 1, 1, 32, 32, 0, 0, 1, 8, 2216, 22))
        self.assertEqual(
            struct.unpack_from("<IiiHHIIiiII", data, 22), (40, 32, 64, 1, 8, 0, 1024, 0, 0, 256, 0))
        self.assertEqual(data[-128:], bytes(128), "the mask")

    def test_five_colours_in_their_shares_and_places(self):
        icon = load("course.ico")
        counts = Counter(icon.getdata())
        self.assertCountEqual(counts.keys(), ICON_PIXEL_COUNTS.keys())
        for colour, wanted in ICON_PIXEL_COUNTS.items():
            self.assertAlmostEqual(counts[colour], wanted, delta=0.15 * wanted, msg=colour)
        self.assertEqual({icon.getpixel((x, y)) for x in (0, 31) for y in (0, 31)}, {NEAR_BLACK})
        self.assertEqual(icon.getpixel((25, 1)), GREY_GREEN)


class Redrawing(unittest.TestCase):
    def setUp(self):
        folder = self.enterContext(tempfile.TemporaryDirectory())
        self.assets = shutil.copytree(ASSETS, Path(folder, "assets"))

    def draw(self, *options):
        """Returns the exit status, and the names of the files that were rewritten."""
        before = {path: path.read_bytes() for path in self.assets.glob("*.*")}
        status = subprocess.call([sys.executable, self.assets / "source/draw.py", *options])
        return status, {path.name for path in before if path.read_bytes() != before[path]}

    def test_another_renderers_rounding_is_left_alone(self):
        picture = load("capture.bmp")
        red, green, blue = picture.getpixel((500, 300))
        picture.putpixel((500, 300), (red, green, blue + 19))
        picture.save(self.assets / "capture.bmp", dpi=(72, 72))
        self.assertEqual(self.draw(), (0, set()))

    def test_one_faint_letter_and_a_marker_moved_by_a_pixel_are_noticed(self):
        for name, old, new in [("dialog.svg", "По центру", "По центрv"),
                               ("capture.svg", '"#008000"', '"#008000" transform="translate(1)"')]:
            source = self.assets / "source" / name
            source.write_bytes(source.read_bytes().replace(old.encode(), new.encode()))
        self.assertEqual(self.draw("--check"), (1, set()))
        self.assertEqual(self.draw(), (0, {"settings.bmp", "capture.bmp"}))


if __name__ == "__main__":
    unittest.main()
