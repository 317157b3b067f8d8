#pragma once
#include "GameState.h"
#include "Platform.h"
#include "ProgressStore.h"
#include "ScoredRun.h"

#include <memory>

namespace lexaroo {

// Keeps the current child's history as play goes on: every finished word of
// a scored game and every finished Typewriter exercise goes into the file of
// the child the options name, in the progress folder they name. Nothing here
// ever stops a game: a damaged file is reported once as moved aside, a
// folder that cannot be written once a run, and play goes on.
class ProgressRecorder {
public:
    ProgressRecorder(GameState& state, Platform& platform);
    ~ProgressRecorder();
    ProgressRecorder(const ProgressRecorder&) = delete;
    ProgressRecorder& operator=(const ProgressRecorder&) = delete;

    // `game` is the game's title.
    void RecordWord(const QString& game, const WordOutcome& outcome);
    void RecordExercise(int wordsPerMinute, int accuracyPercent);
    // Lets go of the child's file until the next record. The Progress
    // window may rename or remove it meanwhile; a store kept open would go on
    // writing into a file no longer there.
    void Release() { store_.reset(); }

private:
    // The store of the current child in the current folder, opened again
    // when either has changed; null when it cannot be opened.
    ProgressStore* Store();
    void CannotWrite(const QString& error);

    GameState& state_;
    Platform& platform_;
    std::unique_ptr<ProgressStore> store_;
    QString folder_;
    bool cannotWriteShown_ = false;
};

} // namespace lexaroo
