/*
 * Runs the list editor: a grid of word boxes numbered from 1 to kMaxWords, fifteen to a column,
 * beside six command buttons, each paired with a caption that can be clicked. Keys and mouse
 * events for the boxes pass through eventFilter, which uses FilterWordKey to decide what a key
 * does. Leaving a box trims its word and stores it in state_.Words. Every command goes through
 * Run, which first commits the box being typed in and compacts the list, so the command works on
 * what the screen shows. ListSaved is cleared by any text change made outside Load, and set only
 * after a list has been loaded or saved.
 */
#include "frmEdit.h"

#include "ClickLabel.h"
#include "EditorRules.h"
#include "Looks.h"
#include "UiKit.h"
#include "WordList.h"
#include "BuiltInList.h"
#include "ListFile.h"
#include "Printing.h"
#include "PronunciationFiles.h"
#include "SettingsFile.h"
#include "frmRec.h"
#include "optBuilt.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace lexaroo {

namespace {
// File filter used by both the open dialog and the save dialog.
const QString kListFilter = QStringLiteral("Word Lists (*.bsl)");

// One command's button object name, picture resource and caption. The order of kCommands must
// match the Command enum, because BuildControls casts the array index straight to Command.
struct CommandLook {
    const char* button;
    const char* picture;
    const char* label;
};
const CommandLook kCommands[6] = {
    {"cmdNew", ":/pictures/list-new.svg", "New List"},
    {"cmdOpen", ":/pictures/list-open.svg", "Open List"},
    {"cmdBuilt", ":/pictures/list-builtin.svg", "Built-In List"},
    {"cmdSave", ":/pictures/list-save.svg", "Save List"},
    {"cmdPrint", ":/pictures/list-print.svg", "Print List"},
    {"cmdRecord", ":/pictures/list-record.svg", "Record List"},
};

// Removes only U+0020 spaces from both ends, unlike QString::trimmed, which removes all
// whitespace. For example, "  cat " becomes "cat", and a box holding only spaces becomes empty
// because begin reaches end.
QString TrimSpaces(const QString& text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.mid(begin, end - begin);
}
} // namespace

frmEdit::frmEdit(GameState& state, Platform& platform, const ActivityInfo& info, QWidget* parent)
    : ActivityWindow(state, platform, info, parent)
{
    setObjectName(QStringLiteral("frmEdit"));
    SetUpWindow(this, 8355, 5685, QColor(255, 255, 128));
    // The controls must exist before Load writes the list into them.
    BuildControls();
    Load();
}

frmEdit::~frmEdit()
{
    // The boxes may lose the focus while they are being destroyed; by then
    // there is no list to write back to.
    for (int i = 1; i <= kMaxWords; ++i)
        txtWord_[i]->removeEventFilter(this);
}

