/*
 * Drives the Find a Word window through the test fixture and checks it against a twin puzzle built
 * from the same seed: its grid, word list, keyboard focus ring, colours, sounds, printing and how
 * it ends. Open() scripts the window's random draws from a seed and rebuilds the same puzzle with
 * BuildPuzzle, so each test knows where every hidden word lies. The helpers turn a 1-based Cell
 * into its label name and read colours and the focus ring from grabbed pixels. The tests rely on
 * each Events() call returning only what happened since the previous call, so bare calls throw
 * away sounds a test does not check.
 */
#include "ClickLabel.h"
#include "FindPuzzle.h"
#include "PuzzleSeeds.h"
#include "UiKit.h"

#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QRegularExpression>
#include <QtTest>
#include <algorithm>
#include <functional>

using namespace lexaroo;
using namespace lexaroo::uitest;

namespace {

// The default list: six words short enough to fit a 16-square row, all expected to be placed.
const QStringList kWords{"apple", "banana", "cherry", "dragon", "eagle", "forest"};

// The expected fills: white for a square that is neither selected nor found, kMagenta while
// selected and unchecked, kLightBlue once found or revealed.
const QColor kWhite(255, 255, 255);
const QColor kMagenta(128, 0, 128);
const QColor kLightBlue(0, 0, 255);

// A square of the 16 by 16 grid, with both row and col running from 1 to 16.
struct Cell {
    int row = 0, col = 0;
};

// Steps from the slot's start by its row and column steps once per letter; e.g. start (3,5),
// rowStep 1, colStep 0 and text "CAT" give (3,5), (4,5) and (5,5).
QVector<Cell> Cells(const FindSlot& s)
{
    QVector<Cell> cells;
    for (int k = 0; k < s.text.size(); ++k)
        cells.push_back({s.startRow + k * s.rowStep, s.startCol + k * s.colStep});
    return cells;
}

} // namespace

// Each private slot is one QtTest case; `f` comes from GameTest and gives the window, its driver
// and the fakes.
class FindTest : public GameTest {
    Q_OBJECT

    QStringList openingEvents;

    // Opens the window on `words` with the draws of `seed`, and returns the
    // puzzle it shows.
    FindPuzzle Open(const QStringList& words, std::uint32_t seed = 1)
    {
        // Opens menu entry 8 and keeps what the opening logged, which only the first test checks.
        openingEvents = OpenSeeded(*f, 8, words, seed);
        // A generator with the same seed, fed to BuildPuzzle, makes the draws the window made, so
        // the returned grid and slots match the screen.
        MtRandom twin(seed);
        return BuildPuzzle(twin, words);
    }

    WindowDriver& Drive() { return f->drive; }
    QStringList Events() { return f->drive.Events(); }
    // Letters are numbered row by row from 1 to 256; e.g. (2,3) is (2-1)*16+3 = 19.
    static QString Name(const Cell& c) { return ArrayName("lblLetter", (c.row - 1) * 16 + c.col); }
    void Click(const Cell& c) { Drive().Click(Name(c)); }
    // Background samples pixel (2,2) of the label, away from its letter.
    QColor Colour(const Cell& c) { return Background(Drive().Find<QLabel>(Name(c))); }
    QColor EntryColour(int k)
    {
        return Background(Drive().Find<QLabel>(ArrayName("lblWord", k)));
    }
    void Select(const QVector<Cell>& cells)
    {
        for (const Cell& c : cells)
            Click(c);
    }
    void ExpectColour(const QVector<Cell>& cells, const QColor& colour)
    {
        for (const Cell& c : cells)
            QCOMPARE(Colour(c), colour);
    }

