"""The real kennwerk read as a screen reader reads it, over AT-SPI: the names, roles, states and
keyboard shortcuts of every kind of control, a typed length capped as the field is left (the
status line announcing it), the generate button's press action, which reveals a password of the
field's length as a click does and is announced, the copy's confirmation announced, Enter in the
length field revealing a password, presses refused behind the open save dialog, a Ctrl+C copy out
of the password field marked for clipboard managers, and the close box's press.

Run inside a session bus of its own (dbus-run-session) on an X display; the accessibility bus is
started on demand. Every wait polls for what it waits for, up to a limit."""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

LIMIT_S = 30


def fail(message):
    sys.exit(f"screen reader: {message}")


def wait_for(condition, what):
    """Polls the condition, letting AT-SPI's events in, until it holds; fails after the limit."""
    end = time.monotonic() + LIMIT_S
    while True:
        while GLib.MainContext.default().iteration(False):
            pass
        found = condition()
        if found:
            return found
        if time.monotonic() > end:
            fail(f"timed out waiting for {what}")
        time.sleep(0.05)


def application_of(process):
    if process.poll() is not None:
        fail(f"kennwerk ended with {process.returncode} before it could be read")
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is not None and app.get_process_id() == process.pid and app.childCount > 0:
                return app
        except GLib.GError:
            pass  # an application that has ended while it was still listed
    return None


def descendants(node):
    for child in node:
        if child is not None:
            yield child
            yield from descendants(child)


def the_one(app, role, name):
    found = [n for n in descendants(app) if n.getRole() == role and n.name == name]
    if len(found) != 1:
        fail(f"{len(found)} objects of role {pyatspi.Role(role)} named {name!r}, not one")
    return found[0]


def has(node, state):
    return node.getState().contains(state)


def text_of(node):
    return node.queryText().getText(0, -1)


def offers(node, query):
    try:
        query(node)
        return True
    except NotImplementedError:
        return False


def press(node):
    action = node.queryAction()
    if not action.doAction(0):
        fail(f"{node.name!r} refused its press")


# The controls as a reader finds them: role, name, whether a push button can be pressed and its
# keyboard shortcut.
EXPECTED = [
    (pyatspi.ROLE_PUSH_BUTTON, "generiere Passwort", True, ";;Return"),
    (pyatspi.ROLE_PUSH_BUTTON, "Passwort in Zwischenablage kopieren", False,
     ";;<Control><Shift>c"),
    (pyatspi.ROLE_PUSH_BUTTON, "Passwort Informationen speichern", False, ";;<Control>s"),
    (pyatspi.ROLE_PUSH_BUTTON, "Minimieren", True, ""),
    (pyatspi.ROLE_PUSH_BUTTON, "Schlie\u00dfen", True, ""),
    (pyatspi.ROLE_IMAGE, "Kennwerk", None, None),
    (pyatspi.ROLE_TEXT, "Anzahl eingeben", None, None),
    (pyatspi.ROLE_TEXT, "Passwort", None, None),
    (pyatspi.ROLE_TEXT, "Verwendung, Hinweis", None, None),
    (pyatspi.ROLE_TEXT, "Benutzername, Account", None, None),
]


def check_controls(app):
    for role, name, enabled, shortcut in EXPECTED:
        node = the_one(app, role, name)
        if not has(node, pyatspi.STATE_SHOWING):
            fail(f"{name!r} is not showing")
        if offers(node, pyatspi.Accessible.queryValue):
            fail(f"{name!r} has a value")
        if role == pyatspi.ROLE_IMAGE and offers(node, pyatspi.Accessible.queryAction):
            fail(f"{name!r} has actions")
        if role != pyatspi.ROLE_TEXT and (has(node, pyatspi.STATE_FOCUSABLE) or
                                          node.queryComponent().grabFocus()):
            fail(f"{name!r} takes the focus, which it cannot use")
        if enabled is None:
            continue
        if (has(node, pyatspi.STATE_ENABLED), has(node, pyatspi.STATE_SENSITIVE)) != (enabled,) * 2:
            fail(f"{name!r} should {'' if enabled else 'not '}be enabled and sensitive")
        action = node.queryAction()
        actions = [(action.getName(i), action.getLocalizedName(i)) for i in range(action.nActions)]
        if actions != [("press", "Dr\u00fccken")]:
            fail(f"{name!r} has the actions {actions}")
        if (action.getKeyBinding(0) or "") != shortcut:
            fail(f"{name!r} has the keyboard shortcut {action.getKeyBinding(0)!r}")


