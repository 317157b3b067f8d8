/*
 * Tests the main menu window: its size, caption and button layout, and how a click on a choice
 * goes through a table of factory entries to open an activity window. Also covered: how the menu
 * hides while that window is up and returns with the current list name in its caption, and how
 * Exit or closing the window asks about an unsaved list and writes the settings file. Each test
 * builds its own frmMenu on the fixture's state and platform fakes. The factories record each
 * opened index in `opened` and keep the last window in `current`. SetUp empties `opened`, and
 * TearDown deletes `current`.
 */
#include "UiKit.h"
#include "WindowFixture.h"
#include "frmMenu.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <functional>
#include <memory>

using namespace lexaroo;
using namespace lexaroo::uitest;

namespace {
// Calls `shown` each time `watched` is shown.
class ShowWatcher : public QObject {
public:
    // The filter stays on the watched widget until this watcher is destroyed, which Qt handles by
    // removing the filter; the test keeps the watcher on its stack, so watching ends with that
    // test.
    ShowWatcher(QWidget& watched, std::function<void()> shown) : shown_(std::move(shown))
    {
        watched.installEventFilter(this);
    }
    // Returns false for every event, so the widget still gets its Show and all other events; the
    // watcher only looks and never consumes.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            shown_();
        return false;
    }

private:
    std::function<void()> shown_;
};

// A stand-in activity window that records which entry opened it.
class StubActivity : public ActivityWindow {
public:
    // Passes its arguments unchanged to ActivityWindow; the factories made by Table build one of
    // these for every opening.
    StubActivity(GameState& s, Platform& p, const ActivityInfo& info) : ActivityWindow(s, p, info) {}
};
} // namespace

// Runs on WindowTest, whose `f` supplies the state, the platform and its fakes, the window driver
// and the app folder shared by every test here.
class MenuTest : public WindowTest {
    Q_OBJECT

    QList<int> opened;
    // A QPointer turns null when the window is deleted elsewhere, so checks such as `current &&
    // current->isVisible()` see a deleted window as absent, and deleting a null pointer in
    // TearDown does nothing.
    QPointer<ActivityWindow> current; // the window the menu opened last

    // Builds twelve entries, indexes 0 to 11, each titled "Activity i" and carrying i + 1 as its
    // second info value. Entry 10 thus carries 11, and the F1 test expects "help topic 11" from
    // the window it opens. Each factory captures `this` and its own index, so every opening is
    // logged in `opened` in click order.
    QVector<ActivityEntry> Table()
    {
        QVector<ActivityEntry> t;
        for (int i = 0; i <= 11; ++i) {
            ActivityEntry e{i, {QStringLiteral("Activity %1").arg(i), i + 1},
                            [this, i](GameState& s, Platform& p, const ActivityInfo& info) {
                                opened << i;
                                // The new window is handed to the menu as a raw pointer and also
                                // kept in `current`; whichever window was there before is no
                                // longer tracked by TearDown.
                                current = new StubActivity(s, p, info);
                                return current.data();
                            }};
            t << e;
        }
        // The tests below expect index 1 to open whenever the list is empty, and the List Editor
        // choice itself to open without a message.
        t[1].info.title = QStringLiteral("List Editor");
        return t;
    }

    // The exit tests use this file's presence to tell whether settings were written, and the
    // closing test reads it back through a second menu.
    QString SettingsPath() const { return f->AppFolder() + QStringLiteral("lexaroo5.ini"); }
    // Looks up a choice button by the array-style name that ArrayName builds, such as
    // "cmdChoice(10)".
    QPushButton& Choice(int index)
    {
        return f->drive.Find<QPushButton>(ArrayName(QStringLiteral("cmdChoice"), index));
    }

    void SetUp() override
    {
        opened.clear();
    }

    void TearDown() override
    {
        delete current; // it works on the fixture's state and fakes
    }

private slots:
    // With no settings file, constructing and showing the menu leaves the defaults BuiltInGrade 4
    // and GameSpeed 2 and makes the app folder the current directory.
    void layoutAndFirstCaption()
    {
        frmMenu menu(f->state, f->platform, Table());
        f->Show(menu);
        QCOMPARE(menu.windowTitle(), QStringLiteral("Lexaroo, Version 5.0 - List Name: NONE"));
        QCOMPARE(menu.size(), QSize(512, 297));
        QCOMPARE(Choice(1).geometry(), QRect(Twips(4080), Twips(120), Twips(2295), Twips(615)));
        QCOMPARE(Choice(9).geometry().topLeft(), QPoint(Twips(5280), Twips(3720)));
        QCOMPARE(Choice(2).text(), QStringLiteral("Activity 2"));
        QCOMPARE(Choice(2).font().family(), QStringLiteral("Comic Sans MS"));
        QVERIFY(f->drive.Find<QPushButton>(QStringLiteral("cmdChoice(10)")).isVisible());
        // A missing settings file gives the defaults.
        QCOMPARE(f->state.BuiltInGrade, 4);
        QCOMPARE(f->state.GameSpeed, 2);
        QCOMPARE(QDir::currentPath(), QDir(f->AppFolder()).absolutePath());
    }

