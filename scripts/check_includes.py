#!/usr/bin/env python3
"""Fails when a source file includes across the layers.

forms and platform know nothing above them, core sees only forms and
platform, and a subsystem reaches another only through that one's public
header. Only the X11 backend in platform/x11 sees xcb. The programs in
tools/ sit above the program's own folder and keep the same rules.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SRC = ROOT / "src"
TOOLS = ROOT / "tools"
LAYERS = {"forms": {"forms"}, "platform": {"platform"}, "core": {"forms", "platform", "core"}}
PUBLIC = {
    "engine": "Engine.h",
    "window": "Window.h",
    "buttons": "Buttons.h",
    "pages": "Pages.h",
    "boxes": "Boxes.h",
    "actions": "Actions.h",
    "infobar": "InfoBar.h",
    "config": "Config.h",
    "lifecycle": "Lifecycle.h",
}
QUOTED = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
ANGLED = re.compile(r"^\s*#\s*include\s+<([^>]+)>", re.M)


def problems(path: pathlib.Path):
    rel = path.relative_to(SRC) if path.is_relative_to(SRC) else pathlib.Path("tools") / path.relative_to(TOOLS)
    folder = rel.parts[0]
    text = path.read_text(encoding="utf-8")
    for inc in ANGLED.findall(text):
        if inc.startswith("xcb/") and rel.parts[:2] != ("platform", "x11"):
            yield f"{inc}: xcb belongs to platform/x11"
    for inc in QUOTED.findall(text):
        parts = inc.split("/")
        if len(parts) == 1:
            if not (path.parent / inc).exists():
                yield f"{inc}: a bare include must name a header beside the file"
            continue
        target = parts[0]
        if folder in LAYERS:
            if target not in LAYERS[folder]:
                yield f"{inc}: {folder} includes nothing above it"
        elif target in PUBLIC and target != folder and parts[1:] != [PUBLIC[target]]:
            yield f"{inc}: another subsystem's internal header (include {target}/{PUBLIC[target]})"
        elif target == "app" and folder not in ("app", "tools"):
            yield f"{inc}: the program's own folder is above every subsystem"


def main() -> int:
    found = 0
    for path in sorted(SRC.rglob("*")) + sorted(TOOLS.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        for problem in problems(path):
            print(f"{path.relative_to(ROOT)}: {problem}")
            found += 1
    for subsystem, header in PUBLIC.items():
        if not (SRC / subsystem / header).exists():
            print(f"src/{subsystem}/{header}: the public header is missing")
            found += 1
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
