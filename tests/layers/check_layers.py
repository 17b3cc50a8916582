#!/usr/bin/env python3
"""Keeps the order of the libraries true in the #include lines: a file may
include headers of its own folder and of the layers below its own, never of a
layer above, of another feature beside it, or of a front end it does not
belong to. The front ends may include any layer, but not one another. The
layers, lowest first, are those of docs/design.md.

    tests/layers/check_layers.py [ROOT]    (the checkout; default: this one)
    tests/layers/check_layers.py --self-test   (on a small tree of its own)
"""
import os
import re
import sys

LAYERS = [
    ["src/engine"],
    ["src/i18n"],
    ["src/shell"],
    ["src/settings"],
    # The features: each its own library, none including another.
    ["src/practice", "src/help", "src/lesson", "src/speech"],
    ["src/program"],
]
FRONT_ENDS = {"desktop": "src/desktop", "web": "web", "scenario runner": "tools/scenario"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def home(folder):
    """The layer's number or the front end's name of a folder, or None."""
    for number, folders in enumerate(LAYERS):
        for owner in folders:
            if folder == owner or folder.startswith(owner + "/"):
                return number, owner
    for name, owner in FRONT_ENDS.items():
        if folder == owner or folder.startswith(owner + "/"):
            return name, owner
    return None


def header_folder(root, including, name):
    """Where an included header lives, relative to root: beside the file
    that includes it, or below src/ (the include root)."""
    for candidate in (os.path.join(os.path.dirname(including), name), os.path.join("src", name)):
        if os.path.isfile(os.path.join(root, candidate)):
            return os.path.dirname(os.path.normpath(candidate))
    return None


def faults(root):
    found = []
    owners = [folder for folders in LAYERS for folder in folders] + list(FRONT_ENDS.values())
    for owner in owners:
        for folder, _, files in os.walk(os.path.join(root, owner)):
            for file in sorted(files):
                if not file.endswith((".h", ".cpp")):
                    continue
                path = os.path.relpath(os.path.join(folder, file), root)
                place, own = home(os.path.dirname(path))
                with open(os.path.join(root, path), encoding="utf-8") as text:
                    for name in INCLUDE.findall(text.read()):
                        target = header_folder(root, path, name)
                        if target is None:
                            continue
                        theirs = home(target)
                        if theirs is None or theirs[1] == own:
                            continue
                        level, other = theirs
                        if isinstance(level, str):
                            found.append(f"{path}: includes {name} of the {level} front end")
                        elif isinstance(place, int) and level > place:
                            found.append(f"{path}: includes {name}, a layer above its own")
                        elif isinstance(place, int) and level == place:
                            found.append(f"{path}: includes {name} of {other}, a feature beside its own")
    return found


def self_test():
    """The check on a small tree holding one include of each kind it must
    refuse, and some it must let pass."""
    import tempfile
    files = {
        "src/engine/drill.h": "",
        "src/shell/form.h": '#include "engine/drill.h"\n',          # a layer below
        "src/shell/flow.cpp": '#include "shell/form.h"\n#include "program/program.h"\n',  # above
        "src/practice/screen.cpp": '#include "lesson/run.h"\n',    # a feature beside
        "src/lesson/run.h": '#include "settings/table.h"\n',
        "src/settings/table.h": "",
        "src/program/program.h": '#include "lesson/run.h"\n#include "practice/screen.h"\n',
        "src/practice/screen.h": "",
        "src/desktop/view.cpp": '#include "program/program.h"\n#include "local.h"\n',
        "src/desktop/local.h": "",
        "web/bridge.cpp": '#include "program/program.h"\n#include "desktop/local.h"\n',  # a front end
        "tools/scenario/runner.cpp": '#include "recording.h"\n#include <string>\n',
        "tools/scenario/recording.h": '#include "engine/drill.h"\n',
    }
    wanted = [
        "src/practice/screen.cpp: includes lesson/run.h of src/lesson, a feature beside its own",
        "src/shell/flow.cpp: includes program/program.h, a layer above its own",
        "web/bridge.cpp: includes desktop/local.h of the desktop front end",
    ]
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as file:
                file.write(text)
        found = sorted(faults(root))
    if found != wanted:
        print("layers self-test: found", found, "instead of", wanted)
        return 1
    print("layers self-test: each include against the order found, the others let pass")
    return 0


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    found = faults(os.path.abspath(root))
    for fault in found:
        print(fault)
    print(f"layers: {len(found)} includes against the order" if found else "layers: every include in order")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
