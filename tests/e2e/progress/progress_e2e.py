#!/usr/bin/python3
"""Progress that survives a killed program, seen by the user and printed.

The real program on a real X server: the list editor gets four words, each
the start of the next ("be", "bee", "beef", "beefy"), so whatever word
Spelling Bee asks for, typing the letters of the longest one spells it.
Three words are spelled; during the fourth the program is killed (SIGKILL).
On the next start, with the same list typed again, the child's progress file
holds exactly the three words (read with SQLite), and the Progress window
shows them as a screen reader reads them (AT-SPI): three words each with one
attempt made, one word New. Print from the Progress window goes to the
default printer, a CUPS PDF queue (print_e2e.sh sets it up), and the page
read back with pdftotext holds the child's name and the list's words.

Usage (under dbus-run-session, inside print_e2e.sh): progress_e2e.py PROGRAM
Exit status 77 when a tool is missing, but 1 under scripts/test
(LEXAROO_REQUIRE_E2E=1), where no test may pass by skipping.
"""
import glob
import os
import re
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

SKIP = 77


def cannot_run(why):
    if os.environ.get("LEXAROO_REQUIRE_E2E") == "1":
        print("FAIL: " + why)
        return 1
    print("SKIP: " + why)
    return SKIP


try:
    from Xlib import X, XK, display as xdisplay, error as xerror
    from Xlib.ext import xtest
except ImportError:
    sys.exit(cannot_run("python3-xlib is not installed"))
try:
    import pyatspi
    from gi.repository import Atspi
except ImportError:
    sys.exit(cannot_run("python3-pyatspi is not installed"))

WORDS = ["be", "bee", "beef", "beefy"]
LONGEST = WORDS[-1]
MENU = "Lexaroo, Version 5.0 - List Name: "
CHILD = "Child"
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
ROW = re.compile(r"^(\S+): (New|Learning|Needs practice|Learned); (.*)$")


class Failed(Exception):
    pass


def wait_until(test, seconds, what):
    """The first true value of test() within `seconds`, else Failed."""
    end = time.monotonic() + seconds
    while True:
        value = test()
        if value:
            return value
        if time.monotonic() > end:
            raise Failed(what)
        time.sleep(0.03)


