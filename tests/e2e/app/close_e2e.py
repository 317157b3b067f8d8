#!/usr/bin/python3
"""The real program on a real X server with the private sound server: an
activity window closed by the window manager (WM_DELETE_WINDOW), at any
moment of its play, ends as Stop does. Round after round an activity is
opened from the menu and closed after a random delay; the menu (or, for a
scored game, its results screen) must come back every time.

Usage: close_e2e.py PROGRAM [ROUNDS] [SEED]
Exit status 77 when Xvfb, python3-xlib or the private sound server is missing,
but 1 under scripts/test (LEXAROO_REQUIRE_E2E=1), where no test may pass by
skipping.
"""
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77


def cannot_run(why):
    """The exit status of a test that cannot run here, saying why."""
    if os.environ.get("LEXAROO_REQUIRE_E2E") == "1":
        print("FAIL: " + why)
        return 1
    print("SKIP: " + why)
    return SKIP


try:
    from Xlib import X, XK, display as xdisplay, error as xerror, protocol
    from Xlib.ext import xtest
except ImportError:
    sys.exit(cannot_run("python3-xlib is not installed"))

MENU = "Lexaroo, Version 5.0 - List Name: "
WORDS = ["apple", "house", "tiger", "melon", "rabbit", "garden"]
# Activity buttons of the menu: caption and top-left corner in twips (the
# buttons are 2295 x 615 twips, 15 twips to a pixel).
ACTIVITIES = {
    "List Review": (2880, 840),
    "Typewriter": (2880, 1560),
    "Spelling Bee": (2880, 2280),
    "Magic Hat": (2880, 3000),
    "Scrambled Word": (2880, 3720),
    "Word Worm": (5280, 840),
    "Alien Return": (5280, 1560),
    "Word Order": (5280, 2280),
    "Find a Word": (5280, 3000),
    "Cross Words": (5280, 3720),
}
LIST_EDITOR = (4080, 120)
# The button that keeps an activity busy pausing, playing or animating, as a
# child pressing it would: its rectangle in the window, in twips (Spell, Flash
# Word, Flash Word, Say Word).
BUSY = {
    "List Review": (0 + 1200, 2760 + 240, 1005, 495),
    "Magic Hat": (4200 + 450, 1560 + 240, 1935, 495),
    "Word Worm": (120 + 600, 1800 + 240, 1935, 495),
    "Spelling Bee": (5160, 1200, 1935, 495),
}
SCORED = {"Spelling Bee", "Magic Hat", "Scrambled Word", "Word Worm", "Alien Return"}
# A close held while the activity pauses, plays or animates is handled as
# soon as that ends; none of them lasts this long.
COME_BACK_SECONDS = 8.0