void frmEdit::BuildControls()
{
    // The words are read in the reading letters; their numbers are not.
    const QFont boxFont = ReadingFont(state_, QStringLiteral("Arial"), 9.75);
    const QFont numberFont = DesignFont(QStringLiteral("Arial"), 9.75);
    // Boxes are numbered from 1, so txtWord_[0] stays null. Box i sits in the left column for i up
    // to 15 and in the right column after that. For box 17, top = 120 + 360 * (17 - 16) = 480, the
    // second row of the right column.
    for (int i = 1; i <= kMaxWords; ++i) {
        const bool left = i <= 15;
        const int top = 120 + 360 * (i - (left ? 1 : 16));
        auto* box = new QLineEdit(this);
        box->setObjectName(ArrayName(QStringLiteral("txtWord"), i));
        box->setAccessibleName(QStringLiteral("Word box %1").arg(i));
        box->setFont(boxFont);
        PlaceTwips(box, left ? 600 : 3360, top, 2175, 375);
        // Words come in through the keys only: no pasting or dropping of text
        // the list file could not hold.
        box->setContextMenuPolicy(Qt::NoContextMenu);
        box->setAcceptDrops(false);
        box->setAttribute(Qt::WA_InputMethodEnabled, false);
        box->installEventFilter(this);
        // Any text change marks the list unsaved unless Load is filling the boxes. Because the
        // setText calls made by ShowList and Compact also reach this handler, the commands that
        // load or save set ListSaved only after redrawing the boxes.
        connect(box, &QLineEdit::textChanged, this, [this] {
            if (EditorLoading_ == 0)
                state_.ListSaved = 0;
        });
        txtWord_[i] = box;

        // Label object names count from 0 (i - 1), while the boxes count from 1.
        auto* number = MakeLabel(this, ArrayName(QStringLiteral("lblIndex"), i - 1),
                                 QString::number(i), left ? 120 : 2895, top + 60, 375, 375);
        number->setFont(numberFont);
        number->setAlignment(Qt::AlignRight | Qt::AlignTop);
    }

    Frame1_ = new QGroupBox(QStringLiteral("Choices"), this);
    Frame1_->setObjectName(QStringLiteral("Frame1"));
    PlaceTwips(Frame1_, 5640, 120, 2535, 4455);
    Frame1_->setFont(DesignFont(QStringLiteral("Arial"), 12, true));
    LookPanel(Frame1_, QBColor(1), QBColor(14));

    const QFont labelFont = DesignFont(QStringLiteral("Arial"), 9.75, true);
    // k runs from 0 to 5 and is used directly as the Command value, so a button and its caption
    // run the same command.
    for (int k = 0; k < 6; ++k) {
        const CommandLook& look = kCommands[k];
        const QString caption = QString::fromLatin1(look.label);
        auto* button = MakePictureButton(Frame1_, QString::fromLatin1(look.button),
                                         QString::fromLatin1(look.picture), QString(), 240,
                                         420 + 660 * k, 555, 555);
        button->setToolTip(caption);
        button->setAccessibleName(caption);
        connect(button, &QPushButton::clicked, this, [this, k] { Run(static_cast<Command>(k)); });

        // The caption beside a button does what the button does.
        auto* label = MakeClickLabel(Frame1_, ArrayName(QStringLiteral("Label1"), k), caption, 900,
                                     540 + 660 * k, 1455, 315);
        label->setFont(labelFont);
        LookCaption(label);
        connect(label, &ClickLabel::clicked, this, [this, k] { Run(static_cast<Command>(k)); });
    }

    const HelpExitFrame choice = MakeHelpExitFrame(this, 5670, 4680, 2565, 855, 120, 240, 1320, 240);
    connect(choice.help, &QPushButton::clicked, this, [this] { ShowHelp(); });
    connect(choice.exit, &QPushButton::clicked, this, [this] { close(); });
}

// EditorLoading_ is raised while the boxes are filled, so the list is not marked unsaved. Slots
// past WordCount are also cleared in state_, so no stale word is shown or kept.
void frmEdit::Load()
{
    platform_.random.Randomize();
    EditorLoading_ = 1;
    SetCaption();
    for (int i = 1; i <= kMaxWords; ++i) {
        if (i > state_.WordCount)
            state_.Words[i].clear();
        SetBox(i, state_.Words[i]);
    }
    EditorLoading_ = 0;
}

// Returns the 1-based box number, or 0 when the object is not a word box. Callers use 0 as
// "false".
int frmEdit::BoxOf(QObject* object) const
{
    for (int i = 1; i <= kMaxWords; ++i)
        if (txtWord_[i] == object)
            return i;
    return 0;
}

// A focus-out event commits the word but is still passed on, so the box handles its own focus
// change. Of the mouse events, only middle-button presses and releases are swallowed.
bool frmEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (const int box = BoxOf(watched)) {
        switch (event->type()) {
        case QEvent::KeyPress:
            return WordKeyPressed(box, static_cast<QKeyEvent*>(event));
        case QEvent::FocusOut:
            LeaveBox(box);
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            // The middle button would paste the selection of another program.
            return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton;
        default:
            break;
        }
        return false;
    }
    return ActivityWindow::eventFilter(watched, event);
}

// Returns true to swallow the key. Insert and Edit return false, so the QLineEdit handles them
// itself.
bool frmEdit::WordKeyPressed(int box, QKeyEvent* key)
{
    QLineEdit* edit = txtWord_[box];
    switch (FilterWordKey(key->key(), key->modifiers(), key->text(), int(edit->text().size()),
                          int(edit->selectedText().size()))) {
    case WordKey::Insert:
    case WordKey::Edit:
        return false;
    case WordKey::NextBox:
        // Moves to the next box and wraps around: for box kMaxWords, kMaxWords % kMaxWords + 1
        // gives box 1.
        txtWord_[box % kMaxWords + 1]->setFocus(Qt::OtherFocusReason);
        return true;
    case WordKey::Refuse:
        return true;
    case WordKey::Beep:
        platform_.keyboard.Beep();
        return true;
    }
    return true;
}

