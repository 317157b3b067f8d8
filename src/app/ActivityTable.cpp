/*
 * Builds the menu's table of activities, each entry pairing a button index, a title and help topic
 * with a factory that creates its window. RecordProgress then rewrites every entry's factory in
 * place, so the windows it opens report finished words or exercises to a shared ProgressRecorder.
 * MakeActivityTable must run first, and RecordProgress should run once, since each call wraps the
 * factories again.
 */
#include "ActivityTable.h"

#include "frmAlien.h"
#include "frmBee.h"
#include "frmCross.h"
#include "frmEdit.h"
#include "frmFind.h"
#include "frmHat.h"
#include "frmOrder.h"
#include "frmProgress.h"
#include "frmRevue.h"
#include "frmScram.h"
#include "frmType.h"
#include "frmWorm.h"
#include "ProgressRecorder.h"
#include "ScoredGameWindow.h"

namespace lexaroo {

namespace {
// The returned lambda captures nothing; each Window must be constructible from the state, platform
// and info and convertible to ActivityWindow*.
template <class Window> auto Opens()
{
    return [](GameState& s, Platform& p, const ActivityInfo& info) -> ActivityWindow* {
        return new Window(s, p, info);
    };
}
} // namespace

QVector<ActivityEntry> MakeActivityTable()
{
    // The help topic numbers do not follow the indexes: Typewriter at 0 has 11, and Progress at 11
    // has 14.
    return {
        {0, {QStringLiteral("Typewriter"), 11}, Opens<frmType>()},
        {1, {QStringLiteral("List Editor"), 1}, Opens<frmEdit>()},
        {2, {QStringLiteral("Spelling Bee"), 2}, Opens<frmBee>()},
        {3, {QStringLiteral("Magic Hat"), 3}, Opens<frmHat>()},
        {4, {QStringLiteral("Scrambled Word"), 4}, Opens<frmScram>()},
        {5, {QStringLiteral("Word Worm"), 5}, Opens<frmWorm>()},
        {6, {QStringLiteral("Alien Return"), 6}, Opens<frmAlien>()},
        {7, {QStringLiteral("Word Order"), 7}, Opens<frmOrder>()},
        {8, {QStringLiteral("Find a Word"), 8}, Opens<frmFind>()},
        {9, {QStringLiteral("Cross Words"), 9}, Opens<frmCross>()},
        {10, {QStringLiteral("List Review"), 12}, Opens<frmRevue>()},
        {11, {QStringLiteral("Progress"), 14}, Opens<frmProgress>()},
    };
}

void RecordProgress(QVector<ActivityEntry>& table, ProgressRecorder& recorder)
{
    for (ActivityEntry& entry : table) {
        // The old factory is copied into the capture, so the wrapper calls it rather than itself;
        // the recorder is held by reference.
        entry.open = [open = entry.open, &recorder](GameState& s, Platform& p,
                                                    const ActivityInfo& info) {
            // One activity at a time: whatever opens now, no game is writing.
            recorder.Release();
            ActivityWindow* window = open(s, p, info);
            // Scored games and the Typewriter get different callbacks; any other window is
            // returned untouched. The title is copied into the callback, so it outlives `info`.
            if (auto* game = qobject_cast<ScoredGameWindow*>(window)) {
                game->OnWordFinished([&recorder, title = info.title](const WordOutcome& outcome) {
                    recorder.RecordWord(title, outcome);
                });
            } else if (auto* typewriter = qobject_cast<frmType*>(window)) {
                typewriter->OnExerciseFinished([&recorder](int wordsPerMinute, int accuracy) {
                    recorder.RecordExercise(wordsPerMinute, accuracy);
                });
            }
            return window;
        };
    }
}

} // namespace lexaroo
