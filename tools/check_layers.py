#!/usr/bin/env python3
"""Checks that every include of src, platform and sim points down the layer order.

Each folder below is a room; an include from a file of one room to a header of a room on a higher
level is a wrong-way arrow. Rooms on one level are peers. A folder not named belongs to the
nearest named folder above it (src/opcodes/records is part of src/opcodes). The simulator is a
peer of the program that may reach only the rooms it names.

Usage: tools/check_layers.py [ROOT]   (ROOT defaults to the repository holding this script)
Exit status 0 when every include points down, 1 with one line per wrong-way include otherwise.
"""

import os
import re
import sys

# Bottom up; one line a level.
LEVELS = [
    ["platform/base"],
    ["platform/ui"],
    ["src/core"],
    ["src/core/objmodel", "src/link"],
    ["src/opcodes"],
    ["src/text"],
    ["src/data"],
    ["src/objects", "src/settings", "src/reports", "src/system/pack", "src/ethernet"],
    ["src/script_values"],
    ["src/variables/core"],
    ["src/variables/tables", "src/variables/getters"],
    ["src/variables/families"],
    ["src/variables/handlers"],
    ["src/variables"],
    ["src/macro"],
    ["src/macroplay"],
    ["src/controls"],
    ["src/app"],
    ["src/panel_base"],
    ["src/setup"],
    ["src/panels/sonet", "src/panels/measure", "src/panels/tcarrier", "src/panels/ecarrier",
     "src/panels/ethernet"],
    ["src/panels"],
    ["src/system"],
    ["src/scripting", "src/atm"],
    ["src/program", "sim"],
]

# Rooms that may include only the rooms listed (and themselves).
ONLY = {
    "sim": {"platform/base", "src/core", "src/link", "src/opcodes"},
}

SCANNED = ["src", "platform", "sim"]
# Both include forms: "..." and <...>.
INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')
LEVEL_OF = {room: level for level, rooms in enumerate(LEVELS) for room in rooms}


def room_of(path):
    """The named folder that holds `path` (a path from the root), or None."""
    folder = os.path.dirname(path)
    while folder:
        if folder in LEVEL_OF:
            return folder
        folder = os.path.dirname(folder)
    return None


def resolve(root, path, included, quoted):
    """The file an include names, as a path from the root.

    A quoted include is looked for first beside the including file (the compiler's order), so a
    relative include ("../app/Foo.h") is judged by the folder it reaches; otherwise, and for the
    angle form, the name is taken from the root (the project's one include directory)."""
    if quoted:
        beside = os.path.normpath(os.path.join(os.path.dirname(path), included))
        if not beside.startswith("..") and os.path.isfile(os.path.join(root, beside)):
            return beside
    return os.path.normpath(included)


def wrong_way(source_room, target_room):
    if source_room == target_room:
        return False
    if source_room in ONLY:
        return target_room not in ONLY[source_room]
    if target_room in ONLY:
        return True
    return LEVEL_OF[target_room] > LEVEL_OF[source_room]


def check(root):
    findings = []
    for top in SCANNED:
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if not name.endswith((".h", ".hpp", ".cpp")):
                    continue
                path = os.path.relpath(os.path.join(folder, name), root)
                source_room = room_of(path)
                if source_room is None:
                    findings.append(f"{path}: in no room of the layer order")
                    continue
                with open(os.path.join(root, path), encoding="utf-8", errors="replace") as text:
                    for number, line in enumerate(text, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        quoted = match.group(1) is not None
                        included = match.group(1) if quoted else match.group(2)
                        target = resolve(root, path, included, quoted)
                        target_room = room_of(target)
                        if target_room is not None and wrong_way(source_room, target_room):
                            findings.append(f"{path}:{number}: {source_room} includes "
                                            f"{included} of {target_room}")
    return findings


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(
        os.path.dirname(os.path.abspath(__file__)))
    findings = check(root)
    for finding in findings:
        print(finding)
    if findings:
        print(f"check_layers: {len(findings)} include(s) against the layer order", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
