"""The calculator in the user's language, read back from the real program.

Runs the real program on the X server in $DISPLAY under a German or an
English locale, inside a private D-Bus session (dbus-run-session), and reads
over AT-SPI, as a screen reader does, the window title, the menu bar, a
key's name and hint, the about box, the message box of a failure and the
help window on F1; each is compared with the program's translation file.
Also: --help in the language, Alt+A and Alt+X working, and nothing typed in
the help reaching the calculator.

Usage, under tests/xserver/with-xvfb:
    dbus-run-session -- /usr/bin/python3 language.py PROGRAM LOCALE TS-FILE
"""

import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

import pyatspi

from screenreader import (descendants, exitwithaltx, fail, find, has, poll, pump, shown, started,
                          switch_accessibility_on)

# Qt's own words, from its translation rather than the program's.
QT = {
    "de": {"close": "Schließen", "copy key": "Strg+C"},
    "en": {"close": "Close", "copy key": "Ctrl+C"},
    "bg": {"close": "Затваряне", "copy key": "Ctrl+C", "currency": "BGN"},
}


class Translation:
    """The texts of one .ts file, by context and source text."""

    def __init__(self, path):
        self.language = ElementTree.parse(path).getroot().get("language")
        self.texts = {}
        for context in ElementTree.parse(path).getroot().iter("context"):
            name = context.find("name").text
            for message in context.iter("message"):
                self.texts[(name, message.find("source").text)] = message.find("translation").text

    def __call__(self, context, source):
        try:
            return self.texts[(context, source)]
        except KeyError:
            fail(f"the translation has no text for {context}: {source!r}")

    def menu(self, source):
        return self("TFkalvex", source).replace("&", "")


def locale(directory, name):
    """Compiles the locale into the directory; returns its environment."""
    language, charset = name.split(".")
    made = subprocess.run(["localedef", "-i", language, "-f", charset,
                           os.path.join(directory, name)],
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if not os.path.exists(os.path.join(directory, name, "LC_MESSAGES")) and made.returncode > 1:
        fail(f"localedef could not make the locale {name}")
    return {"LOCPATH": directory, "LANG": name}


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], check=True, capture_output=True,
                          text=True, timeout=30).stdout


def showing(app, role, name):
    """The window of the program with that role and name that is showing, or None."""
    return next((child for child in app if child is not None and child.getRole() == role
                 and child.name == name and has(child, pyatspi.STATE_SHOWING)), None)


def waitfor(app, role, name, what):
    window = None

    def opened():
        nonlocal window
        window = showing(app, role, name)
        return window is not None

    poll(opened, f"{what} did not open as {name!r}")
    return window


def focus(window, title=None):
    """Gives the keyboard to the program's top-level window of that title,
    by default its name; returns its X window."""
    title = window.name if title is None else title
    xid = xdotool("search", "--sync", "--onlyvisible", "--name", f"^{title}$").split()[0]
    xdotool("windowfocus", "--sync", xid)
    return xid


def close(window, key, what, title=None):
    """The key, typed in the window, closes it."""
    focus(window, title)
    xdotool("key", "--clearmodifiers", key)
    poll(lambda: not has(window, pyatspi.STATE_SHOWING), f"{key} did not close {what}")


def click(node):
    """A left click in the middle of the control, through the X server."""
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", str(extents.x + extents.width // 2), str(extents.y + extents.height // 2),
            "click", "1")


def main():
    program, localename, tsfile = sys.argv[1:4]
    tr = Translation(tsfile)
    switch_accessibility_on()
    with tempfile.TemporaryDirectory() as scratch:
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=scratch)
        for variable in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC"):
            environment.pop(variable, None)
        environment.update(locale(scratch, localename))

        usage = subprocess.run([program, "--help"], env=environment, capture_output=True,
                               text=True, timeout=30)
        usagesource = next(source for context, source in tr.texts if context == "CommandLine"
                           and source.startswith("Usage:"))
        if usage.returncode != 0 or usage.stdout != tr("CommandLine", usagesource):
            fail(f"--help printed {usage.stdout!r} with status {usage.returncode}")
        print(f"--help: {usage.stdout.splitlines()[0]}")

        kalvex = subprocess.Popen([program], env=environment)
        try:
            run(kalvex, tr)
        finally:
            if kalvex.poll() is None:
                kalvex.kill()
                kalvex.wait()


