#!/usr/bin/env python3
"""Checks the portable zip and the program inside it.

usage: check_downloads.py <zip> <setup.exe> <tallyglass.ico> <identity.json> <pictures folder>

- The zip holds exactly Tallyglass.exe, the pictures (the same bytes as the
  sources) and the licence texts (with CR LF line ends), at its top level.
- NOTICE.txt is a plain notice of what the zip holds: it lists every file,
  puts the program under MIT and the Qt inside it under the LGPL version 3,
  and says where Qt's source is.
- Tallyglass.exe is a 64-bit Windows GUI program whose resource section holds
  icon group 102 with its seven images, the version record and the manifest,
  read back from the linked file's PE resource tree (not from the .rc).
- Its import table names only DLLs that come with Windows, so it runs from
  any folder without Qt, libstdc++, libgcc or winpthread DLLs beside it.
- The installer is a 64-bit program that asks for no administrator rights
  (asInvoker) and names the program, its version and its publisher.
"""

import os
import re
import struct
import sys
import xml.etree.ElementTree as ET
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests"))
import check_rc  # noqa: E402  (the resource checks shared with the .rc test)
from check_rc import check  # noqa: E402

TEXT_FILES = ["LICENSE.txt", "NOTICE.txt", "LGPL-3.txt", "GPL-3.txt"]
PICTURES = ["Emblem550.png", "Emblem550@2x.png", "Emblem350.png", "Emblem350@2x.png"]
ZIP_FILES = ["Tallyglass.exe"] + PICTURES + TEXT_FILES
IMAGE_FILE_MACHINE_AMD64 = 0x8664
PE32_PLUS = 0x20B
IMAGE_SUBSYSTEM_WINDOWS_GUI = 2
IMPORT_DIRECTORY, RESOURCE_DIRECTORY, DELAY_IMPORT_DIRECTORY = 1, 2, 13

# DLLs that every 64-bit Windows 10 or later has in System32 (lower case).
# The C runtime msvcrt.dll is one of them; the runtimes of GCC and Qt are not.
WINDOWS_DLLS = {
    "advapi32.dll", "authz.dll", "bcrypt.dll", "cfgmgr32.dll", "comctl32.dll", "comdlg32.dll",
    "crypt32.dll", "d2d1.dll", "d3d11.dll", "d3d12.dll", "d3d9.dll", "dwmapi.dll", "dwrite.dll",
    "dxgi.dll", "gdi32.dll", "gdiplus.dll", "imm32.dll", "kernel32.dll", "mpr.dll", "msvcrt.dll",
    "netapi32.dll", "ntdll.dll", "ole32.dll", "oleacc.dll", "oleaut32.dll", "opengl32.dll",
    "powrprof.dll", "propsys.dll", "rpcrt4.dll", "secur32.dll", "setupapi.dll", "shcore.dll",
    "shell32.dll", "shlwapi.dll", "user32.dll", "userenv.dll", "usp10.dll", "uxtheme.dll",
    "version.dll", "winmm.dll", "winspool.drv", "ws2_32.dll", "wtsapi32.dll",
}
# API sets: names that the Windows loader itself maps to its system DLLs.
API_SET_PREFIX = "api-ms-win-"


