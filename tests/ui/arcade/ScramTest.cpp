/*
 * Drives the Scrambled Word game window through a fake platform and checks what the player sees
 * and hears at each phase. Each test sets a word list and opens the window with the first word
 * cooking: its letters jump about in a pan under one timer. The player serves the word with the
 * pan button to reveal the shuffled letters, then types keys or clicks tiles to build the answer.
 * Sounds, timers, help calls and random draws go through the fake, so tests read them back as
 * event strings and script the random values that place tiles and shuffle letters. Score, misses
 * and each word's status are read from the fixture's shared state.
 */
#include "GameFixture.h"
#include "PercentBar.h"
#include "UiKit.h"
#include "frmScram.h"

#include <QLabel>
#include <QtTest>
#include <algorithm>

using namespace lexaroo;
using namespace lexaroo::uitest;

namespace {
// Compares letter content regardless of order: two strings are anagrams exactly when their sorted
// copies are equal, e.g. "tiger" and "greti" both sort to "egirt".
QString Sorted(QString s)
{
    std::sort(s.begin(), s.end());
    return s;
}
} // namespace

// Each private slot is one Qt Test case. SetUp caches pointers into the fixture, so the helpers
// below are usable only after it has run.
class ScramTest : public GameTest {
    Q_OBJECT

    WindowDriver* drive = nullptr;
    // Fake sounds, clock, random numbers and log, shared with the window under test.
    fakes::FakePlatform* fake = nullptr;

    void SetList(const QStringList& words) { f->SetList(words); }
    // Opens the window; the first word is cooking when it returns.
    void Open() { f->Open(4); }

    // Find returns a reference, so a missing widget fails inside the driver rather than yielding a
    // null pointer here.
    QLabel* Label(const QString& name) { return &drive->Find<QLabel>(name); }
    // Pan tiles and letter tiles are control arrays; ArrayName builds each element's object name
    // from the prefix and the index.
    QLabel* PanTile(int i) { return Label(ArrayName(QStringLiteral("lblPan"), i)); }
    QLabel* Tile(int i) { return Label(ArrayName(QStringLiteral("lblLetter"), i)); }
    QString Answer() { return drive->Text(QStringLiteral("lblWord")); }
    QString Scrambled() { return drive->Text(QStringLiteral("lblScram")); }
    // The score bar holds a percentage, which the tests expect to be ten times the points.
    int ScoreBar() { return drive->Find<PercentBar>(QStringLiteral("pnlScore")).value(); }
    // Serving moves the game from cooking to answering.
    void Serve() { drive->Click(QStringLiteral("cmdPan")); }
    // Cooking means the pan, the hand, the picture and the pan button are all visible and exactly
    // one timer runs. After serving, none of these holds.
    bool Cooking()
    {
        return drive->Visible(QStringLiteral("shpPan")) && drive->Visible(QStringLiteral("linHand"))
               && drive->Visible(QStringLiteral("picPan")) && drive->Visible(QStringLiteral("cmdPan"))
               && fake->clock.ActiveTimers() == 1;
    }
    // The pan tiles on show, with their letters.
    QString PanLetters()
    {
        // Hidden tiles are skipped, so a three-letter word gives three letters even though the pan
        // has more tiles.
        QString letters;
        for (int i = 0; i < frmScram::kPanTiles; ++i)
            if (PanTile(i)->isVisible())
                letters += PanTile(i)->text();
        return letters;
    }

