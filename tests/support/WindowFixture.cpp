/*
 * Sets up a window test inside a temporary folder. It makes the program and list folders, points
 * the state at the program folder, and hands each shown window to the driver.
 */
#include "WindowFixture.h"

#include <QDir>
#include <QtTest>
#include <algorithm>

namespace lexaroo::uitest {

WindowFixture::WindowFixture() : platform(fake.Get()), drive(fake)
{
    if (!QDir().mkpath(AppFolder()) || !QDir().mkpath(ListsFolder()))
        QTest::qFail("cannot make the program and list folders", __FILE__, __LINE__);
    state.AppFolder = AppFolder();
}

QString WindowFixture::AppFolder() const { return Path(QStringLiteral("app/")); }

QString WindowFixture::ListsFolder() const { return Path(QStringLiteral("lists/")); }

QString WindowFixture::Path(const QString& name) const { return dir_.path() + u'/' + name; }

void WindowFixture::SetWords(const QStringList& words)
{
    for (auto& w : state.Words)
        w.clear();
    // Words past kMaxWords are dropped, and the slots start at 1: three words fill Words[1] to
    // Words[3], and WordCount becomes 3.
    const auto count = std::min<qsizetype>(words.size(), kMaxWords);
    for (int i = 0; i < count; ++i)
        state.Words[i + 1] = words[i];
    state.WordCount = static_cast<std::int16_t>(count);
}

void WindowFixture::Show(QWidget& window)
{
    drive.Attach(&window);
    window.show();
}

} // namespace lexaroo::uitest