def showing_bars(app):
    return [n for n in descendants(app)
            if n.getRole() == pyatspi.ROLE_PROGRESS_BAR and has(n, pyatspi.STATE_SHOWING)]


def reveal_bar(app):
    bars = showing_bars(app)
    if len(bars) != 1:
        fail(f"{len(bars)} progress bars showing, not the reveal bar alone")
    if bars[0].name != "Fortschritt der Passworterzeugung":
        fail(f"the reveal bar is named {bars[0].name!r}")
    if offers(bars[0], pyatspi.Accessible.queryAction):
        fail("the reveal bar has actions")
    value = bars[0].queryValue()
    reading = (value.currentValue, value.minimumValue, value.maximumValue)
    if reading != (0, 0, 100):
        fail(f"the reveal bar reads value, minimum, maximum {reading}")
    return value


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], check=True, capture_output=True,
                          text=True).stdout.strip()


def focused(title):
    """Gives the window of that title the keyboard focus; false while it cannot be had yet (a
    search meets a window that GTK destroys meanwhile, the window is not mapped yet)."""
    try:
        window = xdotool("search", "--onlyvisible", "--name", title).split()[0]
        xdotool("windowfocus", "--sync", window)
        return True
    except (subprocess.CalledProcessError, IndexError):
        return False


def keys_to(title, *keys):
    """Presses the keys in the window of that title, which has the keyboard focus, as a user."""
    wait_for(lambda: focused(title), f"the focus in {title}")
    xdotool("key", *keys)


def clipboard(*arguments):
    result = subprocess.run(["xclip", "-o", "-selection", "clipboard", *arguments],
                            capture_output=True, text=True)
    return result.stdout if result.returncode == 0 else None


def main():
    env = dict(os.environ)
    env.pop("NO_AT_BRIDGE", None)
    process = subprocess.Popen([sys.argv[1]], env=env)
    try:
        run(process)
    finally:
        if process.poll() is None:
            process.kill()


