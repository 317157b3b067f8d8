/*
 * Checks BuildPuzzle, which hides list words across or down in a grid and fills the rest with
 * capitals. Each word list is built over many seeds, and every result goes through FindFault's
 * rules. Further tests look at the spread across seeds rather than at single puzzles: the first
 * word varies, both directions and the full range of starts appear, and the choice of twenty from
 * thirty words changes. Other tests cover lists that yield nothing and check that a GameState's
 * list gives the same puzzle as the plain list.
 */
#include "FindPuzzle.h"
#include "PuzzleTestKit.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace lexaroo;
using namespace lexaroo::testing;

namespace {

// Gives the words the builder can hide: at most the first kMaxWords, none empty or longer than
// kFindSize, all upper case, with duplicates kept. Example: {"cat", "", "counterproductive"} gives
// {"CAT"}.
QStringList Usable(const QStringList& words)
{
    QStringList usable;
    for (const QString& w : words.mid(0, kMaxWords))
        if (!w.isEmpty() && w.size() <= kFindSize)
            usable << w.toUpper();
    return usable;
}

// The first broken rule of a finished puzzle, or an empty string.
std::string FindFault(const FindPuzzle& p, const QStringList& words)
{
    if (p.placedCount < 0 || p.placedCount > kFindMaxWords)
        return "placed count out of range";
    // A fresh puzzle has nothing found, so every placed word still remains.
    if (p.wordsLeft != p.placedCount)
        return "words remaining differs from placed count";
    // removeOne takes one copy per placed word. A word listed twice may therefore be hidden twice
    // but not three times, and a word not in the list fails.
    QStringList unused = Usable(words);
    // Marks the squares under words, indexed from 1 like the grid; every other square is filler.
    bool covered[kFindSize + 1][kFindSize + 1] = {};
    for (int k = 1; k <= kFindMaxWords; ++k) {
        const FindSlot& s = p.hidden[k];
        const std::string at = " (slot " + std::to_string(k) + ")";
        // Slots after placedCount must stay empty.
        if (k > p.placedCount) {
            if (!s.text.isEmpty())
                return "text in an unused slot" + at;
            continue;
        }
        if (!unused.removeOne(s.text))
            return "text is not an unused list word" + at;
        if (s.found)
            return "found flag set" + at;
        const bool horizontal = s.rowStep == 0 && s.colStep == 1;
        if (!horizontal && !(s.rowStep == 1 && s.colStep == 0))
            return "steps are neither across nor down" + at;
        const int length = static_cast<int>(s.text.size());
        // Example: CAT across from (2, 3) ends at (2, 5); down from (2, 3) it ends at (4, 3).
        const int endRow = s.startRow + (length - 1) * s.rowStep;
        const int endCol = s.startCol + (length - 1) * s.colStep;
        if (s.startRow < 1 || s.startCol < 1 || endRow > kFindSize || endCol > kFindSize)
            return "outside the grid" + at;
        // The start ranges stop one short of the grid's edge for short words.
        if (length < kFindSize && (horizontal ? endCol : endRow) == kFindSize)
            return "short word reaches the last column or row" + at;
        for (int i = 0; i < length; ++i) {
            const int r = s.startRow + i * s.rowStep;
            const int c = s.startCol + i * s.colStep;
            // Later words never change an earlier one: crossings are on equal letters.
            if (p.grid[r][c] != s.text.at(i))
                return "does not read forwards from its start" + at;
            // Covered squares may hold a word's apostrophe or hyphen, which is why the filler
            // check below skips them.
            covered[r][c] = true;
        }
    }
    // Each uncovered square must be a capital from A to Z; covered squares were already checked
    // against their word.
    for (int r = 1; r <= kFindSize; ++r)
        for (int c = 1; c <= kFindSize; ++c)
            if (!covered[r][c] && (p.grid[r][c] < QLatin1Char('A') || p.grid[r][c] > QLatin1Char('Z')))
                return "filler is not a capital at " + std::to_string(r) + "," + std::to_string(c);
    // An empty string means the puzzle keeps every rule.
    return {};
}

} // namespace