    // Each button's tooltip and accessible name are its object name without the three-letter
    // prefix, e.g. "cmdProgress" gives "Progress". Widths may differ by one pixel for rounding,
    // the gaps must be equal, and the row's midpoint must sit within one pixel of the picture's
    // centre.
    void helpOptionsProgressAndExitSitInAnEvenRowUnderThePicture()
    {
        frmMenu menu(f->state, f->platform, Table());
        f->Show(menu);
        const QStringList names{"cmdHelp", "cmdOptions", "cmdProgress", "cmdExit"};
        QList<QRect> row;
        for (const QString& name : names) {
            auto& button = f->drive.Find<QPushButton>(name);
            const QString caption = name.mid(3);
            QCOMPARE(button.toolTip(), caption);
            QCOMPARE(button.accessibleName(), caption);
            QVERIFY(!button.icon().isNull());
            row << button.geometry();
        }
        for (const QRect& r : row) {
            QCOMPARE(r.top(), row[0].top());
            QCOMPARE(r.height(), row[0].height());
            QVERIFY(qAbs(r.width() - row[0].width()) <= 1);
            QVERIFY(menu.rect().contains(r));
        }
        QCOMPARE(row[1].left() - row[0].right(), row[2].left() - row[1].right());
        QCOMPARE(row[2].left() - row[1].right(), row[3].left() - row[2].right());
        const QRect picture = f->drive.Find<QWidget>(QStringLiteral("Image1")).geometry();
        QVERIFY(row[0].top() > picture.bottom());
        QVERIFY(qAbs((row[0].left() + row[3].right()) / 2 - picture.center().x()) <= 1);
        QVERIFY(row[3].right() < Choice(0).geometry().left());
    }

    // Progress opens entry 11 even when the list is empty, with no message box. The caption is
    // rebuilt from state.ListName when the activity closes, so the name set just before close() is
    // the one shown.
    void progressOpensWithoutAListAndTheMenuComesBackWithTheListItMade()
    {
        frmMenu menu(f->state, f->platform, Table());
        f->Show(menu);
        QCOMPARE(f->drive.Find<QPushButton>(QStringLiteral("cmdProgress")).shortcut(),
                 QKeySequence(QStringLiteral("Alt+P")));
        f->drive.Click(QStringLiteral("cmdProgress"));
        // Not sent to the list editor: a parent may look before any list.
        QVERIFY(f->fake.log.Matching("msgbox").isEmpty());
        QCOMPARE(opened, QList<int>{11});
        QVERIFY(!menu.isVisible());
        QVERIFY(current && current->isVisible());

        // The window made a list to practise and closed.
        f->state.ListName = QStringLiteral("ANIMALS (practise)");
        current->close();
        QVERIFY(menu.isVisible());
        QCOMPARE(menu.windowTitle(), QStringLiteral("Lexaroo, Version 5.0 - List Name: ANIMALS (practise)"));
    }

    // With no words, a click on choice 2 first shows the info box and then opens entry 1 instead
    // of 2; `opened` holds only {1}.
    void emptyListSendsEveryActivityToTheEditor()
    {
        frmMenu menu(f->state, f->platform, Table());
        f->Show(menu);
        f->drive.Click(Choice(2));
        QCOMPARE(f->fake.log.Matching("msgbox"), QStringList{"msgbox \"No Word List\" info ok -> ok"});
        QCOMPARE(f->fake.dialogs.texts.last(),
                 QStringLiteral("No word list has been entered or loaded.\nProgram will go to the List Editor."));
        QCOMPARE(opened, QList<int>{1});
        QVERIFY(!menu.isVisible());
        QVERIFY(current && current->isVisible());

        // The activity ends: the menu comes back with the list's name.
        f->state.ListName = QStringLiteral("ANIMALS");
        current->close();
        QVERIFY(menu.isVisible());
        QCOMPARE(menu.windowTitle(), QStringLiteral("Lexaroo, Version 5.0 - List Name: ANIMALS"));
    }

    void listEditorWithEmptyListOpensWithoutAMessage()
    {
        frmMenu menu(f->state, f->platform, Table());
        f->Show(menu);
        f->drive.Click(Choice(1));
        QVERIFY(f->fake.log.Matching("msgbox").isEmpty());
        QCOMPARE(opened, QList<int>{1});
    }

    // The watcher samples, at the moment the menu gets its Show event, whether the closing window
    // is still visible; it must not be, or a quick click could land on that window.
    void theMenuComesBackOnlyOverAClosedWindowAndTakesTheNextClickAtOnce()
    {
        f->state.WordCount = 1;
        f->state.Words[1] = "cat";
        frmMenu menu(f->state, f->platform, Table());
        f->Show(menu);
        f->drive.Click(Choice(10));
        QVERIFY(current && current->isVisible());

        // Whether the activity was still on the screen when the menu came
        // back over it: a click then could land on the closing window.
        bool activityShownWithMenu = false;
        QPointer<ActivityWindow> closing = current;
        ShowWatcher watch(menu, [&] { activityShownWithMenu = closing && closing->isVisible(); });
        current->close();
        QVERIFY(menu.isVisible());
        QVERIFY(!activityShownWithMenu);

        // A child clicks the next activity straight away, before the closed
        // window is deleted: it opens.
        f->drive.Click(Choice(2));
        QCOMPARE(opened, (QList<int>{10, 2}));
        // `current` now points at the window for choice 2, which TearDown deletes, so the earlier
        // window is deleted here by hand.
        delete closing;
    }