def run(process):
    announced = []

    # An event may come from an object that is gone by the time it is read (the dialog's).
    def heard(event):
        try:
            if event.detail1:
                announced.append((event.source.getRole(), event.source.name))
        except GLib.GError:
            pass

    enabling = []

    def told(event):
        try:
            enabling.append((event.source.name, event.detail1))
        except GLib.GError:
            pass

    # Registered first: the program learns of listeners over the bus, and raises events for them.
    pyatspi.Registry.registerEventListener(heard, "object:state-changed:showing")
    pyatspi.Registry.registerEventListener(told, "object:state-changed:enabled")

    app = wait_for(lambda: application_of(process), "kennwerk on the AT-SPI desktop")
    wait_for(lambda: any(n.name == "generiere Passwort" for n in descendants(app)), "its controls")
    check_controls(app)
    reveal = reveal_bar(app)

    # A length beyond the limit, as a reader's user types it into the field.
    length_field = the_one(app, pyatspi.ROLE_TEXT, "Anzahl eingeben")
    if not length_field.queryComponent().grabFocus():
        fail("the length field refused the focus")
    wait_for(lambda: has(length_field, pyatspi.STATE_FOCUSED), "the length field's focus")
    length_field.queryEditableText().setTextContents("99")
    wait_for(lambda: text_of(length_field) == "99", "the typed length")
    # The press reveals a password as a click does: it first takes the focus from the field, which
    # caps the length, and the status line announces it; the bar runs and ends at 0 again.
    generate = the_one(app, pyatspi.ROLE_PUSH_BUTTON, "generiere Passwort")
    copy = the_one(app, pyatspi.ROLE_PUSH_BUTTON, "Passwort in Zwischenablage kopieren")
    # The place is GTK's own reading of the widget: a reader highlights it there.
    extents = generate.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    if (extents.width, extents.height) != (265, 60):
        fail(f"the generate button is {extents.width}x{extents.height}, not 265x60")
    announced.clear()
    press(generate)
    capped = "die Anzahl der maximalen Passwortl\u00e4nge wurde auf 30 Zeichen begrenzt"
    wait_for(lambda: (pyatspi.ROLE_NOTIFICATION, capped) in announced, "the status line's news")
    wait_for(lambda: has(copy, pyatspi.STATE_ENABLED), "the copy button to be enabled")
    wait_for(lambda: reveal.currentValue == 0, "the reveal's end")
    password_field = the_one(app, pyatspi.ROLE_TEXT, "Passwort")
    password = text_of(password_field)
    length = text_of(length_field)
    if (len(password), length) != (30, "30"):
        fail(f"a password of {len(password)} characters revealed, the length field says {length}")
    # The reveal's end is heard, not shown; the status line is a label again once it has been.
    made = "Passwort mit 30 Zeichen erzeugt"
    wait_for(lambda: (pyatspi.ROLE_NOTIFICATION, made) in announced, "the reveal's announcement")
    status = [n for n in descendants(app) if n.name == made]
    if len(status) != 1 or status[0].queryText().getText(0, -1) != capped:
        fail("the status line does not show the correction while it reads as the news")
    wait_for(lambda: status[0].getRole() == pyatspi.ROLE_LABEL, "the status line to be a label")

    # The copy's confirmation is announced: its label starts to show as a notification. Events
    # come in later than they were raised, so each is read as the label is now.
    announced.clear()
    press(copy)
    confirmation = "Passwort wurde in die Zwischenablage kopiert"
    wait_for(lambda: any(role == pyatspi.ROLE_NOTIFICATION and name == confirmation
                         for role, name in announced), "the copy's announcement")
    # Hidden, it is a label again, so that showing it next time is no announcement of itself.
    wait_for(lambda: len(showing_bars(app)) == 1, "the overlay to go")
    label = [n for n in descendants(app) if n.name == confirmation]
    if [n.getRole() for n in label] != [pyatspi.ROLE_LABEL]:
        fail(f"the hidden confirmation reads as {[n.getRoleName() for n in label]}")
    bar = [n for n in descendants(app) if n.getRole() == pyatspi.ROLE_PROGRESS_BAR and
           n.name == "Fortschritt der Best\u00e4tigung"]
    if len(bar) != 1:
        fail("the confirmation's bar is not named")

    # Enter in the length field reveals a password of the length typed there. The window is given
    # the keyboard focus first: gaining it back would empty the field, as on Windows.
    wait_for(lambda: focused("^Kennwerk$"), "the focus in kennwerk's window")
    if not length_field.queryComponent().grabFocus():
        fail("the length field refused the focus")
    wait_for(lambda: has(length_field, pyatspi.STATE_FOCUSED), "the length field's focus")
    length_field.queryEditableText().setTextContents("12")
    wait_for(lambda: text_of(length_field) == "12", "the typed length")
    announced.clear()
    keys_to("^Kennwerk$", "Return")
    wait_for(lambda: (pyatspi.ROLE_NOTIFICATION, "Passwort mit 12 Zeichen erzeugt") in announced,
             "a password revealed by Enter")
    password = text_of(password_field)
    if len(password) != 12:
        fail(f"Enter revealed a password of {len(password)} characters")

    # Copied out of the password field by Ctrl+C, the password carries the hint for clipboard
    # managers, as the copy button's does.
    subprocess.run(["xclip", "-selection", "clipboard"], input="leer", text=True, check=True)
    wait_for(lambda: clipboard() == "leer", "another program's text on the clipboard")
    if not password_field.queryComponent().grabFocus():
        fail("the password field refused the focus")
    password_field.queryText().addSelection(0, len(password))
    keys_to("^Kennwerk$", "ctrl+c")
    wait_for(lambda: clipboard() == password, "the password copied by Ctrl+C")
    targets = clipboard("-t", "TARGETS").split()
    if "x-kde-passwordManagerHint" not in targets:
        fail(f"a Ctrl+C copy offers {targets}, without the password manager hint")

    # Behind the open save dialog nothing can be pressed, and the controls read as not enabled;
    # readers are told as the dialog comes and goes.
    press(the_one(app, pyatspi.ROLE_PUSH_BUTTON, "Passwort Informationen speichern"))
    wait_for(lambda: ("generiere Passwort", 0) in enabling, "generate to be told not enabled")
    if any(has(node, pyatspi.STATE_ENABLED) or has(node, pyatspi.STATE_SENSITIVE)
           for node in (generate, length_field)):
        fail("a control behind the dialog reads as enabled")
    # AT-SPI answers a press before the program acts on it: what shows is that nothing happened.
    generate.queryAction().doAction(0)
    keys_to("^Save TXT File$", "Escape")
    wait_for(lambda: ("generiere Passwort", 1) in enabling, "generate to be told enabled again")
    if not has(generate, pyatspi.STATE_ENABLED):
        fail("generate is not enabled after the dialog")
    if text_of(password_field) != password or reveal.currentValue != 0:
        fail("the press behind the dialog revealed a password")

    press(the_one(app, pyatspi.ROLE_PUSH_BUTTON, "Schlie\u00dfen"))
    code = wait_for(lambda: process.poll() is not None and (process.returncode,), "the exit")[0]
    if code != 0:
        fail(f"exit code {code}")
    print("screen reader: all read, pressed and heard")


main()
