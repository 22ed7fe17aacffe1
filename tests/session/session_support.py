"""What the session scripts share: failing with a message, xdotool, waiting."""
import subprocess
import sys
import time


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=False, capture_output=True,
                          text=True).stdout.strip()


def wait_for(find, seconds, what):
    """find()'s first true answer within seconds; fails with what otherwise."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    fail(what)


def start_accessibility():
    """pyatspi, connected to the accessibility bus of this session bus.

    Asking for the bus's address starts it; pyatspi connects to it on import,
    so it is imported only then.
    """
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                    "/org/a11y/bus", "org.a11y.Bus.GetAddress"], check=True,
                   stdout=subprocess.DEVNULL)
    import pyatspi
    return pyatspi


def program_objects(role):
    """The program's accessible objects of a role, as (name, object), from every window."""
    import pyatspi
    found = []
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "Tallyglass":
            continue

        def walk(node, depth=0):
            if node is None or depth > 12:
                return
            try:
                if node.getRoleName() == role:
                    found.append((node.name, node))
                for child in node:
                    walk(child, depth + 1)
            except Exception:  # an object gone meanwhile
                pass
        walk(app)
    return found


def start_window_manager():
    """openbox, as a desktop has it: focus, stacking and frames as users see them."""
    window_manager = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL)
    time.sleep(1)
    return window_manager


def stop(*processes):
    for process in processes:
        if process is not None:
            process.kill()
            process.wait()


def open_calculator(process):
    """Dismisses the started program's about box with a key; the calculator's window."""
    wait_for(lambda: xdotool("search", "--onlyvisible", "--pid", str(process.pid)), 20,
             "the about box did not appear")
    time.sleep(0.5)
    xdotool("key", "a")
    return wait_for(lambda: xdotool("search", "--onlyvisible", "--name", "^Tallyglass$"), 20,
                    "the calculator did not appear").split()[0]
