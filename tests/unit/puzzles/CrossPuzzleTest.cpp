/*
 * Checks the crossword builder, where a single build places list words on a 16 by 16 grid, each
 * one crossing an earlier word. A fullest search repeats builds and keeps the one that places the
 * most words. CrossFault works out every placement rule again from a finished puzzle and returns
 * the first broken one as text: ranges, directions, list membership, crossings, no contact between
 * parallel words, cell states and clue order. This lets the property tests run it over many seeds
 * and lists. MtRandom with a fixed seed makes builds repeatable. RecordingRandom captures a
 * build's draws and ReplayRandom feeds them back, which lets the fullest-search tests choose
 * exactly which builds the search sees and check that it uses up their draws.
 */
#include "CrossPuzzle.h"
#include "PuzzleTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

using namespace lexaroo;
using namespace lexaroo::testing;

namespace {

// The list words a puzzle may use: upper case, 1..16 characters.
QStringList Usable(const QStringList& words)
{
    QStringList usable;
    // Only the first kMaxWords list entries count. Empty and over-long words are dropped and the
    // rest upper-cased, with repeats kept as separate entries.
    for (const QString& w : words.mid(0, kMaxWords))
        if (!w.isEmpty() && w.size() <= kCrossSize)
            usable << w.toUpper();
    return usable;
}

// The i-th letter's cell: across and down are 0 or 1, so only one coordinate moves. For example,
// an across word starting at row 3, column 5 has letter 2 at row 3, column 7.
int RowOf(const CrossWord& w, int i) { return w.startRow + i * w.down; }
int ColOf(const CrossWord& w, int i) { return w.startCol + i * w.across; }

// The first broken rule of a finished puzzle, or an empty string.
std::string CrossFault(const CrossPuzzle& p, const QStringList& words)
{
    const QStringList usable = Usable(words);
    if (p.placedCount < 0 || p.placedCount > kCrossMaxWords)
        return "placed count out of range";
    // An empty puzzle is allowed only when the list has no usable word.
    if (p.placedCount == 0 && !usable.isEmpty())
        return "no first word";
    // No word of a fresh build is completed yet, so every placed word is still left.
    if (p.wordsLeft != p.placedCount)
        return "words left differs from placed count";

    // Each placed text must remove one entry from this copy, so a word listed twice can be placed
    // at most twice.
    QStringList unused = usable;
    std::set<std::pair<int, int>> starts;
    // Which words cover each cell, across and down.
    int acrossAt[kCrossSize + 2][kCrossSize + 2] = {};
    // The grids are kCrossSize + 2 wide, so cells 1..16 get an empty border row and column, and
    // the neighbour checks below can read [r + 1] and [c + 1] at the edge. Zero means no word, and
    // word numbers start at 1.
    int downAt[kCrossSize + 2][kCrossSize + 2] = {};
    CrossGrid letters{};
    for (int k = 1; k <= p.placedCount; ++k) {
        const CrossWord& w = p.placed[k];
        const std::string at = " (word " + std::to_string(k) + ")";
        // Exactly one of across and down must be 1, and neither may be negative.
        if (w.across + w.down != 1 || w.across < 0 || w.down < 0)
            return "direction flags" + at;
        if (w.length != w.text.size() || w.completed)
            return "length or completed flag" + at;
        if (!unused.removeOne(w.text))
            return "text is not an unused list word" + at;
        // Only the first and last letters need a range check, since the letters between them lie
        // on the same line.
        if (w.startRow < 1 || w.startCol < 1 || RowOf(w, w.length - 1) > kCrossSize
            || ColOf(w, w.length - 1) > kCrossSize)
            return "outside the puzzle area" + at;
        if (!starts.insert({w.startRow, w.startCol}).second)
            return "two words start in one cell" + at;
        bool crossesEarlier = false;
        for (int i = 0; i < w.length; ++i) {
            const int r = RowOf(w, i);
            const int c = ColOf(w, i);
            const int letter = w.text.at(i).unicode();
            // A cell shared by two words must hold one letter; 0 in letters means empty.
            if (letters[r][c] != 0 && letters[r][c] != letter)
                return "crossing on different letters" + at;
            letters[r][c] = letter;
            // same refers into the grid for this word's direction, so the assignment below records
            // the cover. If that direction already covers the cell, two parallel words overlap.
            int& same = w.across ? acrossAt[r][c] : downAt[r][c];
            const int other = w.across ? downAt[r][c] : acrossAt[r][c];
            if (same != 0)
                return "runs along a parallel word" + at;
            same = k;
            if (other != 0 && other < k)
                crossesEarlier = true;
        }
        // Words are checked in placement order, so each word after the first must cross one placed
        // before it.
        if (k > 1 && !crossesEarlier)
            return "crosses no earlier word" + at;
    }

    // Neighbouring letters always belong to one word: no word touches a
    // parallel word, and none continues another in line.
    for (int r = 1; r <= kCrossSize; ++r)
        for (int c = 1; c <= kCrossSize; ++c) {
            if (letters[r][c] == 0)
                continue;
            // Two letters side by side must lie in one across word. A down word's letter just
            // right of an across word's end fails here, and so do two down words next to each
            // other.
            if (letters[r][c + 1] != 0 && (acrossAt[r][c] == 0 || acrossAt[r][c] != acrossAt[r][c + 1]))
                return "letters side by side in no common word at row " + std::to_string(r);
            // The same rule applies downwards: letters one above the other must share one down
            // word.
            if (letters[r + 1][c] != 0 && (downAt[r][c] == 0 || downAt[r][c] != downAt[r + 1][c]))
                return "letters one above the other in no common word at row " + std::to_string(r);
        }

    for (int r = 0; r <= kCrossSize + 1; ++r)
        for (int c = 0; c <= kCrossSize + 1; ++c) {
            const bool border = r == 0 || c == 0 || r == kCrossSize + 1 || c == kCrossSize + 1;
            // Border cells must be 0. Inside the grid, a cell under a letter is 0 and every other
            // cell holds kCrossOutside.
            const int expected = border ? 0 : (letters[r][c] != 0 ? 0 : kCrossOutside);
            if (p.cellState[r][c] != expected)
                return "cell state at " + std::to_string(r) + "," + std::to_string(c);
        }

    // clueOrder is indexed from 1 like placed; its first placedCount entries must name each word
    // number once.
    std::vector<int> order(p.clueOrder.begin() + 1, p.clueOrder.begin() + 1 + p.placedCount);
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    for (int s = 0; s < p.placedCount; ++s)
        if (sorted[s] != s + 1)
            return "clueOrder is not a permutation of the placed words";
    // Clues run shortest word first, and by word number between words of one length; for example,
    // lengths 3, 3, 5 with numbers 2, 4, 1 pass.
    for (int s = 1; s < p.placedCount; ++s) {
        const int a = order[s - 1];
        const int b = order[s];
        const int la = p.placed[a].length;
        const int lb = p.placed[b].length;
        if (la > lb || (la == lb && a > b))
            return "clueOrder out of order at position " + std::to_string(s + 1);
    }
    return {};
}

} // namespace