class PeFile:
    """The parts of a PE32+ image that the checks need."""

    def __init__(self, data):
        self.data = data
        check(data[:2] == b"MZ", "no MZ header")
        pe = struct.unpack_from("<I", data, 0x3C)[0]
        check(data[pe:pe + 4] == b"PE\0\0", "no PE signature")
        (self.machine, sections, _, _, _, optional_size,
         _) = struct.unpack_from("<HHIIIHH", data, pe + 4)
        optional = pe + 24
        self.magic = struct.unpack_from("<H", data, optional)[0]
        self.subsystem = struct.unpack_from("<H", data, optional + 68)[0]
        directory_count = struct.unpack_from("<I", data, optional + 108)[0]
        self.directories = [struct.unpack_from("<II", data, optional + 112 + 8 * i)
                            for i in range(directory_count)]
        self.sections = []
        for i in range(sections):
            at = optional + optional_size + 40 * i
            name = data[at:at + 8].rstrip(b"\0").decode("ascii", "replace")
            virtual_size, virtual_address, raw_size, raw_pointer = struct.unpack_from("<IIII", data, at + 8)
            self.sections.append((name, virtual_address, max(virtual_size, raw_size), raw_pointer))

    def offset(self, rva):
        for _, start, size, raw in self.sections:
            if start <= rva < start + size:
                return raw + rva - start
        raise ValueError(f"RVA {rva:#x} lies in no section")

    def directory(self, index):
        return self.directories[index] if index < len(self.directories) else (0, 0)

    def c_string(self, rva):
        at = self.offset(rva)
        return self.data[at:self.data.index(b"\0", at)].decode("ascii")

    def imports(self):
        """The DLL names of the import table and of the delay-load table."""
        names = []
        rva, _ = self.directory(IMPORT_DIRECTORY)
        while rva:
            _, _, _, name, first_thunk = struct.unpack_from("<IIIII", self.data, self.offset(rva))
            if not (name or first_thunk):
                break
            names.append(self.c_string(name))
            rva += 20
        rva, _ = self.directory(DELAY_IMPORT_DIRECTORY)
        while rva:
            name = struct.unpack_from("<8I", self.data, self.offset(rva))[1]
            if not name:
                break
            names.append(self.c_string(name))
            rva += 32
        return names

    def resources(self):
        """{(type, name): (language, data)}, as check_rc.read_res gives for a .res."""
        root, _ = self.directory(RESOURCE_DIRECTORY)
        if not check(root, "no resource section"):
            return {}
        base = self.offset(root)

        def entries(directory):
            named, numbered = struct.unpack_from("<HH", self.data, base + directory + 12)
            for i in range(named + numbered):
                ident, target = struct.unpack_from("<II", self.data, base + directory + 16 + 8 * i)
                if ident & 0x80000000:
                    at = base + (ident & 0x7FFFFFFF)
                    length = struct.unpack_from("<H", self.data, at)[0]
                    ident = self.data[at + 2:at + 2 + 2 * length].decode("utf-16-le")
                yield ident, target

        found = {}
        for kind, names in entries(0):
            check(names & 0x80000000, f"resource type {kind} is not a directory")
            for name, languages in entries(names & 0x7FFFFFFF):
                check(languages & 0x80000000, f"resource {kind}/{name} is not a directory")
                for language, leaf in entries(languages & 0x7FFFFFFF):
                    rva, size, _, _ = struct.unpack_from("<IIII", self.data, base + leaf)
                    at = self.offset(rva)
                    check((kind, name) not in found, f"resource {kind}/{name} in two languages")
                    found[(kind, name)] = (language, self.data[at:at + size])
        return found


def check_zip(archive, pictures):
    names = archive.namelist()
    check(names == ZIP_FILES, f"the zip holds {names}, expected {ZIP_FILES}")
    for picture in PICTURES:
        if picture in names:
            with open(os.path.join(pictures, picture), "rb") as f:
                check(archive.read(picture) == f.read(), f"{picture} in the zip differs from the source")
    texts = {name: archive.read(name) for name in TEXT_FILES if name in names}
    for name, text in texts.items():
        check(text.count(b"\n") == text.count(b"\r\n"), f"{name} should have CR LF line ends")
    check(texts.get("LICENSE.txt", b"").startswith(b"MIT License"), "LICENSE.txt is not the MIT licence")
    check(b"GNU LESSER GENERAL PUBLIC LICENSE" in texts.get("LGPL-3.txt", b""), "LGPL-3.txt is not the LGPL")
    check_notice(texts.get("NOTICE.txt", b"").decode("utf-8", "replace"), names)


