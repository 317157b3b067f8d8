#include "FakePlatform.h"
#include "PlayScript.h"
#include "ScoredRun.h"

#include <gtest/gtest.h>

using namespace lexaroo;
using namespace lexaroo::testing;

namespace lexaroo {
// A readable outcome in failure messages.
void PrintTo(const WordOutcome& o, std::ostream* os)
{
    *os << "{" << o.word.toStdString() << ", position " << o.listPosition << ", " << o.penalties
        << " penalties, " << (o.made ? "made" : "missed") << ", " << o.points << " points}";
}
} // namespace lexaroo

namespace {
// A state with the given words and results left over from an earlier game.
GameState ListOf(const QStringList& words)
{
    GameState s;
    s.WordCount = static_cast<std::int16_t>(words.size());
    for (int i = 0; i < words.size(); ++i)
        s.Words[i + 1] = words[i];
    s.ListCase = 1;
    s.WordsTried = 9;
    s.WordsMissed = 4;
    s.ScorePoints = 55;
    s.WordStatus.fill(-1);
    return s;
}

// A game of one of the scored games over `words`, opened with the play
// order `draws` gives (none: the list's own order).
struct Game {
    GameState state;
    fakes::FakePlatform fake;
    ScoredRun run;

    Game(ScoredGame game, const QStringList& words, std::deque<double> draws = {})
        : state(ListOf(words)), run(state, RulesOf(game))
    {
        if (draws.empty())
            draws.assign(std::max<qsizetype>(0, words.size() - 1), 0.999);
        fake.random.Script(draws);
        run.Open(fake.random);
    }
    // The next word, put in play.
    void Next()
    {
        ASSERT_TRUE(run.NextWord());
        run.PutInPlay();
    }
    // The child's moves on the word in play (see PlayScript).
    PlayTrace Play(const char* script) { return PlayScript(*this, QString::fromLatin1(script)); }

    bool Look() { return run.Look(); }
    EntryResult Enter(int tile, int typedChar) { return run.Enter(tile, typedChar); }
    EntryResult EnterJudged(bool right) { return run.EnterJudged(right); }
    int LettersMade() const { return run.Play().LettersMade(); }
};

using enum ScoredGame;
} // namespace

TEST(ScoredRun, OpenResetsTheResultsAndPresentsEveryWordOnceInTheShuffledOrder)
{
    GameState s = ListOf({"ant", "bee", "cow", "dog"});
    fakes::FakePlatform fake;
    ScoredRun run(s, RulesOf(SpellingBee));
    run.Open(fake.random);
    EXPECT_EQ(s.WordsTried, 0);
    EXPECT_EQ(s.WordsMissed, 0);
    EXPECT_EQ(s.ScorePoints, 0);
    for (int i = 1; i <= kMaxWords; ++i)
        EXPECT_EQ(s.WordStatus[i], 0) << i;

    QStringList seen;
    while (run.NextWord()) {
        EXPECT_EQ(run.Word(), s.Words[run.ListIndex()]);
        EXPECT_EQ(run.WordsLeft(), 4 - s.WordsTried);
        // Presented, not yet in play, and fresh.
        EXPECT_FALSE(run.Play().InPlay());
        EXPECT_EQ(run.Play().Penalties(), 0);
        EXPECT_EQ(run.Play().LettersMade(), 0);
        seen << run.Word();
        run.PutInPlay();
        run.Look();
        run.Enter(TileForKey('x'), 'x'); // one try spent, to see the next word start afresh
    }
    seen.sort();
    EXPECT_EQ(seen, (QStringList{"ant", "bee", "cow", "dog"}));
    // Past the end the count stays at the list's length.
    EXPECT_EQ(s.WordsTried, 4);
    EXPECT_FALSE(run.NextWord());
    EXPECT_EQ(s.WordsTried, 4);
}

