"""The calculator as a screen reader meets it.

Runs the real program on the X server in $DISPLAY, inside a private D-Bus
session (dbus-run-session) in which the accessibility bus is started on
demand. Accessibility is switched on first, as a screen reader does; Qt's
own AT-SPI bridge in the program then exports its tree, and this script
reads and drives it as an AT-SPI client: buttons pressed through their
Action interface, keys typed with xdotool, the display's name, text and
change events read back. It prints what a screen reader receives from the
display at every step.

Usage, under tests/xserver/with-xvfb:
    dbus-run-session -- /usr/bin/python3 screenreader.py PROGRAM
"""

import contextlib
import os
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

import pyatspi  # noqa: E402

# The hints of the key pad, by the buttons' names; every other button has
# none. A button's description is its hint and the keys that press it.
HINTS = {
    "clear memory": "clear memory",
    "memory recall": "read memory",
    "store in memory": "store in memory",
    "add to memory": "add to memory",
    "clear": "clear",
    "clear entry": "clear entry",
    "square root": "key @",
    "round to cents": "round",
    "round to whole number": "round",
}


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def pump():
    """Hands every event received so far to the listeners."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def poll(condition, what, seconds=20):
    """Waits, handling events, until condition() holds; fails after `seconds`."""
    deadline = time.monotonic() + seconds
    while True:
        pump()
        if condition():
            return
        if time.monotonic() > deadline:
            fail(what)
        time.sleep(0.02)


def switch_accessibility_on():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync(
        "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
        GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))),
        None, Gio.DBusCallFlags.NONE, -1, None)


def comma_locale(directory):
    """Compiles a locale whose decimal separator is ","; returns its environment."""
    source = os.path.join(directory, "comma.src")
    with open(source, "w") as out:
        out.write('LC_NUMERIC\ndecimal_point "<U002C>"\nthousands_sep ""\n'
                  "grouping -1\nEND LC_NUMERIC\n")
    # localedef warns about the categories left out (status 1) but writes
    # the locale all the same.
    made = subprocess.run(["localedef", "-i", source, "-f", "ANSI_X3.4-1968",
                           os.path.join(directory, "comma")],
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if made.returncode > 1:
        fail("localedef could not make a locale with a decimal comma")
    return {"LOCPATH": directory, "LANG": "C.UTF-8", "LC_NUMERIC": "comma"}


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(root, role, name=None, description=None):
    for node in descendants(root):
        if (node.getRole() == role and (name is None or node.name == name)
                and (description is None or node.description == description)):
            return node
    fail(f"no {Atspi.role_get_name(role)} named {name!r}, described {description!r}, "
         f"in {root.name!r}")


def has(node, state):
    return node.getState().contains(state)


def keys(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True)


def convert100(frame):
    """Presses 1, 0, 0 and DM to euro over AT-SPI. A button pressed so clicks
    a moment later: each press waits for the display to show it, so that keys
    typed afterwards come after them."""
    display = find(frame, pyatspi.ROLE_LABEL, description="display")
    for name, shows in [("1", "1"), ("0", "10"), ("0", "100"), ("DM to euro", "51,13")]:
        find(frame, pyatspi.ROLE_PUSH_BUTTON, name).queryAction().doAction(0)
        poll(lambda: display.name == shows, f"pressing {name} did not show {shows}")


def shown_tape(frame, entries):
    """The tape's list once it is shown with `entries` rows."""
    tape = None

    def opened():
        nonlocal tape
        tape = next((node for node in descendants(frame) if node.getRole() == pyatspi.ROLE_LIST
                     and node.name == "Tape" and has(node, pyatspi.STATE_SHOWING)), None)
        return tape is not None and tape.childCount == entries

    poll(opened, f"Ctrl+T showed no tape of {entries} entries")
    return tape


def enabled(node):
    return has(node, pyatspi.STATE_ENABLED) and has(node, pyatspi.STATE_SENSITIVE)


