#!/usr/bin/env python3
"""Compiles the Windows resource script with windres and checks the result.

usage: check_rc.py <windres> <tallyglass.rc> <tallyglass.ico> <work folder> <identity.json>

The expected version and names come from identity.json, which the build
generates from the same CMake variables as the resource script.

The compiled .res is read back here (resource headers, the icon group, the
version record tree, the manifest XML), so what is checked is what the linker
would put into Tallyglass.exe, not the text of the script.
"""

import json
import os
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
EN_US = 0x0409
ICO_IMAGES = [(48, 8), (32, 8), (16, 8), (256, 32), (48, 32), (32, 32), (16, 32)]
# The build's identity.json (load_identity); check_downloads.py reads the
# same resources back from the linked program.
IDENTITY = {}


def load_identity(path):
    IDENTITY.update(json.load(open(path, encoding="utf-8")))


def expected_strings():
    return {
        "FileVersion": IDENTITY.get("version"),
        "ProductVersion": IDENTITY.get("shortVersion"),
        "FileDescription": "Tallyglass",
        "ProductName": "Tallyglass",
        "InternalName": "Tallyglass",
        "OriginalFilename": "Tallyglass.exe",
        "PackageInfo": "Tallyglass",
        "Release": IDENTITY.get("stage"),
        "LongVersion": IDENTITY.get("longVersion"),
        "CompanyName": IDENTITY.get("vendor"),
        "LegalCopyright": IDENTITY.get("copyright"),
    }

WIN_GUIDS = {
    "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}": "Windows 7",
    "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}": "Windows 8",
    "{1f676c76-80e1-4239-95bb-83d0f6d0da78}": "Windows 8.1",
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}": "Windows 10",
}

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
    return condition


def align4(n):
    return (n + 3) & ~3


def read_id(buf, pos):
    """An ordinal (0xFFFF, n) or a NUL-terminated UTF-16 name."""
    if struct.unpack_from("<H", buf, pos)[0] == 0xFFFF:
        return struct.unpack_from("<H", buf, pos + 2)[0], pos + 4
    end = pos
    while struct.unpack_from("<H", buf, end)[0] != 0:
        end += 2
    return buf[pos:end].decode("utf-16-le"), end + 2


def read_res(path):
    """{(type, name): (language, data)} of a 32-bit .res file."""
    with open(path, "rb") as f:
        buf = f.read()
    resources, pos = {}, 0
    while pos + 8 <= len(buf):
        data_size, header_size = struct.unpack_from("<II", buf, pos)
        kind, p = read_id(buf, pos + 8)
        name, p = read_id(buf, p)
        p = align4(p)
        _, _, language = struct.unpack_from("<IHH", buf, p)
        data = buf[pos + header_size:pos + header_size + data_size]
        if (kind, name) != (0, 0):  # the empty entry that opens every .res
            check((kind, name) not in resources, f"resource {kind}/{name} twice")
            resources[(kind, name)] = (language, data)
        pos = align4(pos + header_size + data_size)
    return resources


def version_node(buf, pos):
    """One node of the VS_VERSIONINFO tree: (key, value, children)."""
    length, value_length, text = struct.unpack_from("<HHH", buf, pos)
    key_end = pos + 6
    while struct.unpack_from("<H", buf, key_end)[0] != 0:
        key_end += 2
    key = buf[pos + 6:key_end].decode("utf-16-le")
    p = align4(key_end + 2)
    value_bytes = value_length * 2 if text else value_length
    value = buf[p:p + value_bytes]
    if text:
        value = value.decode("utf-16-le").rstrip("\0")
    p = align4(p + value_bytes)
    children = []
    while p < pos + length:
        child = version_node(buf, p)
        children.append(child[:3])
        p = align4(child[3])
    return key, value, children, pos + length


def check_icons(resources, ico_path):
    with open(ico_path, "rb") as f:
        ico = f.read()
    if not check((RT_GROUP_ICON, 102) in resources, "no icon group 102"):
        return
    language, group = resources[(RT_GROUP_ICON, 102)]
    check(language == EN_US, f"icon group language {language:#06x}")
    reserved, kind, count = struct.unpack_from("<HHH", group)
    check((reserved, kind, count) == (0, 1, 7), f"icon group header {reserved}, {kind}, {count}")
    other_groups = [name for kind, name in resources if kind == RT_GROUP_ICON and name != 102]
    check(not other_groups, f"further icon groups {other_groups}")
    for i, (size, bits) in enumerate(ICO_IMAGES[:count]):
        w, h, _, _, planes, bitcount, length, ident = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * i)
        what = f"group 102 image {i}"
        check((w or 256, h or 256, bitcount, planes) == (size, size, bits, 1),
              f"{what}: {w or 256}x{h or 256}, {bitcount} bit, planes {planes}; expected {size}x{size}, {bits} bit")
        if not check((RT_ICON, ident) in resources, f"{what}: icon {ident} missing"):
            continue
        _, image = resources[(RT_ICON, ident)]
        check(len(image) == length, f"{what}: group says {length} bytes, icon {ident} has {len(image)}")
        ico_length, ico_offset = struct.unpack_from("<II", ico, 6 + 16 * i + 8)
        check(image == ico[ico_offset:ico_offset + ico_length], f"{what}: differs from tallyglass.ico")


