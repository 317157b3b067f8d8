#!/usr/bin/python3
"""The installed program as a user meets it, run by package_e2e.sh as a
fresh user with a sound server of their own: `lexaroo` from the PATH on a
private X server. Two starts:

  record: load the built-in list the chooser offers, keep its first word,
          record it (the sound server's microphone is a 440 Hz tone), give
          Spelling Bee that word, keep the options, exit.
  replay: load the same built-in list again, keep its first word and hear
          Spelling Bee's Say Word play the recording made at the first start.

Usage: package_user.py record|replay BUILT_IN_LIST_FILE
Prints PASS or FAIL lines; exit status 0 only when every step passed.
"""
import math
import os
import shutil
import subprocess
import sys
import tempfile
import time
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from close_e2e import MENU, Screen, start_x_server  # noqa: E402

# Places in the windows, in twips (15 to a pixel at 100 %).
LIST_EDITOR = (4080, 120, 2295, 615)           # menu
EDITOR_LABEL_LEFT, EDITOR_LABEL_TOP = 6540, 660  # editor: Label1(k), 660 apart
EDITOR_LABEL_SIZE = (1455, 315)
BUILT_IN, RECORD_LIST = 2, 5
SECOND_BOX = (600, 480, 2175, 375)              # editor: txtWord(2)
RECORD_STOP = (6000, 1080, 600, 600)            # recorder: cmdRecord, then cmdStop there
SPELLING_BEE = (2880, 2280, 2295, 615)          # menu
SAY_WORD = (5160, 1200, 1935, 495)              # Spelling Bee
# The built-in chooser opens on the settings' choice: grade 4, list 1, lower
# case unless a saved choice says otherwise.
GRADE, LIST = 4, 1
RECORD_LENGTH = 2000
FIELD = 15


def first_word(built_in_file):
    with open(built_in_file, "rb") as f:
        f.seek((GRADE * 10 + LIST - 1) * 21 * FIELD + FIELD)
        return f.read(FIELD).split(b" ")[0].decode("latin-1").lower()


def tone_windows(path, frequency=440.0, window=0.05):
    """How many 50 ms windows of a capture hold mostly the given tone."""
    with wave.open(path, "rb") as w:
        rate, width, channels = w.getframerate(), w.getsampwidth(), w.getnchannels()
        data = w.readframes(w.getnframes())
    if width != 2:
        return 0
    samples = [int.from_bytes(data[i:i + 2], "little", signed=True)
               for i in range(0, len(data) - 1, 2 * channels)]
    n = int(rate * window)
    coeff = 2 * math.cos(2 * math.pi * frequency / rate)
    count = 0
    for start in range(0, len(samples) - n, n):
        chunk = samples[start:start + n]
        energy = sum(x * x for x in chunk)
        if energy < n * 100 * 100:  # silence
            continue
        s1 = s2 = 0.0
        for x in chunk:
            s1, s2 = x + coeff * s1 - s2, s1
        power = (s1 * s1 + s2 * s2 - coeff * s1 * s2) * 2 / n
        if power > 0.5 * energy:
            count += 1
    return count