def shown(display):
    text = display.queryText()
    return text.getText(0, text.characterCount)


class Display:
    """The display as a screen reader hears it: its name and text, and the
    events it sends, recorded in order."""

    def __init__(self, node):
        self.node = node
        self.heard = []
        pyatspi.Registry.registerEventListener(
            self.listen, "object:property-change:accessible-name", "object:text-changed")

    def listen(self, event):
        if event.source != self.node:
            return
        if event.type == "object:property-change:accessible-name":
            # The bridge sends either the new name along or, as Qt 6.4
            # does, a reference to the object, whose name a reader then
            # asks for. Each step's events are handled before the next
            # step begins, so that is the name the step left.
            name = event.any_data if isinstance(event.any_data, str) else event.source.name
            self.heard.append(("name", name))
        else:
            self.heard.append((event.type.split(":")[-1], event.any_data))

    def step(self, what, act, expected):
        """Runs act() and waits until the display shows `expected`. Returns
        the events sent since the step before, once the program has sent
        every one of them: the reply that shows the new text comes after
        them on the bus."""
        act()
        if expected is None:
            return []
        poll(lambda: shown(self.node) == expected,
             f"after {what}: the display reads {shown(self.node)!r}, expected {expected!r}")
        pump()
        heard, self.heard = self.heard, []
        if self.node.name != expected:
            fail(f"after {what}: the display's name is {self.node.name!r}, its text {expected!r}")
        # One change of the number: one change of the name, and none of
        # the text, which Orca would read out as deleted after Backspace.
        announced = [("name", expected)]
        if heard != announced:
            fail(f"after {what}: the display sent {heard}, expected {announced}")
        return heard


EVENTS = {"name": "property-change:accessible-name"}


def transcript(what, heard):
    said = "; ".join(f"{EVENTS[kind]} «{value}»" for kind, value in heard) or "nothing"
    print(f"  {what:<16} {said}")


@contextlib.contextmanager
def launched(program, **environment):
    """Runs the program on the accessibility bus, under a locale with a
    decimal comma, with a tape of its own and with `environment` added;
    yields its process."""
    switch_accessibility_on()
    with tempfile.TemporaryDirectory() as scratch:
        added = environment
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=scratch,
                           XDG_STATE_HOME=scratch)
        environment.pop("LC_ALL", None)
        environment.update(comma_locale(scratch))
        environment.update(added)
        kalvex = subprocess.Popen([program], env=environment)
        try:
            yield kalvex
        finally:
            if kalvex.poll() is None:
                kalvex.kill()
                kalvex.wait()


def started(kalvex):
    """The started program on the accessibility bus, once it shows its main
    window there, and that window's X window, which is given the keyboard."""
    desktop = pyatspi.Registry.getDesktop(0)
    app = None

    def appeared():
        nonlocal app
        if kalvex.poll() is not None:
            fail(f"the program ended at start with status {kalvex.returncode}")
        for candidate in desktop:
            if candidate is not None and candidate.get_process_id() == kalvex.pid:
                app = candidate
        return app is not None and app.childCount > 0

    poll(appeared, "the program did not appear on the accessibility bus")
    # Every read goes to the program, never to this client's cache, which
    # the events under test would keep up to date.
    app.set_cache_mask(Atspi.Cache.NONE)
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--class", "kalvex"],
                            capture_output=True, text=True, timeout=30).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    return app, window


def exitwithaltx(kalvex, window):
    """Alt+X in the main window ends the program with status 0."""
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    subprocess.run(["xdotool", "key", "--clearmodifiers", "alt+x"], check=True)
    try:
        status = kalvex.wait(timeout=20)
    except subprocess.TimeoutExpired:
        fail("Alt+X did not end the program")
    if status != 0:
        fail(f"the program ended with status {status}")