TEST(ScoredRun, MarksAndOutcomesFollowTheListPositionNotThePlayOrder)
{
    Game g(ScrambledWord, {"ant", "bee", "cow"}, {0.0, 0.0}); // play order 2, 3, 1
    g.Next();
    ASSERT_EQ(g.run.Word(), "bee");
    g.Play("xxx");
    const std::optional<WordOutcome> missed = g.run.FinishWord();
    g.Next();
    ASSERT_EQ(g.run.Word(), "cow");
    g.Play("cow");
    const std::optional<WordOutcome> made = g.run.FinishWord();

    EXPECT_EQ(missed, (WordOutcome{"bee", 2, 3, false, 0}));
    EXPECT_EQ(made, (WordOutcome{"cow", 3, 0, true, 10}));
    EXPECT_EQ(g.state.WordStatus[1], 0);
    EXPECT_EQ(g.state.WordStatus[2], -1);
    EXPECT_EQ(g.state.WordStatus[3], 1);
    EXPECT_EQ(g.state.WordsMissed, 1);
    EXPECT_EQ(g.state.ScorePoints, 10);
    EXPECT_EQ(g.run.ScoreBarPercent(), 50);
}

TEST(ScoredRun, EachFinishedWordYieldsOneOutcomeAndAnUntouchedWordNone)
{
    // Per game: "cat" made with one penalty, "dog" missed, "pig" presented
    // and left untouched when Stop comes.
    struct Case {
        ScoredGame game;
        const char* make;
        const char* miss;
        WordOutcome made, missed;
        int bar;
    };
    const Case cases[] = {
        {SpellingBee, "^xcat", "^^^x", {"cat", 1, 1, true, 7}, {"dog", 2, 3, false, 0}, 35},
        {MagicHat, "^^cat", "^xyz", {"cat", 1, 1, true, 7}, {"dog", 2, 3, false, 0}, 35},
        {ScrambledWord, "xat", "xxx", {"cat", 1, 1, true, 7}, {"dog", 2, 3, false, 0}, 35},
        {WordWorm, "^!!!", "~~~", {"cat", 1, 1, true, 7}, {"dog", 2, 3, false, 0}, 35},
        {AlienReturn, "zcat", "zxqjv", {"cat", 1, 1, true, 10}, {"dog", 2, 5, false, 0}, 50},
    };
    for (const Case& c : cases) {
        const auto name = static_cast<int>(c.game);
        Game g(c.game, {"cat", "dog", "pig"});
        std::vector<WordOutcome> outcomes;
        for (const char* moves : {c.make, c.miss}) {
            g.Next();
            // A word not yet over yields nothing; one over yields its
            // outcome once.
            EXPECT_EQ(g.run.FinishWord(), std::nullopt) << name;
            g.Play(moves);
            if (const std::optional<WordOutcome> outcome = g.run.FinishWord())
                outcomes.push_back(*outcome);
            EXPECT_EQ(g.run.FinishWord(), std::nullopt) << name;
        }
        g.Next();
        g.run.Stop();
        EXPECT_EQ(g.run.FinishWord(), std::nullopt) << name;

        EXPECT_EQ(outcomes, (std::vector<WordOutcome>{c.made, c.missed})) << name;
        EXPECT_EQ(g.state.WordsTried, 2) << name;
        EXPECT_EQ(g.state.WordsMissed, 1) << name;
        EXPECT_EQ(g.state.ScorePoints, c.made.points) << name;
        EXPECT_EQ(g.run.ScoreBarPercent(), c.bar) << name;
        EXPECT_EQ(g.state.WordStatus[1], 1) << name;
        EXPECT_EQ(g.state.WordStatus[2], -1) << name;
        EXPECT_EQ(g.state.WordStatus[3], 0) << name;
    }
}

