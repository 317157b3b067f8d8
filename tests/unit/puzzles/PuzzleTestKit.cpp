/*
 * Shared helpers for the puzzle tests: word lists for property runs, and text dumps of Cross Words
 * and Find puzzles for golden files and failure messages. A seed search finds a puzzle that places
 * every word, and lookups map a word's text to its number, list position and squares. Each lookup
 * scans the placed entries 1 through placedCount and returns 0, or an empty list, when the word is
 * absent.
 */
#include "PuzzleTestKit.h"

#include <stdexcept>

namespace lexaroo::testing {

// Tests reach some lists by index, so the order matters: index 2 must stay the thirty-word list.
std::vector<NamedList> PropertyLists()
{
    return {
        {"one word", {"garden"}},
        // Every word shares letters with the others, so more than 15 can interlock.
        {"interlocking",
         {"seat", "east", "tease", "state", "taste", "eats", "test", "set", "tea", "ate", "sea",
          "nest", "tent", "stone", "notes", "tones", "onset", "sent", "ten", "net", "toast",
          "treat", "sister", "teeth"}},
        {"thirty",
         {"apple", "banana", "cherry", "dragon", "eagle", "forest", "garden", "harbor", "island",
          "jungle", "kitten", "lemon", "market", "needle", "orange", "pencil", "quiet", "rabbit",
          "silver", "turtle", "umbrella", "violin", "window", "yellow", "zebra", "basket",
          "candle", "doctor", "finger", "hammer"}},
        {"no shared letter", {"cat", "dog", "fix", "hum", "by", "wren"}},
        {"duplicates", {"cat", "cat", "act", "cat", "tack", "act"}},
        {"lower and mixed case", {"Cat", "TAP", "pen", "Apple", "tAble", "nap"}},
        {"15 and 16 letters",
         {"troubleshooting", "extraordinarily", "misunderstanding", "characterization", "tin",
          "red", "sun"}},
        {"longer than 16", {"counterproductive", "incomprehensibilities", "cat", "tack", "act"}},
        // Short words crossed at every letter: a longer word could swallow one.
        {"short words", {"at", "ba", "to", "hat", "cat", "bat", "tab", "oat"}},
        {"one and two letters", {"a", "I", "at", "it", "in", "tin", "sat", "ant", "a", "tan"}},
        {"apostrophes and hyphens", {"don't", "can't", "x-ray", "it's", "top", "yo-yo"}},
    };
}

CrossGrid CrossLetters(const CrossPuzzle& puzzle)
{
    // Zero-initialised, so a square under no word reads 0, which DescribeCross prints as '?'.
    CrossGrid letters{};
    for (int k = 1; k <= puzzle.placedCount; ++k)
        PlaceCrossWord(puzzle.placed[k], letters);
    return letters;
}

namespace {

// Gives "across" when the flag is set, otherwise "down".
QString Direction(bool across)
{
    return across ? QStringLiteral("across") : QStringLiteral("down");
}

} // namespace

QString DescribeCross(const CrossPuzzle& puzzle, int draws)
{
    QStringList lines;
    // The caller supplies the draw count, so a dump also records how many random draws the build
    // took.
    lines << QStringLiteral("draws %1").arg(draws);
    lines << QStringLiteral("placed %1, words left %2").arg(puzzle.placedCount).arg(puzzle.wordsLeft);
    for (int k = 1; k <= puzzle.placedCount; ++k) {
        const CrossWord& w = puzzle.placed[k];
        // The two-argument arg fills %2 and %3 with text and direction, then %4 and %5 take row
        // and column, so a line reads like "3 CAT across 2 5".
        lines << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(k)
                     .arg(w.text, Direction(w.across == 1))
                     .arg(w.startRow)
                     .arg(w.startCol);
    }
    QStringList order;
    for (int s = 1; s <= puzzle.placedCount; ++s)
        order << QString::number(puzzle.clueOrder[s]);
    // trimmed drops the trailing space when no word is placed, leaving just "clueOrder".
    lines << QStringLiteral("clueOrder %1").arg(order.join(QLatin1Char(' '))).trimmed();
    lines << QStringLiteral("grid");
    const CrossGrid letters = CrossLetters(puzzle);
    for (int r = 1; r <= kCrossSize; ++r) {
        QString row;
        for (int c = 1; c <= kCrossSize; ++c) {
            // kCrossOutside marks squares outside the puzzle; any other nonzero state is shown as
            // '!'.
            const int state = puzzle.cellState[r][c];
            if (state == kCrossOutside)
                row += QLatin1Char('.');
            else if (state != 0)
                row += QLatin1Char('!'); // construction leaves only 0 and 99
            else if (letters[r][c] == 0)
                row += QLatin1Char('?'); // a blank square under no word
            else
                row += QChar(letters[r][c]);
        }
        lines << row;
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Uses the same layout as DescribeCross without the clue order. The direction is read from
// colStep, and each grid square is printed as stored.
QString DescribeFind(const FindPuzzle& puzzle, int draws)
{
    QStringList lines;
    lines << QStringLiteral("draws %1").arg(draws);
    lines << QStringLiteral("placed %1, words remaining %2").arg(puzzle.placedCount).arg(puzzle.wordsLeft);
    for (int k = 1; k <= puzzle.placedCount; ++k) {
        const FindSlot& s = puzzle.hidden[k];
        lines << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(k)
                     .arg(s.text, Direction(s.colStep == 1))
                     .arg(s.startRow)
                     .arg(s.startCol);
    }
    lines << QStringLiteral("grid");
    for (int r = 1; r <= kFindSize; ++r) {
        QString row;
        for (int c = 1; c <= kFindSize; ++c)
            row += puzzle.grid[r][c];
        lines << row;
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

CrossPuzzle CrossWithEveryWord(const QStringList& words)
{
    // Seeds are tried from 1 upward, so the same list always gives the same puzzle. placedCount is
    // compared with the full list size, so a list holding a word the builder leaves out on every
    // seed throws after 4999 tries.
    for (std::uint32_t seed = 1; seed < 5000; ++seed) {
        MtRandom random(seed);
        CrossPuzzle puzzle = BuildCrossPuzzle(random, words);
        if (puzzle.placedCount == words.size())
            return puzzle;
    }
    throw std::runtime_error("no seed places every word");
}

FindPuzzle FindWithEveryWord(const QStringList& words)
{
    for (std::uint32_t seed = 1; seed < 5000; ++seed) {
        MtRandom random(seed);
        FindPuzzle puzzle = BuildPuzzle(random, words);
        // As for Cross Words, this takes the first seed that hides every word, counted against the
        // raw list size.
        if (puzzle.placedCount == words.size())
            return puzzle;
    }
    throw std::runtime_error("no seed hides every word");
}

int CrossNumber(const CrossPuzzle& puzzle, const QString& text)
{
    // The first placed word with exactly this text wins; placed words are stored in upper case.
    for (int k = 1; k <= puzzle.placedCount; ++k)
        if (puzzle.placed[k].text == text)
            return k;
    return 0;
}

int CrossPosition(const CrossPuzzle& puzzle, const QString& text)
{
    // Walks the clue order and returns the position s whose entry names the word, not the word's
    // own number.
    for (int s = 1; s <= puzzle.placedCount; ++s)
        if (puzzle.placed[puzzle.clueOrder[s]].text == text)
            return s;
    return 0;
}

std::vector<GridCell> CrossCells(const CrossPuzzle& puzzle, const QString& text)
{
    std::vector<GridCell> cells;
    // A word that is not placed gives number 0, and so an empty list.
    if (const int k = CrossNumber(puzzle, text)) {
        const CrossWord& w = puzzle.placed[k];
        // across and down act as 0 or 1 step multipliers: across from (3, 4) with length 3 gives
        // (3, 4), (3, 5), (3, 6).
        for (int i = 0; i < w.length; ++i)
            cells.push_back({w.startRow + i * w.down, w.startCol + i * w.across});
    }
    return cells;
}

int FindSlotOf(const FindPuzzle& puzzle, const QString& text)
{
    // Slot numbers run from 1 to placedCount; 0 means the word is not hidden.
    for (int k = 1; k <= puzzle.placedCount; ++k)
        if (puzzle.hidden[k].text == text)
            return k;
    return 0;
}

std::vector<GridCell> FindCells(const FindSlot& slot)
{
    std::vector<GridCell> cells;
    // Example: DOG down from (5, 2), with steps (1, 0), gives (5, 2), (6, 2), (7, 2), in reading
    // order.
    for (int i = 0; i < slot.text.size(); ++i)
        cells.push_back({slot.startRow + i * slot.rowStep, slot.startCol + i * slot.colStep});
    return cells;
}

} // namespace lexaroo::testing