class Changes:
    """Every change of a name, a description or a text the program reports,
    from its start on, by the window it is in."""

    def __init__(self):
        self.windows = []
        pyatspi.Registry.registerEventListener(self.listen, "object:property-change",
                                               "object:text-changed")

    def listen(self, event):
        node = event.source
        while node is not None and node.getRole() not in (pyatspi.ROLE_FRAME,
                                                          pyatspi.ROLE_DIALOG):
            node = node.parent
        self.windows.append(node.name if node is not None else None)


def main():
    changes = Changes()
    with launched(sys.argv[1]) as kalvex:
        run(kalvex, changes)


def run(kalvex, changes):
    app, window = started(kalvex)
    frame = find(app, pyatspi.ROLE_FRAME)
    # The about box, hidden until About, says nothing while it is made.
    pump()
    if "About Kalvex" in changes.windows:
        fail(f"the hidden about box reported {changes.windows.count('About Kalvex')} changes "
             "at start")
    print(f"At start the program reported {len(changes.windows)} changes, none of the about box")

    display = Display(find(frame, pyatspi.ROLE_LABEL, description="display"))
    if display.node.name != "0" or shown(display.node) != "0":
        fail(f"at start the display reads {display.node.name!r}, {shown(display.node)!r}")

    def typed(keys):
        return lambda: subprocess.run(["xdotool", "type", "--delay", "30", keys], check=True)

    print('What a screen reader receives from the display, keys typed:')
    for keys, expected in [("7", "7"), ("+", None), ("1", "1"), ("2", "12"), (",", "12,"),
                           ("5", "12,5"), ("=", "19,5")]:
        transcript(keys, display.step(f"typing {keys}", typed(keys), expected))

    buttons = {node.name: node for node in descendants(frame)
               if node.getRole() == pyatspi.ROLE_PUSH_BUTTON}
    if len(buttons) != 30:
        fail(f"the key pad offers {len(buttons)} buttons by name, not 30")

    def pressed(name):
        return lambda: buttons[name].queryAction().doAction(0)

    recall = buttons["memory recall"]
    print("Buttons pressed through their Action interface:")
    for name, expected in [("clear", "0"), ("8", "8"), ("1", "81"), ("square root", "9"),
                           ("clear memory", None)]:
        transcript(name, display.step(f"pressing {name}", pressed(name), expected))
    poll(lambda: not enabled(recall), "after MC the recall button still reports itself enabled")
    # Pressed while disabled it does nothing: Qt's bridge offers a disabled
    # button no action, so the press is refused, and the next change is the
    # digit's alone.
    try:
        recall.queryAction().doAction(0)
    except GLib.Error:
        pass
    transcript("MR while disabled", [])
    for name, expected in [("4", "4"), ("store in memory", None)]:
        transcript(name, display.step(f"pressing {name}", pressed(name), expected))
    poll(lambda: enabled(recall), "after MS the recall button still reports itself disabled")
    for name, expected in [("clear", "0"), ("memory recall", "4")]:
        transcript(name, display.step(f"pressing {name}", pressed(name), expected))

    for name, button in buttons.items():
        hint = HINTS.get(name, "")
        keys = button.description.removeprefix(f"{hint}; " if hint else "")
        if not keys.startswith(("key ", "keys ")):
            fail(f"the button {name!r} is described as {button.description!r}, "
                 f"its hint is {hint!r}")
    for name, keys in [("clear memory", "key F5"), ("DM to euro", "key Ctrl+E"),
                       ("equals", "keys Enter or ="), ("clear entry", "key Del"),
                       ("decimal separator", "keys , or ."), ("change sign", "key F9")]:
        if not buttons[name].description.endswith(keys):
            fail(f"the button {name!r} is described as {buttons[name].description!r}, "
                 f"not by its keys {keys!r}")

    bar = find(frame, pyatspi.ROLE_MENU_BAR)
    check_menu(bar)
    check_about_box(app, find(bar, pyatspi.ROLE_MENU_ITEM, name="About"))

    exitwithaltx(kalvex, window)
    pump()
    if display.heard:
        fail(f"the display sent {display.heard} after its last change")


