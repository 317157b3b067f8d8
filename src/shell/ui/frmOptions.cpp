/*
 * Builds and runs the modal Options window over the program's GameState and Platform. The
 * constructor builds the controls first, then Load fills them from state_.options and from the
 * voices the platform offers, so every control exists before any Show helper touches it. While the
 * window is open the choices live only in the controls and in progressFolder_. Keep alone copies
 * them into state_.options and writes the options file, so Cancel changes nothing. Try speaks the
 * typed word with the voice picked in the list, not the one kept, and an event filter on the word
 * box makes Enter try the word rather than press OK.
 */
#include "frmOptions.h"

#include "Options.h"
#include "Services.h"
#include "SettingsFile.h"
#include "UiKit.h"
#include "WindowChrome.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <initializer_list>

namespace lexaroo {

namespace {
// The help topic that both the window chrome and the Help button open.
constexpr int kHelpTopic = 13;
const QString kTitle = QStringLiteral("Options");
// A word every voice says well, so a parent hears the voice, not the word.
const QString kSampleWord = QStringLiteral("hello");
// Longest word the try box accepts; setMaxLength refuses further typing.
constexpr int kLongestTry = 30;
// Height shared by the Yes and No buttons.
constexpr int kOptionHeight = 255;

// Makes a left-aligned label at x 120 for `field`. The buddy link means the label's & shortcut
// puts focus in the field, so Alt+V reaches the voice list. The width defaults to 1155; the scale,
// letters and folder labels pass their own because their fields start further right.
QLabel* MakeFieldLabel(QWidget* parent, const QString& name, const QString& text, int top,
                       QWidget* field, int width = 1155)
{
    auto* label = MakeLabel(parent, name, text, 120, top, width, 315);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setBuddy(field);
    return label;
}
} // namespace

frmOptions::frmOptions(GameState& state, Platform& platform, QWidget* parent)
    : QDialog(parent), state_(state), platform_(platform)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(kTitle);
    setModal(true);
    SetUpWindow(this, 5400, 4530, QBColor(7));
    setFont(DesignFont(QStringLiteral("MS Sans Serif"), 8, true));
    // Greyed text must still be readable on the grey window while the voice
    // is switched off.
    QPalette greyed = palette();
    // The same disabled colour goes to all three text roles, so labels, box text and button
    // captions grey out alike.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        greyed.setColor(QPalette::Disabled, role, QBColor(8));
    setPalette(greyed);
    // BuildControls must run before Load, because Load fills controls that BuildControls creates.
    BuildControls();
    Load();
    AddWindowChrome(this, platform_.help, kHelpTopic);
}

