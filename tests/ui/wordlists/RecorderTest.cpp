// The word recorder: choosing a word, playing its recording, recording it
// (ended by Stop or by the five-second timer, then played back) and what a
// failure leaves behind.
#include "TestFiles.h"
#include "UiKit.h"
#include "WindowFixture.h"
#include "frmRec.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QtTest>
#include <memory>

using namespace lexaroo;
using namespace lexaroo::uitest;

namespace {
QByteArray ReadAll(const QString& path) { return fakes::ReadFile(path); }
} // namespace

// Each slot builds its own frmRec over the fixture state that SetUp prepares, and drives it by
// control name through f->drive. Results are checked against the fake recorder, clock, dialogs and
// event log, and against the files on disk.
class RecorderTest : public WindowTest {
    Q_OBJECT

    QListWidget& Words() { return f->drive.Find<QListWidget>(QStringLiteral("lstFiles")); }
    QWidget& Control(const char* name) { return f->drive.Find(QString::fromLatin1(name)); }
    bool Shown(const char* name) { return Control(name).isVisible(); }
    void Click(const char* name) { f->drive.Click(QString::fromLatin1(name)); }

    // True only when the window is at rest: Play, Record and both labels are shown, the play label
    // reads "Play", Stop is hidden, the fake recorder is not recording and no fake timer is
    // running. Each test calls it after a play, recording or failure to show that nothing was left
    // half done.
    bool Idle()
    {
        return Shown("cmdPlay") && Shown("cmdRecord") && Shown("lblRecord") && Shown("lblPlay")
               && f->drive.Text(QStringLiteral("lblPlay")) == QStringLiteral("Play")
               && !Shown("cmdStop") && !f->fake.recorder.IsRecording()
               && f->fake.clock.ActiveTimers() == 0;
    }

    // Plays the active word's recording; what was played.
    QStringList Plays()
    {
        Click("cmdPlay");
        return f->drive.Events(QStringLiteral("record play"));
    }

    void SetUp() override
    {
        // The template that every recording starts from. The record test compares each new .rec
        // file against it, and the "template" failure case deletes it.
        QVERIFY(fakes::WriteFile(f->AppFolder() + "zzblank.wav", fakes::MakeToneWav(440, 0.1, 22050, 0)));
        f->state.ListFolder = f->ListsFolder();
        // "elephants" and "elephant" share their first eight letters, so both use elephant.wav.
        // "cat" has a file of its own.
        f->SetWords({"elephants", "cat", "elephant"});
        // The recorder as it is without the computer voice; the voice has
        // its own test below.
        f->state.options.voiceEnabled = false;
    }

    // Which words the list shows as recorded (bold, with a speaker).
    QStringList Recorded()
    {
        QStringList words;
        for (int row = 0; row < Words().count(); ++row) {
            const QListWidgetItem* item = Words().item(row);
            // A row whose boldness and speaker icon disagree makes the result a single marker
            // naming that word, so the comparison fails and shows which word it was.
            if (item->font().bold() != !item->icon().isNull())
                return {QStringLiteral("<bold and speaker disagree for %1>").arg(item->text())};
            if (item->font().bold())
                words << item->text();
        }
        return words;
    }

private slots:
    void opensOnTheFirstWord()
    {
        frmRec rec(f->state, f->platform);
        f->Show(rec);
        QCOMPARE(rec.windowTitle(), QStringLiteral("Record Word List"));
        // The expected size is given in twips and converted by Twips, so the check holds whatever
        // the pixel scale is.
        QCOMPARE(rec.size(), QSize(Twips(6720), Twips(3540)));
        QCOMPARE(Words().count(), 3);
        QCOMPARE(Words().item(2)->text(), QStringLiteral("elephant"));
        QCOMPARE(Words().currentRow(), 0);
        QVERIFY(Idle());
        // The first word is the active one; only its first 8 letters name
        // the file.
        QCOMPARE(Plays(), QStringList{"record play elephant.wav"});
        // Stop occupies exactly Record's place, so swapping which one is visible looks like a
        // single button changing.
        QCOMPARE(Control("cmdStop").geometry(), Control("cmdRecord").geometry());
        QCOMPARE(f->drive.Text(QStringLiteral("Label1")), QStringLiteral("Active Word:"));

        Words().setCurrentRow(1);
        QCOMPARE(Plays(), QStringList{"record play cat.wav"});
        Words().setCurrentRow(2);
        // Row 2, "elephant", plays the same file as row 0, "elephants", because of the
        // eight-letter file name.
        QCOMPARE(Plays(), QStringList{"record play elephant.wav"});

        Click("cmdHelp");
        // Topic 1 is the help page that HelpContentsTest expects to mention Record, Play and Stop.
        QVERIFY(f->fake.log.Contains("help topic 1"));
        Click("cmdExit");
        QVERIFY(!rec.isVisible());
    }

