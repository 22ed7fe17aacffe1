#!/usr/bin/python3
"""What a screen reader hears when the focus moves, read from AT-SPI itself.

The real program runs on a virtual screen of its own, on a session bus of its
own, with Qt's accessibility bridge on; a listener registered with the AT-SPI
registry, as Orca is, records every focus, caret and selection event while
the calculator is driven with keys: Tab into each field, Shift+Tab, Alt+L
(Clear). Orca moves its focus silently, and says nothing of the field, when a
field reports its caret or selection before its focus; so no focus change may
come right after caret or selection events of the field that takes the focus.

Usage (on a session bus and a virtual screen): focus_order.py PROGRAM
"""
import os
import subprocess
import sys
import threading
import time

from session_support import fail, wait_for, xdotool

import pyatspi

FIELD_EVENTS = ("object:text-caret-moved", "object:text-selection-changed")





def main():
    if len(sys.argv) != 2:
        fail("usage: focus_order.py PROGRAM")
    # Asking for the accessibility bus's address starts it on this session bus.
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                    "/org/a11y/bus", "org.a11y.Bus.GetAddress"], check=True,
                   stdout=subprocess.DEVNULL)

    events = []
    lock = threading.Lock()

    def record(event):
        try:
            if event.host_application.name != "Tallyglass":
                return
            source = (event.source.getRoleName(), event.source.name)
        except Exception:  # an object gone meanwhile
            return
        with lock:
            events.append((event.type, source))

    for kind in ("focus:",) + FIELD_EVENTS:
        pyatspi.Registry.registerEventListener(record, kind)
    listener = threading.Thread(target=pyatspi.Registry.start, daemon=True)
    listener.start()
    time.sleep(1)

    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([sys.argv[1]], env=env)
    try:
        wait_for(lambda: xdotool("search", "--onlyvisible", "--pid", str(program.pid)), 20,
                 "the about box did not appear")
        time.sleep(0.5)
        xdotool("key", "a")  # dismisses the about box
        calculator = []
        wait_for(lambda: calculator.append(
            xdotool("search", "--onlyvisible", "--name", "^Tallyglass$")) or calculator[-1], 20,
            "the calculator did not appear")
        window = calculator[-1].split()[0]
        xdotool("windowactivate", "--sync", window)
        xdotool("windowfocus", "--sync", window)
        time.sleep(1)
        steps = [["type", "--delay", "50", ".015"], ["key", "Tab"],
                 ["type", "--delay", "50", ".67"], ["key", "Tab"],
                 ["type", "--delay", "50", ".91"], ["key", "Tab"],
                 ["key", "shift+Tab"], ["key", "shift+Tab"], ["key", "alt+l"], ["key", "Tab"]]
        for step in steps:
            xdotool(*step)
            time.sleep(0.5)
        time.sleep(1)
    finally:
        program.kill()
        program.wait()

    with lock:
        told = list(events)
    # Building the window moves the fields' carets before any of them has the
    # focus; a screen reader passes over those, as they are no focused object's.
    first_focus = next((i for i, (kind, _) in enumerate(told) if kind.startswith("focus")), None)
    if first_focus is None:
        fail(f"no focus was reported: {told}")
    told = told[first_focus:]
    focus_changes = 0
    last_focus = None
    for at, (kind, source) in enumerate(told):
        if not kind.startswith("focus") or source == last_focus:
            continue
        focus_changes += 1
        last_focus = source
        # What the field said just before: the events from it right up to its focus.
        before = at
        while before > 0 and told[before - 1][1] == source:
            before -= 1
        if any(not kind.startswith("focus") for kind, _ in told[before:at]):
            fail(f"{source[1]!r} reported its caret or selection before its focus: {told}")
    # Into Sensitivity, Specificity, back to Prevalence, Specificity, Sensitivity,
    # Prevalence by Clear, Sensitivity.
    if focus_changes < 7:
        fail(f"only {focus_changes} focus changes were reported: {told}")
    print(f"{focus_changes} focus changes, each reported before the field's caret and selection")


if __name__ == "__main__":
    main()
