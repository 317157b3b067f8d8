// What play leaves in a child's history, and what becomes of play when the
// history cannot be kept; "Practise These" from a game back to the menu.
#include "ActivityTable.h"
#include "GameFixture.h"
#include "Options.h"
#include "ProgressStore.h"
#include "TestFiles.h"
#include "frmMenu.h"
#include "frmResults.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace lexaroo;
using namespace lexaroo::uitest;

namespace {
// Indexes into the activity table, used both by Open and by the menu's cmdChoice array.
constexpr int kTypewriter = 0;
constexpr int kSpellingBee = 2;
constexpr int kProgress = 11;
} // namespace

class ProgressRecordingTest : public GameTest {
    Q_OBJECT

    // Spelling Bee: Say Word, then the word, or three wrong letters.
    void Make(const QString& word)
    {
        f->drive.Click(QStringLiteral("cmdFlash"));
        f->drive.Type(word);
    }
    void Miss()
    {
        f->drive.Click(QStringLiteral("cmdFlash"));
        // No word in these lists contains q, so each of the three letters is wrong.
        f->drive.Type(QStringLiteral("qqq"));
    }
    void NextWord() { f->drive.Click(QStringLiteral("cmdOK")); }

    QVector<Attempt> Attempts(const QString& folder, const QString& child, const QString& word)
    {
        QString error;
        // When the store cannot be opened, the error text is dropped and an empty list comes back,
        // so a missing history compares as zero attempts.
        const auto store = ProgressStore::Open(folder, child, &error);
        if (!store)
            return {};
        // At most ten attempts come back; the tests here expect only 0 or 1.
        return store->LastAttempts(word, 10);
    }

private slots:
    void theChosenChildInTheChosenFolderGetsTheWords()
    {
        const QString classFolder = f->Folder() + "class 3";
        f->state.options.progressFolder = classFolder;
        f->state.options.progressChild = QStringLiteral("Sam");
        f->SetList({"cat", "dog"});
        f->Open(kSpellingBee);
        Make(QStringLiteral("cat"));
        // Another child takes over (chosen in the Progress window): the next
        // word is theirs.
        f->state.options.progressChild = QStringLiteral("Mia");
        // The child is changed between words, so the test shows whether dog's attempt goes to the
        // child chosen now rather than the one chosen when the game opened.
        NextWord();
        Make(QStringLiteral("dog"));
        QCOMPARE(Attempts(classFolder, "Sam", "cat").size(), 1);
        QCOMPARE(Attempts(classFolder, "Sam", "dog").size(), 0);
        QCOMPARE(Attempts(classFolder, "Mia", "dog").size(), 1);
        QCOMPARE(Children(classFolder), (QStringList{"Mia", "Sam"}));
        QVERIFY(Children(f->Folder()).isEmpty()); // nothing in the default folder
        // No message box means the class folder was made without a complaint.
        QVERIFY(f->fake.log.Matching("msgbox").isEmpty());
    }

    void aTypewriterExerciseIsRecordedWithItsSpeedAndAccuracy()
    {
        // Typewriter's exercise file is copied into the test folder before the game opens.
        QVERIFY(QFile::copy(fakes::ProgramFolder() + "key5.dat", f->Folder() + "key5.dat"));
        f->SetList({"cat", "dog", "emu"});
        f->Open(kTypewriter);
        f->drive.Click(QStringLiteral("cmdOK"));
        f->drive.Type(QStringLiteral("cat dog emu"));
        f->drive.Type(QStringLiteral("x")); // 12 right, 1 wrong
        // No real time passes while the keys are typed, so the fake clock is moved on by hand to
        // give the span that the speed is worked out from.
        f->fake.clock.Advance(0.75 + 6.6);
        f->drive.Key(Qt::Key_Return);
        QCOMPARE(f->drive.Text(QStringLiteral("lblSpeed")),
                 QStringLiteral("20 words per minute\n92% accuracy"));
        QString error;
        const auto store = ProgressStore::Open(f->Folder(), kFirstChild, &error);
        QVERIFY2(store, qPrintable(error));
        const QDate today = QDate::currentDate();
        const QVector<TypingExercise> exercises = store->TypingExercises(today, today);
        QCOMPARE(exercises.size(), 1);
        // The time is taken from the record itself, because the real clock decides it.
        QCOMPARE(exercises[0], (TypingExercise{exercises[0].when, "G2LIST3", 20, 92}));
        QVERIFY(store->LastAttempts(QStringLiteral("cat"), 5).isEmpty()); // not a scored word
    }