TEST(CrossPuzzle, EveryRuleHoldsOverManySeeds)
{
    for (const NamedList& list : PropertyLists()) {
        int mostPlaced = 0;
        std::set<int> placedCounts;
        // Each list is built with 300 seeds, and each build is checked against every rule.
        for (std::uint32_t seed = 1; seed <= 300; ++seed) {
            MtRandom random(seed);
            const CrossPuzzle p = BuildCrossPuzzle(random, list.words);
            const std::string fault = CrossFault(p, list.words);
            // On a fault, the failing list, seed and DescribeCross picture are printed.
            ASSERT_EQ(fault, "") << list.name << ", seed " << seed << "\n"
                                 << DescribeCross(p, 0).toStdString();
            mostPlaced = std::max(mostPlaced, p.placedCount);
            placedCounts.insert(p.placedCount);
        }
        SCOPED_TRACE(list.name);
        const QString name = QString::fromLatin1(list.name);
        // These checks depend on the kit's named lists; any other list only gets the rule check
        // above.
        if (name == QLatin1String("interlocking")) {
            EXPECT_EQ(mostPlaced, kCrossMaxWords); // the cap is reached, never passed
        }
        if (name == QLatin1String("one word") || name == QLatin1String("no shared letter")) {
            EXPECT_EQ(placedCounts, std::set<int>{1});
        }
        if (name == QLatin1String("duplicates") || name == QLatin1String("thirty")) {
            EXPECT_GT(placedCounts.size(), 1u); // the shuffle changes the puzzle
        }
    }
}

