#!/usr/bin/env python3
"""kalvex --export-tape without a display: the CSV of a known tape under a
German and an American locale, as expected byte for byte and as Python's
csv module reads it back (every row five columns, every result a number of
that locale's notation); the plain text; and the exit codes and one-line
messages for a missing tape and a file that cannot be written.
Usage: tapeexport.py PROGRAM"""

import csv
import os
import shutil
import subprocess
import sys
import tempfile

here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "tape-export")


def fail(message):
    print("FAIL:", message, file=sys.stderr)
    sys.exit(1)


def locale(directory, name):
    language, charset = name.split(".")
    made = subprocess.run(["localedef", "-i", language, "-f", charset,
                           os.path.join(directory, name)],
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if not os.path.exists(os.path.join(directory, name, "LC_NUMERIC")) and made.returncode > 1:
        fail(f"localedef could not make the locale {name}")


def export(program, state, target, lang, cwd):
    environment = {key: value for key, value in os.environ.items()
                   if key not in ("DISPLAY", "WAYLAND_DISPLAY", "LANGUAGE", "LC_ALL")}
    environment.update(XDG_STATE_HOME=state, LC_ALL=lang, LOCPATH=os.path.join(cwd, "locales"))
    return subprocess.run([program, "--export-tape", target], env=environment, cwd=cwd,
                          capture_output=True, timeout=30)


def main():
    program = os.path.realpath(sys.argv[1])
    scratch = tempfile.mkdtemp()
    try:
        os.mkdir(os.path.join(scratch, "locales"))
        for name in ("de_DE.UTF-8", "en_US.UTF-8"):
            locale(os.path.join(scratch, "locales"), name)
        state = os.path.join(scratch, "state")
        os.makedirs(os.path.join(state, "kalvex"))
        shutil.copy(os.path.join(here, "old.tape"), os.path.join(state, "kalvex", "tape"))

        # locale, file written, expected file, decimal separator
        for lang, target, expected, separator in [
            ("de_DE.UTF-8", "tape.csv", "old.de_DE.csv", ","),
            ("en_US.UTF-8", "tape.CSV", "old.en_US.csv", "."),
            ("en_US.UTF-8", "tape", "old.en_US.csv", "."),
            ("de_DE.UTF-8", "tape.txt", "old.de_DE.txt", None),
        ]:
            done = export(program, state, target, lang, scratch)
            if done.returncode != 0 or done.stderr:
                fail(f"{lang} {target}: exit {done.returncode}, {done.stderr!r}")
            with open(os.path.join(scratch, target), "rb") as written, \
                    open(os.path.join(here, expected), "rb") as wanted:
                got, want = written.read(), wanted.read()
            if got != want:
                fail(f"{lang} {target}:\n{got.decode()}\nexpected\n{want.decode()}")
            if separator is None:
                continue
            with open(os.path.join(scratch, target), newline="", encoding="utf-8") as written:
                rows = list(csv.reader(written))
            if any(len(row) != 5 for row in rows):
                fail(f"{lang}: rows of other than five columns: {rows}")
            for row in rows[1:]:
                if row[2] != "error":
                    float(row[2].replace(separator, "."))
                    if ("," if separator == "." else ".") in row[2]:
                        fail(f"{lang}: {row[2]} is not in the locale's notation")

        # What a script learns when there is nothing to export or no place
        # to put it: the exit code, one line, and no file left behind.
        os.mkdir(os.path.join(scratch, "folder"))
        with open(os.path.join(scratch, "kept.csv"), "w") as kept:
            kept.write("kept\n")
        missing = os.path.join(scratch, "nostate")
        for what, tapestate, target, code, message in [
            ("no tape", missing, "out.csv", 3,
             f"kalvex: there is no tape to export at {missing}/kalvex/tape"),
            ("no folder", state, "gone/out.csv", 1, "kalvex: cannot write gone/out.csv: "),
            ("a folder", state, "folder", 1, "kalvex: cannot write folder: "),
        ]:
            done = export(program, tapestate, target, "C.UTF-8", scratch)
            lines = done.stderr.decode().splitlines()
            if done.returncode != code or len(lines) != 1 or not lines[0].startswith(message):
                fail(f"{what}: exit {done.returncode}, standard error {lines}")
            if os.path.exists(os.path.join(scratch, "out.csv")):
                fail(f"{what}: a file was written")
        if open(os.path.join(scratch, "kept.csv")).read() != "kept\n":
            fail("a file was changed")
    finally:
        shutil.rmtree(scratch)


main()
