"""Plays the course through on a virtual desktop and leaves a screenshot of each stage.

Usage: tour.py PROGRAM FOLDER
"""

import sys
from pathlib import Path

from course import Course, runner
from desktop import Desktop


def main(program, folder):
    folder.mkdir(parents=True, exist_ok=True)
    with Desktop() as desktop, runner(desktop, program) as prefix, \
            Course(desktop, [*prefix, program]) as course:
        def save(name, window):
            desktop.look(window.frame).save(folder / name, optimize=True)
            print(folder / name)

        names = iter(["1-start.png", "2-settings.png", "3-capture.png"])
        for _, window in course.walk():
            save(next(names), window)
        farewell = course.message()
        save("4-farewell.png", window)
        farewell.click_close_box()
        status, errors = course.end()
    sys.stderr.write(errors)
    return status


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1]).resolve(), Path(sys.argv[2])))