    // Tabs until a square of the grid has the focus (false when none ever
    // does) and returns it.
    QString TabIntoGrid()
    {
        // At most 30 presses, so a grid that never takes the focus ends with an empty name and a
        // failed compare instead of an endless loop.
        for (int i = 0; i < 30; ++i) {
            // Matches any square of the grid, whatever its number.
            if (Drive().Focus().startsWith(QStringLiteral("lblLetter(")))
                return Drive().Focus();
            Drive().Key(Qt::Key_Tab);
        }
        return {};
    }
    // From the top-left square, the arrows to `to`.
    void ArrowTo(const Cell& to)
    {
        // Assumes the focus is on (1,1); e.g. reaching (3,4) takes 2 Down and 3 Right.
        for (int r = 1; r < to.row; ++r)
            Drive().Key(Qt::Key_Down);
        for (int c = 1; c < to.col; ++c)
            Drive().Key(Qt::Key_Right);
    }
    // The focus ring: black at the square's edge, white just inside it.
    bool Ringed(const Cell& c)
    {
        // Samples the middle row of the rendered label at its four leftmost pixels.
        const QImage image = Drive().Find<QLabel>(Name(c)).grab().toImage();
        const int y = image.height() / 2;
        return image.pixelColor(0, y) == Qt::black && image.pixelColor(1, y) == Qt::black
            && image.pixelColor(2, y) == Qt::white && image.pixelColor(3, y) == Qt::white;
    }

private slots:
    void opensWithTheLettersAndTheWordsToFind()
    {
        const FindPuzzle p = Open(kWords);
        // Opening logs only the randomize call, with no sound.
        QCOMPARE(openingEvents, QStringList{"randomize"});
        QCOMPARE(f->Window()->windowTitle(), QStringLiteral("Find a Word, List Name: G2LIST3"));
        // Sizes are given in twips and converted by Twips().
        QCOMPARE(f->Window()->size(), QSize(Twips(7695), Twips(6945)));
        QCOMPARE(Drive().Find<QLabel>(Name({1, 1})).geometry(),
                 QRect(Twips(330), Twips(330), Twips(252), Twips(252)));
        // Every square shows the twin grid's letter; the grid is indexed from 1.
        for (int row = 1; row <= 16; ++row)
            for (int col = 1; col <= 16; ++col)
                QCOMPARE(Drive().Text(Name({row, col})), QString(p.grid[row][col]));
        QCOMPARE(p.placedCount, kWords.size());
        // There are 20 list entries; those past placedCount must be hidden, the others show the
        // words in placement order.
        for (int k = 1; k <= 20; ++k) {
            const QString entry = ArrayName("lblWord", k);
            QCOMPARE(Drive().Visible(entry), k <= p.placedCount);
            if (k <= p.placedCount)
                QCOMPARE(Drive().Text(entry), p.hidden[k].text);
        }
        QCOMPARE(Drive().Text("Label1"), QStringLiteral("Words to Find:"));
        QCOMPARE(Drive().Text("lblTitle"), QStringLiteral("Find a Word"));
        QCOMPARE(Drive().Text("cmdExit"), QStringLiteral("&Stop"));
        // New stays disabled until the puzzle ends.
        QVERIFY(!Drive().Enabled("cmdNew"));
        for (const char* name : {"cmdCheck", "cmdClear", "cmdPrint"})
            QVERIFY2(Drive().Enabled(name), name);

        Drive().Click("cmdHelp");
        QCOMPARE(Events(), QStringList{"help topic 8"});
    }

    void aWordIsFoundOnceFromItsFirstLetter()
    {
        const FindPuzzle p = Open(kWords);
        const QVector<Cell> cells = Cells(p.hidden[1]);
        Select(cells);
        // Each accepted click plays xding once; QStringList(n, s) repeats s n times.
        QCOMPARE(Events(), QStringList(cells.size(), "sound xding.wav wait"));
        ExpectColour(cells, kMagenta);
        // A correct selection plays xtada and turns both its squares and its list entry light
        // blue.
        Drive().Click("cmdCheck");
        QCOMPARE(Events(), QStringList{"sound xtada.wav wait"});
        ExpectColour(cells, kLightBlue);
        QCOMPARE(EntryColour(1), kLightBlue);

        // Neither a second selection nor the list counts it again.
        Select(cells);
        // Drops the dings of the second selection.
        Events();
        Drive().Click("cmdCheck");
        // A word already found is refused with xuhoh and keeps its colour.
        QCOMPARE(Events(), QStringList{"sound xuhoh.wav wait"});
        ExpectColour(cells, kLightBlue);
        // Clicking a found entry does nothing, and the caption staying "&Stop" shows the puzzle
        // has not ended.
        Drive().Click(ArrayName("lblWord", 1));
        QVERIFY(Events().isEmpty());
        QCOMPARE(Drive().Text("cmdExit"), QStringLiteral("&Stop"));
    }

