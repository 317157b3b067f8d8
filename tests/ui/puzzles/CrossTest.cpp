/*
 * Tests the cross-words window by opening it with a known seed and rebuilding the same puzzle from
 * a second generator with that seed. The test then knows where every word lies without reading it
 * from the screen. This works only while opening the window draws from the generator exactly as
 * BuildFullestCrossPuzzle does. SeedWhere searches for seeds whose puzzle has a shape a test
 * needs, and FindCrossing finds the square two words share. Sounds, beeps, dialogs and printer
 * calls come back as event strings. Tests call Events() on its own to clear what has been logged
 * before the step they check.
 */
#include "ClickLabel.h"
#include "CrossPuzzle.h"
#include "PuzzleSeeds.h"
#include "TableEntry.h"
#include "UiKit.h"
#include "frmMenu.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <optional>

using namespace lexaroo;
using namespace lexaroo::uitest;

namespace {

// Short words that cross each other in many ways.
const QStringList kWords{"cat", "tea", "bat", "ate", "eat", "tab", "bee", "ace"};

struct Cell {
    // One-based, like the puzzle's cellState rows and columns that the tests loop over from 1 to
    // 16.
    int row = 0, col = 0;
};

// Walks the word one square per letter. A word starting at (3,5) with down 1 and across 0 and
// length 3 gives (3,5), (4,5) and (5,5).
QVector<Cell> Cells(const CrossWord& w)
{
    QVector<Cell> cells;
    for (int k = 0; k < w.length; ++k)
        cells.push_back({w.startRow + k * w.down, w.startCol + k * w.across});
    return cells;
}

// Word b's letter k lies on word a.
struct Crossing {
    // k stays -1 when no crossing letter has been found.
    int a = 0, b = 0, k = -1;
};

// The first crossing for which `wanted` holds.
std::optional<Crossing> FindCrossing(const CrossPuzzle& p,
                                     const std::function<bool(const Crossing&)>& wanted)
{
    // Checks every pair of distinct placed words, with b outside, then a, then a's squares, then
    // b's letters. The first crossing in that order that `wanted` accepts is returned.
    for (int b = 1; b <= p.placedCount; ++b) {
        const QVector<Cell> cells = Cells(p.placed[b]);
        for (int a = 1; a <= p.placedCount; ++a) {
            if (a == b)
                continue;
            for (const Cell& on : Cells(p.placed[a]))
                for (int k = 0; k < cells.size(); ++k)
                    if (cells[k].row == on.row && cells[k].col == on.col && wanted({a, b, k}))
                        return Crossing{a, b, k};
        }
    }
    // No two words share a square, or `wanted` rejected every crossing.
    return std::nullopt;
}

// The first seed whose puzzle of `words` has what a test needs.
std::uint32_t SeedWhere(const QStringList& words, const std::function<bool(const CrossPuzzle&)>& wanted)
{
    // Every seed gets a fresh generator, so the seed returned rebuilds the same puzzle in Open. 0
    // is never tried, so it means no seed in 1..4999 gave the shape, and callers check it with
    // QVERIFY(seed).
    for (std::uint32_t seed = 1; seed < 5000; ++seed) {
        MtRandom random(seed);
        if (wanted(BuildFullestCrossPuzzle(random, words)))
            return seed;
    }
    return 0;
}

// Up to six significant digits with no trailing zeros, so 883.5 gives "883.5" and 900.0 gives
// "900".
QString Num(double v) { return QString::number(v, 'g', 6); }

const QColor kWhite(255, 255, 255);
// Marks the square where the next letter goes and the list entry of a completed word.
const QColor kLightRed(255, 0, 0);

// Notes whether a window of a given name ever came to the screen.
class ShowWatch : public QObject {
public:
    explicit ShowWatch(const char* name) : name_(QString::fromLatin1(name))
    {
        // Watches events for the whole application, so a window is caught showing even if it is
        // deleted before the test looks.
        qApp->installEventFilter(this);
    }
    // Removes the filter again, so no filter on qApp is left pointing at a destroyed object.
    ~ShowWatch() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == name_)
            shown = true;
        // Returns false so the event still reaches the window.
        return false;
    }
    bool shown = false;

private:
    QString name_;
};

} // namespace

class CrossTest : public GameTest {
    Q_OBJECT

    QStringList openingEvents;

