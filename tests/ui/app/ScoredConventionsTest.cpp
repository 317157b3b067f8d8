// The run of play every scored game shares, checked for each game at once:
// one row a game, with the few moves a child makes to act on a word, make it
// or miss it.
#include "GameFixture.h"
#include "Options.h"
#include "PercentBar.h"
#include "ProgressStore.h"
#include "ScoredGameWindow.h"
#include "TableEntry.h"
#include "WormLayout.h"

#include <QPushButton>
#include <QtTest>
#include <map>

using namespace lexaroo;
using namespace lexaroo::uitest;

namespace {

// How a child plays one game, as far as the shared conventions need.
struct Player {
    // Acts on the current word without finishing it: the word now counts.
    std::function<void(GameFixture&)> act;
    // Makes the current word with `penalties` (0..2) along the way.
    std::function<void(GameFixture&, const QString& word, int penalties)> make;
    // Misses the current word.
    std::function<void(GameFixture&, const QString& word)> miss;
    // Scores by the penalty rule (10, 7, 3 or 0 points a word).
    bool penaltyRule = true;
    // Lays out the list's words before the game opens, for a game that
    // scatters them at random; the list keeps its order.
    std::function<void(GameFixture&)> layOut = nullptr;
};

// A letter that is not the word's first, typed where that letter is due.
QString WrongLetter(const QString& word)
{
    return word.startsWith(QLatin1Char('q'), Qt::CaseInsensitive) ? QStringLiteral("z")
                                                                    : QStringLiteral("q");
}

// Say Word or Flash Word first (the first press is free), then spell; a
// wrong letter costs a try or a penalty.
Player HearOrSeeThenSpell()
{
    return {[](GameFixture& f) { f.drive.Click(QStringLiteral("cmdFlash")); },
            [](GameFixture& f, const QString& word, int penalties) {
                f.drive.Click(QStringLiteral("cmdFlash"));
                f.drive.Type(WrongLetter(word).repeated(penalties) + word);
            },
            [](GameFixture& f, const QString& word) {
                f.drive.Click(QStringLiteral("cmdFlash"));
                f.drive.Type(WrongLetter(word).repeated(3));
            }};
}

const std::map<int, Player>& Players()
{
    static const std::map<int, Player> players{
        {2, HearOrSeeThenSpell()}, // Spelling Bee: Say Word
        {3, HearOrSeeThenSpell()}, // Magic Hat: Flash Word
        {4, // Scrambled Word: serve the word from the pan, then rebuild it; a
            // wrong first or second letter is given away.
         {[](GameFixture& f) {
              f.drive.Click(QStringLiteral("cmdPan"));
              f.drive.Type(QStringLiteral("q")); // any letter entry, right or wrong
          },
          [](GameFixture& f, const QString& word, int penalties) {
              f.drive.Click(QStringLiteral("cmdPan"));
              f.drive.Type(WrongLetter(word).repeated(penalties) + word.mid(penalties));
          },
          [](GameFixture& f, const QString& word) {
              f.drive.Click(QStringLiteral("cmdPan"));
              f.drive.Type(WrongLetter(word).repeated(3));
          }}},
        {5, // Word Worm: every three-letter word in a row, the worm under its
            // middle letter; every look costs, a letter out of turn too.
         {[](GameFixture& f) { f.drive.Key(Qt::Key_Left); },
          [](GameFixture& f, const QString&, int penalties) {
              for (int i = 0; i < penalties; ++i)
                  f.drive.Click(QStringLiteral("cmdFlash"));
              for (Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Right})
                  f.drive.Key(key);
          },
          [](GameFixture& f, const QString&) {
              for (int i = 0; i < 3; ++i)
                  f.drive.Key(Qt::Key_Up);
          },
          true,
          [](GameFixture& f) {
              std::deque<double> draws(std::max(0, f.state.WordCount - 1), 0.999);
              for (int i = 1; i <= f.state.WordCount; ++i)
                  for (double d : WormLayout(3, {{7, 4}, {7, 5}, {7, 6}, {8, 5}}))
                      draws.push_back(d);
              f.fake.random.Script(draws);
          }}},
        {6, // Alien Return: every letter is a guess; letters not in the word
            // are wrong, and the fifth wrong one loses the word.
         {[](GameFixture& f) { f.drive.Type(QStringLiteral("q")); },
          [](GameFixture& f, const QString& word, int penalties) {
              f.drive.Type(QStringLiteral("zxj").left(penalties) + word);
          },
          [](GameFixture& f, const QString&) { f.drive.Type(QStringLiteral("zxjqv")); },
          false}},
    };
    return players;
}

} // namespace

class ScoredConventionsTest : public GameTest {
    Q_OBJECT

    int game = 0;
    const Player* play = nullptr;