void frmOptions::BuildControls()
{
    // Made in the order Tab goes through them.
    const QString frameTitle = QStringLiteral("Computer voice for words without a recording");
    auto* frame = new QGroupBox(frameTitle, this);
    frame->setObjectName(QStringLiteral("fraVoice"));
    PlaceTwips(frame, 120, 120, 5160, 735);
    const QString captions[2] = {QStringLiteral("&Yes"), QStringLiteral("&No")};
    const QString spoken[2] = {QStringLiteral("Yes"), QStringLiteral("No")};
    // k 0 is Yes and k 1 is No, and Load, Keep and ShowVoiceChoice all read Yes as optVoice_[0].
    // Each x is 240 + 1320 k, which gives 240 and 1560.
    for (int k = 0; k < 2; ++k) {
        auto* option = new QRadioButton(captions[k], frame);
        option->setObjectName(ArrayName(QStringLiteral("optVoice"), k));
        PlaceTwips(option, 240 + 1320 * k, 330, 1095, kOptionHeight);
        option->setAccessibleName(spoken[k]);
        // With the frame title as its description, a screen reader gives the question along with
        // each answer.
        option->setAccessibleDescription(frameTitle);
        optVoice_[k] = option;
    }

    const QFont fieldFont = DesignFont(QStringLiteral("Arial"), 9.75);
    cboVoice_ = new QComboBox(this);
    cboVoice_->setObjectName(QStringLiteral("cboVoice"));
    cboVoice_->setFont(fieldFont);
    cboVoice_->setAccessibleName(QStringLiteral("Voice"));
    PlaceTwips(cboVoice_, 1320, 990, 3960, 375);
    lblVoice_ = MakeFieldLabel(this, QStringLiteral("lblVoice"), QStringLiteral("&Voice:"), 1020,
                               cboVoice_);

    txtTry_ = new QLineEdit(this);
    txtTry_->setObjectName(QStringLiteral("txtTry"));
    txtTry_->setFont(fieldFont);
    txtTry_->setMaxLength(kLongestTry);
    txtTry_->setAccessibleName(QStringLiteral("Word to try"));
    PlaceTwips(txtTry_, 1320, 1470, 2640, 375);
    // Enter in the box tries the word rather than closing the window.
    txtTry_->installEventFilter(this);
    lblTry_ = MakeFieldLabel(this, QStringLiteral("lblTry"), QStringLiteral("Try a &word:"), 1500,
                             txtTry_);
    cmdTry_ = MakeBoldButton(this, QStringLiteral("cmdTry"), QStringLiteral("&Try"), 4080, 1455,
                             1200, 405, 8);
    cmdTry_->setAccessibleName(QStringLiteral("Try"));
    // Not auto-default: in a dialog, a focused auto-default button becomes the one Enter presses,
    // and OK must stay the default.
    cmdTry_->setAutoDefault(false);

    // How the windows look: their size (from the next start) and the
    // letters a child reads.
    cboScale_ = new QComboBox(this);
    cboScale_->setObjectName(QStringLiteral("cboScale"));
    cboScale_->setFont(fieldFont);
    cboScale_->setAccessibleName(QStringLiteral("Window size"));
    PlaceTwips(cboScale_, 2460, 1950, 1500, 375);
    MakeFieldLabel(this, QStringLiteral("lblScale"), QStringLiteral("Window &size:"), 1980,
                   cboScale_, 2280);
    auto* lblScaleNote = MakeLabel(this, QStringLiteral("lblScaleNote"),
                                   QStringLiteral("From the next start"), 4050, 1950, 1230, 375);
    lblScaleNote->setFont(DesignFont(QStringLiteral("MS Sans Serif"), 7.5));
    lblScaleNote->setWordWrap(true);
    lblScaleNote->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    cboScale_->setAccessibleDescription(QStringLiteral("A new window size is used from the next "
                                                       "start of Lexaroo"));

    cboLetters_ = new QComboBox(this);
    cboLetters_->setObjectName(QStringLiteral("cboLetters"));
    cboLetters_->setFont(fieldFont);
    cboLetters_->setAccessibleName(QStringLiteral("Letters for reading"));
    PlaceTwips(cboLetters_, 2460, 2430, 2820, 375);
    MakeFieldLabel(this, QStringLiteral("lblLetters"), QStringLiteral("Letters for &reading:"),
                   2460, cboLetters_, 2280);

    // Where the children's history is kept: a class can choose its shared
    // folder, so a child's history follows them to any computer.
    txtProgressFolder_ = new QLineEdit(this);
    txtProgressFolder_->setObjectName(QStringLiteral("txtProgressFolder"));
    txtProgressFolder_->setFont(fieldFont);
    // Read-only, because the folder changes only through Change... and Use Default, which keep
    // progressFolder_ and the shown text in step.
    txtProgressFolder_->setReadOnly(true);
    txtProgressFolder_->setAccessibleName(QStringLiteral("Progress folder"));
    PlaceTwips(txtProgressFolder_, 1800, 2910, 3480, 375);
    MakeFieldLabel(this, QStringLiteral("lblProgressFolder"), QStringLiteral("Progress &folder:"),
                   2940, txtProgressFolder_, 1620);
    auto* cmdChangeFolder = MakeBoldButton(this, QStringLiteral("cmdChangeFolder"),
                                           QStringLiteral("&Change..."), 1800, 3390, 1275, 405, 8);
    cmdChangeFolder->setAccessibleName(QStringLiteral("Change progress folder"));
    cmdChangeFolder->setAutoDefault(false);
    cmdDefaultFolder_ = MakeBoldButton(this, QStringLiteral("cmdDefaultFolder"),
                                       QStringLiteral("Use &Default"), 3195, 3390, 1275, 405, 8);
    cmdDefaultFolder_->setAccessibleName(QStringLiteral("Use the default progress folder"));
    cmdDefaultFolder_->setAutoDefault(false);

    auto* cmdHelp = MakeBoldButton(this, QStringLiteral("cmdHelp"), QStringLiteral("&Help"), 120,
                                   3915, 1095, 495, 8);
    auto* cmdOK = MakeBoldButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"), 2880, 3915,
                                 1095, 495, 8);
    auto* cmdCancel = MakeBoldButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"),
                                     4185, 3915, 1095, 495, 8);
    cmdHelp->setAccessibleName(QStringLiteral("Help"));
    cmdOK->setAccessibleName(QStringLiteral("OK"));
    cmdCancel->setAccessibleName(QStringLiteral("Cancel"));
    // Enter anywhere but in the word box means OK, Escape means Cancel.
    cmdHelp->setAutoDefault(false);
    cmdOK->setDefault(true);

    // Only Yes is connected. Checking No unchecks Yes, so toggled fires for either choice and one
    // connection covers both.
    connect(optVoice_[0], &QRadioButton::toggled, this, [this] { ShowVoiceChoice(); });
    connect(cmdTry_, &QPushButton::clicked, this, [this] { TryVoice(); });
    connect(cmdChangeFolder, &QPushButton::clicked, this, [this] { ChangeFolderClick(); });
    // An empty progressFolder_ means the default, so ShowProgressFolder then shows the default
    // path and disables this button.
    connect(cmdDefaultFolder_, &QPushButton::clicked, this, [this] {
        progressFolder_.clear();
        ShowProgressFolder();
    });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { platform_.help.ShowTopic(kHelpTopic); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { Keep(); });
    // Cancel only closes: nothing has been written to state_.options, since Keep is the one place
    // that writes it.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmOptions::Load()
{
    const Options& options = state_.options;
    // Index 0 is Yes.
    optVoice_[options.voiceEnabled ? 0 : 1]->setChecked(true);
    // Each item shows the friendly name and carries, as its data, the name that is stored and
    // passed to Say.
    for (const VoiceChoice& voice : platform_.voice.Voices())
        cboVoice_->addItem(voice.friendlyName, voice.name);
    // A voice this machine does not offer (or none chosen yet) shows the
    // first, the one the program would use.
    const int stored = cboVoice_->findData(options.voiceName);
    // findData gives -1 for a name that is not offered, so index 0 is used instead. When the
    // platform offers no voices, the combo stays at -1, and ChosenVoiceName relies on that.
    cboVoice_->setCurrentIndex(stored >= 0 ? stored : 0);
    txtTry_->setText(kSampleWord);
    // Needed when No is stored. Checking No leaves Yes unchecked as it already was, so toggled
    // never fires, and without this call the voice controls would stay enabled.
    ShowVoiceChoice();

    // Automatic is always item 0, so it is where an unknown stored scale ends up.
    cboScale_->addItem(QStringLiteral("Automatic"), Options::kAutomaticScale);
    for (const int percent : kWindowScales)
        cboScale_->addItem(QStringLiteral("%1%").arg(percent), percent);
    // Example: a stored scale missing from kWindowScales makes findData return -1, and max turns
    // that into index 0, Automatic.
    cboScale_->setCurrentIndex(std::max(0, cboScale_->findData(options.windowScale)));
    // The item data is the bool that Keep stores as readingFont: false for item 0, true for item
    // 1.
    cboLetters_->addItem(QStringLiteral("Designed letters"), false);
    cboLetters_->addItem(QStringLiteral("Andika, for early readers"), true);
    cboLetters_->setCurrentIndex(options.readingFont ? 1 : 0);
    // A local copy, so Change... and Use Default change nothing until OK is pressed.
    progressFolder_ = options.progressFolder;
    ShowProgressFolder();
}

