#pragma once
#include "FakePlatform.h"
#include "GameState.h"
#include "WindowDriver.h"

#include <QStringList>
#include <QTemporaryDir>

namespace lexaroo::uitest {

// What every window test stands on, made afresh for each test: a temporary
// folder that is both the program folder and the list folder, the fakes and
// the platform made of them, the driver, and a state that points at the
// folder with the list name "MYLIST".
struct WindowTestBed {
    WindowTestBed();

    // The folder, ending in a separator.
    QString Folder() const;
    // Writes a small sound for each name into the folder, tagged so the
    // fake sound device logs it by that name.
    bool WriteSounds(const QStringList& names) const;
    // Puts the words in the list (WordCount and Words).
    void SetWords(const QStringList& words);

    QTemporaryDir dir;
    fakes::FakePlatform fake;
    Platform platform;
    WindowDriver drive;
    GameState state;
};

} // namespace lexaroo::uitest