    QString Title() const { return TableInfo(game).title; }
    int ScoreBar() { return f->drive.Find<PercentBar>(QStringLiteral("pnlScore")).value(); }
    void NextWord() { f->drive.Click(QStringLiteral("cmdOK")); }
    void Stop() { f->drive.Click(QStringLiteral("cmdStop")); }

    // Every test runs once for each game.
    void Games()
    {
        QTest::addColumn<int>("game");
        for (const auto& [index, player] : Players())
            QTest::newRow(TableInfo(index).title.toUtf8().constData()) << index;
    }
    void Start(const QStringList& words)
    {
        QFETCH(int, game);
        this->game = game;
        play = &Players().at(game);
        f->SetList(words);
        if (play->layOut)
            play->layOut(*f);
    }

private slots:
    void stopBeforeActingCountsNoWord_data() { Games(); }
    void stopBeforeActingCountsNoWord()
    {
        Start({"cat", "dog"});
        f->Open(game);
        const ResultsSeen seen = f->EndsOnResults([&] { Stop(); });
        QVERIFY(seen.shown);
        QVERIFY(f->WindowGone());
        QCOMPARE(seen.caption, Title() + QStringLiteral(" Results, Word List: G2LIST3"));
        QCOMPARE(f->state.WordsTried, 0);
        QCOMPARE(seen.sentence,
                 QStringLiteral("You tried to spell 0 words from a list of 2 words - Final score 0%"));
        QCOMPARE(seen.right, QStringList{"** NONE **"});
        QCOMPARE(seen.study, QStringList{"** NONE **"});
    }

    void stopAfterActingCountsTheWordWithoutPoints_data() { Games(); }
    void stopAfterActingCountsTheWordWithoutPoints()
    {
        Start({"cat", "dog"});
        f->Open(game);
        play->act(*f);
        const ResultsSeen seen = f->EndsOnResults([&] { Stop(); });
        QVERIFY(seen.shown);
        QCOMPARE(f->state.WordsTried, 1);
        QCOMPARE(f->state.WordStatus[1], 1);
        QCOMPARE(f->state.WordStatus[2], 0);
        QCOMPARE(f->state.ScorePoints, 0);
        QCOMPARE(seen.right, QStringList{"cat"});
    }

    void closingTheWindowEndsTheGameAsStopDoes_data() { Games(); }
    void closingTheWindowEndsTheGameAsStopDoes()
    {
        Start({"cat", "dog"});
        f->Open(game);
        play->make(*f, QStringLiteral("cat"), 0);
        NextWord();
        const ResultsSeen seen = f->EndsOnResults([&] { f->Window()->close(); });
        QVERIFY(seen.shown);
        QVERIFY(f->WindowGone());
        QCOMPARE(f->state.WordsTried, 1); // the untouched second word does not count
        QCOMPARE(seen.sentence,
                 QStringLiteral("You tried to spell 1 word from a list of 2 words - Final score 100%"));
    }

    void aOneWordListCountsDownAndEndsAfterNextWord_data() { Games(); }
    void aOneWordListCountsDownAndEndsAfterNextWord()
    {
        Start({"cat"});
        f->state.ListName = QStringLiteral("NONE");
        f->Make(game);
        QCOMPARE(f->drive.Text(QStringLiteral("lblLeft")), QStringLiteral("1"));
        QVERIFY(!f->drive.Visible(QStringLiteral("cmdOK")));
        f->Open(game);
        play->make(*f, QStringLiteral("cat"), 0);
        QCOMPARE(f->drive.Text(QStringLiteral("lblLeft")), QStringLiteral("0"));
        QVERIFY(f->drive.Visible(QStringLiteral("cmdOK")));
        QCOMPARE(f->drive.Focus(), QStringLiteral("cmdOK"));
        const ResultsSeen seen = f->EndsOnResults([&] { NextWord(); });
        QVERIFY(seen.shown);
        QVERIFY(f->WindowGone());
        QCOMPARE(seen.caption, Title() + QStringLiteral(" Results, Word List: NONE"));
        QCOMPARE(seen.sentence,
                 QStringLiteral("You tried to spell 1 word from a list of 1 words - Final score 100%"));
        QCOMPARE(seen.right, QStringList{"cat"});
    }

