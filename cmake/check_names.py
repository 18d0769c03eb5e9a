#!/usr/bin/env python3
"""Fails when two files define a class of the same name in the same namespace.

Such a pair links without a word and then calls into the wrong class at run time, so it is caught here instead.
Classes inside unnamed namespaces belong to their file and may repeat.
"""

import re
import sys
from pathlib import Path

OPEN = re.compile(r"^namespace\s*([\w:]*)\s*\{")
CLOSE = re.compile(r"^\}\s*//\s*namespace")
TYPE = re.compile(r"^(?:template\s*<[^>]*>\s*)?(?:class|struct)\s+(?:\[\[\w+\]\]\s+)?(\w+)(?!\w|::)(?:\s+final)?\s*(?::(?!:)[^;]*)?\{?\s*$")


def definitions(path):
    stack = []
    for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
        if opened := OPEN.match(line):
            stack.append(opened.group(1) or None)
        elif CLOSE.match(line) and stack:
            stack.pop()
        elif (found := TYPE.match(line)) and None not in stack and not line.rstrip().endswith(";"):
            yield "::".join(stack + [found.group(1)]), number


def main(root):
    seen = {}
    clashes = []
    for path in sorted(Path(root).rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        for name, number in definitions(path):
            place = f"{path.relative_to(root)}:{number}"
            if name in seen and not seen[name].startswith(str(path.relative_to(root)) + ":"):
                clashes.append(f"error: {name} is defined in {seen[name]} and in {place}")
            seen.setdefault(name, place)
    for clash in clashes:
        print(clash, file=sys.stderr)
    return 1 if clashes else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