// Writes the trimmed word into the box's own slot in state_.Words. WordCount is not changed here.
void frmEdit::LeaveBox(int box)
{
    const QString word = TrimSpaces(txtWord_[box]->text());
    SetBox(box, word);
    state_.Words[box] = word;
}

void frmEdit::CommitFocusedBox()
{
    // A label takes no focus, so a word being typed has not been left yet
    // when its command starts.
    if (const int box = BoxOf(focusWidget()))
        LeaveBox(box);
}

// Setting only text that differs keeps the cursor and selection in unchanged boxes, and avoids a
// textChanged signal that would clear ListSaved.
void frmEdit::SetBox(int box, const QString& text)
{
    if (txtWord_[box]->text() != text)
        txtWord_[box]->setText(text);
}

void frmEdit::SetCaption() { SetActivityCaption(); }

// CompactList rearranges state_, and then every box is redrawn from state_.Words so the screen
// follows the result.
void frmEdit::Compact()
{
    CompactList(state_);
    for (int i = 1; i <= kMaxWords; ++i)
        SetBox(i, state_.Words[i]);
}

// Boxes past WordCount are shown empty. The focus then goes to the first box.
void frmEdit::ShowList()
{
    for (int i = 1; i <= kMaxWords; ++i)
        SetBox(i, i <= state_.WordCount ? state_.Words[i] : QString());
    SetCaption();
    txtWord_[1]->setFocus(Qt::OtherFocusReason);
}

bool frmEdit::ConfirmDiscard(const QString& title)
{
    // An empty list or a saved list is replaced without asking. The question defaults to No, so
    // pressing Enter keeps the list.
    if (state_.WordCount == 0 || state_.ListSaved != 0)
        return true;
    return platform_.dialogs.MsgBox(DiscardQuestion(state_.ListName), title, MsgIcon::Question,
                                    MsgButtons::YesNo, MsgAnswer::No)
           == MsgAnswer::Yes;
}

void frmEdit::ReportError(const QString& error)
{
    platform_.dialogs.MsgBox(error, QStringLiteral("Error Detected"), MsgIcon::Exclamation);
}

void frmEdit::Run(Command command)
{
    // A command that starts while another is still running is ignored.
    if (busy_)
        return;
    busy_ = true;
    // Committing before compacting means the word still being typed takes part in the compaction
    // and the command.
    CommitFocusedBox();
    Compact();
    switch (command) {
    case NewList: DoNewList(); break;
    case OpenList: DoOpenList(); break;
    case BuiltInList: DoBuiltInList(); break;
    case SaveList: DoSaveList(); break;
    case PrintList: DoPrintList(); break;
    case RecordList: DoRecordList(); break;
    }
    busy_ = false;
}

void frmEdit::DoNewList()
{
    if (!ConfirmDiscard(QStringLiteral("Enter New List")))
        return;
    // A new list is left marked unsaved after ShowList. Because it is empty, ConfirmDiscard will
    // not ask about it until words are typed.
    lexaroo::NewList(state_);
    ShowList();
    state_.ListSaved = 0;
}

void frmEdit::DoOpenList()
{
    const QString title = QStringLiteral("Open Word List");
    if (!ConfirmDiscard(title))
        return;
    QString path = platform_.dialogs.OpenFileName(title, ListDialogFolder(state_), kListFilter);
    // An empty path means the dialog was cancelled, and nothing changes.
    if (path.isEmpty())
        return;
    path = QDir::toNativeSeparators(path);
    // The list is named from the chosen path before the sound cleanup runs on state_.ListFolder
    // and before the file is read.
    NameFromListPath(state_, path);
    CleanUpEmptySounds(state_.ListFolder);
    QString error;
    const bool read = ReadListFile(state_, path, &error);
    ShowLoadedList(read, error);
}

