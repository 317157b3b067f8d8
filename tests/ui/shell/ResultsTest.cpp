/*
 * Tests the results window. It checks the summary sentence, the right and missed word cells in
 * list order, and the window growing by 255 twips for each extra row of cells. It also covers the
 * modal ShowResults call, Practise These turning the missed words into a new list, and the
 * optional greeting with the child's name. Played builds a GameState from a status list. The
 * driver attaches to each window and finds its cells by array names that start at 1.
 */
#include "Results.h"
#include "UiKit.h"
#include "WindowDriver.h"
#include "frmResults.h"

#include <QLabel>
#include <QtTest>

using namespace lexaroo;
using namespace lexaroo::uitest;

namespace {
// Statuses fill WordStatus from index 1: any nonzero status counts as tried, and -1 also as
// missed. For example {1, -1, 1, 1, 0, 1, 1} gives WordsTried 6 and WordsMissed 1. Every word up
// to count is named "wordk", with or without a status.
GameState Played(int count, std::initializer_list<int> statuses, int points)
{
    GameState s;
    s.WordCount = static_cast<std::int16_t>(count);
    s.ListName = QStringLiteral("NONE");
    int i = 1;
    for (int st : statuses) {
        s.WordStatus[i] = static_cast<std::int16_t>(st);
        if (st != 0)
            ++s.WordsTried;
        if (st == -1)
            ++s.WordsMissed;
        ++i;
    }
    for (int k = 1; k <= count; ++k)
        s.Words[k] = QStringLiteral("word%1").arg(k);
    s.ScorePoints = static_cast<std::int16_t>(points);
    return s;
}

QStringList Texts(const QList<QLabel*>& cells)
{
    QStringList out;
    for (auto* c : cells)
        out << c->text();
    return out;
}
} // namespace

// Uses its own fake platform and driver instead of WindowTest; `fake` is declared before `drive`
// because the driver is built from it and members are constructed in declaration order.
class ResultsTest : public QObject {
    Q_OBJECT

    fakes::FakePlatform fake;
    WindowDriver drive{fake};

    // The screen's cells, from the first.
    QList<QLabel*> Cells(const QString& base) { return drive.Array<QLabel>(base, 1); }
    // The right and missed cells are read from index 1 up, in order, as the driver finds them.
    QList<QLabel*> Right() { return Cells(QStringLiteral("lblRight")); }
    QList<QLabel*> Wrong() { return Cells(QStringLiteral("lblWrong")); }
    QString Sentence() { return drive.Text(QStringLiteral("Label1")); }

private slots:
    // With nothing tried, both boxes hold one "** NONE **" cell, and the window keeps its base
    // size of 9375 x 4065 twips.
    void stoppedBeforeTheFirstWord()
    {
        GameState s = Played(20, {}, 0);
        frmResults r(s, "x");
        drive.Attach(&r);
        QCOMPARE(Sentence(),
                 QStringLiteral("You tried to spell 0 words from a list of 20 words - Final score 0%"));
        QCOMPARE(Texts(Right()), QStringList{"** NONE **"});
        QCOMPARE(Texts(Wrong()), QStringList{"** NONE **"});
        QCOMPARE(r.size(), QSize(Twips(9375), Twips(4065)));
    }

    // With one word tried, the sentence uses the singular "word".
    void oneWordRight()
    {
        GameState s = Played(1, {1}, 10);
        frmResults r(s, "x");
        drive.Attach(&r);
        QCOMPARE(Sentence(),
                 QStringLiteral("You tried to spell 1 word from a list of 1 words - Final score 100%"));
        QCOMPARE(Texts(Right()), QStringList{"word1"});
    }

    // The fifth right word starts a second row, 255 twips below the first row at 1320. Everything
    // beneath, down to OK and the window's bottom edge, moves down by that same 255; these numbers
    // fit four cells to a row.
    void fiveRightGrowOneRowInListOrder()
    {
        // Played out of order; shown in list order, missed ones in the second box.
        GameState s = Played(7, {1, -1, 1, 1, 0, 1, 1}, 45);
        frmResults r(s, "x");
        drive.Attach(&r);
        QCOMPARE(Texts(Right()), (QStringList{"word1", "word3", "word4", "word6", "word7"}));
        QCOMPARE(Texts(Wrong()), QStringList{"word2"});
        QCOMPARE(drive.Find(QStringLiteral("lblRight(5)")).pos(),
                 QPoint(Twips(360), Twips(1320 + 255)));
        QCOMPARE(r.height(), Twips(4065 + 255));
        QCOMPARE(drive.Find(QStringLiteral("lblWrong(1)")).pos(),
                 QPoint(Twips(360), Twips(2760 + 255)));
        QCOMPARE(drive.Find(QStringLiteral("cmdOK")).y(), Twips(3480 + 255));
        QVERIFY(drive.Find(QStringLiteral("lblRight(5)")).isVisibleTo(&r));
    }

    // Thirty missed cells take eight rows by the same count, seven more than the first. The window
    // and Shape2, the box around them, each grow by 7 x 255 twips.
    void thirtyMissed()
    {
        GameState s = Played(30, {}, 0);
        for (int i = 1; i <= 30; ++i)
            s.WordStatus[i] = -1;
        s.WordsTried = s.WordsMissed = 30;
        frmResults r(s, "x");
        drive.Attach(&r);
        QCOMPARE(Texts(Right()), QStringList{"** NONE **"});
        QCOMPARE(Wrong().size(), 30);
        QCOMPARE(drive.Text(QStringLiteral("lblWrong(30)")), QStringLiteral("word30"));
        QCOMPARE(r.height(), Twips(4065 + 7 * 255));
        QCOMPARE(drive.Find(QStringLiteral("Shape2")).height(), Twips(735 + 7 * 255));
    }

