"""What the AT-SPI checks share: queries that treat an object that vanished meanwhile as gone,
waits that ask again until their time limit, the keyboard through xdotool, and the tally.

Windows and their controls come and go while a check runs: every query treats an object that
vanished meanwhile as gone, and every wait asks again until its time limit.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

failures = []
passes = 0

# What a query on an object that no longer exists raises.
GONE = (GLib.GError, LookupError, RuntimeError)


def ask(query, default=None):
    """The answer to one AT-SPI query, or default when the object vanished meanwhile."""
    try:
        return query()
    except GONE:
        return default


def check(what, condition, detail=""):
    global passes
    if condition:
        passes += 1
        print(f"ok: {what}")
    else:
        failures.append(what)
        print(f"FAILED: {what} {detail}")


def wait_for(find, seconds=20):
    """The first answer of find() that is not None, asked every 0.05 s for up to seconds."""
    deadline = time.monotonic() + seconds
    while True:
        found = ask(find)
        if found is not None:
            return found
        if time.monotonic() >= deadline:
            return None
        time.sleep(0.05)


def children(acc):
    for i in range(ask(lambda: acc.childCount, 0)):
        child = ask(lambda: acc.getChildAtIndex(i))
        if child is not None:
            yield child


def descendants(acc):
    for child in children(acc):
        yield child
        yield from descendants(child)


def role(acc):
    return ask(acc.getRoleName)


def name(acc):
    return ask(lambda: acc.name)


def application():
    """The program, which names itself bidquill on the bus."""
    desktop = pyatspi.Registry.getDesktop(0)
    return next((app for app in children(desktop) if name(app) == "bidquill"), None)


def named(root, role_name, wanted):
    return next((acc for acc in descendants(root)
                 if role(acc) == role_name and name(acc) == wanted), None)


def text_of(acc):
    def read():
        text = acc.queryText()
        return text.getText(0, text.characterCount)
    return ask(read)


def has_state(acc, state):
    return bool(ask(lambda: acc.getState().contains(state), False))


def press(acc):
    def do():
        action = acc.queryAction()
        for i in range(action.nActions):
            if action.getName(i) in ("press", "Press", "click"):
                return action.doAction(i)
        return action.doAction(0)
    return ask(do)


def key(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True)


def focused(acc):
    return wait_for(lambda: has_state(acc, pyatspi.STATE_FOCUSED) or None, 5)


def click(acc):
    """A click a third of the way into the object, where the bus says it is."""
    x, y, width, height = ask(lambda: acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS),
                              (0, 0, 0, 0))
    subprocess.run(["xdotool", "mousemove", "--sync", str(x + width // 3), str(y + height // 2),
                    "click", "1"], check=True)


def finish():
    print(f"{passes} passed, {len(failures)} failed")
    sys.exit(1 if failures else 0)
