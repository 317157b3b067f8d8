// The list editor driven as a parent would: typing in the boxes, clicking the
// command buttons and labels, answering the questions.
#include "BuiltInFormat.h"
#include "SettingsFile.h"
#include "TableEntry.h"
#include "TestFiles.h"
#include "UiKit.h"
#include "WindowFixture.h"
#include "frmEdit.h"
#include "frmRec.h"
#include "optBuilt.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QStandardPaths>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

using namespace lexaroo;
using namespace lexaroo::uitest;

namespace {

// A built-in list file of `records` lists whose words tell where they came
// from: word k of grade g, list l is "WORD" + letters for g, l and k.
QByteArray BuiltInFile(int records)
{
    // Record r holds grade (r-1)/10 and list (r-1)%10+1. For example, record 23 is grade 2, list
    // 3, and its word 1 is "WORD" + 'C' + 'D' + 'B', giving WORDCDB. Records follow one another
    // with no separator.
    QByteArray bytes;
    for (int r = 1; r <= records; ++r) {
        const int grade = (r - 1) / 10;
        const int list = (r - 1) % 10 + 1;
        // Each field, the leading "LIST" and every word, is padded with spaces to
        // kBuiltInFieldLength. leftJustified pads but does not cut a longer value.
        QByteArray record = QByteArray("LIST").leftJustified(kBuiltInFieldLength, ' ');
        for (int k = 1; k <= kBuiltInWordsPerList; ++k) {
            QByteArray word = "WORD";
            word += char('A' + grade);
            word += char('A' + list);
            word += char('A' + k);
            record += word.leftJustified(kBuiltInFieldLength, ' ');
        }
        bytes += record;
    }
    return bytes;
}

// Rebuilds the same word as a QString. builtInLoadsTheChosenList picks the Lower case option, so
// it compares against toLower() of this word.
QString BuiltInWord(int grade, int list, int k)
{
    return QStringLiteral("WORD") + QChar('A' + grade) + QChar('A' + list) + QChar('A' + k);
}

QByteArray ReadAll(const QString& path) { return fakes::ReadFile(path); }

} // namespace

// The editor is held through a QPointer because exiting deletes it (see
// exitCompactsAndSummarisesTheCase), which clears the pointer. TearDown then deletes only an
// editor that is still alive.
class EditorTest : public WindowTest {
    Q_OBJECT

    QPointer<frmEdit> editor;

    QString AppFolder() const { return f->AppFolder(); }
    QString ListsFolder() const { return f->ListsFolder(); }

    // A failed activation only warns, so the test goes on and its own focus or key checks fail if
    // the editor is not active.
    frmEdit* Open()
    {
        editor = new frmEdit(f->state, f->platform, TableInfo(1));
        f->Show(*editor);
        if (!f->drive.Activate())
            qWarning("the editor did not become active");
        return editor;
    }

    // Label(command) indexes Label1 by the frmEdit command values, and the captions run New, Open,
    // Built-In, Save, Print, Record from index 0. So Label(3) is Save and Label(4) is Print, as
    // the tests below rely on.
    static QString Box(int i) { return ArrayName(QStringLiteral("txtWord"), i); }
    static QString Label(int command) { return ArrayName(QStringLiteral("Label1"), command); }
    QWidget& Control(const QString& name) { return f->drive.Find(name); }
    void Click(const QString& name) { f->drive.Click(name); }

    // Types into a box the way a person does: focus it, then press keys.
    void Type(int box, const QString& keys) { f->drive.Type(Box(box), keys); }

    // ListSaved 1 marks a list with no edits since it was opened or saved. With that value, New,
    // Open and Built-In replace the list without asking.
    void SetList(const QStringList& words, const QString& name, int saved)
    {
        f->SetWords(words);
        f->state.ListName = name;
        f->state.ListSaved = static_cast<std::int16_t>(saved);
    }

    // Reads all kMaxWords boxes starting at 1, so a comparison also catches text left in trailing
    // boxes.
    QStringList Boxes()
    {
        QStringList texts;
        for (int i = 1; i <= kMaxWords; ++i)
            texts << f->drive.Text(Box(i));
        return texts;
    }

    // Words is read from index 1 up to kMaxWords, matching the 1-based box numbers.
    QStringList StateWords() const
    {
        QStringList words;
        for (int i = 1; i <= kMaxWords; ++i)
            words << f->state.Words[i];
        return words;
    }