    void showsTheRecordedWordsAndTheComputerVoiceSaysTheOthers()
    {
        // "cat" was recorded on a computer that writes capitals; an empty
        // file is what a recording that never started leaves.
        QVERIFY(fakes::WriteFile(f->ListsFolder() + "CAT.WAV", "old recording"));
        // An empty file does not count as a recording, so "elephant" and "elephants" stay plain
        // and fall back to the computer voice.
        QVERIFY(fakes::WriteFile(f->ListsFolder() + "elephant.wav", ""));
        f->state.options.voiceEnabled = true;
        frmRec rec(f->state, f->platform);
        f->Show(rec);
        QCOMPARE(Recorded(), QStringList{"cat"});

        // Play: the computer voice for a word without a recording, shown as
        // playing like a recording; the recording where there is one.
        QString labelMeanwhile;
        // The hook runs while the sound plays, which captures the label as the user sees it in the
        // middle of playback.
        f->fake.sound.onPlay = [&] { labelMeanwhile = f->drive.Text(QStringLiteral("lblPlay")); };
        Click("cmdPlay");
        // The unfiltered event list shows that the voice speaks the word first, and that playback
        // then waits until it finishes.
        QCOMPARE(f->drive.Events(), (QStringList{"voice elephants", "sound voice elephants wait"}));
        QCOMPARE(labelMeanwhile, QStringLiteral("Playing..."));
        QVERIFY(Idle());
        Words().setCurrentRow(1);
        QCOMPARE(Plays(), QStringList{"record play CAT.WAV"});

        // Recording "cat" again replaces its file instead of adding a second.
        Click("cmdRecord");
        Click("cmdStop");
        QCOMPARE(f->fake.log.Matching("record"),
                 (QStringList{"record start CAT.WAV.rec", "record stop", "record play CAT.WAV"}));
        QCOMPARE(ReadAll(f->ListsFolder() + "CAT.WAV"), f->fake.recorder.recordedBytes);
        // QDir name filters ignore case unless QDir::CaseSensitive is set, so "*.wav" counts
        // CAT.WAV and the empty elephant.wav. A separate lowercase cat.wav would make the count
        // three.
        QCOMPARE(QDir(f->ListsFolder()).entryList({"*.wav"}, QDir::Files).size(), 2);

        // A new recording shows at once: "elephant" shares it with "elephants".
        Words().setCurrentRow(2);
        Click("cmdRecord");
        Click("cmdStop");
        // Recording "elephant" also makes "elephants" bold, because the two share one file.
        QCOMPARE(Recorded(), (QStringList{"elephants", "cat", "elephant"}));
    }

