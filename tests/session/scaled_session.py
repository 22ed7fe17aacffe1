#!/usr/bin/python3
"""The calculator at 150 % on a 1920 x 1080 screen, under a window manager.

There the designed window is too tall for the screen, and the calculator
scrolls; its width fits, so only a vertical scroll bar may show. Read
through AT-SPI, as a screen reader sees the window; a screenshot goes to
OUTPUT.

Usage (on a session bus and a 1920 x 1080 virtual screen):
    scaled_session.py PROGRAM OUTPUT
"""
import os
import subprocess
import sys
import time

from session_support import (fail, open_calculator, program_objects, start_accessibility,
                             start_window_manager, stop, wait_for)

# Imported once the accessibility bus runs (main): on import it connects to it.
pyatspi = None


def scroll_bars():
    """The program's scroll bars on screen, as 'horizontal' or 'vertical'."""
    found = []
    for _, node in program_objects("scroll bar"):
        # Qt tells no orientation state; the shape tells it.
        if node.getState().contains(pyatspi.STATE_SHOWING):
            box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            found.append("horizontal" if box.width > box.height else "vertical")
    return found


def main():
    if len(sys.argv) != 3:
        fail("usage: scaled_session.py PROGRAM OUTPUT")
    program, output = sys.argv[1:]
    os.makedirs(output, exist_ok=True)
    global pyatspi
    pyatspi = start_accessibility()

    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               QT_SCALE_FACTOR="1.5", LANGUAGE="en")
    window_manager = start_window_manager()
    process = subprocess.Popen([program], env=env)
    try:
        open_calculator(process)
        bars = wait_for(scroll_bars, 10, "the calculator shows no scroll bar at 150 %")
        time.sleep(1)  # the window manager's last word on the size
        bars = scroll_bars()
        subprocess.run(["import", "-window", "root", os.path.join(output, "calculator-150.png")],
                       check=False)
        if bars != ["vertical"]:
            fail(f"at 150 % on 1920 x 1080 the calculator shows the scroll bars {bars}, "
                 "expected only a vertical one")
        print("at 150 % on 1920 x 1080 the calculator scrolls vertically only")
    finally:
        stop(process, window_manager)


if __name__ == "__main__":
    main()
