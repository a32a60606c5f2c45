#!/usr/bin/env python3
"""The record of a release's build, in Debian's .buildinfo format (deb-buildinfo(5)): the
artefacts' checksums, the architecture, SOURCE_DATE_EPOCH and the other settings of the
build, and the version of every installed package the build used (Installed-Build-Depends:
the packages named, the essential ones and build-essential, with everything they depend on).
The same build environment gives the same record, so that two builds of one commit can be
compared by their records, here or on another machine.

Usage: buildinfo.py write DIR VERSION [PACKAGE...]
           writes DIR/bidquill_VERSION_amd64.buildinfo over the files in DIR; without
           PACKAGEs, every installed package is recorded
       buildinfo.py compare RECORD OTHER
           says what differs between two records (OTHER: a record, or a release folder with
           one): artefacts, architecture, settings, packages; exit status 1 when anything does
"""
import hashlib
import os
import re
import subprocess
import sys

# What release.sh sets for the build, as recorded.
ENVIRONMENT = ["DEB_BUILD_MAINT_OPTIONS", "LANG", "LC_ALL", "SOURCE_DATE_EPOCH", "TZ"]
UNSIGNED = re.compile(r"^(SHA256SUMS(\.asc|\.sig)?|.*\.buildinfo)$")


def dpkg(*args):
    return subprocess.run(["dpkg", *args], capture_output=True, text=True, check=True).stdout.strip()


def installed():
    """{(name, arch): (version, essential, [dependency groups], [provided names])}"""
    fields = "${db:Status-Abbrev}\t${Package}\t${Architecture}\t${Version}\t${Essential}\t" \
             "${Pre-Depends}\t${Depends}\t${Provides}\n"
    out = subprocess.run(["dpkg-query", "-W", "-f", fields], capture_output=True, text=True,
                         check=True).stdout
    packages = {}
    for line in out.splitlines():
        status, name, arch, version, essential, pre, depends, provides = line.split("\t")
        if not status.startswith("ii"):
            continue
        groups = [g.strip() for g in (pre + "," + depends).split(",") if g.strip()]
        provided = [re.split(r"[ (:]", p.strip())[0] for p in provides.split(",") if p.strip()]
        packages[(name, arch)] = (version, essential == "yes", groups, provided)
    return packages


def closure(packages, roots):
    """The installed packages roots stand for, with everything they depend on."""
    by_name, providers = {}, {}
    for key, (_, _, _, provided) in packages.items():
        by_name.setdefault(key[0], []).append(key)
        for name in provided:
            providers.setdefault(name, []).append(key)

    def resolve(name):
        name = re.split(r"[ (:]", name.strip())[0]
        return by_name.get(name, []) + providers.get(name, [])

    todo = [key for root in roots for key in resolve(root)]
    todo += [key for key, (_, essential, _, _) in packages.items() if essential]
    seen = set()
    while todo:
        key = todo.pop()
        if key in seen:
            continue
        seen.add(key)
        for group in packages[key][2]:
            for alternative in group.split("|"):
                todo += resolve(alternative)
    return seen


