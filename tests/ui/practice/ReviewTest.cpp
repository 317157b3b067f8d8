/*
 * Tests the list review window, which shows one word at a time in a row of letter boxes. Each test
 * sets a word list through the fixture, opens the window, then clicks or presses keys through the
 * driver. It compares what the window shows: the boxes read back as one line of text, the ink
 * colour of a box taken from its grabbed pixels, bold type, and which control has focus. Sounds,
 * pauses and help calls are compared as the fake log of events. Every test calls SetList before
 * Open, so the window opens on the list under test.
 */
#include "GameFixture.h"
#include "UiKit.h"
#include "frmRevue.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace lexaroo;
using namespace lexaroo::fakes;
using namespace lexaroo::uitest;

class ReviewTest : public GameTest {
    Q_OBJECT

    WindowDriver* drive = nullptr;

    void Open() { f->Open(10); }

    // The box is found by its array name, lblLetter with index k, the same way the window names
    // its fifteen labels.
    QLabel* Box(int k) { return &drive->Find<QLabel>(ArrayName(QStringLiteral("lblLetter"), k)); }

    // The 15 boxes as one line, "." for an empty box.
    QString Boxes()
    {
        QString line;
        // Every box adds one character, so the line always has kBoxes characters and shows where
        // the word sits, not only its letters.
        for (int k = 0; k < frmRevue::kBoxes; ++k) {
            const QString text = Box(k)->text();
            line += text.isEmpty() ? QStringLiteral(".") : text;
        }
        return line;
    }

    // The colour the box's letter is drawn in, as the child sees it.
    static QString Ink(QLabel* box)
    {
        // Grabbing renders the label as it is painted, so the colour checked is the drawn pixels,
        // not a palette or font setting.
        const QImage image = box->grab().toImage();
        int red = 0, blue = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Only strongly red or strongly blue pixels are counted; the background and the
                // blended edges of letters fall in neither group.
                if (c.red() > 200 && c.green() < 90 && c.blue() < 90)
                    ++red;
                else if (c.blue() > 200 && c.red() < 90 && c.green() < 90)
                    ++blue;
            }
        // Red wins only by outnumbering blue; otherwise any blue pixel gives "blue". For example,
        // 30 red and 40 blue give "blue", and no coloured pixels at all give "none".
        return red > blue ? QStringLiteral("red") : blue > 0 ? QStringLiteral("blue") : QStringLiteral("none");
    }

    // The boxes that are lit, bold and in red: "box:letter".
    QStringList LitBoxes()
    {
        QStringList lit;
        for (int k = 0; k < frmRevue::kBoxes; ++k) {
            const bool bold = Box(k)->font().bold();
            const bool red = Ink(Box(k)) == QLatin1String("red");
            // A box that is only bold or only red still counts as lit, and the suffix names what
            // it lacks, so a half-lit box shows plainly in a failed comparison.
            if (bold || red)
                lit << QStringLiteral("%1:%2%3")
                           .arg(k)
                           .arg(Box(k)->text(), bold == red ? QString()
                                                : bold      ? QStringLiteral(" (not red)")
                                                            : QStringLiteral(" (not bold)"));
        }
        return lit;
    }

    void SetUp() override
    {
        // SetUp keeps the fixture's driver so the helpers above can reach it.
        drive = &f->drive;
    }

