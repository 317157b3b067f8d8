/*
 * Drives the Word Worm game window through a fake platform. It checks the letters laid out on a
 * grid field, the worm steered with arrow keys, and the sounds, score and word status each move
 * produces. LayOut scripts the random draws so that the list keeps its order and the first word's
 * letters and the worm land on chosen cells. Look and Shown read the field back from its pixels,
 * so cell contents are judged by colour rather than by internal state. Sound, pause, help and
 * animation calls come back from the fake as event strings, and score and status come from the
 * fixture's shared state.
 */
#include "GameFixture.h"
#include "PercentBar.h"
#include "UiKit.h"
#include "WormLayout.h"

#include <QLabel>
#include <QPaintEvent>
#include <QScreen>
#include <QtTest>

using namespace lexaroo;
using namespace lexaroo::uitest;

class WormTest : public GameTest {
    Q_OBJECT

    ActivityWindow* worm = nullptr;

    // Each private slot is one Qt Test case. Helpers read the window through the fixture, so Open
    // must run before the field is inspected.
    void SetList(const QStringList& words) { f->SetList(words); }

    // The list keeps its order and its first word is laid out as
    // WormLayout says.
    void LayOut(const QList<Cell>& cells)
    {
        // One draw of 0.999 per word after the first keeps the list's order. WormLayout's draws
        // then place the first word's letters and, last, the worm.
        std::deque<double> draws(std::max(0, f->state.WordCount - 1), 0.999);
        // The cells are listed in draw order. A cell drawn while already taken is drawn again, so
        // a list can be longer than the word plus one.
        for (double d : WormLayout(static_cast<int>(f->state.Words[1].size()), cells))
            draws.push_back(d);
        f->fake.random.Script(draws);
    }
    // Opens the game, the first word laid out in `cells` (with none, by
    // the generator's own draws).
    void Open(const QList<Cell>& cells = {})
    {
        // With no cells the generator keeps its own draws, which tests of long words depend on.
        if (!cells.isEmpty())
            LayOut(cells);
        worm = f->Open(5);
    }

    QStringList Events() { return f->drive.Events(); }
    QString Word() { return f->drive.Text(QStringLiteral("lblWord")); }
    QWidget& Field() { return f->drive.Find<QWidget>(QStringLiteral("picField")); }
    // Recomputes the grid from the field's current pixel size, so cell rectangles follow the
    // widget's actual geometry.
    CellLayout Cells() { return LayOutCells(Field().width(), Field().height()); }

    // The arrow keys, as "LRUD".
    void Move(const QString& moves)
    {
        // One arrow key per character. Any character other than L, R or U counts as Down.
        for (QChar m : moves)
            f->drive.Key(m == 'L' ? Qt::Key_Left : m == 'R' ? Qt::Key_Right : m == 'U' ? Qt::Key_Up : Qt::Key_Down);
    }

    // What a cell of the field shows: "head" (green with white eyes),
    // "body" (green), "letter" (white) or "" (black).
    QString Look(Cell cell)
    {
        // Grabs only this cell's pixels and scans them for any strongly green pixel and any
        // near-white pixel.
        const QImage image = Field().grab(Cells().Rect(cell)).toImage();
        bool green = false, white = false;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Green must exceed 100 and beat red and blue by more than 30, so white pixels
                // (all channels near 255) do not count as green.
                green = green || (c.green() > 100 && c.green() > c.red() + 30 && c.green() > c.blue() + 30);
                white = white || (c.red() > 240 && c.green() > 240 && c.blue() > 240);
            }
        // Green with white is the head because of its eyes; white alone is a letter; neither is an
        // empty black cell.
        return green ? (white ? "head" : "body") : white ? "letter" : "";
    }
    // Every cell that shows something, as "row,column look".
    QStringList Shown()
    {
        QStringList shown;
        // Rows and columns are scanned in order, so the list is sorted by row, then column, and
        // can be compared directly.
        for (int r = 0; r < kFieldRows; ++r)
            for (int c = 0; c < kFieldColumns; ++c)
                if (const QString look = Look({r, c}); !look.isEmpty())
                    shown << QStringLiteral("%1,%2 %3").arg(r).arg(c).arg(look);
        return shown;
    }

    // Runs the action, which must end the game, and returns only the results sentence.
    QString EndsOnResultsSentence(const std::function<void()>& action)
    {
        return f->EndsOnResults(action).sentence;
    }

