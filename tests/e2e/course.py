"""The course as its user meets it: the same for the Linux program and for the Windows one."""

import re
import subprocess
import tempfile
from collections import namedtuple
from contextlib import contextmanager
from pathlib import Path

from PIL import Image

from desktop import Box, wait_for

ROOT = Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
LINUX_PROGRAM = ROOT / "build/linux/klavento"
WINDOWS_PROGRAM = ROOT / "build/windows/клавенто.exe"
TITLE = "Захват кадра клавенто"
FAREWELL_TITLE = "Закрытие"

Text = namedtuple("Text", "box space words")
Stage = namedtuple("Stage", "size texts onward picture_box picture", defaults=[None, None])

START = Stage((312, 68), [Text(Box(8, 8, 297, 57), space=5, words=6)], onward=Box(8, 8, 297, 57))
SETTINGS = Stage((1210, 856),
                 [Text(Box(152, 8, 345, 25), space=5, words=6),
                  Text(Box(976, 16, 225, 800), space=7, words=45)],  # as far as the button
                 onward=Box(1024, 816, 169, 25),
                 picture_box=Box(16, 40, 953, 809), picture=ASSETS / "settings.bmp")
CAPTURE = Stage((1197, 905), [Text(Box(968, 8, 225, 816), space=7, words=37)],
                onward=Box(976, 824, 201, 25),
                picture_box=Box(8, 8, 953, 809), picture=ASSETS / "capture.bmp")
STAGES = [START, SETTINGS, CAPTURE]


def load(path):
    with Image.open(path) as image:
        return image.convert("RGB")


def has_ink(image):
    darkest, lightest = image.convert("L").getextrema()
    return darkest < 100 and lightest > 180


def shows_row(window, step, y):
    """Whether this row of the step's picture is in its place."""
    seen = window.look(Box(step.picture_box.x + 2, step.picture_box.y + 2 + y, 949, 1))
    return seen.tobytes() == load(step.picture).crop((0, y, 949, y + 1)).tobytes()


def count_words(client_area, text):
    """Counts the runs of ink, line by line, that are a space or more apart."""
    ink = client_area.crop(text.box.corners).convert("L").point(lambda grey: grey < 128)

    def runs(profile, gap):
        return [run.span() for run in re.finditer(b"\1(\0{0,%d}\1)*" % (gap - 1), bytes(profile))]

    return sum(len(runs(ink.crop((0, top, ink.width, bottom)).getprojection()[0], text.space))
               for top, bottom in runs(ink.getprojection()[1], 3))


def stop_wine(desktop):
    subprocess.run(["wineserver", "--kill"], env=desktop.environment)
    subprocess.run(["wineserver", "--wait"], env=desktop.environment)


def scale_wine(desktop):
    """Gives Wine the desktop's density, as Windows' display settings would."""
    # Without DpiScalingVer, Wine 8 takes every program to be DPI-aware.
    for name, value in [("LogPixels", desktop.dpi), ("DpiScalingVer", 4096)]:
        subprocess.run(["wine", "reg", "add", r"HKCU\Control Panel\Desktop", "/f", "/v", name,
                        "/t", "REG_DWORD", "/d", str(value)],
                       env=desktop.environment, capture_output=True, check=True)
    stop_wine(desktop)  # it reads them as it starts


@contextmanager
def runner(desktop, program):
    """Yields what must precede `program` in a command: nothing, or Wine with a prefix its own."""
    if Path(program).suffix != ".exe":
        yield []
        return
    with tempfile.TemporaryDirectory() as prefix:
        desktop.environment.update(WINEPREFIX=prefix, WINEDEBUG="-all",
                                   WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=")
        if desktop.dpi != 96:
            scale_wine(desktop)
        # An idle shell keeps Wine up, which would otherwise shut down between two runs.
        shell = desktop.spawn(["wine", "cmd", "/k", "echo ready"], env=desktop.environment,
                              stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        try:
            wait_for("Wine", lambda: b"ready" in shell.stdout.readline(), seconds=300)
            yield ["wine"]
        finally:
            stop_wine(desktop)


class Course:
    """One run of the program."""

    def __init__(self, desktop, command, **environment):
        self.desktop = desktop
        self.errors = tempfile.TemporaryFile()
        self.process = subprocess.Popen(command, cwd="/", stderr=self.errors,
                                        env={**desktop.environment, **environment})

    def __enter__(self):
        return self

    def __exit__(self, _, failure, __):
        if failure:
            self.errors.seek(0)
            windows = [(window.box, window.active) for window in self.desktop.windows()]
            failure.add_note(f"status {self.process.poll()}, said {self.errors.read()}, {windows}")
        self.process.kill()
        self.process.wait()
        self.errors.close()
        wait_for("the windows to go", lambda: not self.desktop.windows())

    def showing(self, stage):
        """Waits until the stage's window is the only one, takes keys, and has been painted."""
        def alone():
            windows = self.desktop.windows()
            return [window.box[2:] for window in windows] == [stage.size] and windows[0]

        window = wait_for(f"a single window of {stage.size}", alone)
        wait_for("the window to become active", lambda: window.active)
        for part in [*(text.box for text in stage.texts), stage.onward]:
            wait_for("the texts", lambda: has_ink(window.look(part)))
        if stage.picture:
            wait_for("the picture", lambda: shows_row(window, stage, 799))
        return window

    def showing_top_of(self, step):
        """For a screen that is too small for the step, where its window may be of any size."""
        return wait_for("the top of the picture", lambda: next(
            (each for each in self.desktop.windows() if each.active and shows_row(each, step, 0)),
            None))

    def walk(self):
        """Yields each stage with its window, going on with the mouse."""
        for stage in STAGES:
            window = self.showing(stage)
            yield stage, window
            window.click(stage.onward.centre)
        self.message()

    def go_to(self, wanted):
        return next(window for stage, window in self.walk() if stage == wanted)

    def message(self, title=FAREWELL_TITLE):
        box = wait_for(f"the message «{title}»", lambda: next(
            (window for window in self.desktop.windows() if window.title == title), None))
        if self.process.args[0] == "wine":
            box.activate()  # on a busy machine openbox now and then fails to focus Wine's box
        wait_for("the message to become active", lambda: box.active)
        wait_for("the message to be painted", lambda: has_ink(box.look()))
        return box

    def end(self):
        """Waits for the program to end; returns its exit status and its standard error."""
        status = self.process.wait(timeout=60)
        self.errors.seek(0)
        return status, self.errors.read().decode()
