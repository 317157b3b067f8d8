/*
 * Shows a parent which child is practising and lets them choose, add, rename or remove one. It
 * also shows how each word of the current list stands, with recent attempt marks, beside the score
 * chart. BuildControls makes every control once. FillChildren fills the combo from the progress
 * folder plus the current child, and ShowChild reopens that child's store only when its file
 * exists, works out words_ and scores_, and redraws the rows and the chart. Each child button
 * changes files in the folder, keeps the new choice in the options with KeepCurrentChild, and then
 * runs FillChildren and ShowChild again. Print reuses words_ and scores_ exactly as last shown.
 */
#include "frmProgress.h"

#include "Options.h"
#include "Printing.h"
#include "ScoreChart.h"
#include "UiKit.h"
#include "WordList.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <algorithm>

namespace lexaroo {

namespace {

// Window width and height in twips, handed to SetUpWindow.
constexpr int kWidth = 9360;
constexpr int kHeight = 6240;
// The word rows inside their scrolling box, in twips.
constexpr int kRowHeight = 330;
// Column positions inside one word row, in twips. The marks column ends at 2880 + 1200 = 4080, and
// each row is made 60 + 2880 + 1200 = 4140 twips wide.
constexpr int kWordLeft = 60, kWordWidth = 1500;
constexpr int kStatusLeft = 1620, kStatusWidth = 1260;
constexpr int kMarksLeft = 2880, kMarksWidth = 1200;

QColor ToColor(const Rgb& c) { return QColor(c.r, c.g, c.b); }

// A word's latest attempts as coloured squares, oldest on the left.
class AttemptMarks : public QWidget {
public:
    AttemptMarks(QVector<AttemptMark> marks, QWidget* parent)
        : QWidget(parent), marks_(std::move(marks))
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // As large as the row allows, all of them always in view.
        const int step = std::min(height() - 4, (width() - 2) / kMarksShown);
        const int side = step - 4;
        for (int k = 0; k < marks_.size(); ++k) {
            // Squares start 2 pixels in from the left and are centred vertically in the row.
            const QRectF box(2 + k * step, (height() - side) / 2, side, side);
            painter.setPen(QPen(QColor(60, 60, 60), 1));
            painter.setBrush(ToColor(MarkColour(marks_[k])));
            painter.drawRoundedRect(box, 2, 2);
        }
    }

private:
    QVector<AttemptMark> marks_;
};

// Learned words are drawn in green and words needing practice in red; Learning and New words fall
// through to black.
QColor StatusColour(WordStatus status)
{
    switch (status) {
    case WordStatus::Learned: return QColor(0, 110, 0);
    case WordStatus::NeedsPractice: return QColor(170, 0, 0);
    case WordStatus::Learning:
    case WordStatus::New: break;
    }
    return QColor(0, 0, 0);
}

// Returns an HTML span holding a filled square in the mark's colour, used in the rich-text key
// under the word rows.
QString ColourSwatch(AttemptMark mark)
{
    return QStringLiteral("<span style=\"color:%1\">&#9632;</span>")
        .arg(ToColor(MarkColour(mark)).name());
}

} // namespace

// today_ is fixed when the window opens, so the chart, the score window and the printed page all
// use that same day.
frmProgress::frmProgress(GameState& state, Platform& platform, const ActivityInfo& info,
                         QWidget* parent)
    : ActivityWindow(state, platform, info, parent), today_(QDate::currentDate())
{
    setObjectName(QStringLiteral("frmProgress"));
    setWindowTitle(info.title);
    SetUpWindow(this, kWidth, kHeight, QBColor(7));
    setFont(DesignFont(QStringLiteral("MS Sans Serif"), 8, true));
    BuildControls();
    // FillChildren selects the child without triggering ChildChosen (filling_ is set), so
    // ShowChild is called here once, explicitly.
    FillChildren();
    ShowChild();
}

frmProgress::~frmProgress() = default;

