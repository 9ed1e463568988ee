#!/usr/bin/env python3
"""Fails when a source file is not formatted with the root .clang-format.

Runs `clang-format --dry-run -Werror` over every C++ file of src, tests,
tools, bench and fuzz, and names each file that needs formatting with the
command that fixes it.
"""
import pathlib
import re
import shutil
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
FOLDERS = ("src", "tests", "tools", "bench", "fuzz")
SUFFIXES = (".h", ".cpp")
REPORT = re.compile(r"^(.+?):\d+:\d+: (?:error|warning):", re.M)


def sources():
    for folder in FOLDERS:
        for path in sorted((ROOT / folder).rglob("*")):
            if path.suffix in SUFFIXES and path.is_file():
                yield path


def main() -> int:
    tool = shutil.which("clang-format")
    if not tool:
        print("clang-format is not installed (scripts/deps.sh installs it)")
        return 1
    files = [str(path.relative_to(ROOT)) for path in sources()]
    unformatted = set()
    # One run over many files: clang-format reports each change as
    # "file:line:column: error: ...".
    for start in range(0, len(files), 200):
        run = subprocess.run(
            [tool, "--dry-run", "-Werror", *files[start : start + 200]], cwd=ROOT, capture_output=True, text=True
        )
        unformatted.update(REPORT.findall(run.stderr))
        if run.returncode != 0 and not unformatted:
            print(run.stderr)
            return 1
    for path in sorted(unformatted):
        print(f"{path}: not formatted (clang-format -i {path})")
    return 1 if unformatted else 0


if __name__ == "__main__":
    sys.exit(main())
