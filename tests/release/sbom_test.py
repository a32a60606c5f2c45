#!/usr/bin/env python3
"""The Windows zip's SPDX bill of materials (scripts/windows/sbom.py), on a zip laid out as
pack.sh lays it out, with the notices' table as notices.sh writes it (or on a real zip given
as ZIP): every DLL of the zip is in it, by its checksum, with its package, version and
licence; Bidquill's programs too; a DLL the notices do not name fails; the same zip and
SOURCE_DATE_EPOCH give the same bytes.

Usage: sbom_test.py SBOM_PY [ZIP]
"""
import hashlib
import json
import os
import subprocess
import sys
import tempfile
import zipfile

sbom = sys.argv[1]
failures = []


def check(what, ok):
    print(("ok: " if ok else "FAILED: ") + what)
    if not ok:
        failures.append(what)


NOTICES = """Third-party software in Bidquill for Windows
============================================

Bidquill's own programs are under the MIT licence (LICENSE.txt):
- bidquill.exe
- bidquill-settings.exe

The DLLs beside them come from the packages below, each followed by its Debian
copyright file in full.

* Qt6Core.dll, Qt6Widgets.dll, qwindows.dll: qt6-base (source package) 6.4.2+dfsg-10
* libgcc_s_seh-1.dll, libstdc++-6.dll: gcc-mingw-w64-x86-64-posix-runtime 12.2.0-14+25.2, source package gcc-mingw-w64
* libwinpthread-1.dll: mingw-w64-x86-64-dev 10.0.0-3, source package mingw-w64
* qtbase_de.qm: qt6-translations-l10n 6.4.2-1, source package qt6-translations, licence: GPL-3 with Qt-1.0 exception

==============================================================================
qt6-base (source package) 6.4.2+dfsg-10
""".replace("\n", "\r\n")


def make_zip(path, dlls, notices=NOTICES):
    folder = "bidquill-9.9.9+git.0123456789ab-windows-x86_64/"
    with zipfile.ZipFile(path, "w") as archive:
        for program in ["bidquill.exe", "bidquill-settings.exe"]:
            archive.writestr(folder + program, b"MZ program " + program.encode())
        for dll in dlls:
            archive.writestr(folder + dll, b"MZ library " + dll.encode())
        archive.writestr(folder + "licenses/THIRD-PARTY-NOTICES.txt", notices)
        archive.writestr(folder + "README.txt", "read me")


def run(zip_path, out, epoch="1797397396"):
    env = dict(os.environ, SOURCE_DATE_EPOCH=epoch)
    return subprocess.run([sys.executable, sbom, zip_path, out], capture_output=True, text=True,
                          env=env)


with tempfile.TemporaryDirectory(prefix="bidquill-sbom-") as scratch:
    if len(sys.argv) > 2:
        zip_path = os.path.realpath(sys.argv[2])
    else:
        zip_path = os.path.join(scratch, "bidquill-9.9.9+git.0123456789ab-windows-x86_64.zip")
        make_zip(zip_path, ["Qt6Core.dll", "Qt6Widgets.dll", "platforms/qwindows.dll",
                            "libgcc_s_seh-1.dll", "libstdc++-6.dll", "libwinpthread-1.dll"])
    out = os.path.join(scratch, "sbom.spdx.json")
    result = run(zip_path, out)
    check(f"sbom.py makes the bill of materials ({result.stderr.strip()})", result.returncode == 0)
    document = json.load(open(out))
    check("an SPDX 2.3 document", document.get("spdxVersion") == "SPDX-2.3"
          and document.get("dataLicense") == "CC0-1.0")
    files = {f["fileName"].split("/", 2)[-1]: f for f in document["files"]}
    packages = {p["SPDXID"]: p for p in document["packages"]}
    made_from = {r["spdxElementId"]: packages.get(r["relatedSpdxElement"])
                 for r in document["relationships"] if r["relationshipType"] == "GENERATED_FROM"}
    contained = {r["relatedSpdxElement"] for r in document["relationships"]
                 if r["relationshipType"] == "CONTAINS"}
    with zipfile.ZipFile(zip_path) as archive:
        members = {i.filename.split("/", 1)[1]: archive.read(i) for i in archive.infolist()
                   if not i.is_dir()}
    dlls = [m for m in members if m.lower().endswith(".dll")]
    notices = members["licenses/THIRD-PARTY-NOTICES.txt"].decode().replace("\r", "").splitlines()
    programs = [line[2:] for line in notices if line.startswith("- ")]
    check(f"the zip has DLLs ({len(dlls)})", len(dlls) > 0)
    for dll in sorted(dlls):
        entry = files.get(dll)
        check(f"{dll} is listed", entry is not None)
        if entry is None:
            continue
        sums = {c["algorithm"]: c["checksumValue"] for c in entry["checksums"]}
        check(f"{dll}: by its SHA-256 and SHA-1",
              sums.get("SHA256") == hashlib.sha256(members[dll]).hexdigest()
              and sums.get("SHA1") == hashlib.sha1(members[dll]).hexdigest())
        check(f"{dll}: in the zip's package", entry["SPDXID"] in contained)
        source = made_from.get(entry["SPDXID"])
        check(f"{dll}: made from a source package with version and licence",
              source is not None and source.get("versionInfo")
              and source.get("licenseDeclared", "NOASSERTION") != "NOASSERTION"
              and entry["licenseConcluded"] == source["licenseDeclared"])
    check(f"the notices name Bidquill's programs ({len(programs)})", "bidquill.exe" in programs)
    for program in programs:
        check(f"{program} is listed as Bidquill's own",
              program in files and files[program]["licenseConcluded"] == "MIT")
    check("nothing else is listed (README, notices)",
          sorted(files) == sorted(dlls + programs))

    if len(sys.argv) <= 2:
        qt = made_from.get(files.get("platforms/qwindows.dll", {}).get("SPDXID"))
        check("Qt's DLLs: qt6-base 6.4.2+dfsg-10 under LGPL-3.0 or GPL-2.0",
              qt is not None and qt["name"] == "qt6-base" and qt["versionInfo"] == "6.4.2+dfsg-10"
              and qt["licenseDeclared"] == "LGPL-3.0-only OR GPL-2.0-only")
        top = [p for p in document["packages"] if p["name"] == "bidquill"]
        check("the zip's package has the build's version",
              len(top) == 1 and top[0]["versionInfo"] == "9.9.9+git.0123456789ab")
        check("created at SOURCE_DATE_EPOCH",
              document["creationInfo"]["created"] == "2026-12-16T05:03:16Z")
        again = os.path.join(scratch, "again.spdx.json")
        run(zip_path, again)
        check("the same zip gives the same bytes", open(out, "rb").read() == open(again, "rb").read())

        # A DLL the notices do not name: no bill of materials that leaves it out.
        unnamed = os.path.join(scratch, "bidquill-9.9.9-windows-x86_64.zip")
        make_zip(unnamed, ["Qt6Core.dll", "libzstd.dll"])
        broken = os.path.join(scratch, "broken.spdx.json")
        result = run(unnamed, broken)
        check("a DLL missing from the notices fails",
              result.returncode != 0 and "libzstd.dll" in result.stderr)

sys.exit(1 if failures else 0)