def run(kalvex, tr):
    qt = QT[tr.language]
    app, window = started(kalvex)
    frame = find(app, pyatspi.ROLE_FRAME)
    # Bulgarian users convert leva; the others, whose locale names no
    # country, the Mark.
    title = (tr("TFkalvex", "Kalvex  EURO-%1    freeware").replace("%1", qt["currency"])
             if "currency" in qt else tr("TFkalvex", "Kalvex  EURO-DM    freeware"))
    if frame.name != title:
        fail(f"the window is titled {frame.name!r}")

    # The menu bar, and a key's name and hint.
    bar = find(frame, pyatspi.ROLE_MENU_BAR)
    menu = [entry.name for entry in bar if entry.name]
    expected = [tr.menu("E&xit"), tr.menu("Copy"), tr.menu("&About")]
    if menu != expected:
        fail(f"the menu bar reads {menu}, expected {expected}")
    print(f"The menu bar: {', '.join(menu)}")
    # A key is described by its hint and the keys that press it.
    def described(hint, keys):
        key = tr("Keypad", "key %1").replace("%1", keys)
        return tr("Keypad", "%1; %2").replace("%1", hint).replace("%2", key) if hint else key

    clear = find(frame, pyatspi.ROLE_PUSH_BUTTON, name=tr("Keypad", "clear"))
    if clear.description != described(tr("Keypad", "clear"), "Esc"):
        fail(f"the key CL is described as {clear.description!r}")
    recall = find(frame, pyatspi.ROLE_PUSH_BUTTON, name=tr("Keypad", "memory recall"),
                  description=described(tr("Keypad", "read memory"), "F6"))
    sign = find(frame, pyatspi.ROLE_PUSH_BUTTON, name=tr("Keypad", "change sign"),
                description=described("", "F9"))
    display = find(frame, pyatspi.ROLE_LABEL, description=tr("TFkalvex", "display"))
    if display.parent.getRole() != pyatspi.ROLE_STATUS_BAR:
        fail(f"the display stands in a {display.parent.getRoleName()}, not a status bar")
    print(f"The key CL: {clear.name!r}, hint {clear.description!r}")

    # The about box, opened with Alt+A in every language.
    xdotool("key", "--clearmodifiers", "alt+a")
    box = waitfor(app, pyatspi.ROLE_DIALOG, tr("Tfabout", "About Kalvex"), "Alt+A")
    names = [node.name for node in descendants(box)
             if node.getRole() in (pyatspi.ROLE_IMAGE, pyatspi.ROLE_LABEL, pyatspi.ROLE_PUSH_BUTTON)]
    for context, source in [("Tfabout", "Kalvex logo"), ("Tfabout", "Copyright © 2001 The Kalvex Authors"),
                            ("Tfabout", "Kalvex is free software under the MIT License."),
                            ("Tfabout", "Need a program written? We take on work."),
                            ("Tfabout", "OK")]:
        if tr(context, source) not in names:
            fail(f"the about box lacks {tr(context, source)!r}: {names}")
    if tr("Tfabout", "E-mail: %1").replace("%1", "kalvex@example.org") not in names:
        fail(f"the about box has no mail line: {names}")
    print(f"The about box {box.name!r}: {names}")
    close(box, "Return", "the about box")

    # A failure: the empty memory recalled, then its sign changed.
    xdotool("windowfocus", "--sync", window)
    click(recall)
    click(sign)
    message = tr("Failure", "'%1' ist kein gültiger Fließkommawert").replace("%1", "") + "."
    failure = None

    def failed():
        nonlocal failure
        failure = next((child for child in app if child is not None
                        and child.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG)
                        and has(child, pyatspi.STATE_SHOWING)
                        and any(node.name == message for node in descendants(child))), None)
        return failure is not None

    poll(failed, f"no message box says {message!r}")
    # A screen reader names it by its message; its title is the program's.
    if failure.name != message:
        fail(f"the message box is named {failure.name!r}, not by its message {message!r}")
    print(f"The message box {failure.name!r}: {message!r}")
    close(failure, "Return", "the message box", title="kalvex")

    # The help, on F1.
    xdotool("windowfocus", "--sync", window)
    xdotool("key", "--clearmodifiers", "Escape", "1", "2")
    poll(lambda: shown(display) == "12", f"typing 12 shows {shown(display)!r}")
    xdotool("key", "--clearmodifiers", "F1")
    helpwindow = waitfor(app, pyatspi.ROLE_FRAME, tr("HelpWindow", "Kalvex Help"), "F1")
    text = next((node for node in descendants(helpwindow)
                 if node.name == tr("HelpWindow", "Help; the arrow keys read it line by line")
                 and "Text" in pyatspi.listInterfaces(node)),
                None)
    if text is None:
        fail("the help window has no text named as the help")
    reader = text.queryText()
    content = reader.getText(0, reader.characterCount)
    if not has(text, pyatspi.STATE_FOCUSED):
        fail("the help's text does not have the keyboard focus")
    # The paragraphs on the rounding are those of the currency chosen.
    bycurrency = [source for (context, source) in tr.texts
                  if context == "HelpWindow" and (source.startswith("Into euro Kalvex")
                                                  or source.startswith("For the Deutsche Mark")
                                                  or source.endswith("chosen now"))]
    untold = [translation for (context, source), translation in tr.texts.items()
              if context == "HelpWindow" and "%" not in translation
              and source not in ("Kalvex Help", "Help; the arrow keys read it line by line")
              and source not in bycurrency
              and translation not in content]
    if untold:
        fail(f"the help does not say {untold}")
    # The keys by their captions, which are the same in every notation.
    conversion = f"{qt.get('currency', 'DM')} => EURO"
    for word in (qt["copy key"], tr.menu("E&xit"), conversion, "..x,xx"):
        if word not in content:
            fail(f"the help does not name {word!r}")
    # Plain lines, without the marks a table leaves in the text.
    if any(ord(ch) >= 0xFDD0 and ord(ch) <= 0xFDEF for ch in content):
        fail(f"the help's text holds marks a screen reader would spell: {content!r}")
    find(helpwindow, pyatspi.ROLE_PUSH_BUTTON, name=qt["close"])
    print(f"The help {helpwindow.name!r}, {len(content)} characters, closed by {qt['close']!r}:")
    print("  " + "\n  ".join(content.splitlines()[:4]))

    # Keys typed in the help stay there; F1 and Escape close it.
    focus(helpwindow)
    xdotool("key", "--clearmodifiers", "5", "plus", "Return")
    close(helpwindow, "F1", "the help")
    xdotool("windowfocus", "--sync", window)
    xdotool("key", "--clearmodifiers", "F1")
    poll(lambda: has(helpwindow, pyatspi.STATE_SHOWING), "F1 did not open the help again")
    close(helpwindow, "Escape", "the help")
    pump()
    if shown(display) != "12":
        fail(f"after the help the display reads {shown(display)!r}, not 12")

    exitwithaltx(kalvex, window)


if __name__ == "__main__":
    main()
