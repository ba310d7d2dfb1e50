#!/usr/bin/env python3
"""Checks the #include lines of the source tree against the layering.

  * The folders of src/game (one per subsystem) include each other without a
    cycle: a cycle is named with the include lines that make it up.
  * Nothing under src/platform (the engine) includes src/game or src/content.

usage: check_layering.py SRC_DIR    exit 0 when both hold, 1 otherwise
       check_layering.py --self-test
"""

import os
import re
import sys
import tempfile

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")


def includes(path):
    """(line number, included path) of every #include line of a file."""
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if m:
                yield number, m.group(1)


def resolve(src, including_file, included):
    """The included file as a path relative to src, or None when it lies
    outside src (system and library headers)."""
    candidates = [os.path.join(os.path.dirname(including_file), included), os.path.join(src, included)]
    for c in candidates:
        rel = os.path.relpath(os.path.normpath(c), src)
        if not rel.startswith(".." + os.sep) and rel != ".." and os.path.isfile(os.path.join(src, rel)):
            return rel.replace(os.sep, "/")
    # A header that does not exist (yet) still says where it means to reach.
    top = included.split("/")[0]
    if top in ("game", "content", "platform"):
        return included
    return None


def source_files(root):
    for folder, _, names in os.walk(root):
        for name in sorted(names):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.join(folder, name)


def subsystem_of(rel):
    """'flow' for 'game/flow/X.h'; None outside src/game's subsystem folders."""
    parts = rel.split("/")
    return parts[1] if len(parts) > 2 and parts[0] == "game" else None


def game_edges(src):
    """{(from, to): [evidence, ...]} between the subsystem folders of src/game."""
    edges = {}
    for path in source_files(os.path.join(src, "game")):
        rel = os.path.relpath(path, src).replace(os.sep, "/")
        source = subsystem_of(rel)
        if source is None:
            continue
        for number, included in includes(path):
            target_rel = resolve(src, path, included)
            target = subsystem_of(target_rel) if target_rel else None
            if target and target != source:
                edges.setdefault((source, target), []).append(f"src/{rel}:{number} includes {included}")
    return edges


def cycles(edges):
    """Per strongly connected group of subsystems (Tarjan's algorithm): its
    shortest cycle through its first member (first node repeated at the end)
    and the whole group."""
    graph = {}
    for a, b in edges:
        graph.setdefault(a, set()).add(b)
        graph.setdefault(b, set())
    index, low, on_stack, stack, groups = {}, {}, set(), [], []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on_stack.add(v)
        for w in sorted(graph[v]):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = set()
            while True:
                w = stack.pop()
                on_stack.discard(w)
                group.add(w)
                if w == v:
                    break
            if len(group) > 1:
                groups.append(group)

    for v in sorted(graph):
        if v not in index:
            visit(v)

    found = []
    for group in groups:
        # The shortest way back to the group's first member, by breadth-first search inside it.
        start = min(group)
        paths = {start: [start]}
        queue = [start]
        cycle = None
        while queue and cycle is None:
            v = queue.pop(0)
            for w in sorted(graph[v] & group):
                if w == start:
                    cycle = paths[v] + [start]
                    break
                if w not in paths:
                    paths[w] = paths[v] + [w]
                    queue.append(w)
        found.append((cycle, group))
    return found


def engine_violations(src):
    """Include lines of src/platform that reach the game or its content."""
    found = []
    for path in source_files(os.path.join(src, "platform")):
        rel = os.path.relpath(path, src).replace(os.sep, "/")
        for number, included in includes(path):
            target = resolve(src, path, included)
            if target and target.split("/")[0] in ("game", "content"):
                found.append(f"src/{rel}:{number} includes {included}")
    return found


def check(src):
    """The failures found under src, as lines of text."""
    failures = []
    edges = game_edges(src)
    for cycle, group in cycles(edges):
        failures.append("include cycle between src/game subsystems: " + " -> ".join(cycle))
        if len(group) > len(cycle) - 1:
            failures.append("  (all of " + ", ".join(sorted(group)) + " reach each other)")
        for (a, b), evidence in sorted(edges.items()):
            if a in group and b in group:
                failures.extend(f"  {a} -> {b}: {e}" for e in evidence)
    for violation in engine_violations(src):
        failures.append(f"the engine includes the game: {violation}")
    return failures


def self_test():
    """The checker finds a planted cycle and a planted engine include, and
    passes a clean tree."""

    scratch = tempfile.TemporaryDirectory()

    def tree(files):
        root = tempfile.mkdtemp(dir=scratch.name)
        for rel, text in files.items():
            path = os.path.join(root, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(text)
        return root

    clean = {
        "game/flow/A.h": '#include "platform/core/X.h"\n',
        "game/menus/B.cpp": '#include "game/flow/A.h"\n#include <vector>\n',
        "game/menus/C.cpp": '#include "B.h"\n',
        "platform/core/X.h": "#include <string>\n",
    }
    cases = [
        ("clean tree", clean, []),
        (
            "cycle of three",
            dict(clean, **{
                "game/flow/A.cpp": '#include "game/enemies/E.h"\n',
                "game/enemies/E.h": '  #  include "game/menus/B.h"\n',
                "game/menus/B.h": "",
            }),
            ["include cycle between src/game subsystems: enemies -> menus -> flow -> enemies",
             "src/game/enemies/E.h:1 includes game/menus/B.h"],
        ),
        (
            "relative include across folders",
            dict(clean, **{"game/flow/A.cpp": '#include "../menus/B.cpp"\n'}),
            ["include cycle between src/game subsystems: flow -> menus -> flow"],
        ),
        (
            "engine including content",
            dict(clean, **{"platform/core/Y.cpp": '#include "content/Scenes.h"\n'}),
            ["the engine includes the game: src/platform/core/Y.cpp:1 includes content/Scenes.h"],
        ),
    ]
    ok = True
    for name, files, expected in cases:
        report = "\n".join(check(tree(files)))
        missing = [e for e in expected if e not in report]
        if missing or (not expected and report):
            ok = False
            print(f"self-test '{name}' failed: missing {missing}, report:\n{report}")
    scratch.cleanup()
    print("self-test passed" if ok else "self-test FAILED")
    return 0 if ok else 1


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) != 2 or not os.path.isdir(argv[1]):
        print(__doc__, file=sys.stderr)
        return 2
    src = os.path.abspath(argv[1])
    failures = check(src)
    for line in failures:
        print(line)
    if failures:
        return 1
    order = sorted({a for a, _ in game_edges(src)} | {b for _, b in game_edges(src)})
    print(f"layering holds: no include cycle among {', '.join(order)}; the engine includes no game code")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
