/*
 * Builds the modal results screen from the counts in GameState. LayOutResults turns the numbers of
 * right and missed words into the window height and the places of the boxes, headings, word cells
 * and buttons, and the constructor lays everything out from that. GridWords fills the two grids.
 * Practise These hands the same missed words to PractiseWords and then closes the window.
 */
#include "frmResults.h"

#include "Results.h"
#include "Looks.h"
#include "UiKit.h"
#include "WindowChrome.h"
#include "WordList.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace lexaroo {

namespace {
// Window width; the height comes from the layout.
constexpr int kWidth = 9375;
// The name history goes under before a profile is made: no one to greet.
const QString kUnnamedChild = QStringLiteral("Child");

// A bordered plate at x 240 and 8895 wide, which one grid of word cells sits on.
QFrame* MakeBox(QWidget* parent, const QString& name, int top, int height)
{
    auto* box = new QFrame(parent);
    box->setObjectName(name);
    LookPlate(box, QBColor(15), QBColor(0), 1, 10);
    PlaceTwips(box, 240, top, 8895, height);
    return box;
}

QLabel* MakeHeading(QWidget* parent, const QString& name, const QString& text, int top, int width,
                    int height)
{
    auto* label = MakeLabel(parent, name, text, 240, top, width, height);
    label->setFont(DesignFont(QStringLiteral("Arial"), 12, true));
    LookCaption(label);
    return label;
}
} // namespace

frmResults::frmResults(GameState& state, const QString& caption, QWidget* parent)
    : QDialog(parent), state_(state)
{
    setObjectName(QStringLiteral("frmResults"));
    setWindowTitle(caption);
    setModal(true);

    // Example: 10 words tried and 3 missed give 7 right and 3 wrong, and these two counts size the
    // two grids.
    const int right = state.WordsTried - state.WordsMissed;
    const int wrong = state.WordsMissed;
    const ResultsLayout layout = LayOutResults(right, wrong);
    SetUpWindow(this, kWidth, layout.windowHeight, QBColor(9));
    CentreWhenFirstShown(this);

    MakeHeading(this, QStringLiteral("Label1"),
                          ResultsSentence(state.WordsTried, state.WordCount, state.ScorePoints),
                          120, 8895, 495);
    MakeHeading(this, QStringLiteral("Label2"),
                QStringLiteral("Word(s) tried and/or spelled correctly:"), 600, 6015, 375);
    // In the room right of the first heading, so nothing else moves.
    const QString child = state.options.progressChild;
    // No greeting is shown before a profile is chosen or under the placeholder name.
    if (!child.isEmpty() && child != kUnnamedChild) {
        // MakeHeading makes it full width; it is then moved into the 2880-wide space on the right
        // and right-aligned. FitTextToWidth keeps a long name inside that space.
        auto* greeting = MakeHeading(this, QStringLiteral("lblChild"),
                                     QStringLiteral("Well done, %1!").arg(child), 630, 8895, 375);
        PlaceTwips(greeting, 6255, 630, 2880, 375);
        greeting->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        FitTextToWidth(greeting);
    }
    MakeBox(this, QStringLiteral("Shape1"), 1080, layout.shape1Height);
    MakeHeading(this, QStringLiteral("Label3"), QStringLiteral("Word(s) to study more:"),
                layout.label3Top, 4215, 375);
    MakeBox(this, QStringLiteral("Shape2"), layout.shape2Top, layout.shape2Height);

    // Each grid gets the words for its own count, and MakeCells leaves any cells beyond the last
    // word blank.
    MakeCells(QStringLiteral("lblRight"), layout.rightCells, GridWords(state, 1, right));
    MakeCells(QStringLiteral("lblWrong"), layout.wrongCells, GridWords(state, -1, wrong));

    auto* cmdOK = MakeBoldButton(this, QStringLiteral("cmdOK"), QStringLiteral("&OK"), 4200,
                                 layout.cmdOkTop, 972, 492);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    // Practise These appears only when there are missed words to practise.
    if (wrong > 0) {
        auto* cmdPractise = MakeBoldButton(this, QStringLiteral("cmdPractise"),
                                           QStringLiteral("&Practise These"), 5400,
                                           layout.cmdOkTop, 1935, 492);
        cmdPractise->setAccessibleName(QStringLiteral("Practise These"));
        cmdPractise->setAutoDefault(false);
        connect(cmdPractise, &QPushButton::clicked, this, &frmResults::PractiseClick);
    }
}

void frmResults::PractiseClick()
{
    const int wrong = state_.WordsMissed;
    // The same words as the lower grid, read again from the state when the button is pressed.
    PractiseWords(state_, GridWords(state_, -1, wrong));
    accept();
}

void frmResults::MakeCells(const QString& base, const QVector<QPoint>& cells,
                           const QStringList& words)
{
    const QFont font = DesignFont(QStringLiteral("Arial"), 9.75);
    for (int k = 0; k < cells.size(); ++k) {
        // Names count from 1, so the cells are base(1), base(2) and so on; a cell past the last
        // word gets empty text.
        auto* cell = MakeLabel(this, ArrayName(base, k + 1), k < words.size() ? words[k] : QString(),
                               cells[k].x(), cells[k].y(), 2175, 255);
        cell->setFont(font);
        LookTitle(cell, QBColor(0), QBColor(15));
        // Raised so each cell sits above the plate that was made before it.
        cell->raise();
    }
}

void ShowResults(GameState& state, const QString& title)
{
    // The caption is built from the game's title and the current list name.
    frmResults results(state, ResultsCaption(title, state.ListName));
    results.exec();
}

} // namespace lexaroo