class Screen:
    def __init__(self, name):
        self.d = xdisplay.Display(name)
        self.root = self.d.screen().root
        self.wm_protocols = self.d.intern_atom("WM_PROTOCOLS")
        self.wm_delete = self.d.intern_atom("WM_DELETE_WINDOW")

    def shown(self):
        """Caption -> window of every top-level window on screen."""
        found = {}
        def walk(parent, depth):
            try:
                children = parent.query_tree().children
            except xerror.XError:
                return
            for w in children:
                try:
                    if w.get_attributes().map_state != X.IsViewable:
                        continue
                    name = w.get_wm_name()
                except xerror.XError:
                    continue  # gone meanwhile
                if isinstance(name, bytes):
                    name = name.decode("latin-1")
                if name:
                    found[name] = w
                elif depth < 2:
                    walk(w, depth + 1)
        walk(self.root, 0)
        return found

    def wait_for(self, test, seconds):
        """The first (caption, window) on screen that `test` accepts."""
        end = time.monotonic() + seconds
        while True:
            for name, w in self.shown().items():
                if test(name):
                    return name, w
            if time.monotonic() > end:
                return None, None
            time.sleep(0.02)

    def click(self, window, x, y):
        pos = self.root.translate_coords(window, x, y)
        xtest.fake_input(self.d, X.MotionNotify, x=pos.x, y=pos.y)
        xtest.fake_input(self.d, X.ButtonPress, 1)
        xtest.fake_input(self.d, X.ButtonRelease, 1)
        self.d.sync()

    def click_twips(self, window, left, top, width=2295, height=615):
        self.click(window, (left + width // 2) // 15, (top + height // 2) // 15)

    def key(self, keysym_name):
        code = self.d.keysym_to_keycode(XK.string_to_keysym(keysym_name))
        xtest.fake_input(self.d, X.KeyPress, code)
        xtest.fake_input(self.d, X.KeyRelease, code)
        self.d.sync()

    def chord(self, modifier, keysym_name):
        mod = self.d.keysym_to_keycode(XK.string_to_keysym(modifier))
        xtest.fake_input(self.d, X.KeyPress, mod)
        self.key(keysym_name)
        xtest.fake_input(self.d, X.KeyRelease, mod)
        self.d.sync()

    def type(self, text):
        for c in text:
            if c.isupper():
                self.chord("Shift_L", c.lower())
            else:
                self.key(c)

    def focus(self, window):
        window.set_input_focus(X.RevertToParent, X.CurrentTime)
        self.d.sync()

    def close(self, window):
        """What a window manager sends when the window's close button is pressed."""
        event = protocol.event.ClientMessage(
            window=window, client_type=self.wm_protocols,
            data=(32, [self.wm_delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(event, event_mask=X.NoEventMask)
        self.d.sync()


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
        raise RuntimeError("Xvfb did not start")
    return xvfb, ":" + number


def load_list(screen, menu):
    """Types the words into the list editor and closes it."""
    screen.click_twips(menu, *LIST_EDITOR)
    name, editor = screen.wait_for(lambda n: n.startswith("List Editor, List Name: "), 10)
    if not editor:
        raise RuntimeError("the list editor did not open")
    time.sleep(0.3)
    screen.focus(editor)
    for word in WORDS:
        screen.type(word)
        screen.key("Return")
    screen.close(editor)
    name, menu = screen.wait_for(lambda n: n.startswith(MENU), 10)
    if not menu:
        raise RuntimeError("the menu did not come back after the list editor")
    return menu


def main():
    program = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 50
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 20240
    if not shutil.which("Xvfb"):
        return cannot_run("Xvfb is not installed")
    if os.environ.get("LEXAROO_SOUND_SERVER") != "1":
        return cannot_run("no private sound server (run through scripts/test)")

    xvfb, name = start_x_server()
    app = None
    # A program folder of our own, so nothing the program writes lands in
    # the build tree.
    folder = tempfile.mkdtemp(prefix="lexaroo-close-")
    try:
        shutil.copytree(os.path.dirname(os.path.abspath(program)), folder, dirs_exist_ok=True)
        env = dict(os.environ, DISPLAY=name)
        env.pop("QT_QPA_PLATFORM", None)
        # Clicks are placed by the designed geometry: windows at 100 %.
        env["QT_SCALE_FACTOR"] = "1"
        app = subprocess.Popen([os.path.join(folder, os.path.basename(program))], env=env,
                               cwd=folder)
        screen = Screen(name)
        _, menu = screen.wait_for(lambda n: n.startswith(MENU), 20)
        if not menu:
            print("FAIL: no menu window")
            return 1
        menu = load_list(screen, menu)

        rng = random.Random(seed)
        titles = sorted(ACTIVITIES)
        for r in range(1, rounds + 1):
            title = titles[(r - 1) % len(titles)]
            delay = rng.uniform(0.3, 4.0)
            screen.click_twips(menu, *ACTIVITIES[title])
            # The caption gets the list's name as the window settles.
            _, window = screen.wait_for(
                lambda n: n == title or n.startswith(title + ", List Name: "), 10)
            if not window:
                print(f"FAIL: round {r}: {title} did not open")
                return 1
            busy = BUSY.get(title)
            end = time.monotonic() + delay
            if busy:
                # Pressed once: the close then often comes while the window
                # pauses, plays or animates, and is held until that ends.
                time.sleep(0.2)
                screen.click_twips(window, *busy)
            time.sleep(max(0.0, end - time.monotonic()))
            screen.close(window)
            results = title + " Results, Word List: "
            back, shown = screen.wait_for(
                lambda n: n.startswith(MENU) or n.startswith(results), COME_BACK_SECONDS)
            if back and back.startswith(results):
                if title not in SCORED:
                    print(f"FAIL: round {r}: {title} opened a results screen")
                    return 1
                time.sleep(0.2)
                screen.focus(shown)
                screen.key("Return")  # OK, the results screen's default button
                back, shown = screen.wait_for(lambda n: n.startswith(MENU), COME_BACK_SECONDS)
            elif back and title in SCORED:
                print(f"FAIL: round {r}: {title} came back without its results screen")
                return 1
            print(f"round {r:2}: {title:<14} closed after {delay:.2f} s: {'ok' if back else 'LOST'}",
                  flush=True)
            if not back:
                print(f"  on screen: {sorted(screen.shown())}")
                print(f"FAIL: round {r}: the close request to {title} after {delay:.2f} s was lost")
                return 1
            menu = shown
        print(f"PASS: {rounds} close requests, none lost")
        return 0
    finally:
        if app:
            app.kill()
            app.wait()
        xvfb.kill()
        xvfb.wait()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
