/*
 * Runs a modal dialog that lists the words and records or plays each word's sound file. Choosing a
 * row sets the active word and its file name in the list folder. Record copies the template
 * zzblank.wav to a ".rec" file beside the word's file, starts the recorder and starts a timer.
 * Stop, the timer, Escape, Exit and the destructor all end a recording through FinishRecording,
 * which saves the recording and then renames the copy over the word's file. A non-empty
 * recordingTarget_ is the only sign that a recording is in progress.
 */
#include "frmRec.h"

#include "Services.h"
#include "UiKit.h"
#include "WindowChrome.h"
#include "WordList.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>
#include <system_error>

namespace lexaroo {

namespace {
constexpr int kHelpTopic = 1;
const QString kTitle = QStringLiteral("Record Word List");

// QFile::encodeName gives the bytes QFile itself would use, so std::filesystem works on the same
// file that Qt wrote.
std::filesystem::path FsPath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}
} // namespace

frmRec::frmRec(GameState& state, Platform& platform, QWidget* parent)
    : QDialog(parent), state_(state), platform_(platform)
{
    setObjectName(QStringLiteral("frmRec"));
    setWindowTitle(kTitle);
    setModal(true);
    SetUpWindow(this, 6720, 3540, QColor(192, 255, 255));
    BuildControls();
    Load();
}

frmRec::~frmRec()
{
    // Closed while recording: what was heard is kept, as Stop would.
    if (Recording()) {
        Timer1_->Stop();
        // Passing false keeps any failure message from appearing while the dialog is being
        // destroyed.
        FinishRecording(false);
    }
}

void frmRec::BuildControls()
{
    const QFont labelFont = DesignFont(QStringLiteral("MS Sans Serif"), 9.75, true);
    Label1_ = MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("Active Word:"), 120, 0,
                        4215, 375);
    Label1_->setFont(labelFont);
    Label1_->setAlignment(Qt::AlignLeft | Qt::AlignBottom);

    lstFiles_ = new QListWidget(this);
    lstFiles_->setObjectName(QStringLiteral("lstFiles"));
    // Said as the caption above it reads.
    lstFiles_->setAccessibleName(QStringLiteral("Active word"));
    lstFiles_->setFont(ReadingFont(state_, QStringLiteral("Arial"), 12));
    PlaceTwips(lstFiles_, 120, 360, 4695, 3030);
    // Changing the row chooses the active word. A double-click chooses it and plays it.
    connect(lstFiles_, &QListWidget::currentRowChanged, this, [this](int row) { SelectWord(row); });
    connect(lstFiles_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        SelectWord(lstFiles_->row(item));
        Play();
    });

    lblPlay_ = MakeLabel(this, QStringLiteral("lblPlay"), QStringLiteral("Play"), 4920, 480, 1335,
                         495);
    lblRecord_ = MakeLabel(this, QStringLiteral("lblRecord"), QStringLiteral("Record"), 4920, 1200,
                           975, 495);
    for (QLabel* label : {lblPlay_, lblRecord_}) {
        label->setFont(labelFont);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

    // Record and Stop share one place. Stop starts hidden and is shown only while recording.
    cmdPlay_ = MakePictureButton(this, QStringLiteral("cmdPlay"),
                                 QStringLiteral(":/pictures/rec-play.svg"), QString(), 6000, 360,
                                 600, 600);
    cmdRecord_ = MakePictureButton(this, QStringLiteral("cmdRecord"),
                                   QStringLiteral(":/pictures/rec-record.svg"), QString(), 6000,
                                   1080, 600, 600);
    cmdStop_ = MakePictureButton(this, QStringLiteral("cmdStop"),
                                 QStringLiteral(":/pictures/rec-stop.svg"), QString(), 6000, 1080,
                                 600, 600);
    cmdPlay_->setToolTip(QStringLiteral("Play"));
    cmdRecord_->setToolTip(QStringLiteral("Record"));
    cmdStop_->setToolTip(QStringLiteral("Stop"));
    // The accessible names are taken from the tooltips, so this loop must come after the tooltips
    // are set.
    for (QPushButton* button : {cmdPlay_, cmdRecord_, cmdStop_})
        button->setAccessibleName(button->toolTip());
    cmdStop_->hide();
    connect(cmdPlay_, &QPushButton::clicked, this, [this] { Play(); });
    connect(cmdRecord_, &QPushButton::clicked, this, [this] { Record(); });
    connect(cmdStop_, &QPushButton::clicked, this, [this] { Stop(); });

    const HelpExitFrame choice = MakeHelpExitFrame(this, 5160, 1920, 1335, 1455, 120, 240, 120, 840);
    // Neither Help nor Exit becomes the default button, so Enter does not press them.
    choice.help->setAutoDefault(false);
    choice.exit->setAutoDefault(false);
    connect(choice.help, &QPushButton::clicked, this,
            [this] { platform_.help.ShowTopic(kHelpTopic); });
    connect(choice.exit, &QPushButton::clicked, this, [this] { close(); });
    AddWindowChrome(this, platform_.help, kHelpTopic);

    // The longest recording: Stop comes by itself after five seconds.
    Timer1_ = platform_.clock.NewTimer();
    Timer1_->OnTimeout([this] { Stop(); });
}