private slots:
    void opensOnTheFirstWord()
    {
        f->SetList({"cat", "dog"});
        Open();
        QCOMPARE(f->Window()->windowTitle(), QStringLiteral("List Review, List Name: G2LIST3"));
        QCOMPARE(f->Window()->size(), QSize(Twips(8445), Twips(4005)));
        // A word starts at the middle box 7 minus half its length, rounded down: "cat" has 3
        // letters and starts at 7 - 1 = 6.
        QCOMPARE(Boxes(), QStringLiteral("......cat......"));
        QCOMPARE(drive->Focus(), QStringLiteral("cmdNext"));
        // The boxes sit on the picture, in a row.
        QCOMPARE(Box(0)->parentWidget()->objectName(), QStringLiteral("Picture1"));
        // Boxes are 495 twips wide but 480 apart, so neighbours overlap by 15 twips; box 14 starts
        // at 480 + 480 * 14 = 7200 twips.
        QCOMPARE(Box(0)->geometry(), QRect(Twips(480), Twips(720), Twips(495), Twips(615)));
        QCOMPARE(Box(14)->pos(), QPoint(Twips(480 + 480 * 14), Twips(720)));
        // A letter at rest is blue and not bold; only spelling turns it red and bold.
        QCOMPARE(Ink(Box(7)), QStringLiteral("blue"));
        QVERIFY(!Box(7)->font().bold());
        QCOMPARE(drive->Text("lblPrevious"), QStringLiteral("Previous Word"));
        QCOMPARE(drive->Text("lblNext"), QStringLiteral("Next Word"));
        // The ampersand marks the letter used as the keyboard shortcut.
        QCOMPARE(drive->Text("cmdSay"), QStringLiteral("S&ay"));
        QCOMPARE(drive->Text("cmdSpell"), QStringLiteral("S&pell"));
        QCOMPARE(drive->Text("cmdStop"), QStringLiteral("&Stop"));
    }

    void wordsSitAroundTheMiddleBoxWithTheirCase_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("boxes");
        QTest::newRow("1 letter") << "a" << ".......a.......";
        QTest::newRow("2 letters") << "an" << "......an.......";
        QTest::newRow("3, case kept") << "Cat" << "......Cat......";
        // A 14-letter word starts at 7 - 7 = 0 and leaves the last box empty.
        QTest::newRow("14 letters") << "abcdefghijklmN" << "abcdefghijklmN.";
        QTest::newRow("15 letters") << "abcdefghijklmnO" << "abcdefghijklmnO";
        // 7 - 8 would start before the first box, so the word is held at box 0 and cut to the 15
        // letters that fit.
        QTest::newRow("17: the first 15") << "abcdefghijklmnopq" << "abcdefghijklmno";
    }
    void wordsSitAroundTheMiddleBoxWithTheirCase()
    {
        QFETCH(QString, word);
        QFETCH(QString, boxes);
        // A long word first, so a short one must clear the boxes it leaves.
        f->SetList({"abcdefghijklmnopq", word});
        Open();
        // Next moves to the second word, the one under test.
        drive->Click("cmdNext");
        QCOMPARE(Boxes(), boxes);
    }

    void nextAndPreviousWrapAround()
    {
        f->SetList({"one", "two", "three"});
        Open();
        // Previous on the first word wraps to the last, and the clicked button takes the focus.
        drive->Click("cmdPrevious");
        QCOMPARE(Boxes(), QStringLiteral(".....three....."));
        QCOMPARE(drive->Focus(), QStringLiteral("cmdPrevious"));
        drive->Click("cmdPrevious");
        QCOMPARE(Boxes(), QStringLiteral("......two......"));
        drive->Click("lblNext"); // the words beside an arrow act as the arrow
        QCOMPARE(Boxes(), QStringLiteral(".....three....."));
        QCOMPARE(drive->Focus(), QStringLiteral("cmdNext"));
        drive->Key(Qt::Key_Return); // on the focused Next Word
        QCOMPARE(Boxes(), QStringLiteral("......one......"));
        drive->Click("lblPrevious");
        QCOMPARE(Boxes(), QStringLiteral(".....three....."));
        QCOMPARE(drive->Focus(), QStringLiteral("cmdPrevious"));
    }

    void leftAndRightStepAsTheArrowButtons_data()
    {
        QTest::addColumn<QString>("focusFirst");
        QTest::newRow("on Next Word") << "cmdNext";
        QTest::newRow("on Say") << "cmdSay";
        QTest::newRow("on Stop") << "cmdStop";
    }
    // The arrow keys step through the list from any of the focused controls in the data rows.
    void leftAndRightStepAsTheArrowButtons()
    {
        QFETCH(QString, focusFirst);
        f->SetList({"one", "two", "three"});
        Open();
        drive->SetFocus(focusFirst);
        // Left acts as Previous: it wraps from the first word to the last and moves the focus to
        // cmdPrevious.
        drive->Key(Qt::Key_Left);
        QCOMPARE(Boxes(), QStringLiteral(".....three....."));
        QCOMPARE(drive->Focus(), QStringLiteral("cmdPrevious"));
        // Right acts as Next and moves the focus to cmdNext.
        drive->Key(Qt::Key_Right);
        QCOMPARE(Boxes(), QStringLiteral("......one......"));
        QCOMPARE(drive->Focus(), QStringLiteral("cmdNext"));
        drive->Key(Qt::Key_Right);
        QCOMPARE(Boxes(), QStringLiteral("......two......"));
    }

    void aOneWordListShowsItsWordBothWays()
    {
        f->SetList({"solo"});
        Open();
        // With one word both directions wrap onto it, so every step shows the same word.
        for (const char* button : {"cmdNext", "cmdPrevious", "cmdNext"}) {
            drive->Click(QString::fromLatin1(button));
            QCOMPARE(Boxes(), QStringLiteral(".....solo......"));
            drive->Click("cmdSay");
            // The word is 4 letters and starts at box 7 - 2 = 5, and each round logs only its own
            // recording.
            QCOMPARE(drive->Events(), QStringList{"sound solo.wav wait"});
        }
    }

    void sayPlaysTheRecordingOrTheComputerVoiceOrPausesWithoutOne_data()
    {
        QTest::addColumn<bool>("voice");
        QTest::addColumn<QStringList>("unrecordedSaid");
        // With the voice on, the computer voice speaks the word and the spoken sound is then
        // played and waited for; with it off, a half-second pause stands in.
        QTest::newRow("voice on") << true << QStringList{"voice ox", "sound voice ox wait"};
        QTest::newRow("voice off") << false << QStringList{"pause 0.5"};
    }
    void sayPlaysTheRecordingOrTheComputerVoiceOrPausesWithoutOne()
    {
        QFETCH(bool, voice);
        QFETCH(QStringList, unrecordedSaid);
        // "elephantine" has no recording of its own: it plays the one made
        // for "elephants" ("elephant.wav", logged by the word it was made
        // for), as both begin with the same eight letters. "cat" was
        // recorded as "CAT.WAV" on another computer.
        f->SetList({"elephants", "ox", "elephantine", "cat"}, {"ox", "elephantine"});
        // The file for "cat" is renamed to capitals, so the lookup must still find it whatever the
        // case of the name.
        QVERIFY(QFile::rename(f->Folder() + "cat.wav", f->Folder() + "CAT.WAV"));
        f->state.options.voiceEnabled = voice;
        Open();
        // The first word, "elephants", plays its own recording, and Say hands the focus to Next.
        drive->Click("cmdSay");
        QCOMPARE(drive->Events(), QStringList{"sound elephants.wav wait"});
        QCOMPARE(drive->Focus(), QStringLiteral("cmdNext"));

        drive->Click("cmdNext");
        drive->Click("cmdSay");
        // "ox" has no recording and no recorded word sharing its beginning, so it falls back to
        // the voice or the pause.
        QCOMPARE(drive->Events(), unrecordedSaid);

        drive->Click("cmdNext");
        drive->Click("cmdSay");
        // The third word, "elephantine", borrows the recording of "elephants".
        QCOMPARE(drive->Events(), QStringList{"sound elephants.wav wait"});

        drive->Click("cmdNext");
        drive->Click("cmdSay");
        // The capital-letter file is found and logged under the word's own name.
        QCOMPARE(drive->Events(), QStringList{"sound cat.wav wait"});

        // Two steps back from "cat" land on "ox" again, and the result matches the first time.
        drive->Click("cmdPrevious");
        drive->Click("cmdPrevious");
        drive->Click("cmdSay");
        QCOMPARE(drive->Events(), unrecordedSaid);
        // Focus goes to Next even though Previous was the last button clicked.
        QCOMPARE(drive->Focus(), QStringLiteral("cmdNext"));
    }

    void spellLightsEachLetterWhileItsSoundPlays()
    {
        f->SetList({"X-ray's"});
        Open();
        drive->Click("cmdPrevious"); // Spell sends the focus to Next all the same
        QStringList litWhilePlaying;
        // The hook runs as each letter sound starts, so it records which boxes are lit at that
        // moment.
        f->fake.sound.onPlay = [&] { litWhilePlaying << LitBoxes().join(QLatin1Char(' ')); };
        drive->Click("cmdSpell");
        // Seven characters from box 7 - 3 = 4; capital and small letters
        // alike.
        QCOMPARE(drive->Events(), (QStringList{"sound XX.wav wait", "sound Xhy.wav wait",
                                               "sound XR.wav wait", "sound XA.wav wait",
                                               "sound XY.wav wait", "sound Xap.wav wait",
                                               "sound XS.wav wait"}));
        // Exactly one box is lit at a time, moving one box to the right per character, punctuation
        // included.
        QCOMPARE(litWhilePlaying,
                 (QStringList{"4:X", "5:-", "6:r", "7:a", "8:y", "9:'", "10:s"}));
        // Once spelling ends, no box stays lit and the first letter is back in blue.
        QCOMPARE(LitBoxes(), QStringList{});
        QCOMPARE(Ink(Box(4)), QStringLiteral("blue"));
        QCOMPARE(drive->Focus(), QStringLiteral("cmdNext"));
    }

    void aCharacterWithoutALetterSoundStaysLitInSilence()
    {
        // "." has no letter sound; "b" has lost its file.
        QVERIFY(QFile::remove(f->Folder() + "XB.wav"));
        f->SetList({"a.b"});
        Open();
        QStringList litDuringPauses;
        // Only lit states that differ from those already seen are kept, so a long pause adds one
        // entry.
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&] {
            const QString lit = LitBoxes().join(QLatin1Char(' '));
            if (!lit.isEmpty() && !litDuringPauses.contains(lit))
                litDuringPauses << lit;
        });
        watch.start(0); // fires inside each pause, which lets events run
        drive->Click("cmdSpell");
        watch.stop();
        // Only "a" plays; "." and the "b" without a file each get a half-second pause.
        QCOMPARE(drive->Events(), (QStringList{"sound XA.wav wait", "pause 0.5", "pause 0.5"}));
        // Box 6 never shows in the list: the timer is caught firing only during the two silent
        // pauses.
        QCOMPARE(litDuringPauses, (QStringList{"7:.", "8:b"}));
    }

    void helpAndStop()
    {
        f->SetList({"cat"});
        Open();
        drive->Click("cmdHelp");
        // Help opens topic 12.
        QCOMPARE(drive->Events(), QStringList{"help topic 12"});
        // The spy is attached before Stop, so it catches the signal sent while the window closes.
        QSignalSpy ended(f->Window(), &ActivityWindow::ended);
        drive->Click("cmdStop");
        // Deferred deletions are flushed so a window closed with deleteLater is really gone before
        // WindowGone is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(ended.count(), 1);
        QVERIFY(f->WindowGone());
    }
};

// The moc include is needed because the test class with Q_OBJECT is declared in this source file.
QTEST_MAIN(ReviewTest)
#include "ReviewTest.moc"
