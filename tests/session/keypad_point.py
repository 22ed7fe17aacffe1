#!/usr/bin/python3
"""The numeric keypad's decimal key on a German keyboard layout.

There (setxkbmap de) the key sends a comma, KP_Separator. The real program
runs in German on a virtual screen with a window manager, Num Lock on, and
the keys are pressed by their key codes, as a keyboard presses them; the
fields are read back through AT-SPI:
- the keypad's decimal key, 0, 1 and 5 type ".015" into the prevalence;
- a comma from the main keyboard changes nothing, and the keypad's decimal
  key and 5 then type ".5" into the sensitivity.
A screenshot goes to the working folder's keypad-point.png.

Usage (on a session bus and a virtual screen): keypad_point.py PROGRAM
"""
import os
import re
import subprocess
import sys
import time

from session_support import (fail, open_calculator, program_objects, start_accessibility,
                             start_window_manager, stop, wait_for, xdotool)

# The keypad's keys by their evdev key codes: decimal (KPDL), 0, 1 and 5.
KEYPAD_DECIMAL = "91"
KEYPAD_0 = "90"
KEYPAD_1 = "87"
KEYPAD_5 = "84"


def field_texts():
    """{accessible name: text} of the program's text fields."""
    return {name: node.queryText().getText(0, -1) for name, node in program_objects("text")}


def main():
    if len(sys.argv) != 2:
        fail("usage: keypad_point.py PROGRAM")
    start_accessibility()
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               LANGUAGE="de")
    window_manager = start_window_manager()
    # Only now: an X server with no client left resets, and its keymap with it.
    subprocess.run(["setxkbmap", "de"], check=True)
    keymap = subprocess.run(["xmodmap", "-pke"], check=True, capture_output=True,
                            text=True).stdout
    decimal_key = re.search(rf"^keycode +{KEYPAD_DECIMAL} = (.*)$", keymap, re.M)
    if not decimal_key or "KP_Separator" not in decimal_key.group(1):
        window_manager.kill()
        fail(f"the German layout's keypad decimal key is not a comma: {decimal_key}")
    xdotool("key", "Num_Lock")
    process = subprocess.Popen([sys.argv[1]], env=env)
    try:
        window = open_calculator(process)
        xdotool("windowactivate", "--sync", window)
        xdotool("windowfocus", "--sync", window)
        time.sleep(1)

        def typed(field, expected):
            def found():
                return field_texts().get(field) == expected
            wait_for(found, 10, f"{field} holds {field_texts().get(field)!r}, not {expected!r}: "
                                f"{field_texts()}")
            print(f"{field}: {expected!r}")

        xdotool("key", "--delay", "100", KEYPAD_DECIMAL, KEYPAD_0, KEYPAD_1, KEYPAD_5)
        typed("Prävalenz", ".015")
        xdotool("key", "Tab")
        xdotool("key", "--delay", "100", "comma")
        time.sleep(0.5)
        typed("Sensitivität", "")
        xdotool("key", "--delay", "100", KEYPAD_DECIMAL, KEYPAD_5)
        typed("Sensitivität", ".5")
        subprocess.run(["import", "-window", "root", "keypad-point.png"], check=False)
    finally:
        stop(process, window_manager)


if __name__ == "__main__":
    main()