TEST(FindPuzzle, EveryRuleHoldsOverManySeeds)
{
    for (const NamedList& list : PropertyLists()) {
        std::set<QString> firstWords;
        std::set<QChar> fillers;
        // The longest usable word decides below whether every usable word must fit.
        qsizetype longest = 0;
        for (const QString& w : Usable(list.words))
            longest = std::max(longest, w.size());
        for (std::uint32_t seed = 1; seed <= 300; ++seed) {
            // Each seed gets its own generator, so a failure names a seed that reproduces it.
            MtRandom random(seed);
            const FindPuzzle p = BuildPuzzle(random, list.words);
            const std::string fault = FindFault(p, list.words);
            ASSERT_EQ(fault, "") << list.name << ", seed " << seed << "\n"
                                 << DescribeFind(p, 0).toStdString();
            // Short words always find room within 99 tries, so only the
            // 20-word cap leaves them out; very long words can be crowded out.
            const int expected = std::min<int>(Usable(list.words).size(), kFindMaxWords);
            if (longest < 15) {
                ASSERT_EQ(p.placedCount, expected) << list.name << ", seed " << seed;
            }
            // Records the word in slot 1 for each seed; seeing more than one over 300 seeds shows
            // the list is not tried in a fixed order.
            if (p.placedCount > 0)
                firstWords.insert(p.hidden[1].text);
            for (int r = 1; r <= kFindSize; ++r)
                for (const QChar ch : p.grid[r])
                    fillers.insert(ch);
        }
        SCOPED_TRACE(list.name);
        const QStringList usable = Usable(list.words);
        // A list whose usable words are all the same can only ever put that word first.
        if (std::set<QString>(usable.begin(), usable.end()).size() > 1) {
            EXPECT_GT(firstWords.size(), 1u); // the list is tried in shuffled order
        }
        // Checked over every square of every seed, word letters included: both A and Z must turn
        // up.
        EXPECT_TRUE(fillers.count(QLatin1Char('A')) && fillers.count(QLatin1Char('Z')));
    }
}

TEST(FindPuzzle, BothDirectionsAndTheWholeStartRange)
{
    // A 15-letter word across always runs from column 1 to 15; down, from
    // row 1 to 15. A 16-letter word fills a whole row or column.
    for (const QString& word : {QStringLiteral("troubleshooting"), QStringLiteral("misunderstanding")}) {
        std::set<std::pair<int, int>> steps;
        std::set<int> acrossRows;
        // Builds 200 seeds per word, each placing that single word alone.
        for (std::uint32_t seed = 1; seed <= 200; ++seed) {
            MtRandom random(seed);
            const FindPuzzle p = BuildPuzzle(random, QStringList{word});
            ASSERT_EQ(p.placedCount, 1);
            const FindSlot& s = p.hidden[1];
            steps.insert({s.rowStep, s.colStep});
            // The start along the word's own axis is always 1: a 16-letter word fills the line,
            // and a 15-letter word may not end on the last square.
            EXPECT_EQ(s.colStep ? s.startCol : s.startRow, 1);
            if (s.colStep)
                acrossRows.insert(s.startRow);
        }
        // Both (0, 1) and (1, 0) appear over the seeds.
        EXPECT_EQ(steps.size(), 2u);
        // The lowest and highest across rows seen are 1 and 16.
        EXPECT_EQ(*acrossRows.begin(), 1);
        EXPECT_EQ(*acrossRows.rbegin(), 16); // row 16 is open to across words
    }
}

TEST(FindPuzzle, TwentyWordsAtMostAndTheSelectionChanges)
{
    // Index 2 of PropertyLists is the thirty-word list; the size check guards that order.
    const QStringList thirty = PropertyLists()[2].words;
    ASSERT_EQ(thirty.size(), 30);
    std::set<QStringList> selections;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        MtRandom random(seed);
        const FindPuzzle p = BuildPuzzle(random, thirty);
        // Thirty short words always give exactly kFindMaxWords hidden words.
        ASSERT_EQ(p.placedCount, kFindMaxWords);
        QStringList hidden;
        for (int k = 1; k <= p.placedCount; ++k)
            hidden << p.hidden[k].text;
        // Sorting makes two seeds that pick the same words in another order count once.
        hidden.sort();
        selections.insert(hidden);
    }
    EXPECT_GT(selections.size(), 10u);
}

TEST(FindPuzzle, NoUsableWordGivesAGridOfRandomCapitals)
{
    // Covers no list, one word longer than kFindSize, and one empty word; Usable is empty for
    // each.
    const QStringList cases[] = {{}, {"counterproductive"}, {""}};
    for (const QStringList& words : cases) {
        MtRandom random(5);
        const FindPuzzle p = BuildPuzzle(random, words);
        EXPECT_EQ(p.placedCount, 0);
        EXPECT_EQ(p.wordsLeft, 0);
        // FindFault still checks that every square is a capital.
        EXPECT_EQ(FindFault(p, words), "");
    }
}

TEST(FindPuzzle, ReadsTheSharedList)
{
    GameState state;
    // GameState's Words count from 1, and only the first WordCount are read.
    state.Words[1] = "tap";
    state.Words[2] = "cat";
    state.Words[3] = "ignored"; // beyond WordCount
    state.WordCount = 2;
    // Both generators start from the same seed, so the dumps can differ only if the lists do.
    MtRandom a(9);
    MtRandom b(9);
    EXPECT_EQ(DescribeFind(BuildPuzzle(a, state), 0), DescribeFind(BuildPuzzle(b, QStringList{"tap", "cat"}), 0));
}
