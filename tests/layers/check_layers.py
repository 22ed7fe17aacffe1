#!/usr/bin/env python3
"""Checks that the program's folders form a stack that only points down.

usage: check_layers.py <source dir>

Each folder may include its own headers and those of the folders below it,
and each folder's CMakeLists.txt changes only the targets it defines itself.
"""

import pathlib
import re
import sys

# Each folder and what it may use besides itself, lowest first.
BELOW = {
    "engine": set(),
    "resources": set(),
    "support": set(),
    "windows": {"engine", "resources", "support"},
    "app": {"engine", "resources", "support", "windows"},
}
# Commands that change an existing target: the first argument is the target.
TARGET_COMMANDS = ("target_sources", "target_link_libraries", "target_include_directories",
                   "target_compile_definitions", "target_compile_options", "target_link_options",
                   "set_target_properties", "qt_add_resources", "add_dependencies")
DEFINING_COMMANDS = ("add_library", "add_executable", "qt_add_executable", "qt_add_library",
                     "add_custom_target")


def main():
    root = pathlib.Path(sys.argv[1])
    failures = []
    for folder, allowed in BELOW.items():
        for source in sorted((root / folder).rglob("*")):
            if source.suffix not in (".h", ".cpp", ".in"):
                continue
            for number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
                match = re.match(r'\s*#\s*include\s+"([^/"]+)/', line)
                if match and match.group(1) != folder and match.group(1) not in allowed:
                    failures.append(f"{source.relative_to(root)}:{number}: {folder}/ includes "
                                    f"{match.group(1)}/, which is not below it")

    for cmake in sorted(root.rglob("CMakeLists.txt")):
        if "build" in cmake.relative_to(root).parts[:1]:
            continue
        text = re.sub(r"#[^\n]*", "", cmake.read_text(encoding="utf-8"))
        defined = set(re.findall(r"\b(?:%s)\(\s*([\w$\{\}]+)" % "|".join(DEFINING_COMMANDS), text))
        for command, target in re.findall(r"\b(%s)\(\s*([\w$\{\}]+)" % "|".join(TARGET_COMMANDS), text):
            # qt_add_resources(<VAR> ...) with a variable is the function form.
            if target not in defined and not target.startswith("$"):
                failures.append(f"{cmake.relative_to(root)}: {command}({target} ...) changes a "
                                "target this folder does not define")

    for failure in failures:
        print("FAIL:", failure)
    print("layers ok" if not failures else f"{len(failures)} failure(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
