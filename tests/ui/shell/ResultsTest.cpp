#include "Results.h"
#include "UiKit.h"
#include "WindowDriver.h"
#include "frmResults.h"

#include <QLabel>
#include <QtTest>

using namespace lexaroo;
using namespace lexaroo::uitest;

namespace {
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

class ResultsTest : public QObject {
    Q_OBJECT

    fakes::FakePlatform fake;
    WindowDriver drive{fake};

    // The screen's cells, from the first.
    QList<QLabel*> Cells(const QString& base) { return drive.Array<QLabel>(base, 1); }
    QList<QLabel*> Right() { return Cells(QStringLiteral("lblRight")); }
    QList<QLabel*> Wrong() { return Cells(QStringLiteral("lblWrong")); }
    QString Sentence() { return drive.Text(QStringLiteral("Label1")); }

private slots:
    void stoppedBeforeTheFirstWord()
    {
        const GameState s = Played(20, {}, 0);
        frmResults r(s, "x");
        drive.Attach(&r);
        QCOMPARE(Sentence(),
                 QStringLiteral("You tried to spell 0 words from a list of 20 words - Final score 0%"));
        QCOMPARE(Texts(Right()), QStringList{"** NONE **"});
        QCOMPARE(Texts(Wrong()), QStringList{"** NONE **"});
        QCOMPARE(r.size(), QSize(Twips(9375), Twips(4065)));
    }

    void oneWordRight()
    {
        const GameState s = Played(1, {1}, 10);
        frmResults r(s, "x");
        drive.Attach(&r);
        QCOMPARE(Sentence(),
                 QStringLiteral("You tried to spell 1 word from a list of 1 words - Final score 100%"));
        QCOMPARE(Texts(Right()), QStringList{"word1"});
    }

    void fiveRightGrowOneRowInListOrder()
    {
        // Played out of order; shown in list order, missed ones in the second box.
        const GameState s = Played(7, {1, -1, 1, 1, 0, 1, 1}, 45);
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
};

QTEST_MAIN(ResultsTest)
#include "ResultsTest.moc"