    // Runs before each test; the pointers are replaced each time, so nothing carries over between
    // tests.
    void SetUp() override
    {
        drive = &f->drive;
        fake = &f->fake;
    }

private slots:
    // Checks the window at opening: title, size, initial focus on the pan button, the pan holding
    // the word's letters in order, and the answer controls still hidden.
    void opensWithTheFirstWordCooking()
    {
        SetList({"cat", "dog", "fish"});
        Open();
        QCOMPARE(f->Window()->windowTitle(), QStringLiteral("Scrambled Word, List Name: G2LIST3"));
        QCOMPARE(f->Window()->size(), QSize(Twips(7200), Twips(6315)));
        QVERIFY(Cooking());
        QCOMPARE(drive->Focus(), QStringLiteral("cmdPan"));
        QCOMPARE(PanLetters(), QStringLiteral("cat"));
        QVERIFY(!drive->Visible("lblScram"));
        QVERIFY(!drive->Visible("lblWord"));
        QVERIFY(!drive->Visible("cmdOK"));
        // Words Left changes only when the word is served.
        QCOMPARE(drive->Text("lblLeft"), QStringLiteral("3"));
        // Opening already counts the first word as tried. If the game is stopped before serving,
        // the count drops back to 0 (see the last test).
        QCOMPARE(f->state.WordsTried, 1);

        // Four rows of seven tiles, in the list's case; the last row lower.
        QCOMPARE(Tile(0)->text(), QStringLiteral("a"));
        QCOMPARE(Tile(26)->text(), QStringLiteral("'"));
        // Tile 8 is row 1, column 1: left 360 + 480, top 4320 + 480 twips.
        QCOMPARE(Tile(8)->geometry(), QRect(Twips(360 + 480), Twips(4320 + 480), Twips(375), Twips(425)));
        // Tile 27 is row 3, column 6. Its height is 420 twips, not the 425 of the upper rows.
        QCOMPARE(Tile(27)->geometry(),
                 QRect(Twips(360 + 480 * 6), Twips(4320 + 480 * 3), Twips(375), Twips(420)));
        QCOMPARE(drive->Find<QWidget>("picPan").geometry(),
                 QRect(Twips(960), Twips(1440), Twips(1575), Twips(1575)));
        QCOMPARE(drive->Text("lblTitle") + drive->Text("Label2"), QStringLiteral("Scrambled Word"));
        // The shared parts sit in their frames.
        QCOMPARE(drive->Find<QWidget>("lblLeft").parentWidget()->objectName(), QStringLiteral("Frame3"));
        QCOMPARE(drive->Find<QWidget>("pnlScore").parentWidget()->objectName(), QStringLiteral("Frame2"));
        QCOMPARE(drive->Find<QWidget>("cmdStop").parentWidget()->objectName(), QStringLiteral("fraChoice"));

        // Help produces only a help event with topic 4; the fake records it instead of opening
        // anything.
        drive->Click("cmdHelp");
        QCOMPARE(drive->Events(), QStringList{"help topic 4"});
    }

    // Each timer tick draws two randoms per pan tile, x then y, each scaled by the 88 pixels of
    // room and truncated.
    void eachTickMovesEveryLetterAndRestartsTheSizzle()
    {
        SetList({"cat"});
        Open();
        // The pan area is 105 pixels square and a tile 17: 88 pixels of room.
        fake->random.Script({0.0, 0.0, 0.5, 0.25, 0.999, 0.999});
        // One tick at the 55 ms interval; the sizzle sound restarts on it.
        fake->clock.Advance(0.055);
        QCOMPARE(drive->Events(), QStringList{"sound xcook.wav nowait"});
        QCOMPARE(PanTile(0)->pos(), QPoint(0, 0));
        // Tile 1 draws 0.5 and 0.25: 88 × 0.5 = 44, 88 × 0.25 = 22.
        QCOMPARE(PanTile(1)->pos(), QPoint(44, 22));
        // 88 × 0.999 = 87.9, truncated to 87, so a tile never passes the pan's far edge.
        QCOMPARE(PanTile(2)->pos(), QPoint(87, 87));
        // Two more ticks give two more sizzles. The script is used up, yet the pan still shows
        // every letter.
        fake->clock.Advance(0.110);
        QCOMPARE(drive->Events(),
                 (QStringList{"sound xcook.wav nowait", "sound xcook.wav nowait"}));
        QCOMPARE(PanLetters(), QStringLiteral("cat"));
    }

