/*
 * Tests the play state of a crossword: choosing a word by its first square, typing, erasing,
 * letting go of a word, completing words and starting a new puzzle. The helpers build a play on a
 * puzzle where each listed word is placed, type a string one character at a time, and read back
 * the active word's typed text, the cursor's index within the word and whether the word is filled.
 * Most tests follow one order of calls: NewPuzzle, then an optional Complete to make a word's
 * letters known, then Select on a word's first cell, then Type. After that they call Erase, Unmark
 * or Complete and check the result. Letters of completed words count as known and show up in the
 * typed text of any word that crosses them.
 */
#include "CrossPlay.h"
#include "PuzzleTestKit.h"

#include <gtest/gtest.h>

using namespace lexaroo;
using namespace lexaroo::testing;

namespace {

// Two words that share one letter, so their crossing is known whichever is
// placed first: TUB starts on CAT's T, PAY crosses CAT's A in its middle,
// HOT ends on CAT's T, and A lies wholly on CAT's A.
struct Pair {
    const char* name;
    QStringList words;
};

// A play on a puzzle of `words`, each of whose words is placed.
CrossPlay PlayOn(const QStringList& words)
{
    CrossPlay play;
    // CrossWithEveryWord comes from the test kit; straight after NewPuzzle no word is active, as
    // the last tests check.
    play.NewPuzzle(CrossWithEveryWord(words));
    return play;
}

// Types each character of `letters` on the active word.
void TypeAll(CrossPlay& play, const QString& letters)
{
    // Type is called once for each character, so any known squares passed over are skipped by the
    // play itself, not by this helper.
    for (const QChar c : letters)
        play.Type(c);
}

// What the active word holds: its typed text and the index of the cursor's
// square in the word.
struct Progress {
    // The active word's text as the play holds it, known letters included.
    QString typed;
    // Index of the cursor's cell among the word's cells, or -1 when the cursor is on none of them.
    int cursorAt;
    // The play's Filled(), read while this word is active.
    bool filled;
};

Progress ProgressOf(const CrossPlay& play, const QString& word)
{
    // The cursor's index is found by comparing the cursor with each of the word's cells.
    const std::vector<GridCell> cells = CrossCells(play.Puzzle(), word);
    int at = -1;
    for (int i = 0; i < static_cast<int>(cells.size()); ++i)
        if (cells[i] == play.Cursor())
            at = i;
    // Checked on every read, so a case where the count and the text disagree fails here even if
    // its own expectations pass.
    EXPECT_EQ(play.Active().typedCount, play.Active().typedText.size());
    return {play.Active().typedText, at, play.Filled()};
}

} // namespace