def write(folder, version, roots):
    arch = dpkg("--print-architecture")
    packages = installed()
    used = closure(packages, list(roots) + ["build-essential"]) if roots else set(packages)
    artefacts = []
    for top, dirs, files in os.walk(folder):
        dirs.sort()
        for name in files:
            path = os.path.join(top, name)
            relative = os.path.relpath(path, folder)
            if not UNSIGNED.match(relative):
                artefacts.append(relative)
    artefacts.sort()
    sums = {kind: [] for kind in ("md5", "sha1", "sha256")}
    for relative in artefacts:
        with open(os.path.join(folder, relative), "rb") as artefact:
            data = artefact.read()
        for kind in sums:
            sums[kind].append(f" {hashlib.new(kind, data).hexdigest()} {len(data)} {relative}")
    vendor = subprocess.run(["dpkg-vendor", "--query", "Vendor"], capture_output=True,
                            text=True).stdout.strip() or "Debian"
    lines = ["Format: 1.0", "Source: bidquill", "Binary: bidquill",
             f"Architecture: {arch} source", f"Version: {version}"]
    for kind, title in (("md5", "Md5"), ("sha1", "Sha1"), ("sha256", "Sha256")):
        lines += [f"Checksums-{title}:"] + sums[kind]
    lines += [f"Build-Origin: {vendor}", f"Build-Architecture: {arch}", "Environment:"]
    lines += [f' {name}="{os.environ[name]}"' for name in ENVIRONMENT if name in os.environ]
    entries = []
    for name, package_arch in sorted(used):
        qualified = name if package_arch in (arch, "all") else f"{name}:{package_arch}"
        entries.append(f" {qualified} (= {packages[(name, package_arch)][0]})")
    lines += ["Installed-Build-Depends:"] + [e + "," for e in entries[:-1]] + entries[-1:]
    record = os.path.join(folder, f"bidquill_{version}_{arch}.buildinfo")
    with open(record, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")
    print(record)


def read(path):
    """{field: value or [lines]} of a record."""
    if os.path.isdir(path):
        found = sorted(f for f in os.listdir(path) if f.endswith(".buildinfo"))
        if len(found) != 1:
            sys.exit(f"buildinfo.py: {path} holds {len(found)} records, not one")
        path = os.path.join(path, found[0])
    fields, current = {}, None
    with open(path, encoding="utf-8") as record:
        for line in record:
            line = line.rstrip("\n")
            if line.startswith(" ") and current:
                fields[current].append(line.strip())
            elif ":" in line:
                current, value = line.split(":", 1)
                fields[current] = [value.strip()] if value.strip() else []
    return fields


def packages_of(fields):
    found = {}
    for entry in fields.get("Installed-Build-Depends", []):
        match = re.match(r"^(\S+) \(= (\S+)\),?$", entry)
        if match:
            found[match[1]] = match[2]
    return found


def artefacts_of(fields):
    return {parts[2]: parts[0] for parts in (line.split(" ", 2)
            for line in fields.get("Checksums-Sha256", [])) if len(parts) == 3}


def compare(one_path, two_path):
    one, two = read(one_path), read(two_path)
    differs = False

    def section(title, rows):
        nonlocal differs
        if rows:
            differs = True
            print(title)
            for row in rows:
                print("  " + row)

    a, b = artefacts_of(one), artefacts_of(two)
    section("Artefacts that differ:", [f"{n}: {a.get(n, 'missing')} / {b.get(n, 'missing')}"
                                       for n in sorted(set(a) | set(b)) if a.get(n) != b.get(n)])
    settings = ["Version", "Build-Architecture", "Environment"]
    section("Settings that differ:", [f"{f}: {' '.join(one.get(f, []))} / {' '.join(two.get(f, []))}"
                                      for f in settings if one.get(f) != two.get(f)])
    a, b = packages_of(one), packages_of(two)
    section("Packages whose versions differ:", [f"{n}: {a[n]} / {b[n]}" for n in sorted(set(a) & set(b))
                                                if a[n] != b[n]])
    section("Packages in the first build only:", [f"{n} {a[n]}" for n in sorted(set(a) - set(b))])
    section("Packages in the second build only:", [f"{n} {b[n]}" for n in sorted(set(b) - set(a))])
    if not differs:
        print(f"The records agree: {len(artefacts_of(one))} artefacts, {len(a)} packages.")
    return 1 if differs else 0


if __name__ == "__main__":
    if len(sys.argv) >= 4 and sys.argv[1] == "write":
        write(sys.argv[2], sys.argv[3], sys.argv[4:])
    elif len(sys.argv) == 4 and sys.argv[1] == "compare":
        sys.exit(compare(sys.argv[2], sys.argv[3]))
    else:
        sys.exit(__doc__)
