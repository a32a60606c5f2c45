#!/usr/bin/env python3
"""Mutation check: applies each deliberate fault of tests/mutation/mutants.txt alone to a copy of
the tree, rebuilds, runs the suites, and prints whether a test failed (killed) or not (survived).

A tool for developers, run by hand (make mutate); never part of make test.
Usage: mutate.py [--list FILE] [--only SUBSTRING] [--jobs N]
"""
import argparse
import os
import shutil
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
WORK = os.path.join(ROOT, "build-mutate")
COPY = os.path.join(WORK, "src")
# The copy is built and tested through its preset mutate (CMakePresets.json), in its own
# build-mutate/: the tree's settings and the tests each mutant faces (not the X-window and
# packaging runs, which repeat what the offscreen runs check and take long) are declared there.
PRESET = "mutate"
TEST_TIMEOUT = 600


class Mutant:
    def __init__(self, line):
        self.line = line
        self.file = self.original = self.replacement = None
        self.equivalent = None
        self.why = ""

    @property
    def name(self):
        return f"{self.file}:{self.line} {self.why or self.original!r}"


def unescape(text):
    return text.replace("\\n", "\n").replace("\\t", "\t")


def read_mutants(path):
    mutants, current = [], None
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            key, _, value = line.partition(":")
            value = value[1:] if value.startswith(" ") else value
            if key == "file":
                current = Mutant(number)
                current.file = value
                mutants.append(current)
            elif current is None:
                sys.exit(f"{path}:{number}: 'file:' must come first")
            elif key == "why":
                current.why = value
            elif key == "from":
                current.original = unescape(value)
            elif key == "to":
                current.replacement = unescape(value)
            elif key == "equivalent":
                current.equivalent = value
            else:
                sys.exit(f"{path}:{number}: unknown key {key!r}")
    for m in mutants:
        if m.original is None or m.replacement is None:
            sys.exit(f"{path}:{m.line}: a mutant needs 'from:' and 'to:'")
    return mutants


def copy_tree():
    files = subprocess.run(
        ["git", "ls-files", "--cached", "--others", "--exclude-standard", "-z"],
        cwd=ROOT, check=True, capture_output=True).stdout.decode().split("\0")
    for rel in filter(None, files):
        src = os.path.join(ROOT, rel)
        if not os.path.isfile(src):
            continue
        dst = os.path.join(COPY, rel)
        os.makedirs(os.path.dirname(dst), exist_ok=True)
        if not os.path.exists(dst) or open(src, "rb").read() != open(dst, "rb").read():
            shutil.copy2(src, dst)


def run(command, timeout=None):
    try:
        done = subprocess.run(command, cwd=COPY, capture_output=True, timeout=timeout)
        return done.returncode, done.stdout.decode(errors="replace")
    except subprocess.TimeoutExpired:
        return None, ""


def build(jobs):
    code, out = run(["cmake", "--build", "--preset", PRESET, f"-j{jobs}"])
    return code == 0, out


def tests(jobs):
    code, out = run(["ctest", "--preset", PRESET, f"-j{jobs}"], timeout=TEST_TIMEOUT)
    return code, out


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--list", default=os.path.join(ROOT, "tests", "mutation", "mutants.txt"))
    parser.add_argument("--only", default="")
    parser.add_argument("--jobs", default=os.environ.get("JOBS", "2"))
    args = parser.parse_args()
    mutants = [m for m in read_mutants(args.list) if args.only in m.file]

    os.makedirs(COPY, exist_ok=True)
    copy_tree()
    subprocess.run(["cmake", "--preset", PRESET], cwd=COPY, check=True, stdout=subprocess.DEVNULL)
    ok, out = build(args.jobs)
    if not ok:
        sys.exit("the unmutated tree does not build:\n" + out)
    code, out = tests(args.jobs)
    if code != 0:
        sys.exit("the unmutated tree fails its tests:\n" + out)

    counts = {"killed": 0, "survived": 0, "equivalent": 0, "stale": 0, "no build": 0}
    survivors = []
    for m in mutants:
        path = os.path.join(COPY, m.file)
        text = open(path, encoding="utf-8").read()
        if text.count(m.original) != 1:
            verdict = "stale"  # the text to mutate is gone or ambiguous: mend the list
        else:
            started = time.monotonic()
            open(path, "w", encoding="utf-8").write(text.replace(m.original, m.replacement))
            try:
                built, _ = build(args.jobs)
                if not built:
                    verdict = "no build"
                else:
                    code, _ = tests(args.jobs)
                    if code != 0:  # a failure, or a hang cut off by the time limit
                        verdict = "killed"
                    elif m.equivalent is not None:
                        verdict = "equivalent"
                    else:
                        verdict = "survived"
                        survivors.append(m)
            finally:
                open(path, "w", encoding="utf-8").write(text)
            verdict_time = f" ({time.monotonic() - started:.0f} s)"
            print(f"{verdict:10} {m.name}{verdict_time}", flush=True)
            counts[verdict] += 1
            continue
        print(f"{verdict:10} {m.name}", flush=True)
        counts[verdict] += 1
    build(args.jobs)  # leave the copy built as unmutated

    print(f"{counts['killed']} killed, {counts['survived']} survived"
          + "".join(f", {n} {k}" for k, n in counts.items()
                    if n and k not in ("killed", "survived")))
    for m in mutants:
        if m.equivalent is not None:
            print(f"  equivalent: {m.name}: {m.equivalent}")
    return 1 if survivors or counts["stale"] or counts["no build"] else 0


if __name__ == "__main__":
    sys.exit(main())