void frmOptions::ShowProgressFolder()
{
    // An empty progressFolder_ stands for the default, so the default path is shown but never
    // stored.
    const QString folder =
        progressFolder_.isEmpty() ? DefaultProgressFolder(state_) : progressFolder_;
    txtProgressFolder_->setText(QDir::toNativeSeparators(folder));
    // The cursor goes back to the start so that a path too long for the box shows its beginning;
    // the tooltip holds the whole path.
    txtProgressFolder_->setCursorPosition(0);
    txtProgressFolder_->setToolTip(txtProgressFolder_->text());
    // Use Default is enabled only while a folder other than the default is chosen.
    cmdDefaultFolder_->setEnabled(!progressFolder_.isEmpty());
}

void frmOptions::ChangeFolderClick()
{
    // The chooser opens at the folder now shown, whether that is the default or a chosen one.
    const QString chosen = platform_.dialogs.ChooseFolder(
        QStringLiteral("Progress Folder"), txtProgressFolder_->text());
    // An empty answer leaves the choice as it was.
    if (chosen.isEmpty())
        return;
    progressFolder_ = chosen;
    ShowProgressFolder();
}

void frmOptions::ShowVoiceChoice()
{
    // The Yes button decides. The five voice controls are enabled or disabled together, while the
    // Yes and No buttons themselves stay usable.
    const bool on = optVoice_[0]->isChecked();
    for (QWidget* control :
         std::initializer_list<QWidget*>{lblVoice_, cboVoice_, lblTry_, txtTry_, cmdTry_})
        control->setEnabled(on);
}