    void scoreBarAfterAMadeThenAMissedWord_data() { Games(); }
    void scoreBarAfterAMadeThenAMissedWord()
    {
        Start({"cat", "dog", "pig"});
        f->Open(game);
        QCOMPARE(ScoreBar(), 0);
        play->make(*f, QStringLiteral("cat"), 0);
        // Words Left counts the word once it is in play (Scrambled Word
        // puts it in play when it serves it from the pan).
        QCOMPARE(f->drive.Text(QStringLiteral("lblLeft")), QStringLiteral("2"));
        QCOMPARE(ScoreBar(), 100);
        NextWord();
        QVERIFY(!f->drive.Visible(QStringLiteral("cmdOK")));
        play->miss(*f, QStringLiteral("dog"));
        QCOMPARE(ScoreBar(), 50);
        QCOMPARE(f->drive.Text(QStringLiteral("lblWord")), QStringLiteral("dog"));
        QCOMPARE(f->drive.Text(QStringLiteral("lblLeft")), QStringLiteral("1"));
        QCOMPARE(f->state.WordsMissed, 1);
        QCOMPARE(f->state.WordStatus[2], -1);
        const ResultsSeen seen = f->EndsOnResults([&] { Stop(); });
        QCOMPARE(seen.sentence,
                 QStringLiteral("You tried to spell 2 words from a list of 3 words - Final score 50%"));
        QCOMPARE(seen.right, QStringList{"cat"});
        QCOMPARE(seen.study, QStringList{"dog"});
    }

    void onePenaltyEachGivesSevenThenFourteen_data() { Games(); }
    void onePenaltyEachGivesSevenThenFourteen()
    {
        Start({"cat", "dog"});
        if (!play->penaltyRule)
            QSKIP("this game scores words by a rule of its own");
        f->Open(game);
        play->make(*f, QStringLiteral("cat"), 1);
        QCOMPARE(f->state.ScorePoints, 7);
        QCOMPARE(ScoreBar(), 70);
        NextWord();
        play->make(*f, QStringLiteral("dog"), 1);
        QCOMPARE(f->state.ScorePoints, 14);
        QCOMPARE(ScoreBar(), 70);
        QCOMPARE(f->state.WordStatus[1], 1);
        QCOMPARE(f->state.WordStatus[2], 1);
    }

    void eachFinishedWordIsHandedOnOnce_data() { Games(); }
    void eachFinishedWordIsHandedOnOnce()
    {
        Start({"cat", "dog", "pig"});
        f->Open(game);
        auto* window = qobject_cast<ScoredGameWindow*>(f->Window());
        QVERIFY(window);
        QList<WordOutcome> outcomes;
        window->OnWordFinished([&](const WordOutcome& outcome) { outcomes << outcome; });
        play->make(*f, QStringLiteral("cat"), 1);
        QCOMPARE(outcomes.size(), 1);
        NextWord();
        play->miss(*f, QStringLiteral("dog"));
        NextWord();
        // Stop on the untouched third word hands nothing on.
        QVERIFY(f->EndsOnResults([&] { Stop(); }).shown);
        const WordOutcome made{"cat", 1, 1, true, play->penaltyRule ? 7 : 10};
        const WordOutcome missed{"dog", 2, play->penaltyRule ? 3 : 5, false, 0};
        QCOMPARE(outcomes, (QList<WordOutcome>{made, missed}));
    }

    void eachFinishedWordIsInTheChildsHistoryBeforeTheNextWord_data() { Games(); }
    void eachFinishedWordIsInTheChildsHistoryBeforeTheNextWord()
    {
        Start({"cat", "dog", "pig"});
        const QDateTime started = QDateTime::currentDateTime().addSecs(-1);
        f->Open(game);
        // Read from the child's file as another program would, while the
        // game waits on Next Word.
        QString error;
        const auto history = ProgressStore::Open(ProgressFolder(f->state), kFirstChild, &error);
        QVERIFY2(history, qPrintable(error));
        play->make(*f, QStringLiteral("cat"), 1);
        const QVector<Attempt> cat = history->LastAttempts(QStringLiteral("cat"), 5);
        QCOMPARE(cat.size(), 1);
        QVERIFY(cat[0].when >= started && cat[0].when <= QDateTime::currentDateTime());
        QCOMPARE(cat[0], (Attempt{cat[0].when, "G2LIST3", "cat", Title(), 1, true,
                                  play->penaltyRule ? 7 : 10}));
        NextWord();
        play->miss(*f, QStringLiteral("dog"));
        const QVector<Attempt> dog = history->LastAttempts(QStringLiteral("dog"), 5);
        QCOMPARE(dog.size(), 1);
        QCOMPARE(dog[0], (Attempt{dog[0].when, "G2LIST3", "dog", Title(),
                                  play->penaltyRule ? 3 : 5, false, 0}));
        NextWord();
        QVERIFY(f->EndsOnResults([&] { Stop(); }).shown);
        QVERIFY(history->LastAttempts(QStringLiteral("pig"), 5).isEmpty()); // never acted on
        QVERIFY(f->fake.log.Matching("msgbox").isEmpty());
    }
};

QTEST_MAIN(ScoredConventionsTest)
#include "ScoredConventionsTest.moc"