    // Opens the window on `words` with the draws of `seed`, and returns the
    // puzzle it shows.
    CrossPuzzle Open(const QStringList& words, std::uint32_t seed)
    {
        // Keeps the events logged while opening apart, so later Events() calls show only what the
        // test itself caused.
        openingEvents = OpenSeeded(*f, 9, words, seed);
        // Same seed, so it draws the same numbers the window drew while opening.
        MtRandom twin(seed);
        return BuildFullestCrossPuzzle(twin, words);
    }

    WindowDriver& Drive() { return f->drive; }
    QStringList Events() { return f->drive.Events(); }
    // Squares are numbered row by row on a 16-wide grid: (2,3) is lblLetter(19) and (16,16) is
    // lblLetter(256).
    static QString Square(const Cell& c) { return ArrayName("lblLetter", (c.row - 1) * 16 + c.col); }
    QString Text(const Cell& c) { return Drive().Text(Square(c)); }
    QColor Colour(const Cell& c) { return Background(Drive().Find<QLabel>(Square(c))); }
    void Click(const Cell& c) { Drive().Click(Square(c)); }
    // The list shows word clueOrder[s] in slot s, and slot s is lblWord(15+s), so the first entry
    // is lblWord(16). An empty name comes back if `word` is not placed.
    static QString Entry(const CrossPuzzle& p, int word)
    {
        for (int s = 1; s <= p.placedCount; ++s)
            if (p.clueOrder[s] == word)
                return ArrayName("lblWord", 15 + s);
        return {};
    }
    // Clicking a word's list entry reveals that word.
    void Reveal(const CrossPuzzle& p, int word) { Drive().Click(Entry(p, word)); }
    QString Texts(const CrossWord& w)
    {
        QString out;
        for (const Cell& c : Cells(w))
            out += Text(c);
        return out;
    }
    void Backspace() { Drive().Key(Qt::Key_Backspace); }
    static bool OnGrid(const QString& focus) { return focus.startsWith(QStringLiteral("lblLetter(")); }
    // The first squares of the words, row by row: the stops of Tab in the grid.
    static QVector<Cell> Starts(const CrossPuzzle& p)
    {
        QVector<Cell> starts;
        for (int n = 1; n <= p.placedCount; ++n)
            starts.push_back({p.placed[n].startRow, p.placed[n].startCol});
        std::sort(starts.begin(), starts.end(), [](const Cell& a, const Cell& b) {
            return std::pair(a.row, a.col) < std::pair(b.row, b.col);
        });
        starts.erase(std::unique(starts.begin(), starts.end(),
                                 [](const Cell& a, const Cell& b) {
                                     return a.row == b.row && a.col == b.col;
                                 }),
                     starts.end());
        return starts;
    }
    // Tabs from the buttons until the grid has the focus.
    QString TabIntoGrid(Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Stops after 30 presses so the test cannot loop forever. It returns whatever has focus,
        // and the caller's compare then fails on that name.
        for (int i = 0; i < 30 && !OnGrid(Drive().Focus()); ++i)
            Drive().Key(Qt::Key_Tab, modifiers);
        return Drive().Focus();
    }

private slots:
    void opensWithTheWordsOnTheGridAndTheirList()
    {
        const CrossPuzzle p = Open(kWords, 1);
        // Opening draws from the generator once and logs nothing else.
        QCOMPARE(openingEvents, QStringList{"randomize"});
        QCOMPARE(f->Window()->windowTitle(), QStringLiteral("Cross Words, List Name: G2LIST3"));
        QCOMPARE(f->Window()->size(), QSize(Twips(9480), Twips(6810)));
        // The block of squares is centred in the backdrop.
        QCOMPARE(Drive().Find<QLabel>(Square({1, 1})).geometry(),
                 QRect(Twips(308), Twips(428), Twips(375), Twips(375)));
        QCOMPARE(Drive().Find<QLabel>(Square({16, 16})).pos(),
                 QPoint(Twips(308 + 15 * 375), Twips(428 + 15 * 375)));

        for (int row = 1; row <= 16; ++row) {
            for (int col = 1; col <= 16; ++col) {
                // Squares under a word show blank, and the rest of the grid is hidden.
                const bool covered = p.cellState[row][col] != kCrossOutside;
                QCOMPARE(Drive().Visible(Square({row, col})), covered);
                if (covered)
                    QCOMPARE(Text({row, col}), QStringLiteral(" "));
            }
        }
        QVERIFY(p.placedCount >= 4);
        // There are always 15 list entries, and only the first placedCount of them are visible.
        for (int s = 1; s <= 15; ++s) {
            const QString entry = ArrayName("lblWord", 15 + s);
            QCOMPARE(Drive().Visible(entry), s <= p.placedCount);
            if (s <= p.placedCount)
                QCOMPARE(Drive().Text(entry), p.placed[p.clueOrder[s]].text);
        }
        QCOMPARE(Drive().Text("lblTitle"), QStringLiteral("Cross\nWords"));
        QCOMPARE(Drive().Text("cmdExit"), QStringLiteral("&Stop"));
        QVERIFY(!Drive().Enabled("cmdNew"));
        QVERIFY(Drive().Enabled("cmdPrint"));

        Drive().Click("cmdHelp");
        QCOMPARE(Events(), QStringList{"help topic 9"});
    }

