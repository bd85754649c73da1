"""The tape as a screen reader meets it.

Runs the real program as screenreader.py does, under a locale with a decimal
comma and with a tape of its own, opens the tape with Ctrl+T and
reads it over AT-SPI: the list of entries, each entry as a sentence, and the
entry the keyboard is on once Tab has taken it into the list.

Usage, under tests/xserver/with-xvfb:
    dbus-run-session -- /usr/bin/python3 tapereader.py PROGRAM
"""

import re
import sys

import pyatspi

from screenreader import convert100, fail, find, has, keys, launched, poll, shown_tape, started

SENTENCES = ["100 DM equals 51,13 EUR", "12,30 plus 0,50 equals 12,8",
             "1 divided by 0 equals error", "square root of 2 equals 1,4142135623731"]


def main():
    with launched(sys.argv[1]) as kalvex:
        run(kalvex)


def run(kalvex):
    app, _ = started(kalvex)
    frame = find(app, pyatspi.ROLE_FRAME)

    convert100(frame)
    keys(*"1 2 comma 3 0 plus 0 comma 5 0 Return 1 slash 0 Return 2 at".split(), "ctrl+t")

    tape = shown_tape(frame, len(SENTENCES))
    read = [entry.name for entry in tape]
    print("The tape, entry by entry:")
    for sentence in read:
        print(f"  {sentence}")
    # The first entry is read after the heading with today's date and time.
    heading = re.compile(r"\w+day, \d{1,2} \w+ \d{4}, \d\d:\d\d(:\d\d)?\. ")
    dated = heading.match(read[0]) if read else None
    if not dated or [read[0][dated.end():]] + read[1:] != SENTENCES:
        fail(f"the tape reads {read}, expected {SENTENCES} with a heading before the first")

    keys("Tab", "End")

    def focused():
        return next((entry.name for entry in tape if has(entry, pyatspi.STATE_FOCUSED)), None)

    poll(lambda: focused() == SENTENCES[-1],
         f"Tab and End put the keyboard on {focused()!r}, not the newest entry")
    print(f"With the keyboard in the list: {focused()}")


if __name__ == "__main__":
    main()
