"""The tape as a record, through the real program and AT-SPI: the heading
read before the first entry of a group, a note given with F2 and read after
its entry, Delete and Ctrl+Z, Ctrl+F taking the keyboard to a note, Ctrl+P
opening the print preview; and the note and the deletion in the tape that
kalvex --export-tape writes afterwards.

Usage, under tests/xserver/with-xvfb:
    dbus-run-session -- /usr/bin/python3 taperecord.py PROGRAM
"""

import csv
import os
import re
import subprocess
import sys
import tempfile

import pyatspi

from screenreader import convert100, descendants, fail, find, has, keys, launched, poll, shown_tape, started

HEADING = re.compile(r"\w+day, \d{1,2} \w+ \d{4}, \d\d:\d\d(:\d\d)?\. ")


def typed(text):
    subprocess.run(["xdotool", "type", "--delay", "20", text], check=True)


def main():
    program = os.path.realpath(sys.argv[1])
    with tempfile.TemporaryDirectory() as own:
        with launched(program, XDG_STATE_HOME=own, XDG_CONFIG_HOME=own) as kalvex:
            run(kalvex)
        exported(program, own)


def focused(tape):
    return next((entry.name for entry in tape if has(entry, pyatspi.STATE_FOCUSED)), None)


def dialog(app, title):
    return next((node for node in descendants(app)
                 if node.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME)
                 and node.name == title and has(node, pyatspi.STATE_SHOWING)), None)


def run(kalvex):
    app, _ = started(kalvex)
    frame = find(app, pyatspi.ROLE_FRAME)
    convert100(frame)
    keys(*"1 2 comma 3 0 plus 0 comma 5 0 Return Escape 2 at".split(), "ctrl+t")

    tape = shown_tape(frame, 3)
    read = [entry.name for entry in tape]
    if not (HEADING.match(read[0]) and HEADING.match(read[2]) and not HEADING.match(read[1])):
        fail(f"the headings are not read before the first entry of each group: {read}")

    keys("Tab", "End", "Up")
    poll(lambda: focused(tape) == "12,30 plus 0,50 equals 12,8",
         f"the keyboard is on {focused(tape)!r}, not the sum")
    keys("F2")
    poll(lambda: dialog(app, "Note") is not None, "F2 opened no note dialog")
    typed("Test")
    keys("Return")
    poll(lambda: tape[1].name == "12,30 plus 0,50 equals 12,8. Test",
         f"the note is not read after its entry: {tape[1].name!r}")

    keys("Home")
    poll(lambda: focused(tape) and focused(tape).endswith("100 DM equals 51,13 EUR"),
         f"Home put the keyboard on {focused(tape)!r}")
    keys("Delete")
    poll(lambda: tape.childCount == 2, "Delete left the entry on the tape")
    keys("ctrl+z")
    poll(lambda: tape.childCount == 3, "Ctrl+Z did not bring the entry back")
    keys("Home", "Delete")
    poll(lambda: tape.childCount == 2, "Delete left the entry on the tape")

    keys("End", "ctrl+f")
    typed("test")
    keys("Return")
    # The sum now starts the tape, and its heading is read before it.
    poll(lambda: HEADING.match(focused(tape) or "")
         and focused(tape).endswith(". 12,30 plus 0,50 equals 12,8. Test"),
         f"Ctrl+F and Enter put the keyboard on {focused(tape)!r}, not the note")

    keys("ctrl+p")
    poll(lambda: dialog(app, "Print tape") is not None, "Ctrl+P opened no print preview")
    keys("Escape")
    poll(lambda: dialog(app, "Print tape") is None, "Escape left the print preview open")
    print("Heard:", [entry.name for entry in tape])


# What the window left in the tape, written by the command line as a
# script would: the sum with its note, the square root, not the deleted
# conversion.
def exported(program, state):
    environment = {key: value for key, value in os.environ.items()
                   if key not in ("DISPLAY", "WAYLAND_DISPLAY", "LANGUAGE", "LC_ALL", "LANG")}
    environment.update(XDG_STATE_HOME=state, LANG="C.UTF-8")
    target = os.path.join(state, "tape.csv")
    done = subprocess.run([program, "--export-tape", target], env=environment,
                          capture_output=True, timeout=30)
    if done.returncode != 0:
        fail(f"--export-tape ended with {done.returncode}: {done.stderr!r}")
    with open(target, newline="", encoding="utf-8") as written:
        rows = list(csv.reader(written))
    print("Exported:", rows)
    if [row[1:] for row in rows[1:]] != [["12.30 + 0.50", "12.8", "", "Test"],
                                         ["\u221a 2", "1.4142135623731", "", ""]]:
        fail(f"the exported tape is {rows}")
    if not all(re.fullmatch(r"\d{4}-\d\d-\d\d \d\d:\d\d:\d\d", row[0]) for row in rows[1:]):
        fail(f"the exported tape has entries without their time: {rows}")


if __name__ == "__main__":
    main()