    void tabStepsThroughTheWordsAndEnterChoosesOneAsAClickDoes()
    {
        const CrossPuzzle p = Open(kWords, 1);
        const QVector<Cell> starts = Starts(p);
        QVERIFY(starts.size() >= 3);
        QCOMPARE(TabIntoGrid(), Square(starts[0]));
        Drive().Key(Qt::Key_Tab);
        QCOMPARE(Drive().Focus(), Square(starts[1]));
        // A click on a square chooses the first word placed that starts there.
        int n = 1;
        while (p.placed[n].startRow != starts[1].row || p.placed[n].startCol != starts[1].col)
            ++n;
        const CrossWord& word = p.placed[n];
        // Return on a focused square acts as a click.
        Drive().Key(Qt::Key_Return);
        QCOMPARE(Events(), QStringList{"sound xding.wav nowait"});
        QCOMPARE(Drive().Find<QLabel>(Square(starts[1])).accessibleDescription(),
                 QStringLiteral("The next letter goes here"));
        // Letters are typed in lower case and shown in upper case, so the compare below uses
        // word.text as stored.
        Drive().Type(word.text.toLower());
        QCOMPARE(Events().last(), QStringLiteral("sound xtada.wav wait"));
        QCOMPARE(Texts(word), word.text);
        QCOMPARE(Background(Drive().Find<QLabel>(Entry(p, n))), kLightRed);
        QCOMPARE(Drive().Find<QLabel>(Entry(p, n)).accessibleDescription(),
                 QStringLiteral("Completed"));
        const Cell first = Cells(word)[0];
        // The spoken name gives the letter in lower case.
        QCOMPARE(Drive().Find<QLabel>(Square(first)).accessibleName(),
                 QStringLiteral("Row %1, column %2, letter %3")
                     .arg(first.row)
                     .arg(first.col)
                     .arg(word.text.at(0).toLower()));
    }