void frmRec::Load()
{
    // RecorderLoading_ makes the SelectWord call from setCurrentRow(0) do nothing. The active word
    // is then set here directly to word 1.
    RecorderLoading_ = 1;
    ActiveWordIndex_ = 1;
    // The rows are limited to both WordCount and kMaxWords.
    for (int i = 1; i <= state_.WordCount && i <= kMaxWords; ++i)
        lstFiles_->addItem(state_.Words[i]);
    MarkRecordedWords();
    if (lstFiles_->count() > 0) {
        lstFiles_->setCurrentRow(0);
        ActiveWordFile_ = WordFileName(state_.Words[1]);
    } else {
        // Nothing to record or play.
        ActiveWordFile_.clear();
        cmdPlay_->setEnabled(false);
        cmdRecord_->setEnabled(false);
    }
    RecorderLoading_ = 0;
}

void frmRec::SelectWord(int row)
{
    // The row is -1 when there is no current row. Rows count from 0 and words from 1.
    if (RecorderLoading_ != 0 || row < 0 || row >= state_.WordCount)
        return;
    ActiveWordIndex_ = row + 1;
    ActiveWordFile_ = WordFileName(state_.Words[ActiveWordIndex_]);
}

QString frmRec::WordFileName(const QString& word) const
{
    // The file as it is in the folder, whatever its letter case, so a new
    // recording replaces it instead of standing beside it.
    return QFileInfo(PronunciationPath(state_, word)).fileName();
}

void frmRec::MarkRecordedWords()
{
    // Which words the parent has recorded, and which the computer voice (or
    // nothing) would say instead.
    QFont plain = lstFiles_->font();
    plain.setBold(false);
    QFont bold = plain;
    bold.setBold(true);
    const QIcon speaker(QStringLiteral(":/pictures/rec-recorded.svg"));
    for (int row = 0; row < lstFiles_->count(); ++row) {
        QListWidgetItem* item = lstFiles_->item(row);
        const QFileInfo file(PronunciationPath(state_, state_.Words[row + 1]));
        // A zero-byte file counts as not recorded.
        const bool recorded = file.isFile() && file.size() > 0;
        item->setFont(recorded ? bold : plain);
        item->setIcon(recorded ? speaker : QIcon());
        const QString status = recorded ? QStringLiteral("recorded")
                               : state_.options.voiceEnabled
                                   ? QStringLiteral("not recorded: the computer voice says it")
                                   : QStringLiteral("not recorded");
        item->setToolTip(status);
        // The same status is given as a tooltip and as the accessible description.
        item->setData(Qt::AccessibleDescriptionRole, status);
    }
}

void frmRec::Play()
{
    // Nothing plays without an active word or while a recording is in progress.
    if (ActiveWordFile_.isEmpty() || Recording())
        return;
    cmdPlay_->hide();
    lblRecord_->hide();
    cmdRecord_->hide();
    lblPlay_->show();
    lblPlay_->setText(QStringLiteral("Playing..."));
    // repaint draws "Playing..." at once, before the playback call that follows.
    lblPlay_->repaint();
    // The parent's own recording, else the computer voice when it is on.
    WordSound sound = LoadWordSound(state_, state_.Words[ActiveWordIndex_]);
    if (sound.voiced && WordHeard(platform_, sound))
        PlaySoundData(platform_, sound.image, kSoundWait);
    else
        platform_.recorder.PlayToEnd(state_.ListFolder + ActiveWordFile_);
    lblPlay_->setText(QStringLiteral("Play"));
    lblPlay_->repaint();
    // ShowIdle puts back the buttons and labels hidden above.
    ShowIdle();
}

QString frmRec::TemporaryRecordingPath() const
{
    // Beside the word's file, so it can be renamed over it, and not matching
    // "*.wav", so it is never taken for a word's recording.
    return state_.ListFolder + ActiveWordFile_ + QStringLiteral(".rec");
}