    void entriesWhileCookingAreIgnoredSilently()
    {
        // A mixed-case list: a key remembered from the cooking would turn
        // the tile click after serving into a wrong typed "a".
        SetList({"Ab"});
        Open();
        // Both a typed key and a tile click are dropped before serving: no sound, no status
        // change, and cooking goes on.
        drive->Type("a");
        drive->Click(*Tile(0));
        QCOMPARE(drive->Events(), QStringList{});
        QCOMPARE(f->state.WordStatus[1], 0);
        QVERIFY(Cooking());

        Serve();
        // Clears the events that serving produced so that only the click's events are compared.
        drive->Events();
        // In a mixed-case list tile 0 shows "A". The click builds "A", which matches, so a ding
        // sounds instead of a miss for a stale "a".
        drive->Click(*Tile(0));
        QCOMPARE(drive->Events(), QStringList{"sound xding.wav nowait"});
        QCOMPARE(Answer(), QStringLiteral("A"));
    }

    void servingStopsTheCookingAndShowsTheScrambledWord()
    {
        SetList({"tiger", "cat"});
        Open();
        fake->clock.Advance(0.055);
        fake->log.Clear();
        // Advancing first makes the sizzle sound and the timer both active, so the stop events
        // below prove that serving ends both.
        drive->Key(Qt::Key_Return); // Enter on the focused pan button serves too
        QVERIFY(fake->log.Contains("sound stop"));
        QVERIFY(fake->log.Contains("timer stop"));
        QCOMPARE(fake->clock.ActiveTimers(), 0);
        for (const char* name : {"shpPan", "linHand", "picPan", "cmdPan"})
            QVERIFY2(!drive->Visible(name), name);
        // Every pan tile is hidden once served, so no letters are collected.
        QCOMPARE(PanLetters(), QString());

        QVERIFY(drive->Visible("lblScram"));
        QVERIFY(drive->Visible("lblWord"));
        QCOMPARE(Sorted(Scrambled()), Sorted("tiger"));
        // A five-letter word with distinct letters must come out in a different order than the
        // word.
        QVERIFY(Scrambled() != "tiger");
        QCOMPARE(Answer(), QString());
        // Words Left drops from 2 to 1 only at serving.
        QCOMPARE(drive->Text("lblLeft"), QStringLiteral("1"));
        // Focus goes to the form so that typed keys reach the game, not the hidden pan button.
        QCOMPARE(drive->Focus(), QStringLiteral("frmScram"));

        // The answer line: under the scrambled word, as wide and as far left.
        const QRect scrambled = Label("lblScram")->geometry();
        const QRect answer = Label("lblWord")->geometry();
        QCOMPARE(scrambled.topLeft(), QPoint(Twips(240), Twips(1440)));
        QCOMPARE(answer.top(), Twips(2040));
        QCOMPARE(answer.left(), scrambled.left());
        QCOMPARE(answer.width(), scrambled.width());
        QVERIFY(scrambled.width() < Twips(3615)); // it sized itself to "tiger"
        QVERIFY(scrambled.width() >= Label("lblScram")->fontMetrics().horizontalAdvance("tiger"));

        drive->Events();
        // With the timer stopped, a whole second of fake time produces no sound.
        fake->clock.Advance(1.0);
        QCOMPARE(drive->Events(), QStringList{});
    }

