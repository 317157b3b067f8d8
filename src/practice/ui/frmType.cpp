/*
 * Runs a typing exercise on the real keyboard while a drawn keyboard shows what to press. The
 * constructor builds the drawn keys, the display and the results panel, reads the key data and
 * notes each arrow row's top. The first show prints the instructions, and OK starts a line: three
 * shuffled words are printed centred and handed to run_. Each keystroke goes from PreviewKey to
 * KeyTyped. There run_ judges it, the typed key is unlit, the cursor moves on and the next key is
 * lit, until run_ is done and ExerciseDone shows the results. capsLockOn_ is shared by the Caps
 * Lock key's look and the choice of Shift hint.
 */
#include "frmType.h"

#include "ClickLabel.h"
#include "KeyButton.h"
#include "LetterRules.h"
#include "Looks.h"
#include "PrintArea.h"
#include "UiKit.h"

#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSvgWidget>
#include <cmath>

namespace lexaroo {

namespace {
constexpr int kKeySize = 615;     // a character key, square
constexpr int kKeyPitch = 600;    // from one key to the next in a row
constexpr int kWideKey = 1095;    // Caps Lock and both Shift keys
constexpr int kEnterWidth = 1215;
// Left edge and top of place 1 in each row (row 1 first).
constexpr std::array<int, keys::kRowCount> kRowLeft{960, 1200, 1560, 1800};
constexpr std::array<int, keys::kRowCount> kRowTop{120, 720, 1320, 1920};

const QColor kSpaceBarGrey(192, 192, 192);

// Turns an ArrowRow into its slot in arrowTop_, which has one entry per ArrowRow value.
constexpr int ArrowIndex(ArrowRow row) { return static_cast<int>(row); }
} // namespace

frmType::frmType(GameState& state, Platform& platform, const ActivityInfo& info, QWidget* parent)
    : ActivityWindow(state, platform, info, parent)
{
    BuildWindow();
    // Seeded here, before any OK click, so each StartExercise shuffle draws from a seeded
    // generator.
    platform_.random.Randomize();
    effects_ = LoadEffectSounds(state_);
    keys_ = KeyData::Read(state_.AppFolder + QStringLiteral("key5.dat"));
    // Each arrow row keeps the top of one key, or of the space bar, so MoveArrow only has to set
    // y. These reads need BuildWindow to have made and placed those widgets first.
    arrowTop_[ArrowIndex(ArrowRow::Middle)] = cmdKey[76]->y();
    arrowTop_[ArrowIndex(ArrowRow::Upper)] = cmdKey[64]->y();
    arrowTop_[ArrowIndex(ArrowRow::Lower)] = cmdKey[keys::kLeftShiftKey]->y();
    arrowTop_[ArrowIndex(ArrowRow::Digit)] = cmdKey[52]->y();
    arrowTop_[ArrowIndex(ArrowRow::Space)] = pnlSpace->y();
    // Centring comes with the window's first show.
    SetActivityCaption();
}

void frmType::BuildWindow()
{
    setObjectName(QStringLiteral("frmType"));
    SetUpWindow(this, 9465, 6765, QBColor(0));
    BuildKeyboard();

    // The display prints the exercise and the typed line, and shpChar is drawn inside it as the
    // cursor box.
    picDisplay = new PrintArea(this);
    picDisplay->setObjectName(QStringLiteral("picDisplay"));
    picDisplay->setAccessibleName(QStringLiteral("Typed text"));
    PlaceTwips(picDisplay, 120, 3480, 9135, 2295);
    picDisplay->setFont(ReadingFont(state_, QStringLiteral("Courier New"), 15.75));
    QPalette paper = picDisplay->palette();
    paper.setColor(QPalette::Window, QBColor(15));
    paper.setColor(QPalette::WindowText, QBColor(0));
    picDisplay->setPalette(paper);

    shpChar = new QFrame(picDisplay);
    shpChar->setObjectName(QStringLiteral("shpChar"));
    shpChar->setFrameShape(QFrame::Box);
    shpChar->hide();

    fraSpeed = new QGroupBox(QStringLiteral("Results"), this);
    fraSpeed->setObjectName(QStringLiteral("fraSpeed"));
    fraSpeed->setFont(DesignFont(QStringLiteral("Arial"), 12, true));
    LookPanel(fraSpeed, QBColor(12), QBColor(14));
    PlaceTwips(fraSpeed, 3120, 4800, 3255, 915);
    lblSpeed = MakeLabel(fraSpeed, QStringLiteral("lblSpeed"), QString(), 60, 300, 3135, 570);
    lblSpeed->setFont(DesignFont(QStringLiteral("Arial"), 12));
    lblSpeed->setAlignment(Qt::AlignCenter);
    LookTitle(lblSpeed, QBColor(15), QBColor(12));
    fraSpeed->hide();

    cmdOK = MakeBoldButton(this, QStringLiteral("cmdOK"), QStringLiteral("&OK"), 4320, 6000, 855, 495);
    // Enter on OK starts the next line, as it would in a dialog.
    cmdOK->setAutoDefault(true);
    cmdOK->hide();
    cmdHelp = MakeBoldButton(this, QStringLiteral("cmdHelp"), QStringLiteral("&Help"), 120, 6000, 1095,
                             495);
    cmdExit = MakeBoldButton(this, QStringLiteral("cmdExit"), QStringLiteral("&Stop"), 8160, 6000, 1095,
                             495);
    connect(cmdOK, &QPushButton::clicked, this, &frmType::OKClick);
    connect(cmdHelp, &QPushButton::clicked, this, &frmType::ShowHelp);
    connect(cmdExit, &QPushButton::clicked, this, &frmType::close);
}

void frmType::BuildKeyboard()
{
    picKeys = new QWidget(this);
    picKeys->setObjectName(QStringLiteral("picKeys"));
    PlaceTwips(picKeys, 0, 0, 9495, 3375);
    QPalette body = picKeys->palette();
    body.setColor(QPalette::Window, QBColor(8));
    picKeys->setPalette(body);
    picKeys->setAutoFillBackground(true);

    // Row r, place p goes at kRowLeft[r-1] + 600·(p-1), kRowTop[r-1]. For example, row 2, place 3
    // goes at 1200 + 1200 = 2400, top 720. The four wide keys are placed by hand after the loop.
    for (int row = 1; row <= keys::kRowCount; ++row)
        for (int place = 1; place <= keys::PlacesInRow(row); ++place)
            MakeKey(keys::KeyIndex(row, place), QString(QLatin1Char(keys::KeyCaption(row, place))),
                    kRowLeft[row - 1] + kKeyPitch * (place - 1), kRowTop[row - 1], kKeySize, 14.25);
    MakeKey(keys::kCapsLockKey, QStringLiteral("Caps Lock"), 480, kRowTop[2], kWideKey, 8.25);
    MakeKey(keys::kEnterKey, QStringLiteral("Enter"), 8160, kRowTop[2], kEnterWidth, 12);
    MakeKey(keys::kLeftShiftKey, QStringLiteral("Shift"), 720, kRowTop[3], kWideKey, 12);
    MakeKey(keys::kRightShiftKey, QStringLiteral("Shift"), 7800, kRowTop[3], kWideKey, 12);

    pnlSpace = MakeClickLabel(picKeys, QStringLiteral("pnlSpace"), QString(), 2760, 2520, 4215, 615);
    pnlSpace->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pnlSpace->setLineWidth(2);
    pnlSpace->setAutoFillBackground(true);
    // Gives the bar its grey at once; the palette's Window colour shows only because auto-fill is
    // on.
    LightSpace(false);
    connect(pnlSpace, &ClickLabel::clicked, this, &frmType::OnScreenKeyClick);

    imgArrow = new QSvgWidget(QStringLiteral(":/pictures/type-arrow.svg"), picKeys);
    imgArrow->setObjectName(QStringLiteral("imgArrow"));
    PlaceTwips(imgArrow, 0, 0, 495, 645);
    imgArrow->hide();

    // The light a key wears when it is the one to press; never shown itself.
    imgBack = new QSvgWidget(QStringLiteral(":/pictures/type-key.svg"), this);
    imgBack->setObjectName(QStringLiteral("imgBack"));
    imgBack->hide();
}

KeyButton* frmType::MakeKey(int index, const QString& caption, int left, int top, int width,
                            double points)
{
    auto* key = new KeyButton(caption, picKeys);
    key->setObjectName(ArrayName(QStringLiteral("cmdKey"), index));
    key->setFont(DesignFont(QStringLiteral("Arial"), points, true));
    PlaceTwips(key, left, top, width, kKeySize);
    key->SetColors(QBColor(0));
    connect(key, &QPushButton::clicked, this, &frmType::OnScreenKeyClick);
    // Slots no MakeKey call fills stay null, and LightKey skips them.
    cmdKey[index] = key;
    return key;
}

void frmType::showEvent(QShowEvent* event)
{
    ActivityWindow::showEvent(event);
    // The instructions and the first Caps Lock read happen only on the first show; later shows
    // only run the base handler.
    if (shown_)
        return;
    shown_ = true;
    ShowInstructions();
    ReadCapsLock();
}

void frmType::changeEvent(QEvent* event)
{
    ActivityWindow::changeEvent(event);
    // Caps Lock may have been switched while another window had the keys.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && shown_)
        ReadCapsLock();
}

void frmType::ShowInstructions()
{
    picDisplay->Cls();
    picDisplay->show();
    picDisplay->Print(QString());
    picDisplay->Print(QStringLiteral("       Let your fingers find the keys"));
    picDisplay->Print(QStringLiteral("       while watching the screen to "));
    picDisplay->Print(QStringLiteral("       see where the keys are. Make "));
    picDisplay->Print(state_.ListCase == kUpperCaseOnly ? QStringLiteral("       sure <Caps Lock> is on.")
                                           : QStringLiteral("       sure <Caps Lock> is off."));
    cmdOK->show();
    picKeys->show();
    cmdOK->setFocus();
}

void frmType::ReadCapsLock()
{
    const bool on = platform_.keyboard.CapsLockOn();
    // Nothing is redrawn when the state has not changed. capsLockOn_ starts false, so the first
    // read changes things only when Caps Lock is on.
    if (on == capsLockOn_)
        return;
    capsLockOn_ = on;
    ShowCapsLock();
    // During a line the Shift hint depends on Caps Lock, so the next key is lit again.
    if (run_.Active())
        LightNextKey();
}

void frmType::OKClick()
{
    cmdOK->hide();
    fraSpeed->hide();
    picDisplay->Cls();
    picDisplay->setFocus();
    StartExercise();
}

void frmType::StartExercise()
{
    WordOrder order{};
    // order holds word numbers from 1 to WordCount, and the lambda reads places 1 to 3 of it.
    ShuffleOrder(platform_.random, state_.WordCount, order);
    // A list of fewer than three words leaves the missing places empty.
    auto word = [&](int i) {
        const int n = order[i];
        return n >= 1 && n <= state_.WordCount ? state_.Words[n] : QString();
    };
    const QString text = ExerciseText(word(1), word(2), word(3));
    run_.Start(text);

    const int lineHeight = picDisplay->TextHeight();
    // Centres the line: with a width of 600 and a text width of 410, left = round(95) = 95.
    const int left = qRound((picDisplay->width() - picDisplay->TextWidth(text)) / 2.0);
    picDisplay->SetCurrentY(lineHeight / 2);
    picDisplay->SetCurrentX(left);
    picDisplay->Print(text);
    // Typed characters go on the line below, each under its own.
    lineY_ = picDisplay->CurrentY() + lineHeight / 2;
    cursorX_ = left;

    LightNextKey();

    shpChar->setGeometry(CursorBox());
    shpChar->show();
    picDisplay->SetCurrentX(cursorX_);
    picDisplay->SetCurrentY(lineY_);
    picDisplay->setFocus();
    // The clock starts only once everything is drawn, so setting up is not counted in the speed.
    run_.StartClock(platform_.clock.TickCount());
}

bool frmType::PreviewKey(QKeyEvent* event)
{
    // Caps Lock is handled even outside a run, so the drawn lamp never falls out of step. It is
    // always consumed.
    if (event->key() == Qt::Key_CapsLock) {
        // A held key repeats, but Caps Lock itself switches only once.
        if (!event->isAutoRepeat())
            CapsLockToggled();
        return true;
    }
    // Outside a run, other keys pass on, so Enter can reach the OK button.
    if (!run_.Active())
        return false;
    const int code = TypedCharacter(event->key(), event->modifiers(), event->text());
    if (code == 0)
        return false; // Shift, arrows, shortcuts and the like type nothing
    KeyTyped(code);
    return true;
}

void frmType::KeyTyped(int k)
{
    // A keystroke that is Ignored makes no sound and changes nothing.
    const TypingRun::Keystroke stroke = run_.Type(k);
    if (stroke == TypingRun::Keystroke::Ignored)
        return;
    if (stroke == TypingRun::Keystroke::Wrong) {
        // Typing waits at the same character, its key still lit.
        PlaySoundData(platform_, effects_.uhoh, kSoundNoWait);
        return;
    }
    // The key just typed is unlit: the space bar, Enter, or the key keys_ maps the character to.
    if (k == ' ')
        LightSpace(false);
    else if (k == '\r')
        LightKey(keys::kEnterKey, false);
    else
        LightKey(keys_.For(k).KeyIndex(), false);
    // Each typed character moves the cursor by its own width, so the typed
    // line stays under the exercise in the reading letters too (they are
    // not all of one width).
    if (k != '\r') {
        // cursorX_ is a qreal, so fractional widths add up without drift. Enter moves the cursor
        // nowhere.
        cursorX_ += picDisplay->TextWidth(QString(QChar(k)));
        picDisplay->Print(QString(QChar(k)), false);
    }
    shpChar->setGeometry(CursorBox());

    // After the last expected character no key is lit; the results follow instead.
    if (run_.Done()) {
        ExerciseDone();
        return;
    }
    LightNextKey();
    picDisplay->SetCurrentX(cursorX_);
}

void frmType::OnExerciseFinished(std::function<void(int, int)> hook)
{
    exerciseFinished_ = std::move(hook);
}

void frmType::ExerciseDone()
{
    // The hook gets rounded values. For example, a speed of 23.5 gives 24, and an accuracy of
    // 0.875 gives 87.5, which gives 88, since llround rounds halves away from zero.
    const double speed = run_.Finish(platform_.clock.TickCount());
    if (exerciseFinished_)
        exerciseFinished_(static_cast<int>(std::llround(speed)),
                          static_cast<int>(std::llround(run_.Accuracy() * 100.0)));
    shpChar->hide();
    imgArrow->hide();
    // Clears the Enter and both Shift lights so the keyboard stands dark beside the results.
    LightKey(keys::kEnterKey, false);
    LightKey(keys::kLeftShiftKey, false);
    LightKey(keys::kRightShiftKey, false);
    fraSpeed->show();
    lblSpeed->setText(ResultText(speed, run_.Accuracy()));
    // Draws the label at once, before the sound played with kSoundWait.
    lblSpeed->repaint();
    PlaySoundData(platform_, effects_.tada, kSoundWait);
    cmdOK->show();
    cmdOK->setFocus();
}

void frmType::LightNextKey()
{
    const int next = run_.Expected();
    // The arrow follows every expected character, including space and Enter.
    MoveArrow(ArrowRowFor(next, keys_));
    if (next != ' ' && next != '\r') {
        ShowNextKey(next);
        return;
    }
    // A Shift hint belongs to a character key; none is held for these.
    LightKey(keys::kLeftShiftKey, false);
    LightKey(keys::kRightShiftKey, false);
    if (next == ' ')
        LightSpace(true);
    else
        LightKey(keys::kEnterKey, true);
}

void frmType::ShowNextKey(int ch)
{
    // HintFor picks the key and which Shift, if any, to hold, given the current Caps Lock state.
    const KeyHint hint = HintFor(ch, keys_, capsLockOn_);
    LightKey(hint.key, true);
    LightKey(keys::kLeftShiftKey, hint.leftShift);
    LightKey(keys::kRightShiftKey, hint.rightShift);
}

void frmType::CapsLockToggled()
{
    // The state is flipped from the key press itself, not read back. ReadCapsLock on activation
    // brings it back in line with platform_.keyboard.
    capsLockOn_ = !capsLockOn_;
    ShowCapsLock();
    // The Shift hint follows the new state.
    if (run_.Active())
        LightNextKey();
}

void frmType::ShowCapsLock()
{
    // A dark face while on, so the yellow caption reads like a lamp.
    if (capsLockOn_)
        cmdKey[keys::kCapsLockKey]->SetColors(QBColor(14), QBColor(0));
    else
        cmdKey[keys::kCapsLockKey]->SetColors(QBColor(0));
}

void frmType::OnScreenKeyClick()
{
    // Clicks are ignored between lines. During a line they only bring the warning, and typing
    // waits where it was.
    if (!run_.Active())
        return;
    PlaySoundData(platform_, effects_.uhoh, kSoundWait);
    platform_.dialogs.MsgBox(QStringLiteral("Use your keyboard, not this one!"),
                             QStringLiteral("Try Again!"), MsgIcon::Exclamation);
    // Focus goes back to the display so typing can go on after the message box.
    picDisplay->setFocus();
}

QRect frmType::CursorBox() const
{
    // The cursor keeps the fractional place of the next character; the box
    // marking it stands on whole pixels.
    const int left = qRound(cursorX_);
    // The box is as wide as the next expected character. For Enter, or when nothing is expected
    // (0), the width of '0' is used.
    const QChar next(run_.Expected() == '\r' || run_.Expected() == 0 ? '0' : run_.Expected());
    // Both edges are rounded separately. For example, cursorX_ 95.4 and width 9.3 give left 95 and
    // right round(104.7) = 105, so the box is 10 wide.
    const int right = qRound(cursorX_ + picDisplay->TextWidth(QString(next)));
    return QRect(left, lineY_, right - left, picDisplay->TextHeight());
}

void frmType::MoveArrow(ArrowRow row)
{
    if (row == ArrowRow::None) {
        imgArrow->hide();
        return;
    }
    imgArrow->move(0, arrowTop_[ArrowIndex(row)]);
    imgArrow->show();
}

void frmType::LightKey(int index, bool lit)
{
    // A negative index or an empty slot is skipped.
    if (index >= 0 && cmdKey[index])
        cmdKey[index]->SetPicture(lit ? imgBack->renderer() : nullptr);
}

void frmType::LightSpace(bool lit)
{
    QPalette pal = pnlSpace->palette();
    pal.setColor(QPalette::Window, lit ? QBColor(14) : kSpaceBarGrey);
    pnlSpace->setPalette(pal);
}

} // namespace lexaroo
