#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
"""Lists the include cycles among the project's own units: a unit is a header and its source
(control.h and control.cpp), and it depends on each unit whose file one of its files
includes, by a path relative to itself or to the top of the tree. Prints each cycle and exits 1
if there is one, 0 if there is none.
    include-cycles.py [FOLDER...]   (components/ unless given)"""
import pathlib
import re
import sys

root = pathlib.Path(__file__).resolve().parent.parent
folders = [root / folder for folder in (sys.argv[1:] or ["components"])]
include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def unit(path):
    return path.with_suffix("").relative_to(root).as_posix()


files = [path for folder in folders for path in folder.rglob("*") if path.suffix in (".h", ".cpp")]
known = {path.resolve() for path in files}
edges = {}
for path in files:
    for name in include.findall(path.read_text(encoding="utf-8")):
        for candidate in (path.parent / name, root / name):
            if candidate.resolve() in known:
                if unit(candidate.resolve()) != unit(path):
                    edges.setdefault(unit(path), set()).add(unit(candidate.resolve()))
                break

# Tarjan's strongly connected components: every one of more than one unit holds a cycle.
index, low, stack, on_stack, cycles = {}, {}, [], set(), []


def visit(node):
    index[node] = low[node] = len(index)
    stack.append(node)
    on_stack.add(node)
    for successor in sorted(edges.get(node, ())):
        if successor not in index:
            visit(successor)
            low[node] = min(low[node], low[successor])
        elif successor in on_stack:
            low[node] = min(low[node], index[successor])
    if low[node] == index[node]:
        component = []
        while True:
            member = stack.pop()
            on_stack.discard(member)
            component.append(member)
            if member == node:
                break
        if len(component) > 1:
            cycles.append(sorted(component))


for node in sorted({unit(path) for path in files}):
    if node not in index:
        visit(node)
edge_count = sum(len(targets) for targets in edges.values())
for cycle in cycles:
    print("include cycle: " + " <-> ".join(cycle))
print(f"{len({unit(path) for path in files})} units, {edge_count} include edges, {len(cycles)} cycles")
sys.exit(1 if cycles else 0)
