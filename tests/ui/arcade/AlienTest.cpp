/*
 * Drives the Alien Return window, opened as activity 6 on a word list, by typing keys and clicking
 * tiles. Each test checks three things: the controls, found by object name; the events logged by
 * the fake platform; and the shared game state. Logged events are compared with the RightGuess,
 * kWrongGuess and kShipLeaves sequences. MoveLog follows a control's Move events so that the
 * letter's rise and the ship's flight can be checked step by step, and the fake sound's onPlay
 * hook samples the window as a sound starts. The tests rely on Events() returning only what was
 * logged since its last call, so a bare Events() call drops earlier entries before the next
 * comparison.
 */
#include "GameFixture.h"
#include "LetterRules.h"
#include "PercentBar.h"
#include "UiKit.h"
#include "frmAlien.h"

#include <QLabel>
#include <QMoveEvent>
#include <QtTest>

using namespace lexaroo;
using namespace lexaroo::uitest;

namespace {
// The tops a control moves through, in pixels, from where it is now.
class MoveLog : public QObject {
public:
    // Starts from the control's current top so only real changes are logged, and installs itself
    // as that control's event filter; each test keeps it on the stack while the moves happen.
    explicit MoveLog(QWidget& w) : last_(w.y()) { w.installEventFilter(this); }
    QList<int> tops;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Only Move events count, and a move that leaves the top where it was adds nothing; last_
        // then holds the newest top for the next comparison.
        if (event->type() == QEvent::Move) {
            const int top = static_cast<QMoveEvent*>(event)->pos().y();
            if (top != last_)
                tops << top;
            last_ = top;
        }
        // Returning false lets the control handle the move as usual; the log only watches.
        return false;
    }

private:
    // The top seen last, so a run of moves at one height is logged once.
    int last_;
};

// Turns design coordinates into the pixel rectangle a control should have, passing left, top,
// width and height each through Twips; Design(1800, 600, 5175, 2295) is the ship's home.
QRect Design(int left, int top, int width, int height)
{
    return {Twips(left), Twips(top), Twips(width), Twips(height)};
}

// What one guess logs: its pause, then a right letter rising with a ding
// for each place it uncovers, or a wrong one shot by the laser.
QStringList RightGuess(int places)
{
    // Every right guess starts with the same pause, rising sound and 13-step animation, then one
    // ding per uncovered place, so RightGuess(2) for the two o's of book has five entries.
    QStringList events{"pause 0.5", "sound xraise.wav nowait", "animate 13"};
    for (int i = 0; i < places; ++i)
        events << "sound xding.wav nowait";
    return events;
}
// A wrong guess waits for its blast sound, unlike the rising sound, then pauses one second.
const QStringList kWrongGuess{"pause 0.5", "sound xblast.wav wait", "pause 1"};
// Logged after the winning guess's own RightGuess entries: music, the 39-step ship animation, then
// xtada.wav waited on.
const QStringList kShipLeaves{"sound file xmusic.wav", "animate 39", "sound xtada.wav wait"};
} // namespace

// drive and fake are only set in SetUp, and the helpers below dereference them.
class AlienTest : public GameTest {
    Q_OBJECT

    WindowDriver* drive = nullptr;
    fakes::FakePlatform* fake = nullptr;

    // The list is set first because opening the window reads it; the word played is the list's
    // first, and lblLeft counts the rest.
    void Open(const QStringList& words)
    {
        f->SetList(words);
        f->Open(6);
    }
    QWidget& Control(const QString& name) { return drive->Find<QWidget>(name); }
    // Tiles form the lblLetter(i) array; the tests use 3 as d, 13 as N, 14 as o, 25 as z, 26 as
    // the apostrophe and 27 as the hyphen.
    QLabel& Tile(int i) { return drive->Find<QLabel>(ArrayName(QStringLiteral("lblLetter"), i)); }
    QString Box(int i) { return drive->Text(ArrayName(QStringLiteral("lblGuess"), i)); }
    // Reads all frmAlien::kMaxWrong boxes in order, so an untouched row equals five empty strings.
    QStringList Boxes()
    {
        QStringList boxes;
        for (int i = 0; i < frmAlien::kMaxWrong; ++i)
            boxes << Box(i);
        return boxes;
    }
    QString Word() { return drive->Text(QStringLiteral("lblWord")); }
    int ScoreBar() { return drive->Find<PercentBar>(QStringLiteral("pnlScore")).value(); }
    // Home means shown and at the exact design rectangle, so a ship that is still flying or is
    // hidden after a loss fails.
    bool ShipHome()
    {
        return Control("imgShip").isVisible()
               && Control("imgShip").geometry() == Design(1800, 600, 5175, 2295);
    }