    void playShowsPlayingUntilTheFileHasPlayed()
    {
        frmRec rec(f->state, f->platform);
        f->Show(rec);
        Words().setCurrentRow(1);
        QString labelMeanwhile;
        bool buttonsHidden = false;
        f->fake.recorder.onPlay = [&] {
            labelMeanwhile = f->drive.Text(QStringLiteral("lblPlay"));
            // These are sampled inside the recorder's play hook, so they reflect the window during
            // playback, not after it.
            buttonsHidden = !Shown("cmdPlay") && !Shown("cmdRecord") && !Shown("lblRecord");
        };
        Click("cmdPlay");
        QCOMPARE(f->fake.log.Matching("record"), QStringList{"record play cat.wav"});
        QCOMPARE(labelMeanwhile, QStringLiteral("Playing..."));
        QVERIFY(buttonsHidden);
        QVERIFY(Idle());

        // A double click chooses the word and plays it.
        f->fake.log.Clear();
        const QRect third = Words().visualItemRect(Words().item(2));
        QTest::mouseClick(Words().viewport(), Qt::LeftButton, {}, third.center());
        // The single click selects the third row first, so the double click acts on that row.
        QTest::mouseDClick(Words().viewport(), Qt::LeftButton, {}, third.center());
        QCOMPARE(Words().currentRow(), 2);
        QCOMPARE(f->fake.log.Matching("record play"), QStringList{"record play elephant.wav"});
    }

    void recordEndsAfterFiveSecondsAndPlaysBack()
    {
        QVERIFY(fakes::WriteFile(f->ListsFolder() + "cat.wav", "old recording"));
        frmRec rec(f->state, f->platform);
        f->Show(rec);
        Words().setCurrentRow(1);
        Click("cmdRecord");

        // Recording: into a copy of the template beside the word's file,
        // with only Stop shown and the five-second timer running.
        QCOMPARE(f->fake.log.Matching("record"), QStringList{"record start cat.wav.rec"});
        // Before anything is recorded, the .rec file holds an exact copy of the template.
        QCOMPARE(ReadAll(f->ListsFolder() + "cat.wav.rec"), ReadAll(f->AppFolder() + "zzblank.wav"));
        QVERIFY(f->fake.recorder.IsRecording());
        QVERIFY(Shown("cmdStop"));
        QVERIFY(!Shown("cmdRecord"));
        QVERIFY(!Shown("cmdPlay"));
        QVERIFY(!Shown("lblPlay"));
        QCOMPARE(f->fake.clock.ActiveTimers(), 1);
        QCOMPARE(f->fake.log.Matching("timer"), QStringList{"timer start 5000"});
        // 4.9 plus the 0.1 below make up the 5000 ms timer. Just short of it, the recording is
        // still running and the old file is untouched.
        f->fake.clock.Advance(4.9);
        QVERIFY(f->fake.recorder.IsRecording());
        QCOMPARE(ReadAll(f->ListsFolder() + "cat.wav"), QByteArray("old recording"));

        // Five seconds on, the timer ends it: saved, then played back.
        f->fake.clock.Advance(0.1);
        QCOMPARE(f->fake.log.Matching("record"),
                 (QStringList{"record start cat.wav.rec", "record stop", "record play cat.wav"}));
        QCOMPARE(ReadAll(f->ListsFolder() + "cat.wav"), f->fake.recorder.recordedBytes);
        // Once saved, the temporary .rec file is gone.
        QVERIFY(!QFile::exists(f->ListsFolder() + "cat.wav.rec"));
        QVERIFY(Idle());
        QVERIFY(f->fake.log.Matching("msgbox").isEmpty());
    }

    void stopEndsTheRecordingEarly()
    {
        frmRec rec(f->state, f->platform);
        f->Show(rec);
        // Row 0 is active, so this records into elephant.wav.rec.
        Click("cmdRecord");
        Click("cmdStop");
        QCOMPARE(f->fake.log.Matching("record"),
                 (QStringList{"record start elephant.wav.rec", "record stop", "record play elephant.wav"}));
        // Stopping by hand also cancels the five-second timer.
        QCOMPARE(f->fake.clock.ActiveTimers(), 0);
        QVERIFY(Idle());
        // "elephants" and "elephant" share the recording.
        QCOMPARE(ReadAll(f->ListsFolder() + "elephant.wav"), f->fake.recorder.recordedBytes);
    }

