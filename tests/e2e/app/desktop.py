"""The real program on a private X server, seen the way a screen reader sees
it (the accessibility tree, AT-SPI) and driven with key presses only
(xdotool), for the end-to-end tests beside this file.

A test calls `run_on_private_bus()` first: it starts again under a D-Bus
session of its own (dbus-run-session), where the accessibility bus and its
registry start on demand, so nothing of the caller's desktop is touched.
Every wait is a bounded poll that fails with what it waited for.
"""
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
MENU = "Lexaroo, Version 5.0 - List Name: "
_ON_PRIVATE_BUS = "LEXAROO_E2E_PRIVATE_BUS"
_ACCESSIBILITY_BUS = "/usr/share/dbus-1/services/org.a11y.Bus.service"


def cannot_run(why):
    """The exit status of a test that cannot run here, saying why: a skip when
    run by hand, a failure under scripts/test (LEXAROO_REQUIRE_E2E=1)."""
    if os.environ.get("LEXAROO_REQUIRE_E2E") == "1":
        print("FAIL: " + why, flush=True)
        return 1
    print("SKIP: " + why, flush=True)
    return SKIP


class Failure(Exception):
    """What the program did not do; the test fails with this text."""


def run_on_private_bus():
    """Restarts this script under its own D-Bus session, once; exits with a
    skip (or failure) when the tools it needs are missing."""
    for tool in ("Xvfb", "xdotool", "dbus-run-session"):
        if not shutil.which(tool):
            sys.exit(cannot_run(tool + " is not installed"))
    for module, package in (("pyatspi", "python3-pyatspi"), ("Xlib", "python3-xlib")):
        try:
            __import__(module)
        except ImportError:
            sys.exit(cannot_run(package + " is not installed"))
    # The accessibility bus is started by D-Bus on demand, from at-spi2-core.
    if not os.path.exists(_ACCESSIBILITY_BUS):
        sys.exit(cannot_run("at-spi2-core is not installed"))
    if os.environ.get(_ON_PRIVATE_BUS) == "1":
        return
    env = dict(os.environ, **{_ON_PRIVATE_BUS: "1"})
    result = subprocess.run(["dbus-run-session", "--", sys.executable] + sys.argv, env=env)
    sys.exit(result.returncode)


def wait_until(what, test, seconds=10.0, step=0.05):
    """Polls `test` until it returns something true, and returns that; fails
    after `seconds` saying what was awaited."""
    end = time.monotonic() + seconds
    while True:
        got = test()
        if got:
            return got
        if time.monotonic() > end:
            raise Failure("waited %.0f s for %s" % (seconds, what))
        time.sleep(step)


