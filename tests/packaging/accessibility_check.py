#!/usr/bin/python3
"""Drives the running window the way a screen reader user would, through AT-SPI.

Finds the fields, lists and buttons by their names and roles, reads the error box, enters a
value, chooses list entries with the keyboard and reads the bid back.
"""
import sys

import pyatspi

from atspi import (application, ask, check, children, click, descendants, finish, focused, key,
                   name, named, press, role, text_of, wait_for)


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
click(value)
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

finish()
