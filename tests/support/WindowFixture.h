#pragma once
#include "FakePlatform.h"
#include "FixtureTest.h"
#include "GameState.h"
#include "WindowDriver.h"

#include <QStringList>
#include <QTemporaryDir>

namespace lexaroo::uitest {

// The world of a test of a window that is no game (the menu, the list
// editor, the built-in list chooser, the recorder): a temporary folder
// holding an empty program folder and an empty list folder, a fresh state
// whose AppFolder is the program folder, the fake platform and the window
// driver.
class WindowFixture {
public:
    WindowFixture();
    WindowFixture(const WindowFixture&) = delete;
    WindowFixture& operator=(const WindowFixture&) = delete;

    // The program folder and the list folder, with a trailing "/".
    QString AppFolder() const;
    QString ListsFolder() const;
    // A path in the temporary folder, beside those two.
    QString Path(const QString& name) const;

    // Makes `words` the list; the words after them are emptied.
    void SetWords(const QStringList& words);

    // Hands the window to the driver and shows it.
    void Show(QWidget& window);

    fakes::FakePlatform fake;
    Platform platform;
    GameState state;
    WindowDriver drive;

private:
    QTemporaryDir dir_;
};

// The base of a test class of such windows: a fresh fixture `f` for each
// test function.
using WindowTest = FixtureTest<WindowFixture>;

} // namespace lexaroo::uitest