    // Pads with empty strings to kMaxWords, so an expected list compares whole against Boxes() or
    // StateWords().
    static QStringList Padded(QStringList words)
    {
        while (words.size() < kMaxWords)
            words << QString();
        return words;
    }

    void SetUp() override
    {
        // NONE is the name the editor shows for an unnamed list, and the save dialog proposes it
        // as NONE.bsl.
        f->state.ListName = QStringLiteral("NONE");
    }

    void TearDown() override
    {
        // Deleting through a QPointer that the editor already cleared by deleting itself does
        // nothing.
        delete editor;
    }

private slots:
    void opensWithTheListAndItsLayout()
    {
        // Built-in and file words may be longer than the twelve letters the
        // keys allow; they are shown and kept whole.
        SetList({"cat", "dog", "kindheartedness"}, QStringLiteral("PETS"), 1);
        f->state.Words[7] = QStringLiteral("stale"); // beyond WordCount: emptied on opening
        Open();
        QCOMPARE(editor->windowTitle(), QStringLiteral("List Editor, List Name: PETS"));
        QCOMPARE(editor->size(), QSize(Twips(8355), Twips(5685)));
        QCOMPARE(Boxes(), Padded({"cat", "dog", "kindheartedness"}));
        // Focus goes into box 3 and then out of it, because leaving a box is what writes its word
        // back. Even then the 15-letter word is not cut to twelve.
        f->drive.SetFocus(Box(3));
        f->drive.SetFocus(Box(4));
        QCOMPARE(f->state.Words[3], QStringLiteral("kindheartedness"));
        QCOMPARE(f->state.Words[7], QString());
        // Filling the boxes is no edit; a key typed once the editor is open is.
        QCOMPARE(f->state.ListSaved, 1);
        QVERIFY(f->fake.log.Contains("randomize"));
        // The first key typed after opening clears ListSaved, which the discard questions below
        // depend on.
        Type(4, "x");
        QCOMPARE(f->state.ListSaved, 0);

        // Box 16 starts the second column at the top. Box 15 is the last of the first column, 14
        // steps of 360 twips below box 1: 120 + 5040 = 5160 twips.
        QCOMPARE(Control(Box(16)).geometry(), QRect(Twips(3360), Twips(120), Twips(2175), Twips(375)));
        QCOMPARE(Control(Box(15)).geometry().topLeft(), QPoint(Twips(600), Twips(120 + 360 * 14)));
        // lblIndex is numbered from 0, so element 29 is the number shown beside box 30.
        QCOMPARE(f->drive.Text(QStringLiteral("lblIndex(29)")), QStringLiteral("30"));
        QCOMPARE(f->drive.Find<QGroupBox>(QStringLiteral("Frame1")).title(), QStringLiteral("Choices"));
        const QStringList labels{"New List", "Open List", "Built-In List", "Save List", "Print List",
                                 "Record List"};
        QStringList captions;
        for (QLabel* label : f->drive.Array<QLabel>(QStringLiteral("Label1")))
            captions << label->text();
        QCOMPARE(captions, labels);
        QWidget& record = Control(QStringLiteral("cmdRecord"));
        // The button's position is relative to its parent, so the parent's offset (5640, 120) is
        // added to its own (240, 3720).
        QCOMPARE(record.parentWidget()->pos() + record.pos(),
                 QPoint(Twips(5640) + Twips(240), Twips(120) + Twips(3720)));
        QCOMPARE(f->drive.Text(QStringLiteral("cmdHelp")), QStringLiteral("&Help"));
        QCOMPARE(f->drive.Text(QStringLiteral("cmdExit")), QStringLiteral("E&xit"));

        Click(QStringLiteral("cmdHelp"));
        QVERIFY(f->fake.log.Contains("help topic 1"));
    }