    void aDamagedFileIsReportedOnceAndAFreshOneKeepsTheWords()
    {
        const QString path = f->Folder() + "Child.lexprogress";
        // 4096 bytes of 'x' stand where the default child's history file would be.
        QVERIFY(fakes::WriteFile(path, QByteArray(4096, 'x')));
        f->SetList({"cat", "dog"});
        f->Open(kSpellingBee);
        Make(QStringLiteral("cat"));
        NextWord();
        Miss();
        // Two words are finished after the damage, yet only one box comes. Its info icon differs
        // from the exclamation icon that the unwritable folder below gets.
        QCOMPARE(f->drive.Events(QStringLiteral("msgbox")),
                 QStringList{"msgbox \"Progress\" info ok -> ok"});
        const QString text = f->fake.dialogs.texts.last();
        // On failure, QVERIFY2 prints the whole message, so a changed text can be read from the
        // test log.
        QVERIFY2(text.contains(QDir::toNativeSeparators(path)), qPrintable(text));
        QVERIFY2(text.contains("Child (damaged "), qPrintable(text));
        // The fresh file keeps both words: cat made and dog missed.
        QCOMPARE(Attempts(f->Folder(), kFirstChild, "cat").size(), 1);
        QCOMPARE(Attempts(f->Folder(), kFirstChild, "dog").size(), 1);
    }

    void aFolderThatCannotBeWrittenIsReportedOnceAndPlayGoesOn()
    {
        // A "folder" under a file cannot be made, not even by root.
        QVERIFY(fakes::WriteFile(f->Folder() + "blocker", "a file"));
        // The progress folder would sit under a plain file, so making it must fail.
        f->state.options.progressFolder = f->Folder() + "blocker/progress";
        f->SetList({"cat", "dog"});
        f->Open(kSpellingBee);
        Make(QStringLiteral("cat"));
        NextWord();
        Miss();
        QCOMPARE(f->drive.Events(QStringLiteral("msgbox")),
                 QStringList{"msgbox \"Progress\" exclamation ok -> ok"});
        const QString text = f->fake.dialogs.texts.last();
        QVERIFY2(text.contains(QDir::toNativeSeparators(f->Folder() + "blocker/progress")),
                 qPrintable(text));
        // Both words still count in play although neither could be saved.
        QCOMPARE(f->state.WordsTried, 2);
        // The results are built from the game's state, so they list the words even with no
        // history.
        const ResultsSeen seen = f->EndsOnResults([&] { NextWord(); });
        QCOMPARE(seen.right, QStringList{"cat"});
        QCOMPARE(seen.study, QStringList{"dog"});
    }

    void theWordsOfAGameAfterTheChildWasRemovedAreKept()
    {
        f->SetList({"cat", "dog"});
        f->Open(kSpellingBee);
        Make(QStringLiteral("cat"));
        // The history is removed in the Progress window, and the child plays on.
        f->Open(kProgress);
        // The queued Yes answers the fake message box that cmdRemove asks.
        f->fake.dialogs.answers = {MsgAnswer::Yes};
        f->drive.Click(QStringLiteral("cmdRemove"));
        QVERIFY(Children(f->Folder()).isEmpty());
        f->SetList({"cat", "dog"});
        f->Open(kSpellingBee);
        Make(QStringLiteral("cat"));
        // The second game creates the child's history afresh.
        QCOMPARE(Children(f->Folder()), QStringList{kFirstChild});
        QCOMPARE(Attempts(f->Folder(), kFirstChild, "cat").size(), 1);
    }

    void practiseTheseFromAGameGoesBackToTheMenuWithTheWordsToStudy()
    {
        f->SetList({"cat", "dog", "emu", "fox"});
        frmMenu menu(f->state, f->platform, MakeActivityTable());
        menu.show();
        f->drive.Attach(&menu);
        // The menu's Spelling Bee button hides the menu and shows frmBee as a separate top-level
        // window. That window is found by its object name among the visible ones.
        f->drive.Click(ArrayName(QStringLiteral("cmdChoice"), kSpellingBee));
        QWidget* bee = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "frmBee" && w->isVisible())
                bee = w;
        QVERIFY(bee);
        QVERIFY(!menu.isVisible());
        f->drive.Attach(bee);
        QCoreApplication::processEvents(); // the first word comes once the window shows
        // Cat is missed, dog made and emu missed. Stop then comes on the untouched fox, so only
        // cat and emu are left to study.
        Miss();
        NextWord();
        Make(QStringLiteral("dog"));
        NextWord();
        Miss();
        NextWord();
        // While inspect runs, the driver targets the results window, so cmdPractise is clicked
        // there.
        QVERIFY(f->drive.ExpectModal<frmResults>([&] { f->drive.Click(QStringLiteral("cmdStop")); },
                                                 [&](frmResults&) {
                                                     f->drive.Click(QStringLiteral("cmdPractise"));
                                                 }));
        QVERIFY(menu.isVisible());
        QCOMPARE(menu.windowTitle(),
                 QStringLiteral("Lexaroo, Version 5.0 - List Name: G2LIST3 - practice"));
        // The practice list holds the two studied words in list order.
        QCOMPARE(f->state.WordCount, 2);
        QCOMPARE(f->state.Words[1], QStringLiteral("cat"));
        QCOMPARE(f->state.Words[2], QStringLiteral("emu"));
        QCOMPARE(f->state.ListSaved, 0);
        // Runs the deletions posted during the test now, while menu and the fixture still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Builds a main that runs each private slot with a fresh fixture.
QTEST_MAIN(ProgressRecordingTest)
#include "ProgressRecordingTest.moc"
