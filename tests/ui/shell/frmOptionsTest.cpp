/*
 * Tests the Options dialog: opening it from the menu by click or Alt+O, showing the stored
 * choices, and the Tab order. It also covers trying a voice, the window scale and letter choices,
 * OK saving to the state and the options file, and Cancel or Escape changing nothing. The last
 * cases are a file that cannot be written, the progress folder chooser and help. Open builds a
 * fresh dialog each time and reads out the event log, so each check sees only the events from the
 * steps after it. SetUp and TearDown keep XDG_CONFIG_HOME as the tests found it.
 */
#include "Options.h"
#include "TestFiles.h"
#include "WindowFixture.h"
#include "frmMenu.h"
#include "frmOptions.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryFile>
#include <QtTest>
#include <memory>

using namespace lexaroo;
using namespace lexaroo::uitest;

class OptionsTest : public WindowTest {
    Q_OBJECT

    std::unique_ptr<frmOptions> window;

    // Assigning a new dialog destroys the one held before, so a test can reopen the window to see
    // what was kept.
    void Open()
    {
        window = std::make_unique<frmOptions>(f->state, f->platform);
        f->Show(*window);
        f->drive.Events(); // what opening did is not under test
    }
    QComboBox& Voices() { return f->drive.Find<QComboBox>(QStringLiteral("cboVoice")); }
    // Radio option 0 is the voice switched on and option 1 switched off, as showsTheStoredOptions
    // expects them to mirror voiceEnabled.
    bool Checked(int option)
    {
        return f->drive.Find<QRadioButton>(ArrayName(QStringLiteral("optVoice"), option)).isChecked();
    }
    // Whether each control that only matters while the computer voice is on
    // can be used: the voice list, the word box and Try.
    QList<bool> VoiceControlsEnabled()
    {
        return {f->drive.Enabled(QStringLiteral("cboVoice")),
                f->drive.Enabled(QStringLiteral("txtTry")),
                f->drive.Enabled(QStringLiteral("cmdTry"))};
    }
    static QList<bool> All(bool enabled) { return {enabled, enabled, enabled}; }
    // Ctrl+A and Backspace clear the box's starting text, "hello", before typing; an empty word
    // leaves the box empty.
    void TypeWord(const QString& word)
    {
        f->drive.SetFocus(QStringLiteral("txtTry"));
        f->drive.Key(Qt::Key_A, Qt::ControlModifier);
        f->drive.Key(Qt::Key_Backspace);
        f->drive.Type(word);
    }
    bool OptionsFileExists() { return QFile::exists(OptionsPath(f->state)); }

    // One test points the configuration folder elsewhere; each starts and
    // ends with the one the tests were given.
    QByteArray configHome;
    // qgetenv returns an empty value both when the variable is unset and when it is set empty, so
    // this flag records which case to restore.
    bool hadConfigHome = false;

    void SetUp() override
    {
        hadConfigHome = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        configHome = qgetenv("XDG_CONFIG_HOME");
    }

    void TearDown() override
    {
        // The dialog is destroyed before the environment is put back.
        window.reset();
        if (hadConfigHome)
            qputenv("XDG_CONFIG_HOME", configHome);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

private slots:
    void theMenusOptionsButtonOpensItOverTheMenu_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("click") << false;
        QTest::newRow("Alt+O") << true;
    }

    // The menu is given an empty table, since only its Options button is used. The dialog lists
    // the fake platform's voices, and the menu stays visible under it with no message box.
    void theMenusOptionsButtonOpensItOverTheMenu()
    {
        QFETCH(bool, byKey);
        frmMenu menu(f->state, f->platform, {});
        f->Show(menu);
        QVERIFY(f->drive.Activate());
        QSize size;
        QString caption;
        QStringList voices;
        QVERIFY(f->drive.ExpectModal<frmOptions>(
            [&] {
                if (byKey)
                    f->drive.Key(Qt::Key_O, Qt::AltModifier);
                else
                    f->drive.Click(QStringLiteral("cmdOptions"));
            },
            [&](frmOptions& options) {
                size = options.size();
                caption = options.windowTitle();
                for (int i = 0; i < Voices().count(); ++i)
                    voices << Voices().itemText(i);
                f->drive.Click(QStringLiteral("cmdCancel"));
            }));
        QCOMPARE(caption, QStringLiteral("Options"));
        QCOMPARE(size, QSize(360, 302));
        QCOMPARE(voices, (QStringList{"First voice", "Second voice"}));
        QVERIFY(menu.isVisible());
        QVERIFY(f->fake.log.Matching("msgbox").isEmpty());
    }

