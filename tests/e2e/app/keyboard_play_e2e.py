#!/usr/bin/python3
"""The real program played with the keyboard alone, as a child who cannot
use a mouse would: a list typed into the list editor, then Word Order put in
order, a word found in Find a Word and a word typed into Cross Words, every
window reached from the menu with Tab and Space. Where the words lie is read
from the screen the way a screen reader reads it (the accessibility tree:
grid squares say their row, column and letter), and so is every result.

Usage: keyboard_play_e2e.py PROGRAM
Exit status 77 when Xvfb, xdotool, D-Bus or python3-pyatspi is missing, but
1 under scripts/test (LEXAROO_REQUIRE_E2E=1), where no test may pass by
skipping.
"""
import os
import re
import sys

sys.dont_write_bytecode = True  # nothing written beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop  # noqa: E402
from desktop import Failure, MENU, wait_until  # noqa: E402

# Each of a different length, so a run of squares in Cross Words tells
# which word goes there.
WORDS = ["sun", "frog", "apple", "garden", "rainbow", "elephant"]
SQUARE = re.compile(r"Row (\d+), column (\d+), (?:letter (.)|empty)$")
# The eight directions a Find a Word line can take: (rows, columns).
DIRECTIONS = [(dr, dc) for dr in (-1, 0, 1) for dc in (-1, 0, 1) if dr or dc]


def active(program, caption):
    """Waits for the window whose caption starts so to be the active one."""
    import pyatspi

    def found():
        for name, w in program.windows().items():
            if name.startswith(caption) and w.getState().contains(pyatspi.STATE_ACTIVE):
                return w
        return None
    return wait_until("'%s' to be the active window" % caption, found, 15)


def labels(window):
    """(name, object) of every showing text label of the window."""
    return [(o.name, o) for o in desktop.descendants(window)
            if o.getRoleName() == "label" and desktop.showing(o)]


def squares(window):
    """(row, column) -> (letter or None, object) of every showing grid square."""
    grid = {}
    for name, o in labels(window):
        m = SQUARE.match(name)
        if m:
            grid[(int(m.group(1)), int(m.group(2)))] = (m.group(3), o)
    return grid


def square_at(o):
    m = SQUARE.match(o.name) if o is not None else None
    return (int(m.group(1)), int(m.group(2))) if m else None


def button(window, name):
    for o in desktop.descendants(window):
        if o.getRoleName() == "push button" and " ".join(o.name.split()) == name:
            return o
    return None


def walk_grid_to(program, window, target):
    """Arrow keys from the focused square to `target` (row, column)."""
    here = square_at(desktop.focused(window))
    if here is None:
        raise Failure("no grid square has the focus in '%s'" % window.name)
    keys = (["Down"] * max(0, target[0] - here[0]) + ["Up"] * max(0, here[0] - target[0])
            + ["Right"] * max(0, target[1] - here[1]) + ["Left"] * max(0, here[1] - target[1]))
    if keys:
        program.key(*keys)
    wait_until("the grid's focus at row %d, column %d" % target,
               lambda: square_at(desktop.focused(window)) == target)


def leave(program, window):
    """Stop and then Exit ("&Stop" becomes "&Exit"), by their shortcut
    letters: back to the menu."""
    if button(window, "Stop") is not None:
        program.key("alt+s")
    wait_until("the round to end in '%s'" % window.name,
               lambda: button(window, "Exit") is not None)
    program.key("alt+e")
    active(program, MENU)


def type_list(program, menu):
    program.press(menu, "List Editor")
    editor = active(program, "List Editor")
    wait_until("the first word box to have the focus",
               lambda: (lambda f: f is not None and f.name == "Word box 1")(desktop.focused(editor)))
    for word in WORDS:
        program.type(word)
        program.key("Return")
    # The words stand in the boxes as typed.
    for k, word in enumerate(WORDS, 1):
        box = next(o for o in desktop.descendants(editor) if o.name == "Word box %d" % k)
        wait_until("'%s' in word box %d" % (word, k),
                   lambda: box.queryText().getText(0, -1) == word)
    program.key("alt+x")
    active(program, MENU)