    void aListNeverSavedRecordsIntoTheCurrentFolder()
    {
        // With no list folder, the window records into the process's current directory.
        f->state.ListFolder.clear();
        // The working directory is saved and restored so that later tests do not run from the app
        // folder.
        const QString before = QDir::currentPath();
        QDir::setCurrent(f->AppFolder());
        {
            frmRec rec(f->state, f->platform);
            f->Show(rec);
            Words().setCurrentRow(1);
            Click("cmdRecord");
            Click("cmdStop");
        }
        QDir::setCurrent(before);
        QCOMPARE(ReadAll(f->AppFolder() + "cat.wav"), f->fake.recorder.recordedBytes);
    }

    void failuresAreReportedAndKeepTheOldRecording_data()
    {
        // Each row names one way the recording can fail, and the test below sets up that failure.
        QTest::addColumn<QString>("failure");
        QTest::newRow("folder cannot be written") << "folder";
        QTest::newRow("no input device") << "start";
        QTest::newRow("recording cannot be saved") << "save";
        QTest::newRow("template missing") << "template";
    }

    void failuresAreReportedAndKeepTheOldRecording()
    {
        QFETCH(QString, failure);
        QString folder = f->ListsFolder();
        if (failure == "folder") {
            // A "folder" that is a file cannot be written into, even by root.
            folder = f->Path("notafolder/");
            QVERIFY(fakes::WriteFile(f->Path("notafolder"), "x"));
        } else if (failure == "start") {
            f->fake.recorder.failStart = QStringLiteral("No microphone or other sound input was found.");
        } else if (failure == "save") {
            f->fake.recorder.failSave = QStringLiteral("The disk is full.");
        } else {
            QFile::remove(f->AppFolder() + "zzblank.wav");
        }
        f->state.ListFolder = folder;
        QVERIFY(fakes::WriteFile(f->ListsFolder() + "cat.wav", "old recording"));

        frmRec rec(f->state, f->platform);
        f->Show(rec);
        Words().setCurrentRow(1);
        Click("cmdRecord");
        // In some failure cases Stop never appears, so it is clicked only if it is shown.
        if (Shown("cmdStop"))
            Click("cmdStop");

        QCOMPARE(f->fake.log.Matching("msgbox"),
                 QStringList{"msgbox \"Record Word List\" exclamation ok -> ok"});
        const QString message = f->fake.dialogs.texts.last();
        if (failure == "folder")
            QVERIFY2(message.contains("notafolder") && message.contains("\"cat\""), qPrintable(message));
        else if (failure == "start")
            QCOMPARE(message, f->fake.recorder.failStart);
        else if (failure == "save")
            QCOMPARE(message, f->fake.recorder.failSave);
        else
            QVERIFY2(message.contains("zzblank.wav"), qPrintable(message));
        // After any failure: no playback, the old recording is untouched, no .rec file is left
        // over, the window is back at rest, and it stays open.
        QVERIFY(f->fake.log.Matching("record play").isEmpty());
        QCOMPARE(ReadAll(f->ListsFolder() + "cat.wav"), QByteArray("old recording"));
        QVERIFY(!QFile::exists(f->ListsFolder() + "cat.wav.rec"));
        QVERIFY(Idle());
        QVERIFY(rec.isVisible());
    }

    void exitWhileRecordingKeepsWhatWasRecorded()
    {
        frmRec rec(f->state, f->platform);
        f->Show(rec);
        Click("cmdRecord");
        // Exit during a recording cancels the timer and still saves what was captured into the
        // word's file.
        Click("cmdExit");
        QVERIFY(!rec.isVisible());
        QCOMPARE(f->fake.clock.ActiveTimers(), 0);
        QCOMPARE(ReadAll(f->ListsFolder() + "elephant.wav"), f->fake.recorder.recordedBytes);
        QVERIFY(!QFile::exists(f->ListsFolder() + "elephant.wav.rec"));
    }
};

QTEST_MAIN(RecorderTest)
#include "RecorderTest.moc"
