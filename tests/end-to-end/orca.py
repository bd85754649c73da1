"""What Orca itself says while a user works the calculator.

Starts, on the X server in $DISPLAY, everything a blind user's desktop has:
a private D-Bus session (with private home and XDG folders, so that dconf
and every setting stay in a scratch folder), dconf with the screen reader
switched on, the openbox window manager, speech-dispatcher with an output
module that writes every utterance to a file, and Orca 43 with its default
settings. Then it types and clicks on the real program with xdotool, under a
German and an English locale, and compares what Orca said after each step,
as its debug log lists it (SPEECH OUTPUT), with what the user must hear.
Everything it starts it stops by process id.

Orca is started from its Python modules rather than its command: the
command refuses to start while another Orca of the same user runs, and
with --replace it kills every one of them, also those of other sessions.
Started this way it neither looks for others nor is found by them.

Usage, under tests/xserver/with-xvfb, with $KALVEX_KEYPADPLACES set:
    /usr/bin/python3 orca.py PROGRAM
"""

import os
import re
import signal
import subprocess
import sys
import tempfile
import time

# Orca reads its keys with a modifier first; saying the modifier is part of
# its key echo, not of what the calculator says.
MODIFIERS = {"left shift", "right shift", "left control", "right control", "left alt",
             "right alt"}
# Each locale the program is heard under: its decimal separator, and in its
# language the window's title, the menu line, the help's text, the tape's
# name and words, the memory's news, the first entry of the tape's menu,
# the message of a failure and what a change of the currency says.
LOCALES = [
    ("de_DE.UTF-8", ",", {"title": "Kalvex  EURO-DM    Freeware frame.",
                          "menu": "Beenden Kopieren Über",
                          "rounded": "gerundet",
                          "schilling": "Österreichischer Schilling gewählt",
                          "mark": "Deutsche Mark gewählt",
                          "help": "Hilfe; die Pfeiltasten lesen sie Zeile für Zeile label.",
                          "tape": "Rechenstreifen.",
                          "plus": "plus", "times": "mal", "equals": "gleich",
                          "memory": "Speicher: {}.", "cleared": "Speicher gelöscht.",
                          "empty": "Der Speicher ist leer.",
                          "copy": "Kopieren.",
                          "failure": "'-' ist kein gültiger Fließkommawert."}),
    ("en_US.UTF-8", ".", {"title": "Kalvex  EURO-DM    freeware frame.",
                          "menu": "Exit Copy About",
                          "rounded": "rounded is",
                          "schilling": "Austrian schilling chosen",
                          "mark": "Deutsche Mark chosen",
                          "help": "Help; the arrow keys read it line by line label.",
                          "tape": "Tape.",
                          "plus": "plus", "times": "times", "equals": "equals",
                          "memory": "Memory: {}.", "cleared": "Memory cleared.",
                          "empty": "The memory is empty.",
                          "copy": "Copy.",
                          "failure": "'-' is not a valid floating-point value."}),
]
# Seconds without speech after which a step has said everything: Orca
# speaks a step's words within a few hundredths of a second of each other.
QUIET = 0.3


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def poll(condition, what, seconds=20):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            fail(what)
        time.sleep(0.05)


class Processes:
    """The processes this test started, stopped in the reverse order."""

    def __init__(self):
        self.started = []

    def start(self, argv, **kwargs):
        kwargs.setdefault("stdin", subprocess.DEVNULL)
        process = subprocess.Popen(argv, **kwargs)
        self.started.append(process)
        return process

    def stop(self, process):
        if process.poll() is None:
            process.send_signal(signal.SIGTERM)
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        if process in self.started:
            self.started.remove(process)

    def stopall(self):
        for process in reversed(list(self.started)):
            self.stop(process)