    // ExpectModal runs the first lambda and calls the second on the dialog while it is up;
    // clicking OK there ends the modal run so the first lambda returns.
    void showResultsIsModalWithTheGamesCaption()
    {
        GameState s = Played(2, {1, 1}, 20);
        QString caption;
        bool modal = false;
        QVERIFY(drive.ExpectModal<frmResults>([&] { ShowResults(s, QStringLiteral("Magic Hat")); },
                                              [&](frmResults& w) {
                                                  caption = w.windowTitle();
                                                  modal = w.isModal();
                                                  drive.Click(QStringLiteral("cmdOK"));
                                              }));
        QCOMPARE(caption, QStringLiteral("Magic Hat Results, Word List: NONE"));
        QVERIFY(modal);
    }

    // Statuses {-1, 1, 0, -1, 1} make word1 and word4 the missed words, and they become a two-word
    // list. The name gains " - practice", the folder is kept, and ListSaved drops to 0 so the new
    // list counts as unsaved. `s` is changed through ShowResults.
    void practiseTheseMakesTheWordsToStudyTheListAndCloses()
    {
        GameState s = Played(5, {-1, 1, 0, -1, 1}, 20);
        s.ListName = QStringLiteral("Animals");
        s.ListFolder = QStringLiteral("/lists/animals/");
        s.ListSaved = 1;
        QRect ok, practise;
        QVERIFY(drive.ExpectModal<frmResults>([&] { ShowResults(s, QStringLiteral("Magic Hat")); },
                                              [&](frmResults& w) {
                                                  ok = drive.Find(QStringLiteral("cmdOK")).geometry();
                                                  practise = drive.Find(QStringLiteral("cmdPractise")).geometry();
                                                  QCOMPARE(drive.Text(QStringLiteral("cmdPractise")),
                                                           QStringLiteral("&Practise These"));
                                                  drive.Click(QStringLiteral("cmdPractise"));
                                                  QVERIFY(!w.isVisible());
                                              }));
        // Beside OK, which stays where it was.
        QCOMPARE(ok.topLeft(), QPoint(Twips(4200), Twips(3480)));
        QCOMPARE(practise.top(), ok.top());
        QVERIFY(practise.left() > ok.right());
        QCOMPARE(s.WordCount, 2);
        QCOMPARE(s.Words[1], QStringLiteral("word1"));
        QCOMPARE(s.Words[2], QStringLiteral("word4"));
        QCOMPARE(s.ListName, QStringLiteral("Animals - practice"));
        QCOMPARE(s.ListFolder, QStringLiteral("/lists/animals/"));
        QCOMPARE(s.ListSaved, 0);
    }

    // The button is absent when no word was missed, both with untried words left and with nothing
    // tried at all.
    void noPractiseTheseWhenNothingWasMissed()
    {
        GameState s = Played(3, {1, 1, 0}, 20);
        frmResults r(s, "x");
        QVERIFY(!r.findChild<QWidget*>(QStringLiteral("cmdPractise")));
        GameState none = Played(3, {}, 0);
        frmResults r2(none, "x");
        QVERIFY(!r2.findChild<QWidget*>(QStringLiteral("cmdPractise")));
    }

    // The unnamed "Child" profile shows no greeting, just as no profile does.
    void theChildsNameShowsWithoutMovingAnything_data()
    {
        QTest::addColumn<QString>("child");
        QTest::addColumn<QString>("greeting"); // empty: none shown
        QTest::newRow("no profile yet") << QString() << QString();
        QTest::newRow("the unnamed profile") << "Child" << QString();
        QTest::newRow("Sam") << "Sam" << "Well done, Sam!";
    }
    void theChildsNameShowsWithoutMovingAnything()
    {
        QFETCH(QString, child);
        QFETCH(QString, greeting);
        QString shown;
        QRect label;
        // Records the window's geometry first, then each named part in a fixed order. The greeting
        // label is read only if it exists, so `shown` stays empty when there is none.
        const auto places = [&](GameState& s) {
            frmResults r(s, "x");
            drive.Attach(&r);
            QList<QRect> out{r.geometry()};
            for (const char* name : {"Label1", "Label2", "Shape1", "Label3", "Shape2", "cmdOK",
                                     "lblRight(1)", "lblWrong(1)"})
                out << drive.Find(QString::fromLatin1(name)).geometry();
            if (const auto* greet = r.findChild<QLabel*>(QStringLiteral("lblChild"))) {
                shown = greet->text();
                label = greet->geometry();
            }
            return out;
        };
        // Both states get the same words and statuses; only the profile name differs, so any
        // change in geometry comes from the greeting.
        GameState named = Played(4, {1, -1}, 10);
        named.options.progressChild = child;
        GameState plain = Played(4, {1, -1}, 10);
        const QList<QRect> without = places(plain);
        const QList<QRect> with = places(named);
        QCOMPARE(with, without);
        QCOMPARE(shown, greeting);
        if (!greeting.isEmpty()) {
            // In the room right of the first heading, clear of everything.
            for (const QRect& place : with.mid(1))
                QVERIFY(!label.intersects(place));
            QVERIFY(label.right() < with[0].width());
        }
    }
};

QTEST_MAIN(ResultsTest)
#include "ResultsTest.moc"
