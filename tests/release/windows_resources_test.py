#!/usr/bin/env python3
"""The resources of a built Windows program, read from the .exe itself (resources extracted
with wrestool): version information whose fixed and text fields carry the project's version,
the product, the program's description, the publisher, the copyright and the file name; for a
window's program, an icon group whose icons are all there, at the sizes Windows shows, and the
manifest's settings. And the subsystem: a window's program opens no console, the command
(--console) runs in one.

Usage: windows_resources_test.py PROGRAM.exe VERSION PUBLISHER DESCRIPTION [--console]
"""
import os
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET

exe, version, publisher, description = sys.argv[1:5]
console = sys.argv[5:] == ["--console"]
failures = []


def check(what, ok):
    print(("ok: " if ok else "FAILED: ") + what)
    if not ok:
        failures.append(what)


# The PE header's subsystem: 2 a GUI program, 3 a console program.
with open(exe, "rb") as program:
    header = program.read(4096)
pe = struct.unpack_from("<I", header, 0x3C)[0]
subsystem = struct.unpack_from("<H", header, pe + 4 + 20 + 68)[0]
if console:
    check(f"a console program (subsystem {subsystem})", subsystem == 3)
else:
    check(f"a GUI program, without a console (subsystem {subsystem})", subsystem == 2)


def resources(kind):
    """{name: bytes} of one resource type."""
    listing = subprocess.run(["wrestool", "-l", f"--type={kind}", exe], capture_output=True,
                             text=True).stdout
    found = {}
    for line in listing.splitlines():
        name = line.split("--name=")[1].split()[0]
        found[name] = subprocess.run(["wrestool", "-x", "--raw", f"--type={kind}",
                                      f"--name={name}", exe], capture_output=True,
                                     check=True).stdout
    return found


# Icons: the group directory (RT_GROUP_ICON, 14) names icons (RT_ICON, 3) by id.
if not console:
    groups = resources(14)
    icons = resources(3)
    check("one icon group", len(groups) == 1)
    sizes = set()
    for data in groups.values():
        _, kind, count = struct.unpack_from("<HHH", data)
        for i in range(count):
            width, height, _, _, _, _, size, ident = struct.unpack_from("<BBBBHHIH", data,
                                                                        6 + 14 * i)
            width, height = width or 256, height or 256
            sizes.add(width)
            check(f"icon {ident} ({width}x{height}) is there, whole",
                  str(ident) in icons and len(icons[str(ident)]) == size)
    check(f"icon sizes 16, 32 and 48 among {sorted(sizes)}", {16, 32, 48} <= sizes)


def utf16z(data, offset):
    end = offset
    while data[end:end + 2] != b"\0\0":
        end += 2
    return data[offset:end].decode("utf-16-le"), end + 2


def align(offset):
    return (offset + 3) & ~3


def block(data, offset):
    """(key, value bytes, value type, children, end) of one VERSIONINFO block."""
    length, value_length, value_type = struct.unpack_from("<HHH", data, offset)
    key, pos = utf16z(data, offset + 6)
    pos = align(pos)
    value_size = value_length * 2 if value_type == 1 else value_length
    value = data[pos:pos + value_size]
    pos = align(pos + value_size)
    children = []
    end = offset + length
    while pos < end:
        child = block(data, pos)
        children.append(child)
        pos = align(child[4])
    return key, value, value_type, children, end


versions = resources(16)
check("one version resource", len(versions) == 1)
info = next(iter(versions.values()), b"")
key, fixed, _, children, _ = block(info, 0) if info else ("", b"", 0, [], 0)
check("VS_VERSION_INFO", key == "VS_VERSION_INFO")
# The fixed part holds the numbers; a build that is not a release adds "+git.<hash>" only to
# the texts.
numbers = version.split("+")[0]
parts = [int(p) for p in numbers.split(".")] + [0]
if len(fixed) >= 52:
    signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<6I", fixed)
    check("fixed file information", signature == 0xFEEF04BD)
    want = ((parts[0] << 16) | parts[1], (parts[2] << 16) | parts[3])
    check(f"file version {numbers}.0 in the fixed part", (file_ms, file_ls) == want)
    check(f"product version {numbers}.0 in the fixed part", (product_ms, product_ls) == want)
    file_type = struct.unpack_from("<I", fixed, 36)[0]
    check("file type: a program", file_type == 1)  # VFT_APP
else:
    check("fixed file information", False)
strings = {}
for child in children:
    if child[0] == "StringFileInfo":
        for table in child[3]:
            for name, value, _, _, _ in table[3]:
                strings[name] = value.decode("utf-16-le").rstrip("\0")
expected = {
    "ProductName": "Bidquill",
    "FileDescription": description,
    "FileVersion": version,
    "ProductVersion": version,
    "CompanyName": publisher,
    "OriginalFilename": os.path.basename(exe),
}
for name, value in expected.items():
    check(f"{name} is '{value}' (found '{strings.get(name)}')", strings.get(name) == value)
copyright_line = strings.get("LegalCopyright", "")
check(f"LegalCopyright names the publisher ('{copyright_line}')",
      copyright_line.startswith("Copyright") and publisher in copyright_line)

root = None
if not console:
    manifests = resources(24)
    check("the program's manifest (RT_MANIFEST 1)", "1" in manifests)
    try:
        root = ET.fromstring(manifests.get("1", b""))
    except ET.ParseError as error:
        check(f"the manifest is XML: {error}", False)
if root is not None:
    asm1, asm3 = "urn:schemas-microsoft-com:asm.v1", "urn:schemas-microsoft-com:asm.v3"
    compat = "urn:schemas-microsoft-com:compatibility.v1"
    ws2005 = "http://schemas.microsoft.com/SMI/2005/WindowsSettings"
    ws2016 = "http://schemas.microsoft.com/SMI/2016/WindowsSettings"
    ws2019 = "http://schemas.microsoft.com/SMI/2019/WindowsSettings"

    def text(path):
        found = root.find(path)
        return None if found is None else (found.text or "").strip()

    level = root.find(f".//{{{asm3}}}requestedExecutionLevel")
    check("requestedExecutionLevel asInvoker",
          level is not None and level.get("level") == "asInvoker")
    controls = [a for a in root.iter(f"{{{asm1}}}assemblyIdentity")
                if a.get("name") == "Microsoft.Windows.Common-Controls"]
    check("common controls 6", len(controls) == 1 and controls[0].get("version") == "6.0.0.0"
          and controls[0].get("publicKeyToken") == "6595b64144ccf1df")
    settings = f"{{{asm3}}}application/{{{asm3}}}windowsSettings/"
    check("per-monitor DPI awareness v2",
          text(settings + f"{{{ws2016}}}dpiAwareness") == "PerMonitorV2"
          and text(settings + f"{{{ws2005}}}dpiAware") == "true/pm")
    check("long paths", text(settings + f"{{{ws2016}}}longPathAware") == "true")
    check("UTF-8 code page", text(settings + f"{{{ws2019}}}activeCodePage") == "UTF-8")
    oses = {entry.get("Id") for entry in root.iter(f"{{{compat}}}supportedOS")}
    check("supported: Windows 10 and 11", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}" in oses)
    check(f"manifest description '{description}'", text(f"{{{asm1}}}description") == description)
    identity = root.find(f"{{{asm1}}}assemblyIdentity")
    check(f"manifest version {version}.0",
          identity is not None and identity.get("version") == ".".join(map(str, parts)))

sys.exit(1 if failures else 0)