    void tabLeavesTheGridAfterTheLastWordAndShiftTabBeforeTheFirst()
    {
        const CrossPuzzle p = Open(kWords, 1);
        const QVector<Cell> starts = Starts(p);
        QCOMPARE(TabIntoGrid(), Square(starts[0]));
        QCOMPARE(Drive().Find<QLabel>(Square(starts[0])).accessibleName(),
                 QStringLiteral("Row %1, column %2, empty").arg(starts[0].row).arg(starts[0].col));
        // Shift+Tab from the first stop leaves the grid.
        Drive().Key(Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(!OnGrid(Drive().Focus()));
        // Coming back with Shift+Tab lands on the last word.
        QCOMPARE(TabIntoGrid(Qt::ShiftModifier), Square(starts.last()));
        Drive().Key(Qt::Key_Tab);
        QVERIFY(!OnGrid(Drive().Focus()));
        QCOMPARE(TabIntoGrid(), Square(starts[0]));
        // Letters typed with no word chosen still do nothing.
        Drive().Type("a");
        QVERIFY(Events().isEmpty());
    }

    void typingAWordCompletesIt()
    {
        const CrossPuzzle p = Open(kWords, 1);
        const CrossWord& word = p.placed[1];
        const QVector<Cell> cells = Cells(word);

        // No word is chosen yet, so this key is ignored and the click's ding is the only event.
        Drive().Type("b"); // no word chosen yet: keys are ignored
        Click(cells[0]);
        QCOMPARE(Events(), QStringList{"sound xding.wav nowait"});
        QCOMPARE(Text(cells[0]), QStringLiteral("?"));
        QCOMPARE(Colour(cells[0]), kLightRed);

        // A key that is not a letter beeps and moves nothing.
        Drive().Type("5");
        QCOMPARE(Events(), QStringList{"beep"});
        Drive().Type(word.text.left(word.length - 1).toLower());
        // One ding for each letter. The cursor ends on the last square, and the first square has
        // turned white.
        QCOMPARE(Events(), QStringList(word.length - 1, "sound xding.wav nowait"));
        QCOMPARE(Colour(cells[0]), kWhite);
        QCOMPARE(Text(cells.last()), QStringLiteral("?"));

        // The last letter completes the word: a ding and then the tada.
        Drive().Type(word.text.right(1).toLower());
        QCOMPARE(Events(), (QStringList{"sound xding.wav nowait", "sound xtada.wav wait"}));
        QCOMPARE(Texts(word), word.text);
        QCOMPARE(Colour(cells.last()), kWhite);
        QCOMPARE(Background(Drive().Find<QLabel>(Entry(p, 1))), kLightRed);
        // Done words answer their first square with an uh-oh.
        Click(cells[0]);
        QCOMPARE(Events(), QStringList{"sound xuhoh.wav wait"});
        Drive().Type("x");
        QVERIFY(Events().isEmpty());
    }

    void aWordWhoseLettersAreAllKnownCompletesOnItsFirstSquare()
    {
        // A one-letter word always lies on a letter of another word.
        const QStringList words{"cat", "a"};
        const std::uint32_t seed = SeedWhere(words, [](const CrossPuzzle& p) { return p.placedCount == 2; });
        QVERIFY(seed);
        const CrossPuzzle p = Open(words, seed);
        // Placement order depends on the seed, so the test finds which slot holds cat. 3 - cat is
        // the other one.
        const int cat = p.placed[1].text == "CAT" ? 1 : 2;
        const int a = 3 - cat;

        Reveal(p, cat);
        QCOMPARE(Events(), QStringList{"sound xchimes.wav wait"});
        QCOMPARE(Texts(p.placed[cat]), QStringLiteral("CAT"));
        // Every letter of "a" is already known, so choosing it completes it at once.
        Click(Cells(p.placed[a])[0]);
        QCOMPARE(Events(), (QStringList{"sound xding.wav nowait", "sound xtada.wav wait"}));
        QCOMPARE(Background(Drive().Find<QLabel>(Entry(p, a))), kLightRed);

        // That was the last word: the puzzle is over and stays on screen.
        QCOMPARE(Drive().Text("cmdExit"), QStringLiteral("&Exit"));
        QVERIFY(Drive().Enabled("cmdNew"));
        QVERIFY(!Drive().WindowGone());
        QCOMPARE(Texts(p.placed[cat]), QStringLiteral("CAT"));
    }

    void backspaceTakesBackOnlyTypedLetters()
    {
        // On the first square: a beep.
        {
            // Each block opens a fresh window with its own seed.
            const CrossPuzzle p = Open(kWords, 1);
            Click(Cells(p.placed[1])[0]);
            Events();
            Backspace();
            // The cursor is on the first square, so there is nothing to take back.
            QCOMPARE(Events(), QStringList{"beep"});
            QCOMPARE(Text(Cells(p.placed[1])[0]), QStringLiteral("?"));
        }
        // Only known letters before the cursor: nothing happens.
        {
            // k == 0 means word b's first letter lies on word a.
            auto firstKnown = [](const Crossing& c) { return c.k == 0; };
            const std::uint32_t seed = SeedWhere(kWords, [&](const CrossPuzzle& p) {
                return FindCrossing(p, firstKnown).has_value();
            });
            QVERIFY(seed);
            const CrossPuzzle p = Open(kWords, seed);
            const Crossing c = *FindCrossing(p, firstKnown);
            const QVector<Cell> cells = Cells(p.placed[c.b]);
            Reveal(p, c.a);
            // The first square is already filled, so the cursor starts on the second.
            Click(cells[0]);
            QCOMPARE(Text(cells[0]), p.placed[c.b].text.left(1));
            QCOMPARE(Text(cells[1]), QStringLiteral("?"));
            Events();
            Backspace();
            // The only square behind the cursor holds a revealed letter, so backspace does
            // nothing, not even a beep.
            QVERIFY(Events().isEmpty());
            QCOMPARE(Text(cells[0]), p.placed[c.b].text.left(1));
            QCOMPARE(Text(cells[1]), QStringLiteral("?"));
        }
        // A known letter in the middle: the cursor steps back over it.
        {
            // Every word here has three letters: letter 1 is the middle one.
            auto middleKnown = [](const Crossing& c) { return c.k == 1; };
            const std::uint32_t seed = SeedWhere(kWords, [&](const CrossPuzzle& p) {
                return FindCrossing(p, middleKnown).has_value();
            });
            QVERIFY(seed);
            const CrossPuzzle p = Open(kWords, seed);
            const Crossing c = *FindCrossing(p, middleKnown);
            const CrossWord& b = p.placed[c.b];
            const QVector<Cell> cells = Cells(b);
            Reveal(p, c.a);
            Click(cells[0]);
            // The cursor skips the known middle letter and lands on the third square.
            Drive().Type(b.text.left(1));
            QCOMPARE(Text(cells[2]), QStringLiteral("?")); // the known letter was skipped
            Events();
            // Backspace goes back over the known middle square to the typed first letter. It
            // clears that letter and leaves the middle square as it was.
            Backspace();
            QCOMPARE(Events(), QStringList{"sound xding.wav nowait"});
            QCOMPARE(Text(cells[2]), QStringLiteral(" "));
            QCOMPARE(Text(cells[1]), b.text.mid(1, 1));
            QCOMPARE(Colour(cells[1]), kWhite);
            QCOMPARE(Text(cells[0]), QStringLiteral("?"));
            // Typed again, the word is right.
            Drive().Type(b.text.left(1) + b.text.mid(2));
            QCOMPARE(Events().last(), QStringLiteral("sound xtada.wav wait"));
        }
    }

    void aWrongWordErasesOnlyTheLettersTyped()
    {
        auto any = [](const Crossing&) { return true; };
        const CrossPuzzle p = Open(kWords, 1);
        const std::optional<Crossing> c = FindCrossing(p, any);
        QVERIFY(c);
        const CrossWord& b = p.placed[c->b];
        const QVector<Cell> cells = Cells(b);
        Reveal(p, c->a);
        Click(cells[0]);
        Events();
        // One wrong letter for each square left to fill: the crossing square is already known.
        Drive().Type(QString(b.length - 1, u'q'));
        QCOMPARE(Events().last(), QStringLiteral("sound xuhoh.wav wait"));
        for (int k = 0; k < b.length; ++k)
            QCOMPARE(Text(cells[k]), k == c->k ? b.text.mid(k, 1) : QStringLiteral(" "));
        // The word must be chosen again before typing counts.
        Drive().Type("q");
        QVERIFY(Events().isEmpty());
    }

    void revealingAWordWhileTypingAnotherErasesTheTyping()
    {
        const CrossPuzzle p = Open(kWords, 1);
        const QVector<Cell> first = Cells(p.placed[1]);
        Click(first[0]);
        Drive().Type(p.placed[1].text.left(1));
        Events();
        // Word 2 may cross word 1, so the check below only asks that no cursor mark is left on
        // word 1, not that all its squares are blank.
        Reveal(p, 2);
        QCOMPARE(Events(), QStringList{"sound xchimes.wav wait"});
        QCOMPARE(Texts(p.placed[2]), p.placed[2].text);
        for (const Cell& cell : first)
            QVERIFY(Text(cell) != "?");
        Drive().Type("c");
        QVERIFY(Events().isEmpty());
    }

    void stopWhileAWordIsActiveErasesItsMarks()
    {
        const CrossPuzzle p = Open(kWords, 1);
        const QVector<Cell> cells = Cells(p.placed[1]);
        Click(cells[0]);
        Drive().Type(p.placed[1].text.left(1));
        // Stop while typing clears the typed letters and the marked colours.
        Drive().Click("cmdExit");
        for (const Cell& cell : cells) {
            QCOMPARE(Text(cell), QStringLiteral(" "));
            QCOMPARE(Colour(cell), kWhite);
        }
        QCOMPARE(Drive().Text("cmdExit"), QStringLiteral("&Exit"));
        QVERIFY(Drive().Enabled("cmdNew"));
        // Focus moves to New, ready for the next puzzle.
        QCOMPARE(Drive().Focus(), QStringLiteral("cmdNew"));
        // Idle: squares and keys are ignored.
        Events();
        Click(cells[0]);
        Drive().Type("a");
        QVERIFY(Events().isEmpty());
    }

    void afterStopTheListStillRevealsAndTheLastRevealCloses()
    {
        // Two placed words, so revealing both ends the puzzle.
        const QStringList words{"cat", "tea"};
        const std::uint32_t seed = SeedWhere(words, [](const CrossPuzzle& p) { return p.placedCount == 2; });
        QVERIFY(seed);
        const CrossPuzzle p = Open(words, seed);
        // Counts `ended` so the test can tell when closing starts.
        QSignalSpy ended(f->Window(), &ActivityWindow::ended);
        Drive().Click("cmdExit");

        Reveal(p, 1);
        QCOMPARE(Events(), QStringList{"sound xchimes.wav wait"});
        QCOMPARE(Texts(p.placed[1]), p.placed[1].text);
        // A word already revealed does not play again.
        Reveal(p, 1);
        QVERIFY(Events().isEmpty());
        QCOMPARE(ended.count(), 0);

        // Revealing the last hidden word after Stop emits `ended` once and closes the window.
        Reveal(p, 2);
        QCOMPARE(Events(), QStringList{"sound xchimes.wav wait"});
        QCOMPARE(ended.count(), 1);
        // The window goes through deleteLater, so deferred deletes are run before checking that it
        // is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(Drive().WindowGone());
    }

    void newBuildsAnotherPuzzleOnTheSameSquares()
    {
        Open(kWords, 7);
        QLabel* corner = &Drive().Find<QLabel>(Square({1, 1}));
        Drive().Click("cmdExit");
        Drive().Click("cmdNew");
        QCOMPARE(Drive().Text("cmdExit"), QStringLiteral("&Stop"));
        QVERIFY(!Drive().Enabled("cmdNew"));

        // New draws from the same generator the window used, so the twin builds the opening puzzle
        // and throws it away, and the second build is the new puzzle.
        MtRandom twin(7);
        BuildFullestCrossPuzzle(twin, kWords);
        const CrossPuzzle second = BuildFullestCrossPuzzle(twin, kWords);
        for (int row = 1; row <= 16; ++row)
            for (int col = 1; col <= 16; ++col)
                QCOMPARE(Drive().Visible(Square({row, col})), second.cellState[row][col] != kCrossOutside);
        QCOMPARE(Drive().Text(ArrayName("lblWord", 16)), second.placed[second.clueOrder[1]].text);
        // New reuses the existing squares: the same label stays at (1,1), and there are still 16 ×
        // 16 letter labels.
        QCOMPARE(&Drive().Find<QLabel>(Square({1, 1})), corner);
        QCOMPARE(f->Window()->findChildren<ClickLabel*>(QRegularExpression("^lblLetter")).size(), 256);
    }

    void aListWithNoWordThatFitsSaysSoAndGoesBackToTheMenu()
    {
        // A 21-letter word cannot fit on a grid 16 squares wide.
        f->SetList({"incomprehensibilities"}); // 21 letters: the grid has 16 a line
        frmMenu menu(f->state, f->platform, MakeActivityTable());
        menu.show();
        Drive().Attach(&menu);
        // Watches from before the click, because a window shown and deleted during the click would
        // otherwise go unseen.
        ShowWatch watch("frmCross");
        Drive().Click(ArrayName("cmdChoice", 9));

        QCOMPARE(Events(), (QStringList{"randomize", "msgbox \"Cross Words\" info ok -> ok"}));
        QCOMPARE(f->fake.dialogs.texts.last(),
                 QStringLiteral("None of the words in this list fit in the puzzle: "
                                "a word can have at most 16 letters."));
        // The message comes before any window is shown, and the menu stays on screen.
        QVERIFY(!watch.shown);
        QVERIFY(menu.isVisible());
        // Runs deferred deletes so a window scheduled for deletion is gone before the top-level
        // widgets are checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY2(w->objectName() != "frmCross", "the Cross Words window is left behind");

        // Words that fit are played as ever, the long one left out.
        const QStringList words{"incomprehensibilities", "cat"};
        // The long word is left out and cat is played alone, so only the first list entry is
        // visible.
        f->SetList(words);
        Drive().Click(ArrayName("cmdChoice", 9));
        QCOMPARE(Events(), QStringList{"randomize"});
        QVERIFY(watch.shown);
        QVERIFY(!menu.isVisible());
        QWidget* cross = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "frmCross")
                cross = w;
        QVERIFY(cross);
        Drive().Attach(cross);
        QVERIFY(Drive().Visible(ArrayName("lblWord", 16)));
        QCOMPARE(Drive().Text(ArrayName("lblWord", 16)), QStringLiteral("CAT"));
        QVERIFY(!Drive().Visible(ArrayName("lblWord", 17)));
        delete cross;
    }

