"""How the Linux program lives as a process: what it touches, what it needs, how it fails."""

import subprocess
import tempfile
import unittest
from pathlib import Path

from course import CAPTURE, LINUX_PROGRAM, START, Course, count_words
from desktop import Desktop

DEJAVU = Path("/usr/share/fonts/truetype/dejavu")


class Process(unittest.TestCase):
    def setUp(self):
        self.desktop = self.enterContext(Desktop())
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def test_it_writes_nothing_and_starts_nothing_whatever_the_locale_and_layout(self):
        subprocess.run(["setxkbmap", "ru"], env=self.desktop.environment, check=True)
        log = self.folder / "calls"
        command = ["strace", "-o", log, "-e", "trace=%file,%process",
                   LINUX_PROGRAM, "-display", ":999"]  # an option that FLTK would obey
        locale = {"LC_ALL": "tr_TR.ISO-8859-9", "XMODIFIERS": "@im=none"}
        with Course(self.desktop, command, **locale) as course:
            course.go_to(CAPTURE)
            self.desktop.type("Tab", "space")
            course.message()
            self.desktop.type("Return")
            self.assertEqual(course.end(), (0, ""))
        calls = log.read_text()
        self.assertIn("LiberationSans-Bold", calls)
        self.assertNotRegex(calls, r"(?m)O_WRONLY|O_RDWR|O_CREAT|^(creat|mkdir|clone|v?fork)")
        self.assertNotIn("/Compose", calls)

    def fonts(self, files, rules=""):
        """A font configuration that knows only these files."""
        for file in files:
            (self.folder / file.name).symlink_to(file)
        configuration = self.folder / "fonts.conf"
        configuration.write_text(f"<fontconfig><dir>{self.folder}</dir>"
                                 f"<cachedir>{self.folder}/cache</cachedir>{rules}</fontconfig>")
        return str(configuration)

    def test_no_word_is_lost_where_the_only_face_is_a_wide_one(self):
        fonts = self.fonts([DEJAVU / "DejaVuSans.ttf", DEJAVU / "DejaVuSans-Bold.ttf"])
        with Course(self.desktop, [LINUX_PROGRAM], FONTCONFIG_FILE=fonts) as course:
            for stage, window in course.walk():
                for text in stage.texts:
                    self.assertEqual(count_words(window.look(), text), text.words)

    def test_the_layouts_own_face_is_used_where_it_is_installed(self):
        impostor = DEJAVU / "DejaVuSerif-Bold.ttf"
        fonts = self.fonts([impostor], """<dir>/usr/share/fonts/truetype/liberation</dir>
            <match target="scan"><test name="family"><string>DejaVu Serif</string></test>
            <edit name="family"><string>MS Sans Serif</string></edit></match>""")
        with Course(self.desktop, [LINUX_PROGRAM], FONTCONFIG_FILE=fonts) as course:
            course.showing(START)
            self.assertIn(impostor.name, Path(f"/proc/{course.process.pid}/maps").read_text())

    def test_it_says_so_when_there_is_no_display(self):
        result = subprocess.run([LINUX_PROGRAM], env={}, capture_output=True, encoding="utf-8")
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stderr, r"\Aклавенто: Не удалось открыть .*\n\Z")

    def test_it_says_so_when_the_display_is_lost(self):
        with Course(self.desktop, [LINUX_PROGRAM]) as course:
            course.showing(START).handle.kill_client()
            self.desktop.connection.sync()
            status, errors = course.end()
        self.assertEqual(status, 1)
        self.assertRegex(errors, r"\Aклавенто: Потеряна связь .*\n\Z")

    def test_it_does_not_outlive_a_window_destroyed_from_outside(self):
        with Course(self.desktop, [LINUX_PROGRAM]) as course:
            course.showing(START).handle.destroy()
            self.desktop.connection.sync()
            self.assertEqual(course.end(), (0, ""))


if __name__ == "__main__":
    unittest.main(verbosity=2)
