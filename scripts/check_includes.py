#!/usr/bin/env python3
"""Fails when a source file includes across the layers.

names (how a file name's bytes are kept in text) is below everything, forms
and platform know nothing above them, core sees only forms and
platform, and a subsystem reaches another only through that one's public
header. Only the X11 backend in platform/x11 sees xcb and Xlib. The
programs in tools/ and the benchmarks in bench/ sit above the program's own
folder and keep the same rules, except that a benchmark may watch the X
display itself as any other client of it does.

A public header holds only what other folders call: a name it declares that
no file outside its folder (in src/, tools/ or bench/) names belongs in one
of the folder's own headers.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SRC = ROOT / "src"
# The folders above the program's own, each checked as one folder.
ABOVE = [ROOT / "tools", ROOT / "bench"]
LAYERS = {
    "names": {"names"},
    "forms": {"names", "forms"},
    "platform": {"names", "platform"},
    "core": {"names", "forms", "platform", "core"},
}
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
# Comments, and string and character literals, which name nothing.
UNSPOKEN = re.compile(r'//[^\n]*|/\*.*?\*/|R"\((?:.|\n)*?\)"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])+\'', re.S)
IDENTIFIER = re.compile(r"[A-Za-z_]\w*")
QUOTED = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
ANGLED = re.compile(r"^\s*#\s*include\s+<([^>]+)>", re.M)


def folder_of(path: pathlib.Path) -> str:
    return path.relative_to(SRC).parts[0] if path.is_relative_to(SRC) else path.relative_to(ROOT).parts[0]


def sources():
    for base in [SRC] + ABOVE:
        for path in sorted(base.rglob("*")):
            if path.suffix in (".h", ".cpp"):
                yield path


def problems(path: pathlib.Path):
    rel = path.relative_to(SRC) if path.is_relative_to(SRC) else path.relative_to(ROOT)
    folder = rel.parts[0]
    text = path.read_text(encoding="utf-8")
    for inc in ANGLED.findall(text):
        if inc.startswith(("xcb/", "X11/")) and rel.parts[:2] != ("platform", "x11") and folder != "bench":
            yield f"{inc}: xcb and Xlib belong to platform/x11"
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
        elif target == "app" and folder not in ["app"] + [above.name for above in ABOVE]:
            yield f"{inc}: the program's own folder is above every subsystem"


def unspoken(text: str) -> str:
    return UNSPOKEN.sub(lambda m: '""' if m.group(0)[0] in "R\"'" else " ", text)


def namespace_body(text: str, namespace: str) -> str:
    start = re.search(r"\bnamespace\s+%s\s*\{" % namespace, text).end()
    depth, end = 1, start
    while depth:
        depth += {"{": 1, "}": -1}.get(text[end], 0)
        end += 1
    return text[start : end - 1]


def declarations(body: str):
    """The namespace-level declarations of body, each whole."""
    depth, current = 0, ""
    for i, c in enumerate(body):
        current += c
        if c in "{(":
            depth += 1
        elif c in "})":
            depth -= 1
        if depth == 0 and (c == ";" or c == "}" and not body[i + 1 :].lstrip().startswith(";")):
            if current.strip(" \n;"):
                yield current.strip()
            current = ""


def declared_name(declaration: str):
    head = re.sub(r"^template\s*<[^>]*>\s*", "", declaration)
    named = re.match(r"(?:struct|class|union|enum(?:\s+class|\s+struct)?)\s+(\w+)|using\s+(\w+)\s*=", head)
    if named:
        return named.group(1) or named.group(2)
    if head.startswith(("using ", "namespace")):
        return None
    # A function's name stands before its parameters, a variable's before its value.
    cut = min([k for k in (head.find(c) for c in "={(") if k >= 0] or [len(head)])
    names = IDENTIFIER.findall(head[:cut])
    return names[-1] if names else None


def unused_public_names(subsystem: str, texts: dict):
    """The names the public header declares that no other folder names."""
    header = SRC / subsystem / PUBLIC[subsystem]
    declared = []
    for declaration in declarations(namespace_body(unspoken(header.read_text(encoding="utf-8")), subsystem)):
        name = declared_name(declaration)
        if name:
            declared.append((name, declaration))
    outside = "\n".join(text for path, text in texts.items() if folder_of(path) != subsystem)
    used = {name for name, _ in declared if re.search(r"\b%s::%s\b" % (subsystem, name), outside)}
    # A type or constant that a used declaration names is used with it.
    grown = True
    while grown:
        grown = False
        for name, declaration in declared:
            if name not in used:
                continue
            for other, _ in declared:
                if other not in used and re.search(r"\b%s\b" % other, declaration):
                    used.add(other)
                    grown = True
    return sorted({name for name, _ in declared} - used)


def main() -> int:
    found = 0
    for path in sources():
        for problem in problems(path):
            print(f"{path.relative_to(ROOT)}: {problem}")
            found += 1
    for subsystem, header in PUBLIC.items():
        if not (SRC / subsystem / header).exists():
            print(f"src/{subsystem}/{header}: the public header is missing")
            found += 1
    texts = {path: unspoken(path.read_text(encoding="utf-8")) for path in sources()}
    for subsystem, header in PUBLIC.items():
        if not (SRC / subsystem / header).exists():
            continue
        for name in unused_public_names(subsystem, texts):
            print(f"src/{subsystem}/{header}: {name}: no other folder names it (declare it in a header of {subsystem}/)")
            found += 1
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