    void showsTheStoredOptions_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        // A stored "second" is shown as "Second voice"; an empty name or one this machine lacks,
        // like "gone", shows the first voice.
        QTest::newRow("defaults") << true << QString() << "First voice";
        QTest::newRow("voice off, second voice") << false << "second" << "Second voice";
        QTest::newRow("a voice this machine lacks") << true << "gone" << "First voice";
    }

    void showsTheStoredOptions()
    {
        QFETCH(bool, enabled);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        f->state.options = Options{};
        f->state.options.voiceEnabled = enabled;
        f->state.options.voiceName = stored;
        Open();
        QCOMPARE(Checked(0), enabled);
        QCOMPARE(Checked(1), !enabled);
        QCOMPARE(Voices().currentText(), shown);
        QCOMPARE(VoiceControlsEnabled(), All(enabled));
        QCOMPARE(f->drive.Text(QStringLiteral("txtTry")), QStringLiteral("hello"));

        // Switching the voice on or off enables or disables its controls at once.
        f->drive.Click(ArrayName(QStringLiteral("optVoice"), enabled ? 1 : 0));
        QCOMPARE(VoiceControlsEnabled(), All(!enabled));
    }

    // A stored folder of its own enables Use Default, so that button is also in the Tab chain.
    // Twelve Tabs from optVoice(0) visit every stop once and return to it.
    void tabGoesThroughTheControlsInReadingOrder()
    {
        // A folder of its own, so Use Default can be used.
        f->state.options.progressFolder = f->Path(QStringLiteral("class"));
        QStringList order;
        Open();
        QVERIFY(f->drive.Activate());
        f->drive.SetFocus(QStringLiteral("optVoice(0)"));
        for (int k = 0; k < 12; ++k) {
            f->drive.Key(Qt::Key_Tab);
            order << f->drive.Focus();
        }
        QCOMPARE(order, (QStringList{"cboVoice", "txtTry", "cmdTry", "cboScale", "cboLetters",
                                     "txtProgressFolder", "cmdChangeFolder", "cmdDefaultFolder",
                                     "cmdHelp", "cmdOK", "cmdCancel", "optVoice(0)"}));
    }

    // Spaces around the word are trimmed, so "  kitten " is said as "kitten". An empty box gives
    // only a beep, and a silent voice gives its voice event followed by a beep.
    void trySaysTheWordWithTheChosenVoice_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<bool>("byEnter");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("Try button") << "kitten" << false << false
                                    << QStringList{"voice kitten", "sound voice kitten wait"};
        QTest::newRow("Enter in the box") << "  kitten " << false << true
                                          << QStringList{"voice kitten", "sound voice kitten wait"};
        QTest::newRow("empty box") << "" << false << false << QStringList{"beep"};
        QTest::newRow("nothing said") << "kitten" << true << true
                                      << QStringList{"voice kitten", "beep"};
    }

    void trySaysTheWordWithTheChosenVoice()
    {
        QFETCH(QString, typed);
        QFETCH(bool, silent);
        QFETCH(bool, byEnter);
        QFETCH(QStringList, events);
        f->fake.voice.silent = silent;
        Open();
        Voices().setCurrentIndex(1);
        TypeWord(typed);
        // Reads out the events from typing, so the comparison below holds only what Try or Enter
        // caused.
        f->drive.Events();
        if (byEnter)
            f->drive.Key(Qt::Key_Return);
        else
            f->drive.Click(QStringLiteral("cmdTry"));
        QCOMPARE(f->drive.Events(), events);
        // Every row that reaches the voice chose index 1 first, whose stored name is "second".
        if (events.first().startsWith(QLatin1String("voice")))
            QCOMPARE(f->fake.voice.lastVoiceName, QStringLiteral("second"));
        // Trying keeps the window open and chooses nothing yet.
        QVERIFY(window->isVisible());
        QVERIFY(!OptionsFileExists());
        QCOMPARE(f->state.options.voiceName, QString());
    }

    // The defaults are Automatic and Designed letters. Choosing 150% and entry 1 then OK gives
    // windowScale 150 and readingFont true, both in the state and in the file read back, and a
    // reopened window shows them.
    void windowSizeAndReadingLettersAreShownAndKept()
    {
        Open();
        QComboBox& scale = f->drive.Find<QComboBox>(QStringLiteral("cboScale"));
        QComboBox& letters = f->drive.Find<QComboBox>(QStringLiteral("cboLetters"));
        QCOMPARE(scale.currentText(), QStringLiteral("Automatic"));
        QCOMPARE(letters.currentText(), QStringLiteral("Designed letters"));
        QStringList sizes;
        for (int i = 0; i < scale.count(); ++i)
            sizes << scale.itemText(i);
        QCOMPARE(sizes, (QStringList{"Automatic", "100%", "125%", "150%", "175%", "200%"}));
        QCOMPARE(f->drive.Text(QStringLiteral("lblScaleNote")), QStringLiteral("From the next start"));

        scale.setCurrentIndex(scale.findText(QStringLiteral("150%")));
        letters.setCurrentIndex(1);
        f->drive.Click(QStringLiteral("cmdOK"));
        QCOMPARE(f->state.options.windowScale, 150);
        QVERIFY(f->state.options.readingFont);
        const Options read = ReadOptions(f->state);
        QCOMPARE(read.windowScale, 150);
        QVERIFY(read.readingFont);

        Open();
        QCOMPARE(f->drive.Find<QComboBox>(QStringLiteral("cboScale")).currentText(),
                 QStringLiteral("150%"));
        QCOMPARE(f->drive.Find<QComboBox>(QStringLiteral("cboLetters")).currentText(),
                 QStringLiteral("Andika, for early readers"));
    }

    // OK accepts the dialog and stores the voice switched off with the name "second". Reopened, it
    // shows that choice, and Return acts as OK, saving the voice switched back on.
    void okKeepsTheChoiceInTheStateAndTheFile()
    {
        Open();
        Voices().setCurrentIndex(1);
        f->drive.Click(QStringLiteral("optVoice(1)"));
        f->drive.Click(QStringLiteral("cmdOK"));
        QCOMPARE(window->result(), int(QDialog::Accepted));
        QVERIFY(!window->isVisible());
        QVERIFY(!f->state.options.voiceEnabled);
        QCOMPARE(f->state.options.voiceName, QStringLiteral("second"));
        const Options read = ReadOptions(f->state);
        QVERIFY(!read.voiceEnabled);
        QCOMPARE(read.voiceName, QStringLiteral("second"));
        QVERIFY(f->fake.log.Matching("msgbox").isEmpty());

        // Opened again, it shows what was kept, and Enter means OK.
        Open();
        QVERIFY(Checked(1));
        QCOMPARE(Voices().currentText(), QStringLiteral("Second voice"));
        f->drive.Click(QStringLiteral("optVoice(0)"));
        f->drive.Key(Qt::Key_Return);
        QVERIFY(!window->isVisible());
        QVERIFY(ReadOptions(f->state).voiceEnabled);
    }

    void cancelChangesNothing_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("Cancel") << false;
        QTest::newRow("Escape") << true;
    }

    // Starting from the stored "second", the test picks the first voice and switches it off. After
    // Cancel or Escape, the dialog is rejected, the state is unchanged and no file is written.
    void cancelChangesNothing()
    {
        QFETCH(bool, byEscape);
        f->state.options = Options{};
        f->state.options.voiceName = QStringLiteral("second");
        Open();
        Voices().setCurrentIndex(0);
        f->drive.Click(QStringLiteral("optVoice(1)"));
        if (byEscape)
            f->drive.Key(Qt::Key_Escape);
        else
            f->drive.Click(QStringLiteral("cmdCancel"));
        QCOMPARE(window->result(), int(QDialog::Rejected));
        QVERIFY(!window->isVisible());
        QVERIFY(f->state.options.voiceEnabled);
        QCOMPARE(f->state.options.voiceName, QStringLiteral("second"));
        QVERIFY(!OptionsFileExists());
    }

    // The test is skipped where /proc takes new files, since then nothing would fail.
    void aFileThatCannotBeWrittenIsReportedAndTheChoiceStillHolds()
    {
        // /proc exists and takes no new files, even from root; a configuration
        // "folder" that is a file then leaves the options nowhere to go.
        if (QTemporaryFile(QStringLiteral("/proc/probe-XXXXXX")).open())
            QSKIP("/proc can be written here");
        const QString blocker = f->Path(QStringLiteral("blocker"));
        QVERIFY(fakes::WriteFile(blocker, "not a folder"));
        // With a file in the place of the configuration folder and AppFolder set to /proc, no
        // place is left where the options can be saved.
        qputenv("XDG_CONFIG_HOME", blocker.toLocal8Bit());
        f->state.AppFolder = QStringLiteral("/proc/");
        Open();
        f->drive.Click(QStringLiteral("optVoice(1)"));
        f->drive.Click(QStringLiteral("cmdOK"));
        // OK still closes the window after one exclamation box naming lexaroo-options.ini. The
        // state keeps the choice: the voice is off, and the untouched voice list leaves "first".
        QCOMPARE(f->drive.Events(QStringLiteral("msgbox")),
                 QStringList{"msgbox \"Options\" exclamation ok -> ok"});
        QVERIFY2(f->fake.dialogs.texts.last().contains(QLatin1String("lexaroo-options.ini")),
                 qPrintable(f->fake.dialogs.texts.last()));
        QVERIFY(!window->isVisible());
        QVERIFY(!f->state.options.voiceEnabled);
        QCOMPARE(f->state.options.voiceName, QStringLiteral("first"));
    }

    // The default folder is shown as AppFolder with native separators, and Use Default is disabled
    // while it is shown. An empty stored folder stands for the default.
    void theProgressFolderIsChosenKeptAndSetBackToTheDefault()
    {
        const QString defaultFolder = QDir::toNativeSeparators(f->state.AppFolder);
        const QString classFolder = f->Path(QStringLiteral("class 3"));
        Open();
        QCOMPARE(f->drive.Text(QStringLiteral("txtProgressFolder")), defaultFolder);
        QVERIFY(!f->drive.Enabled(QStringLiteral("cmdDefaultFolder")));

        // A cancelled chooser changes nothing; a chosen folder shows at once
        // and is kept by OK.
        f->fake.dialogs.fileNames = {QString(), classFolder};
        f->drive.Click(QStringLiteral("cmdChangeFolder"));
        QCOMPARE(f->drive.Text(QStringLiteral("txtProgressFolder")), defaultFolder);
        f->drive.Click(QStringLiteral("cmdChangeFolder"));
        QCOMPARE(f->drive.Events(QStringLiteral("folder dialog")),
                 (QStringList{"folder dialog \"Progress Folder\" " + defaultFolder + " -> ",
                              "folder dialog \"Progress Folder\" " + defaultFolder + " -> "
                                  + classFolder}));
        QCOMPARE(f->drive.Text(QStringLiteral("txtProgressFolder")), QDir::toNativeSeparators(classFolder));
        QVERIFY(f->drive.Enabled(QStringLiteral("cmdDefaultFolder")));
        f->drive.Click(QStringLiteral("cmdOK"));
        QCOMPARE(f->state.options.progressFolder, classFolder);
        QCOMPARE(ReadOptions(f->state).progressFolder, classFolder);

        // Use Default, then Cancel: the chosen folder stays.
        Open();
        QCOMPARE(f->drive.Text(QStringLiteral("txtProgressFolder")), QDir::toNativeSeparators(classFolder));
        f->drive.Click(QStringLiteral("cmdDefaultFolder"));
        QCOMPARE(f->drive.Text(QStringLiteral("txtProgressFolder")), defaultFolder);
        f->drive.Click(QStringLiteral("cmdCancel"));
        QCOMPARE(f->state.options.progressFolder, classFolder);

        // Use Default, then OK: back to the default.
        Open();
        f->drive.Click(QStringLiteral("cmdDefaultFolder"));
        QVERIFY(!f->drive.Enabled(QStringLiteral("cmdDefaultFolder")));
        f->drive.Click(QStringLiteral("cmdOK"));
        QVERIFY(f->state.options.progressFolder.isEmpty());
        QVERIFY(ReadOptions(f->state).progressFolder.isEmpty());
        QVERIFY(f->fake.log.Matching("msgbox").isEmpty());
    }

    // The Help button and F1 each ask for help topic 13, and neither closes the dialog.
    void helpAndF1OpenTheOptionsTopic()
    {
        Open();
        f->drive.Click(QStringLiteral("cmdHelp"));
        QVERIFY(f->drive.Activate());
        f->drive.Key(Qt::Key_F1);
        QCOMPARE(f->drive.Events(), (QStringList{"help topic 13", "help topic 13"}));
        QVERIFY(window->isVisible());
    }
};

QTEST_MAIN(OptionsTest)
#include "frmOptionsTest.moc"
