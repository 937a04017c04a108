"""Reads the names, versions and icon back from the built programs, with independent readers."""

import configparser
import json
import re
import struct
import subprocess
import tempfile
import unittest
from pathlib import Path

import pefile
from PIL import Image

ROOT = Path(__file__).resolve().parents[1]
ICON = ROOT / "assets/course.ico"
LARGEST_FILE = 5_500_000
STRINGS = [
    ("CompanyName", "Вармелон 9"),
    ("ProductName", "Ксантар1"),
    ("FileVersion", "1.00"),
    ("ProductVersion", "1.00"),
    ("InternalName", "клавенто"),
    ("OriginalFilename", "клавенто.exe"),
]


def output(*command):
    return subprocess.check_output(command, encoding="utf-8", stderr=subprocess.STDOUT)


class Linux(unittest.TestCase):
    program = ROOT / "build/linux/klavento"

    def test_the_program_is_small_and_records_its_names(self):
        self.assertLessEqual(self.program.stat().st_size, LARGEST_FILE)
        [note] = re.findall("{.*}", output("readelf", "--notes", self.program))
        self.assertEqual(list(json.loads(note).items()), STRINGS)

    def test_it_installs_with_its_desktop_entry_and_icon(self):
        prefix = Path(self.enterContext(tempfile.TemporaryDirectory()))
        output("cmake", "--install", self.program.parent, "--prefix", prefix)
        path = prefix / "share/applications/klavento.desktop"
        self.assertEqual(output("desktop-file-validate", path), "")
        file = configparser.ConfigParser()
        file.read(path, encoding="utf-8")
        entry = file["Desktop Entry"]
        self.assertEqual((entry["Name"], entry["StartupWMClass"]), ("клавенто", "klavento"))
        self.assertEqual((prefix / "bin" / entry["Exec"]).read_bytes(), self.program.read_bytes())
        icon = Image.open(prefix / f"share/icons/hicolor/32x32/apps/{entry['Icon']}.png")
        self.assertEqual(icon.convert("RGBA").tobytes(), Image.open(ICON).convert("RGBA").tobytes())


class Windows(unittest.TestCase):
    program = ROOT / "build/windows/клавенто.exe"

    @classmethod
    def setUpClass(cls):
        cls.file = pefile.PE(data=cls.program.read_bytes())

    def test_it_is_one_small_hardened_gui_program_for_64_bits(self):
        self.assertLessEqual(self.program.stat().st_size, LARGEST_FILE)
        header = self.file.OPTIONAL_HEADER
        self.assertEqual((self.file.FILE_HEADER.Machine, header.Subsystem), (0x8664, 2))
        self.assertTrue(header.IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE and self.file.has_relocs())
        self.assertTrue(header.IMAGE_DLLCHARACTERISTICS_NX_COMPAT)
        self.assertEqual({entry.dll.lower() for entry in self.file.DIRECTORY_ENTRY_IMPORT},
                         {b"gdi32.dll", b"kernel32.dll", b"msvcrt.dll", b"user32.dll"})

    def test_its_resources_are_the_icon_and_the_version_block_alone(self):
        resources = {
            (kind.id, name.id, language.id):
                self.file.get_data(language.data.struct.OffsetToData, language.data.struct.Size)
            for kind in self.file.DIRECTORY_ENTRY_RESOURCE.entries
            for name in kind.directory.entries for language in name.directory.entries}
        self.assertEqual(list(resources), [(3, 30001, 0), (14, 1, 0), (16, 1, 1033)])
        self.assertEqual(resources[3, 30001, 0], ICON.read_bytes()[22:])
        self.assertEqual(struct.unpack("<3H4B2HIH", resources[14, 1, 0]),
                         (0, 1, 1, 32, 32, 0, 0, 1, 8, 2216, 30001))

    def test_its_version_block(self):
        fixed = struct.unpack("<13I", self.file.VS_FIXEDFILEINFO[0].__pack__())
        self.assertEqual(fixed[2:], (0x10000, 0, 0x10000, 0, 0, 0, 4, 1, 0, 0, 0))
        translation, strings = self.file.FileInfo[0]
        self.assertEqual((translation.Key, strings.Key), (b"VarFileInfo", b"StringFileInfo"))
        self.assertEqual([var.entry for var in translation.Var],
                         [{b"Translation": "0x0409 0x04b0"}])
        [table] = strings.StringTable
        self.assertEqual(table.LangID, b"040904B0")
        self.assertEqual([(key.decode(), value.decode()) for key, value in table.entries.items()],
                         STRINGS)


if __name__ == "__main__":
    unittest.main(verbosity=2)