class Speech:
    """Orca's utterances, as its debug log records them."""

    # The utterance between quotes, then the voice it is spoken in.
    LINE = re.compile(r"SPEECH OUTPUT: '(.*?)' ?(?:voice=\S+ ?)?(?:\{.*\}|\[.*\])?$")

    def __init__(self, log):
        self.log = log
        self.seen = 0

    def all(self):
        with open(self.log, encoding="utf-8", errors="replace") as text:
            found = [self.LINE.search(line.rstrip("\n")) for line in text]
        return [m.group(1).strip() for m in found if m]

    def new(self):
        said = self.all()
        fresh, self.seen = said[self.seen:], len(said)
        return [s for s in fresh if s not in MODIFIERS]

    def wait(self, expected, what, seconds=15):
        """Collects what is said until `expected` has been said and Orca has
        been silent for a moment; returns all of it."""
        return self.collect(lambda heard: contains(heard, expected), what, expected, seconds)

    def hears(self, words, what, seconds=15):
        """The same until an utterance holds `words`."""
        return self.collect(lambda heard: any(words in said for said in heard), what,
                            f"{words!r} among it", seconds)

    def hearsall(self, expected, what, seconds=15):
        """The same until each of `expected` has been said, in order, with
        anything between."""
        return self.collect(lambda heard: inorder(heard, expected), what, expected, seconds)

    def collect(self, done, what, expected, seconds):
        heard = []
        deadline = time.monotonic() + seconds
        quiet_since = time.monotonic()
        while True:
            fresh = self.new()
            if fresh:
                heard += fresh
                quiet_since = time.monotonic()
            if done(heard) and time.monotonic() - quiet_since >= QUIET:
                return heard
            if time.monotonic() > deadline:
                fail(f"{what}: Orca said {heard}, expected {expected}")
            time.sleep(0.05)


def inorder(heard, expected):
    """Whether each of `expected` was said, in order; a tape entry may be
    said after its date."""
    said = iter(heard)
    return all(any(s == e or s.endswith(f". {e}") for s in said) for e in expected)


def contains(heard, expected):
    """Whether `expected` was said, in order, with nothing else between."""
    if not expected:
        return True
    for start in range(len(heard) - len(expected) + 1):
        if heard[start:start + len(expected)] == expected:
            return True
    return False


def private_environment(scratch):
    environment = dict(os.environ)
    for name in ["DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "LC_ALL", "LANGUAGE",
                 "SESSION_MANAGER", "XDG_SESSION_TYPE", "WAYLAND_DISPLAY"]:
        environment.pop(name, None)
    folders = {"HOME": "home", "XDG_CONFIG_HOME": "config", "XDG_DATA_HOME": "data",
               "XDG_CACHE_HOME": "cache", "XDG_RUNTIME_DIR": "run"}
    for name, folder in folders.items():
        path = os.path.join(scratch, folder)
        os.makedirs(path, mode=0o700)
        environment[name] = path
    environment["LANG"] = "C.UTF-8"
    # The screen-reader setting is read through dconf, never a memory store.
    environment["GSETTINGS_BACKEND"] = "dconf"
    return environment


def speech_dispatcher_config(scratch, spoken):
    config = os.path.join(scratch, "speech-dispatcher")
    os.makedirs(os.path.join(config, "modules"))
    with open(os.path.join(config, "speechd.conf"), "w") as out:
        out.write('CommunicationMethod "unix_socket"\nSocketPath "default"\nTimeout 0\n'
                  'AddModule "file" "sd_generic" "file.conf"\nDefaultModule file\n'
                  # The module writes instead of playing; the audio it opens
                  # is never used, and libao's has no device to fail on.
                  'AudioOutputMethod "libao"\n')
    with open(os.path.join(config, "modules", "file.conf"), "w") as out:
        out.write(f"GenericExecuteSynth \"printf '%s\\\\n' \\'$DATA\\' >> {spoken}\"\n"
                  'AddVoice "en" "MALE1" "en"\n')
    return config


ORCA = """
import os, sys
sys.argv = ["orca"]
from orca import debug
debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(os.environ["KALVEX_ORCA_LOG"], "w", buffering=1)
from orca import orca
orca.getSettingsManager().activate(None, {})
sys.exit(orca.main())
"""


def make_locales(directory):
    os.makedirs(directory)
    for locale, source in [("de_DE.UTF-8", "de_DE"), ("en_US.UTF-8", "en_US")]:
        # localedef warns (status 1) about what the source leaves out and
        # writes the locale all the same.
        subprocess.run(["localedef", "-i", source, "-f", "UTF-8", os.path.join(directory, locale)],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not os.path.exists(os.path.join(directory, locale, "LC_NUMERIC")):
            fail(f"could not build the locale {locale}")


def keypad_places():
    places = {}
    listing = subprocess.run([os.environ["KALVEX_KEYPADPLACES"]], capture_output=True, text=True,
                             env={k: v for k, v in os.environ.items() if k != "DISPLAY"},
                             check=True).stdout
    for line in listing.splitlines():
        fields = line.split()
        if fields[0] == "client":
            places["client height"] = int(fields[2])
        else:
            places[fields[0]] = (int(fields[2]), int(fields[3]))
    return places


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True, timeout=30)