    void theArrowsAndSpaceOrEnterFindAWordAsClicksDo()
    {
        const FindPuzzle p = Open(kWords);
        // The window must be active for key presses to reach the focused square.
        QVERIFY(Drive().Activate());
        // The grid is one stop of the Tab chain, entered on its top-left square.
        QCOMPARE(TabIntoGrid(), Name({1, 1}));
        QVERIFY(Ringed({1, 1}));
        const QVector<Cell> cells = Cells(p.hidden[1]);
        ArrowTo(cells[0]);
        QVERIFY(!Ringed({1, 1}));
        for (int k = 0; k < cells.size(); ++k) {
            if (k > 0)
                Drive().Key(p.hidden[1].rowStep ? Qt::Key_Down : Qt::Key_Right);
            QCOMPARE(Drive().Focus(), Name(cells[k]));
            // Alternates Space on even letters and Return on odd ones, so both keys select.
            Drive().Key(k % 2 ? Qt::Key_Return : Qt::Key_Space);
            QVERIFY(Ringed(cells[k])); // on a selected square
        }
        QCOMPARE(Events(), QStringList(cells.size(), "sound xding.wav wait"));
        Drive().Click("cmdCheck");
        QCOMPARE(Events(), QStringList{"sound xtada.wav wait"});
        QCOMPARE(EntryColour(1), kLightBlue);
        ExpectColour(cells, kLightBlue);
        // The list tells a screen reader which words are found.
        QCOMPARE(Drive().Find<QLabel>(ArrayName("lblWord", 1)).accessibleDescription(),
                 QStringLiteral("Found"));
        QCOMPARE(Drive().Find<QLabel>(ArrayName("lblWord", 2)).accessibleDescription(), QString());
        // Back on the grid the ring shows on a found square, and each square
        // tells a screen reader where it is and what it holds.
        QCOMPARE(TabIntoGrid(), Name(cells.last()));
        QVERIFY(Ringed(cells.last()));
        const Cell last = cells.last();
        // The letter is read out in lower case.
        QCOMPARE(Drive().Find<QLabel>(Name(last)).accessibleName(),
                 QStringLiteral("Row %1, column %2, letter %3")
                     .arg(last.row)
                     .arg(last.col)
                     .arg(p.grid[last.row][last.col].toLower()));
        QCOMPARE(Drive().Find<QLabel>(Name(last)).accessibleDescription(),
                 QStringLiteral("Part of a found word"));
        // Tab leaves the grid.
        Drive().Key(Qt::Key_Tab);
        QVERIFY(!Drive().Focus().startsWith(QStringLiteral("lblLetter(")));
    }