class Keyboard:
    """Keys pressed as on a real keyboard (XTest), into the window with the
    input focus."""

    def __init__(self, name):
        self.d = xdisplay.Display(name)
        self.root = self.d.screen().root

    def window(self, caption_start):
        def walk(parent, depth):
            try:
                children = parent.query_tree().children
            except xerror.XError:
                return None
            for w in children:
                try:
                    if w.get_attributes().map_state != X.IsViewable:
                        continue
                    name = w.get_wm_name()
                except xerror.XError:
                    continue
                if isinstance(name, bytes):
                    name = name.decode("latin-1")
                if name and name.startswith(caption_start):
                    return w
                if depth < 2:
                    found = walk(w, depth + 1)
                    if found:
                        return found
            return None
        return walk(self.root, 0)

    def focus(self, caption_start):
        w = wait_until(lambda: self.window(caption_start), 10, f"no window '{caption_start}'")
        time.sleep(0.3)  # let the window settle on the screen
        w.set_input_focus(X.RevertToParent, X.CurrentTime)
        self.d.sync()
        time.sleep(0.2)

    def key(self, keysym_name):
        code = self.d.keysym_to_keycode(XK.string_to_keysym(keysym_name))
        xtest.fake_input(self.d, X.KeyPress, code)
        xtest.fake_input(self.d, X.KeyRelease, code)
        self.d.sync()

    def type(self, text):
        for c in text:
            self.key(c)

    def click(self, node):
        """A mouse click in the middle of a control. Unlike a screen
        reader's press, which Qt carries out a moment later, it comes in
        order with the keys after it."""
        x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        xtest.fake_input(self.d, X.MotionNotify, x=x + w // 2, y=y + h // 2)
        xtest.fake_input(self.d, X.ButtonPress, 1)
        xtest.fake_input(self.d, X.ButtonRelease, 1)
        self.d.sync()


class Reader:
    """The program as a screen reader sees it."""

    def app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            a = desktop.getChildAtIndex(i)
            if a is not None and a.name == "Lexaroo":
                # Names change as the program runs; no event loop here keeps
                # a cache up to date, so every look asks the program.
                a.set_cache_mask(Atspi.Cache.NONE)
                a.clear_cache()
                return a
        return None

    def nodes(self, root=None, depth=9):
        root = root or self.app()
        if root is None:
            return
        stack = [(root, 0)]
        while stack:
            node, d = stack.pop()
            yield node
            if d >= depth:
                continue
            try:
                for i in range(node.childCount):
                    child = node.getChildAtIndex(i)
                    if child is not None:
                        stack.append((child, d + 1))
            except Exception:
                continue

    def window(self, caption_start):
        app = self.app()
        if app is None:
            return None
        for i in range(app.childCount):
            w = app.getChildAtIndex(i)
            if w is not None and w.name.startswith(caption_start) and showing(w):
                return w
        return None

    def find(self, window, name, role=None):
        for node in self.nodes(window):
            try:
                if node.name == name and (role is None or node.getRoleName() == role):
                    return node
            except Exception:
                continue
        return None

    def press(self, window, name):
        button = wait_until(lambda: self.find(window, name, "push button"), 10,
                            f"no button '{name}'")
        button.queryAction().doAction(0)


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def start_x_server():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as f:
        number = f.readline().strip()
    if not number:
        xvfb.kill()
        raise Failed("Xvfb did not start")
    return xvfb, ":" + number


def type_list(keys, reader):
    """Opens the list editor from the menu, types the words, closes it."""
    menu = wait_until(lambda: reader.window(MENU), 20, "no menu window")
    reader.press(menu, "List Editor")
    wait_until(lambda: reader.window("List Editor, List Name: "), 10, "the list editor did not open")
    keys.focus("List Editor, List Name: ")
    for word in WORDS:
        keys.type(word)
        keys.key("Return")
    editor = reader.window("List Editor, List Name: ")
    reader.press(editor, "Exit")
    return wait_until(lambda: reader.window(MENU), 10, "the menu did not come back")


def attempts(folder):
    """(word, penalties, made) of every attempt in the child's file."""
    files = [f for f in glob.glob(os.path.join(folder, "*"))
             if not f.endswith(("-wal", "-shm")) and CHILD in os.path.basename(f)
             and os.path.isfile(f)]
    rows = []
    for path in files:
        try:
            with open(path, "rb") as f:
                if not f.read(16).startswith(b"SQLite format 3"):
                    continue
        except OSError:
            continue
        db = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
        try:
            rows += db.execute("SELECT word, penalties, made FROM attempts ORDER BY id").fetchall()
        finally:
            db.close()
    return rows


def next_word_shown(reader, bee):
    button = reader.find(bee, "Next Word", "push button")
    return button is not None and showing(button)


def word_box_shows(reader, bee, letters):
    """The word box (the only label of Spelling Bee with a reading font's
    word in it: the tiles hold one letter each) shows `letters`."""
    for node in reader.nodes(bee):
        try:
            if node.getRoleName() == "label" and node.name == letters and showing(node) \
                    and node.queryComponent().getSize()[0] > 100:
                return True
        except Exception:
            continue
    return False


def spell_a_word(keys, reader, bee):
    """Hears the word, then types the longest word letter by letter until
    the word asked for is made: Next Word then shows. Every letter typed is
    right for any word."""
    # Letters count once the word has been heard.
    keys.click(reader.find(bee, "Say Word", "push button"))
    made = ""
    for letter in LONGEST:
        keys.key(letter)
        made += letter
        # Judged when the word box shows the letters made so far, or when
        # the word was finished before this letter.
        if wait_until(lambda: ("done" if next_word_shown(reader, bee) else None)
                      or ("letter" if word_box_shows(reader, bee, made) else None),
                      10, f"'{made}' was never judged") == "done":
            return
        if made in WORDS:
            # Perhaps the word asked for: its ta-da plays, then Next Word.
            try:
                wait_until(lambda: next_word_shown(reader, bee), 3, "")
                return
            except Failed:
                pass
    raise Failed(f"typing '{LONGEST}' made no word")


def pdf_text(path):
    return subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True,
                          text=True).stdout


