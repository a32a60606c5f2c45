#!/usr/bin/python3
"""Drives the running window the way a screen reader user would, through AT-SPI.

Finds the fields, lists and buttons by their names and roles, reads the error box, enters a
value, chooses list entries with the keyboard and reads the bid back.

Windows and their controls come and go while the check runs (the error box closes between
listing it and asking its role): every query treats an object that vanished meanwhile as
gone, and every wait asks again until its time limit.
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


def error_box(app):
    return next((acc for acc in children(app)
                 if role(acc) in ("dialog", "alert") and name(acc) == "bidquill"), None)


app = wait_for(application)
if app is None:
    print("FAILED: the program never appeared on the accessibility bus")
    sys.exit(1)
window = wait_for(lambda: next((w for w in children(app) if name(w) == "Bidquill"), None))
check("window found by its caption", window is not None)
if window is None:
    sys.exit(1)
check("window is a frame", role(window) == "frame", role(window))

value = named(window, "spin button", "Value")
status = named(window, "combo box", "Player status")
reason = named(window, "combo box", "Reason")
calculate = named(window, "push button", "Calculate")
result = named(window, "spin button", "Bid to make")
maintenance = named(window, "push button", "Button2")
check("Value is a spin button", value is not None)
check("Bid made is a spin button", named(window, "spin button", "Bid made") is not None)
check("Player status is a combo box", status is not None)
check("Reason is a combo box", reason is not None)
check("Calculate is a push button", calculate is not None)
check("Bid to make is a spin button", result is not None)
check("the note is named", named(window, "text", "Note") is not None)
check("Button2 is a push button", maintenance is not None)
if None in (value, status, reason, calculate, result, maintenance):
    sys.exit(1)
description = ask(lambda: maintenance.description, "")
check("Button2 says what it does", "default factors" in description and "setting.dat" in description,
      description)
entries = [name(child) for child in descendants(status) if role(child) == "list item"]
check("status entries are readable", entries[:1] == ["Indispensable"] and len(entries) == 5, entries)

# Calculate before choosing: the error box, read through the bus, then dismissed.
press(calculate)
box = wait_for(lambda: error_box(app), 10)
check("error box appears", box is not None)
if box is not None:
    texts = [name(acc) for acc in descendants(box) if role(acc) == "label"]
    check("error box text is readable", "Choose a player status and a reason." in texts, texts)
    ok = next((acc for acc in descendants(box) if role(acc) == "push button"), None)
    check("error box has a button", ok is not None)
    if ok is not None:
        press(ok)
        check("error box closes", wait_for(lambda: None if error_box(app) else True, 10))

ask(lambda: value.queryEditableText().setTextContents("100"))
check("value reads back", text_of(value) == "100", text_of(value))

# Qt does not let assistive technology pick a list entry; the keyboard does. Focus goes to
# the value field with a click where the bus says it is, then along the tab order. The keys
# reach the program in the order sent, and "Calculate" is pressed with the keyboard too, so
# that it comes after them: a press through the bus could overtake them.
x, y, width, height = ask(lambda: value.queryComponent().getExtents(pyatspi.DESKTOP_COORDS),
                          (0, 0, 0, 0))
subprocess.run(["xdotool", "mousemove", "--sync", str(x + width // 3), str(y + height // 2),
                "click", "1"], check=True)


def focused(acc):
    return wait_for(lambda: has_state(acc, pyatspi.STATE_FOCUSED) or None, 5)


check("value field takes the focus", focused(value))
key("Tab", "Tab")
check("tab reaches Player status", focused(status))
key("Down")  # from no selection to the first entry, "Indispensable"
key("Tab")
check("tab reaches Reason", focused(reason))
key("End")  # the last entry, "none"
key("Tab")
check("tab reaches Calculate", focused(calculate))
key("Return")  # presses the focused button
bid = wait_for(lambda: "345" if text_of(result) == "345" else None, 5)
check("bid to make reads 345", bid == "345", text_of(result))
current = ask(lambda: result.queryValue().currentValue)
check("bid to make has the value 345", current == 345, current)

print(f"{passes} passed, {len(failures)} failed")
sys.exit(1 if failures else 0)