    void printsTheBlankShapeAndTheWordsInColumnsOfFive()
    {
        // Six or more words so the printed list spills into a second column.
        const std::uint32_t seed = SeedWhere(kWords, [](const CrossPuzzle& p) { return p.placedCount >= 6; });
        QVERIFY(seed);
        const CrossPuzzle p = Open(kWords, seed);
        // A word solved on screen is still printed blank.
        Reveal(p, 1);
        Events();

        Drive().Click("cmdPrint");
        QCOMPARE(f->fake.dialogs.texts.last(), QStringLiteral("Make sure printer is on-line and ready."));
        QStringList expected{
            "msgbox \"Print Puzzle\" info okcancel -> ok",
            "printer begin Lexaroo Cross Words G2LIST3",
            "printer font Courier New 12",
            "printer at 100 100",
            "printer text \"Lexaroo 5.0 spelling puzzles - by the Lexaroo team - 2026\"",
            "printer at 100 133",
            "printer text \"List: G2LIST3\"",
            "printer at 100 167",
            "printer text \"Cross Words Puzzle:\"",
            "printer box 100 200 728 828 fill 192,192,192",
        };
        for (int row = 1; row <= 16; ++row) {
            for (int col = 1; col <= 16; ++col) {
                // Only squares covered by a word are printed, each with a white fill and then an
                // outline.
                if (p.cellState[row][col] == kCrossOutside)
                    continue;
                // Column c spans 72+38c to 110+38c, so column 1 is 110 to 148. Rows work the same
                // way from 172: row 1 is 210 to 248.
                const QString corners = QStringLiteral("%1 %2 %3 %4")
                                            .arg(72 + col * 38).arg(172 + row * 38)
                                            .arg(110 + col * 38).arg(210 + row * 38);
                expected << "printer box " + corners + " fill 255,255,255"
                         << "printer box " + corners + " outline";
            }
        }
        expected << "printer at 100 850" << "printer text \"Words in Puzzle:\"" << "printer text \"\"";
        const double line = f->fake.printer.LineHeight();
        // The heading and the blank line below it each take one line, so the first word sits two
        // lines below 850.
        const double top = 850 + 2 * line;
        for (int s = 1; s <= p.placedCount; ++s) {
            // Five words to a column, columns 200 apart: word 7 gives column 1 and place 1, so it
            // is printed at x 300, one line below the top.
            const int column = (s - 1) / 5, inColumn = (s - 1) % 5;
            expected << QStringLiteral("printer at %1 %2").arg(100 + 200 * column).arg(Num(top + inColumn * line))
                     << QStringLiteral("printer text \"%1\"").arg(p.placed[p.clueOrder[s]].text);
        }
        expected << "printer end";
        QCOMPARE(Events(), expected);
    }

