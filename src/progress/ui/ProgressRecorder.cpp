/*
 * Writes finished words and Typewriter exercises to the current child's progress file, opening the
 * store lazily. Store picks the child from the options, falling back to kFirstChild, and reuses
 * the open store until the child or folder changes. RecordWord and RecordExercise both go through
 * Store, and any open or write failure goes to CannotWrite.
 */
#include "ProgressRecorder.h"

#include "Options.h"

#include <QDateTime>

namespace lexaroo {

namespace {
const QString kTitle = QStringLiteral("Progress");
} // namespace

ProgressRecorder::ProgressRecorder(GameState& state, Platform& platform)
    : state_(state), platform_(platform)
{
}

ProgressRecorder::~ProgressRecorder() = default;

ProgressStore* ProgressRecorder::Store()
{
    const QString child =
        state_.options.progressChild.isEmpty() ? kFirstChild : state_.options.progressChild;
    const QString folder = ProgressFolder(state_);
    // Any change of child or folder reopens the store.
    if (store_ && store_->Child() == child && folder_ == folder)
        return store_.get();
    store_.reset();
    QString error;
    QString movedAside;
    store_ = ProgressStore::Open(folder, child, &error, &movedAside);
    // After a failed Open store_ stays null, so each later record retries the open.
    folder_ = folder;
    if (!movedAside.isEmpty())
        platform_.dialogs.MsgBox(movedAside, kTitle, MsgIcon::Information);
    if (!store_)
        CannotWrite(error);
    return store_.get();
}

void ProgressRecorder::CannotWrite(const QString& error)
{
    // The flag is never cleared here, so only the first failure is shown during this recorder's
    // lifetime.
    if (cannotWriteShown_)
        return;
    cannotWriteShown_ = true;
    platform_.dialogs.MsgBox(error + QStringLiteral("\n\nThe games go on, but what is played "
                                                    "now will not show in the progress."),
                             kTitle, MsgIcon::Exclamation);
}

void ProgressRecorder::RecordWord(const QString& game, const WordOutcome& outcome)
{
    ProgressStore* store = Store();
    if (!store)
        return;
    // The time is taken when the word is recorded, in local time.
    const Attempt attempt{QDateTime::currentDateTime(), state_.ListName, outcome.word, game,
                          outcome.penalties, outcome.made, outcome.points};
    QString error;
    if (!store->Record(attempt, &error))
        CannotWrite(error);
}

void ProgressRecorder::RecordExercise(int wordsPerMinute, int accuracyPercent)
{
    ProgressStore* store = Store();
    if (!store)
        return;
    QString error;
    if (!store->Record(TypingExercise{QDateTime::currentDateTime(), state_.ListName,
                                      wordsPerMinute, accuracyPercent},
                       &error))
        CannotWrite(error);
}

} // namespace lexaroo