    // F1 pressed in the activity window asks for help topic 11, the i + 1 value that Table gave
    // entry 10.
    void activityWithAListOpensItsOwnWindowAndF1ShowsItsTopic()
    {
        f->state.WordCount = 1;
        f->state.Words[1] = "cat";
        frmMenu menu(f->state, f->platform, Table());
        f->Show(menu);
        f->drive.Click(Choice(10));
        QCOMPARE(opened, QList<int>{10});
        QVERIFY(current && current->isVisible());
        f->drive.Attach(current);
        QVERIFY(f->drive.Activate());
        f->drive.Key(Qt::Key_F1);
        QVERIFY(f->fake.log.Contains("help topic 11"));
        current->close();
    }

    // The Help button and F1 on the menu each log "help contents", so exactly two such events are
    // expected.
    void helpAndF1OpenTheContents()
    {
        frmMenu menu(f->state, f->platform, Table());
        f->Show(menu);
        f->drive.Click(QStringLiteral("cmdHelp"));
        QVERIFY(f->drive.Activate());
        f->drive.Key(Qt::Key_F1);
        QCOMPARE(f->fake.log.Events(), (QStringList{"help contents", "help contents"}));
    }

    // The exit question depends on WordCount and ListSaved together: only words that were never
    // saved make the menu ask.
    void exitWithUnsavedListAsks_data()
    {
        QTest::addColumn<int>("wordCount");
        QTest::addColumn<int>("saved");
        QTest::addColumn<bool>("asks");
        QTest::newRow("typed, never saved") << 2 << 0 << true;
        QTest::newRow("opened and unchanged") << 2 << 1 << false;
        QTest::newRow("boxes edited and cleared") << 0 << 0 << false;
    }

    void exitWithUnsavedListAsks()
    {
        QFETCH(int, wordCount);
        QFETCH(int, saved);
        QFETCH(bool, asks);
        f->state.WordCount = static_cast<std::int16_t>(wordCount);
        f->state.ListSaved = static_cast<std::int16_t>(saved);
        frmMenu menu(f->state, f->platform, Table());
        f->Show(menu);
        QSignalSpy ended(&menu, &frmMenu::programEnded);
        // A queued Yes lets exit proceed whenever it asks, so in every row the program ends once
        // and the settings file gets written.
        f->fake.dialogs.answers = {MsgAnswer::Yes};
        f->drive.Click(QStringLiteral("cmdExit"));
        QCOMPARE(f->fake.log.Matching("msgbox \"Exit Lexaroo\" question yesno").size(), asks ? 1 : 0);
        QCOMPARE(ended.count(), 1);
        QVERIFY(QFile::exists(SettingsPath()));
    }

    void exitAnsweredNoKeepsRunning()
    {
        f->state.WordCount = 3;
        f->state.ListName = QStringLiteral("NONE");
        frmMenu menu(f->state, f->platform, Table());
        f->Show(menu);
        QSignalSpy ended(&menu, &frmMenu::programEnded);
        // Two No answers: one for the Exit button and one for the window close, which runs the
        // same question and refuses, so close() returns false.
        f->fake.dialogs.answers = {MsgAnswer::No, MsgAnswer::No};
        f->drive.Click(QStringLiteral("cmdExit"));
        QCOMPARE(f->fake.dialogs.texts.last(),
                 QStringLiteral("Current Word List: NONE\n\nThis list will be lost if it has not "
                                "been saved.\n\nDo you still want to exit?"));
        // Closing the window runs the same procedure.
        QVERIFY(!menu.close());
        QVERIFY(menu.isVisible());
        QCOMPARE(ended.count(), 0);
        QCOMPARE(f->fake.log.Matching("msgbox \"Exit Lexaroo\"").size(), 2);
        QVERIFY(!QFile::exists(SettingsPath()));
    }

    // BuiltInGrade is changed after construction, as if during a run. A second menu built on a
    // fresh GameState with the same AppFolder reads the settings in its constructor: it shows 2
    // without ever being shown.
    void closingTheWindowExitsAndWritesSettings()
    {
        frmMenu menu(f->state, f->platform, Table());
        f->state.BuiltInGrade = 2; // chosen during the run
        f->Show(menu);
        QSignalSpy ended(&menu, &frmMenu::programEnded);
        QVERIFY(menu.close());
        QCOMPARE(ended.count(), 1);
        GameState reread;
        reread.AppFolder = f->state.AppFolder;
        frmMenu again(reread, f->platform, Table());
        QCOMPARE(reread.BuiltInGrade, 2);
    }
};

QTEST_MAIN(MenuTest)
#include "MenuTest.moc"
