#!/usr/bin/env python3
"""Fails on an #include "folder/..." in src/ that names a library the
including library does not link, directly or through its dependencies, so a
wrong include fails the way a wrong link does.

Usage: check_includes.py <build>/lichlumo_links.txt [source root]

The links are those the CMake configure step wrote from the
lichlumo_library calls (lichlumo_write_links), never a second list."""

import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def read_links(path):
    """{folder: (library, [linked libraries])} and {library: folder}."""
    libraries, folders = {}, {}
    for line in pathlib.Path(path).read_text().splitlines():
        words = line.split()
        if words:
            libraries[words[0]] = (words[1], words[2:])
            folders[words[1]] = words[0]
    return libraries, folders


def reach(library, links):
    """Every library `library` links, directly or not, itself included."""
    seen, todo = {library}, [library]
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
    libraries, folders = read_links(sys.argv[1])
    links = {library: linked for library, linked in libraries.values()}
    faults = []
    for source in sorted((root / "src").rglob("*")):
        if source.suffix not in (".h", ".cpp"):
            continue
        folder = source.parent.relative_to(root).as_posix()
        if folder not in libraries:
            faults.append(f"{source.relative_to(root)}: {folder} builds no library")
            continue
        library = libraries[folder][0]
        reached = reach(library, links)
        for number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match or "/" not in match.group(1):
                continue
            included = "src/" + match.group(1).rsplit("/", 1)[0]
            if included not in libraries:
                faults.append(f'{source.relative_to(root)}:{number}: "{match.group(1)}" is in no library\'s folder')
            elif libraries[included][0] not in reached:
                faults.append(f'{source.relative_to(root)}:{number}: "{match.group(1)}" is {libraries[included][0]}\'s, '
                              f"which {library} does not link (it links {' '.join(links[library]) or 'nothing'})")
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        sys.exit("include check: each include above names a library its folder's library does not link; "
                 "link it in the folder's CMakeLists.txt (down the layers) or move the code")


if __name__ == "__main__":
    main()
