#!/usr/bin/env python3
"""Fails when an include inside toolkit/ runs against the directions toolkit/README.md states.

Usage: check_layers.py SOURCE_ROOT. Prints every include that is not allowed, with its file."""
import pathlib
import re
import sys

PLAIN = {
    "toolkit/core/ids.h",
    "toolkit/core/geometry.h",
    "toolkit/core/color.h",
    "toolkit/core/pixels.h",
    "toolkit/core/control_options.h",
    "toolkit/core/accessible_types.h",
    "toolkit/core/keys.h",
    "toolkit/core/window_messages.h",
    "toolkit/core/desktop_settings.h",
    "toolkit/draw/font_flags.h",
    "toolkit/services/service_types.h",
}
PURE = PLAIN | {"toolkit/core/text.h", "toolkit/core/zoom.h"}
SEAM = "toolkit/platform.h"
# The lifetime closes the files still open at shutdown.
EXCEPTIONS = {("toolkit/core/toolkit.cpp", "toolkit/services/file_table.h")}
# Tests drive the headless platform, which addresses windows and controls by number.
HEADLESS_DRIVER = {"toolkit/core/controls.h", "toolkit/core/window.h", "toolkit/core/toolkit.h"}
WINGS = {"core": {"core"}, "draw": {"core", "draw"}, "services": {"core", "services"}}


def wing(path):
    parts = path.split("/")
    return parts[1] if len(parts) > 2 and parts[0] == "toolkit" else None


def allowed(source, target):
    if (source, target) in EXCEPTIONS:
        return True
    if source in PLAIN or source == SEAM:
        return target in PLAIN
    if source.startswith("toolkit/platform/"):
        return (target == SEAM or target in PURE or target.startswith("toolkit/platform/") or
                (source.startswith("toolkit/platform/headless/") and target in HEADLESS_DRIVER))
    return target == SEAM or wing(target) in WINGS[wing(source)]


def main(root):
    include = re.compile(r'^#include "(toolkit/[^"]+)"', re.M)
    wrong = []
    for file in sorted((root / "toolkit").rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        source = file.relative_to(root).as_posix()
        for target in include.findall(file.read_text(encoding="utf-8")):
            if not allowed(source, target):
                wrong.append(f"{source} includes {target}")
    print("\n".join(wrong) if wrong else "every include in toolkit/ follows its layers")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1])))
