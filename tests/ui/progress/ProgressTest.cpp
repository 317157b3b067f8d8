/*
 * Tests the progress window by writing a child's game history to disk first and then reading what
 * the window shows about it. SetUp points the progress folder at a path under the fixture, so
 * Keep, the window and the Children(Folder()) checks all use the same stores. Keep has to run
 * before Open, because the window reads the history when it is built. Message-box answers and
 * input-box texts are queued on f->fake before the click that needs them, and the fake's log
 * records what was asked. Labels, accessible names, grabbed pixels, chart series and combo entries
 * are read back through f->drive.
 */
#include "Options.h"
#include "ProgressReport.h"
#include "TableEntry.h"
#include "WindowFixture.h"
#include "frmProgress.h"

#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace lexaroo;
using namespace lexaroo::uitest;

namespace {

// Passed to TableInfo each time Open builds the window.
constexpr int kProgressEntry = 11;

// A finished word `daysAgo` days before today.
struct Try {
    // Must be one of the words given to SetWords, or the window has no row to show the try on.
    QString word;
    int daysAgo;
    // Feeds the points formula in Keep, where three or more penalties give a made word no points.
    int penalties;
    // A missed try is stored with zero points, whatever its penalties.
    bool made;
    // Tries that give no fifth value all count as this one game, which is why the first test's
    // chart has a single series.
    QString game = QStringLiteral("Spelling Bee");
};

} // namespace

class ProgressTest : public WindowTest {
    Q_OBJECT

    QPointer<frmProgress> window;

    // Gives the same path on every call, so the stores written by Keep are the ones the window and
    // Children(Folder()) read.
    QString Folder() const { return f->Path(QStringLiteral("progress")); }

    void SetUp() override
    {
        // Has to be set before Open, since the window finds each child's history under this
        // folder.
        f->state.options.progressFolder = Folder();
        // Matches the list name that Keep records on each attempt and that lblList shows.
        f->state.ListName = QStringLiteral("ANIMALS");
        // Starts as saved, so the practise test can see it drop to 0 once a new list is made.
        f->state.ListSaved = 1;
    }
    // QPointer is null here if the window has already deleted itself, after practising or Escape
    // for example, and deleting null does nothing.
    void TearDown() override { delete window.data(); }

    // Keeps `tries` for `child`, each at its day's ten o'clock and a minute
    // after the one before.
    void Keep(const QString& child, const QVector<Try>& tries)
    {
        QString error;
        // Opens or creates the store for `child`, so the child counts in Children(Folder()) once
        // this returns.
        auto store = ProgressStore::Open(Folder(), child, &error);
        QVERIFY2(store, qPrintable(error));
        // Counts across every try, so tries on the same day keep their list order in time: the
        // three hen tries in the first test fall at 10:13, 10:14 and 10:15.
        int minute = 0;
        for (const Try& t : tries) {
            const QDateTime when(QDate::currentDate().addDays(-t.daysAgo), QTime(10, minute++));
            // For a made try with 0, 1, 2 or 3 penalties this gives 10, qRound(6.67)=7,
            // qRound(3.33)=3 and 0.
            const int points = t.made ? qRound(10.0 * (3 - t.penalties) / 3) : 0;
            QVERIFY2(store->Record(Attempt{when, QStringLiteral("ANIMALS"), t.word, t.game,
                                           t.penalties, t.made, points},
                                   &error),
                     qPrintable(error));
        }
    }

    void Open()
    {
        // Uses the fixture's state and platform, so the window's changes to options and to the
        // word list show up in f->state.
        window = new frmProgress(f->state, f->platform, TableInfo(kProgressEntry));
        f->Show(*window);
        // Lets queued work from showing the window run before the test reads it.
        QCoreApplication::processEvents();
    }

