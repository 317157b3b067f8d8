#include "PercentBar.h"
#include "Shape.h"
#include "TableEntry.h"
#include "TestFiles.h"
#include "UiKit.h"
#include "WindowDriver.h"
#include "WordList.h"
#include "frmHat.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace lexaroo;
using namespace lexaroo::fakes;
using namespace lexaroo::uitest;

class HatTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<FakePlatform> fake;
    std::unique_ptr<Platform> platform;
    std::unique_ptr<WindowDriver> drive;
    GameState state;
    QPointer<frmHat> hat;

    QString Folder() const { return QDir::toNativeSeparators(dir->path()) + QDir::separator(); }

    // A list in play order (the shuffle is scripted to keep it), each word
    // recorded unless named in `unrecorded`.
    void SetList(const QStringList& words, const QStringList& unrecorded = {})
    {
        state.WordCount = static_cast<std::int16_t>(words.size());
        for (int i = 0; i < words.size(); ++i) {
            state.Words[i + 1] = words[i];
            if (!unrecorded.contains(words[i]))
                QVERIFY(WriteFile(Folder() + PronunciationFileName(words[i]),
                                  MakeTaggedSound(words[i] + QStringLiteral(".wav"))));
        }
        state.ListCase = ComputeListCase(state);
        fake->random.Script(std::deque<double>(std::max<qsizetype>(0, words.size() - 1), 0.999));
    }

    void Open()
    {
        hat = new frmHat(state, *platform, TableInfo(3));
        drive->Attach(hat);
        hat->show();
        QCoreApplication::processEvents(); // the first word comes once the window is shown
        fake->log.Clear();
    }

    QStringList Events() { return drive->Events(); }
    QString Word() { return drive->Text(QStringLiteral("lblWord")); }
    bool WordShown() { return drive->Visible(QStringLiteral("lblWord")); }
    void Flash() { drive->Click(QStringLiteral("cmdFlash")); }
    void Type(const QString& text) { drive->Type(text); }
    int Bar(const QString& name) { return drive->Find<PercentBar>(name).value(); }
    int CloudsShown()
    {
        int shown = 0;
        for (int i = 0; i < 5; ++i)
            shown += drive->Visible(ArrayName(QStringLiteral("shpCloud"), i)) ? 1 : 0;
        return shown;
    }
    // What the child sees: the word (or "-" when it is hidden) and the
    // number of cloud shapes showing.
    QString Scene() { return QStringLiteral("%1 %2").arg(WordShown() ? Word() : "-").arg(CloudsShown()); }

