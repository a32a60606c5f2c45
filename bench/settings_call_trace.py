#!/usr/bin/env python3
"""How often one `bidquill-settings set` moves between the settings part's files.

Runs the command under gdb in a scratch folder with a breakpoint on every function of the
settings part (namespace settings), and counts the calls and the moves from one source file
to another, then the moves by pair of files. A measure of how the part is layered, not of
speed.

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
files = []
gdb.execute("run", to_string=True)
while True:
    try:
        frame = gdb.selected_frame()
    except gdb.error:
        break
    sal = frame.find_sal()
    files.append(sal.symtab.filename if sal.symtab else "?")
    try:
        gdb.execute("continue", to_string=True)
    except gdb.error:
        break
files = [f for f in files if "/settings/" in f]
moves = [(a, b) for a, b in zip(files, files[1:]) if a != b]
print(f"calls {len(files)}, moves between files {len(moves)}")
for (a, b), n in collections.Counter(moves).most_common():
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
