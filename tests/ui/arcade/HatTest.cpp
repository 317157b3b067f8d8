/*
 * Drives the Magic Hat window, opened as activity 3, by flashing the hidden word, typing keys,
 * clicking tiles and using the speed and Say Word controls. Each test checks the window, the fake
 * platform's event log and the shared game state. The fake sound's onPlay hook and the fake
 * clock's onPause hook let a test see the scene as each sound or pause begins, which is how the
 * order of cloud, word and puffs is checked. The tests show letters must be entered in the word's
 * order. Each look after the first and each wrong letter is a penalty. Zero, one or two penalties
 * score 10, 7 or 3, a flash that would make a third is refused, and a wrong letter that makes a
 * third loses the word.
 */
#include "GameFixture.h"
#include "PercentBar.h"
#include "UiKit.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

using namespace lexaroo;
using namespace lexaroo::uitest;

class HatTest : public GameTest {
    Q_OBJECT

    ActivityWindow* hat = nullptr;

    // Words listed as unrecorded make Say Word fall back to the voice or to a pause, as the
    // say-word rows show.
    void SetList(const QStringList& words, const QStringList& unrecorded = {})
    {
        f->SetList(words, unrecorded);
    }
    // SetList and any state changes must come before this, since the window opens on them.
    void Open() { hat = f->Open(3); }

    QStringList Events() { return f->drive.Events(); }
    QString Word() { return f->drive.Text(QStringLiteral("lblWord")); }
    // Checks the label's visibility rather than its text, which stays set while it is hidden.
    bool WordShown() { return f->drive.Visible(QStringLiteral("lblWord")); }
    void Flash() { f->drive.Click(QStringLiteral("cmdFlash")); }
    void Type(const QString& text) { f->drive.Type(text); }
    int Bar(const QString& name) { return f->drive.Find<PercentBar>(name).value(); }
    // Counts the five shpCloud shapes that are visible: 0 when the cloud is gone, 5 while it is
    // fully up.
    int CloudsShown()
    {
        int shown = 0;
        for (int i = 0; i < 5; ++i)
            shown += f->drive.Visible(ArrayName(QStringLiteral("shpCloud"), i)) ? 1 : 0;
        return shown;
    }
    // What the child sees: the word (or "-" when it is hidden) and the
    // number of cloud shapes showing.
    QString Scene() { return QStringLiteral("%1 %2").arg(WordShown() ? Word() : "-").arg(CloudsShown()); }

private slots:
    void opensWithTheWordInTheHat()
    {
        SetList({"cat", "dog"});
        // Set before Open so the window starts on Say Word No and speed 3.
        f->state.HatSayWord = 0;
        f->state.GameSpeed = 3;
        Open();
        QCOMPARE(hat->windowTitle(), QStringLiteral("Magic Hat, List Name: G2LIST3"));
        QCOMPARE(hat->size(), QSize(Twips(7200), Twips(6510)));
        QVERIFY(f->drive.Find<QRadioButton>("optSay(0)").isChecked());
        QCOMPARE(f->drive.Find<QGroupBox>("Frame4").title(), QStringLiteral("Say Word?"));
        QCOMPARE(f->drive.Find<QGroupBox>("Frame3").title(), QStringLiteral("Words Left"));
        QCOMPARE(f->drive.Find<QGroupBox>("Frame2").title(), QStringLiteral("Score"));
        QCOMPARE(f->drive.Text("lblLeft"), QStringLiteral("1"));
        // The speed bar is 100 * (20 - speed) / 20, so speed 3 gives 85.
        QCOMPARE(Bar("pnlSpeed"), 85);
        QCOMPARE(f->drive.Text("Label1(0)"), QStringLiteral("Slow"));
        QCOMPARE(f->drive.Text("Label1(1)"), QStringLiteral("Fast"));
        QCOMPARE(f->drive.Text("cmdFlash"), QStringLiteral("&Flash Word"));
        QCOMPARE(f->drive.Focus(), QStringLiteral("cmdFlash"));
        QVERIFY(!WordShown());
        QCOMPARE(CloudsShown(), 0);
        QVERIFY(!f->drive.Visible("cmdOK"));
        // Four rows of seven tiles, in the list's case.
        QCOMPARE(f->drive.Text("lblLetter(0)"), QStringLiteral("a"));
        // Tiles step 480 twips both ways from (360, 4560), seven to a row, so tile 8 is row 1,
        // column 1.
        QCOMPARE(f->drive.Find<QWidget>("lblLetter(8)").pos(), QPoint(Twips(360 + 480), Twips(4560 + 480)));
        // Tile 27 is the last one: row 3, column 6.
        QCOMPARE(f->drive.Find<QWidget>("lblLetter(27)").geometry(),
                 QRect(Twips(360 + 480 * 6), Twips(4560 + 480 * 3), Twips(375), Twips(420)));
        // The hat stands upside down, under the cloud's place; the cloud's
        // middle is the largest square in its box.
        QCOMPARE(f->drive.Find<QWidget>("Shape2").geometry(),
                 QRect(Twips(840), Twips(2640), Twips(2295), Twips(255)));
        QCOMPARE(f->drive.Find<QWidget>("shpCloud(3)").geometry(),
                 QRect(Twips(1260), Twips(1080), Twips(1575), Twips(1575)));
    }