def play_word_order(program, menu):
    program.press(menu, "Word Order")
    window = active(program, "Word Order")
    x, _, width, _ = desktop.extents(window)
    middle = x + width // 2

    def column(left):
        """The column's word boxes, top to bottom: (name, object, top)."""
        boxes = []
        for name, o in labels(window):
            bx, by, bw, _ = desktop.extents(o)
            if name in WORDS + [""] and (bx + bw // 2 < middle) == left and bw > width // 5:
                boxes.append((name, o, by))
        return sorted(boxes, key=lambda b: b[2])

    unordered = [b[0] for b in column(True)]
    if sorted(unordered) != sorted(WORDS):
        raise Failure("Word Order shows %s, not the list" % unordered)
    for place, word in enumerate(sorted(WORDS)):
        target = next(b for b in column(True) if b[0] == word)
        for _ in range(2 * len(WORDS) + 1):
            now = desktop.focused(window)
            row = next((b for b in column(True) if now is not None and desktop.same(b[1], now)),
                       None)
            if row is not None and desktop.same(row[1], target[1]):
                break
            # Down from outside the column comes to its first word.
            step = "Down" if row is None or row[2] < target[2] else "Up"
            program.key(step)
            wait_until("the focus to move from %s with %s" % (desktop.describe(now), step),
                       lambda: not desktop.same(desktop.focused(window), now))
        else:
            raise Failure("Up and Down never came to '%s'" % word)
        program.key("Return")
        wait_until("'%s' in place %d of the ordered column" % (word, place + 1),
                   lambda: [b[0] for b in column(False)][place] == word)
    # In order: the game is over, and offers a new list.
    wait_until("the ordered column to stay in order and New List to show",
               lambda: [b[0] for b in column(False)] == sorted(WORDS)
               and button(window, "New List") is not None
               and desktop.showing(button(window, "New List")))
    print("Word Order: %s put in order with Up, Down and Enter" % ", ".join(unordered),
          flush=True)
    leave(program, window)


def lines_in(grid, word):
    """Every straight line of squares in `grid` that spells `word`."""
    found = []
    for (row, col) in grid:
        for dr, dc in DIRECTIONS:
            cells = [(row + k * dr, col + k * dc) for k in range(len(word))]
            if all(c in grid and grid[c][0] == word[k] for k, c in enumerate(cells)):
                found.append(cells)
    return found


def play_find_a_word(program, menu):
    program.press(menu, "Find a Word")
    window = active(program, "Find a Word")
    grid = squares(window)
    if len(grid) != 256 or any(letter is None for letter, _ in grid.values()):
        raise Failure("Find a Word shows %d squares, not 16 x 16 letters" % len(grid))
    listed = [name for name, _ in labels(window) if name.lower() in WORDS]
    program.tab_to(window, lambda o: square_at(o) is not None, "the grid")
    for word in listed:
        for cells in lines_in(grid, word.lower()):
            for cell in cells:
                walk_grid_to(program, window, cell)
                program.key("space")
                wait_until("row %d, column %d to be selected" % cell,
                           lambda: grid[cell][1].description.startswith("Selected"))
            program.key("alt+w")  # Check Word
            # Found, its squares say so; else the selection is let go.
            wait_until("Check Word to answer",
                       lambda: not grid[cells[0]][1].description.startswith("Selected"))
            if grid[cells[0]][1].description == "Part of a found word":
                entry = next(o for name, o in labels(window) if name == word)
                wait_until("'%s' in the list to say it was found" % word,
                           lambda: entry.description == "Found")
                for cell in cells:
                    if grid[cell][1].description != "Part of a found word":
                        raise Failure("row %d, column %d of '%s' is not marked found"
                                      % (cell + (word,)))
                print("Find a Word: '%s' found from row %d, column %d to row %d, column %d"
                      % ((word,) + cells[0] + cells[-1]), flush=True)
                leave(program, window)
                return
    raise Failure("no word of the list %s was found in the grid" % listed)


def play_cross_words(program, menu):
    program.press(menu, "Cross Words")
    window = active(program, "Cross Words")
    # Tab comes into the grid on the first unfinished word's first square.
    start = square_at(program.tab_to(window, lambda o: square_at(o) is not None, "the grid"))
    grid = squares(window)
    listed = [name for name, _ in labels(window) if name.lower() in WORDS]

    def run(dr, dc):
        """The squares from the start in one direction, when a word starts there."""
        if (start[0] - dr, start[1] - dc) in grid:
            return []
        cells = [start]
        while (cells[-1][0] + dr, cells[-1][1] + dc) in grid:
            cells.append((cells[-1][0] + dr, cells[-1][1] + dc))
        return cells if len(cells) > 1 else []

    candidates = [(cells, word) for cells in (run(0, 1), run(1, 0)) if cells
                  for word in listed if len(word) == len(cells)]
    if not candidates:
        raise Failure("no word of %s fits the squares from row %d, column %d"
                      % ((listed,) + start))
    cursor = "The next letter goes here"
    program.key("Return")  # selects the word that starts on the square
    wait_until("the cursor on row %d, column %d" % start,
               lambda: grid[start][1].description == cursor)
    cells, word = candidates[0]
    if len(candidates) > 1:
        # An across and a down word start here, with the same letter: where
        # the cursor goes next tells which one was chosen.
        program.type(word[0].lower())
        cells, word = wait_until(
            "the cursor to go on after the first letter",
            lambda: next((c for c in candidates if grid[c[0][1]][1].description == cursor),
                         None))
        program.type(word[1:].lower())
    else:
        program.type(word.lower())
    wait_until("'%s' to stand in its squares" % word,
               lambda: all(SQUARE.match(grid[c][1].name).group(3) == word[k].lower()
                           for k, c in enumerate(cells)))
    entry = next(o for name, o in labels(window) if name == word)
    wait_until("'%s' in the list to say it is complete" % word,
               lambda: entry.description == "Completed")
    print("Cross Words: '%s' typed from row %d, column %d %s" % (
        (word,) + start + ("across" if cells[1][0] == start[0] else "down",)), flush=True)
    leave(program, window)


def main():
    desktop.run_on_private_bus()
    with desktop.Program(sys.argv[1]) as program:
        program.wait_window(MENU, 20)
        program.give_focus(MENU)
        menu = active(program, MENU)
        type_list(program, menu)
        play_word_order(program, menu)
        play_find_a_word(program, menu)
        play_cross_words(program, menu)
    print("PASS: Word Order, Find a Word and Cross Words played with keys alone")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Failure as failure:
        print("FAIL: %s" % failure)
        sys.exit(1)