void frmProgress::BuildControls()
{
    // Made in the order Tab goes through them.
    cboChild_ = new QComboBox(this);
    cboChild_->setObjectName(QStringLiteral("cboChild"));
    cboChild_->setFont(DesignFont(QStringLiteral("Arial"), 9.75));
    cboChild_->setAccessibleName(QStringLiteral("Child"));
    // The drop-down list is a control of its own to a screen reader.
    cboChild_->view()->setAccessibleName(QStringLiteral("Children"));
    PlaceTwips(cboChild_, 720, 120, 2520, 375);
    auto* lblChild = MakeLabel(this, QStringLiteral("lblChild"), QStringLiteral("&Child:"), 120,
                               150, 600, 315);
    lblChild->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblChild->setBuddy(cboChild_);
    const auto button = [this](const char* name, const QString& caption, const QString& spoken,
                               int left, int top, int width, int height) {
        auto* b = MakeBoldButton(this, QString::fromLatin1(name), caption, left, top, width,
                                 height, 8);
        b->setAccessibleName(spoken);
        b->setAutoDefault(false);
        return b;
    };
    auto* cmdNew = button("cmdNew", QStringLiteral("&New..."), QStringLiteral("New child"), 3360,
                          120, 1095, 375);
    auto* cmdRename = button("cmdRename", QStringLiteral("&Rename..."),
                             QStringLiteral("Rename child"), 4575, 120, 1095, 375);
    cmdRemove_ = button("cmdRemove", QStringLiteral("Re&move"), QStringLiteral("Remove child"),
                        5790, 120, 1095, 375);

    lblList_ = MakeLabel(this, QStringLiteral("lblList"), QString(), 120, 600, 4320, 315);
    lblList_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblList_->setFont(DesignFont(QStringLiteral("Arial"), 9.75, true));
    const QFont headFont = DesignFont(QStringLiteral("MS Sans Serif"), 8, true);
    // Column headings sit 120 twips in, the scroll area's left edge, so they line up with the
    // columns of the rows inside it. The marks heading is 300 twips wider than its column.
    for (const auto& [name, text, left, width] :
         {std::tuple{"lblWordHead", "Word", kWordLeft, kWordWidth},
          std::tuple{"lblStatusHead", "Status", kStatusLeft, kStatusWidth},
          std::tuple{"lblMarksHead", "Last 5, oldest first", kMarksLeft, kMarksWidth + 300}}) {
        auto* head = MakeLabel(this, QString::fromLatin1(name), QString::fromLatin1(text),
                               120 + left, 930, width, 255);
        head->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        head->setFont(headFont);
    }
    scrWords_ = new QScrollArea(this);
    scrWords_->setObjectName(QStringLiteral("scrWords"));
    scrWords_->setAccessibleName(QStringLiteral("Words of the list"));
    scrWords_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrWords_->setStyleSheet(QStringLiteral("QScrollArea { background: white; }"));
    PlaceTwips(scrWords_, 120, 1200, 4320, 3720);

    auto* lblKey = MakeLabel(this, QStringLiteral("lblMarksKey"),
                             ColourSwatch(AttemptMark::Clean) + QStringLiteral(" made, no penalty &nbsp; ")
                                 + ColourSwatch(AttemptMark::WithPenalties)
                                 + QStringLiteral(" made with penalties &nbsp; ")
                                 + ColourSwatch(AttemptMark::Missed) + QStringLiteral(" missed"),
                             120, 4980, 4320, 300);
    lblKey->setTextFormat(Qt::RichText);
    lblKey->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblKey->setFont(DesignFont(QStringLiteral("Arial"), 8.25));

    chart_ = new ScoreChart(this);
    chart_->setObjectName(QStringLiteral("picChart"));
    PlaceTwips(chart_, 4560, 600, 4680, 4800);

    cmdPractise_ = button("cmdPractise", QStringLiteral("Practise These &Words"),
                          QStringLiteral("Practise These Words"), 120, 5580, 2880, 495);
    cmdPractise_->setToolTip(QStringLiteral("Make the words that need practice the word list"));
    auto* cmdHelp = button("cmdHelp", QStringLiteral("&Help"), QStringLiteral("Help"), 5715, 5580,
                           1095, 495);
    auto* cmdPrint = button("cmdPrint", QStringLiteral("&Print"), QStringLiteral("Print"), 6930,
                            5580, 1095, 495);
    auto* cmdExit = button("cmdExit", QStringLiteral("E&xit"), QStringLiteral("Exit"), 8145, 5580,
                           1095, 495);

    // currentIndexChanged also fires while FillChildren clears and refills the combo; ChildChosen
    // ignores those calls through filling_.
    connect(cboChild_, &QComboBox::currentIndexChanged, this, &frmProgress::ChildChosen);
    connect(cmdNew, &QPushButton::clicked, this, &frmProgress::cmdNewClick);
    connect(cmdRename, &QPushButton::clicked, this, &frmProgress::cmdRenameClick);
    connect(cmdRemove_, &QPushButton::clicked, this, &frmProgress::cmdRemoveClick);
    connect(cmdPractise_, &QPushButton::clicked, this, &frmProgress::cmdPractiseClick);
    connect(cmdHelp, &QPushButton::clicked, this, [this] { ShowHelp(); });
    connect(cmdPrint, &QPushButton::clicked, this, &frmProgress::cmdPrintClick);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

QString frmProgress::Folder() const { return ProgressFolder(state_); }

QString frmProgress::CurrentChild() const
{
    // A blank or whitespace-only saved choice falls back to kFirstChild, so there is always a
    // current child.
    const QString chosen = state_.options.progressChild.trimmed();
    return chosen.isEmpty() ? kFirstChild : chosen;
}

bool frmProgress::HasFile(const QString& child) const
{
    // The match ignores case, so a child named "anna" finds a file listed as "Anna".
    return Children(Folder()).contains(child, Qt::CaseInsensitive);
}

QStringList frmProgress::ListWords() const
{
    QStringList words;
    // Words is read from index 1 up to WordCount, and blank entries are left out.
    for (int i = 1; i <= state_.WordCount; ++i)
        if (!state_.Words[i].isEmpty())
            words << state_.Words[i];
    return words;
}

void frmProgress::FillChildren()
{
    // The child practising is offered even before it has a file of its own
    // (the first games go to "Child").
    QStringList children = Children(Folder());
    const QString current = CurrentChild();
    // The current child is added even without a file, then the list is re-sorted. indexOf compares
    // case exactly, and when it finds nothing the first entry is selected.
    if (!children.contains(current, Qt::CaseInsensitive)) {
        children << current;
        children.sort(Qt::CaseInsensitive);
    }
    filling_ = true;
    cboChild_->clear();
    cboChild_->addItems(children);
    const int at = children.indexOf(current);
    cboChild_->setCurrentIndex(at >= 0 ? at : 0);
    filling_ = false;
}

void frmProgress::ChildChosen(int index)
{
    // An index of -1 comes from the combo being emptied; there is no child to show then.
    if (filling_ || index < 0)
        return;
    KeepCurrentChild(cboChild_->itemText(index));
    ShowChild();
}

void frmProgress::KeepCurrentChild(const QString& child)
{
    // An unchanged choice writes nothing. The comparison is exact, so a change of case alone is
    // still written.
    if (state_.options.progressChild == child)
        return;
    state_.options.progressChild = child;
    QString error;
    // A failed write only warns: the choice in memory stays for the rest of the session.
    if (!WriteOptions(state_, state_.options, &error))
        platform_.dialogs.MsgBox(QStringLiteral("%1 will practise until Lexaroo ends, but this "
                                                "choice could not be kept for next time.\n\n")
                                         .arg(child)
                                     + error,
                                 Info().title, MsgIcon::Exclamation);
}

void frmProgress::ShowChild()
{
    // The store is dropped first, so a child without a file, or whose file fails to open, is shown
    // with a null store.
    store_.reset();
    const QString child = CurrentChild();
    // A child without a file has no history yet; looking must not make one.
    if (HasFile(child)) {
        QString error, movedAside;
        store_ = ProgressStore::Open(Folder(), child, &error, &movedAside);
        if (!movedAside.isEmpty())
            platform_.dialogs.MsgBox(movedAside, Info().title, MsgIcon::Information);
        if (!store_ && !error.isEmpty())
            platform_.dialogs.MsgBox(error, Info().title, MsgIcon::Exclamation);
    }
    // store_.get() is null when the child has no file or the open failed, and ListWords gives the
    // list's non-blank words.
    words_ = ListProgress(store_.get(), ListWords());
    // Only the scores from ChartStart(today_) to today_ are read, which is the range ScoreChart
    // expects.
    scores_ = store_ ? store_->DailyScores(ChartStart(today_), today_) : QVector<DailyScore>();
    ShowWords();
    chart_->Show(scores_, today_);
    // This is checked again after the open above, rather than reusing the earlier result.
    cmdRemove_->setEnabled(HasFile(child));
}

void frmProgress::ShowWords()
{
    lblList_->setText(QStringLiteral("List: ") + state_.ListName);
    // Every call builds a fresh container of rows; the one shown before is freed when the scroll
    // area hands it back below.
    auto* rows = new QWidget;
    rows->setObjectName(QStringLiteral("fraWords"));
    rows->setStyleSheet(QStringLiteral("#fraWords { background: white; }"));
    const QFont wordFont = ReadingFont(state_, QStringLiteral("Arial"), 11);
    const QFont statusFont = DesignFont(QStringLiteral("Arial"), 9);
    for (int i = 0; i < words_.size(); ++i) {
        const WordProgress& w = words_[i];
        const int index = i + 1;
        auto* row = new QWidget(rows);
        row->setObjectName(ArrayName(QStringLiteral("rowWord"), index));
        row->setAccessibleName(SpokenProgress(w));
        PlaceTwips(row, 0, i * kRowHeight, kWordLeft + kMarksLeft + kMarksWidth, kRowHeight);
        auto* word = MakeLabel(row, ArrayName(QStringLiteral("lblWord"), index), w.word, kWordLeft,
                               0, kWordWidth, kRowHeight);
        word->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        word->setFont(wordFont);
        FitTextToWidth(word);
        auto* status = MakeLabel(row, ArrayName(QStringLiteral("lblStatus"), index),
                                 StatusName(w.status), kStatusLeft, 0, kStatusWidth, kRowHeight);
        status->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        status->setFont(statusFont);
        QPalette ink = status->palette();
        ink.setColor(QPalette::WindowText, StatusColour(w.status));
        status->setPalette(ink);
        auto* marks = new AttemptMarks(w.marks, row);
        marks->setObjectName(ArrayName(QStringLiteral("picMarks"), index));
        PlaceTwips(marks, kMarksLeft, 0, kMarksWidth, kRowHeight);
    }
    // The height is at least one row, leaving room for the empty-list message; for example, 12
    // words give 12 × 330 = 3960 twips.
    rows->setFixedSize(Twips(kWordLeft + kMarksLeft + kMarksWidth),
                       Twips(std::max<int>(1, words_.size()) * kRowHeight));
    if (words_.isEmpty()) {
        auto* none = MakeLabel(rows, QStringLiteral("lblNoWords"),
                               QStringLiteral("The word list is empty."), kWordLeft, 0,
                               kMarksLeft + kMarksWidth, kRowHeight);
        none->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    // takeWidget hands the old container back to the caller, so it has to be deleted here or it
    // would never be freed.
    delete scrWords_->takeWidget();
    scrWords_->setWidget(rows);
    // The button is enabled only when some word in words_ needs practice.
    cmdPractise_->setEnabled(!WordsNeedingPractice(words_).isEmpty());
}

void frmProgress::cmdNewClick()
{
    const std::optional<QString> typed =
        platform_.dialogs.InputText(QStringLiteral("Name of the child:"), QStringLiteral("New Child"),
                                    QString());
    // An empty optional means the dialog was cancelled.
    if (!typed)
        return;
    const QString name = typed->trimmed();
    QString error;
    // On failure AddChild's error text is shown as it comes, and neither the choice nor the combo
    // changes.
    if (!AddChild(Folder(), name, &error)) {
        platform_.dialogs.MsgBox(error, QStringLiteral("New Child"), MsgIcon::Exclamation);
        return;
    }
    // The new child becomes current before the refill, so FillChildren selects it.
    KeepCurrentChild(name);
    FillChildren();
    ShowChild();
}

void frmProgress::cmdRenameClick()
{
    const QString from = CurrentChild();
    const QString title = QStringLiteral("Rename Child");
    const std::optional<QString> typed = platform_.dialogs.InputText(
        QStringLiteral("New name for %1:").arg(from), title, from);
    if (!typed)
        return;
    const QString to = typed->trimmed();
    // The check is exact, so renaming only the case of a name still goes ahead.
    if (to == from)
        return;
    // A child with no history yet has no file to rename: the new name gets
    // one.
    QString error;
    // The store is released before the file is renamed, so this window does not hold it open
    // during the rename.
    store_.reset();
    const bool done = HasFile(from) ? RenameChild(Folder(), from, to, &error)
                                    : AddChild(Folder(), to, &error);
    if (!done)
        platform_.dialogs.MsgBox(error, title, MsgIcon::Exclamation);
    else
        KeepCurrentChild(to);
    // The refill and redisplay run whether or not the rename worked, which also reopens the store
    // released above.
    FillChildren();
    ShowChild();
}

void frmProgress::cmdRemoveClick()
{
    const QString child = CurrentChild();
    const QString title = QStringLiteral("Remove Child");
    const QString question =
        QStringLiteral("Remove %1 and all of %1's progress?\n\nThis cannot be undone.").arg(child);
    // The dialog defaults to No, so anything other than an explicit Yes keeps the child.
    if (platform_.dialogs.MsgBox(question, title, MsgIcon::Question, MsgButtons::YesNo,
                                 MsgAnswer::No)
        != MsgAnswer::Yes)
        return;
    store_.reset();
    QString error;
    if (!RemoveChild(Folder(), child, &error)) {
        platform_.dialogs.MsgBox(error, title, MsgIcon::Exclamation);
        // The store was released above, so it is reopened even though nothing was removed.
        ShowChild();
        return;
    }
    const QStringList left = Children(Folder());
    // The first child left becomes current; when none are left, kFirstChild is shown with no file.
    KeepCurrentChild(left.isEmpty() ? kFirstChild : left.first());
    FillChildren();
    ShowChild();
}

void frmProgress::cmdPractiseClick()
{
    const QStringList words = WordsNeedingPractice(words_);
    if (words.isEmpty())
        return;
    PractiseWords(state_, words);
    // The menu comes back with the new list's name in its caption, ready
    // to play.
    close();
}

void frmProgress::cmdPrintClick()
{
    // The page uses what is on screen, meaning words_ and scores_ from the last ShowChild, dated
    // today_.
    const ProgressPage page{CurrentChild(), today_, state_.ListName, words_, scores_};
    // The lambda holds page by reference, and page lives only until PrintPage returns.
    PrintPage(platform_, QStringLiteral("Print"), QStringLiteral("Progress of ") + page.child,
              [&page](Printer& printer) { PrintProgressPage(printer, page); });
}

bool frmProgress::PreviewKey(QKeyEvent* event)
{
    // Escape closes the window; returning false lets every other key go on as usual.
    if (event->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return false;
}

} // namespace lexaroo