    // Until the word has been flashed once, keys and clicks are ignored, and WordStatus stays 0.
    void lettersBeforeTheFirstFlashAreIgnored()
    {
        SetList({"cat"});
        Open();
        Type("c");
        f->drive.Click("lblLetter(2)");
        QCOMPARE(Events(), QStringList{});
        QVERIFY(!WordShown());
        QCOMPARE(f->state.WordStatus[1], 0);
    }

    void aFlashPuffsShowsAndSaysTheWordThenLeavesStars()
    {
        SetList({"cat"});
        Open();
        QStringList seen;
        // Each hook records the scene as its sound or pause begins, so seen pairs one-to-one with
        // the logged events.
        f->fake.sound.onPlay = [&] { seen << "sound " + Scene(); };
        f->fake.clock.onPause = [&] { seen << "pause " + Scene(); };
        Flash();
        QCOMPARE(Events(), (QStringList{"sound xpoof.wav nowait", "pause 0.5", "sound cat.wav wait",
                                        "pause 0.3", "sound xpoof.wav nowait", "pause 0.5"}));
        // In order: the cloud is off as the puff sounds and fully up during the pause. It is gone
        // and the word shown while cat is said and through the 0.3 pause. Then a second puff and
        // cloud hide the word again.
        QCOMPARE(seen, (QStringList{"sound - 0", "pause - 5", "sound cat 0", "pause cat 0",
                                    "sound - 0", "pause - 5"}));
        // After the flash the word is masked and the cloud gone.
        QCOMPARE(Scene(), QStringLiteral("*** 0"));
        QCOMPARE(f->state.WordStatus[1], 1);

        // Letters are taken in order and in either case: c, then A, uncover the first two.
        Type("cA");
        QCOMPARE(Word(), QStringLiteral("ca*"));
        f->drive.Click("lblLetter(19)"); // "t"
        // Three dings, one per letter, then the winning sound; once the word is won, the flash
        // button is disabled.
        QCOMPARE(Events(), (QStringList{"sound xding.wav nowait", "sound xding.wav nowait",
                                        "sound xding.wav nowait", "sound xtada.wav wait"}));
        QCOMPARE(f->state.ScorePoints, 10);
        QVERIFY(f->drive.Visible("cmdOK"));
        QVERIFY(!f->drive.Enabled("cmdFlash"));
    }

    void theCloudHidesTheWordsPlace_data()
    {
        QTest::addColumn<QString>("word");
        QTest::newRow("short") << "cat";
        QTest::newRow("fifteen letters") << "extraordinarily";
    }
    void theCloudHidesTheWordsPlace()
    {
        QFETCH(QString, word);
        SetList({word});
        Open();
        QList<QImage> puffs;
        // Grabs the window whenever the full cloud is up during a pause, once for each puff.
        f->fake.clock.onPause = [&] {
            if (CloudsShown() == 5)
                puffs << hat->grab().toImage();
        };
        Flash();
        // Each flash has two puffs, one before the word shows and one after.
        QCOMPARE(puffs.size(), 2);
        // Where the word shows, the puffs were all white.
        const QRect place = f->drive.Find<QLabel>("lblWord").geometry();
        for (const QImage& puff : puffs) {
            const QImage area = puff.copy(place).convertToFormat(QImage::Format_RGB32);
            for (int y = 0; y < area.height(); ++y)
                for (int x = 0; x < area.width(); ++x)
                    QCOMPARE(area.pixelColor(x, y), QColor(Qt::white));
        }
    }

