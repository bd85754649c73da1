"""Checks, in an strace log of the program, that the tape reaches the disk in
an order that survives a crash at any point: a rewrite writes the new file,
syncs it, renames it over the tape and then syncs the folder; and the last
the program does to the tape before it ends is to sync it.

Usage: syncorder.py TRACE TAPE
TRACE from strace -f -o TRACE -e trace=openat,write,fsync,rename,renameat,renameat2.
"""

import re
import sys


def calls(path):
    """(name, arguments, result) of each call, its two halves joined where
    another thread's call came between them."""
    unfinished = {}
    for line in open(path, encoding="utf-8", errors="replace"):
        line = line.rstrip("\n")
        pid, _, rest = line.partition(" ")
        rest = rest.lstrip()
        if rest.endswith("<unfinished ...>"):
            unfinished[pid] = rest[: -len("<unfinished ...>")].rstrip()
            continue
        resumed = re.match(r"<\.\.\. \w+ resumed>(.*)", rest)
        if resumed:
            rest = unfinished.pop(pid, "") + resumed.group(1)
        call = re.match(r"(\w+)\((.*)\)\s+=\s+(-?\d+)", rest)
        if call:
            yield call.group(1), call.group(2), int(call.group(3))


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def main():
    trace, tape = sys.argv[1], sys.argv[2]
    folder = tape.rsplit("/", 1)[0]
    events = list(calls(trace))
    opened = {}  # descriptor -> path, as last opened
    steps = []
    for name, arguments, result in events:
        quoted = re.findall(r'"((?:[^"\\]|\\.)*)"', arguments)
        first = arguments.split(",", 1)[0]
        if name == "openat" and quoted and result >= 0:
            opened[result] = quoted[0]
        elif name in ("write", "fsync") and first.isdigit():
            steps.append((name, opened.get(int(first), "")))
        elif name.startswith("rename") and len(quoted) >= 2 and result == 0:
            steps.append(("rename", quoted[0], quoted[1]))

    renames = [i for i, step in enumerate(steps) if step[0] == "rename" and step[2] == tape]
    if not renames:
        fail(f"no file was renamed over {tape}")
    for at in renames:
        temporary = steps[at][1]
        before = [step[0] for step in steps[:at] if step[1:2] == (temporary,)]
        if "write" not in before or before[-1] != "fsync":
            fail(f"{temporary} was renamed over the tape after {before[-3:]}, not write, fsync")
        after = next((step for step in steps[at + 1:] if step[1] in (folder, tape)), None)
        if after != ("fsync", folder):
            fail(f"after the rename came {after}, not the folder's fsync")
    last = [step for step in steps if step[1:2] == (tape,)][-1]
    if last[0] != "fsync":
        fail(f"the last the program did to the tape was {last}, not fsync")
    print(f"{len(renames)} rewrites: write, fsync, rename, fsync of the folder; "
          "the tape synced at the end")


if __name__ == "__main__":
    main()