QString frmOptions::ChosenVoiceName() const
{
    // With no voice on offer the stored name is kept for a machine that has it.
    if (cboVoice_->currentIndex() < 0)
        return state_.options.voiceName;
    // The item data, which is the stored name and not the friendly name shown.
    return cboVoice_->currentData().toString();
}

void frmOptions::TryVoice()
{
    // Spaces around the word are dropped, and an empty word skips the voice entirely and goes
    // straight to the beep.
    const QString word = txtTry_->text().trimmed();
    const SoundImage image = word.isEmpty() ? SoundImage()
                                            : platform_.voice.Say(word, ChosenVoiceName());
    // An empty image, from an empty word or from a voice that gave no sound, beeps instead of
    // playing.
    if (image.isEmpty()) {
        platform_.keyboard.Beep();
        return;
    }
    PlaySoundData(platform_, image, kSoundWait);
}

void frmOptions::Keep()
{
    // Starting from a copy of the current options carries over, unchanged, every field this window
    // does not show.
    Options chosen = state_.options;
    chosen.voiceEnabled = optVoice_[0]->isChecked();
    chosen.voiceName = ChosenVoiceName();
    chosen.windowScale = cboScale_->currentData().toInt();
    chosen.readingFont = cboLetters_->currentData().toBool();
    chosen.progressFolder = progressFolder_;
    // The choice holds for this run even when it cannot be kept for the next.
    state_.options = chosen;
    QString error;
    // A failed write only warns: the window still closes and the new options stay in use.
    if (!WriteOptions(state_, chosen, &error)) {
        platform_.dialogs.MsgBox(QStringLiteral("Your options will be used until Lexaroo ends, "
                                                "but they could not be kept for next time.\n\n")
                                     + error,
                                 kTitle, MsgIcon::Exclamation);
    }
    accept();
}

bool frmOptions::eventFilter(QObject* watched, QEvent* event)
{
    // Only Enter in the word box is taken. Returning true consumes the key, so the dialog never
    // sees it and OK is not pressed.
    if (watched == txtTry_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            TryVoice();
            return true;
        }
    }
    // Every other event goes on as normal.
    return QDialog::eventFilter(watched, event);
}

void ShowOptions(GameState& state, Platform& platform, QWidget* parent)
{
    // The dialog lives on the stack: exec blocks until OK or Cancel, and the window is destroyed
    // when this function returns.
    frmOptions options(state, platform, parent);
    options.exec();
}

} // namespace lexaroo