TEST(CrossPuzzle, OneWordLandsAnywhereInEitherDirection)
{
    std::set<int> rows, cols, across;
    // Over 400 seeds, the single word must appear in both directions and reach both ends of each
    // coordinate range.
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        MtRandom random(seed);
        const CrossPuzzle p = BuildCrossPuzzle(random, QStringList{"kitten"});
        ASSERT_EQ(p.placedCount, 1);
        rows.insert(p.placed[1].startRow);
        cols.insert(p.placed[1].startCol);
        across.insert(p.placed[1].across);
    }
    EXPECT_EQ(across, (std::set<int>{0, 1}));
    EXPECT_EQ(*rows.begin(), 1);
    EXPECT_EQ(*rows.rbegin(), 16); // an across word may use the last row
    EXPECT_EQ(*cols.begin(), 1);
    EXPECT_EQ(*cols.rbegin(), 16);
}

TEST(CrossPuzzle, SixteenLettersFillARowOrAColumn)
{
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        MtRandom random(seed);
        const CrossPuzzle p = BuildCrossPuzzle(random, QStringList{"misunderstanding"});
        ASSERT_EQ(p.placedCount, 1);
        const CrossWord& w = p.placed[1];
        // A 16-letter word spans a whole line, so its start along that line is always 1.
        EXPECT_EQ(w.across ? w.startCol : w.startRow, 1) << "seed " << seed;
    }
}

TEST(CrossPuzzle, NeverStartsOnAnotherWordsFirstCell)
{
    // COW can only cross CAT on its C, which is where CAT starts (and the
    // other way round), so it is never placed.
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        MtRandom random(seed);
        const CrossPuzzle p = BuildCrossPuzzle(random, QStringList{"cat", "cow"});
        EXPECT_EQ(p.placedCount, 1) << "seed " << seed;
    }
}

TEST(CrossPuzzle, NoUsableWordGivesAnEmptyPuzzle)
{
    // No words, a 17-letter word and an empty word each leave no usable word.
    const QStringList cases[] = {{}, {"counterproductive"}, {""}};
    for (const QStringList& words : cases) {
        MtRandom random(5);
        const CrossPuzzle p = BuildCrossPuzzle(random, words);
        EXPECT_EQ(p.placedCount, 0);
        EXPECT_EQ(p.wordsLeft, 0);
        // CrossFault accepts the empty puzzle because Usable is empty too.
        EXPECT_EQ(CrossFault(p, words), "");
    }
}

TEST(CrossPuzzle, ReadsTheSharedList)
{
    GameState state;
    state.Words[1] = "tap";
    state.Words[2] = "cat";
    state.Words[3] = "ignored"; // beyond WordCount
    state.WordCount = 2;
    // Two sources on one seed give the same draws, so building from the state and from the plain
    // list must give the same picture.
    MtRandom a(9);
    MtRandom b(9);
    const CrossPuzzle fromState = BuildCrossPuzzle(a, state);
    const CrossPuzzle fromList = BuildCrossPuzzle(b, QStringList{"tap", "cat"});
    EXPECT_EQ(DescribeCross(fromState, 0), DescribeCross(fromList, 0));

    MtRandom c(9);
    MtRandom d(9);
    EXPECT_EQ(DescribeCross(BuildFullestCrossPuzzle(c, state), 0),
              DescribeCross(BuildFullestCrossPuzzle(d, QStringList{"tap", "cat"}), 0));

    // Source a is reused here; the checks only expect zero words placed from an empty list.
    state.WordCount = 0;
    EXPECT_EQ(BuildCrossPuzzle(a, state).placedCount, 0);
    EXPECT_EQ(BuildFullestCrossPuzzle(a, state).placedCount, 0);
}