def check_notice(notice, names):
    """NOTICE.txt is plain text about this download: each of its files, the
    program under MIT, the Qt inside it under the LGPL and where Qt's source
    is; nothing of the Debian package's machine-readable copyright file."""
    lines = notice.replace("\r\n", "\n").split("\n")
    check(lines[0].startswith("Tallyglass " + str(check_rc.IDENTITY.get("packageVersion"))),
          f"NOTICE.txt starts with {lines[0]!r}")
    debian_fields = [line for line in lines if re.match(r"(Format|Files|License|Upstream-Name|Copyright):", line)]
    check(not debian_fields, f"NOTICE.txt has fields of a Debian copyright file: {debian_fields}")
    check("Debian package" not in notice, "NOTICE.txt speaks of the Debian package")
    listed = [line.split()[0] for line in lines if line.startswith("  ") and line.split()]
    check(listed == names, f"NOTICE.txt lists {listed}, the zip holds {names}")
    check(re.search(r"under the MIT\s+licence", notice), "NOTICE.txt does not put the program under MIT")
    qt = re.search(r"contains Qt (\d+)\.(\d+)\.(\d+)", notice)
    if check(qt, "NOTICE.txt does not name the Qt in Tallyglass.exe and its version"):
        major, minor, patch = qt.groups()
        version = f"{major}.{minor}.{patch}"
        check(re.search(r"GNU\s+Lesser\s+General\s+Public\s+License\s+version\s+3", notice)
              and "LGPL-3.txt" in notice, "NOTICE.txt does not put Qt under the LGPL version 3 in LGPL-3.txt")
        source = f"https://download.qt.io/archive/qt/{major}.{minor}/{version}/submodules/"
        check(source in notice and f"qtbase-everywhere-src-{version}.tar.xz" in notice,
              f"NOTICE.txt does not say that Qt's source is at {source}")


def check_program(data, ico):
    pe = PeFile(data)
    check(pe.machine == IMAGE_FILE_MACHINE_AMD64, f"machine {pe.machine:#x}, expected x86-64")
    check(pe.magic == PE32_PLUS, f"optional header magic {pe.magic:#x}, expected PE32+")
    check(pe.subsystem == IMAGE_SUBSYSTEM_WINDOWS_GUI, f"subsystem {pe.subsystem}, expected Windows GUI")
    imports = pe.imports()
    print("imports:", ", ".join(imports))
    check(imports, "no import table")
    foreign = [name for name in imports
               if name.lower() not in WINDOWS_DLLS and not name.lower().startswith(API_SET_PREFIX)]
    check(not foreign, f"DLLs that do not come with Windows: {foreign}")
    check_rc.check_resources(pe.resources(), ico)


def check_installer(data):
    pe = PeFile(data)
    check(pe.machine == IMAGE_FILE_MACHINE_AMD64, f"installer machine {pe.machine:#x}, expected x86-64")
    resources = pe.resources()
    manifests = [data for (kind, _), (_, data) in resources.items() if kind == check_rc.RT_MANIFEST]
    if check(len(manifests) == 1, f"the installer has {len(manifests)} manifests"):
        v3 = "{urn:schemas-microsoft-com:asm.v3}"
        root = ET.fromstring(manifests[0].lstrip(b"\xef\xbb\xbf"))
        level = root.find(f".//{v3}requestedExecutionLevel")
        check(level is not None and level.get("level") == "asInvoker",
              f"the installer asks for {None if level is None else level.attrib}, expected asInvoker")
    if check((check_rc.RT_VERSION, 1) in resources, "the installer has no version record"):
        _, _, children, _ = check_rc.version_node(resources[(check_rc.RT_VERSION, 1)][1], 0)
        tables = dict((k, c) for k, _, c in children).get("StringFileInfo", [])
        strings = {k: v for k, v, _ in tables[0][2]} if tables else {}
        expected = {"ProductName": "Tallyglass", "ProductVersion": check_rc.IDENTITY.get("packageVersion"),
                    "FileVersion": check_rc.IDENTITY.get("version"), "CompanyName": check_rc.IDENTITY.get("vendor"),
                    "LegalCopyright": check_rc.IDENTITY.get("copyright")}
        for name, value in expected.items():
            check(strings.get(name) == value, f"installer {name} is {strings.get(name)!r}, expected {value!r}")


def main():
    if len(sys.argv) != 6:
        print(__doc__)
        return 2
    zip_path, installer, ico, identity, pictures = sys.argv[1:6]
    for path in (zip_path, installer):
        if not os.path.isfile(path):
            print(f"FAIL: {path} is missing: build it with scripts/build windows")
            return 1
    check_rc.load_identity(identity)
    with zipfile.ZipFile(zip_path) as archive:
        check_zip(archive, pictures)
        if "Tallyglass.exe" in archive.namelist():
            check_program(archive.read("Tallyglass.exe"), ico)
    with open(installer, "rb") as f:
        check_installer(f.read())
    for message in check_rc.failures:
        print("FAIL:", message)
    print("downloads ok" if not check_rc.failures else f"{len(check_rc.failures)} failure(s)")
    return 1 if check_rc.failures else 0


if __name__ == "__main__":
    sys.exit(main())