    // Rows are 1-based and follow the order of the words given to SetWords.
    QString Status(int row) { return f->drive.Text(ArrayName(QStringLiteral("lblStatus"), row)); }
    QString Spoken(int row)
    {
        // Reads the accessible name, which puts the word, its status and its recent attempts into
        // one string.
        return f->drive.Find<QWidget>(ArrayName(QStringLiteral("rowWord"), row)).accessibleName();
    }
    // The colours of the squares drawn in a row's marks, left to right, read
    // along the row's middle.
    QList<QColor> MarkColours(int row)
    {
        QWidget& marks = f->drive.Find<QWidget>(ArrayName(QStringLiteral("picMarks"), row));
        // Grabs what the widget has actually painted, so the colours are checked as they appear on
        // screen.
        const QImage image = marks.grab().toImage();
        const QList<QColor> known{Colour(AttemptMark::Clean), Colour(AttemptMark::WithPenalties),
                                  Colour(AttemptMark::Missed)};
        QList<QColor> colours;
        bool inside = false;
        // A new square is counted only where a known colour begins after a pixel that is not one.
        // Two squares that touch with no gap therefore read as one.
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, image.height() / 2);
            const bool mark = known.contains(c);
            if (mark && !inside)
                colours << c;
            inside = mark;
        }
        return colours;
    }
    static QColor Colour(AttemptMark mark)
    {
        // Turns the window's own mark colour into a QColor, so it compares equal with the grabbed
        // pixels.
        const Rgb c = MarkColour(mark);
        return QColor(c.r, c.g, c.b);
    }
    QStringList ChartGames()
    {
        QStringList names;
        auto& view = f->drive.Find<QChartView>(QStringLiteral("chtScores"));
        // Each game has one series, named after the game.
        for (QAbstractSeries* s : view.chart()->series())
            names << s->name();
        return names;
    }
    QStringList ChildrenShown()
    {
        QStringList names;
        auto& combo = f->drive.Find<QComboBox>(QStringLiteral("cboChild"));
        for (int i = 0; i < combo.count(); ++i)
            names << combo.itemText(i);
        return names;
    }