void frmRec::Record()
{
    if (ActiveWordFile_.isEmpty() || Recording())
        return;
    // The recording is made into a copy of the template beside the word's
    // file; the old recording is replaced only when the new one is saved, so
    // any failure on the way leaves it as it was.
    const QString templatePath = state_.AppFolder + QStringLiteral("zzblank.wav");
    const QString target = state_.ListFolder + ActiveWordFile_;
    const QString file = TemporaryRecordingPath();
    if (!QFileInfo::exists(templatePath)) {
        RecordFailed(QStringLiteral("The recording template %1 is missing, so nothing can be "
                                    "recorded.")
                         .arg(QDir::toNativeSeparators(templatePath)));
        return;
    }
    // An old copy is removed first, because QFile::copy does not overwrite an existing file.
    QFile::remove(file);
    QFile source(templatePath);
    if (!source.copy(file)) {
        // When ListFolder is empty, the paths are relative, so the message names the current
        // folder instead.
        const QString folder = state_.ListFolder.isEmpty() ? QDir::currentPath() : state_.ListFolder;
        RecordFailed(QStringLiteral("The recording of \"%1\" cannot be written in the folder "
                                    "%2\n\n%3")
                         .arg(state_.Words[ActiveWordIndex_], QDir::toNativeSeparators(folder),
                              source.errorString()));
        return;
    }
    QString error;
    if (!platform_.recorder.StartRecording(file, &error)) {
        // If the recorder does not start, the template copy is removed, so no ".rec" file is left
        // behind.
        QFile::remove(file);
        RecordFailed(error);
        return;
    }
    // From here Recording() is true. The list is disabled so the active word cannot change while
    // recording.
    recordingTarget_ = target;
    recordingFile_ = file;
    Timer1_->Start(kRecordLimitMs);
    lblPlay_->hide();
    cmdPlay_->hide();
    cmdRecord_->hide();
    lstFiles_->setEnabled(false);
    cmdStop_->show();
}

void frmRec::Stop()
{
    if (!Recording())
        return;
    // The timer is stopped first, so it cannot call Stop again after this recording ends.
    Timer1_->Stop();
    const bool saved = FinishRecording(true);
    cmdStop_->hide();
    lblPlay_->show();
    lstFiles_->setEnabled(true);
    // A saved recording updates the marks and is played back at once. A failed one only returns to
    // the idle controls.
    if (saved) {
        MarkRecordedWords();
        Play();
    }
    else
        ShowIdle();
}

bool frmRec::FinishRecording(bool report)
{
    // Both paths are cleared before anything can fail, so Recording() becomes false either way and
    // a repeated call does nothing.
    const QString target = recordingTarget_;
    const QString file = recordingFile_;
    recordingTarget_.clear();
    recordingFile_.clear();
    QString error;
    if (!platform_.recorder.StopAndSave(&error)) {
        // If saving fails, the copy is deleted and the word's old file is left as it was.
        QFile::remove(file);
        if (report)
            platform_.dialogs.MsgBox(error, kTitle, MsgIcon::Exclamation);
        return false;
    }
    std::error_code ec;
    // The rename replaces the word's existing file with the saved recording. If it fails, the copy
    // is removed and the old file stays.
    std::filesystem::rename(FsPath(file), FsPath(target), ec);
    if (ec) {
        QFile::remove(file);
        if (report)
            platform_.dialogs.MsgBox(QStringLiteral("The recording could not be saved as %1\n\n%2")
                                         .arg(QDir::toNativeSeparators(target),
                                              QString::fromStdString(ec.message())),
                                     kTitle, MsgIcon::Exclamation);
        return false;
    }
    return true;
}

void frmRec::RecordFailed(const QString& message)
{
    platform_.dialogs.MsgBox(message, kTitle, MsgIcon::Exclamation);
    ShowIdle();
}

void frmRec::ShowIdle()
{
    cmdStop_->hide();
    lblPlay_->show();
    cmdPlay_->show();
    lblRecord_->show();
    cmdRecord_->show();
    lstFiles_->setEnabled(true);
}

// Escape while recording saves what was heard, showing any error, before the dialog closes.
void frmRec::reject()
{
    if (Recording()) {
        Timer1_->Stop();
        FinishRecording(true);
        ShowIdle();
    }
    QDialog::reject();
}

void frmRec::closeEvent(QCloseEvent* event)
{
    // Exit while recording keeps what was heard so far, as Stop would.
    if (Recording()) {
        Timer1_->Stop();
        FinishRecording(true);
        ShowIdle();
    }
    QDialog::closeEvent(event);
}

} // namespace lexaroo
