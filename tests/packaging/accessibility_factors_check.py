#!/usr/bin/python3
"""Drives the running factors window the way a screen reader user would, through AT-SPI.

Finds each of the nine fields by its entry's name and its list, reads its value and what it
describes, finds no shown control named only by its group, reads a bid from the bids table,
changes a factor with the keyboard alone, sees the bid follow, saves with Ctrl+S and reads the
file's bytes.
Usage: accessibility_factors_check.py SETTINGS_FILE (the file the window shows)
"""
import struct
import sys

import pyatspi
from atspi import (application, ask, check, children, click, descendants, finish, focused,
                   has_state, key, name, role, text_of, wait_for)

settings_file = sys.argv[1]
ENTRIES = [("Indispensable", "status.0", "3.46"), ("Valuable Member of Squad", "status.1", "3.15"),
           ("Important 1st Team Player", "status.2", "3.22"),
           ("Hot Prospect for the future", "status.3", "1.78"), ("none", "status.4", "1"),
           ("Recently Bought by the club", "reason.0", "2.25"),
           ("You are a rival club", "reason.1", "1.68"),
           ("You are in the same division", "reason.2", "1.45"), ("none", "reason.3", "1")]

app = wait_for(application)
if app is None:
    print("FAILED: the program never appeared on the accessibility bus")
    sys.exit(1)
window = wait_for(lambda: next((w for w in children(app)
                                if (name(w) or "").endswith("\u2014 Bidquill Factors")), None))
check("window found by its title", window is not None)
if window is None:
    sys.exit(1)

fields = [acc for acc in descendants(window) if role(acc) == "text" and ask(lambda: acc.queryEditableText())]
by_position = {}
for acc in fields:
    description = ask(lambda: acc.description, "")
    for entry, position, default in ENTRIES:
        group = "Player status" if position.startswith("status") else "Reason"
        if name(acc) == f"{entry} ({group})" and f", {position}," in description:
            by_position[position] = acc
for entry, position, default in ENTRIES:
    acc = by_position.get(position)
    check(f"{position} is a field named '{entry}' with its list", acc is not None)
    if acc is not None:
        check(f"{position} reads {default}", text_of(acc) == default, text_of(acc))
        description = ask(lambda: acc.description, "")
        check(f"{position} tells its default", f"default {default}" in description, description)
for button in ("Open…", "Import…", "Export…", "Reset to defaults", "Save", "Close"):
    check(f"'{button}' is a push button",
          any(role(acc) == "push button" and name(acc) == button for acc in descendants(window)))
# An empty label is named by Qt after the group it sits in: none may be shown.
for group in ("Player status", "Reason"):
    unnamed = [role(acc) for acc in descendants(window)
               if name(acc) == group and role(acc) not in ("panel", "grouping", "frame")
               and has_state(acc, pyatspi.STATE_SHOWING)]
    check(f"nothing shown but the group is named '{group}'", not unnamed, unnamed)


def bid(status, reason):
    """The bids table's cell for the two entries, as a screen reader reads it."""
    wanted = f"Bid for {status}, {reason}"
    return next((acc for acc in descendants(window)
                 if role(acc) == "label" and ask(lambda: acc.description, "") == wanted), None)


cell = bid("Indispensable", "Recently Bought by the club")
check("the bids table reads the bid for 1000", cell is not None and name(cell) == "7784",
      cell and name(cell))

first, second = by_position.get("status.0"), by_position.get("status.1")
if first is None or second is None:
    finish()

# The keyboard alone, once the first field has the focus: a new value, Tab to the next, save.
click(first)
check("the first field takes the focus", focused(first))
key("ctrl+a")
key("4")
key("Tab")
check("tab reaches the next factor", focused(second))
# 1000 x 4 x 2.25, shown before any save.
check("the bid follows the typed factor",
      cell is not None and wait_for(lambda: name(cell) == "9000" or None, 10), cell and name(cell))
key("ctrl+s")


def saved():
    with open(settings_file, "rb") as file:
        return struct.unpack("<d", file.read(8))[0] == 4.0 or None


check("Ctrl+S saves the factor", wait_for(saved, 10), open(settings_file, "rb").read(8).hex())
status = wait_for(lambda: next((acc for acc in descendants(window)
                                if role(acc) == "label" and (name(acc) or "").startswith("Saved.")),
                               None), 10)
check("the window says it saved", status is not None)
finish()
