"""The same scenarios for both programs, played with real pointer and key events.

That some input does nothing is shown without waiting on the clock: input is handled in order, so
once a later input has had its effect, the earlier one has had its chance.
"""

import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from PIL import Image, ImageChops

from course import (ASSETS, CAPTURE, LINUX_PROGRAM, SETTINGS, STAGES, START, TITLE,
                    WINDOWS_PROGRAM, Course, count_words, load, runner)
from desktop import MIDDLE, RIGHT, WHEEL_DOWN, WHEEL_UP, Box, Desktop, wait_for

STEPS = [SETTINGS, CAPTURE]
DPI_PROBE = WINDOWS_PROGRAM.parent / "tests/e2e/dpi_probe.exe"


def icons(window):
    data = list(window.read("_NET_WM_ICON"))
    while data:
        end = 2 + data[0] * data[1]
        yield [(p >> 16 & 255, p >> 8 & 255, p & 255, p >> 24) for p in data[2:end]]
        data = data[end:]


def drawn_box(image, background):
    """The smallest box around all that is not background."""
    found = ImageChops.difference(image, Image.new("RGB", image.size, background)).getbbox()
    return found and Box(*found[:2], found[2] - found[0], found[3] - found[1])


class Button:
    """Tells from its look whether a step's button has the focus. At first it must not."""

    def __init__(self, window, stage):
        self.look = lambda: window.look(stage.onward)
        self.unfocused = self.look()

    def await_focus(self):
        wait_for("the button to show the focus", lambda: self.look() != self.unfocused)
        self.focused = self.look()

    def await_press(self):
        wait_for("the button to go down", lambda: self.look() not in [self.unfocused, self.focused])

    def await_no_focus(self):
        wait_for("the button to lose the focus", lambda: self.look() == self.unfocused)