class Calculator:
    """The running program and the ways a user reaches it."""

    def __init__(self, processes, program, environment, places):
        self.processes = processes
        self.places = places
        self.process = processes.start([program], env=environment)
        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--class",
                                 "kalvex"], capture_output=True, text=True, timeout=30).stdout
        if not window.split():
            fail("the main window did not appear")
        self.window = window.split()[0]

    def key(self, name):
        return lambda: xdotool("key", name)

    def click(self, name):
        def clicked():
            geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", self.window],
                                      capture_output=True, text=True, check=True).stdout
            height = int(re.search(r"HEIGHT=(\d+)", geometry).group(1))
            x, y = self.places[name]
            menubar = height - self.places["client height"]
            xdotool("mousemove", "--window", self.window, str(x), str(menubar + y),
                    "click", "1")
        return clicked


def paste(processes, text):
    """Puts text on the clipboard, served by an xclip that stays until it is
    stopped."""
    server = processes.start(["xclip", "-quiet", "-i", "-selection", "clipboard"],
                             stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    server.stdin.write(text.encode())
    server.stdin.close()
    poll(lambda: subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                                text=True).stdout == text, "could not put text on the clipboard")
    return server


def steps(calculator, s, words):
    """The table: what the user does, and every word Orca must say after it.
    `s` is the locale's decimal separator. A number is spoken once as it
    appears, the same number again too; keys are echoed by Orca itself."""
    key, click = calculator.key, calculator.click
    memory = words["memory"].format
    return [
        # Every new number, once, in the locale's notation.
        ("7", key("7"), ["7", "7."]),
        ("+", key("plus"), ["plus"]),
        ("1", key("1"), ["1", "1."]),
        ("2", key("2"), ["2", "12."]),
        (",", key("comma"), ["comma", f"12{s}"]),
        ("5", key("5"), ["5", f"12{s}5."]),
        ("=", key("Return"), ["return", f"19{s}5."]),
        ("Escape", key("Escape"), ["escape", "0."]),
        ("1", key("1"), ["1", "1."]),
        ("/", key("slash"), ["slash"]),
        ("0", key("0"), ["0", "0."]),
        ("=", key("Return"), ["return", "error."]),
        ("CL", click("btnclear"), ["0."]),
        # The same number again.
        ("3", key("3"), ["3", "3."]),
        (",", key("comma"), ["comma", f"3{s}"]),
        ("7", key("7"), ["7", f"3{s}7."]),
        ("+", key("plus"), ["plus"]),
        ("0", key("0"), ["0", "0."]),
        ("=", key("Return"), ["return", f"3{s}7."]),
        ("= again", key("Return"), ["return", f"3{s}7."]),
        ("Escape", key("Escape"), ["escape", "0."]),
        ("7", key("7"), ["7", "7."]),
        ("+", key("plus"), ["plus"]),
        ("7 again", key("7"), ["7", "7."]),
        # The memory says what it did.
        ("MS", click("btnms"), [memory("7")]),
        ("MR", click("btnmr"), ["7."]),
        # Results of every kind.
        ("%", key("percent"), ["percent", f"0{s}49."]),
        ("CE", key("Delete"), ["delete", "0."]),
        ("4", key("4"), ["4", "4."]),
        ("9", key("9"), ["9", "49."]),
        ("@", key("at"), ["at", "7."]),
        ("DM => EURO", click("kalvex"), [f"3{s}58."]),
        ("EURO => DM", click("eurodm"), [f"7{s}00."]),
        ("round", click("btnround2"), ["7."]),
        ("1", key("1"), ["1", "1."]),
        ("2", key("2"), ["2", "12."]),
        ("backspace", key("BackSpace"), ["backspace", "1."]),
        # Every command on a key.
        ("Ctrl+E", key("ctrl+e"), [f"0{s}51."]),
        ("Ctrl+D", key("ctrl+d"), [f"1{s}00."]),
        ("F9", key("F9"), ["-1."]),
        ("F8", key("F8"), [memory("6")]),
        ("F5", key("F5"), [words["cleared"]]),
        ("MR while empty", click("btnmr"), [words["empty"]]),
        ("F6 while empty", key("F6"), [words["empty"]]),
        ("F7", key("F7"), [memory("-1")]),
        ("MC", click("btnmc"), [words["cleared"]]),
        # A digit the entry refuses leaves the number as it was.
        ("Escape", key("Escape"), ["escape", "0."]),
        *[(digit, key(digit), [digit, "12345678901234"[:place + 1] + "."])
          for place, digit in enumerate("12345678901234")],
        ("refused 5", key("5"), ["5", "12345678901234."]),
        ("Escape", key("Escape"), ["escape", "0."]),
        # A failure's message box is named by its message.
        ("1", key("1"), ["1", "1."]),
        ("F9", key("F9"), ["-1."]),
        ("backspace", key("BackSpace"), ["backspace", "-"]),
        ("F9 on -", key("F9"), [f"alert {words['failure']}", "OK push button."]),
        ("OK", key("Return"), ["return", words["title"], "-"]),
        ("Escape", key("Escape"), ["escape", "0."]),
        ("paste", key("ctrl+v"), ["500."]),
    ]