    void keysTypedInABox()
    {
        SetList({}, QStringLiteral("NONE"), 1);
        Open();
        // Letters, the apostrophe and the hyphen are kept. The digit, the space, the period and
        // the double quote are each refused with a beep, making four beeps.
        Type(1, QStringLiteral("a1b c.d'-e\""));
        QCOMPARE(f->drive.Text(Box(1)), QStringLiteral("abcd'-e"));
        QCOMPARE(f->fake.log.Matching("beep").size(), 4);
        QCOMPARE(f->state.ListSaved, 0);

        // Backspace edits; twelve characters at most, the rest dropped quietly.
        f->fake.log.Clear();
        // Box 1 still has focus after typing, so Backspace removes its last character, e.
        f->drive.Key(Qt::Key_Backspace);
        QCOMPARE(f->drive.Text(Box(1)), QStringLiteral("abcd'-"));
        // The 20-letter word keeps its first twelve letters. The empty beep log shows that the
        // rest is dropped without a beep.
        Type(2, QStringLiteral("Antidisestablishment"));
        QCOMPARE(f->drive.Text(Box(2)), QStringLiteral("Antidisestab"));
        QVERIFY(f->fake.log.Matching("beep").isEmpty());

        // Nothing is pasted in, by key or by mouse.
        QApplication::clipboard()->setText(QStringLiteral("9 \"x\""));
        // Ctrl+V leaves the box unchanged and beeps once for the whole paste, not once per refused
        // character.
        f->drive.SetFocus(Box(1));
        f->drive.Key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f->drive.Text(Box(1)), QStringLiteral("abcd'-"));
        QCOMPARE(f->fake.log.Matching("beep").size(), 1);
        // A middle click, the selection paste on X11, also inserts nothing.
        f->drive.Click(Box(1), Qt::MiddleButton);
        QCOMPARE(f->drive.Text(Box(1)), QStringLiteral("abcd'-"));
    }

    void enterMovesToTheNextBoxAndFrom30To1()
    {
        Open();
        f->drive.SetFocus(Box(5));
        // Return moves focus to the next box and puts nothing into the box it leaves.
        f->drive.Key(Qt::Key_Return);
        QVERIFY(Control(Box(6)).hasFocus());
        QCOMPARE(f->drive.Text(Box(5)), QString());
        // From the last box, keypad Enter wraps to box 1 instead of beeping.
        f->drive.SetFocus(Box(30));
        f->drive.Key(Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(Control(Box(1)).hasFocus());
        QVERIFY(f->fake.log.Matching("beep").isEmpty());
    }

    void leavingABoxTrimsItsWord()
    {
        // A word of spaces only trims to an empty string.
        SetList({"  owl ", "   "}, QStringLiteral("BIRDS"), 1);
        Open();
        // Only moving focus out of box 1 trims it, so the checks come after focus moves to box 2.
        f->drive.SetFocus(Box(1));
        f->drive.SetFocus(Box(2));
        QCOMPARE(f->drive.Text(Box(1)), QStringLiteral("owl"));
        QCOMPARE(f->state.Words[1], QStringLiteral("owl"));
        f->drive.SetFocus(Box(3));
        QCOMPARE(f->state.Words[2], QString());
        QCOMPARE(f->drive.Text(Box(2)), QString());
    }

    void wordsInBoxes1_5_30BecomeWords1To3AtTheNextCommand()
    {
        Open();
        // The gaps between boxes 1, 5 and 30 are closed up at the next command, in both the state
        // and the boxes.
        Type(1, "cat");
        Type(5, "dog");
        Type(30, "emu");
        // A label takes no focus: the word still being typed in box 30
        // counts too. Save with a cancelled dialog changes nothing else.
        Click(Label(3));
        QCOMPARE(f->state.WordCount, 3);
        QCOMPARE(StateWords(), Padded({"cat", "dog", "emu"}));
        QCOMPARE(Boxes(), Padded({"cat", "dog", "emu"}));
        // The proposal is the list name plus .bsl. An empty text after "-> " means no file was
        // chosen.
        QCOMPARE(f->fake.log.Matching("save dialog"),
                 QStringList{"save dialog \"Save Word List\" NONE.bsl Word Lists (*.bsl) -> "});
    }

    void discardConfirmationOnAnEditedList_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("title");
        // Each row is a command that replaces the list, with the title that its question carries.
        QTest::newRow("new") << int(frmEdit::NewList) << "Enter New List";
        QTest::newRow("open") << int(frmEdit::OpenList) << "Open Word List";
        QTest::newRow("built-in") << int(frmEdit::BuiltInList) << "Use Built-In List";
    }

    void discardConfirmationOnAnEditedList()
    {
        QFETCH(int, command);
        QFETCH(QString, title);
        SetList({"cat"}, QStringLiteral("PETS"), 1);
        Open();
        Type(2, "dog");
        QCOMPARE(f->state.ListSaved, 0);
        // The fake message box answers the first question with No.
        f->fake.dialogs.answers = {MsgAnswer::No};
        // ExpectNoModal fails if a modal window, such as the chooser, opens during the click, so
        // No must stop before the chooser.
        QVERIFY(f->drive.ExpectNoModal([&] { Click(Label(command)); }));
        // Asked once, with No as the default; No leaves everything as it was
        // and nothing else opens.
        QCOMPARE(f->fake.log.Matching("msgbox"),
                 QStringList{QStringLiteral("msgbox \"%1\" question yesno -> no").arg(title)});
        QCOMPARE(f->fake.dialogs.texts.last(),
                 QStringLiteral("Current Word List: PETS\n\nThis list will be lost if it has not "
                                "been saved.\n\nDo you wish to continue?"));
        QVERIFY(f->fake.log.Matching("open dialog").isEmpty());
        QCOMPARE(StateWords(), Padded({"cat", "dog"}));
        QCOMPARE(f->state.ListName, QStringLiteral("PETS"));
        QCOMPARE(Boxes(), Padded({"cat", "dog"}));
    }

    void noConfirmationOnASavedList_data()
    {
        QTest::addColumn<int>("command");
        QTest::newRow("new") << int(frmEdit::NewList);
        QTest::newRow("open") << int(frmEdit::OpenList);
        QTest::newRow("built-in") << int(frmEdit::BuiltInList);
    }

    void noConfirmationOnASavedList()
    {
        QFETCH(int, command);
        // ListSaved 1 means the list is unedited, so no question is expected for any of the three
        // commands.
        SetList({"cat", "dog"}, QStringLiteral("PETS"), 1);
        f->state.ListFolder = ListsFolder();
        Open();
        bool chooserShown = false;
        // The chooser is modal, so it has to be answered inside ExpectModal. Cancel keeps the test
        // from loading a built-in list.
        if (command == frmEdit::BuiltInList)
            chooserShown = f->drive.ExpectModal<optBuilt>(
                [&] { Click(Label(command)); },
                [&](optBuilt&) { Click(QStringLiteral("cmdCancel")); });
        else
            Click(Label(command));
        QVERIFY(f->fake.log.Matching("msgbox").isEmpty());
        switch (command) {
        // New empties the list and its name but keeps ListFolder, and it puts focus in box 1.
        case frmEdit::NewList:
            QCOMPARE(f->state.WordCount, 0);
            QCOMPARE(f->state.ListName, QStringLiteral("NONE"));
            QCOMPARE(f->state.ListSaved, 0);
            QCOMPARE(f->state.ListFolder, ListsFolder());
            QCOMPARE(Boxes(), Padded({}));
            QCOMPARE(editor->windowTitle(), QStringLiteral("List Editor, List Name: NONE"));
            QVERIFY(Control(Box(1)).hasFocus());
            break;
        case frmEdit::OpenList:
            // The open dialog returns no file, so the name and words stay as they were.
            QCOMPARE(f->fake.log.Matching("open dialog"),
                     QStringList{"open dialog \"Open Word List\" Word Lists (*.bsl) -> "});
            QCOMPARE(f->state.ListName, QStringLiteral("PETS"));
            break;
        case frmEdit::BuiltInList:
            QVERIFY(chooserShown);
            // A cancelled chooser leaves the two words and the name in place.
            QCOMPARE(f->state.BuiltInCancelled, 1);
            QCOMPARE(f->state.ListName, QStringLiteral("PETS"));
            QCOMPARE(f->state.WordCount, 2);
            break;
        }
    }

    void newListAfterYesEmptiesTheList()
    {
        // ListSaved 0 forces the question, and Yes lets New go ahead.
        SetList({"cat"}, QStringLiteral("PETS"), 0);
        f->state.ListFolder = ListsFolder();
        Open();
        f->fake.dialogs.answers = {MsgAnswer::Yes};
        Click(QStringLiteral("cmdNew"));
        QCOMPARE(f->state.WordCount, 0);
        QCOMPARE(f->state.ListName, QStringLiteral("NONE"));
        QCOMPARE(f->state.ListFolder, ListsFolder());
        QCOMPARE(Boxes(), Padded({}));
    }

    void openReadsTheListAndDeletesEmptyRecordings()
    {
        // The list file format is a count line, then each word in double quotes, every line ending
        // in CRLF.
        const QString path = ListsFolder() + "ANIMALS.bsl";
        QVERIFY(fakes::WriteFile(path, "3\r\n\"cat\"\r\n\"can't\"\r\n\"x-ray\"\r\n"));
        // Opening deletes zero-length .wav files in the list's folder. cat.wav has content and
        // notes.txt is not a .wav, so both stay.
        QVERIFY(fakes::WriteFile(ListsFolder() + "empty.wav", {}));
        QVERIFY(fakes::WriteFile(ListsFolder() + "cat.wav", "RIFF"));
        QVERIFY(fakes::WriteFile(ListsFolder() + "notes.txt", {}));
        Open();
        f->fake.dialogs.fileNames = {path};
        Click(QStringLiteral("cmdOpen"));
        QCOMPARE(f->state.WordCount, 3);
        QCOMPARE(Boxes(), Padded({"cat", "can't", "x-ray"}));
        QCOMPARE(f->state.ListName, QStringLiteral("ANIMALS"));
        // The folder is stored with native separators and a trailing separator.
        QCOMPARE(f->state.ListFolder, QDir::toNativeSeparators(ListsFolder()));
        QCOMPARE(f->state.ListSaved, 1);
        QCOMPARE(editor->windowTitle(), QStringLiteral("List Editor, List Name: ANIMALS"));
        QVERIFY(Control(Box(1)).hasFocus());
        QVERIFY(!QFile::exists(ListsFolder() + "empty.wav"));
        QVERIFY(QFile::exists(ListsFolder() + "cat.wav"));
        QVERIFY(QFile::exists(ListsFolder() + "notes.txt"));
    }

    void openOfAShortFileReportsItAndShowsWhatWasRead()
    {
        const QString path = ListsFolder() + "SHORT.bsl";
        // The count says 5 but only three words follow. The editor reports an error, keeps the
        // three it read, and sets WordCount to 3, not 5.
        QVERIFY(fakes::WriteFile(path, "5\r\n\"ant\"\r\n\"bee\"\r\n\"cow\"\r\n"));
        SetList({"old"}, QStringLiteral("OLD"), 1);
        Open();
        f->fake.dialogs.fileNames = {path};
        Click(QStringLiteral("cmdOpen"));
        QCOMPARE(f->fake.log.Matching("msgbox"),
                 QStringList{"msgbox \"Error Detected\" exclamation ok -> ok"});
        // Only the presence of an error text is checked, not its wording.
        QVERIFY(!f->fake.dialogs.texts.last().isEmpty());
        QCOMPARE(StateWords(), Padded({"ant", "bee", "cow"}));
        QCOMPARE(f->state.WordCount, 3);
        QCOMPARE(Boxes(), Padded({"ant", "bee", "cow"}));
        QCOMPARE(f->state.ListName, QStringLiteral("SHORT"));
    }

    void saveWritesTheListUnderItsNewName()
    {
        // With no list folder set, the name chosen in the dialog decides where the file goes.
        f->state.ListFolder = QString();
        Open();
        Type(1, "cat");
        Type(2, "owl's");
        f->fake.dialogs.fileNames = {ListsFolder() + "BIRDS"};
        Click(QStringLiteral("cmdSave"));
        QCOMPARE(f->fake.log.Matching("save dialog"),
                 QStringList{"save dialog \"Save Word List\" NONE.bsl Word Lists (*.bsl) -> "
                             + ListsFolder() + "BIRDS"});
        // The chosen name BIRDS gains .bsl, and the apostrophe in owl's is written as it is,
        // inside the quotes.
        QCOMPARE(ReadAll(ListsFolder() + "BIRDS.bsl"), QByteArray("2\r\n\"cat\"\r\n\"owl's\"\r\n"));
        QCOMPARE(f->state.ListName, QStringLiteral("BIRDS"));
        QCOMPARE(f->state.ListFolder, QDir::toNativeSeparators(ListsFolder()));
        QCOMPARE(f->state.ListSaved, 1);
        QCOMPARE(editor->windowTitle(), QStringLiteral("List Editor, List Name: BIRDS"));

        // The next save proposes the list's own name, and a name that gains
        // the extension here is asked about before it is replaced.
        f->fake.log.Clear();
        Type(3, "emu");
        f->fake.dialogs.fileNames = {ListsFolder() + "BIRDS"};
        // BIRDS becomes BIRDS.bsl again, which now exists, so the editor asks before replacing it.
        // No leaves the file without emu, and ListSaved stays 0 because emu was typed.
        f->fake.dialogs.answers = {MsgAnswer::No};
        Click(QStringLiteral("cmdSave"));
        QVERIFY(f->fake.log.Matching("save dialog").first().contains(" BIRDS.bsl "));
        QCOMPARE(f->fake.log.Matching("msgbox"),
                 QStringList{"msgbox \"Save Word List\" question yesno -> no"});
        QCOMPARE(ReadAll(ListsFolder() + "BIRDS.bsl"), QByteArray("2\r\n\"cat\"\r\n\"owl's\"\r\n"));
        QCOMPARE(f->state.ListSaved, 0);
    }

    void saveWithAnEmptyListDoesNothing()
    {
        Open();
        f->fake.log.Clear();
        f->fake.dialogs.fileNames = {ListsFolder() + "EMPTY.bsl"};
        Click(QStringLiteral("cmdSave"));
        // With no words, Save does not even open its dialog, so nothing at all is logged.
        QVERIFY(f->fake.log.Events().isEmpty());
        QVERIFY(!QFile::exists(ListsFolder() + "EMPTY.bsl"));
    }

    void printWithAnEmptyListShowsItsMessage()
    {
        Open();
        // Label(4) is Print.
        Click(Label(4));
        QCOMPARE(f->fake.log.Matching("msgbox"),
                 QStringList{"msgbox \"Print Word List\" exclamation ok -> ok"});
        QCOMPARE(f->fake.dialogs.texts.last(), QStringLiteral("No words in list - can't be printed!"));
        QVERIFY(f->fake.log.Matching("printer").isEmpty());
    }

    void printPrintsTheListLineByLine()
    {
        QStringList words;
        // The words run from wordb to wordl, since i starts at 1 and 'a' + 1 is 'b'.
        for (int i = 1; i <= 11; ++i)
            words << QStringLiteral("word%1").arg(QChar('a' + i));
        SetList(words, QStringLiteral("G2LIST3"), 1);
        Open();
        Click(QStringLiteral("cmdPrint"));
        QCOMPARE(f->fake.log.Matching("msgbox"),
                 QStringList{"msgbox \"Print Word List\" info okcancel -> ok"});
        QCOMPARE(f->fake.dialogs.texts.last(), QStringLiteral("Make sure printer is on-line and ready."));
        QVERIFY(f->fake.log.Contains("printer font Courier New 12"));
        QVERIFY(f->fake.log.Contains("printer end"));
        // The page starts with three blank lines, the heading, a blank line, the list name and a
        // blank line. Numbers are right-aligned in two places: single digits get eleven leading
        // spaces and 10 and 11 get ten.
        QStringList expected{"", "", "", "          Lexaroo Spelling Word List", "",
                             "          List: G2LIST3", ""};
        for (int i = 1; i <= 9; ++i)
            expected << QStringLiteral("           %1 - %2").arg(i).arg(words[i - 1]);
        expected << "          10 - wordk" << "          11 - wordl";
        QCOMPARE(f->fake.printer.lines, expected);
    }

    void printCancelledOrFailingPrintsNothingAndKeepsTheEditor()
    {
        SetList({"cat"}, QStringLiteral("PETS"), 1);
        Open();
        // Cancel on the printer-ready question stops before any printer call.
        f->fake.dialogs.answers = {MsgAnswer::Cancel};
        Click(QStringLiteral("cmdPrint"));
        QVERIFY(f->fake.log.Matching("printer").isEmpty());

        // When the fake printer fails to start, its message is shown as the error text, no end is
        // logged, and the editor stays open.
        f->fake.printer.failBegin = QStringLiteral("The printer could not be started.");
        Click(QStringLiteral("cmdPrint"));
        QCOMPARE(f->fake.log.Matching("msgbox").last(),
                 QStringLiteral("msgbox \"Print Word List\" exclamation ok -> ok"));
        QCOMPARE(f->fake.dialogs.texts.last(), QStringLiteral("The printer could not be started."));
        QVERIFY(!f->fake.log.Contains("printer end"));
        QVERIFY(editor->isVisible());
    }

    void recordWithAnEmptyListShowsItsMessage()
    {
        Open();
        Click(QStringLiteral("cmdRecord"));
        QCOMPARE(f->fake.log.Matching("msgbox"),
                 QStringList{"msgbox \"Record Word List\" exclamation ok -> ok"});
        QCOMPARE(f->fake.dialogs.texts.last(), QStringLiteral("No words in list - can't be recorded!"));
    }

    void recordRecommendsSavingAnUnsavedList()
    {
        // With one unsaved word, Record first recommends saving, and No stops there.
        SetList({"cat"}, QStringLiteral("NONE"), 0);
        Open();
        f->fake.dialogs.answers = {MsgAnswer::No};
        Click(QStringLiteral("cmdRecord"));
        QCOMPARE(f->fake.log.Matching("msgbox"),
                 QStringList{"msgbox \"Record Word List\" question yesno -> no"});
        QCOMPARE(f->fake.dialogs.texts.last(),
                 QStringLiteral("It is recommended that you save your word\nlist before recording."
                                "  Otherwise, the\nrecorded words could get lost.\n\nDo you still "
                                "want to record your word list?"));

        // Yes opens the recorder over the editor, with the list's words.
        f->fake.dialogs.answers = {MsgAnswer::Yes};
        int items = -1;
        // The recorder opens modally over the editor. Its lstFiles holds one item for this
        // one-word list, and its Exit returns to the editor.
        QVERIFY(f->drive.ExpectModal<frmRec>(
            [&] { Click(QStringLiteral("cmdRecord")); },
            [&](frmRec&) {
                items = f->drive.Find<QListWidget>(QStringLiteral("lstFiles")).count();
                Click(QStringLiteral("cmdExit"));
            }));
        QCOMPARE(items, 1);
        QVERIFY(editor->isVisible());
    }

    void builtInLoadsTheChosenList()
    {
        // 70 records cover grades 0 to 6 at ten lists each. The zero-length blank.wav in the
        // program folder must be gone after loading.
        QVERIFY(fakes::WriteFile(AppFolder() + "lexaroo.bil", BuiltInFile(70)));
        QVERIFY(fakes::WriteFile(AppFolder() + "blank.wav", {}));
        Open();
        QVERIFY(f->drive.ExpectModal<optBuilt>([&] { Click(QStringLiteral("cmdBuilt")); },
                                               [&](optBuilt&) {
                                                   // Grade 2, list 3 is record 23, and optUC(1) is the
                                                   // Lower option, so the words arrive in lower case
                                                   // and the list is named G2LIST3.
                                                   Click(QStringLiteral("optGrade(2)"));
                                                   Click(QStringLiteral("optList(3)"));
                                                   Click(QStringLiteral("optUC(1)"));
                                                   Click(QStringLiteral("cmdOK"));
                                               }));
        QCOMPARE(f->state.BuiltInCancelled, 0);
        QCOMPARE(f->state.ListName, QStringLiteral("G2LIST3"));
        // The record's 20 words fill boxes 1 to 20, and box 21 stays empty.
        QCOMPARE(f->state.WordCount, 20);
        QCOMPARE(f->state.Words[1], BuiltInWord(2, 3, 1).toLower());
        QCOMPARE(f->drive.Text(Box(20)), BuiltInWord(2, 3, 20).toLower());
        QCOMPARE(f->drive.Text(Box(21)), QString());
        QCOMPARE(f->state.ListFolder, AppFolder());
        QCOMPARE(f->state.ListSaved, 1);
        QCOMPARE(editor->windowTitle(), QStringLiteral("List Editor, List Name: G2LIST3"));
        QVERIFY(!QFile::exists(AppFolder() + "blank.wav"));
    }

    void builtInFromAMissingOrShortFileLeavesTheListEmpty_data()
    {
        QTest::addColumn<int>("records");
        QTest::newRow("missing") << -1;
        QTest::newRow("short") << 22; // list 3 of grade 2 is record 23
    }

    void builtInFromAMissingOrShortFileLeavesTheListEmpty()
    {
        QFETCH(int, records);
        // A row of -1 writes no file, so the chooser's OK finds no built-in file at all.
        if (records >= 0)
            QVERIFY(fakes::WriteFile(AppFolder() + "lexaroo.bil", BuiltInFile(records)));
        f->state.BuiltInGrade = 2;
        f->state.BuiltInList = 3;
        SetList({"cat", "dog"}, QStringLiteral("PETS"), 1);
        Open();
        QVERIFY(f->drive.ExpectModal<optBuilt>([&] { Click(QStringLiteral("cmdBuilt")); },
                                               [&](optBuilt&) { Click(QStringLiteral("cmdOK")); }));
        QCOMPARE(f->fake.log.Matching("msgbox"),
                 QStringList{"msgbox \"Error Detected\" exclamation ok -> ok"});
        // When loading fails, the earlier PETS words are not kept either: both the state and the
        // boxes end up empty.
        QCOMPARE(f->state.WordCount, 0);
        QCOMPARE(Boxes(), Padded({}));
        QCOMPARE(StateWords(), Padded({}));
    }

    void exitCompactsAndSummarisesTheCase()
    {
        Open();
        // The spy counts the ended signal that ActivityWindow declares, which exit emits once.
        QSignalSpy ended(editor.data(), &ActivityWindow::ended);
        // The words sit in boxes 3 and 9 with gaps, and exit compacts them into Words[1] and
        // Words[2].
        Type(3, "Cat");
        Type(9, "x-ray");
        Click(QStringLiteral("cmdExit"));
        QCOMPARE(ended.count(), 1);
        QCOMPARE(f->state.WordCount, 2);
        QCOMPARE(f->state.Words[1], QStringLiteral("Cat"));
        QCOMPARE(f->state.Words[2], QStringLiteral("x-ray"));
        QCOMPARE(f->state.ListCase, 3);
        // QTRY_VERIFY keeps processing events until the pointer clears, so the deletion may happen
        // after the click returns.
        QTRY_VERIFY(editor.isNull()); // deleted on close
    }

    void closingTheWindowActsAsExit()
    {
        SetList({"can't", "well-known"}, QStringLiteral("LOW"), 1);
        f->state.ListCase = 0;
        Open();
        // Closing the window runs the same path as Exit: ListCase is set from the words, and an
        // unedited list stays saved.
        editor->close();
        QCOMPARE(f->state.ListCase, 1);
        QCOMPARE(f->state.ListSaved, 1);
    }

    // Where the open and save dialogs start. An installed program's folder
    // cannot be written; even root cannot make files in /proc, so it stands
    // for one here.
    void dialogsStartFolder_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("listFolder");
        QTest::addColumn<QString>("expected");
        // Placeholders in the rows are replaced inside the test by the fixture's folders. The
        // /proc/ string is used as it is, as the program folder.
        const QString installed = QStringLiteral("/proc/");
        const QString lists = QStringLiteral("<lists>");
        const QString documents = QStringLiteral("<documents>");
        // From the build tree, the stored folder is used as it is, even when empty. When
        // installed, the documents folder replaces an empty folder, the program folder and the
        // recordings folder, and only a saved list's folder is kept.
        QTest::newRow("build tree, no list folder") << false << "" << "";
        QTest::newRow("build tree, built-in list") << false << "<app>" << "<app>";
        QTest::newRow("build tree, saved list") << false << lists << lists;
        QTest::newRow("installed, no list folder") << true << "" << documents;
        QTest::newRow("installed, program folder") << true << installed << documents;
        QTest::newRow("installed, built-in list")
            << true << "<recordings>" << documents;
        QTest::newRow("installed, saved list") << true << lists << lists;
    }

    void dialogsStartFolder()
    {
        QFETCH(bool, installed);
        QFETCH(QString, listFolder);
        QFETCH(QString, expected);
        if (installed) {
            f->state.AppFolder = QStringLiteral("/proc/");
            QVERIFY(!ProgramFolderWritable(f->state));
        }
        // The expected documents folder falls back to the home folder when the platform gives none
        // or it is not a directory.
        QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (documents.isEmpty() || !QFileInfo(documents).isDir())
            documents = QDir::homePath();
        // Takes its argument by value, so each call returns a new string with all four
        // placeholders replaced.
        const auto place = [&](QString folder) {
            folder.replace(QStringLiteral("<app>"), AppFolder());
            folder.replace(QStringLiteral("<lists>"), ListsFolder());
            folder.replace(QStringLiteral("<recordings>"), RecordingsFolder(f->state, false));
            folder.replace(QStringLiteral("<documents>"), documents + QLatin1Char('/'));
            return folder;
        };
        SetList({"cat"}, QStringLiteral("PETS"), 1);
        f->state.ListFolder = place(listFolder);
        Open();
        // Neither dialog chooses a file, so both calls only record their start folders in
        // dialogs.folders, open first and then save.
        Click(Label(frmEdit::OpenList));
        Click(Label(frmEdit::SaveList));
        QCOMPARE(f->fake.log.Matching("open dialog").size(), 1);
        QCOMPARE(f->fake.log.Matching("save dialog").size(), 1);
        // The save dialog proposes the list's name in that folder.
        const QString start = place(expected);
        // An empty start folder is passed to the open dialog as it is, but the save dialog gets
        // "./" in its place.
        QCOMPARE(f->fake.dialogs.folders,
                 (QStringList{start, start.isEmpty() ? QStringLiteral("./") : start}));
    }
};

QTEST_MAIN(EditorTest)
#include "EditorTest.moc"
