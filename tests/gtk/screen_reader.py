"""The real kennwerk read as a screen reader reads it, over AT-SPI: the names, roles and states of
every kind of control, a typed length capped as the field is left (the status line announcing
it), the generate button's press action, which reveals a password of the field's length as a click
does, the copy's confirmation announced, and the close box's press.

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
        if app is not None and app.get_process_id() == process.pid and app.childCount > 0:
            return app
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


# The controls as a reader finds them: role, name, and whether a push button can be pressed.
EXPECTED = [
    (pyatspi.ROLE_PUSH_BUTTON, "generiere Passwort", True),
    (pyatspi.ROLE_PUSH_BUTTON, "Passwort in Zwischenablage kopieren", False),
    (pyatspi.ROLE_PUSH_BUTTON, "Passwort Informationen speichern", False),
    (pyatspi.ROLE_PUSH_BUTTON, "Minimieren", True),
    (pyatspi.ROLE_PUSH_BUTTON, "Schlie\u00dfen", True),
    (pyatspi.ROLE_IMAGE, "Kennwerk", None),
    (pyatspi.ROLE_TEXT, "Anzahl eingeben", None),
    (pyatspi.ROLE_TEXT, "Passwort", None),
    (pyatspi.ROLE_TEXT, "Verwendung, Hinweis", None),
    (pyatspi.ROLE_TEXT, "Benutzername, Account", None),
]


def check_controls(app):
    for role, name, enabled in EXPECTED:
        node = the_one(app, role, name)
        if not has(node, pyatspi.STATE_SHOWING):
            fail(f"{name!r} is not showing")
        if offers(node, pyatspi.Accessible.queryValue):
            fail(f"{name!r} has a value")
        if role == pyatspi.ROLE_IMAGE and offers(node, pyatspi.Accessible.queryAction):
            fail(f"{name!r} has actions")
        if enabled is None:
            continue
        if (has(node, pyatspi.STATE_ENABLED), has(node, pyatspi.STATE_SENSITIVE)) != (enabled,) * 2:
            fail(f"{name!r} should {'' if enabled else 'not '}be enabled and sensitive")
        action = node.queryAction()
        actions = [(action.getName(i), action.getLocalizedName(i)) for i in range(action.nActions)]
        if actions != [("press", "Dr\u00fccken")]:
            fail(f"{name!r} has the actions {actions}")


def showing_bars(app):
    return [n for n in descendants(app)
            if n.getRole() == pyatspi.ROLE_PROGRESS_BAR and has(n, pyatspi.STATE_SHOWING)]


def reveal_bar(app):
    bars = showing_bars(app)
    if len(bars) != 1:
        fail(f"{len(bars)} progress bars showing, not the reveal bar alone")
    if offers(bars[0], pyatspi.Accessible.queryAction):
        fail("the reveal bar has actions")
    value = bars[0].queryValue()
    reading = (value.currentValue, value.minimumValue, value.maximumValue)
    if reading != (0, 0, 100):
        fail(f"the reveal bar reads value, minimum, maximum {reading}")
    return value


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

    def heard(event):
        if event.detail1:
            announced.append((event.source.getRole(), event.source.name))

    # Registered first: the program learns of listeners over the bus, and raises events for them.
    pyatspi.Registry.registerEventListener(heard, "object:state-changed:showing")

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
    password = text_of(the_one(app, pyatspi.ROLE_TEXT, "Passwort"))
    length = text_of(length_field)
    if (len(password), length) != (30, "30"):
        fail(f"a password of {len(password)} characters revealed, the length field says {length}")

    # The copy's confirmation is announced: its label starts to show as a notification. Events
    # come in later than they were raised, so each is read as the label is now.
    announced.clear()
    press(copy)
    confirmation = "Passwort in Zwischenablage kopieren"
    wait_for(lambda: any(role == pyatspi.ROLE_NOTIFICATION and name == confirmation
                         for role, name in announced), "the copy's announcement")
    # Hidden, it is a label again, so that showing it next time is no announcement of itself.
    wait_for(lambda: len(showing_bars(app)) == 1, "the overlay to go")
    label = [n for n in descendants(app)
             if n.name == confirmation and n.getRole() != pyatspi.ROLE_PUSH_BUTTON]
    if [n.getRole() for n in label] != [pyatspi.ROLE_LABEL]:
        fail(f"the hidden confirmation reads as {[n.getRoleName() for n in label]}")

    press(the_one(app, pyatspi.ROLE_PUSH_BUTTON, "Schlie\u00dfen"))
    code = wait_for(lambda: process.poll() is not None and (process.returncode,), "the exit")[0]
    if code != 0:
        fail(f"exit code {code}")
    print("screen reader: all read, pressed and heard")


main()