private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        fake = std::make_unique<FakePlatform>();
        platform = std::make_unique<Platform>(fake->Get());
        drive = std::make_unique<WindowDriver>(*fake);
        state = GameState{};
        state.AppFolder = Folder();
        state.ListFolder = Folder();
        state.ListName = QStringLiteral("G2LIST3");
        state.GameSpeed = 2;
        state.HatSayWord = 1;
        for (const char* effect : {"xding.wav", "xuhoh.wav", "xtada.wav", "xpoof.wav"})
            QVERIFY(WriteFile(Folder() + effect, MakeTaggedSound(effect)));
    }

    void cleanup()
    {
        delete hat;
        drive.reset();
        platform.reset();
        fake.reset();
        dir.reset();
    }

    void opensWithTheWordInTheHat()
    {
        SetList({"cat", "dog"});
        state.HatSayWord = 0;
        state.GameSpeed = 3;
        Open();
        QCOMPARE(hat->windowTitle(), QStringLiteral("Magic Hat, List Name: G2LIST3"));
        QCOMPARE(hat->size(), QSize(Twips(7200), Twips(6510)));
        QVERIFY(drive->Find<QRadioButton>("optSay(0)").isChecked());
        QCOMPARE(drive->Find<QGroupBox>("Frame4").title(), QStringLiteral("Say Word?"));
        QCOMPARE(drive->Find<QGroupBox>("Frame3").title(), QStringLiteral("Words Left"));
        QCOMPARE(drive->Find<QGroupBox>("Frame2").title(), QStringLiteral("Score"));
        QCOMPARE(drive->Text("lblLeft"), QStringLiteral("1"));
        QCOMPARE(Bar("pnlSpeed"), 85);
        QCOMPARE(drive->Text("Label1(0)"), QStringLiteral("Slow"));
        QCOMPARE(drive->Text("Label1(1)"), QStringLiteral("Fast"));
        QCOMPARE(drive->Text("cmdFlash"), QStringLiteral("&Flash Word"));
        QCOMPARE(drive->Focus(), QStringLiteral("cmdFlash"));
        QVERIFY(!WordShown());
        QCOMPARE(CloudsShown(), 0);
        QVERIFY(!drive->Visible("cmdOK"));
        // Four rows of seven tiles, in the list's case.
        QCOMPARE(drive->Text("lblLetter(0)"), QStringLiteral("a"));
        QCOMPARE(drive->Find<QWidget>("lblLetter(8)").pos(), QPoint(Twips(360 + 480), Twips(4560 + 480)));
        QCOMPARE(drive->Find<QWidget>("lblLetter(27)").geometry(),
                 QRect(Twips(360 + 480 * 6), Twips(4560 + 480 * 3), Twips(375), Twips(420)));
        // The hat stands upside down, under the cloud's place.
        QCOMPARE(drive->Find<Shape>("Shape2").geometry(),
                 QRect(Twips(840), Twips(2640), Twips(2295), Twips(255)));
        QCOMPARE(drive->Find<Shape>("shpCloud(3)").kind(), Shape::Kind::Square);
    }

    void lettersBeforeTheFirstFlashAreIgnored()
    {
        SetList({"cat"});
        Open();
        Type("c");
        drive->Click("lblLetter(2)");
        QCOMPARE(Events(), QStringList{});
        QVERIFY(!WordShown());
        QCOMPARE(state.WordStatus[1], 0);
    }

    void aFlashPuffsShowsAndSaysTheWordThenLeavesStars()
    {
        SetList({"cat"});
        Open();
        QStringList seen;
        fake->sound.onPlay = [&] { seen << "sound " + Scene(); };
        fake->clock.onPause = [&] { seen << "pause " + Scene(); };
        Flash();
        QCOMPARE(Events(), (QStringList{"sound xpoof.wav nowait", "pause 0.5", "sound cat.wav wait",
                                        "pause 0.3", "sound xpoof.wav nowait", "pause 0.5"}));
        QCOMPARE(seen, (QStringList{"sound - 0", "pause - 5", "sound cat 0", "pause cat 0",
                                    "sound - 0", "pause - 5"}));
        QCOMPARE(Scene(), QStringLiteral("*** 0"));
        QCOMPARE(state.WordStatus[1], 1);

        Type("cA");
        QCOMPARE(Word(), QStringLiteral("ca*"));
        drive->Click("lblLetter(19)"); // "t"
        QCOMPARE(Events(), (QStringList{"sound xding.wav nowait", "sound xding.wav nowait",
                                        "sound xding.wav nowait", "sound xtada.wav wait"}));
        QCOMPARE(state.ScorePoints, 10);
        QVERIFY(drive->Visible("cmdOK"));
        QVERIFY(!drive->Enabled("cmdFlash"));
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
        fake->clock.onPause = [&] {
            if (CloudsShown() == 5)
                puffs << hat->grab().toImage();
        };
        Flash();
        QCOMPARE(puffs.size(), 2);
        // Where the word shows, the puffs were all white.
        const QRect place = drive->Find<QLabel>("lblWord").geometry();
        for (const QImage& puff : puffs) {
            const QImage area = puff.copy(place).convertToFormat(QImage::Format_RGB32);
            for (int y = 0; y < area.height(); ++y)
                for (int x = 0; x < area.width(); ++x)
                    QCOMPARE(area.pixelColor(x, y), QColor(Qt::white));
        }
    }

    void sayWordAndRecordingDecideWhatHappensWhileTheWordShows_data()
    {
        QTest::addColumn<int>("say");
        QTest::addColumn<bool>("recorded");
        QTest::addColumn<QStringList>("whileShown");
        QTest::newRow("Say Word No") << 0 << true << QStringList{"pause 0.3"};
        QTest::newRow("Say Word Yes") << 1 << true << QStringList{"sound cat.wav wait", "pause 0.3"};
        QTest::newRow("Yes, no recording") << 1 << false << QStringList{"pause 0.5", "pause 0.3"};
    }
    void sayWordAndRecordingDecideWhatHappensWhileTheWordShows()
    {
        QFETCH(int, say);
        QFETCH(bool, recorded);
        QFETCH(QStringList, whileShown);
        SetList({"cat"}, recorded ? QStringList{} : QStringList{"cat"});
        state.HatSayWord = static_cast<std::int16_t>(say);
        Open();
        Flash();
        QStringList expected{"sound xpoof.wav nowait", "pause 0.5"};
        expected << whileShown << "sound xpoof.wav nowait" << "pause 0.5";
        QCOMPARE(Events(), expected);
    }

    void theFastestSpeedWithoutSayWordShowsTheWordForATenthOfASecond()
    {
        SetList({"cat"});
        state.GameSpeed = 0;
        state.HatSayWord = 0;
        Open();
        double shownAt = -1, hiddenAt = -1;
        auto& word = drive->Find<QLabel>("lblWord");
        struct Watch : QObject {
            std::function<void(QEvent::Type)> seen;
            bool eventFilter(QObject*, QEvent* e) override
            {
                seen(e->type());
                return false;
            }
        } watch;
        watch.seen = [&](QEvent::Type type) {
            if (type == QEvent::Show && word.text() == "cat")
                shownAt = fake->clock.TimeOfDay();
            if (type == QEvent::Hide && word.text() == "cat")
                hiddenAt = fake->clock.TimeOfDay();
        };
        word.installEventFilter(&watch);
        Flash();
        word.removeEventFilter(&watch);
        QVERIFY(shownAt > 0);
        QVERIFY2(qAbs(hiddenAt - shownAt - 0.1) < 1e-6, qPrintable(QString::number(hiddenAt - shownAt)));
    }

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
        QCOMPARE(state.ScorePoints, points);
        QCOMPARE(state.WordsMissed, 0);
        QCOMPARE(Bar("pnlScore"), points * 10);
    }

    void theFourthFlashDoesNothingAndOneWrongLetterThenLosesTheWord()
    {
        SetList({"cat", "dog"});
        Open();
        Flash();
        Flash();
        Flash();
        Events();
        Flash();
        QCOMPARE(Events(), QStringList{});
        QCOMPARE(Word(), QStringLiteral("***"));
        Type("cx");
        QCOMPARE(Events(), (QStringList{"sound xding.wav nowait", "sound xuhoh.wav wait"}));
        QCOMPARE(Word(), QStringLiteral("cat"));
        QCOMPARE(state.WordsMissed, 1);
        QCOMPARE(state.WordStatus[1], -1);
        QCOMPARE(state.ScorePoints, 0);
        QVERIFY(drive->Visible("cmdOK"));
        Type("at"); // the word is over
        QCOMPARE(Events(), QStringList{});
    }

    void twoWrongLettersBlockFurtherFlashes()
    {
        SetList({"cat"});
        Open();
        Flash();
        Type("cxx");
        Events();
        Flash();
        QCOMPARE(Events(), QStringList{});
        QCOMPARE(Word(), QStringLiteral("c**"));
        Type("at");
        QCOMPARE(state.ScorePoints, 3);
    }

    void aFlashMidWordStartsTheWordAgain()
    {
        SetList({"cat"});
        Open();
        Flash();
        Type("ca");
        QCOMPARE(Word(), QStringLiteral("ca*"));
        Flash();
        QCOMPARE(Word(), QStringLiteral("***"));
        Events();
        Type("a");
        QCOMPARE(Events(), QStringList{"sound xuhoh.wav wait"});
        Type("cat");
        QCOMPARE(state.ScorePoints, 3);
    }

    void aMixedCaseListWantsTheCaseOfTypedKeysButNotOfTiles()
    {
        SetList({"Ab"});
        Open();
        QCOMPARE(drive->Text("lblLetter(0)"), QStringLiteral("A"));
        Flash();
        Events();
        Type("a");
        QCOMPARE(Events(), QStringList{"sound xuhoh.wav wait"});
        drive->Click("lblLetter(0)");
        QCOMPARE(Word(), QStringLiteral("A*"));
        Type("b");
        QCOMPARE(state.ScorePoints, 7);
    }

    void theSpeedArrowsStopAtTheEndsAndMoveTheBar()
    {
        SetList({"cat"});
        Open();
        auto& slower = drive->Find<QToolButton>("spnSpeedDown");
        auto& faster = drive->Find<QToolButton>("spnSpeedUp");
        for (int expected : {1, 0, 0}) {
            drive->Click(faster);
            QCOMPARE(state.GameSpeed, expected);
            QCOMPARE(Bar("pnlSpeed"), 100 * (20 - expected) / 20);
        }
        for (int i = 1; i <= 21; ++i) {
            drive->Click(slower);
            QCOMPARE(state.GameSpeed, std::min(i, 20));
            QCOMPARE(Bar("pnlSpeed"), 100 * (20 - state.GameSpeed) / 20);
        }
        QCOMPARE(Bar("pnlSpeed"), 0);
        QCOMPARE(drive->Focus(), QStringLiteral("cmdFlash")); // typed letters still reach the game
        Flash();
        QVERIFY(fake->log.Contains("pause 2.1"));
    }

    void sayWordChoiceIsKeptInTheSettings()
    {
        SetList({"cat"});
        Open();
        QVERIFY(drive->Find<QRadioButton>("optSay(1)").isChecked());
        drive->Click("optSay(0)");
        QCOMPARE(state.HatSayWord, 0);
        Flash();
        QVERIFY(!fake->log.Contains("sound cat.wav wait"));
        drive->Click("optSay(1)");
        QCOMPARE(state.HatSayWord, 1);
    }

    void helpOpensTopicThree()
    {
        SetList({"cat"});
        Open();
        drive->Click("cmdHelp");
        QCOMPARE(Events(), QStringList{"help topic 3"});
    }
};

QTEST_MAIN(HatTest)
#include "HatTest.moc"