private slots:
    // Row by row: cat has three clean tries on three days, so Learned. Dog's last try is a miss,
    // so Needs practice. Emu has a penalty and then a clean try on the same day, so Learning. Fox
    // has no tries, so New. Gnu is Learning. Hen's three clean tries all fall on one day, so it
    // stays Learning.
    void statusesAndMarksShowTheHistoryOldestFirst()
    {
        f->SetWords({"cat", "dog", "emu", "fox", "gnu", "hen"});
        Keep(QStringLiteral("Sam"),
             {{"cat", 2, 0, true}, {"cat", 1, 0, true}, {"cat", 0, 0, true},
              {"dog", 1, 0, true}, {"dog", 0, 0, false},
              {"emu", 0, 1, true}, {"emu", 0, 0, true},
              // Six tries: the oldest (missed) is no longer shown; a
              // penalty of two three tries back no longer counts.
              {"gnu", 9, 0, false}, {"gnu", 8, 0, true}, {"gnu", 7, 0, true},
              {"gnu", 6, 2, true}, {"gnu", 5, 0, true}, {"gnu", 4, 0, true},
              // Three clean tries on one day are not yet learned.
              {"hen", 0, 0, true}, {"hen", 0, 0, true}, {"hen", 0, 0, true}});
        // Chooses whose store the window opens with.
        f->state.options.progressChild = QStringLiteral("Sam");
        Open();

        QCOMPARE(window->windowTitle(), QStringLiteral("Progress"));
        QCOMPARE(f->drive.Text(QStringLiteral("lblList")), QStringLiteral("List: ANIMALS"));
        const QStringList statuses{"Learned", "Needs practice", "Learning", "New", "Learning", "Learning"};
        for (int row = 1; row <= statuses.size(); ++row)
            QCOMPARE(Status(row), statuses[row - 1]);
        // The fourth word has no history but still gets a row.
        QCOMPARE(f->drive.Text(QStringLiteral("lblWord(4)")), QStringLiteral("fox"));

        QCOMPARE(Spoken(2), QStringLiteral("dog: Needs practice; last attempts: made, missed"));
        QCOMPARE(Spoken(4), QStringLiteral("fox: New; no attempts yet"));
        QCOMPARE(Spoken(5), QStringLiteral("gnu: Learning; last attempts: made, made, made with "
                                           "penalties, made, made"));

        const QColor clean = Colour(AttemptMark::Clean), amber = Colour(AttemptMark::WithPenalties),
                     red = Colour(AttemptMark::Missed);
        // Marks run oldest first, matching the order of the tries.
        QCOMPARE(MarkColours(1), (QList<QColor>{clean, clean, clean}));
        QCOMPARE(MarkColours(2), (QList<QColor>{clean, red}));
        QCOMPARE(MarkColours(3), (QList<QColor>{amber, clean}));
        QCOMPARE(MarkColours(4), QList<QColor>{});
        // Only gnu's last five tries show: made, made, the try with two penalties in amber, made
        // and made. The oldest miss is left out.
        QCOMPARE(MarkColours(5), (QList<QColor>{clean, clean, amber, clean, clean}));

        QCOMPARE(ChartGames(), QStringList{"Spelling Bee"});
        // A game has been played, so the no-games label is hidden. Dog needs practice, so the
        // practise button is on.
        QVERIFY(!f->drive.Visible(QStringLiteral("lblNoGames")));
        QVERIFY(f->drive.Enabled(QStringLiteral("cmdPractise")));
    }

    void aChildWithNoHistoryShowsNewWordsAndAnEmptyChartWithoutMakingAFile()
    {
        // Nothing is kept and no child is chosen, so the window falls back to one child named
        // "Child".
        f->SetWords({"cat", "dog"});
        Open();
        QCOMPARE(ChildrenShown(), QStringList{"Child"});
        QCOMPARE(Status(1), QStringLiteral("New"));
        QCOMPARE(Status(2), QStringLiteral("New"));
        QVERIFY(f->drive.Visible(QStringLiteral("lblNoGames")));
        QCOMPARE(f->drive.Text(QStringLiteral("lblNoGames")), QStringLiteral("No games played yet"));
        QVERIFY(ChartGames().isEmpty());
        // With no word needing practice and no stored child, both buttons stay off.
        QVERIFY(!f->drive.Enabled(QStringLiteral("cmdPractise")));
        QVERIFY(!f->drive.Enabled(QStringLiteral("cmdRemove")));
        // Opening the window for a child with no history must not create a store.
        QVERIFY(Children(Folder()).isEmpty());
        QVERIFY(f->fake.log.Matching("msgbox").isEmpty());
    }

    // Owl (made with two penalties), dog (missed) and bee (missed the day before, then made) need
    // practice. Cat, with one penalty, and clean emu do not. The new list keeps list order, so
    // owl, dog and bee.
    void practiseTheseWordsMakesTheWordsThatNeedPracticeTheListInListOrder()
    {
        f->SetWords({"owl", "cat", "dog", "emu", "bee"});
        // Set so the test can check that the new list keeps the folder it started with.
        f->state.ListFolder = f->ListsFolder();
        Keep(QStringLiteral("Child"),
             {{"dog", 0, 3, false}, {"owl", 0, 2, true}, {"cat", 0, 1, true},
              {"bee", 1, 0, false}, {"bee", 0, 0, true}, {"emu", 0, 0, true}});
        Open();
        QCOMPARE(Status(1), QStringLiteral("Needs practice"));
        f->drive.Click(QStringLiteral("cmdPractise"));

        QCOMPARE(f->state.WordCount, 3);
        QCOMPARE(f->state.Words[1], QStringLiteral("owl"));
        QCOMPARE(f->state.Words[2], QStringLiteral("dog"));
        QCOMPARE(f->state.Words[3], QStringLiteral("bee"));
        // The old list had five words; the slot after the third of the new list must be cleared,
        // not left holding emu.
        QVERIFY(f->state.Words[4].isEmpty());
        // The new list gets its own name built from the old one and is marked unsaved.
        QVERIFY(f->state.ListName.startsWith(QStringLiteral("ANIMALS")));
        QVERIFY(f->state.ListName != QStringLiteral("ANIMALS"));
        QCOMPARE(f->state.ListFolder, f->ListsFolder());
        QCOMPARE(f->state.ListSaved, 0);
        // Back to the menu, ready to play.
        QVERIFY(window.isNull() || !window->isVisible());
    }

    void aChildIsRemovedOnlyAfterYesAndNoIsTheDefault()
    {
        f->SetWords({"cat"});
        Keep(QStringLiteral("Sam"), {{"cat", 0, 0, false}});
        Keep(QStringLiteral("Ann"), {{"cat", 0, 0, true}});
        f->state.options.progressChild = QStringLiteral("Sam");
        Open();
        // Children are listed by name, so Ann comes before Sam whatever order they were kept in.
        QCOMPARE(ChildrenShown(), (QStringList{"Ann", "Sam"}));
        QCOMPARE(f->drive.Find<QComboBox>(QStringLiteral("cboChild")).currentText(), QStringLiteral("Sam"));

        // Nothing scripted: the box's own default answers.
        f->fake.log.Clear();
        // No answer is queued, so the fake takes the box's default, which must be No.
        f->drive.Click(QStringLiteral("cmdRemove"));
        QCOMPARE(f->fake.log.Matching("msgbox"),
                 QStringList{"msgbox \"Remove Child\" question yesno -> no"});
        QVERIFY(f->fake.dialogs.texts.last().contains(QStringLiteral("Sam")));
        QCOMPARE(Children(Folder()), (QStringList{"Ann", "Sam"}));
        // Sam's only try was a miss, and he is still shown after the refusal.
        QCOMPARE(Status(1), QStringLiteral("Needs practice"));

        f->fake.dialogs.answers = {MsgAnswer::Yes};
        f->drive.Click(QStringLiteral("cmdRemove"));
        QCOMPARE(Children(Folder()), QStringList{"Ann"});
        QCOMPARE(ChildrenShown(), QStringList{"Ann"});
        // The one left practises now, and keeps doing so next time.
        QCOMPARE(f->state.options.progressChild, QStringLiteral("Ann"));
        // ReadOptions reads the saved options, showing that the new choice was stored and not only
        // held in memory.
        QCOMPARE(ReadOptions(f->state).progressChild, QStringLiteral("Ann"));
        // Ann's single made try shows as Learning.
        QCOMPARE(Status(1), QStringLiteral("Learning"));
    }

    void newAndRenameKeepTheChoiceAndTheHistory()
    {
        f->SetWords({"cat"});
        Keep(QStringLiteral("Sam"), {{"cat", 0, 0, false}});
        f->state.options.progressChild = QStringLiteral("Sam");
        Open();

        // Cancelled, then a name already used: nothing changes.
        f->fake.dialogs.inputs = {std::nullopt, QString("  sam ")};
        f->drive.Click(QStringLiteral("cmdNew"));
        f->drive.Click(QStringLiteral("cmdNew"));
        // The cancelled box raises no message, so only the duplicate name gives one.
        QCOMPARE(f->fake.log.Matching("msgbox").size(), 1);
        QVERIFY(f->fake.log.Matching("msgbox").first().startsWith("msgbox \"New Child\" exclamation"));
        QCOMPARE(Children(Folder()), QStringList{"Sam"});

        f->fake.dialogs.inputs = {QString("Ann")};
        f->drive.Click(QStringLiteral("cmdNew"));
        QCOMPARE(Children(Folder()), (QStringList{"Ann", "Sam"}));
        QCOMPARE(f->drive.Find<QComboBox>(QStringLiteral("cboChild")).currentText(), QStringLiteral("Ann"));
        QCOMPARE(ReadOptions(f->state).progressChild, QStringLiteral("Ann"));
        // Ann has no tries yet.
        QCOMPARE(Status(1), QStringLiteral("New"));

        // Back to Sam by the chooser, then Sam becomes Samuel with his history.
        auto& combo = f->drive.Find<QComboBox>(QStringLiteral("cboChild"));
        // Changing the chooser by itself stores the choice, with no button pressed.
        combo.setCurrentIndex(combo.findText(QStringLiteral("Sam")));
        QCOMPARE(ReadOptions(f->state).progressChild, QStringLiteral("Sam"));
        QCOMPARE(Status(1), QStringLiteral("Needs practice"));
        f->fake.log.Clear();
        f->fake.dialogs.inputs = {QString("Samuel")};
        f->drive.Click(QStringLiteral("cmdRename"));
        // The rename box opens filled with the current name.
        QCOMPARE(f->fake.log.Matching("input"),
                 QStringList{"input \"Rename Child\" \"Sam\" -> \"Samuel\""});
        QCOMPARE(Children(Folder()), (QStringList{"Ann", "Samuel"}));
        QCOMPARE(ChildrenShown(), (QStringList{"Ann", "Samuel"}));
        QCOMPARE(ReadOptions(f->state).progressChild, QStringLiteral("Samuel"));
        // The renamed child keeps Sam's missed try.
        QCOMPARE(Status(1), QStringLiteral("Needs practice"));
    }

    void renamingTheFirstChildBeforeAnyHistoryNamesItsProfile()
    {
        f->SetWords({"cat"});
        // No store exists yet, so the window shows the default child.
        Open();
        f->fake.dialogs.inputs = {QString("Mia")};
        // Renaming the default child creates the first store, under the new name.
        f->drive.Click(QStringLiteral("cmdRename"));
        QCOMPARE(Children(Folder()), QStringList{"Mia"});
        QCOMPARE(ChildrenShown(), QStringList{"Mia"});
        QCOMPARE(ReadOptions(f->state).progressChild, QStringLiteral("Mia"));
    }

    void thePrintedPageHoldsTheChildTheDateTheWordsAndTheChart()
    {
        f->SetWords({"cat", "dog", "fox"});
        // Cat: clean three days ago, then made with one penalty in the second game. Dog: missed,
        // then made with two penalties. Fox is never tried.
        Keep(QStringLiteral("Sam"),
             {{"cat", 3, 0, true}, {"dog", 3, 0, false}, {"cat", 1, 1, true, "Magic Hat"},
              {"dog", 0, 2, true, "Magic Hat"}});
        f->state.options.progressChild = QStringLiteral("Sam");
        Open();
        f->fake.log.Clear();
        f->drive.Click(QStringLiteral("cmdPrint"));

        QCOMPARE(f->fake.log.Matching("msgbox"), QStringList{"msgbox \"Print\" info okcancel -> ok"});
        QVERIFY(f->fake.log.Contains("printer begin Progress of Sam"));
        QVERIFY(f->fake.log.Contains("printer end"));
        const QStringList& text = f->fake.printer.lines;
        QVERIFY(text.contains(QStringLiteral("Progress of Sam")));
        // The page carries today's date in the current locale's long format.
        QVERIFY(text.contains(QLocale().toString(QDate::currentDate(), QLocale::LongFormat)));
        QVERIFY(text.contains(QStringLiteral("List: ANIMALS")));
        for (const char* shown : {"cat", "dog", "fox", "Learning", "Needs practice", "New",
                                  "Spelling Bee", "Magic Hat"})
            QVERIFY2(text.contains(QLatin1String(shown)), shown);
        // cat: made, made with penalties; dog: missed, made with penalties.
        const auto fill = [](AttemptMark m) {
            // Built in the same "fill r,g,b" form the fake printer logs its boxes with.
            const Rgb c = MarkColour(m);
            return QStringLiteral("fill %1,%2,%3").arg(c.r).arg(c.g).arg(c.b);
        };
        int marks = 0;
        for (const QString& e : f->fake.log.Matching("printer box"))
            if (e.endsWith(fill(AttemptMark::Missed)))
                ++marks;
        QCOMPARE(marks, 2); // dog's miss and the key under the words
        // Each game a coloured line through its days.
        QVERIFY(!f->fake.log.Matching("printer line").filter(QStringLiteral(" colour ")).isEmpty());
        QVERIFY(!text.contains(QStringLiteral("No games played yet")));
    }

    void aPageWithNoGamesSaysSo()
    {
        // No Keep and no chosen child, so the page belongs to the default "Child".
        f->SetWords({"cat"});
        Open();
        f->drive.Click(QStringLiteral("cmdPrint"));
        QVERIFY(f->fake.printer.lines.contains(QStringLiteral("No games played yet")));
        QVERIFY(f->fake.printer.lines.contains(QStringLiteral("Progress of Child")));
    }

    void helpF1AndEscape()
    {
        Open();
        f->drive.Click(QStringLiteral("cmdHelp"));
        // The window must be active for the F1 and Escape keys to reach it.
        QVERIFY(f->drive.Activate());
        f->drive.Key(Qt::Key_F1);
        // The help button and F1 log the same help topic.
        QCOMPARE(f->fake.log.Matching("help"), (QStringList{"help topic 14", "help topic 14"}));
        f->drive.Key(Qt::Key_Escape);
        // Escape closes the window, which may also delete it.
        QVERIFY(window.isNull() || !window->isVisible());
    }
};

// Creates the application and runs each private slot as a test. The .moc include is needed because
// a Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(ProgressTest)
#include "ProgressTest.moc"