    void SetUp() override
    {
        drive = &f->drive;
        fake = &f->fake;
    }

private slots:
    // Checks the window before any guess: the masked word has one star per letter, the guess
    // label, laser and OK button are hidden, the boxes are empty and one word is left.
    void opensWithTheShipHomeAndTheWordHidden()
    {
        Open({"book", "dog"});
        QCOMPARE(f->Window()->windowTitle(), QStringLiteral("Alien Return, List Name: G2LIST3"));
        QCOMPARE(f->Window()->size(), QSize(Twips(8640), Twips(6600)));
        QVERIFY(ShipHome());
        QCOMPARE(Word(), QStringLiteral("****"));
        QCOMPARE(Control("lblWord").pos(), QPoint(Twips(4200), Twips(120)));
        for (const char* hidden : {"lblDisplay", "linLaser", "imgLaser", "cmdOK"})
            QVERIFY2(!drive->Visible(hidden), hidden);
        QCOMPARE(Boxes(), QStringList(5, QString()));
        QCOMPARE(drive->Text("Label2"), QStringLiteral("Wrong Letters"));
        QCOMPARE(drive->Text("lblLeft"), QStringLiteral("1"));
        QCOMPARE(drive->Focus(), QStringLiteral("frmAlien"));

        // Two rows of fourteen tiles, in the list's case; the wrong-letter
        // boxes down the right.
        QCOMPARE(Tile(0).text(), QStringLiteral("a"));
        // Tiles step 480 twips across from 1080, so tile 13 ends the first row at 1080 + 480 * 13
        // = 7320 and tile 14 starts the second row 600 twips lower.
        QCOMPARE(Tile(13).geometry(), Design(1080 + 480 * 13, 3720, 375, 420));
        QCOMPARE(Tile(14).geometry(), Design(1080, 4320, 375, 420));
        QCOMPARE(Tile(27).text(), QStringLiteral("-"));
        // Wrong-letter boxes step 360 twips down from 720; the fifth is at 720 + 360 * 4 = 2160.
        QCOMPARE(Control("lblGuess(4)").geometry(), Design(7440, 720 + 360 * 4, 375, 420));
        QCOMPARE(drive->Text("lblTitle") + drive->Text("Label3"), QStringLiteral("AlienReturn"));
        QCOMPARE(Control("lblLeft").parentWidget()->objectName(), QStringLiteral("fraChoice"));
        QCOMPARE(Control("cmdStop").parentWidget()->objectName(), QStringLiteral("fraChoice"));
        QCOMPARE(Control("pnlScore").parentWidget()->objectName(), QStringLiteral("Frame2"));

        drive->Click("cmdHelp");
        // The help topic has the same number as the activity passed to Open.
        QCOMPARE(drive->Events(), QStringList{"help topic 6"});
    }

