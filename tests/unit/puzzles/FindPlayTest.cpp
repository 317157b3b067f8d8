/*
 * Tests FindSelection, which grows a straight line of grid cells one Add at a time, and FindPlay,
 * which runs a word search over a puzzle built by FindWithEveryWord. The selection tests check
 * which clicks Add refuses, the letters and steps it keeps, and when Matches accepts a FindSlot.
 * The play tests follow one turn in the order the game uses: Select each cell, read MatchingWord,
 * ClearHighlight, then MarkFound. They check each cell's Look at every stage.
 */
#include "FindPlay.h"
#include "PuzzleTestKit.h"

#include <gtest/gtest.h>

#include <vector>

using namespace lexaroo;
using namespace lexaroo::testing;

namespace {

// One click of a case: the cell given to Add and whether Add should accept it.
struct Click {
    GridCell cell;
    bool accepted;
};

} // namespace

TEST(FindSelection, AcceptsOnlyAStraightLineOfNeighbours)
{
    struct Case {
        const char* name;
        std::vector<Click> clicks;
    };
    // Traced: in "off the line", (6, 6) sets the step to (+1, +1), so (7, 8) is refused and (7, 7)
    // continues. In "a refusal keeps the line", (9, 9) is too far away, and (4, 4) then runs the
    // opposite diagonal from the kept (5, 5).
    const Case cases[] = {
        {"a first cell anywhere", {{{16, 16}, true}}},
        {"not a neighbour", {{{5, 5}, true}, {{5, 7}, false}, {{7, 5}, false}}},
        {"the same cell again", {{{5, 5}, true}, {{5, 5}, false}}},
        {"off the line", {{{5, 5}, true}, {{6, 6}, true}, {{7, 8}, false}, {{7, 7}, true}}},
        {"back the way it came", {{{5, 5}, true}, {{5, 6}, true}, {{5, 5}, false}}},
        {"a refusal keeps the line", {{{5, 5}, true}, {{9, 9}, false}, {{4, 4}, true}, {{3, 3}, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FindSelection selection;
        QString letters;
        for (const Click& click : c.clicks) {
            // Each click offers the next letter, with A for the first accepted cell. A refused
            // click and the click after it therefore carry the same letter, so the expected string
            // holds exactly the accepted letters in order.
            const QChar letter(u'A' + selection.Count());
            EXPECT_EQ(selection.Add(click.cell, letter), click.accepted)
                << ::testing::PrintToString(click.cell);
            if (click.accepted)
                letters += letter;
            EXPECT_EQ(selection.Letters(), letters);
            EXPECT_EQ(selection.Count(), letters.size());
        }
        // Every case's first click is accepted, so that cell stays the start whatever is refused
        // later.
        EXPECT_EQ(selection.Start(), c.clicks.front().cell);
    }
}

TEST(FindSelection, RunsInAnyOfTheEightDirections)
{
    // There are eight directions, with (0, 0) skipped. Starting at (8, 8), four cells reach at
    // least row or column 5 and at most 11, so none leaves the grid.
    for (int rowStep = -1; rowStep <= 1; ++rowStep) {
        for (int colStep = -1; colStep <= 1; ++colStep) {
            if (rowStep == 0 && colStep == 0)
                continue;
            FindSelection selection;
            std::vector<GridCell> line;
            for (int i = 0; i < 4; ++i) {
                line.push_back({8 + i * rowStep, 8 + i * colStep});
                ASSERT_TRUE(selection.Add(line.back(), QLatin1Char('X')))
                    << rowStep << "," << colStep << " cell " << i;
            }
            // The first two cells set the steps and later cells must keep them, so each pair comes
            // back as given.
            EXPECT_EQ(selection.RowStep(), rowStep);
            EXPECT_EQ(selection.ColStep(), colStep);
            EXPECT_EQ(selection.Cells(), line);
        }
    }
}

TEST(FindSelection, MatchesAWordOnlyFromItsFirstLetterInItsDirection)
{
    // Both slots run across from row 2, column 3; the second slot holds a single letter.
    const FindSlot cat{"CAT", 2, 3, 0, 1, false};
    const FindSlot a{"A", 2, 3, 0, 1, false};
    struct Case {
        const char* name;
        std::vector<std::pair<GridCell, QChar>> cells;
        bool matchesCat;
    };
    const Case cases[] = {
        {"the word", {{{2, 3}, u'C'}, {{2, 4}, u'A'}, {{2, 5}, u'T'}}, true},
        {"reversed", {{{2, 5}, u'T'}, {{2, 4}, u'A'}, {{2, 3}, u'C'}}, false},
        {"too short", {{{2, 3}, u'C'}, {{2, 4}, u'A'}}, false},
        {"the letters elsewhere", {{{3, 3}, u'C'}, {{3, 4}, u'A'}, {{3, 5}, u'T'}}, false},
        {"the letters the other way", {{{2, 3}, u'C'}, {{3, 3}, u'A'}, {{4, 3}, u'T'}}, false},
    };
    // Every case is a legal line, so Add must accept all of its cells. Only the first case starts
    // at the slot's start, runs the slot's way and spells all of CAT.
    for (const Case& c : cases) {
        FindSelection selection;
        for (const auto& [cell, letter] : c.cells)
            ASSERT_TRUE(selection.Add(cell, letter)) << c.name;
        EXPECT_EQ(selection.Matches(cat), c.matchesCat) << c.name;
    }

    // One cell has no direction: a one-letter word is never selected.
    FindSelection one;
    one.Add({2, 3}, QLatin1Char('A'));
    EXPECT_FALSE(one.Matches(a));
    // A default-constructed selection, with no cells at all, matches nothing either.
    EXPECT_FALSE(FindSelection().Matches(a));
}

TEST(FindSelection, ClearedItStartsAfreshAnywhere)
{
    FindSelection selection;
    selection.Add({1, 1}, QLatin1Char('A'));
    selection.Add({1, 2}, QLatin1Char('B'));
    selection.Clear();
    EXPECT_EQ(selection.Count(), 0);
    EXPECT_EQ(selection.RowStep(), 0);
    EXPECT_EQ(selection.ColStep(), 0);
    EXPECT_TRUE(selection.Letters().isEmpty());
    EXPECT_TRUE(selection.Cells().empty());
    // (16, 16) and then (15, 15) are far from the cleared (1, 2), so accepting them shows that the
    // old line and its steps are forgotten.
    EXPECT_TRUE(selection.Add({16, 16}, QLatin1Char('C')));
    EXPECT_TRUE(selection.Add({15, 15}, QLatin1Char('D')));
}

namespace {

// Clicks each cell in turn; all must be accepted.
void SelectAll(FindPlay& play, const std::vector<GridCell>& cells)
{
    // ASSERT_TRUE here ends only this helper; the calling test records the failure and keeps
    // running.
    for (const GridCell& cell : cells)
        ASSERT_TRUE(play.Select(cell)) << ::testing::PrintToString(cell);
}

} // namespace

TEST(FindPlay, AWordSelectedFromItsFirstLetterIsFoundOnce)
{
    FindPlay play;
    // The builder upper-cases the list, so slots are looked up as "DOG" and "CAT".
    play.NewPuzzle(FindWithEveryWord({"cat", "dog"}));
    const int dog = FindSlotOf(play.Puzzle(), "DOG");
    const std::vector<GridCell> cells = FindCells(play.Puzzle().hidden[dog]);

    SelectAll(play, cells);
    for (const GridCell& cell : cells)
        EXPECT_EQ(play.LookOf(cell), FindPlay::Look::Selected);
    // MatchingWord gives the slot number of the word the selection spells, and 0 when it spells
    // none.
    ASSERT_EQ(play.MatchingWord(), dog);
    play.ClearHighlight();
    // MarkFound hands back the word's cells first to last, matching FindCells.
    EXPECT_EQ(play.MarkFound(dog), cells);
    EXPECT_TRUE(play.Found(dog));
    EXPECT_EQ(play.WordsLeft(), 1);
    EXPECT_EQ(play.Selection().Count(), 0);
    for (const GridCell& cell : cells)
        EXPECT_EQ(play.LookOf(cell), FindPlay::Look::Found);

    // Selected again, it matches nothing: a found word is not counted twice.
    SelectAll(play, cells);
    EXPECT_EQ(play.MatchingWord(), 0);

    // Backwards, an unfound word matches nothing either.
    play.ClearHighlight();
    const int cat = FindSlotOf(play.Puzzle(), "CAT");
    std::vector<GridCell> backwards = FindCells(play.Puzzle().hidden[cat]);
    // Reversed, the line starts on T and runs the other way, so Matches refuses CAT even though
    // the letters are right.
    std::reverse(backwards.begin(), backwards.end());
    SelectAll(play, backwards);
    EXPECT_EQ(play.MatchingWord(), 0);
}

TEST(FindPlay, ClearingASelectionGivesEachCellItsLookBack)
{
    FindPlay play;
    play.NewPuzzle(FindWithEveryWord({"cat", "dog"}));
    const int cat = FindSlotOf(play.Puzzle(), "CAT");
    const FindSlot& slot = play.Puzzle().hidden[cat];
    // MarkFound needs no selection, so a word can be shown found without any clicks.
    play.MarkFound(cat); // revealed from the list
    // A line of two across the found word's first letter.
    const GridCell on{slot.startRow, slot.startCol};
    // The second cell steps across the word rather than along it. The slot's steps are swapped,
    // which moves one row for an across word and one column for a down word, backing off when the
    // first letter sits on row or column kFindSize. Example: CAT across from (16, 3) gives (15,
    // 3), a neighbour that CAT does not cover.
    const GridCell beside{on.row + (on.row < kFindSize ? slot.colStep : -slot.colStep),
                          on.col + (on.col < kFindSize ? slot.rowStep : -slot.rowStep)};
    SelectAll(play, {on, beside});
    EXPECT_EQ(play.LookOf(on), FindPlay::Look::SelectedFound);
    EXPECT_EQ(play.LookOf(beside), FindPlay::Look::Selected);

    // ClearHighlight returns the formerly selected cells in selection order, each restored to its
    // own look. With nothing selected it returns an empty list.
    EXPECT_EQ(play.ClearHighlight(), (std::vector<GridCell>{on, beside}));
    EXPECT_EQ(play.LookOf(on), FindPlay::Look::Found);
    EXPECT_EQ(play.LookOf(beside), FindPlay::Look::Normal);
    EXPECT_TRUE(play.ClearHighlight().empty());
}

TEST(FindPlay, RevealingTheLastWordLeavesNoneRemaining)
{
    FindPlay play;
    play.NewPuzzle(FindWithEveryWord({"cat", "dog"}));
    // Slots 1 and 2 are the two hidden words, both revealed without a selection.
    play.MarkFound(1);
    play.MarkFound(2);
    EXPECT_EQ(play.WordsLeft(), 0);

    // A new puzzle: every cell plain, nothing found.
    SelectAll(play, {{1, 1}});
    play.NewPuzzle(FindWithEveryWord({"cat", "dog"}));
    EXPECT_EQ(play.Selection().Count(), 0);
    EXPECT_FALSE(play.Found(1));
    // Rows and columns count from 1 to kFindSize.
    for (int row = 1; row <= kFindSize; ++row)
        for (int col = 1; col <= kFindSize; ++col)
            ASSERT_EQ(play.LookOf({row, col}), FindPlay::Look::Normal);
}