    // Each row gives a start square, one arrow key and where the focus must end: at the edges and
    // corners the focus stays put, and inside the grid it moves one square.
    void theKeyboardSquareStaysInsideTheGrid_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("toRow");
        QTest::addColumn<int>("toCol");
        QTest::newRow("top-left, up") << 1 << 1 << int(Qt::Key_Up) << 1 << 1;
        QTest::newRow("top-left, left") << 1 << 1 << int(Qt::Key_Left) << 1 << 1;
        QTest::newRow("top-right, right") << 1 << 16 << int(Qt::Key_Right) << 1 << 16;
        QTest::newRow("top-right, up") << 1 << 16 << int(Qt::Key_Up) << 1 << 16;
        QTest::newRow("bottom-left, down") << 16 << 1 << int(Qt::Key_Down) << 16 << 1;
        QTest::newRow("bottom-left, left") << 16 << 1 << int(Qt::Key_Left) << 16 << 1;
        QTest::newRow("bottom-right, down") << 16 << 16 << int(Qt::Key_Down) << 16 << 16;
        QTest::newRow("bottom-right, right") << 16 << 16 << int(Qt::Key_Right) << 16 << 16;
        // Down from the right edge goes to the next row without wrapping.
        QTest::newRow("right edge, down") << 5 << 16 << int(Qt::Key_Down) << 6 << 16;
        QTest::newRow("middle, up") << 8 << 8 << int(Qt::Key_Up) << 7 << 8;
        QTest::newRow("middle, left") << 8 << 8 << int(Qt::Key_Left) << 8 << 7;
    }
    void theKeyboardSquareStaysInsideTheGrid()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(int, key);
        QFETCH(int, toRow);
        QFETCH(int, toCol);
        Open(kWords);
        QCOMPARE(TabIntoGrid(), Name({1, 1}));
        ArrowTo({row, col});
        QCOMPARE(Drive().Focus(), Name({row, col}));
        // The key is stored in the data as an int and cast back here.
        Drive().Key(Qt::Key(key));
        QCOMPARE(Drive().Focus(), Name({toRow, toCol}));
        QVERIFY(Events().isEmpty()); // moving selects nothing
    }

    void aSelectionIsAStraightLineOfNeighbours()
    {
        Open(kWords);
        Click({5, 5});
        // Drops the ding of the first square.
        Events();
        Click({5, 7}); // not a neighbour
        Click({5, 5}); // the same cell again
        // Both clicks are refused with xuhoh and leave the selection as it was.
        QCOMPARE(Events(), QStringList(2, "sound xuhoh.wav wait"));
        ExpectColour({{5, 7}}, kWhite);
        // (6,6) is a diagonal neighbour and fixes the direction, so (7,8) is off the line while
        // (7,7) continues it.
        Click({6, 6}); // diagonals are lines too
        Click({7, 8}); // off the line
        QCOMPARE(Events(), (QStringList{"sound xding.wav wait", "sound xuhoh.wav wait"}));
        Click({7, 7});
        QCOMPARE(Events(), QStringList{"sound xding.wav wait"});
        ExpectColour({{5, 5}, {6, 6}, {7, 7}}, kMagenta);
        ExpectColour({{7, 8}}, kWhite);

        // Clear plays nothing and empties the whole selection.
        Drive().Click("cmdClear");
        QVERIFY(Events().isEmpty());
        ExpectColour({{5, 5}, {6, 6}, {7, 7}}, kWhite);
        // A new selection starts anywhere.
        Click({16, 16});
        // After Clear, a line from the bottom-right corner going up and to the left is accepted.
        Click({15, 15});
        QCOMPARE(Events(), QStringList(2, "sound xding.wav wait"));
    }

    void aReversedSelectionNeverMatches()
    {
        const FindPuzzle p = Open(kWords);
        QVector<Cell> cells = Cells(p.hidden[2]);
        // Reversing the squares makes the selection spell the word backwards, which Check refuses
        // and clears back to white.
        std::reverse(cells.begin(), cells.end());
        Select(cells);
        Events();
        Drive().Click("cmdCheck");
        QCOMPARE(Events(), QStringList{"sound xuhoh.wav wait"});
        ExpectColour(cells, kWhite);
        QCOMPARE(EntryColour(2), kWhite);
    }

    void aOneLetterWordIsFoundOnlyFromTheList()
    {
        const QStringList words{"a", "cat"};
        const FindPuzzle p = Open(words);
        QCOMPARE(p.placedCount, 2);
        // Placement order decides whether "a" is entry 1 or 2; words are shown in upper case.
        const int a = p.hidden[1].text == "A" ? 1 : 2;
        const Cell cell = Cells(p.hidden[a])[0];
        Click(cell);
        Drive().Click("cmdCheck");
        // A one-letter selection is accepted on click but refused by Check.
        QCOMPARE(Events(), (QStringList{"sound xding.wav wait", "sound xuhoh.wav wait"}));
        // Revealing from the list plays xchimes and colours both the square and the entry.
        Drive().Click(ArrayName("lblWord", a));
        QCOMPARE(Events(), QStringList{"sound xchimes.wav wait"});
        QCOMPARE(Colour(cell), kLightBlue);
        QCOMPARE(EntryColour(a), kLightBlue);
    }

    void aSelectionOverFoundCellsLeavesThemLightBlue()
    {
        const FindPuzzle p = Open(kWords);
        // Reveals the first word before any selection is made.
        Drive().Click(ArrayName("lblWord", 1));
        const FindSlot& found = p.hidden[1];
        const Cell on = Cells(found)[0];
        // A line across the found word.
        const Cell beside{on.row + (on.row < 16 ? found.colStep : -found.colStep),
                          on.col + (on.col < 16 ? found.rowStep : -found.rowStep)};
        // Clear and Check both drop the selection but leave found squares light blue.
        for (const char* clearedBy : {"cmdClear", "cmdCheck"}) {
            Select({on, beside});
            ExpectColour({on, beside}, kMagenta);
            Drive().Click(clearedBy);
            QCOMPARE(Colour(on), kLightBlue);
            QCOMPARE(Colour(beside), kWhite);
        }
    }

    void findingOrRevealingTheLastWordEndsThePuzzle()
    {
        const QStringList words{"cat", "dog"};
        const FindPuzzle p = Open(words, 3);
        QCOMPARE(p.placedCount, 2);
        // Revealing word 1 and then finding word 2 leaves no word hidden, which ends the puzzle.
        Drive().Click(ArrayName("lblWord", 1));
        Select(Cells(p.hidden[2]));
        Events();
        Drive().Click("cmdCheck");
        QCOMPARE(Events(), QStringList{"sound xtada.wav wait"});
        // Once ended, Stop reads Exit, New and Print are enabled, and Check and Clear are
        // disabled.
        QCOMPARE(Drive().Text("cmdExit"), QStringLiteral("&Exit"));
        QVERIFY(Drive().Enabled("cmdNew"));
        QVERIFY(Drive().Enabled("cmdPrint"));
        QVERIFY(!Drive().Enabled("cmdCheck"));
        QVERIFY(!Drive().Enabled("cmdClear"));
        ExpectColour(Cells(p.hidden[2]), kLightBlue);

        // New Puzzle: another puzzle on the same cells, all colours back.
        QLabel* corner = &Drive().Find<QLabel>(Name({1, 1}));
        Drive().Click("cmdNew");
        // The first BuildPuzzle replays the draws of the first puzzle, so the second one gives the
        // puzzle New should show.
        MtRandom twin(3);
        BuildPuzzle(twin, words);
        const FindPuzzle next = BuildPuzzle(twin, words);
        for (int row = 1; row <= 16; ++row)
            for (int col = 1; col <= 16; ++col)
                QCOMPARE(Drive().Text(Name({row, col})), QString(next.grid[row][col]));
        ExpectColour(Cells(p.hidden[2]), kWhite);
        QCOMPARE(EntryColour(1), kWhite);
        QCOMPARE(&Drive().Find<QLabel>(Name({1, 1})), corner);
        // The grid still holds exactly 256 letter labels.
        QCOMPARE(f->Window()->findChildren<ClickLabel*>(QRegularExpression("^lblLetter")).size(), 256);
        QCOMPARE(Drive().Text("cmdExit"), QStringLiteral("&Stop"));
    }

    void afterStopTheListStillRevealsAndTheLastRevealCloses()
    {
        const FindPuzzle p = Open({"cat", "dog"}, 3);
        QSignalSpy ended(f->Window(), &ActivityWindow::ended);
        Click(Cells(p.hidden[1])[0]);
        // Stopping drops the partial selection, turns the caption to Exit and makes grid clicks
        // silent.
        Drive().Click("cmdExit");
        QCOMPARE(Drive().Text("cmdExit"), QStringLiteral("&Exit"));
        ExpectColour(Cells(p.hidden[1]), kWhite); // the selection is gone, nothing revealed
        Events();
        Click({1, 1});
        QVERIFY(Events().isEmpty());

        // The list still reveals after Stop, but `ended` fires only when the last hidden word is
        // revealed.
        Drive().Click(ArrayName("lblWord", 2));
        QCOMPARE(Events(), QStringList{"sound xchimes.wav wait"});
        ExpectColour(Cells(p.hidden[2]), kLightBlue);
        QCOMPARE(ended.count(), 0);
        Drive().Click(ArrayName("lblWord", 1));
        QCOMPARE(ended.count(), 1);
        // Processes the pending deferred deletions so the closed window is destroyed before
        // WindowGone is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(Drive().WindowGone());
    }

    void withNoHiddenWordsOnlyStopEndsThePuzzle()
    {
        // Seventeen letters cannot fit in 16 squares, so no word is placed and entry 1 stays
        // hidden.
        Open({"abcdefghijklmnopq"}); // longer than a row: left out
        QVERIFY(!Drive().Visible(ArrayName("lblWord", 1)));
        Select({{1, 1}, {1, 2}});
        Events();
        Drive().Click("cmdCheck");
        QCOMPARE(Events(), QStringList{"sound xuhoh.wav wait"});
        QCOMPARE(Drive().Text("cmdExit"), QStringLiteral("&Stop"));

        QSignalSpy ended(f->Window(), &ActivityWindow::ended);
        // The first click only stops the puzzle; the second, now on Exit, emits `ended`.
        Drive().Click("cmdExit");
        QCOMPARE(ended.count(), 0);
        Drive().Click("cmdExit");
        QCOMPARE(ended.count(), 1);
    }

    void printsTheLettersInTheirFrameAndTheWordsToFind()
    {
        const FindPuzzle p = Open(kWords);
        Drive().Click(ArrayName("lblWord", 1)); // found words print like the others
        // The first print box is answered Cancel, so nothing is printed.
        f->fake.dialogs.answers = {MsgAnswer::Cancel};
        Drive().Click("cmdPrint");
        QCOMPARE(Events(), (QStringList{"sound xchimes.wav wait",
                                        "msgbox \"Print Puzzle\" info okcancel -> cancel"}));

        // This time the box answers ok and the whole page is printed.
        Drive().Click("cmdPrint");
        QStringList expected{
            "msgbox \"Print Puzzle\" info okcancel -> ok",
            "printer begin Lexaroo Find a Word G2LIST3",
            "printer font Courier New 12",
            "printer at 100 100",
            "printer text \"Lexaroo 5.0 spelling puzzles - by the Lexaroo team - 2026\"",
            "printer at 100 133",
            "printer text \"List: G2LIST3\"",
            "printer at 100 167",
            "printer text \"Puzzle:\"",
        };
        // Row r is printed at y = 225 + (r-1)*(line+8); e.g. with a line height of 16 row 2 goes
        // to 249, formatted with 'g' and 6 digits as the printer log writes it.
        const double line = f->fake.printer.LineHeight();
        for (int row = 1; row <= 16; ++row) {
            QString letters;
            for (int col = 1; col <= 16; ++col)
                letters += QString(p.grid[row][col]) + " ";
            expected << QStringLiteral("printer at 125 %1").arg(225 + (row - 1) * (line + 8), 0, 'g', 6)
                     << QStringLiteral("printer text \"%1\"").arg(letters);
        }
        // The four sides of the frame around the letters, then the list heading and one blank
        // line.
        expected << "printer line 480 660 480 210" << "printer line 480 210 100 210"
                 << "printer line 100 210 100 660" << "printer line 100 660 480 660"
                 << "printer at 520 167" << "printer text \"Words to Find:\"" << "printer text \"\"";
        // The heading sits at 167 and the blank line follows it, so word k prints at 167 +
        // (k+1)*line.
        for (int k = 1; k <= p.placedCount; ++k)
            expected << QStringLiteral("printer at 520 %1").arg(167 + (k + 1) * line, 0, 'g', 6)
                     << QStringLiteral("printer text \"%1\"").arg(p.hidden[k].text);
        expected << "printer end";
        QCOMPARE(Events(), expected);
    }
};

// Runs every private slot as a test; the moc include is needed because Q_OBJECT is declared in
// this file.
QTEST_MAIN(FindTest)
#include "FindTest.moc"