    // Each row gives what is logged between the first puff's pause and the second puff.
    void sayWordAndRecordingDecideWhatHappensWhileTheWordShows_data()
    {
        QTest::addColumn<int>("say");
        QTest::addColumn<bool>("recorded");
        QTest::addColumn<bool>("voice");
        QTest::addColumn<QStringList>("whileShown");
        QTest::newRow("Say Word No") << 0 << true << true << QStringList{"pause 0.3"};
        QTest::newRow("Say Word No, no recording") << 0 << false << true << QStringList{"pause 0.3"};
        QTest::newRow("Say Word Yes") << 1 << true << true
                                      << QStringList{"sound cat.wav wait", "pause 0.3"};
        QTest::newRow("Yes, no recording, voice")
            << 1 << false << true << QStringList{"voice cat", "sound voice cat wait", "pause 0.3"};
        QTest::newRow("Yes, no recording, no voice") << 1 << false << false
                                                     << QStringList{"pause 0.5", "pause 0.3"};
    }
    void sayWordAndRecordingDecideWhatHappensWhileTheWordShows()
    {
        QFETCH(int, say);
        QFETCH(bool, recorded);
        QFETCH(bool, voice);
        QFETCH(QStringList, whileShown);
        // An empty unrecorded list means cat has a recording.
        SetList({"cat"}, recorded ? QStringList{} : QStringList{"cat"});
        // HatSayWord is a 16-bit field, so the int column is cast.
        f->state.HatSayWord = static_cast<std::int16_t>(say);
        f->state.options.voiceEnabled = voice;
        Open();
        Flash();
        QStringList expected{"sound xpoof.wav nowait", "pause 0.5"};
        expected << whileShown << "sound xpoof.wav nowait" << "pause 0.5";
        QCOMPARE(Events(), expected);
    }

    void theFastestSpeedWithoutSayWordShowsTheWordForATenthOfASecond()
    {
        SetList({"cat"});
        f->state.GameSpeed = 0;
        f->state.HatSayWord = 0;
        Open();
        // Times on the fake clock; -1 means not seen, which fails the first check.
        double shownAt = -1, hiddenAt = -1;
        auto& word = f->drive.Find<QLabel>("lblWord");
        // A one-off event filter that passes each event type to seen, so the test can time the
        // word label's Show and Hide.
        struct Watch : QObject {
            std::function<void(QEvent::Type)> seen;
            bool eventFilter(QObject*, QEvent* e) override
            {
                seen(e->type());
                return false;
            }
        } watch;
        watch.seen = [&](QEvent::Type type) {
            // Only a Show or Hide while the label holds the word itself counts, not one while it
            // holds the masked text.
            if (type == QEvent::Show && word.text() == "cat")
                shownAt = f->fake.clock.Seconds();
            if (type == QEvent::Hide && word.text() == "cat")
                hiddenAt = f->fake.clock.Seconds();
        };
        word.installEventFilter(&watch);
        Flash();
        // Removed straight after the flash so no later event reaches the lambda's captured locals.
        word.removeEventFilter(&watch);
        QVERIFY(shownAt > 0);
        // At speed 0 with Say Word No, the word stays up for 0.1 seconds of fake time, within
        // 1e-6.
        QVERIFY2(qAbs(hiddenAt - shownAt - 0.1) < 1e-6, qPrintable(QString::number(hiddenAt - shownAt)));
    }