TEST(CrossPlay, ChoosingAWordSkipsTheKnownLettersAtItsStart)
{
    struct Case {
        const char* name;
        QStringList words;
        const char* revealed; // a word made known first, or null
        const char* chosen;
        Progress after;
    };
    // With CAT known, TUB starts on CAT's T, so choosing TUB puts T in its text and the cursor on
    // U, at index 1. PAY's known A is in its middle, not at its start, so nothing is skipped. The
    // one-letter word A is wholly known, so choosing it fills it at once and the cursor stays at
    // index 0.
    const Case cases[] = {
        {"nothing known", {"cat", "tub"}, nullptr, "TUB", {"", 0, false}},
        {"first letter known", {"cat", "tub"}, "CAT", "TUB", {"T", 1, false}},
        {"only a middle letter known", {"cat", "pay"}, "CAT", "PAY", {"", 0, false}},
        {"every letter known", {"cat", "a"}, "CAT", "A", {"A", 0, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CrossPlay play = PlayOn(c.words);
        // Completing CAT before the choice makes its letters known, which is what the cases vary.
        if (c.revealed)
            play.Complete(CrossPosition(play.Puzzle(), c.revealed));
        const QString chosen = QString::fromLatin1(c.chosen);
        // Select returns whether the square made a word active.
        ASSERT_TRUE(play.Select(CrossCells(play.Puzzle(), chosen)[0]));
        ASSERT_TRUE(play.WordActive());
        EXPECT_EQ(play.Active().number, CrossNumber(play.Puzzle(), chosen));
        EXPECT_EQ(play.Active().position, CrossPosition(play.Puzzle(), chosen));
        const Progress p = ProgressOf(play, chosen);
        EXPECT_EQ(p.typed, c.after.typed);
        EXPECT_EQ(p.cursorAt, c.after.cursorAt);
        EXPECT_EQ(p.filled, c.after.filled);
        // A word filled only with known letters must also read right, since those letters come
        // from a completed word.
        if (p.filled) {
            EXPECT_TRUE(play.TypedRight());
        }
    }
}

TEST(CrossPlay, OnlyTheFirstSquareOfAnUnfinishedWordChoosesIt)
{
    CrossPlay play = PlayOn({"cat", "tub"});
    const std::vector<GridCell> cat = CrossCells(play.Puzzle(), "CAT");
    const std::vector<GridCell> tub = CrossCells(play.Puzzle(), "TUB");
    // A default GridCell has row 0, which the loops take as not found yet; the first outside cell
    // in row-major order is kept.
    GridCell outside;
    for (int row = 1; row <= kCrossSize && outside.row == 0; ++row)
        for (int col = 1; col <= kCrossSize && outside.row == 0; ++col)
            if (play.Puzzle().cellState[row][col] == kCrossOutside)
                outside = {row, col};
    // CAT's T is where TUB starts.
    for (const GridCell& cell : {cat[1], tub[1], tub[2], outside}) {
        // cat[1] lies inside CAT, tub[1] and tub[2] inside TUB, and the outside cell belongs to no
        // word; none of them makes a word active.
        EXPECT_FALSE(play.Select(cell)) << ::testing::PrintToString(cell);
        EXPECT_FALSE(play.WordActive());
    }
    play.Complete(CrossPosition(play.Puzzle(), "CAT"));
    // Once CAT is completed, its first cell no longer chooses it.
    EXPECT_FALSE(play.Select(cat[0])) << "a finished word is not chosen again";
    EXPECT_TRUE(play.Select(tub[0]));
    // TUB is active here, and selecting a refused square also lets go of TUB, as the next check
    // shows.
    EXPECT_FALSE(play.Select(cat[0])) << "a refused square lets go of the word";
    EXPECT_FALSE(play.WordActive());
}

TEST(CrossPlay, TypingMovesPastKnownLettersAndFillsTheWord)
{
    struct Case {
        const char* name;
        QStringList words;
        const char* chosen;
        const char* typed;
        Progress after;
    };
    // CAT is known in every case.
    const Case cases[] = {
        {"one letter typed", {"cat", "pay"}, "PAY", "P", {"PA", 2, false}},
        {"a known middle letter is part of the word", {"cat", "pay"}, "PAY", "PY", {"PAY", 2, true}},
        {"a known last letter fills the word", {"cat", "hot"}, "HOT", "HO", {"HOT", 2, true}},
        {"wrong letters fill it too", {"cat", "hot"}, "HOT", "QQ", {"QQT", 2, true}},
    };
    // In the first case, typing P on PAY moves the cursor past the known A at index 1 to Y at
    // index 2, so the text reads PA. Typing PY then fills the word. HOT ends on CAT's T, so two
    // typed letters fill it, even when they are wrong.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CrossPlay play = PlayOn(c.words);
        play.Complete(CrossPosition(play.Puzzle(), "CAT"));
        const QString chosen = QString::fromLatin1(c.chosen);
        ASSERT_TRUE(play.Select(CrossCells(play.Puzzle(), chosen)[0]));
        TypeAll(play, QString::fromLatin1(c.typed));
        const Progress p = ProgressOf(play, chosen);
        EXPECT_EQ(p.typed, c.after.typed);
        EXPECT_EQ(p.cursorAt, c.after.cursorAt);
        EXPECT_EQ(p.filled, c.after.filled);
        // The word reads right only when its whole text equals the answer, so QQT is filled but
        // not right.
        EXPECT_EQ(play.TypedRight(), p.typed == chosen);
    }
}

TEST(CrossPlay, BackspaceTakesBackOnlyWhatTheChildTyped)
{
    struct Case {
        const char* name;
        QStringList words;
        bool catKnown;
        const char* chosen;
        const char* typed;
        CrossPlay::Erasing outcome;
        Progress after;
    };
    using enum CrossPlay::Erasing;
    // On TUB's first square with nothing known, Erase reports NothingTyped. With CAT known, the
    // cursor sits after the known T and Erase reports OnlyKnownBefore, leaving T in place. In PAY,
    // P typed leaves PA with the cursor at 2, and erasing goes back over A and removes P, giving
    // empty text at index 0. Typing U in TUB and erasing keeps the cursor at index 1, never on the
    // known T.
    const Case cases[] = {
        {"on the first square", {"cat", "tub"}, false, "TUB", "", NothingTyped, {"", 0, false}},
        {"only known letters before", {"cat", "tub"}, true, "TUB", "", OnlyKnownBefore, {"T", 1, false}},
        {"the last letter typed", {"cat", "tub"}, false, "CAT", "CA", Erased, {"C", 1, false}},
        {"back over a known letter", {"cat", "pay"}, true, "PAY", "P", Erased, {"", 0, false}},
        {"never back onto a known first letter", {"cat", "tub"}, true, "TUB", "U", Erased, {"T", 1, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CrossPlay play = PlayOn(c.words);
        if (c.catKnown)
            play.Complete(CrossPosition(play.Puzzle(), "CAT"));
        const QString chosen = QString::fromLatin1(c.chosen);
        ASSERT_TRUE(play.Select(CrossCells(play.Puzzle(), chosen)[0]));
        TypeAll(play, QString::fromLatin1(c.typed));
        EXPECT_EQ(play.Erase(), c.outcome);
        const Progress p = ProgressOf(play, chosen);
        EXPECT_EQ(p.typed, c.after.typed);
        EXPECT_EQ(p.cursorAt, c.after.cursorAt);
        // Erase keeps the word active whatever its outcome.
        EXPECT_TRUE(play.WordActive());
    }
}

TEST(CrossPlay, LettingGoOfAWordNamesTheSquaresToEraseAndKeepsKnownLetters)
{
    CrossPlay play = PlayOn({"cat", "pay"});
    // With no word active, Unmark names no squares.
    EXPECT_TRUE(play.Unmark().empty()) << "no word active";

    play.Complete(CrossPosition(play.Puzzle(), "CAT"));
    const std::vector<GridCell> pay = CrossCells(play.Puzzle(), "PAY");
    ASSERT_TRUE(play.Select(pay[0]));
    TypeAll(play, "QQ");
    ASSERT_TRUE(play.Filled());
    EXPECT_FALSE(play.TypedRight());
    // Only the squares the child typed, pay[0] and pay[2], are named; pay[1] holds CAT's known A
    // and keeps it.
    EXPECT_EQ(play.Unmark(), (std::vector<GridCell>{pay[0], pay[2]}));
    EXPECT_FALSE(play.WordActive());
    EXPECT_EQ(play.KnownLetter(pay[1]), 'A');
    // KnownLetter gives 0 for a square with no known letter.
    EXPECT_EQ(play.KnownLetter(pay[0]), 0);
    // A second Unmark names nothing, because no word is active any more.
    EXPECT_TRUE(play.Unmark().empty());
    EXPECT_TRUE(play.Select(pay[0])) << "a wrong word can be chosen again";
}

TEST(CrossPlay, CompletingWordsMakesThemKnownAndCountsThemOff)
{
    CrossPlay play = PlayOn({"cat", "tub"});
    ASSERT_EQ(play.WordsLeft(), 2);
    const int tub = CrossPosition(play.Puzzle(), "TUB");
    const int cat = CrossPosition(play.Puzzle(), "CAT");

    // Typed right: the active word is completed.
    ASSERT_TRUE(play.Select(CrossCells(play.Puzzle(), "TUB")[0]));
    TypeAll(play, "TUB");
    ASSERT_TRUE(play.TypedRight());
    // Complete takes a word's position and returns that word; completing the active word also lets
    // go of it.
    const CrossWord& typed = play.Complete(play.Active().position);
    EXPECT_EQ(typed.text, QStringLiteral("TUB"));
    EXPECT_TRUE(play.Completed(tub));
    EXPECT_FALSE(play.Completed(cat));
    EXPECT_FALSE(play.WordActive());
    EXPECT_EQ(play.WordsLeft(), 1);
    const std::vector<GridCell> cells = CrossCells(play.Puzzle(), "TUB");
    // Each of TUB's cells now reports its own letter as known, compared as a Unicode value.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(play.KnownLetter(cells[i]), QStringLiteral("TUB").at(i).unicode());

    // Revealed while another word is being typed.
    ASSERT_TRUE(play.Select(CrossCells(play.Puzzle(), "CAT")[0]));
    play.Type(QLatin1Char('C'));
    // CAT is active with only C typed, yet completing it still reveals the whole word and releases
    // it.
    EXPECT_EQ(play.Complete(cat).text, QStringLiteral("CAT"));
    EXPECT_FALSE(play.WordActive());
    EXPECT_EQ(play.WordsLeft(), 0);
    EXPECT_EQ(play.KnownLetter(CrossCells(play.Puzzle(), "CAT")[1]), 'A');
}

TEST(CrossPlay, ANewPuzzleStartsWithNoWordActive)
{
    CrossPlay play = PlayOn({"cat", "tub"});
    ASSERT_TRUE(play.Select(CrossCells(play.Puzzle(), "CAT")[0]));
    // The new puzzle drops the old active word, so Unmark names nothing and WordsLeft counts the
    // one new word.
    play.NewPuzzle(CrossWithEveryWord({"dog"}));
    EXPECT_FALSE(play.WordActive());
    EXPECT_TRUE(play.Unmark().empty());
    EXPECT_EQ(play.WordsLeft(), 1);
}

TEST(CrossPlay, AListWithNoWordThatFitsLeavesNothingToPlay)
{
    // Words longer than 16 letters cannot be placed. A list of only such words leaves nothing to
    // play, while any shorter word, even one of exactly 16 letters, gives something to play.
    const struct {
        QStringList words;
        bool empty;
    } cases[] = {
        {{"counterproductive"}, true},
        {{"counterproductive", "incomprehensibilities"}, true},
        {{"counterproductive", "cat"}, false},
        {{"misunderstanding"}, false}, // 16 letters fill a line
    };
    for (const auto& c : cases) {
        // A fixed seed makes each build repeatable; only whether any word was placed is checked.
        MtRandom random(3);
        CrossPlay play;
        play.NewPuzzle(BuildCrossPuzzle(random, c.words));
        EXPECT_EQ(play.Empty(), c.empty) << c.words.join(' ').toStdString();
    }
}
