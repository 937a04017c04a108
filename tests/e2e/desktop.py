"""A virtual desktop, and a user who sees only its pixels and has only a mouse and a keyboard."""

import os
import subprocess
import tempfile
import time
from collections import namedtuple
from contextlib import ExitStack, contextmanager
from pathlib import Path

from PIL import Image
from Xlib import X, XK, Xutil, display, error
from Xlib.ext import xtest
from Xlib.protocol import event

LEFT, MIDDLE, RIGHT, WHEEL_UP, WHEEL_DOWN = 1, 2, 3, 4, 5


class Box(namedtuple("Box", "x y width height")):
    @property
    def centre(self):
        return self.x + self.width // 2, self.y + self.height // 2

    @property
    def corners(self):
        return self.x, self.y, self.x + self.width, self.y + self.height


def wait_for(what, condition, seconds=60, pause=0.005):
    """Returns the condition's first true value. The time limit only ends a run that has failed."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            if value := condition():
                return value
        except (error.BadWindow, error.BadDrawable, error.BadMatch):
            pass  # a window came or went while we looked
        time.sleep(pause)
    raise AssertionError(f"waited in vain for {what}")


class Window:
    """A top-level window. Positions count from the corner of its client area."""

    def __init__(self, desktop, handle):
        self.desktop = desktop
        self.handle = handle

    def read(self, name):
        found = self.handle.get_full_property(self.desktop.atom(name), X.AnyPropertyType)
        return found.value if found else []

    @property
    def title(self):
        return bytes(self.read("_NET_WM_NAME")).decode()

    @property
    def box(self):
        """The client area on the screen."""
        size = self.handle.get_geometry()
        corner = self.desktop.root.handle.translate_coords(self.handle, 0, 0)
        return Box(corner.x, corner.y, size.width, size.height)

    @property
    def frame(self):
        left, right, top, bottom = self.read("_NET_FRAME_EXTENTS")
        x, y, width, height = self.box
        return Box(x - left, y - top, width + left + right, height + top + bottom)

    @property
    def active(self):
        return self.desktop.connection.get_input_focus().focus == self.handle

    def allows(self, action):
        return self.desktop.atom(f"_NET_WM_ACTION_{action}") in self.read("_NET_WM_ALLOWED_ACTIONS")

    def look(self, part=None):
        x, y, width, height = self.box
        part = part or Box(0, 0, width, height)
        return self.desktop.look(part._replace(x=x + part.x, y=y + part.y))

    def point_at(self, point):
        x, y, _, _ = self.box
        self.desktop.point_at((x + point[0], y + point[1]))

    def click(self, point, button=LEFT):
        self.point_at(point)
        self.desktop.click(button)

    def drag(self, start, end):
        self.point_at(start)
        self.desktop.press()
        self.point_at(end)
        self.desktop.release()

    def click_close_box(self):
        self.click((self.box.width - 9, -10))

    def ask(self, request, *values):
        """Asks the window manager for something, as a task bar would."""
        message = event.ClientMessage(window=self.handle, client_type=self.desktop.atom(request),
                                      data=(32, [*values, 0, 0, 0, 0, 0][:5]))
        self.desktop.root.handle.send_event(
            message, X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.desktop.connection.sync()

    def activate(self):
        self.ask("_NET_ACTIVE_WINDOW", 2)
        wait_for("the window to become active", lambda: self.active)

    def minimise(self):
        self.ask("WM_CHANGE_STATE", Xutil.IconicState)
        wait_for("the window to be minimised",
                 lambda: self.handle.get_attributes().map_state != X.IsViewable)

    def restore(self):
        """Wine 10 restores a window, any program's, without taking the focus that comes with the
        request. So this asks until it has been taken."""
        def ask_again():
            self.ask("_NET_ACTIVE_WINDOW", 2)
            return self.active

        wait_for("the window to be restored", ask_again, pause=0.05)

    def resize(self, width, height):
        self.handle.configure(width=width, height=height)
        wait_for("the new size", lambda: self.box[2:] == (width, height))


class Desktop(ExitStack):
    """Xvfb with the window manager openbox, and an empty home folder."""

    def __init__(self, width=1280, height=1024, dpi=96):
        super().__init__()
        self.dpi = dpi
        self.options = ["-screen", "0", f"{width}x{height}x24", "-dpi", str(dpi)]

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def _start(self):
        self.server = self.spawn(["Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset",
                                  *self.options], stdout=subprocess.PIPE)
        name = ":" + self.server.stdout.readline().decode().strip()
        self.environment = {"PATH": os.environ["PATH"], "DISPLAY": name, "LANG": "C.UTF-8",
                            "HOME": self.enter_context(tempfile.TemporaryDirectory())}
        self.connection = display.Display(name)
        self.callback(self.connection.close)
        self.root = Window(self, self.connection.screen().root)
        # openbox runs its start-up command once it is ready to manage windows.
        settings = Path(__file__).with_name("openbox.xml")
        ready = self.spawn(["openbox", "--config-file", settings, "--startup", "echo ready"],
                           env=self.environment, stdout=subprocess.PIPE)
        wait_for("the window manager", lambda: b"ready" in ready.stdout.readline())

    def spawn(self, command, stderr=subprocess.DEVNULL, **options):
        """Starts a process that will not outlive the desktop."""
        process = self.enter_context(subprocess.Popen(command, stderr=stderr, **options))
        self.callback(process.terminate)
        return process

    def atom(self, name):
        return self.connection.get_atom(name)

    def windows(self):
        return [Window(self, self.connection.create_resource_object("window", handle))
                for handle in self.root.read("_NET_CLIENT_LIST")]

    def open_other_window(self):
        """Stands for another program, to switch to."""
        handle = self.root.handle.create_window(0, 0, 40, 40, 0, X.CopyFromParent)
        handle.map()
        other = Window(self, handle)
        wait_for("the other window", lambda: other.active)
        return other

    def look(self, box):
        reply = self.root.handle.get_image(*box, X.ZPixmap, 0xFFFFFFFF)
        return Image.frombytes("RGB", box[2:], reply.data, "raw", "BGRX")

    def point_at(self, point):
        self._input(X.MotionNotify, x=point[0], y=point[1])

    def press(self, button=LEFT):
        self._input(X.ButtonPress, button)

    def release(self, button=LEFT):
        self._input(X.ButtonRelease, button)

    def click(self, button=LEFT):
        self.press(button)
        self.release(button)

    def type(self, *chords):
        """Each chord is a key's name, or several joined by "+"."""
        for chord in chords:
            with ExitStack() as held:
                for key in chord.split("+"):
                    held.enter_context(self.holding(key))

    @contextmanager
    def holding(self, key):
        code = self.connection.keysym_to_keycode(XK.string_to_keysym(key))
        self._input(X.KeyPress, code)
        try:
            yield
        finally:
            self._input(X.KeyRelease, code)

    def _input(self, *arguments, **options):
        xtest.fake_input(self.connection, *arguments, **options)
        self.connection.sync()