def main():
    program = sys.argv[1]
    for tool in ("Xvfb", "pdftotext"):
        if not shutil.which(tool):
            return cannot_run(f"{tool} is not installed")
    if not os.path.exists(BUS_LAUNCHER):
        return cannot_run("at-spi2-core is not installed")
    if os.environ.get("LEXAROO_SOUND_SERVER") != "1":
        return cannot_run("no private sound server (run through scripts/test)")
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        return cannot_run("no session bus (run under dbus-run-session)")
    pdf_dir = os.environ.get("LEXAROO_PDF_DIR")
    if not pdf_dir:
        return cannot_run("no PDF printer (run through print_e2e.sh)")

    started = time.monotonic()
    xvfb, name = start_x_server()
    folder = tempfile.mkdtemp(prefix="lexaroo-progress-")
    procs = []
    app = None
    try:
        shutil.copytree(os.path.dirname(os.path.abspath(program)), folder, dirs_exist_ok=True)
        env = dict(os.environ, DISPLAY=name, QT_SCALE_FACTOR="1",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        env.pop("QT_QPA_PLATFORM", None)
        # In a process group of its own: the accessibility bus and registry
        # it starts end with it.
        procs.append(subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"], env=env,
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                      start_new_session=True))
        exe = os.path.join(folder, os.path.basename(program))
        keys = Keyboard(name)
        reader = Reader()

        # First run: three words made, killed during the fourth.
        app = subprocess.Popen([exe], env=env, cwd=folder)
        menu = type_list(keys, reader)
        reader.press(menu, "Spelling Bee")
        bee = wait_until(lambda: reader.window("Spelling Bee, List Name: "), 10,
                         "Spelling Bee did not open")
        keys.focus("Spelling Bee, List Name: ")
        for n in range(1, 4):
            spell_a_word(keys, reader, bee)
            rows = wait_until(lambda: len(attempts(folder)) == n and attempts(folder), 5,
                              f"word {n} is not in the progress file")
            print(f"word {n} made and kept: {rows[-1]}", flush=True)
            keys.key("Return")  # Next Word, which has the focus
        keys.click(reader.find(bee, "Say Word", "push button"))
        keys.key(LONGEST[0])
        wait_until(lambda: word_box_shows(reader, bee, LONGEST[0]), 10,
                   "the fourth word never started")
        app.send_signal(signal.SIGKILL)
        app.wait()
        app = None

        kept = attempts(folder)
        print(f"in the file after the kill: {kept}")
        if len(kept) != 3 or sorted({w for w, _, _ in kept}) != sorted(w for w, _, _ in kept):
            raise Failed(f"the file holds {kept}, not three different words")
        if any(w not in WORDS or p != 0 or m != 1 for w, p, m in kept):
            raise Failed(f"the file holds {kept}, not three words made with no penalty")

        # Second run: the window shows what the file holds.
        app = subprocess.Popen([exe], env=env, cwd=folder)
        menu = type_list(keys, reader)
        reader.press(menu, "Progress")
        window = wait_until(lambda: reader.window("Progress"), 10, "the Progress window did not open")

        def rows_read():
            found = {}
            for node in reader.nodes(window):
                try:
                    m = ROW.match(node.name)
                except Exception:
                    continue
                if m:
                    found[m.group(1)] = (m.group(2), m.group(3))
            return found if len(found) == len(WORDS) else None
        rows = wait_until(rows_read, 10, "the Progress window does not show the four words")
        for word in WORDS:
            print(f"  {word}: {rows[word][0]}; {rows[word][1]}")
        made = {w for w, _, _ in kept}
        for word in WORDS:
            expected = ("Learning", "last attempts: made") if word in made \
                else ("New", "no attempts yet")
            if rows[word] != expected:
                raise Failed(f"{word} shows {rows[word]}, not {expected}")

        # Print: the printer-ready question, then the page to the PDF queue.
        # cups-pdf names a file by the job's title and number, so a page of
        # an earlier run may have the same name: a new page is a new or a
        # newly written file.
        def pages():
            return {p: os.stat(p).st_mtime_ns for p in glob.glob(os.path.join(pdf_dir, "*.pdf"))}
        before = pages()
        reader.press(window, "Print")
        ask = wait_until(lambda: reader.window("Print"), 10, "no printer-ready question")
        reader.press(ask, "OK")
        pdf = wait_until(lambda: [p for p, t in pages().items()
                                  if before.get(p) != t and os.path.getsize(p) > 0], 30,
                         "no PDF came out of the printer")[0]
        # Read once the writer is done: the text is there in full.
        text = wait_until(lambda: all(w in pdf_text(pdf) for w in WORDS) and pdf_text(pdf), 10,
                          "the printed page never held all the words")
        for wanted in ["Progress of " + CHILD] + WORDS:
            if not re.search(r"\b" + re.escape(wanted) + r"\b", text):
                print(text)
                raise Failed(f"the printed page lacks '{wanted}'")
        print(f"printed page {os.path.basename(pdf)} holds the child and the words")
        print(f"PASS in {time.monotonic() - started:.1f} s")
        return 0
    except Failed as e:
        print(f"FAIL: {e}")
        if os.environ.get("DUMP"):
            for node in Reader().nodes():
                try:
                    print(node.getRoleName(), repr(node.name), node.queryComponent().getSize(), showing(node))
                except Exception as ex:
                    print("?", ex)
        return 1
    finally:
        if app:
            app.kill()
            app.wait()
        for p in procs:
            os.killpg(p.pid, signal.SIGKILL)
            p.wait()
        xvfb.kill()
        xvfb.wait()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
