/*
 * Builds a test bed whose one temporary folder is both the program folder and the list folder,
 * writes tagged sounds into it, and puts words into the state's list.
 */
#include "WindowTestBed.h"

#include "TestFiles.h"

#include <QDir>

namespace lexaroo::uitest {

WindowTestBed::WindowTestBed() : platform(fake.Get()), drive(fake)
{
    state.AppFolder = Folder();
    state.ListFolder = Folder();
    state.ListName = QStringLiteral("MYLIST");
}

QString WindowTestBed::Folder() const
{
    return QDir::toNativeSeparators(dir.path()) + QDir::separator();
}

bool WindowTestBed::WriteSounds(const QStringList& names) const
{
    // Stops at the first sound that cannot be written, so the names after it are left unwritten.
    for (const QString& name : names)
        if (!fakes::WriteFile(Folder() + name, fakes::MakeTaggedSound(name)))
            return false;
    return true;
}

void WindowTestBed::SetWords(const QStringList& words)
{
    state.WordCount = static_cast<std::int16_t>(words.size());
    // Slot 0 is never written, and slots past the new count keep any earlier words.
    for (int i = 0; i < words.size(); ++i)
        state.Words[i + 1] = words[i];
}

} // namespace lexaroo::uitest
