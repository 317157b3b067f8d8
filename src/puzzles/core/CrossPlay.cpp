/*
 * Tracks play on one Cross Words puzzle: which word is active, where its cursor is, and the
 * letters typed so far. Select starts a word and skips the known letters at its start. Type and
 * Erase move the cursor forward and back over known squares. TypedRight judges a filled word, and
 * Complete writes the word's letters into cellState so that crossing words later see them as
 * known.
 */
#include "CrossPlay.h"

namespace lexaroo {

void CrossPlay::NewPuzzle(CrossPuzzle puzzle)
{
    puzzle_ = std::move(puzzle);
    wordActive_ = false;
    active_ = ActiveWord{};
}

std::vector<GridCell> CrossPlay::Unmark()
{
    std::vector<GridCell> blanks;
    if (!wordActive_)
        return blanks;
    wordActive_ = false;
    // Only squares with no known letter hold typed letters and the cursor mark that need erasing;
    // known squares keep their letter.
    for (int k = 0; k < active_.length; ++k)
        if (KnownLetter(CellOf(k)) == 0)
            blanks.push_back(CellOf(k));
    return blanks;
}

bool CrossPlay::Select(GridCell cell)
{
    wordActive_ = false;
    int number = 0;
    // The loop stops at the first match and skips completed words, so when two words start on one
    // cell, the first unfinished one in placement order is chosen.
    for (int j = 1; j <= puzzle_.placedCount && number == 0; ++j) {
        const CrossWord& word = puzzle_.placed[j];
        if (!word.completed && word.startRow == cell.row && word.startCol == cell.col)
            number = j;
    }
    if (number == 0)
        return false;

    const CrossWord& word = puzzle_.placed[number];
    active_ = ActiveWord{};
    active_.number = number;
    // position is found by scanning clueOrder for this word's number; it stays 0 if the number is
    // not there.
    for (int s = 1; s <= puzzle_.placedCount; ++s)
        if (puzzle_.clueOrder[s] == number)
            active_.position = s;
    active_.start = active_.cursor = cell;
    active_.length = word.length;
    // down and across are each 0 or 1, so a down word steps with rowStep 1 and colStep 0.
    active_.rowStep = word.down;
    active_.colStep = word.across;
    wordActive_ = true;
    // A word whose squares are all already known is filled at once, so Filled is true straight
    // after Select.
    SkipKnownLetters();
    return true;
}

void CrossPlay::Type(QChar letter)
{
    active_.typedText += letter;
    ++active_.typedCount;
    // On the word's last square the cursor stays where it is, so it never leaves the word.
    if (Filled())
        return;
    StepCursor(1);
    SkipKnownLetters();
}

CrossPlay::Erasing CrossPlay::Erase()
{
    if (active_.typedCount == 0)
        return Erasing::NothingTyped;
    bool typedBefore = false;
    // Looks for a square without a known letter among the squares before the cursor, meaning a
    // letter the child actually typed.
    for (int k = 0; k < active_.typedCount; ++k)
        if (KnownLetter(CellOf(k)) == 0)
            typedBefore = true;
    if (!typedBefore)
        return Erasing::OnlyKnownBefore;
    // The cursor never rests on a known letter.
    do {
        // Example: A typed, B known, cursor on square 2 (typedCount 2). The first pass gives count
        // 1 with the cursor on known B, so the loop runs again. The second pass gives count 0 with
        // the cursor on A, which is not known, so the loop stops and A is taken back.
        --active_.typedCount;
        active_.typedText.truncate(active_.typedCount);
        StepCursor(-1);
    } while (KnownLetter(active_.cursor) != 0);
    return Erasing::Erased;
}

bool CrossPlay::TypedRight() const
{
    // typedText holds the known letters as well as the typed ones, so the whole word is compared.
    return active_.typedText == puzzle_.placed[active_.number].text;
}

const CrossWord& CrossPlay::Complete(int position)
{
    // position is a list position, mapped through clueOrder to the placed-word number.
    CrossWord& word = puzzle_.placed[puzzle_.clueOrder[position]];
    word.completed = true;
    // After this, KnownLetter returns these letters, so they are skipped and counted as typed in
    // any crossing word.
    for (int k = 0; k < word.length; ++k)
        puzzle_.cellState[word.startRow + k * word.down][word.startCol + k * word.across] =
            word.text.at(k).unicode();
    --puzzle_.wordsLeft;
    wordActive_ = false;
    return word;
}

// Letters known from crossing words count as typed; the cursor moves past
// them, but never beyond the word's last square.
void CrossPlay::SkipKnownLetters()
{
    // The loop ends once the word is filled, so the cursor never steps past the last square.
    while (KnownLetter(active_.cursor) != 0) {
        ++active_.typedCount;
        active_.typedText += QChar(KnownLetter(active_.cursor));
        if (Filled())
            return;
        StepCursor(1);
    }
}

void CrossPlay::StepCursor(int direction)
{
    active_.cursor.row += direction * active_.rowStep;
    active_.cursor.col += direction * active_.colStep;
}

// Returns the k-th square from the active word's start, counting from 0.
GridCell CrossPlay::CellOf(int k) const
{
    return {active_.start.row + k * active_.rowStep, active_.start.col + k * active_.colStep};
}

} // namespace lexaroo