    // Each look after the first and each wrong letter is a penalty: none gives 10, one gives 7,
    // two give 3.
    void penaltiesGiveTenSevenOrThreePoints_data()
    {
        QTest::addColumn<int>("flashes");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("points");
        QTest::newRow("one look") << 1 << "cat" << 10;
        QTest::newRow("two looks") << 2 << "cat" << 7;
        QTest::newRow("one wrong letter") << 1 << "cxat" << 7;
        QTest::newRow("three looks") << 3 << "cat" << 3;
        QTest::newRow("a look and a wrong letter") << 2 << "caxt" << 3;
        // Letters must follow the word's order, so each x is a wrong letter wherever it falls.
        QTest::newRow("two wrong letters") << 1 << "xcaxt" << 3;
    }
    void penaltiesGiveTenSevenOrThreePoints()
    {
        QFETCH(int, flashes);
        QFETCH(QString, typed);
        QFETCH(int, points);
        SetList({"cat"});
        Open();
        for (int i = 0; i < flashes; ++i)
            Flash();
        Type(typed);
        QCOMPARE(Word(), QStringLiteral("cat"));
        QCOMPARE(f->state.ScorePoints, points);
        QCOMPARE(f->state.WordsMissed, 0);
        // The score bar reads points times 10.
        QCOMPARE(Bar("pnlScore"), points * 10);
    }

    void theFourthFlashDoesNothingAndOneWrongLetterThenLosesTheWord()
    {
        SetList({"cat", "dog"});
        Open();
        // Three flashes make two penalties, so a fourth is refused and logs nothing.
        Flash();
        Flash();
        Flash();
        Events();
        Flash();
        QCOMPARE(Events(), QStringList{});
        QCOMPARE(Word(), QStringLiteral("***"));
        // c is right; x would be a third penalty, so it loses the word with a ding and then an
        // uh-oh.
        Type("cx");
        QCOMPARE(Events(), (QStringList{"sound xding.wav nowait", "sound xuhoh.wav wait"}));
        QCOMPARE(Word(), QStringLiteral("cat"));
        QCOMPARE(f->state.WordsMissed, 1);
        QCOMPARE(f->state.WordStatus[1], -1);
        QCOMPARE(f->state.ScorePoints, 0);
        QVERIFY(f->drive.Visible("cmdOK"));
        Type("at"); // the word is over
        QCOMPARE(Events(), QStringList{});
    }

    void twoWrongLettersBlockFurtherFlashes()
    {
        SetList({"cat"});
        Open();
        Flash();
        // One look and two wrong letters are already two penalties, so a further flash is refused
        // and the uncovered c stays.
        Type("cxx");
        Events();
        Flash();
        QCOMPARE(Events(), QStringList{});
        QCOMPARE(Word(), QStringLiteral("c**"));
        Type("at");
        QCOMPARE(f->state.ScorePoints, 3);
    }

    void aFlashMidWordStartsTheWordAgain()
    {
        SetList({"cat"});
        Open();
        Flash();
        Type("ca");
        QCOMPARE(Word(), QStringLiteral("ca*"));
        // Flashing again masks the word and starts it over from the first letter, at the cost of a
        // look.
        Flash();
        QCOMPARE(Word(), QStringLiteral("***"));
        Events();
        Type("a");
        // a is not the first letter, so it is wrong: the uh-oh plays without a loss, leaving two
        // penalties and a score of 3.
        QCOMPARE(Events(), QStringList{"sound xuhoh.wav wait"});
        Type("cat");
        QCOMPARE(f->state.ScorePoints, 3);
    }

    void aMixedCaseListWantsTheCaseOfTypedKeysButNotOfTiles()
    {
        SetList({"Ab"});
        Open();
        // Tiles keep the mixed list's case: tile 0 shows A.
        QCOMPARE(f->drive.Text("lblLetter(0)"), QStringLiteral("A"));
        Flash();
        Events();
        Type("a");
        // A typed lower-case a doesn't match the capital A, so it is a wrong letter.
        QCOMPARE(Events(), QStringList{"sound xuhoh.wav wait"});
        f->drive.Click("lblLetter(0)");
        // Clicking the A tile is accepted whatever key case would need.
        QCOMPARE(Word(), QStringLiteral("A*"));
        Type("b");
        // One wrong letter leaves 7 points.
        QCOMPARE(f->state.ScorePoints, 7);
    }