void frmEdit::DoBuiltInList()
{
    if (!ConfirmDiscard(QStringLiteral("Use Built-In List")))
        return;
    ChooseBuiltInList(state_, platform_, this);
    // BuiltInCancelled is set by the options dialog. When it is set, the current list is kept.
    if (state_.BuiltInCancelled != 0)
        return;
    QString error;
    const bool loaded = LoadBuiltInList(state_, &error);
    ShowLoadedList(loaded, error);
}

void frmEdit::ShowLoadedList(bool ok, const QString& error)
{
    // On failure ListSaved is left as the redraw set it, so whatever was partly read counts as
    // unsaved.
    if (!ok) {
        ReportError(error);
        // The boxes show what was read before the failure (nothing, for a
        // built-in list), so what is on screen is what a later command
        // works on.
        Compact();
        ShowList();
        return;
    }
    ShowList();
    // The list is marked saved after ShowList, because ShowList's text changes clear ListSaved.
    state_.ListSaved = 1;
}

void frmEdit::DoSaveList()
{
    // An empty list is not saved, and no message is shown.
    if (state_.WordCount == 0)
        return;
    const QString title = QStringLiteral("Save Word List");
    const QString chosen = platform_.dialogs.SaveFileName(
        title, ListDialogFolder(state_) + state_.ListName + QStringLiteral(".bsl"), kListFilter);
    if (chosen.isEmpty())
        return;
    // For example, a typed name "spring" becomes "spring.bsl". Because that differs from the name
    // as typed, the check below asks about overwriting.
    const QString path = WithListExtension(QDir::toNativeSeparators(chosen));
    // The dialog asked about the name as typed; one that gained the list
    // extension here is asked about now.
    if (path != QDir::toNativeSeparators(chosen) && QFileInfo::exists(path)) {
        const QString question = QFileInfo(path).fileName()
                                 + QStringLiteral(" already exists.\nDo you want to replace it?");
        if (platform_.dialogs.MsgBox(question, title, MsgIcon::Question, MsgButtons::YesNo,
                                     MsgAnswer::No)
            != MsgAnswer::Yes)
            return;
    }
    NameFromListPath(state_, path);
    CleanUpEmptySounds(state_.ListFolder);
    QString error;
    // If the write fails, the error is shown and ListSaved is left unchanged.
    if (!WriteListFile(state_, path, &error)) {
        ReportError(error);
        return;
    }
    ShowList();
    state_.ListSaved = 1;
}

void frmEdit::DoPrintList()
{
    const QString title = QStringLiteral("Print Word List");
    if (state_.WordCount == 0) {
        platform_.dialogs.MsgBox(QStringLiteral("No words in list - can't be printed!"), title,
                                 MsgIcon::Exclamation);
        return;
    }
    // Courier New is monospaced, so the right-aligned word numbers from PrintListLines line up in
    // one column.
    PrintPage(platform_, title, QStringLiteral("Lexaroo Word List ") + state_.ListName,
              [this](Printer& printer) {
                  printer.SetFont(QStringLiteral("Courier New"), 12);
                  for (const QString& line : PrintListLines(state_))
                      printer.PrintText(line);
              });
}

void frmEdit::DoRecordList()
{
    const QString title = QStringLiteral("Record Word List");
    if (state_.WordCount == 0) {
        platform_.dialogs.MsgBox(QStringLiteral("No words in list - can't be recorded!"), title,
                                 MsgIcon::Exclamation);
        return;
    }
    // The warning about an unsaved list defaults to No.
    if (state_.ListSaved == 0) {
        const QString question = QStringLiteral(
            "It is recommended that you save your word\n"
            "list before recording.  Otherwise, the\n"
            "recorded words could get lost.\n\n"
            "Do you still want to record your word list?");
        if (platform_.dialogs.MsgBox(question, title, MsgIcon::Question, MsgButtons::YesNo,
                                     MsgAnswer::No)
            != MsgAnswer::Yes)
            return;
    }
    // The recorder runs modally on the stack and works on the same state_.
    frmRec recorder(state_, platform_, this);
    recorder.exec();
}

bool frmEdit::CanClose()
{
    // Closing is refused while a command is running. Otherwise the last word is committed and
    // compacted, and ListCase is computed before the window goes.
    if (busy_)
        return false;
    CommitFocusedBox();
    Compact();
    state_.ListCase = ComputeListCase(state_);
    return true;
}

} // namespace lexaroo
