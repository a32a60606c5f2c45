#!/usr/bin/env python3
"""The software bill of materials of the Windows zip, in SPDX 2.3 JSON: Bidquill's programs,
and every DLL in the zip with the package it comes from, that package's version, its Debian
source package and licence. Made from the zip itself and the table of its
licenses/THIRD-PARTY-NOTICES.txt (scripts/windows/notices.sh: "- PROGRAM" for Bidquill's own,
"* FILE, FILE: PACKAGE VERSION" for the rest), so that it says what the notices say. A DLL the
table does not name is an error, as it is for the notices.

Usage: sbom.py ZIP OUT.spdx.json      (created: SOURCE_DATE_EPOCH when set)
"""
import datetime
import hashlib
import json
import os
import re
import subprocess
import sys
import time
import zipfile

# Licences of the source packages whose files Bidquill for Windows carries, as SPDX
# expressions, from their Debian copyright files (quoted whole in the notices).
LICENCES = {
    "qt6-base": "LGPL-3.0-only OR GPL-2.0-only",
    "gcc-mingw-w64": "GPL-3.0-or-later WITH GCC-exception-3.1",
    "mingw-w64": "MIT AND BSD-3-Clause",
}
NOTICES = "licenses/THIRD-PARTY-NOTICES.txt"


def fail(message):
    sys.exit(f"sbom.py: {message}")


def spdx_id(kind, name):
    return f"SPDXRef-{kind}-" + re.sub(r"[^A-Za-z0-9.-]", "-", name)


def source_of(package, version):
    """(source package, its version) of an installed binary package; a Qt line names the
    source package itself."""
    if package.endswith(" (source package)"):
        return package.split(" ")[0], version
    query = subprocess.run(["dpkg-query", "-W", "-f", "${source:Package}\t${source:Version}",
                            package], capture_output=True, text=True)
    if query.returncode != 0 or "\t" not in query.stdout:
        # Not installed here: the source package whose binary packages are named after it.
        known = [source for source in LICENCES if package.startswith(source + "-")]
        return (max(known, key=len) if known else package), version
    return tuple(query.stdout.split("\t"))


def main(zip_path, out_path):
    name = os.path.basename(zip_path)
    match = re.match(r"^bidquill-(.+)-windows-x86_64\.zip$", name)
    if not match:
        fail(f"{name} is not a Bidquill for Windows zip")
    version = match[1]
    with zipfile.ZipFile(zip_path) as archive:
        members = {info.filename: archive.read(info) for info in archive.infolist()
                   if not info.is_dir()}
    notices = [path for path in members if path.endswith("/" + NOTICES)]
    if len(notices) != 1:
        fail(f"{name} has no {NOTICES}")
    folder = notices[0][: -len(NOTICES)]
    table = members[notices[0]].decode("utf-8").replace("\r", "").splitlines()

    programs = [line[2:] for line in table if line.startswith("- ")]
    package_of = {}  # bundled file name -> (package, version)
    for line in table:
        # "* FILES: PACKAGE VERSION", then ", source package SOURCE" and ", licence: TEXT"
        # where the notices know them.
        entry = re.match(r"^\* (.+?): (\S+(?: \(source package\))?) ([^\s,]+)"
                         r"(?:, source package \S+)?(?:, licence: .*)?$", line)
        if entry:
            for bundled in entry[1].split(", "):
                package_of[bundled.lower()] = (entry[2], entry[3])

    epoch = int(os.environ.get("SOURCE_DATE_EPOCH", time.time()))
    created = datetime.datetime.fromtimestamp(epoch, datetime.timezone.utc)
    zip_sum = hashlib.sha256(open(zip_path, "rb").read()).hexdigest()
    top = "SPDXRef-Package-bidquill"
    document = {
        "spdxVersion": "SPDX-2.3",
        "dataLicense": "CC0-1.0",
        "SPDXID": "SPDXRef-DOCUMENT",
        "name": name,
        "documentNamespace": f"https://bidquill.example/spdx/{name}-{zip_sum}",
        "creationInfo": {
            "created": created.strftime("%Y-%m-%dT%H:%M:%SZ"),
            "creators": ["Organization: Bidquill Research", "Tool: bidquill-sbom.py"],
        },
        "packages": [{
            "SPDXID": top,
            "name": "bidquill",
            "versionInfo": version,
            "packageFileName": name,
            "supplier": "Organization: Bidquill Research",
            "downloadLocation": "NOASSERTION",
            "filesAnalyzed": False,
            "checksums": [{"algorithm": "SHA256", "checksumValue": zip_sum}],
            "licenseConcluded": "MIT",
            "licenseDeclared": "MIT",
            "copyrightText": "NOASSERTION",
        }],
        "files": [],
        "relationships": [{"spdxElementId": "SPDXRef-DOCUMENT",
                           "relationshipType": "DESCRIBES", "relatedSpdxElement": top}],
    }
    sources = {}
    for path in sorted(members):
        base = os.path.basename(path)
        is_dll = base.lower().endswith(".dll")
        if not (is_dll or (path.startswith(folder) and base in programs)):
            continue
        if is_dll:
            if base.lower() not in package_of:
                fail(f"{path} is not named in {NOTICES}")
            package, package_version = package_of[base.lower()]
            source, source_version = source_of(package, package_version)
            licence = LICENCES.get(source, "NOASSERTION")
            source_id = spdx_id("Package", source)
            if source not in sources:
                sources[source] = {
                    "SPDXID": source_id,
                    "name": source,
                    "versionInfo": source_version,
                    "supplier": "Organization: Debian",
                    "downloadLocation": "NOASSERTION",
                    "filesAnalyzed": False,
                    "licenseConcluded": licence,
                    "licenseDeclared": licence,
                    "copyrightText": "NOASSERTION",
                    "sourceInfo": f"Debian source package {source} {source_version}",
                    "comment": f"Copyright file in full: {NOTICES}",
                }
        else:
            package, package_version, licence, source_id = "bidquill", version, "MIT", top
        data = members[path]
        file_id = spdx_id("File", path[len(folder):])
        document["files"].append({
            "fileName": "./" + path,
            "SPDXID": file_id,
            "fileTypes": ["BINARY"],
            "checksums": [
                {"algorithm": "SHA1", "checksumValue": hashlib.sha1(data).hexdigest()},
                {"algorithm": "SHA256", "checksumValue": hashlib.sha256(data).hexdigest()},
            ],
            "licenseConcluded": licence,
            "licenseInfoInFiles": ["NOASSERTION"],
            "copyrightText": "NOASSERTION",
            "comment": f"From {package} {package_version}",
        })
        document["relationships"].append({"spdxElementId": top, "relationshipType": "CONTAINS",
                                          "relatedSpdxElement": file_id})
        if source_id != top:
            document["relationships"].append({"spdxElementId": file_id,
                                              "relationshipType": "GENERATED_FROM",
                                              "relatedSpdxElement": source_id})
    document["packages"] += [sources[s] for s in sorted(sources)]
    with open(out_path, "w", encoding="utf-8") as out:
        json.dump(document, out, indent=2, sort_keys=False)
        out.write("\n")
    for source, entry in sorted(sources.items()):
        if entry["licenseDeclared"] == "NOASSERTION":
            print(f"sbom.py: no licence known for {source}: NOASSERTION", file=sys.stderr)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
