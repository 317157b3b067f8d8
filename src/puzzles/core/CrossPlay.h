#pragma once
#include "CrossPuzzle.h"
#include "GridCell.h"

#include <QChar>
#include <QString>
#include <vector>

namespace lexaroo {

// Play on a Cross Words puzzle. The child picks a word by clicking its
// first square and types it; letters already known from crossing words
// count as typed and the cursor skips them. A word typed in full is judged;
// a word typed right, or revealed from the list, becomes known in every
// square it covers. The window paints what each step changed and sounds it.
class CrossPlay {
public:
    // The word being typed: where it lies, where the cursor is, and what is
    // in its squares so far (typed letters and known ones, in order).
    struct ActiveWord {
        int number = 0;   // placed-word number
        int position = 0; // its place in the word list (clueOrder)
        GridCell start;
        int length = 0;
        int rowStep = 0, colStep = 0;
        GridCell cursor;
        int typedCount = 0;
        QString typedText;
    };

    // What Backspace did.
    enum class Erasing {
        NothingTyped,    // the cursor is on the word's first square: refused
        OnlyKnownBefore, // nothing the child typed precedes the cursor: ignored
        Erased,          // the last typed letter is taken back
    };

    // A new puzzle, with no word active.
    void NewPuzzle(CrossPuzzle puzzle);
    const CrossPuzzle& Puzzle() const { return puzzle_; }
    // No word of the list could be placed: there is nothing to play.
    bool Empty() const { return puzzle_.placedCount == 0; }

    bool WordActive() const { return wordActive_; }
    const ActiveWord& Active() const { return active_; }
    GridCell Cursor() const { return active_.cursor; }
    // The letter known on a square (from a word solved or revealed), or 0.
    int KnownLetter(GridCell cell) const { return puzzle_.cellState[cell.row][cell.col]; }

    // Lets go of the active word, if any. Returns its squares that hold no
    // known letter, where typed letters and the cursor mark are to be
    // erased; none when no word was active.
    std::vector<GridCell> Unmark();

    // Makes the first unfinished word (in placement order) that starts on
    // `cell` the active word, with the cursor past the known letters at its
    // start. False, and no word active, when no unfinished word starts there.
    bool Select(GridCell cell);

    // Every square of the active word is typed or known: time to judge it.
    bool Filled() const { return wordActive_ && active_.typedCount == active_.length; }

    // A letter typed on the cursor's square. Unless that filled the word,
    // the cursor moves on past known letters.
    void Type(QChar letter);

    // Backspace: the cursor steps back to the last letter the child typed,
    // over known letters, and that letter is no longer counted.
    Erasing Erase();

    // The typed and known letters spell the active word.
    bool TypedRight() const;

    // The word at list position `position` becomes known in all its squares
    // and is counted off; no word is active afterwards. Returns the word.
    const CrossWord& Complete(int position);
    bool Completed(int position) const { return WordAt(position).completed; }
    // The word shown at a list position (1..placed count).
    const CrossWord& WordAt(int position) const
    {
        return puzzle_.placed[puzzle_.clueOrder[position]];
    }
    int WordsLeft() const { return puzzle_.wordsLeft; }

private:
    void SkipKnownLetters();
    void StepCursor(int direction);
    GridCell CellOf(int k) const;

    CrossPuzzle puzzle_;
    bool wordActive_ = false;
    ActiveWord active_;
};

} // namespace lexaroo