    void theSpeedArrowsStopAtTheEndsAndMoveTheBar()
    {
        SetList({"cat"});
        Open();
        auto& slower = f->drive.Find<QToolButton>("spnSpeedDown");
        auto& faster = f->drive.Find<QToolButton>("spnSpeedUp");
        // From the speed the window opens with, faster clicks lower GameSpeed to 1 and then stop
        // at 0.
        for (int expected : {1, 0, 0}) {
            f->drive.Click(faster);
            QCOMPARE(f->state.GameSpeed, expected);
            QCOMPARE(Bar("pnlSpeed"), 100 * (20 - expected) / 20);
        }
        // Twenty-one slower clicks from 0 reach 20 on the twentieth and stay there, where the bar
        // reads 0.
        for (int i = 1; i <= 21; ++i) {
            f->drive.Click(slower);
            QCOMPARE(f->state.GameSpeed, std::min(i, 20));
            QCOMPARE(Bar("pnlSpeed"), 100 * (20 - f->state.GameSpeed) / 20);
        }
        QCOMPARE(Bar("pnlSpeed"), 0);
        QCOMPARE(f->drive.Focus(), QStringLiteral("cmdFlash")); // typed letters still reach the game
        Flash();
        // The slowest speed shows up as a 2.1 second pause in the flash, against 0.1 seconds at
        // speed 0 in the timing test.
        QVERIFY(f->fake.log.Contains("pause 2.1"));
    }

    void theSpeedTakesTabAndItsArrowKeysWhileTypedLettersStillPlay()
    {
        SetList({"cat"});
        f->state.GameSpeed = 3;
        Open();
        // The window is made active so that key focus can move with Tab.
        QVERIFY(f->drive.Activate());
        Flash();
        Events();
        f->drive.Key(Qt::Key_Tab);
        QCOMPARE(f->drive.Focus(), QStringLiteral("spnSpeed"));
        QCOMPARE(f->drive.Find<QWidget>("spnSpeed").accessibleName(), QStringLiteral("Speed"));
        // Up and Right are faster, Down and Left slower, as the arrows point.
        const std::pair<Qt::Key, int> steps[] = {{Qt::Key_Up, 2}, {Qt::Key_Right, 1},
                                                 {Qt::Key_Down, 2}, {Qt::Key_Left, 3},
                                                 {Qt::Key_Left, 4}};
        // Each arrow moves GameSpeed by one and the bar follows it; the arrows log no events.
        for (const auto& [key, speed] : steps) {
            f->drive.Key(key);
            QCOMPARE(f->state.GameSpeed, speed);
            QCOMPARE(Bar("pnlSpeed"), 100 * (20 - speed) / 20);
        }
        QCOMPARE(Events(), QStringList{});
        // Letters typed meanwhile are the game's, and the speed keeps the focus.
        Type("ca");
        QCOMPARE(Word(), QStringLiteral("ca*"));
        QCOMPARE(Events(), (QStringList{"sound xding.wav nowait", "sound xding.wav nowait"}));
        QCOMPARE(f->drive.Focus(), QStringLiteral("spnSpeed"));
    }

    void sayWordChoiceIsKeptInTheSettings()
    {
        SetList({"cat"});
        Open();
        QVERIFY(f->drive.Find<QRadioButton>("optSay(1)").isChecked());
        // Choosing No writes 0 into HatSayWord at once, and the next flash doesn't say cat.
        f->drive.Click("optSay(0)");
        QCOMPARE(f->state.HatSayWord, 0);
        Flash();
        QVERIFY(!f->fake.log.Contains("sound cat.wav wait"));
        f->drive.Click("optSay(1)");
        QCOMPARE(f->state.HatSayWord, 1);
    }

    void helpOpensTopicThree()
    {
        SetList({"cat"});
        Open();
        f->drive.Click("cmdHelp");
        // The help topic has the same number as the activity passed to Open.
        QCOMPARE(Events(), QStringList{"help topic 3"});
    }
};

// QTEST_MAIN builds the application and runs each private slot as a test.
QTEST_MAIN(HatTest)
#include "HatTest.moc"