    void aRightLetterRisesAndUncoversEveryPlaceThenTheShipLeaves()
    {
        Open({"book", "dog"});
        // Both logs start before the guess so that every step of the rise and of the flight is
        // caught.
        MoveLog letter(Control("lblDisplay"));
        MoveLog ship(Control("imgShip"));
        // While the rise starts, the guess is on show and its tile gone.
        QStringList seenAtRaise;
        // Only the first sound, the rising one, is sampled; the isEmpty check keeps the later
        // dings from adding to it.
        fake->sound.onPlay = [&] {
            if (seenAtRaise.isEmpty())
                seenAtRaise << drive->Text("lblDisplay")
                            << QString::number(drive->Visible("lblDisplay"))
                            << QString::number(Tile(14).isVisible());
        };
        drive->Type("o");
        // Tile 14 is the o: by the time the rise starts, the tile is hidden and the guess label
        // shows o.
        QCOMPARE(seenAtRaise, (QStringList{"o", "1", "0"}));
        QCOMPARE(drive->Events(), RightGuess(2));
        QCOMPARE(Word(), QStringLiteral("*oo*"));
        // WordStatus[1] is 1 here and stays 1 after the win; only the loss below sets it to -1.
        QCOMPARE(f->state.WordStatus[1], 1);

        // Thirteen steps of 200 twips from 3120 take the letter above the
        // ship's top (600), to 520; then it is hidden back at home.
        QList<int> rise;
        // Expected tops are 3120 - 200 * k for k = 1 to 13, ending at 3120 - 2600 = 520.
        for (int k = 1; k <= 13; ++k)
            rise << Twips(3120 - 200 * k);
        QCOMPARE(letter.tops, rise);
        QVERIFY(!drive->Visible("lblDisplay"));
        // The label is back at its home rectangle, hidden, ready for the next guess.
        QCOMPARE(Control("lblDisplay").geometry(), Design(4080, 3120, 495, 420));

        drive->Type("b");
        // Drops the b guess's events so only the winning guess is compared.
        drive->Events();
        // A capital K still matches the lower-case list.
        drive->Type("K");
        QCOMPARE(drive->Events(), RightGuess(1) + kShipLeaves);
        QCOMPARE(Word(), QStringLiteral("book"));
        // Thirty-nine steps of 75 twips until the ship's bottom is above the
        // window.
        QCOMPARE(ship.tops.size(), 39);
        // The first step is 75 twips up from the home top of 600, which is 525.
        QCOMPARE(ship.tops.first(), Twips(525));
        // Taken together, these two checks say the flight stopped on the first step that put the
        // ship's bottom above the window.
        QVERIFY(Control("imgShip").geometry().bottom() < 0);
        QVERIFY(Control("imgShip").geometry().bottom() + Twips(75) >= 0);

        // A win with no wrong letters scores 10, shown as a full bar.
        QCOMPARE(f->state.ScorePoints, 10);
        QCOMPARE(ScoreBar(), 100);
        QCOMPARE(f->state.WordStatus[1], 1);
        QVERIFY(drive->Visible("cmdOK"));
        QCOMPARE(Control("cmdOK").geometry(), Design(3480, 720, 1695, 495));
        QCOMPARE(drive->Focus(), QStringLiteral("cmdOK"));

        // The word is over: a guess now is ignored without a sound.
        drive->Type("d");
        QCOMPARE(drive->Events(), QStringList{});
        // Tile 3 is the d; it stays shown because the guess was not taken.
        QVERIFY(Tile(3).isVisible());
    }

