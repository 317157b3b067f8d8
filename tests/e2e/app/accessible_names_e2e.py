#!/usr/bin/python3
"""Every window of the real program, as a screen reader meets it: each
control that can take the keyboard focus has a name to say. The windows are
opened from the menu with key presses, one after another, and the
accessibility tree of each is walked; the test fails listing every
focusable control without a name.

Usage: accessible_names_e2e.py PROGRAM
Exit status 77 when Xvfb, xdotool, D-Bus or python3-pyatspi is missing, but
1 under scripts/test (LEXAROO_REQUIRE_E2E=1), where no test may pass by
skipping.
"""
import os
import sys

sys.dont_write_bytecode = True  # nothing written beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop  # noqa: E402
from desktop import Failure, MENU  # noqa: E402


def key(keys):
    """A step that presses keys in the active window: a letter tried in a
    game, or a button's shortcut where Space is no press (a scored game
    takes Space as a key typed in play)."""
    return ("key", keys)


# Every window to check: the start of its caption, and the steps from the
# menu that bring it up (a button's name is Tabbed to and pressed with
# Space, or a key). Afterwards the windows are closed as a window manager
# closes them, down to the menu again.
WINDOWS = [
    ("Lexaroo, Version 5.0", []),
    ("Lexaroo Help", ["Help"]),
    ("Options", ["Options"]),
    ("Progress", ["Progress"]),
    ("List Editor", ["List Editor"]),
    # The chooser closed by the window manager counts as OK: the list it
    # shows is loaded, and the windows after it have that list to play.
    ("Built-In List Options", ["List Editor", "Built-In List"]),
    ("Record Word List", ["List Editor", "Record List"]),
    ("List Review", ["List Review"]),
    ("Typewriter", ["Typewriter"]),
    ("Spelling Bee", ["Spelling Bee"]),
    ("Magic Hat", ["Magic Hat"]),
    ("Scrambled Word", ["Scrambled Word"]),
    ("Word Worm", ["Word Worm"]),
    ("Alien Return", ["Alien Return"]),
    ("Word Order", ["Word Order"]),
    ("Find a Word", ["Find a Word"]),
    ("Cross Words", ["Cross Words"]),
    # A scored game stopped after a letter tried on its first word.
    ("Alien Return Results", ["Alien Return", key("q"), key("alt+s")]),
]


def active_window(program):
    import pyatspi
    for w in program.windows().values():
        if w.getState().contains(pyatspi.STATE_ACTIVE):
            return w
    return None


def wait_active(program, what, test=lambda w: True, seconds=10.0):
    return desktop.wait_until(
        what, lambda: (lambda w: w if w is not None and test(w) else None)(active_window(program)),
        seconds)


def open_window(program, steps):
    """Runs the steps in the active window, each once the last has taken
    effect (the window it was taken in is no longer the active one)."""
    for step in steps:
        window = wait_active(program, "an active window before '%s'" % (step,))
        if isinstance(step, tuple):
            program.key(step[1])
            if step[1].startswith("alt+"):
                wait_active(program, "'%s' to take effect in '%s'" % (step[1], window.name),
                            lambda w, before=window: not desktop.same(w, before))
            continue
        program.press(window, step)
        wait_active(program, "'%s' to take effect in '%s'" % (step, window.name),
                    lambda w, before=window: not desktop.same(w, before))


def nameless_controls(window):
    """Each focusable object under `window` without a name, described."""
    found = []
    checked = 0
    for o in desktop.descendants(window):
        if not desktop.focusable(o):
            continue
        checked += 1
        if not o.name.strip():
            x, y, w, h = desktop.extents(o)
            parent = o.parent
            found.append("%s at %d,%d %dx%d in %s%s" % (
                o.getRoleName(), x, y, w, h, desktop.describe(parent),
                "" if desktop.showing(o) else " (hidden)"))
    return checked, found


def back_to_menu(program):
    """Closes the active window until the menu is active again."""
    for _ in range(6):
        window = wait_active(program, "an active window", seconds=5)
        if window.name.startswith(MENU):
            return
        program.close_window(window.name)
        program.wait_gone(window)
        # With no window manager, a window closed hands the keyboard to no
        # one unless the program gives it on: then it goes, as a window
        # manager would give it, to the window left under it (the menu is
        # under every other).
        try:
            wait_active(program, "a window to take the keyboard", seconds=1)
        except Failure:
            left = sorted(program.windows(), key=lambda n: n.startswith(MENU))
            if left:
                program.give_focus(left[0])
    raise Failure("the menu did not come back")


def main():
    desktop.run_on_private_bus()
    program_path = sys.argv[1]
    with desktop.Program(program_path) as program:
        program.wait_window(MENU, 20)
        program.give_focus(MENU)
        wait_active(program, "the menu to be active", lambda w: w.name.startswith(MENU))

        failures = []
        for caption, steps in WINDOWS:
            open_window(program, steps)
            window = wait_active(program, "'%s' to open" % caption,
                                 lambda w: w.name.startswith(caption))
            checked, nameless = nameless_controls(window)
            print("%-22s %3d focusable controls, %d without a name" % (caption, checked,
                                                                      len(nameless)), flush=True)
            for n in nameless:
                print("    without a name: " + n)
            failures += ["%s: %s" % (caption, n) for n in nameless]
            back_to_menu(program)
        if failures:
            print("FAIL: %d focusable controls without a name" % len(failures))
            return 1
        print("PASS: every focusable control in %d windows has a name" % len(WINDOWS))
        return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Failure as failure:
        print("FAIL: %s" % failure)
        sys.exit(1)