    void printCancelledOrFailingLeavesThePuzzlePlayable()
    {
        const CrossPuzzle p = Open(kWords, 1);
        // A cancelled prompt stops before the printer is started.
        f->fake.dialogs.answers = {MsgAnswer::Cancel};
        Drive().Click("cmdPrint");
        QCOMPARE(Events(), QStringList{"msgbox \"Print Puzzle\" info okcancel -> cancel"});

        // The printer fails when it starts, and its message is shown in a warning box.
        f->fake.printer.failBegin = QStringLiteral("The printer could not be started.");
        Drive().Click("cmdPrint");
        QCOMPARE(Events(), (QStringList{"msgbox \"Print Puzzle\" info okcancel -> ok",
                                        "printer begin Lexaroo Cross Words G2LIST3",
                                        "msgbox \"Print Puzzle\" exclamation ok -> ok"}));
        QCOMPARE(f->fake.dialogs.texts.last(), QStringLiteral("The printer could not be started."));

        // After both outcomes a click on a square still chooses a word.
        Click(Cells(p.placed[1])[0]);
        QCOMPARE(Events(), QStringList{"sound xding.wav nowait"});
    }
};

// Creates the application and runs each private slot as a test. The .moc include is needed because
// a Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(CrossTest)
#include "CrossTest.moc"