def check_version(resources):
    if not check((RT_VERSION, 1) in resources, "no version record 1"):
        return
    language, data = resources[(RT_VERSION, 1)]
    check(language == EN_US, f"version record language {language:#06x}")
    key, fixed, children, _ = version_node(data, 0)
    check(key == "VS_VERSION_INFO", f"version root key {key!r}")
    if check(len(fixed) == 52, f"fixed version part is {len(fixed)} bytes"):
        (signature, _, file_ms, file_ls, product_ms, product_ls, flags_mask, flags,
         file_os, file_type, file_subtype, _, _) = struct.unpack("<13I", fixed)
        check(signature == 0xFEEF04BD, f"fixed part signature {signature:#x}")
        check((file_ms, file_ls) == (0x00010000, 0), f"FILEVERSION {file_ms:#x},{file_ls:#x}")
        check((product_ms, product_ls) == (0x00010000, 0), f"PRODUCTVERSION {product_ms:#x},{product_ls:#x}")
        check((flags_mask, flags) == (0, 0), f"FILEFLAGSMASK {flags_mask:#x}, FILEFLAGS {flags:#x}")
        check(file_os == 0x4, f"FILEOS {file_os:#x}, expected VOS__WINDOWS32")
        check((file_type, file_subtype) == (0x1, 0), f"FILETYPE {file_type:#x}/{file_subtype:#x}, expected VFT_APP")
    blocks = {k: c for k, _, c in children}
    check(sorted(blocks) == ["StringFileInfo", "VarFileInfo"], f"version blocks {sorted(blocks)}")
    tables = blocks.get("StringFileInfo", [])
    check([k for k, _, _ in tables] == ["040904b0"], f"string tables {[k for k, _, _ in tables]}")
    if tables:
        strings = {k: v for k, v, _ in tables[0][2]}
        expected_table = expected_strings()
        for name, expected in expected_table.items():
            check(strings.get(name) == expected, f"{name} is {strings.get(name)!r}, expected {expected!r}")
        extra = sorted(set(strings) - set(expected_table))
        check(not extra, f"unexpected strings {extra}")
    translations = [(k, v) for k, v, _ in blocks.get("VarFileInfo", [])]
    check(translations == [("Translation", struct.pack("<HH", 0x0409, 1200))],
          f"VarFileInfo {translations}")


def check_manifest(resources):
    manifests = [(kind, name) for kind, name in resources if kind == RT_MANIFEST]
    check(manifests == [(RT_MANIFEST, 1)], f"manifests {manifests}, expected one with id 1")
    if (RT_MANIFEST, 1) not in resources:
        return
    root = ET.fromstring(resources[(RT_MANIFEST, 1)][1].lstrip(b"\xef\xbb\xbf"))
    v1, v3 = "{urn:schemas-microsoft-com:asm.v1}", "{urn:schemas-microsoft-com:asm.v3}"
    compat = "{urn:schemas-microsoft-com:compatibility.v1}"
    check(root.tag == v1 + "assembly" and root.get("manifestVersion") == "1.0", f"manifest root {root.tag}")
    identity = root.find(v1 + "assemblyIdentity")
    check(identity is not None and identity.attrib == {
        "name": "Tallyglass.exe", "version": IDENTITY.get("version"), "type": "win32", "processorArchitecture": "*"},
        f"assemblyIdentity {None if identity is None else identity.attrib}")
    oses = [e.get("Id") for e in root.findall(f"{compat}compatibility/{compat}application/{compat}supportedOS")]
    check(sorted(oses) == sorted(WIN_GUIDS), f"supportedOS {oses}")
    level = root.find(f"{v3}trustInfo/{v3}security/{v3}requestedPrivileges/{v3}requestedExecutionLevel")
    check(level is not None and level.attrib == {"level": "asInvoker", "uiAccess": "false"},
          f"requestedExecutionLevel {None if level is None else level.attrib}")
    deps = [e.attrib for e in root.findall(f"{v1}dependency/{v1}dependentAssembly/{v1}assemblyIdentity")]
    check(deps == [{"type": "win32", "name": "Microsoft.Windows.Common-Controls", "version": "6.0.0.0",
                    "processorArchitecture": "*", "publicKeyToken": "6595b64144ccf1df", "language": "*"}],
          f"dependencies {deps}")
    settings = f"{v3}application/{v3}windowsSettings/"
    aware = root.find(settings + "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}dpiAware")
    check(aware is not None and aware.text == "True/pm", "dpiAware (2005 key) should be True/pm")
    awareness = root.find(settings + "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}dpiAwareness")
    check(awareness is not None and awareness.text == "permonitorv2,permonitor",
          "dpiAwareness (2016 key) should be permonitorv2,permonitor")


def check_resources(resources, ico):
    """Everything about the resources, whether read from a .res or from the .exe."""
    check_icons(resources, ico)
    check_version(resources)
    check_manifest(resources)
    kinds = sorted({kind for kind, _ in resources})
    check(kinds == [RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST], f"resource types {kinds}")
    check(all(lang == EN_US for lang, _ in resources.values()), "every resource should be US English")


def main():
    if len(sys.argv) != 6:
        print(__doc__)
        return 2
    windres, rc, ico, work = sys.argv[1:5]
    load_identity(sys.argv[5])
    os.makedirs(work, exist_ok=True)
    res = os.path.join(work, "tallyglass.res")
    if os.path.exists(res):
        os.remove(res)
    # Run from the work folder: the script must find its icon and manifest by
    # its own location, as rc.exe does, not by the caller's.
    subprocess.run([windres, "--input-format=rc", "--output-format=res", "-i", os.path.abspath(rc), "-o", res],
                   cwd=work, check=True)
    check_resources(read_res(res), ico)
    # windres must also be able to read its own output back (a malformed tree would stop it).
    decompiled = subprocess.run([windres, "-i", res, "-O", "rc"], capture_output=True, text=True, check=True).stdout
    check('VALUE "Translation", 0x409, 1200' in decompiled, "decompiled script lacks the translation")
    for message in failures:
        print("FAIL:", message)
    print("resources ok" if not failures else f"{len(failures)} failure(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