TEST(CrossPuzzle, PlaceCrossWordWritesFromTheStartCell)
{
    CrossGrid grid{};
    // Fields in order: text, start row, start column, across flag, down flag, length, completed.
    // DOG runs down from (14,16) and ROAD runs across from (16,12).
    PlaceCrossWord(CrossWord{"DOG", 14, 16, 0, 1, 3, false}, grid);
    PlaceCrossWord(CrossWord{"ROAD", 16, 12, 1, 0, 4, false}, grid);
    EXPECT_EQ(grid[14][16], 'D');
    EXPECT_EQ(grid[15][16], 'O');
    EXPECT_EQ(grid[16][16], 'G');
    EXPECT_EQ(grid[16][12], 'R');
    EXPECT_EQ(grid[16][15], 'D');
    // Cells just before ROAD's start and just past DOG's end stay 0; row 17 is the grid's border.
    EXPECT_EQ(grid[16][11], 0);
    EXPECT_EQ(grid[17][16], 0);
}

namespace {

// The draws of a single build of `words` that places `count` words: those of
// the (skip + 1)-th seed that does.
struct ScriptedBuild {
    // Every value the build drew, in order, ready to replay.
    std::vector<double> draws;
    // The build's DescribeCross picture, compared as text.
    QString puzzle;
};
ScriptedBuild BuildPlacing(const QStringList& words, int count, int skip)
{
    // Seeds are tried in order. skip counts down only on builds that place count words, because of
    // the short-circuit, so skip 0 takes the first such seed and skip 1 the second.
    for (std::uint32_t seed = 1; seed < 5000; ++seed) {
        MtRandom source(seed);
        RecordingRandom recorder(source);
        const CrossPuzzle p = BuildCrossPuzzle(recorder, words);
        if (p.placedCount == count && skip-- == 0)
            return {recorder.draws, DescribeCross(p, 0)};
    }
    // ADD_FAILURE marks the test failed but lets it go on, here with an empty build.
    ADD_FAILURE() << "no seed places " << count << " words";
    return {};
}

// The words of the kit list with this name, or an empty list when no list matches.
QStringList ListNamed(const char* name)
{
    for (const NamedList& list : PropertyLists())
        if (std::string(list.name) == name)
            return list.words;
    return {};
}

} // namespace