class Run:
    def __init__(self, screen, app):
        self.screen, self.app = screen, app

    def wait(self, test, what, seconds=10):
        name, window = self.screen.wait_for(test, seconds)
        if not window:
            raise RuntimeError(f"{what} did not show; on screen: {sorted(self.screen.shown())}")
        time.sleep(0.3)
        return window

    def wait_sized(self, caption, width_twips, what, seconds=10):
        """The window of that caption and width (a message box may share the caption)."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            window = self.screen.shown().get(caption)
            try:
                if window and abs(window.get_geometry().width - width_twips // 15) <= 2:
                    time.sleep(0.3)
                    return window
            except Exception:
                pass  # gone meanwhile
            time.sleep(0.05)
        raise RuntimeError(f"{what} did not show; on screen: {sorted(self.screen.shown())}")

    def answer(self, caption, key):
        """Answers the message box of that caption with a key, once it shows."""
        # The program gives the box the keyboard focus as it opens; a moment
        # more lets it settle under load.
        self.wait(lambda n: n == caption, f"the message box \"{caption}\"")
        time.sleep(0.5)
        self.screen.key(key)

    def menu(self):
        return self.wait(lambda n: n.startswith(MENU), "the menu", 20)

    def editor(self):
        return self.wait(lambda n: n.startswith("List Editor, List Name: "), "the list editor")

    def click(self, window, place):
        self.screen.click_twips(window, *place)

    def label(self, window, k):
        self.click(window, (EDITOR_LABEL_LEFT, EDITOR_LABEL_TOP + 660 * k) + EDITOR_LABEL_SIZE)

    def load_first_word(self, menu):
        """The chooser's built-in list, cut down to its first word."""
        self.click(menu, LIST_EDITOR)
        editor = self.editor()
        self.label(editor, BUILT_IN)
        chooser = self.wait(lambda n: n == "Built-In List Options", "the built-in chooser")
        self.screen.focus(chooser)
        self.screen.key("Return")
        self.wait(lambda n: n == f"List Editor, List Name: G{GRADE}LIST{LIST}", "the built-in list")
        self.click(editor, SECOND_BOX)
        # Emptied key by key: the boxes take no control characters.
        for _ in range(19):
            self.screen.key("End")
            for _ in range(FIELD):
                self.screen.key("BackSpace")
            self.screen.key("Return")
        return editor

    def record_first_word(self, editor):
        self.label(editor, RECORD_LIST)
        # The list was changed and not saved: the editor advises saving first,
        # in a message box of the recorder's caption that comes before it.
        self.answer("Record Word List", "y")
        recorder = self.wait_sized("Record Word List", 6720, "the recorder")
        self.click(recorder, RECORD_STOP)
        time.sleep(RECORD_LENGTH / 1000)
        self.click(recorder, RECORD_STOP)
        time.sleep(RECORD_LENGTH / 1000 + 1.0)  # played back at once
        self.screen.close(recorder)
        # The editor takes no close while its recorder is still open.
        end = time.monotonic() + 10
        while "Record Word List" in self.screen.shown():
            if time.monotonic() > end:
                raise RuntimeError("the recorder did not close")
            time.sleep(0.05)
        time.sleep(0.3)

    def keep_options(self, menu):
        self.screen.focus(menu)
        self.screen.chord("Alt_L", "o")
        options = self.wait(lambda n: n.startswith("Options"), "the options window")
        self.screen.focus(options)
        self.screen.key("Return")
        time.sleep(0.5)

    def spelling_bee(self, menu, word, capture_path):
        self.click(menu, SPELLING_BEE)
        bee = self.wait(lambda n: n.startswith("Spelling Bee"), "Spelling Bee")
        time.sleep(1.0)
        capture = subprocess.Popen(
            ["parec", "-d", "out.monitor", "--channels=1", "--rate=44100", "--format=s16le",
             "--file-format=wav", "--latency-msec=100", capture_path])
        time.sleep(1.0)
        self.click(bee, SAY_WORD)
        time.sleep(RECORD_LENGTH / 1000 + 1.0)
        capture.terminate()
        capture.wait()
        self.screen.focus(bee)
        self.screen.type(word)
        time.sleep(1.0)
        self.screen.close(bee)
        back, shown = self.screen.wait_for(
            lambda n: n.startswith(MENU) or n.startswith("Spelling Bee Results"), 10)
        if back and back.startswith("Spelling Bee Results"):
            time.sleep(0.3)
            self.screen.focus(shown)
            self.screen.key("Return")
        return self.menu()

    def exit(self, menu):
        self.screen.close(menu)
        self.answer("Exit Lexaroo", "y")  # the list was not saved: leave all the same
        try:
            self.app.wait(10)
        except subprocess.TimeoutExpired:
            raise RuntimeError(f"the program did not end; on screen: {sorted(self.screen.shown())}")


def main():
    step, built_in = sys.argv[1], sys.argv[2]
    word = first_word(built_in)
    xvfb, display = start_x_server()
    app = None
    work = tempfile.mkdtemp(prefix="lexaroo-user-")
    failures = []
    try:
        env = dict(os.environ, DISPLAY=display, QT_SCALE_FACTOR="1")
        env.pop("QT_QPA_PLATFORM", None)
        program = shutil.which("lexaroo")
        if not program:
            print("FAIL: lexaroo is not on the PATH")
            return 1
        app = subprocess.Popen([program], env=env, cwd=work)
        run = Run(Screen(display), app)
        menu = run.menu()
        editor = run.load_first_word(menu)
        if step == "record":
            run.record_first_word(editor)
        run.screen.close(editor)
        menu = run.menu()
        if step == "record":
            run.keep_options(menu)
        capture = os.path.join(work, "heard.wav")
        menu = run.spelling_bee(menu, word, capture)
        heard = tone_windows(capture)
        print(f"{step}: Say Word of \"{word}\": {heard} windows of 50 ms at 440 Hz")
        if heard < 10:
            failures.append(f"{step}: Say Word did not play the 440 Hz recording of \"{word}\"")
        run.exit(menu)
        app = None
    except Exception as e:  # a window gone, a step that did not happen
        failures.append(f"{step}: {type(e).__name__}: {e}")
    finally:
        if app:
            app.kill()
            app.wait()
        xvfb.kill()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)
    for f in failures:
        print("FAIL: " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
