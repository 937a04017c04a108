"""Runs the course and the floor turn by turn, and prints the medians and their ratios."""

import re
import time
from collections import defaultdict
from pathlib import Path
from statistics import median

from course import LINUX_PROGRAM, STAGES, START, Course, has_ink
from desktop import Box, Desktop, wait_for

FLOOR = LINUX_PROGRAM.parent / "tests/bench/floor"
TURNS = 41
IDLE_SECONDS = 5


def milliseconds_until_seen(desktop, place, pixels, since):
    """Watches one small place of the screen, so that the watching costs the program little."""
    wait_for("the painting", lambda: desktop.look(place) == pixels, pause=0.0001)
    return (time.perf_counter() - since) * 1000


def landmark(window, stage):
    """A place on the screen that is painted last, and how it looks then."""
    x, y, _, _ = window.box
    part = stage.onward if stage.picture else Box(8, 30, 80, 20)  # the heading's second line
    place = part._replace(x=x + part.x, y=y + part.y)
    pixels = window.desktop.look(place)
    assert has_ink(pixels)
    return place, pixels


def status(process, field):
    return int(re.search(rf"^{field}:\s*(\d+)", Path(f"/proc/{process.pid}/status").read_text(),
                         re.MULTILINE)[1])


def rehearse(desktop, program, stages):
    """Warms the caches and learns the landmarks."""
    marks = []
    with Course(desktop, [program]) as course:
        for stage in stages:
            window = course.showing(stage)
            time.sleep(0.2)
            marks.append(landmark(window, stage))
            if stage != stages[-1]:
                window.click(stage.onward.centre)
    return marks


def turn(desktop, program, marks, figures):
    time.sleep(0.05)  # the last turn's window is cleared away
    started = time.perf_counter()
    with Course(desktop, [program]) as course:
        figures["launch"].append(milliseconds_until_seen(desktop, *marks[0], started))
        for number, (stage, mark) in enumerate(zip(STAGES, marks[1:]), 1):
            course.showing(stage).point_at(stage.onward.centre)
            desktop.press()
            time.sleep(0.05)
            released = time.perf_counter()
            desktop.release()
            figures[f"click {number}"].append(milliseconds_until_seen(desktop, *mark, released))
        figures["memory"].append(status(course.process, "VmHWM") / 1024)


def idle_wake_ups(desktop):
    with Course(desktop, [LINUX_PROGRAM]) as course:
        course.go_to(STAGES[-1])
        time.sleep(1)
        before = status(course.process, "voluntary_ctxt_switches")
        time.sleep(IDLE_SECONDS)
        return status(course.process, "voluntary_ctxt_switches") - before


def main():
    floor, ours = defaultdict(list), defaultdict(list)
    with Desktop() as desktop:
        floor_marks = rehearse(desktop, FLOOR, [START])
        our_marks = rehearse(desktop, LINUX_PROGRAM, STAGES)
        for _ in range(TURNS):
            turn(desktop, FLOOR, floor_marks, floor)
            turn(desktop, LINUX_PROGRAM, our_marks, ours)
        wake_ups = idle_wake_ups(desktop)

    print(f"{f'Medians of {TURNS} turns':32}{'course':>10}{'floor':>10}{'ratio':>7}  limit")
    for title, figure, against, unit, limit in [
            ("launch to painted heading", "launch", "launch", "ms", 1.6),
            ("click to painted settings step", "click 1", "launch", "ms", 2),
            ("click to painted capture step", "click 2", "launch", "ms", 2),
            ("peak memory at the last step", "memory", "memory", "MB", 3)]:
        value, base = median(ours[figure]), median(floor[against])
        print(f"{title:32}{value:7.1f} {unit}{base:7.1f} {unit}{value / base:7.2f}  {limit}")
    print(f"{f'wake-ups in {IDLE_SECONDS} idle seconds':32}{wake_ups:7}{'':22}0")
    print(f"{'file size':32}{LINUX_PROGRAM.stat().st_size / 1e6:7.2f} MB{'':19}5.5 MB")


if __name__ == "__main__":
    main()