def session(processes, program, environment, places, speech, s, words):
    calculator = Calculator(processes, program, environment, places)
    xdotool("windowactivate", "--sync", calculator.window)
    transcript = []
    heard = speech.wait([words["title"], "0."], "the window appeared")
    transcript.append(("start", heard))
    clipboard = None
    for what, act, expected in steps(calculator, s, words):
        if what == "paste":
            clipboard = paste(processes, "DM 500")
            xdotool("windowactivate", "--sync", calculator.window)
            speech.wait([], "the clipboard was set")
        act()
        heard = speech.wait(expected, f"after {what}")
        if heard != expected:
            fail(f"after {what}: Orca said {heard}, expected {expected}")
        transcript.append((what, heard))
    if clipboard:
        processes.stop(clipboard)


    # Nothing is said while nothing is pressed.
    time.sleep(2)
    heard = speech.new()
    if heard:
        fail(f"with no key pressed, Orca said {heard}")
    transcript.append(("no key", heard))

    # Back from the about box, the number is read with the window's title.
    xdotool("key", "alt+a")
    speech.wait(["OK push button."], "the about box opened")
    xdotool("key", "Return")
    heard = speech.wait([words["title"], "500."], "the about box closed")
    transcript.append(("about box closed", heard))
    # Where am I: the number.
    xdotool("key", "KP_Enter")
    heard = speech.wait(["500."], "where am I")
    transcript.append(("where am I", heard))
    # Flat review of the menu line: its entries, no blank slot.
    xdotool("key", "Insert+KP_Home")
    heard = speech.wait([words["menu"]], "the flat review of the menu line")
    if any("separator" in said for said in heard):
        fail(f"the flat review of the menu line read {heard}")
    transcript.append(("flat review", heard))

    # The help on F1: how to read it, then line by line; Escape closes it
    # and the number is read again.
    xdotool("windowactivate", "--sync", calculator.window)
    for what, keys, expected in [("F1", "F1", [words["help"]]), ("down", "Down", ["0 … 9"]),
                                 ("help closed", "Escape", [words["title"], "500."])]:
        xdotool("key", keys)
        heard = speech.wait(expected, f"after {what} in the help")
        # How to read the help is said once, not with the title as well.
        name = words["help"].removesuffix(" label.")
        if what == "F1" and sum(name in said for said in heard) != 1:
            fail(f"after F1 Orca said {heard}, the help's name more than once")
        transcript.append((what, heard))
    # The tape: a result, the tape opened, the keyboard taken into it on
    # the newest entry, a result typed there, its menu, back to the
    # display, and the memory from there.
    xdotool("windowactivate", "--sync", calculator.window)
    for what, keys, expected in [
            ("Escape", ["Escape"], ["escape", "0."]),
            ("2", ["2"], ["2", "2."]), ("+", ["plus"], ["plus"]), ("3", ["3"], ["3", "3."]),
            ("=", ["equal"], ["equals", "5."]),
            ("Ctrl+T", ["ctrl+t"], []),
            ("Tab", ["Tab"], ["tab", words["tape"], f"2 {words['plus']} 3 {words['equals']} 5."]),
            ("7", ["7"], ["7", "7."]), ("×", ["asterisk"], ["star"]), ("6", ["6"], ["6", "6."]),
            ("=", ["equal"], ["equals", "42."]),
            ("End", ["End"], [f"7 {words['times']} 6 {words['equals']} 42."]),
            ("Home", ["Home"], None),
            ("Shift+F10", ["shift+F10"], ["F10", words["copy"]]),
            ("Escape", ["Escape"], ["escape", words["tape"]]),
            ("Escape", ["Escape"], ["escape", "42."]),
            ("MS", ["F7"], [words["memory"].format("42")])]:
        xdotool("key", *keys)
        if expected is None:
            heard = speech.hears(f" {words['equals']} ", f"after {what} in the tape")
        else:
            heard = speech.hearsall(expected, f"after {what} in the tape")
        transcript.append((what, heard))
    # An older entry, its rounding of 7,00 from the steps above, is read
    # as the arrow keys reach it.
    xdotool("key", "ctrl+t")
    speech.wait([], "the tape closed")
    xdotool("key", "ctrl+t", "Tab")
    speech.hearsall([words["tape"]], "the tape took the keyboard again")
    rounding = f"7{s}00 {words['rounded']} 7."
    heard = []
    for _ in range(20):
        xdotool("key", "Up")
        said = speech.wait([], "Up in the tape")
        heard += said
        if inorder(said, [rounding]):
            break
    else:
        fail(f"Up in the tape never read {rounding!r}: Orca said {heard}")
    transcript.append(("tape, Up", heard[-1:]))
    xdotool("key", "ctrl+t")
    speech.wait([], "the tape closed")

    # A currency chosen in the display's menu is said with the number, 42
    # from the tape's steps; the
    # Mark, chosen again, leaves the next session as this one began.
    xdotool("windowactivate", "--sync", calculator.window)
    for what, keys, expected in [("schilling chosen", ["shift+F10", "Down", "Return"], "schilling"),
                                 ("Mark chosen", ["shift+F10"] + ["Down"] * 5 + ["Return"], "mark")]:
        xdotool("key", *keys)
        transcript.append((what, speech.hears(f"{words[expected]}, 42", f"after {what}")))

    xdotool("windowactivate", "--sync", calculator.window)
    xdotool("key", "alt+x")
    try:
        status = calculator.process.wait(timeout=20)
    except subprocess.TimeoutExpired:
        fail("Alt+X did not end the program")
    processes.started.remove(calculator.process)
    if status != 0:
        fail(f"the program ended with status {status}")
    speech.wait([], "the program ended")
    return transcript


