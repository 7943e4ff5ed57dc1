"""The four windows of Schaubild as a screen reader finds them through AT-SPI.

Usage: accessibility_tree.py PROGRAM FOLDER

Runs inside a session bus of its own (dbus-run-session) on the test's X
display. Starts the accessibility bus and the program in FOLDER, opens each
window as a user does (the graph by Enter, the list editor and the bisection
window through their menu entries), prints each window's tree and fails when
a focusable control has no name, when a named control has another name than
expected, or when the graph's description does not say what is drawn. Stops
what it started by its PID.
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import Gio, GLib

# Generous: the test command runs beside other work, the sanitizer build too.
LIMIT = 90.0

MAIN = "Eingabe"
GRAPH = "Schaubild"
LIST_EDITOR = "Liste (Hinweis: Klick auf Schaubild => Men\u00fc verschwindet bzw. erscheint)"
BISECTION = "Intervallhalbierung"

# The names a reader says for the text fields of a window, in the window's
# order (an editable combo box counts with its field).
FIELD_NAMES = {
    MAIN: ["f(x)=", "f(x)=", "LEx=", "LEy=", "M(x0", "M(y0"],
    LIST_EDITOR: ["Liste"],
    BISECTION: ["Startwerte x1", "Startwerte x2", "y-Werte f(x1)", "y-Werte f(x2)",
                "Mitte x1=", "y =", "Tabelle"],
}
FIELD_ROLES = {pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_COMBO_BOX}


class Failure(Exception):
    pass


def wait_for(what, condition):
    """The condition's first true result, asked again and again up to LIMIT."""
    end = time.monotonic() + LIMIT
    while True:
        try:
            result = condition()
        except GLib.Error:
            # An object that went away while it was read.
            result = None
        if result:
            return result
        if time.monotonic() > end:
            raise Failure("no " + what + " within %d s" % LIMIT)
        next_event()


def next_event():
    """Until the bus delivers something, or 50 ms at most: the condition is
    asked again as soon as there may be news."""
    context = GLib.MainContext.default()
    fired = []
    tick = GLib.timeout_add(50, lambda: fired.append(True))
    context.iteration(True)
    if not fired:
        GLib.source_remove(tick)


def bus_has(name):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                          "NameHasOwner", GLib.Variant("(s)", (name,)),
                          GLib.VariantType("(b)"), Gio.DBusCallFlags.NONE, -1, None)
    return reply.unpack()[0]


def children(accessible):
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            yield child


def descendants(accessible):
    for child in children(accessible):
        yield child
        yield from descendants(child)


def states(accessible):
    return accessible.getState()


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app.get_process_id() == pid:
            return app
    return None


def shown_window(app, title):
    for window in children(app):
        window.clearCache()
        if window.name == title and states(window).contains(pyatspi.STATE_SHOWING):
            return window
    return None


def described(accessible):
    accessible.clearCache()
    return "%s | %r | %r%s" % (accessible.getRoleName(), reader_name(accessible),
                                accessible.description,
                                " | focusable" if states(accessible).contains(
                                    pyatspi.STATE_FOCUSABLE) else "")


def reader_name(accessible):
    """What a reader says a control is: on Linux a combo box's name is its
    text, and its label comes by the relation labelled-by."""
    if accessible.getRole() != pyatspi.ROLE_COMBO_BOX:
        return accessible.name
    for relation in accessible.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return relation.getTarget(0).name
    return ""


def press(accessible, preferred=("press", "toggle", "click")):
    """Runs the control's action as a reader's user does."""
    action = accessible.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    for name in preferred:
        if name in names:
            try:
                action.doAction(names.index(name))
            except GLib.Error:
                # The reply may come late while the command runs; what it did is
                # waited for by the caller.
                pass
            return
    raise Failure("%s has none of the actions %s (it has %s)" % (described(accessible),
                                                                 preferred, names))


def find(window, role, name):
    return wait_for("%s %r in %r" % (role, name, window.name),
                    lambda: next((a for a in descendants(window)
                                  if role in (None, a.getRoleName()) and a.name == name),
                                 None))