private slots:
    // Uses Make and show instead of Open so that the pop-up of letters and worm is seen from the
    // start. Draws fall on (5,5) c, (6,6) a, (5,5) again for t, which is redrawn to (12,17), then
    // (6,6) again for the worm, which is redrawn to (2,2).
    void theLettersPopUpOneByOneThenTheWorm()
    {
        SetList({"cat", "dog"});
        // "t" first draws the cell of "c", the worm the cell of "a".
        LayOut({{5, 5}, {6, 6}, {5, 5}, {12, 17}, {6, 6}, {2, 2}});
        worm = f->Make(5);
        worm->show();
        QCoreApplication::processEvents();
        QCOMPARE(worm->windowTitle(), QStringLiteral("Word Worm, List Name: G2LIST3"));
        QCOMPARE(worm->size(), QSize(Twips(9420), Twips(6360)));
        QCOMPARE(Field().geometry(), QRect(Twips(3960), Twips(1920), Twips(4815), Twips(3855)));
        // Three letters and the worm each pop up with a waited ding, four in all.
        QCOMPARE(Events(), (QStringList{"randomize", "animate 4", "sound xding.wav wait",
                                        "sound xding.wav wait", "sound xding.wav wait",
                                        "sound xding.wav wait"}));
        QCOMPARE(Shown(), (QStringList{"2,2 head", "5,5 letter", "6,6 letter", "12,17 letter"}));
        // The word stays masked, one asterisk per letter, until letters are eaten.
        QCOMPARE(Word(), QStringLiteral("***"));
        QCOMPARE(f->drive.Text("lblLeft"), QStringLiteral("1"));
        QCOMPARE(f->drive.Focus(), QStringLiteral("picField"));
        QVERIFY(f->drive.Enabled("cmdFlash"));
        QCOMPARE(f->drive.Find<PercentBar>("pnlSpeed").value(), 90);
        QCOMPARE(f->state.WordStatus[1], 0);
    }

    // Eating goes onto a letter with an eat sound. An empty cell dings, and re-entering the trail
    // says ouch but still moves the worm.
    void eitherOfTwoLikeLettersMayBeEatenFirst_data()
    {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QStringList>("words");
        // b (7,9), o (7,10), o (8,9), k (6,9); the worm at (7,8).
        QTest::newRow("the o on the right first") << "RRDLUU"
                                                  << QStringList{"b***", "bo**", "bo**", "boo*", "boo*", "book"};
        // R eats b, D eats the o at (8,9), R dings at (8,10), U eats o (7,10), L crosses the trail
        // at (7,9), U eats k. The sounds are the same as for the first row.
        QTest::newRow("the o below first") << "RDRULU"
                                           << QStringList{"b***", "bo**", "bo**", "boo*", "boo*", "book"};
    }
    void eitherOfTwoLikeLettersMayBeEatenFirst()
    {
        QFETCH(QString, moves);
        QFETCH(QStringList, words);
        SetList({"book"});
        Open({{7, 9}, {7, 10}, {8, 9}, {6, 9}, {7, 8}});
        Events();
        QStringList seen;
        for (int i = 0; i < moves.size(); ++i) {
            Move(moves.mid(i, 1));
            seen << Word();
        }
        QCOMPARE(seen, words);
        QCOMPARE(Events(), (QStringList{"sound xeat.wav nowait", "sound xeat.wav nowait",
                                        "sound xding.wav nowait", "sound xeat.wav nowait",
                                        "sound xouch.wav wait", "sound xeat.wav nowait",
                                        "sound xtada.wav wait"}));
        // No misses give 10 points. The word ends with cmdOK focused and looks disabled.
        QCOMPARE(f->state.ScorePoints, 10);
        QVERIFY(f->drive.Visible("cmdOK"));
        QCOMPARE(f->drive.Focus(), QStringLiteral("cmdOK"));
        QVERIFY(!f->drive.Enabled("cmdFlash"));
    }

    void capitalAndSmallLettersAreDifferentLetters()
    {
        SetList({"Anna"});
        // A (7,10), n (8,10), n (8,11), a (7,9); the worm at (7,8), next to the "a".
        Open({{7, 10}, {8, 10}, {8, 11}, {7, 9}, {7, 8}});
        Events();
        // The small "a" at (7,9) is not the capital "A" needed first, so it is a miss. The worm
        // stays put and nothing is uncovered.
        Move("R");
        QCOMPARE(Events(), QStringList{"sound xuhoh.wav wait"});
        QCOMPARE(Word(), QStringLiteral("****"));
        // Goes round the "a" through (6,8), (6,9) and (6,10), then down onto "A".
        Move("URRD");
        QCOMPARE(Word(), QStringLiteral("A***"));
        // n at (8,10), n at (8,11), up to (7,11), across the trail at (7,10), then "a" at (7,9).
        // One miss gives 7.
        Move("DRULL");
        QCOMPARE(Word(), QStringLiteral("Anna"));
        QCOMPARE(f->state.ScorePoints, 7);
    }

    void threeWrongLettersLoseTheWordAndTheWormNeverMoves()
    {
        SetList({"cat", "dog"});
        // t (7,9) lies right of the worm at (7,8).
        Open({{3, 3}, {4, 4}, {7, 9}, {7, 8}});
        // A reference image taken before the wrong moves, to prove that the worm and the letters
        // never moved.
        const QImage before = Field().grab().toImage();
        Events();
        // The t is a wrong letter each time, and the third miss ends the word, uncovering "cat".
        Move("RRR");
        QCOMPARE(Events(), (QStringList{"sound xuhoh.wav wait", "sound xuhoh.wav wait",
                                        "sound xuhoh.wav wait"}));
        QCOMPARE(Field().grab().toImage(), before);
        QCOMPARE(Word(), QStringLiteral("cat"));
        QCOMPARE(f->state.WordsMissed, 1);
        QCOMPARE(f->state.WordStatus[1], -1);
        QCOMPARE(f->state.ScorePoints, 0);
        QVERIFY(f->drive.Visible("cmdOK"));
        QVERIFY(!f->drive.Enabled("cmdFlash"));
        // Focus has left the field at the end of the word, so it is put back to show that arrows
        // are then ignored, not merely unfocused.
        Field().setFocus();
        Move("L"); // the word is over
        QCOMPARE(Events(), QStringList{});
    }

    // Each look shows the word for the pause, then masks it again, and costs like a miss. At two
    // penalties a further look is ignored, and a single wrong letter is the third miss.
    void everyLookCostsAndTwoLooksThenOneWrongLetterLoseTheWord()
    {
        SetList({"cat"});
        Open({{3, 3}, {4, 4}, {7, 9}, {7, 8}});
        QStringList shownDuringPause;
        // The fake calls onPause during the pause, capturing what the word line shows while the
        // look lasts.
        f->fake.clock.onPause = [&] { shownDuringPause << Word(); };
        f->drive.Click("cmdFlash");
        QCOMPARE(f->drive.Focus(), QStringLiteral("picField"));
        f->drive.Click("cmdFlash");
        QCOMPARE(shownDuringPause, (QStringList{"cat", "cat"}));
        QCOMPARE(Word(), QStringLiteral("***"));
        Events();
        f->drive.Click("cmdFlash"); // at two penalties a look does nothing
        QCOMPARE(Events(), QStringList{});
        QCOMPARE(f->drive.Focus(), QStringLiteral("picField"));
        Move("R");
        QCOMPARE(f->state.WordsMissed, 1);
        QCOMPARE(Word(), QStringLiteral("cat"));
    }

    void oneLookAndACleanRunEarnSeven()
    {
        SetList({"cat"});
        // c (7,9), a (7,10), t (7,11); the worm at (7,8).
        Open({{7, 9}, {7, 10}, {7, 11}, {7, 8}});
        Move("R");
        QStringList shownDuringPause;
        f->fake.clock.onPause = [&] { shownDuringPause << Word(); };
        Events();
        f->drive.Click("cmdFlash");
        // The look is a 0.3 second pause, and only that event is reported.
        QCOMPARE(Events(), QStringList{"pause 0.3"});
        QCOMPARE(shownDuringPause, QStringList{"cat"});
        QCOMPARE(Word(), QStringLiteral("c**")); // what was eaten stays uncovered
        Move("RR");
        // One look then no misses gives 7, the same as a single miss.
        QCOMPARE(f->state.ScorePoints, 7);
    }

    void theEdgeAndTheTrailCostNothing()
    {
        SetList({"at"});
        // a (3,5), t (4,6); the worm at (2,5), two rows from the top edge.
        Open({{3, 5}, {4, 6}, {2, 5}});
        Events();
        Move("UUU");
        QCOMPARE(Events(), (QStringList{"sound xding.wav nowait", "sound xding.wav nowait",
                                        "sound xding.wav nowait"}));
        QCOMPARE(Look({0, 5}), QStringLiteral("head"));
        QCOMPARE(Look({1, 5}), QStringLiteral("body"));
        // Down twice over the trail says ouch each time but moves on, then the third D eats "a" at
        // (3,5).
        Move("DDD");
        QCOMPARE(Events(), (QStringList{"sound xouch.wav wait", "sound xouch.wav wait",
                                        "sound xeat.wav nowait"}));
        // Right to (3,6) and down onto "t" at (4,6) completes "at" with no penalty: 10 points.
        Move("RD");
        QCOMPARE(Word(), QStringLiteral("at"));
        QCOMPARE(f->state.ScorePoints, 10);
    }

    void anyKeyInTheFieldCountsTheWordAsTried()
    {
        SetList({"cat", "dog"});
        Open({{3, 3}, {4, 4}, {5, 5}, {7, 8}});
        f->drive.Type("x");
        // Even a non-arrow key marks the first word as tried, so the results count it.
        QCOMPARE(f->state.WordStatus[1], 1);
        QCOMPARE(EndsOnResultsSentence([&] { f->drive.Click("cmdStop"); }),
                 QStringLiteral("You tried to spell 1 word from a list of 2 words - Final score 0%"));
    }

    void theSpeedTakesTabFromTheFieldAndItsArrowsLeaveTheWormStill()
    {
        SetList({"cat", "dog"});
        // The speed is set before opening, so the spinner starts at 3.
        f->state.GameSpeed = 3;
        Open({{3, 3}, {4, 4}, {5, 5}, {7, 8}});
        QVERIFY(f->drive.Activate());
        QCOMPARE(f->drive.Focus(), QStringLiteral("picField"));
        const QImage before = Field().grab().toImage();
        Events();
        // Tab order from the field is cmdFlash, then spnSpeed.
        f->drive.Key(Qt::Key_Tab);
        QCOMPARE(f->drive.Focus(), QStringLiteral("cmdFlash"));
        f->drive.Key(Qt::Key_Tab);
        QCOMPARE(f->drive.Focus(), QStringLiteral("spnSpeed"));
        // While the spinner has focus, arrow keys change the speed (3 to 2 here) and never steer
        // the worm.
        Move("UUD");
        QCOMPARE(f->state.GameSpeed, 2);
        // The worm stayed, and the word is not counted as tried.
        QCOMPARE(Events(), QStringList{});
        QCOMPARE(Field().grab().toImage(), before);
        QCOMPARE(f->state.WordStatus[1], 0);
        // Back in the field the arrows steer again.
        f->drive.Key(Qt::Key_Tab, Qt::ShiftModifier);
        f->drive.Key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(f->drive.Focus(), QStringLiteral("picField"));
        Move("R");
        QCOMPARE(Events(), QStringList{"sound xding.wav nowait"});
        QCOMPARE(f->state.GameSpeed, 2);
    }

    // 175 letters plus the worm fill all 176 cells of rows 2–12 and columns 2–17 (11 × 16), so the
    // generator's redraws must still find a free cell for each.
    void longWordsAndTheWormAlwaysFindCells_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("15 letters") << 15;
        QTest::newRow("175 letters: the whole area") << 175;
    }
    void longWordsAndTheWormAlwaysFindCells()
    {
        QFETCH(int, length);
        QString word;
        for (int i = 0; i < length; ++i)
            word += QChar('a' + i % 26);
        SetList({word});
        Open(); // the generator's own draws, cells drawn again while taken
        int letters = 0, heads = 0;
        for (const QString& cell : Shown()) {
            const QStringList parts = cell.split(QRegularExpression("[, ]"));
            const int row = parts[0].toInt(), column = parts[1].toInt();
            // The field's outer two rows and columns never receive a letter or the worm.
            QVERIFY2(row >= 2 && row <= 12 && column >= 2 && column <= 17, qPrintable(cell));
            letters += parts[2] == "letter" ? 1 : 0;
            heads += parts[2] == "head" ? 1 : 0;
        }
        QCOMPARE(letters, length);
        QCOMPARE(heads, 1);
    }

    void aWordTooLongForTheFieldIsShownAndMissedAtOnce()
    {
        // 176 letters leave no cell for the worm, so the word is not laid out and counts as missed
        // immediately.
        const QString word(176, QLatin1Char('a'));
        SetList({word, "cat"});
        Open();
        QCOMPARE(Shown(), QStringList{}); // nothing laid out
        QCOMPARE(Word(), word);
        QCOMPARE(f->state.WordsMissed, 1);
        QCOMPARE(f->state.WordStatus[1], -1);
        QVERIFY(f->drive.Visible("cmdOK"));
        QVERIFY(!f->drive.Enabled("cmdFlash"));
        // The second word remains, so Words Left is 1.
        QCOMPARE(f->drive.Text("lblLeft"), QStringLiteral("1"));
        QCOMPARE(EndsOnResultsSentence([&] { f->drive.Click("cmdStop"); }),
                 QStringLiteral("You tried to spell 1 word from a list of 2 words - Final score 0%"));
    }

    void aMoveDrawsTwoCellsAndTheFieldComesBackExactly()
    {
        SetList({"cat"});
        Open({{7, 10}, {9, 9}, {3, 3}, {7, 8}});
        // Records the region of each paint event the field receives, without blocking any of them.
        struct PaintWatch : QObject {
            QList<QRegion> regions;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::Paint)
                    regions << static_cast<QPaintEvent*>(e)->region();
                return false;
            }
        } watch;
        Field().installEventFilter(&watch);
        Move("R");
        Field().removeEventFilter(&watch);
        const CellLayout cells = Cells();
        // A step onto an empty cell repaints just the old and the new head cells, in one paint
        // event.
        QCOMPARE(watch.regions, QList<QRegion>{QRegion(cells.Rect({7, 8})) + cells.Rect({7, 9})});

        // R eats c at (7,10); D, L, L go through (8,10), (8,9), (8,8); U crosses the trail at
        // (7,8); U reaches (6,8) and R reaches (6,9).
        Move("RDLLUUR"); // eats the "c", crosses the trail, ends at (6, 9)
        QCOMPARE(Word(), QStringLiteral("c**"));
        // What the moves drew on screen is what a full redraw from the grid draws.
        QCoreApplication::processEvents();
        const QPoint at = Field().mapTo(worm, QPoint(0, 0));
        // The window's actual on-screen pixels, built up from the partial paints during the moves.
        const QImage onScreen = worm->screen()
                                    ->grabWindow(worm->winId(), at.x(), at.y(), Field().width(),
                                                 Field().height())
                                    .toImage()
                                    .convertToFormat(QImage::Format_RGB32);
        // A fresh full render of the field. Both images are converted to the same format so that
        // they compare pixel for pixel.
        const QImage redrawn = Field().grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(onScreen.size(), redrawn.size());
        QVERIFY(onScreen == redrawn);
        QCOMPARE(Look({7, 10}), QStringLiteral("body"));
        QCOMPARE(Look({6, 9}), QStringLiteral("head"));
    }

    void helpOpensTopicFiveAndLeavesTheKeysWithTheWorm()
    {
        SetList({"cat"});
        Open({{3, 3}, {4, 4}, {5, 5}, {7, 8}});
        Events();
        // Help reports topic 5, and focus is kept on the field so that the arrows still steer.
        f->drive.Click("cmdHelp");
        QCOMPARE(Events(), QStringList{"help topic 5"});
        QCOMPARE(f->drive.Focus(), QStringLiteral("picField"));
    }
};

// Generates main() for this test class; the .moc include provides the Qt metadata for Q_OBJECT.
QTEST_MAIN(WormTest)
#include "WormTest.moc"
