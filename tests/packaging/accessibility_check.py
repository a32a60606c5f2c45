#!/usr/bin/python3
"""Drives the running window the way a screen reader user would, through AT-SPI.

Finds the fields, lists and buttons by their names and roles, reads the error box, enters a
value, chooses list entries with the keyboard and reads the bid back.
"""
import subprocess
import sys
import time

import pyatspi

failures = []
passes = 0


def check(what, condition, detail=""):
    global passes
    if condition:
        passes += 1
        print(f"ok: {what}")
    else:
        failures.append(what)
        print(f"FAILED: {what} {detail}")


def wait_for(find, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    return None


def descendants(acc):
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "bidquill":
            return app
    return None


def named(root, role, name):
    for acc in descendants(root):
        if acc.getRoleName() == role and acc.name == name:
            return acc
    return None


def text_of(acc):
    text = acc.queryText()
    return text.getText(0, text.characterCount)


def press(acc):
    action = acc.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("press", "Press", "click"):
            return action.doAction(i)
    return action.doAction(0)


def key(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True)
    time.sleep(0.2)


def error_box(app):
    for acc in app:
        if acc is not None and acc.getRoleName() in ("dialog", "alert") and acc.name == "bidquill":
            return acc
    return None


app = wait_for(application)
if app is None:
    print("FAILED: the program never appeared on the accessibility bus")
    sys.exit(1)
window = wait_for(lambda: next((w for w in app if w is not None and w.name == "Bidquill"), None))
check("window found by its caption", window is not None)
if window is None:
    sys.exit(1)

value = named(window, "spin button", "Value")
status = named(window, "combo box", "Player status")
reason = named(window, "combo box", "Reason")
calculate = named(window, "push button", "Calculate")
result = named(window, "spin button", "Bid to make")
check("Value is a spin button", value is not None)
check("Bid made is a spin button", named(window, "spin button", "Bid made") is not None)
check("Player status is a combo box", status is not None)
check("Reason is a combo box", reason is not None)
check("Calculate is a push button", calculate is not None)
check("Bid to make is a spin button", result is not None)
if None in (value, status, reason, calculate, result):
    sys.exit(1)
entries = [child.name for child in descendants(status) if child.getRoleName() == "list item"]
check("status entries are readable", entries[:1] == ["Indispensable"] and len(entries) == 5, entries)

# Calculate before choosing: the error box, read through the bus, then dismissed.
press(calculate)
box = wait_for(lambda: error_box(app), 10)
check("error box appears", box is not None)
if box is not None:
    texts = [acc.name for acc in descendants(box) if acc.getRoleName() == "label"]
    check("error box text is readable", "Choose a player status and a reason." in texts, texts)
    ok = next((acc for acc in descendants(box) if acc.getRoleName() == "push button"), None)
    check("error box has a button", ok is not None)
    if ok is not None:
        press(ok)
        check("error box closes", wait_for(lambda: None if error_box(app) else True, 10))

value.queryEditableText().setTextContents("100")
check("value reads back", text_of(value) == "100", text_of(value))

# Qt does not let assistive technology pick a list entry; the keyboard does. Focus goes to
# the value field with a click where the bus says it is, then along the tab order.
x, y, width, height = value.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
subprocess.run(["xdotool", "mousemove", "--sync", str(x + width // 3), str(y + height // 2),
                "click", "1"], check=True)


def focused(acc):
    return wait_for(lambda: acc.getState().contains(pyatspi.STATE_FOCUSED) or None, 5)


check("value field takes the focus", focused(value))
key("Tab", "Tab")
check("tab reaches Player status", focused(status))
key("Down")  # from no selection to the first entry, "Indispensable"
key("Tab")
check("tab reaches Reason", focused(reason))
key("End")  # the last entry, "none"

press(calculate)
bid = wait_for(lambda: "345" if text_of(result) == "345" else None, 5)
check("bid to make reads 345", bid == "345", text_of(result))
check("bid to make has the value 345", result.queryValue().currentValue == 345,
      result.queryValue().currentValue)

print(f"{passes} passed, {len(failures)} failed")
sys.exit(1 if failures else 0)