class Run:
    def __init__(self, program, folder):
        self.folder = folder
        self.faults = []
        self.started = []

    def start(self, arguments, log, environment=None):
        process = subprocess.Popen(arguments, cwd=self.folder, env=environment,
                                   stdin=subprocess.DEVNULL,
                                   stdout=open(os.path.join(self.folder, log), "wb"),
                                   stderr=subprocess.STDOUT)
        self.started.append(process)
        return process

    def stop_all(self):
        for process in reversed(self.started):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()

    def check_window(self, window, expected_fields):
        """Prints the window's tree; every focusable control needs a name."""
        print("== " + window.name)
        fields = []
        for accessible in descendants(window):
            print("  " + described(accessible))
            focusable = states(accessible).contains(pyatspi.STATE_FOCUSABLE)
            if focusable and not reader_name(accessible).strip():
                self.faults.append("%r: focusable without a name: %s" % (window.name,
                                                                          described(accessible)))
            if focusable and accessible.getRole() in FIELD_ROLES:
                fields.append(reader_name(accessible))
        if expected_fields is not None and fields != expected_fields:
            self.faults.append("%r: the fields are named %s, expected %s" % (
                window.name, fields, expected_fields))

    def graph_says(self, app, expected):
        """Waits until the graph's description is the expected one."""
        graph = wait_for("graph window", lambda: shown_window(app, GRAPH))
        last = []

        def says():
            image = next((a for a in descendants(graph) if a.name == "Schaubild"), None)
            if image is None:
                return False
            image.clearCache()
            last[:] = [image.description]
            return image.description == expected
        try:
            wait_for("graph description %r" % expected, says)
        except Failure as failure:
            self.faults.append("%s; it says %r" % (failure, last[0] if last else "nothing"))
        return graph


def xdotool(*arguments):
    return subprocess.run(("xdotool",) + arguments, capture_output=True, text=True,
                          timeout=LIMIT).stdout.strip()


def type_into_main_window(keys):
    """Brings the main window to the front and types as the keyboard does."""
    window = wait_for("main window on the screen",
                      lambda: xdotool("search", "--onlyvisible", "--name", "^" + MAIN + "$"))
    window = window.splitlines()[0]
    xdotool("windowactivate", "--sync", window)
    for key in keys:
        xdotool(*key)


def main(program, folder):
    run = Run(program, folder)
    try:
        run.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], "bus.log")
        wait_for("accessibility bus", lambda: bus_has("org.a11y.Bus"))
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           QT_QPA_PLATFORM="xcb")
        schaubild = run.start([program], "schaubild.log", environment)
        app = wait_for("program in the registry", lambda: application(schaubild.pid))

        main_window = wait_for("main window", lambda: shown_window(app, MAIN))
        run.check_window(main_window, FIELD_NAMES[MAIN])

        # The graph after Enter in the term field, and again after each redraw.
        type_into_main_window([("key", "Return")])
        graph = run.graph_says(app, "Schaubild von f(x)=1/3*x^3-3*x")
        run.check_window(graph, None)
        type_into_main_window([("key", "ctrl+a"), ("type", "x^2-3"), ("key", "Return")])
        run.graph_says(app, "Schaubild von f(x)=x^2-3")
        main_window = wait_for("main window", lambda: shown_window(app, MAIN))
        press(find(main_window, "check box", "Alle"))
        run.graph_says(app, "Schaubild von f1(x)=x^2-3, f2(x)=1/3*x^3-3*x")

        main_window = wait_for("main window", lambda: shown_window(app, MAIN))
        press(find(main_window, "menu item", "Liste ... "))
        run.check_window(wait_for("list editor", lambda: shown_window(app, LIST_EDITOR)),
                         FIELD_NAMES[LIST_EDITOR])

        press(find(main_window, "menu item", "Intervallhalbierungsverfahren"))
        run.check_window(wait_for("bisection window", lambda: shown_window(app, BISECTION)),
                         FIELD_NAMES[BISECTION])
    except Failure as failure:
        run.faults.append(str(failure))
    finally:
        run.stop_all()
    for fault in run.faults:
        print("FAULT: " + fault)
    if run.faults:
        for log in ("schaubild.log", "bus.log"):
            print("== " + log)
            with open(os.path.join(folder, log), errors="replace") as text:
                print(text.read())
    return 1 if run.faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