def check_menu(bar):
    entries = [(entry.getRole(), entry.name) for entry in bar]
    named = [name for role, name in entries if name]
    if named != ["Exit", "Copy", "About"]:
        fail(f"the menu bar offers {named}")
    for entry in bar:
        if entry.name:
            if entry.getRole() != pyatspi.ROLE_MENU_ITEM or not enabled(entry):
                fail(f"the menu entry {entry.name!r} is no enabled menu item")
        elif entry.getRole() != pyatspi.ROLE_SEPARATOR or has(entry, pyatspi.STATE_FOCUSABLE):
            fail(f"a blank menu entry is offered as a {entry.getRoleName()}")
        elif has(entry, pyatspi.STATE_SHOWING):
            fail("a blank menu entry says it is shown: a review of the screen reads it")
        elif "Action" in pyatspi.listInterfaces(entry):
            fail("a blank menu entry can be pressed")
    print(f"The menu bar: {', '.join(named)}, and {len(entries) - len(named)} separators")


def press_and_time(node):
    """Presses the node through its Action interface with a plain D-Bus call
    on the accessibility bus, as any AT-SPI client may; returns the seconds
    until the reply. libatspi's own calls give up after 0.8 s, and D-Bus by
    default after 25 s."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                None, None, Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    began = time.monotonic()
    try:
        bus.call_sync(node.app.bus_name, node.path, "org.a11y.atspi.Action", "DoAction",
                      GLib.Variant("(i)", (0,)), None, Gio.DBusCallFlags.NONE, 10000, None)
    except GLib.Error as error:
        fail(f"pressing {node.name!r} through AT-SPI got no answer: {error.message}")
    finally:
        bus.close_sync(None)
    return time.monotonic() - began


def check_about_box(app, about):
    # The box is modal; the press is answered all the same, before it opens.
    seconds = press_and_time(about)
    print(f"Pressing About through AT-SPI was answered after {seconds * 1000:.0f} ms")
    box = None

    def opened():
        nonlocal box
        box = next((child for child in app
                    if child is not None and child.getRole() == pyatspi.ROLE_DIALOG
                    and has(child, pyatspi.STATE_SHOWING)), None)
        return box is not None

    poll(opened, "pressing About showed no dialog")
    if box.name != "About Kalvex":
        fail(f"the about box is named {box.name!r}")
    read = [node for node in descendants(box)
            if node.getRole() in (pyatspi.ROLE_IMAGE, pyatspi.ROLE_LABEL, pyatspi.ROLE_PUSH_BUTTON)]
    print("The about box, in the order it is read:")
    for node in read:
        print(f"  {node.getRoleName()}: {node.name}")
    names = [node.name for node in read]
    if "" in names:
        fail(f"the about box has a nameless control: {names}")
    tops = [node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y for node in read]
    if tops != sorted(tops):
        fail(f"the about box is not read from top to bottom: {list(zip(names, tops))}")
    ok = read[-1]
    if ok.getRole() != pyatspi.ROLE_PUSH_BUTTON or ok.name != "OK":
        fail(f"the about box does not end with its OK button: {names}")
    poll(lambda: has(ok, pyatspi.STATE_IS_DEFAULT) and has(ok, pyatspi.STATE_FOCUSED),
         "the OK button is not the focused default button")

    about = subprocess.run(
        ["xdotool", "search", "--sync", "--onlyvisible", "--name", "^About Kalvex$"],
        capture_output=True, text=True, timeout=30).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", about], check=True)
    subprocess.run(["xdotool", "key", "--clearmodifiers", "Return"], check=True)
    # Hidden again, the box stays in the tree, no longer showing.
    poll(lambda: not has(box, pyatspi.STATE_SHOWING), "Enter did not close the about box")


if __name__ == "__main__":
    main()