class Scenarios:
    program = None

    @classmethod
    def setUpClass(cls):
        cls.desktop = cls.enterClassContext(Desktop())
        cls.prefix = cls.enterClassContext(runner(cls.desktop, cls.program))

    def start(self, program=None):
        return Course(self.desktop, [*self.prefix, program or self.program])

    def assert_ends_well(self, course):
        self.assertEqual(course.end(), (0, ""))

    def test_each_window_shows_its_layout_and_nothing_else(self):
        icon = list(load(ASSETS / "course.ico").convert("RGBA").getdata())
        with self.start() as course:
            for stage, window in course.walk():
                self.assertEqual(window.title, TITLE)
                self.assertIn(icon, list(icons(window)))
                for action in ["RESIZE", "MINIMIZE", "MAXIMIZE_VERT", "CLOSE"]:
                    self.assertTrue(window.allows(action), action)
                self.assert_shows_layout(window, stage)

    def assert_shows_layout(self, window, stage):
        seen = window.look()
        face = seen.getpixel((0, 0))
        for text in stage.texts:
            self.assertEqual(count_words(seen, text), text.words)
            seen.paste(face, text.box.corners)
        if stage.picture:
            self.assertEqual(window.box[:2], (31, 66))
            self.assert_shows_picture(seen, stage, face)
            seen.paste(face, stage.picture_box.corners)
            self.assertEqual(drawn_box(seen, face), stage.onward)
        else:
            self.assertIsNone(drawn_box(seen, face))

    def assert_shows_picture(self, seen, stage, face):
        box = seen.crop(stage.picture_box.corners)
        self.assertEqual(drawn_box(box, face), Box(0, 0, *box.size), "the border")
        expected = Image.new("RGB", (949, 805), face)
        expected.paste(load(stage.picture))
        self.assertIsNone(ImageChops.difference(box.crop((2, 2, 951, 807)), expected).getbbox())

    def test_closing_any_window_ends_the_program(self):
        for stage in STAGES:
            with self.subTest(stage.size), self.start() as course:
                course.go_to(stage).click_close_box()
                self.assert_ends_well(course)

    def test_only_a_click_on_the_heading_starts_the_course(self):
        with self.start() as course:
            window = course.showing(START)
            heading = START.onward.centre
            self.desktop.type("Tab", "Return", "space", "Escape")
            for just_outside in [(7, 30), (305, 30), (150, 7), (150, 65)]:
                window.click(just_outside)
            for button in [WHEEL_UP, WHEEL_DOWN, MIDDLE, RIGHT]:
                window.click(heading, button)
            window.drag(heading, (3, 3))
            window.drag((3, 3), heading)
            window.click_close_box()  # which a hidden start window would not hear
            self.assert_ends_well(course)

    def test_a_double_click_on_the_heading_starts_the_course_once(self):
        with self.start() as course:
            window = course.showing(START)
            window.click((304, 64))  # the label's last pixel
            self.desktop.click()
            course.showing(SETTINGS)

    def test_a_step_goes_on_only_by_its_button(self):
        with self.start() as course:
            course.go_to(SETTINGS)
            for stage, key in zip(STEPS, ["Return", "space"]):
                window = course.showing(stage)
                button = Button(window, stage)
                beside = (stage.onward.x - 1, stage.onward.centre[1])  # the label beneath it
                for point in [beside, stage.picture_box.centre, stage.texts[0].box.centre]:
                    window.click(point)
                window.click(stage.onward.centre, WHEEL_DOWN)
                window.drag(beside, stage.onward.centre)
                self.desktop.type("Return", "space", "Escape", "Right", "Down", "Return")
                for tab in ["Tab", "Shift_L+Tab"]:
                    self.desktop.type(tab)
                    button.await_focus()
                    self.desktop.type("Escape", tab)
                    button.await_no_focus()
                window.drag(stage.onward.centre, beside)  # no click, but it takes the focus
                button.await_focus()
                self.desktop.type("Tab")
                button.await_no_focus()
                self.desktop.type("Tab", key)
            course.message()

    def test_space_clicks_once_on_release_if_the_button_has_kept_the_focus(self):
        with self.start() as course:
            window = course.go_to(CAPTURE)
            button = Button(window, CAPTURE)
            self.desktop.type("Tab")
            button.await_focus()
            with self.desktop.holding("space"):
                button.await_press()
                self.desktop.type("Tab")
                button.await_no_focus()
                self.desktop.type("Tab")
            button.await_focus()
            with self.desktop.holding("space"):
                button.await_press()
                other = self.desktop.open_other_window()
                button.await_no_focus()
            other.handle.destroy()
            window.activate()
            button.await_focus()
            with self.desktop.holding("space"):
                button.await_press()
                time.sleep(1)  # the key begins to repeat
                self.assertEqual(len(self.desktop.windows()), 1)
            course.message()

    def test_the_focus_outlasts_a_switch_to_another_window(self):
        with self.start() as course:
            window = course.go_to(SETTINGS)
            button = Button(window, SETTINGS)
            other = self.desktop.open_other_window()
            window.activate()
            self.desktop.type("Tab")
            button.await_focus()
            other.activate()
            button.await_no_focus()
            other.handle.destroy()
            window.activate()
            button.await_focus()
            window.minimise()
            window.restore()
            course.showing(SETTINGS)
            button.await_focus()
            self.desktop.type("KP_Enter")
            course.showing(CAPTURE)

    def test_resizing_moves_and_scales_nothing(self):
        with self.start() as course:
            for stage, window in course.walk():
                before = window.look()
                width, height = stage.size
                for size in [(width * 2 // 3, height * 2 // 3), (width + 30, height + 30)]:
                    expected = Image.new("RGB", size, before.getpixel((0, 0)))
                    expected.paste(before)
                    window.resize(*size)
                    wait_for(f"the same look at {size}", lambda: window.look() == expected)

    def test_each_way_to_dismiss_the_farewell_ends_the_program(self):
        for way in ["Return", "space", "Escape", "close box"]:
            with self.subTest(way), self.start() as course:
                course.go_to(CAPTURE).click(CAPTURE.onward.centre)
                farewell = course.message()
                if way == "close box":
                    farewell.click_close_box()
                else:
                    self.desktop.type(way)
                self.assert_ends_well(course)

    def test_the_farewell_holds_its_window_until_ok_is_clicked(self):
        with self.start() as course:
            window = course.go_to(CAPTURE)
            window.click(CAPTURE.onward.centre)
            farewell = course.message()
            self.assertEqual(farewell.handle.get_wm_transient_for(), window.handle)
            self.desktop.click()  # the second half of a double click
            window.click_close_box()
            window.ask("_NET_CLOSE_WINDOW", 0, 2)

            farewell.activate()
            unpressed = farewell.look()
            farewell.point_at(self.ok_button(farewell.box))
            self.desktop.press()
            wait_for("OK to go down", lambda: farewell.look() != unpressed)
            self.assertEqual([each.box for each in self.desktop.windows()],
                             [window.box, farewell.box])
            self.desktop.release()
            self.assert_ends_well(course)

    def test_a_damaged_picture_is_reported_and_ends_the_program(self):
        header = (ASSETS / "capture.bmp").read_bytes()[:54]
        folder = self.enterContext(tempfile.TemporaryDirectory())
        damaged = Path(folder, self.program.name)
        damaged.write_bytes(self.program.read_bytes().replace(header, bytes(54)))
        damaged.chmod(0o755)
        with self.start(damaged) as course:
            course.showing(START).click(START.onward.centre)
            course.message("клавенто")
            self.desktop.type("Return")
            status, errors = course.end()
            self.assertEqual(status, 1)
            self.assertRegex(errors, "^клавенто: .* Show .* Form2 ")

    def test_the_keyboard_finishes_the_course_on_a_small_dense_screen(self):
        with Desktop(1024, 768, dpi=144) as desktop, runner(desktop, self.program) as prefix, \
                Course(desktop, [*prefix, self.program]) as course:
            window = course.showing(START)
            self.assertEqual(count_words(window.look(), START.texts[0]), START.texts[0].words)
            window.click(START.onward.centre)
            for stage in STEPS:
                window = course.showing_top_of(stage)
                if self.overhangs_a_small_screen:
                    wait_for("the window's own place", lambda: window.box == (31, 66, *stage.size))
                desktop.type("Tab", "Return")
            _, _, right, bottom = course.message().frame.corners
            self.assertTrue(right <= 1024 and bottom <= 768)
            desktop.type("Return")
            self.assert_ends_well(course)


class Linux(Scenarios, unittest.TestCase):
    program = LINUX_PROGRAM
    overhangs_a_small_screen = True

    def test_each_window_has_the_class_that_the_desktop_entry_names(self):
        with self.start() as course:
            course.go_to(CAPTURE).click(CAPTURE.onward.centre)
            course.message()
            self.assertEqual([window.handle.get_wm_class()[0] for window in self.desktop.windows()],
                             ["klavento", "klavento"])

    @staticmethod
    def ok_button(message):
        return message.width - 56, message.height - 25


class Windows(Scenarios, unittest.TestCase):
    program = WINDOWS_PROGRAM
    overhangs_a_small_screen = False  # under Wine, the window manager cuts a step down to fit

    def test_a_scaled_display_stretches_nothing(self):
        for percent in [150, 400]:
            with self.subTest(percent), Desktop(1920, 1080, dpi=96 * percent // 100) as desktop, \
                    runner(desktop, self.program) as prefix, \
                    Course(desktop, [*prefix, self.program]) as course:
                for stage, window in course.walk():
                    self.assert_shows_layout(window, stage)
                told = subprocess.check_output([*prefix, DPI_PROBE], env=desktop.environment)
                self.assertEqual(told, b"aware")

    @staticmethod
    def ok_button(message):
        return message.width // 2, message.height - 20


if __name__ == "__main__":
    unittest.main(verbosity=2)
