#pragma once
#include "ActivityWindow.h"
#include "FakePlatform.h"
#include "FixtureTest.h"
#include "ProgressRecorder.h"
#include "WindowDriver.h"

#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace lexaroo::uitest {

// What the results screen showed when a game ended.
struct ResultsSeen {
    bool shown = false;
    QString caption;
    QString sentence;
    QStringList right; // "Word(s) tried and/or spelled correctly:"
    QStringList study; // "Word(s) to study more:"
};

// The world of an activity-window test: a temporary folder that is both the
// program folder (every effect and letter sound, each tagged with its file
// name for the log) and the list folder, a fresh state naming the list
// "G2LIST3", the fake platform and the window driver. Windows are opened
// through the real activity table, with the title and help topic they have
// in the program, recording what is played as the program does (the
// progress folder is the program folder, the child the unnamed one until the
// options say otherwise).
class GameFixture {
public:
    GameFixture();
    ~GameFixture();
    GameFixture(const GameFixture&) = delete;
    GameFixture& operator=(const GameFixture&) = delete;

    // The folder, with a trailing separator.
    QString Folder() const;

    // Makes `words` the list. The shuffle is scripted to keep the list's
    // order, so words come in the order given. Every word has a recording
    // (logged as "<word>.wav") unless it is named in `unrecorded`.
    void SetList(const QStringList& words, const QStringList& unrecorded = {});

    // Builds the window of a menu entry without showing it.
    ActivityWindow* Make(int menuIndex);
    // Builds, shows and lets the window reach its first word; the log is
    // then cleared.
    ActivityWindow* Open(int menuIndex);
    ActivityWindow* Window() const { return window_; }
    bool WindowGone() const { return window_.isNull(); }

    // Runs an action that should close the window and bring up the results
    // screen; reads the screen and presses its OK.
    ResultsSeen EndsOnResults(const std::function<void()>& action);

    fakes::FakePlatform fake;
    Platform platform;
    GameState state;
    WindowDriver drive;
    ProgressRecorder recorder{state, platform};

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QPointer<ActivityWindow> window_;
};

// The base of a test class of such windows: a fresh fixture `f` for each
// test function.
using GameTest = FixtureTest<GameFixture>;

} // namespace lexaroo::uitest