    // The typed key's case never decides the box; only the list's case does, and a mixed list
    // counts as capitals.
    void aWrongLetterIsShotAndListed_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("listed");
        QTest::newRow("small letters list in small") << QStringList{"book"} << "Z" << "z";
        QTest::newRow("capitals list in capitals") << QStringList{"BOOK"} << "z" << "Z";
        QTest::newRow("mixed lists in capitals") << QStringList{"Book", "dog"} << "z" << "Z";
        QTest::newRow("the hyphen as itself") << QStringList{"book"} << "-" << "-";
    }
    void aWrongLetterIsShotAndListed()
    {
        QFETCH(QStringList, words);
        QFETCH(QString, typed);
        QFETCH(QString, listed);
        Open(words);
        // The beam shows while the blast sounds; the flash replaces the
        // letter during the pause that follows.
        QStringList atBlast, inPause;
        // A fake-clock timer is started when the blast plays and fires 500 ms later; the test
        // expects that to fall in the following pause, and Stop keeps it to one sample.
        std::unique_ptr<Timer> look = fake->clock.NewTimer();
        look->OnTimeout([&] {
            inPause << QString::number(drive->Visible("linLaser"))
                    << QString::number(drive->Visible("imgLaser"))
                    << QString::number(drive->Visible("lblDisplay"));
            look->Stop();
        });
        fake->sound.onPlay = [&] {
            atBlast << QString::number(drive->Visible("linLaser"))
                    << QString::number(drive->Visible("imgLaser")) << drive->Text("lblDisplay")
                    << Box(0);
            look->Start(500);
        };
        drive->Type(typed);
        // At the blast the beam is on and the laser image is not yet shown. The guess label shows
        // tile 25, the z in the list's case, or the hyphen, and the first box is still empty.
        QCOMPARE(atBlast,
                 (QStringList{"1", "0", typed == "-" ? QStringLiteral("-") : Tile(25).text(), ""}));
        // During the pause the laser image has joined the beam and the guess label is hidden.
        QCOMPARE(inPause, (QStringList{"1", "1", "0"}));
        // Only events matching "sound x" are compared, which leaves the pauses out.
        QCOMPARE(drive->Events("sound x"), QStringList{"sound xblast.wav wait"});
        for (const char* hidden : {"lblDisplay", "linLaser", "imgLaser"})
            QVERIFY2(!drive->Visible(hidden), hidden);
        QCOMPARE(Boxes(), (QStringList{listed, "", "", "", ""}));
        QCOMPARE(Word(), QStringLiteral("****"));
        QVERIFY(ShipHome());
        // A wrong guess leaves the word in play with the ship at home.
        QCOMPARE(f->state.WordStatus[1], 1);
    }

    // Four wrong letters are one short of a loss, and the win still scores 10, so wrong letters
    // cost no points here.
    void fourWrongLettersThenTheWordMadeScoreTen()
    {
        Open({"cat", "dog"});
        drive->Type("zxqj");
        QCOMPARE(Boxes(), (QStringList{"z", "x", "q", "j", ""}));
        drive->Events();
        drive->Type("cat");
        // Each of c, a and t uncovers one place; the last guess adds the ship's leaving.
        QCOMPARE(drive->Events(), RightGuess(1) + RightGuess(1) + RightGuess(1) + kShipLeaves);
        QCOMPARE(f->state.ScorePoints, 10);
        QCOMPARE(ScoreBar(), 100);
        QCOMPARE(f->state.WordsMissed, 0);
    }

    void theFifthWrongLetterLosesTheShipAndNextWordBringsItBack()
    {
        Open({"cat", "dog"});
        drive->Type("zxqj");
        drive->Events();
        // The last box is filled before the uh-oh, with the ship still there.
        QStringList atUhOh;
        // The blast sound also calls this, but the uh-oh comes later and overwrites atUhOh.
        fake->sound.onPlay = [&] {
            atUhOh = {Box(4), QString::number(Control("imgShip").isVisible())};
        };
        drive->Type("v");
        // The fifth wrong letter plays the full wrong-guess sequence, then the uh-oh.
        QCOMPARE(drive->Events(), kWrongGuess + QStringList{"sound xuhoh.wav wait"});
        QCOMPARE(atUhOh, (QStringList{"v", "1"}));
        QVERIFY(!Control("imgShip").isVisible());
        // A loss shows the whole word, scores 0 with an empty bar, counts one missed word and sets
        // WordStatus to -1.
        QCOMPARE(Word(), QStringLiteral("cat"));
        QCOMPARE(f->state.ScorePoints, 0);
        QCOMPARE(ScoreBar(), 0);
        QCOMPARE(f->state.WordsMissed, 1);
        QCOMPARE(f->state.WordStatus[1], -1);
        QVERIFY(drive->Visible("cmdOK"));
        // Unhooked so that the sounds of later steps leave atUhOh alone.
        fake->sound.onPlay = nullptr;

        drive->Type("a"); // the word is lost: nothing more is taken
        drive->Click(Tile(1));
        QCOMPARE(drive->Events(), QStringList{});
        QCOMPARE(Word(), QStringLiteral("cat"));

        // Return brings the next word, dog: the ship is home, the word is three stars, every tile
        // shows again, the boxes are cleared and no words are left.
        drive->Key(Qt::Key_Return);
        QVERIFY(!drive->Visible("cmdOK"));
        QVERIFY(ShipHome());
        QCOMPARE(Word(), QStringLiteral("***"));
        QCOMPARE(Boxes(), QStringList(5, QString()));
        for (int i = 0; i < kTileCount; ++i)
            QVERIFY2(Tile(i).isVisible(), qPrintable(Tile(i).text()));
        QCOMPARE(drive->Text("lblLeft"), QStringLiteral("0"));
        QCOMPARE(drive->Focus(), QStringLiteral("frmAlien"));
    }

    void apostrophesAndHyphensAreMaskedAndGuessedLikeLetters()
    {
        // The first word is it's, and its apostrophe is masked like a letter.
        Open({"it's", "x-ray"});
        QCOMPARE(Word(), QStringLiteral("****"));
        drive->Type("'");
        QCOMPARE(drive->Events(), RightGuess(1));
        QCOMPARE(Word(), QStringLiteral("**'*"));
        // Tile 26 is the apostrophe, hidden once it is guessed.
        QVERIFY(!Tile(26).isVisible());
        drive->Type("its");
        QCOMPARE(f->state.ScorePoints, 10);

        // OK brings x-ray with five places masked; clicking tile 27 guesses its hyphen.
        drive->Click("cmdOK");
        QCOMPARE(Word(), QStringLiteral("*****"));
        drive->Events();
        drive->Click(Tile(27));
        QCOMPARE(drive->Events(), RightGuess(1));
        QCOMPARE(Word(), QStringLiteral("*-***"));
    }

    void aMixedCaseWordIsUncoveredWhateverTheCase()
    {
        Open({"Anna", "bob"});
        QCOMPARE(f->state.ListCase, 3);
        // Typing a uncovers both the capital A and the final a, so two dings are logged.
        drive->Type("a");
        QCOMPARE(drive->Events(), RightGuess(2));
        QCOMPARE(Word(), QStringLiteral("A**a"));
        drive->Click(Tile(13)); // "N"
        QCOMPARE(Word(), QStringLiteral("Anna"));
        QCOMPARE(f->state.ScorePoints, 10);
    }

    void aLetterGuessedAgainDoesNothing()
    {
        Open({"book", "dog"});
        // o is right and z is wrong, so both are now used.
        drive->Type("oz");
        drive->Events();
        // Typed again in either case: no guess, no beep, nothing changes.
        drive->Type("oOzZ");
        QCOMPARE(drive->Events(), QStringList{});
        QCOMPARE(Word(), QStringLiteral("*oo*"));
        QCOMPARE(Boxes(), (QStringList{"z", "", "", "", ""}));
        // Keys that stand for no tile still beep.
        drive->Type("5");
        // A key with no tile logs one beep rather than a guess.
        QCOMPARE(drive->Events(), QStringList{"beep"});
    }

    void aWordWithASpaceEndsOnlyByFiveWrongLetters()
    {
        Open({"ice cream", "dog"});
        // The space is masked too and no key uncovers it, so this word can't be won by guessing.
        QCOMPARE(Word(), QStringLiteral("*********"));
        drive->Type("icream");
        QCOMPARE(Word(), QStringLiteral("ice*cream"));
        QVERIFY(!drive->Visible("cmdOK"));
        // Every letter is uncovered but the space is still masked: the word isn't won and the ship
        // stays home.
        QVERIFY(ShipHome());
        drive->Type("zxqjv");
        // Five wrong letters lose the word, and the loss shows the space.
        QVERIFY(drive->Visible("cmdOK"));
        QCOMPARE(Word(), QStringLiteral("ice cream"));
        QCOMPARE(f->state.WordStatus[1], -1);
        QCOMPARE(f->state.ScorePoints, 0);
    }

    void theWordBoxFitsItsTextClearOfTheWrongLetters_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("atItsPlace");
        QTest::newRow("a short word grows from its place") << QString("cat") << true;
        QTest::newRow("a long word moves left") << QString("WWWWWWWWWWWWWWW") << false;
        QTest::newRow("a very long word is set smaller") << QString("W").repeated(40) << false;
    }
    // Each word is typed in full, then its fit is checked: the text is narrower than the box, the
    // box stays between 120 twips and the Wrong Letters label, and its top stays at 120.
    void theWordBoxFitsItsTextClearOfTheWrongLetters()
    {
        QFETCH(QString, word);
        QFETCH(bool, atItsPlace);
        Open({word});
        drive->Type(word);
        QCOMPARE(Word(), word);
        auto& box = drive->Find<QLabel>("lblWord");
        QVERIFY(box.fontMetrics().horizontalAdvance(word) < box.width());
        QVERIFY(box.geometry().left() >= Twips(120));
        QVERIFY(box.geometry().right() < Control("Label2").x());
        // Only a short word keeps the design left edge of 4200; longer words shift left.
        QCOMPARE(box.x() == Twips(4200), atItsPlace);
        QCOMPARE(box.y(), Twips(120));
    }
};

// QTEST_MAIN builds the application and runs each private slot as a test.
QTEST_MAIN(AlienTest)
#include "AlienTest.moc"
