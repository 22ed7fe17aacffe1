#!/usr/bin/python3
"""The real program on a bare X display, as in a kiosk: no window manager.

With Qt's accessibility bridge on and a session bus of its own, the program is
driven by keys alone, with the pointer off every window (so that no focus
follows it), and read back through AT-SPI as Orca reads it:
- Calculate with the fields empty is refused; after Return closes the box,
  the keyboard is back in the calculator: typing the three values and Alt+C
  give the result .101;
- every field and the result answer every text boundary a screen reader asks
  for, at the start, in between and at the end, at once and with the range
  expected; and each reports one attribute run over its whole text, from
  which Orca builds the line it speaks.

Usage (on a session bus and a virtual screen): bare_session.py PROGRAM
"""
import os
import subprocess
import sys
import time

from session_support import (fail, program_objects, start_accessibility, stop, wait_for,
                             xdotool)

# Set once the accessibility bus runs (main).
pyatspi = None

# A query that loops would only end with D-Bus's own timeout, 25 s.
ANSWER_WITHIN = 2.0


def field(name):
    return wait_for(lambda: next((node for found, node in program_objects("text")
                                  if found == name), None), 10, f"no field named {name!r}")


def check_boundaries(name, text_object, value):
    """Every boundary at the ends and in between: (text, start, end) within ANSWER_WITHIN."""
    length = len(value)
    whole = (value, 0, length)
    boundaries = {
        "char": pyatspi.TEXT_BOUNDARY_CHAR,
        "word start": pyatspi.TEXT_BOUNDARY_WORD_START,
        "word end": pyatspi.TEXT_BOUNDARY_WORD_END,
        "sentence start": pyatspi.TEXT_BOUNDARY_SENTENCE_START,
        "sentence end": pyatspi.TEXT_BOUNDARY_SENTENCE_END,
        "line start": pyatspi.TEXT_BOUNDARY_LINE_START,
        "line end": pyatspi.TEXT_BOUNDARY_LINE_END,
    }
    for offset in sorted({0, length // 2, length}):
        for kind, boundary in boundaries.items():
            if kind == "char":
                expected = ((value[offset], offset, offset + 1) if offset < length
                            else ("", length, length))
            else:
                expected = whole
            started = time.monotonic()
            answer = tuple(text_object.getTextAtOffset(offset, boundary))
            took = time.monotonic() - started
            if took > ANSWER_WITHIN:
                fail(f"{name}: {kind} at {offset} of {value!r} took {took:.1f} s")
            if answer != expected:
                fail(f"{name}: {kind} at {offset} of {value!r} gave {answer}, "
                     f"expected {expected}")
        _, start, end = text_object.getAttributeRun(offset, True)
        if (start, end) != (0, length):
            fail(f"{name}: the attribute run at {offset} of {value!r} is ({start}, {end}), "
                 f"expected (0, {length})")


def main():
    if len(sys.argv) != 2:
        fail("usage: bare_session.py PROGRAM")
    global pyatspi
    pyatspi = start_accessibility()

    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               LANGUAGE="en")
    program = subprocess.Popen([sys.argv[1]], env=env)
    try:
        about = wait_for(lambda: xdotool("search", "--onlyvisible", "--pid", str(program.pid)),
                         20, "the about box did not appear").split()[0]
        # Keys go where X's focus is, and with no window manager nothing
        # moves it but the program: the user's one click, here.
        xdotool("mousemove", "1279", "1023")
        xdotool("windowfocus", "--sync", about)
        time.sleep(0.5)
        xdotool("key", "a")  # dismisses the about box
        window = wait_for(lambda: xdotool("search", "--onlyvisible", "--name", "^Tallyglass$"),
                          20, "the calculator did not appear").split()[0]
        xdotool("windowfocus", "--sync", window)
        time.sleep(1)

        refusal = "Enter prevalence rate of >.000 and less than 1."
        xdotool("key", "alt+c")
        wait_for(lambda: refusal in [name for name, _ in program_objects("label")], 10,
                 "Alt+C with empty fields showed no refusal")
        time.sleep(0.5)
        xdotool("key", "Return")
        wait_for(lambda: refusal not in [name for name, _ in program_objects("label")], 10,
                 "Return did not close the refusal")
        time.sleep(0.5)
        for value in (".015", ".67", ".91"):
            xdotool("type", "--delay", "50", value)
            xdotool("key", "Tab")
        xdotool("key", "alt+c")
        result_name = ("Of those who test positive, the proportion that actually have the "
                       "condition:")
        result = field(result_name)
        wait_for(lambda: result.queryText().getText(0, -1) == ".101", 10,
                 "after the refusal, typing and Alt+C gave no result .101: "
                 "the keyboard was on no window")
        print("without a window manager, the keyboard came back after the refusal")

        fields = {"Prevalence Rate": ".015", "Sensitivity": ".67", "Specificity": ".91",
                  result_name: ".101"}
        for name, value in fields.items():
            text_object = field(name).queryText()
            if text_object.getText(0, -1) != value:
                fail(f"{name} holds {text_object.getText(0, -1)!r}, expected {value!r}")
            check_boundaries(name, text_object, value)
        # The values of the issue that froze the program, and the empty field.
        xdotool("key", "alt+l")
        prevalence = field("Prevalence Rate").queryText()
        for value in (".5", "0.5", ""):
            xdotool("key", "ctrl+a", "BackSpace")
            if value:
                xdotool("type", "--delay", "50", value)
            time.sleep(0.3)
            wait_for(lambda: prevalence.getText(0, -1) == value, 5,
                     f"typing {value!r} left {prevalence.getText(0, -1)!r}")
            check_boundaries("Prevalence Rate", prevalence, value)
        print("every field answered every text boundary at once, with one attribute run")
    finally:
        stop(program)


if __name__ == "__main__":
    main()