TEST(ScoredRun, StopTakesBackOnlyAWordNeverActedOn)
{
    struct Case {
        const char* name;
        ScoredGame game;
        bool inPlay;
        const char* script;
        bool anyKey; // Word Worm: a key pressed in the field
        int wordsTried, mark;
    };
    const Case cases[] = {
        {"untouched first word", SpellingBee, true, "", false, 0, 0},
        {"letters before the word is said", SpellingBee, true, "cat", false, 0, 0},
        {"letters while the word cooks", ScrambledWord, false, "cat", false, 0, 0},
        {"the word said, not finished", SpellingBee, true, "^ca", false, 1, 1},
        {"a flash, then nothing", MagicHat, true, "^", false, 1, 1},
        {"a letter entered", ScrambledWord, true, "x", false, 1, 1},
        {"a wrong guess", AlienReturn, true, "z", false, 1, 1},
        {"any key in the field", WordWorm, true, "", true, 1, 1},
    };
    for (const Case& c : cases) {
        Game g(c.game, {"cat", "dog"});
        ASSERT_TRUE(g.run.NextWord());
        if (c.inPlay)
            g.run.PutInPlay();
        if (c.anyKey)
            g.run.Attempt();
        g.Play(c.script);
        g.run.Stop();
        g.run.Stop(); // the window may be closed twice; nothing more is taken back
        EXPECT_EQ(g.state.WordsTried, c.wordsTried) << c.name;
        EXPECT_EQ(g.state.WordStatus[1], c.mark) << c.name;
        EXPECT_EQ(g.state.ScorePoints, 0) << c.name;
        // Once stopped, nothing more counts.
        EXPECT_FALSE(g.run.Play().InPlay()) << c.name;
        EXPECT_EQ(g.Play("^cat!").moves, QStringLiteral("l....")) << c.name;
    }
}

TEST(ScoredRun, AWordOverCannotBeMarkedTriedAgain)
{
    Game g(WordWorm, {"cat", "dog"});
    g.Next();
    g.Play("~~~");
    g.run.Attempt(); // a key after the word was lost
    g.run.FinishWord();
    g.run.Attempt();
    EXPECT_EQ(g.state.WordStatus[1], -1);
}

TEST(ScoredRun, AWordThatCannotBeLaidOutIsMissedAndCounts)
{
    Game g(WordWorm, {"cat", "dog"});
    g.Next();
    g.run.MissUnplayable();
    EXPECT_EQ(g.run.FinishWord(), (WordOutcome{"cat", 1, 3, false, 0}));
    g.run.Stop();
    EXPECT_EQ(g.state.WordsTried, 1);
    EXPECT_EQ(g.state.WordsMissed, 1);
    EXPECT_EQ(g.state.WordStatus[1], -1);
}

TEST(ScoredRun, TheEndOfTheListCountsEveryWord)
{
    Game g(ScrambledWord, {"ant"});
    g.Next();
    g.Play("xnt");
    g.run.FinishWord();
    EXPECT_FALSE(g.run.NextWord());
    g.run.Stop();
    EXPECT_EQ(g.state.WordsTried, 1);
    EXPECT_EQ(g.state.ScorePoints, 7);
    EXPECT_EQ(g.run.ScoreBarPercent(), 70);
}

TEST(ScoredRun, PointsAddUpWordByWord)
{
    // By the penalty rule a word adds 10, 7, 3 or 0 whatever the total
    // before it (two words with one penalty each give 7, then 14); Alien
    // Return adds 10 for a word made, whatever its wrong letters.
    struct Case {
        ScoredGame game;
        std::vector<const char*> words; // the moves on each word
        std::vector<int> totals, bars;
    };
    const Case cases[] = {
        {MagicHat, {"^^cat", "^xcat", "^^^cat", "^cat"}, {7, 14, 17, 27}, {70, 70, 56, 67}},
        {WordWorm, {"^^!!!", "^!!!", "!!!", "~~~"}, {3, 10, 20, 20}, {30, 50, 66, 50}},
        {AlienReturn, {"zxqjcat", "zxqjv", "cat", "cat"}, {10, 10, 20, 30}, {100, 50, 66, 75}},
    };
    for (const Case& c : cases) {
        Game g(c.game, {"cat", "cat", "cat", "cat"});
        std::vector<int> totals, bars;
        for (const char* moves : c.words) {
            g.Next();
            g.Play(moves);
            g.run.FinishWord();
            totals.push_back(g.state.ScorePoints);
            bars.push_back(g.run.ScoreBarPercent());
        }
        EXPECT_EQ(totals, c.totals) << static_cast<int>(c.game);
        EXPECT_EQ(bars, c.bars) << static_cast<int>(c.game);
    }
}