class Program:
    """The program started from a copy of its folder, with a home of its own,
    on a fresh X server of the given size. Use as a context manager."""

    def __init__(self, program, screen="1280x1024"):
        self.program = os.path.abspath(program)
        self.screen = screen
        self.xvfb = None
        self.app = None
        self.folder = None

    def __enter__(self):
        import pyatspi
        self.pyatspi = pyatspi
        self.folder = tempfile.mkdtemp(prefix="lexaroo-e2e-")
        try:
            self._start()
        except BaseException:
            self._stop()
            raise
        return self

    def _start(self):
        copy = os.path.join(self.folder, "program")
        home = os.path.join(self.folder, "home")
        runtime = os.path.join(self.folder, "runtime")
        shutil.copytree(os.path.dirname(self.program), copy)
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        self.display = self._start_x_server()
        env = dict(os.environ, DISPLAY=self.display, HOME=home,
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        # The caller's runtime folder may hold the private sound server.
        env.setdefault("XDG_RUNTIME_DIR", runtime)
        for name in ("QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "XDG_CONFIG_HOME", "XDG_DATA_HOME"):
            env.pop(name, None)
        self.env = env
        self._wait_x_clients()
        self.app = subprocess.Popen([os.path.join(copy, os.path.basename(self.program))],
                                    env=env, cwd=copy)
        self.tree = wait_until("the program in the accessibility tree", self._find_application, 30)
        # No cached names or states: every read asks the program.
        self.tree.set_cache_mask(0)

    def __exit__(self, kind, value, traceback):
        if kind is Failure and self.app.poll() is None:
            print("on screen when it failed:")
            for name, w in self.windows().items():
                print("  '%s'%s, focus on %s" % (
                    name, " (active)" if w.getState().contains(self.pyatspi.STATE_ACTIVE) else "",
                    describe(focused(w))))
        self._stop()
        return False

    def _stop(self):
        if self.app:
            self.app.kill()
            self.app.wait()
        if self.xvfb:
            self.xvfb.terminate()
            self.xvfb.wait()
        shutil.rmtree(self.folder, ignore_errors=True)

    def _start_x_server(self):
        # A display number far from the usual ones, so another X server
        # starting at the same moment on this machine is never met.
        for number in random.Random().sample(range(200, 1000), 10):
            read_end, write_end = os.pipe()
            self.xvfb_log = os.path.join(self.folder, "xvfb.log")
            with open(self.xvfb_log, "w") as log:
                self.xvfb = subprocess.Popen(
                    ["Xvfb", ":%d" % number, "-displayfd", str(write_end), "-screen", "0",
                     self.screen + "x24", "-nolisten", "tcp", "-noreset"],
                    pass_fds=(write_end,), stdout=log, stderr=log)
            os.close(write_end)
            with os.fdopen(read_end) as f:
                ready = f.readline().strip()  # written once it takes clients
            if ready:
                return ":" + ready
            self.xvfb.wait()  # that display was taken
        self.xvfb = None
        raise Failure("Xvfb did not start")

    def _wait_x_clients(self):
        # The server runs with -noreset: a client leaving, as this one does,
        # would otherwise reset it under the program connecting next.
        from Xlib import display as xdisplay, error as xerror

        def connects():
            try:
                xdisplay.Display(self.display).close()
                return True
            except (xerror.DisplayError, ConnectionError):
                return False
        wait_until("the X server to take clients", connects, 10)

    def _find_application(self):
        import pyatspi
        if self.app.poll() is not None:
            with open(self.xvfb_log) as log:
                raise Failure("the program ended with status %d; X server %s; its log: %s" % (
                    self.app.returncode, "running" if self.xvfb.poll() is None else
                    "ended with %s" % self.xvfb.returncode, log.read()))
        desktop = pyatspi.Registry.getDesktop(0)
        for k in range(desktop.childCount):
            app = desktop.getChildAtIndex(k)
            try:
                if app is not None and app.get_process_id() == self.app.pid and app.childCount:
                    return app
            except Exception:
                continue  # an application going away meanwhile
        return None

    # ----- windows

    def windows(self):
        """Caption -> accessible object of every top-level window showing."""
        shown = {}
        if self.app.poll() is not None:
            raise Failure("the program ended with status %d" % self.app.returncode)
        for k in range(self.tree.childCount):
            w = self.tree.getChildAtIndex(k)
            try:
                if w is not None and showing(w):
                    shown[w.name] = w
            except Exception:
                continue  # closed meanwhile
        return shown

    def wait_window(self, starts, seconds=10.0):
        """The one showing window whose caption starts with `starts`."""
        def found():
            for name, w in self.windows().items():
                if name.startswith(starts):
                    return w
            return None
        return wait_until("a window '%s...'" % starts, found, seconds)

    def wait_gone(self, window, seconds=10.0):
        name = window.name
        wait_until("'%s' to close" % name, lambda: name not in self.windows(), seconds)

    def x_window(self, caption_start):
        """The X window id of the showing window whose caption starts so."""
        ids = self.xdotool("search", "--onlyvisible", "--name",
                           "^" + re.escape(caption_start)).split()
        if not ids:
            raise Failure("no X window '%s...'" % caption_start)
        return int(ids[0])

    def give_focus(self, caption_start):
        """What a window manager does for a window shown before the program
        asked for the keyboard: gives it the input focus. (There is no window
        manager here; the program activates the windows it opens itself.)"""
        self.xdotool("windowfocus", "--sync", str(self.x_window(caption_start)))

    def close_window(self, caption_start):
        """What a window manager sends when a window's close button is
        pressed (WM_DELETE_WINDOW)."""
        from Xlib import X, display as xdisplay, protocol
        d = xdisplay.Display(self.display)
        try:
            window = d.create_resource_object("window", self.x_window(caption_start))
            protocols = d.intern_atom("WM_PROTOCOLS")
            event = protocol.event.ClientMessage(
                window=window, client_type=protocols,
                data=(32, [d.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
            window.send_event(event, event_mask=X.NoEventMask)
            d.sync()
        finally:
            d.close()

    # ----- keys

    def xdotool(self, *args):
        done = subprocess.run(["xdotool"] + list(args), env=self.env, capture_output=True,
                              text=True, timeout=20)
        if done.returncode != 0:
            raise Failure("xdotool %s: %s" % (" ".join(args), done.stderr.strip()))
        return done.stdout

    def key(self, *keys):
        self.xdotool("key", "--delay", "20", *keys)

    def type(self, text):
        self.xdotool("type", "--delay", "20", text)

    def tab_to(self, window, accept, what, most=60):
        """Presses Tab until the focused control of `window` is one `accept`
        takes, and returns it."""
        def focus_then():
            return focused(window)
        now = focus_then()
        seen = []
        for _ in range(most):
            if now is not None and accept(now):
                return now
            if describe(now) not in seen:
                seen.append(describe(now))
            before = now
            self.key("Tab")
            now = wait_until("the focus to move on from %s" % describe(before),
                             lambda: (lambda f: f if f is not None and not same(f, before)
                                      else None)(focus_then()), 5)
        raise Failure("Tab never reached %s in '%s' (it went to %s)" % (what, window.name,
                                                                        ", ".join(seen)))

    def press(self, window, name):
        """Tabs to the button called `name` and presses it with Space."""
        self.tab_to(window, lambda o: o.name == name, "'%s'" % name)
        self.key("space")


# ----- reading the tree

def showing(o):
    import pyatspi
    return o.getState().contains(pyatspi.STATE_SHOWING)


def focusable(o):
    import pyatspi
    return o.getState().contains(pyatspi.STATE_FOCUSABLE)


def descendants(o):
    """Every object under `o`, depth first."""
    for k in range(o.childCount):
        child = o.getChildAtIndex(k)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def focused(window):
    """The control with the keyboard focus: the deepest object that says it
    has it. A box whose focus goes on to a control inside says so too; the
    current entry of a list says so even while the list has lost the focus,
    so nothing inside a focusable control without the focus counts."""
    import pyatspi

    def deepest(o, depth):
        state = o.getState()
        has = state.contains(pyatspi.STATE_FOCUSED)
        if depth > 0 and not has and state.contains(pyatspi.STATE_FOCUSABLE):
            return None
        best = (depth, o) if has else None
        for k in range(o.childCount):
            child = o.getChildAtIndex(k)
            if child is not None:
                found = deepest(child, depth + 1)
                if found and (best is None or found[0] > best[0]):
                    best = found
        return best

    found = deepest(window, 0)
    return found[1] if found and found[0] > 0 else None


def same(a, b):
    if a is None or b is None:
        return a is b
    return a.path == b.path


def extents(o):
    import pyatspi
    box = o.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def describe(o):
    return "nothing" if o is None else "%s '%s'" % (o.getRoleName(), o.name)