    void theScrambleDiffersFromTheWordWheneverItCan_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("served"); // empty: any order but the word's
        // The first shuffle is scripted to leave the word as it is.
        QTest::newRow("two letters: reversed") << QString("at") << QString("ta");
        QTest::newRow("two letters differing in case") << QString("aA") << QString("Aa");
        QTest::newRow("letters alike among others") << QString("see") << QString("");
        // With one letter, or all letters alike, no other order exists, so the served word equals
        // the word.
        QTest::newRow("one letter: unchanged") << QString("a") << QString("a");
        QTest::newRow("all alike: unchanged") << QString("aa") << QString("aa");
    }
    void theScrambleDiffersFromTheWordWheneverItCan()
    {
        QFETCH(QString, word);
        QFETCH(QString, served);
        SetList({word});
        Open();
        // std::max keeps the count from going negative for an empty word. For "a" it gives zero
        // draws.
        fake->random.Script(std::deque<double>(std::max<qsizetype>(0, word.size() - 1), 0.999));
        Serve();
        // An empty expected value means only "different from the word, same letters" is checked,
        // because the order after a reshuffle is not scripted.
        if (served.isEmpty()) {
            QVERIFY(Scrambled() != word);
            QCOMPARE(Sorted(Scrambled()), Sorted(word));
        } else {
            QCOMPARE(Scrambled(), served);
        }
    }

    // Each row types letters one at a time and records the answer line after each key. Misses on
    // the first or second letter give that letter away, while a miss later adds nothing. No miss
    // scores 10, one miss 7, two 3; a third miss ends the word with 0 points and marks it −1 and
    // missed.
    void lettersMadeAndGivenAway_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("lines");  // the answer line after each entry
        QTest::addColumn<QString>("sounds");     // d ding, u uh-oh, t ta-da
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("mark");
        QTest::newRow("made without a miss: 10")
            << QString("cats") << QString("cats") << QStringList{"c", "ca", "cat", "cats"} << QString("ddddt") << 10 << 1;
        QTest::newRow("a wrong first letter is given: 7")
            << QString("cats") << QString("xats") << QStringList{"c", "ca", "cat", "cats"} << QString("udddt") << 7 << 1;
        QTest::newRow("wrong first and second are given: 3")
            << QString("cats") << QString("xxts") << QStringList{"c", "ca", "cat", "cats"} << QString("uuddt") << 3 << 1;
        QTest::newRow("a wrong fourth gives nothing")
            << QString("cats") << QString("catxs") << QStringList{"c", "ca", "cat", "cat", "cats"} << QString("dddudt") << 7 << 1;
        QTest::newRow("a third miss ends the word at once")
            << QString("cats") << QString("caxxx") << QStringList{"c", "ca", "ca", "ca", "cats"} << QString("dduuu") << 0 << -1;
        QTest::newRow("a one-letter word given away is made")
            << QString("a") << QString("x") << QStringList{"a"} << QString("ut") << 7 << 1;
        QTest::newRow("a two-letter word given away is made")
            << QString("at") << QString("xx") << QStringList{"a", "at"} << QString("uut") << 3 << 1;
        QTest::newRow("a character no key enters is missed")
            << QString("o.k") << QString("oxxx") << QStringList{"o", "o.", "o.", "o.k"} << QString("duuu") << 0 << -1;
    }
    void lettersMadeAndGivenAway()
    {
        QFETCH(QString, word);
        QFETCH(QString, typed);
        QFETCH(QStringList, lines);
        QFETCH(QString, sounds);
        QFETCH(int, points);
        QFETCH(int, mark);
        SetList({word, "dog"});
        Open();
        Serve();
        drive->Events();
        QStringList seen;
        // Checks before each key that the word has not ended before its last expected key.
        for (const QChar c : typed) {
            QVERIFY2(!drive->Visible("cmdOK"), "the word ended early");
            drive->Type(c);
            seen << Answer();
        }
        QCOMPARE(seen, lines);
        QStringList expected;
        // Expands the sound code string, e.g. "ut" becomes uh-oh (waited) then ta-da (waited).
        // Dings do not wait.
        for (const QChar s : sounds)
            expected << (s == 'd'   ? "sound xding.wav nowait"
                         : s == 'u' ? "sound xuhoh.wav wait"
                                    : "sound xtada.wav wait");
        QCOMPARE(drive->Events(), expected);
        QCOMPARE(f->state.ScorePoints, points);
        QCOMPARE(ScoreBar(), points * 10);
        // The status is 1 for a made word and −1 for a lost one, and only a lost word adds to
        // WordsMissed.
        QCOMPARE(f->state.WordStatus[1], mark);
        QCOMPARE(f->state.WordsMissed, mark < 0 ? 1 : 0);
        QVERIFY(drive->Visible("cmdOK"));
        QCOMPARE(drive->Focus(), QStringLiteral("cmdOK"));

        // Once cmdOK is showing, keys are ignored and the answer line keeps the full word.
        drive->Type("c"); // the word is over
        QCOMPARE(drive->Events(), QStringList{});
        QCOMPARE(Answer(), word);
    }

    // A list mixing capitals and small letters is ListCase 3. Typed keys must match the case,
    // while tiles show capitals and are accepted as the letter the answer needs.
    void mixedCaseListsWantTheCaseOfTypedKeysButNotOfTiles()
    {
        SetList({"Ab", "bA"});
        QCOMPARE(f->state.ListCase, 3);
        Open();
        QCOMPARE(Tile(0)->text(), QStringLiteral("A"));
        Serve();
        drive->Events();
        // "a" for "Ab" is a miss and gives away "A"; then "b" completes the word with one miss, 7
        // points.
        drive->Type("a");
        QCOMPARE(drive->Events(), QStringList{"sound xuhoh.wav wait"});
        drive->Type("b");
        QCOMPARE(f->state.ScorePoints, 7);

        drive->Click("cmdOK");
        Serve();
        drive->Type("b");
        // Clicking this tile after "b" completes "bA" cleanly, so 10 points are added to the 7.
        drive->Click(*Tile(0)); // the "A" tile
        QCOMPARE(Answer(), QStringLiteral("bA"));
        QCOMPARE(f->state.ScorePoints, 17);
    }

    // After cmdOK the next word cooks again: the timer restarts at 55 ms and the answer controls
    // hide again. Words Left stays at 2 until this word is served too.
    void nextWordCooksAgainAndWordsLeftWaitsForTheServing()
    {
        SetList({"cat", "dog", "owl"});
        Open();
        Serve();
        QCOMPARE(drive->Text("lblLeft"), QStringLiteral("2"));
        drive->Type("cat");
        fake->log.Clear();
        drive->Click("cmdOK");
        QVERIFY(fake->log.Contains("timer start 55"));
        QVERIFY(Cooking());
        QCOMPARE(PanLetters(), QStringLiteral("dog"));
        QVERIFY(!drive->Visible("lblScram"));
        QVERIFY(!drive->Visible("lblWord"));
        QCOMPARE(drive->Text("lblLeft"), QStringLiteral("2"));
        Serve();
        QCOMPARE(drive->Text("lblLeft"), QStringLiteral("1"));
        QCOMPARE(Sorted(Scrambled()), Sorted("dog"));
    }

    void aWordLongerThanThePanCooksItsFirstLettersAndPlaysWhole()
    {
        const QString word = QStringLiteral("abcdefghijklmnopqrst"); // 20 letters
        SetList({word});
        Open();
        // The pan shows at most the first 15 letters of a 20-letter word, but the whole word is
        // shuffled and played.
        QCOMPARE(PanLetters(), word.left(15));
        fake->clock.Advance(0.055);
        Serve();
        QCOMPARE(Sorted(Scrambled()), word);
        // However long, the word's box stays within the play area.
        const QRect scrambled = Label("lblScram")->geometry();
        // The label's width is capped at 3615 twips yet still fits the whole scrambled text, and
        // the answer line keeps the same width.
        QVERIFY(scrambled.width() <= Twips(3615));
        QVERIFY(Label("lblScram")->fontMetrics().horizontalAdvance(Scrambled()) <= scrambled.width());
        QCOMPARE(Label("lblWord")->geometry().width(), scrambled.width());
        drive->Type(word);
        QCOMPARE(Answer(), word);
        QCOMPARE(f->state.ScorePoints, 10);
    }

    // Stopping before the first serving shows the results with zero words tried and 0%. This
    // undoes the count of 1 made at opening.
    void stopWhileTheFirstWordCooksCountsNoWord()
    {
        SetList({"cat", "dog"});
        Open();
        fake->clock.Advance(0.2);
        fake->log.Clear();
        // EndsOnResults runs the click and captures the results caption and sentence.
        const ResultsSeen seen = f->EndsOnResults([&] { drive->Click("cmdStop"); });
        QVERIFY(seen.shown);
        QCOMPARE(seen.caption, QStringLiteral("Scrambled Word Results, Word List: G2LIST3"));
        QCOMPARE(seen.sentence,
                 QStringLiteral("You tried to spell 0 words from a list of 2 words - Final score 0%"));
        QCOMPARE(f->state.WordsTried, 0);
        // The sizzle and the cooking end with the game.
        QCOMPARE(fake->clock.ActiveTimers(), 0);
        QVERIFY(fake->log.Contains("sound stop"));
        QVERIFY(f->WindowGone());
    }
};

// Generates main() for this test class; the .moc include provides the Qt metadata for Q_OBJECT.
QTEST_MAIN(ScramTest)
#include "ScramTest.moc"
