#!/usr/bin/env python3
"""How often one `bidquill-settings set` calls from one of the settings part's files into another.

Runs the command under gdb in a scratch folder with a breakpoint on every function of the
settings part (namespace settings), and counts, for each call, the file of the caller and the
file of the callee: the calls in all, the calls that cross from one file to another, and those
by pair of files. A measure of how the part is layered (a call that runs from a platform's
file back up to a shared one shows here), not of speed.

Usage: bench/settings_call_trace.py BUILD_DIR
"""
import os
import subprocess
import sys
import tempfile

GDB_SCRIPT = r'''
import collections
import gdb
gdb.execute("set pagination off")
gdb.execute("set confirm off")
gdb.execute("rbreak ^settings::", to_string=True)
calls = []
gdb.execute("run", to_string=True)
while True:
    try:
        frame = gdb.selected_frame()
    except gdb.error:
        break
    callee = frame.find_sal().symtab
    caller = frame.older()
    # The caller is the nearest frame in a source file of the part (not a library inline).
    while caller is not None and (caller.find_sal().symtab is None or
                                  "/settings/" not in caller.find_sal().symtab.filename):
        caller = caller.older()
    if callee is not None and caller is not None:
        calls.append((caller.find_sal().symtab.filename, callee.filename))
    try:
        gdb.execute("continue", to_string=True)
    except gdb.error:
        break
calls = [(a, b) for a, b in calls if "/settings/" in b]
crossing = [(a, b) for a, b in calls if a != b]
print(f"calls {len(calls)}, from one file into another {len(crossing)}")
for (a, b), n in collections.Counter(crossing).most_common():
    print(f"{n:4} {a.split('/settings/')[1]} -> {b.split('/settings/')[1]}")
'''


def main():
    build = os.path.abspath(sys.argv[1])
    command = os.path.join(build, "tools", "bidquill-settings")
    with tempfile.TemporaryDirectory() as scratch:
        script = os.path.join(scratch, "trace.py")
        with open(script, "w") as f:
            f.write(GDB_SCRIPT)
        subprocess.run([command, "--file", "setting.dat", "reset"], cwd=scratch, check=True,
                       stdout=subprocess.DEVNULL)
        out = subprocess.run(["gdb", "-batch", "-x", script, "--args", command, "--file",
                              "setting.dat", "set", "status.0=2"], cwd=scratch,
                             capture_output=True, text=True, timeout=600).stdout
        print("\n".join(line for line in out.splitlines()
                        if line.startswith(("calls", " "))))


if __name__ == "__main__":
    main()
