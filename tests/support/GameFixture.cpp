/*
 * Builds the world of an activity-window test and drives one window through it. The constructor
 * fills a temporary folder with every program sound, each tagged with its own file name, and
 * points both state folders at it. SetList then adds the word recordings and scripts the shuffle.
 * Make opens a window through the real activity table and attaches the driver, Open also shows it
 * and clears the log, and EndsOnResults reads and dismisses the results screen that ends a game.
 */
#include "GameFixture.h"

#include "TableEntry.h"
#include "TestFiles.h"
#include "UiKit.h"
#include "WordList.h"
#include "frmResults.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QtTest>

namespace lexaroo::uitest {

namespace {
// The effect sounds plus one letter sound for each capital A to Z, so a window that plays any of
// them finds a file whose tag names it in the log.
QStringList ProgramSounds()
{
    QStringList names{"xding.wav", "xuhoh.wav", "xtada.wav",  "xchimes.wav",
                      "xpoof.wav", "xcook.wav", "xblast.wav", "xmusic.wav",
                      "xraise.wav", "xeat.wav", "xouch.wav", "Xap.wav", "Xhy.wav"};
    for (char c = 'A'; c <= 'Z'; ++c)
        names << QStringLiteral("X%1.wav").arg(QLatin1Char(c));
    return names;
}

// The words in a column of the results screen; the cells past them are
// empty.
QStringList CellTexts(const QList<QLabel*>& cells)
{
    QStringList out;
    for (const QLabel* cell : cells)
        if (!cell->text().isEmpty())
            out << cell->text();
    return out;
}
} // namespace

GameFixture::GameFixture()
    : platform(fake.Get()), drive(fake), dir_(std::make_unique<QTemporaryDir>())
{
    state.AppFolder = Folder();
    state.ListFolder = Folder();
    state.ListName = QStringLiteral("G2LIST3");
    for (const QString& name : ProgramSounds())
        if (!fakes::WriteFile(Folder() + name, fakes::MakeTaggedSound(name)))
            QTest::qFail("cannot write the program folder's sounds", __FILE__, __LINE__);
}

// window_ is a QPointer, so a window that has already been deleted leaves it null, and deleting
// null does nothing.
GameFixture::~GameFixture() { delete window_.data(); }

QString GameFixture::Folder() const
{
    return QDir::toNativeSeparators(dir_->path()) + QDir::separator();
}

// A list of n words scripts n-1 draws, one per swap; for three words that is two draws of 0.999,
// and an empty list scripts none because the max keeps the count from going below zero.
void GameFixture::SetList(const QStringList& words, const QStringList& unrecorded)
{
    state.WordCount = static_cast<std::int16_t>(words.size());
    for (int i = 0; i < words.size(); ++i) {
        // Words is filled from index 1, so three words go to Words[1] to Words[3].
        state.Words[i + 1] = words[i];
        if (!unrecorded.contains(words[i]))
            fakes::WriteFile(Folder() + PronunciationFileName(words[i]),
                             fakes::MakeTaggedSound(words[i] + QStringLiteral(".wav")));
    }
    // ListCase is computed from the words just stored, so it has to come after the loop.
    state.ListCase = ComputeListCase(state);
    // The shuffle swaps each place, from the last down, with one drawn from
    // those up to it; a draw just under 1 draws the place itself.
    fake.random.Script(std::deque<double>(std::max<qsizetype>(0, words.size() - 1), 0.999));
}

ActivityWindow* GameFixture::Make(int menuIndex)
{
    // Any earlier window is deleted first, so only one window is attached to the driver at a time.
    delete window_.data();
    QVector<ActivityEntry> table = MakeActivityTable();
    // The recorder is hooked into the table before a window opens, so the window records plays as
    // the program does.
    RecordProgress(table, recorder);
    for (const ActivityEntry& e : table)
        if (e.index == menuIndex && e.open)
            window_ = e.open(state, platform, e.info);
    if (!window_)
        QTest::qFail(QByteArray("the menu opens no window at index ") + QByteArray::number(menuIndex),
                     __FILE__, __LINE__);
    drive.Attach(window_);
    return window_;
}

ActivityWindow* GameFixture::Open(int menuIndex)
{
    if (ActivityWindow* w = Make(menuIndex))
        w->show();
    // The log is cleared only after this, so a test sees just what follows the first word.
    QCoreApplication::processEvents(); // what comes once the window is on screen
    fake.log.Clear();
    return window_;
}

ResultsSeen GameFixture::EndsOnResults(const std::function<void()>& action)
{
    ResultsSeen seen;
    // The screen is read inside the callback before cmdOK is clicked, because the click closes it;
    // the word columns start at index 1.
    seen.shown = drive.ExpectModal<frmResults>(action, [&](frmResults& r) {
        seen.caption = r.windowTitle();
        seen.sentence = drive.Text(QStringLiteral("Label1"));
        seen.right = CellTexts(drive.Array<QLabel>(QStringLiteral("lblRight"), 1));
        seen.study = CellTexts(drive.Array<QLabel>(QStringLiteral("lblWrong"), 1));
        drive.Click(QStringLiteral("cmdOK"));
    });
    return seen;
}

} // namespace lexaroo::uitest