def main():
    program = os.path.abspath(sys.argv[1])
    processes = Processes()
    with tempfile.TemporaryDirectory() as scratch:
        try:
            run(processes, program, scratch)
        finally:
            processes.stopall()


def run(processes, program, scratch):
    environment = private_environment(scratch)
    locales = os.path.join(scratch, "locales")
    make_locales(locales)
    places = keypad_places()

    bus = processes.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                          env=environment, stdout=subprocess.PIPE, text=True)
    address = bus.stdout.readline().strip()
    if not address:
        fail("the D-Bus session did not start")
    environment["DBUS_SESSION_BUS_ADDRESS"] = address
    subprocess.run(["dconf", "write", "/org/gnome/desktop/a11y/applications/screen-reader-enabled",
                    "true"], env=environment, check=True, timeout=30)

    processes.start(["openbox", "--sm-disable"], env=environment, stdout=subprocess.DEVNULL,
                    stderr=subprocess.DEVNULL)
    poll(lambda: "window id" in subprocess.run(
        ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True).stdout,
        "openbox did not start")

    spoken = os.path.join(scratch, "spoken.txt")
    config = speech_dispatcher_config(scratch, spoken)
    processes.start(["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", config,
                     "--log-dir", scratch], env=environment, stdout=subprocess.DEVNULL,
                    stderr=subprocess.DEVNULL)
    socket = os.path.join(environment["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
    poll(lambda: os.path.exists(socket), "speech-dispatcher did not start")

    log = os.path.join(scratch, "orca.log")
    open(log, "w").close()
    speech = Speech(log)
    processes.start(["/usr/bin/python3", "-c", ORCA], env=dict(environment, KALVEX_ORCA_LOG=log),
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    speech.wait(["Screen reader on."], "Orca did not start", seconds=60)

    for locale, separator, words in LOCALES:
        print(f"What Orca says, under {locale}:")
        user = dict(environment, LOCPATH=locales, LC_ALL=locale, QT_QPA_PLATFORM="xcb")
        for what, heard in session(processes, program, user, places, speech, separator, words):
            print(f"  {what:<18} {' | '.join(heard) or '(nothing)'}")

    with open(spoken, encoding="utf-8", errors="replace") as said:
        if not {f"19{separator}5", f"19{separator}5."} & set(said.read().splitlines()):
            fail("speech-dispatcher's output module was never handed a result")


if __name__ == "__main__":
    main()
