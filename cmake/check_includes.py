#!/usr/bin/env python3
"""Fails on an #include "folder/..." that names a library the including file's
library does not link, directly or through its dependencies, so a wrong
include fails the way a wrong link does.

Usage: check_includes.py <build>/lichlumo_links.txt [source root]

Every file in src/ is checked against its folder's library. A file in tests/
is checked against what its folder's test binaries link (lichlumo_add_test,
lichlumo_add_qt_test); an include of a helper under tests/ is not a library's
and passes. The links are those the CMake configure step wrote from the
CMake lists (lichlumo_record_links), never a second list."""

import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def read_links(path):
    """{folder: [(target, [linked libraries])]}, in the order declared."""
    targets = {}
    for line in pathlib.Path(path).read_text().splitlines():
        words = line.split()
        if words:
            targets.setdefault(words[0], []).append((words[1], words[2:]))
    return targets


def reach(starts, links):
    """Every library `starts` link, directly or not, themselves included."""
    seen, todo = set(starts), list(starts)
    while todo:
        for linked in links.get(todo.pop(), []):
            if linked not in seen:
                seen.add(linked)
                todo.append(linked)
    return seen


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    root = pathlib.Path(sys.argv[2] if len(sys.argv) == 3 else ".")
    targets = read_links(sys.argv[1])
    links = {name: linked for entries in targets.values() for name, linked in entries}
    library_of = {folder: entries[0][0] for folder, entries in targets.items() if folder.startswith("src/")}
    faults = []
    sources = sorted(f for top in ("src", "tests") for f in (root / top).rglob("*") if f.suffix in (".h", ".cpp"))
    for source in sources:
        name = source.relative_to(root).as_posix()
        folder = source.parent.relative_to(root).as_posix()
        if folder not in targets:
            if folder.startswith("src/"):
                faults.append(f"{name}: {folder} builds no library")
            continue  # a test helper folder, or binaries declared by hand
        users = [target for target, _ in targets[folder]]
        reached = reach(users, links)
        for number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match or "/" not in match.group(1) or (root / "tests" / match.group(1)).exists():
                continue
            included = "src/" + match.group(1).rsplit("/", 1)[0]
            where = f'{name}:{number}: "{match.group(1)}"'
            if included not in library_of:
                faults.append(f"{where} is in no library's folder")
            elif library_of[included] not in reached:
                faults.append(f"{where} is {library_of[included]}'s, which {' '.join(users)} "
                              f"does not link (it links {' '.join(sorted(set(sum((links[u] for u in users), [])))) or 'nothing'})")
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        sys.exit("include check: each include above names a library that is not linked; "
                 "link it in the folder's CMakeLists.txt (down the layers) or move the code")


if __name__ == "__main__":
    main()