// The search, fed draws a build at a time: it takes exactly the builds up to
// the first full one (or 32) and keeps the fullest, the earliest on a tie.
TEST(CrossFullest, TakesBuildsUpToTheFirstFullAndKeepsTheEarliestFullest)
{
    const QStringList eight{"cat", "tea", "bat", "ate", "eat", "tab", "bee", "ace"};
    const QStringList stranded{"cat", "tea", "dog"}; // DOG crosses neither: 2 words at most
    using Builds = std::vector<std::pair<int, int>>; // (words placed, which seed of those)
    // Appends seeds builds that place count words, from the 1st to the seeds-th seed that does;
    // for example, with({}, 1, 3) gives (1,0), (1,1), (1,2).
    const auto with = [](Builds builds, int count, int seeds) {
        for (int k = 0; k < seeds; ++k)
            builds.push_back({count, k});
        return builds;
    };
    struct Case {
        const char* name;
        QStringList words;
        Builds builds; // exactly the builds the search should take
        int kept;
    };
    // In "fuller later, then full", builds place 6, 7, 5, 7 and then all 8 words, so the search
    // stops and keeps index 4. In "a tie keeps the earliest", 2 is the most the stranded list
    // allows, first reached at index 1, and 29 one-word builds make 32 in all. In "the 32nd build
    // counts", the fuller build is the very last one.
    const Case cases[] = {
        {"first build full", eight, {{8, 0}}, 0},
        {"one word", {"kitten"}, {{1, 0}}, 0},
        {"no word fits", {"counterproductive"}, {{0, 0}}, 0},
        {"a word too long is not waited for", {"cat", "tea", "incomprehensibilities"}, {{2, 0}}, 0},
        {"15 is full on a longer list", ListNamed("interlocking"), {{15, 0}}, 0},
        {"fuller later, then full", eight, {{6, 0}, {7, 0}, {5, 0}, {7, 1}, {8, 0}}, 4},
        {"a tie keeps the earliest", stranded, with({{1, 0}, {2, 0}, {2, 1}}, 1, 29), 1},
        {"the 32nd build counts", stranded, with(with({}, 1, 31), 2, 1), 31},
        {"never more than one word", ListNamed("no shared letter"), with({}, 1, 32), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> script;
        std::vector<QString> puzzles;
        // The chosen builds' draws are joined end to end, so the search sees exactly these builds
        // in this order.
        for (const auto& [count, skip] : c.builds) {
            const ScriptedBuild build = BuildPlacing(c.words, count, skip);
            script.insert(script.end(), build.draws.begin(), build.draws.end());
            puzzles.push_back(build.puzzle);
        }
        ReplayRandom random(script);
        const CrossPuzzle kept = BuildFullestCrossPuzzle(random, c.words);
        // The search must use up exactly the scripted draws, taking no more builds than the case
        // lists.
        EXPECT_EQ(random.next, script.size()); // no draw past the last build, none left over
        EXPECT_EQ(DescribeCross(kept, 0), puzzles[c.kept]);
        // Another build that placed as many words must differ in picture from the kept one;
        // otherwise matching the picture would not show which build was kept.
        for (std::size_t b = 0; b < puzzles.size(); ++b)
            if (b != std::size_t(c.kept) && c.builds[b].first == c.builds[c.kept].first) {
                EXPECT_NE(puzzles[b], puzzles[c.kept]) << "build " << b << " is no other puzzle";
            }
    }
}

// The draws of a seeded search, replayed into single builds one after
// another, give the same row of builds: the kept puzzle is one of them, made
// by the placement rules alone.
TEST(CrossFullest, KeepsOneOfARowOfSingleBuildsOverManySeeds)
{
    int longSearches = 0;
    int keptBeforeTheLast = 0;
    for (const NamedList& list : PropertyLists()) {
        // full is the most a build can place: every usable word, capped at kCrossMaxWords.
        const int full = std::min<int>(Usable(list.words).size(), kCrossMaxWords);
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(std::string(list.name) + ", seed " + std::to_string(seed));
            MtRandom source(seed);
            RecordingRandom recorder(source);
            const CrossPuzzle kept = BuildFullestCrossPuzzle(recorder, list.words);
            ASSERT_EQ(CrossFault(kept, list.words), "");

            ReplayRandom replay(recorder.draws);
            std::vector<CrossPuzzle> builds;
            // The recorded draws are replayed into single builds until they run out or
            // kCrossBuilds builds are made, which rebuilds the search's row of builds.
            do
                builds.push_back(BuildCrossPuzzle(replay, list.words));
            while (replay.next < recorder.draws.size() && builds.size() < kCrossBuilds);
            ASSERT_EQ(replay.next, recorder.draws.size()); // whole builds, nothing else drawn
            ASSERT_FALSE(replay.overran);
            std::size_t fullest = 0;
            for (std::size_t b = 0; b < builds.size(); ++b) {
                // Every build except the last must fall short of full, since a full build ends the
                // search.
                if (b + 1 < builds.size()) {
                    EXPECT_LT(builds[b].placedCount, full) << "went on after full build " << b;
                }
                // The strict comparison keeps the earliest build on a tie.
                if (builds[b].placedCount > builds[fullest].placedCount)
                    fullest = b;
            }
            // A search that ended before 32 builds must have ended on a full build.
            if (builds.size() < kCrossBuilds) {
                EXPECT_EQ(builds.back().placedCount, full) << "stopped before 32 builds";
            }
            EXPECT_EQ(DescribeCross(kept, 0), DescribeCross(builds[fullest], 0));
            // These counts make sure that some seed ran more than one build and some kept a build
            // before its last one, so both paths are exercised.
            longSearches += builds.size() > 1;
            keptBeforeTheLast += fullest + 1 < builds.size();
        }
    }
    EXPECT_GT(longSearches, 0);
    EXPECT_GT(keptBeforeTheLast, 0);
}
