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

from session_support import fail, wait_for, xdotool

# Imported once the accessibility bus runs (main): on import it connects to it.
pyatspi = None


def scroll_bars():
    """The program's scroll bars on screen, as 'horizontal' or 'vertical'."""
    found = []
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "Tallyglass":
            continue

        def walk(node):
            try:
                if node.getRoleName() == "scroll bar":
                    # Qt tells no orientation state; the shape tells it.
                    if node.getState().contains(pyatspi.STATE_SHOWING):
                        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                        found.append("horizontal" if box.width > box.height else "vertical")
                for child in node:
                    walk(child)
            except Exception:  # an object gone meanwhile
                pass
        walk(app)
    return found


def main():
    if len(sys.argv) != 3:
        fail("usage: scaled_session.py PROGRAM OUTPUT")
    program, output = sys.argv[1:]
    os.makedirs(output, exist_ok=True)
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                    "/org/a11y/bus", "org.a11y.Bus.GetAddress"], check=True,
                   stdout=subprocess.DEVNULL)
    global pyatspi
    import pyatspi

    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               QT_SCALE_FACTOR="1.5", LANGUAGE="en")
    window_manager = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL)
    time.sleep(1)
    process = subprocess.Popen([program], env=env)
    try:
        wait_for(lambda: xdotool("search", "--onlyvisible", "--pid", str(process.pid)), 20,
                 "the about box did not appear")
        time.sleep(0.5)
        xdotool("key", "a")  # dismisses the about box
        wait_for(lambda: xdotool("search", "--onlyvisible", "--name", "^Tallyglass$"), 20,
                 "the calculator did not appear")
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
        process.kill()
        process.wait()
        window_manager.kill()
        window_manager.wait()


if __name__ == "__main__":
    main()
