/*
 * Loads one built-in word list into GameState from a single data file beside the program. The
 * grade and list number pick a fixed-length record, which is read in one piece. Every word in the
 * record is checked before any is stored, so the list ends up either full or empty. The recordings
 * folder is chosen and tidied on each load.
 */
#include "BuiltInList.h"

#include "BuiltInFormat.h"
#include "DelimitedText.h"
#include "PronunciationFiles.h"
#include "SettingsFile.h"

#include <QDir>
#include <QFile>

#include <array>

namespace lexaroo {

QString BuiltInListPath(const GameState& state)
{
    // AppFolder must already end in a separator, because the file name is appended to it directly.
    return state.AppFolder + QStringLiteral("lexaroo.bil");
}

QString BuiltInListName(const GameState& state)
{
    return QString::fromStdString(BuiltInListName(state.BuiltInGrade, state.BuiltInList));
}

bool LoadBuiltInList(GameState& state, QString* error)
{
    const int grade = state.BuiltInGrade;
    const int list = state.BuiltInList;
    // Out-of-range numbers fail before anything in the state is touched; grades count from 0 and
    // lists from 1.
    if (grade < 0 || grade >= kBuiltInGrades || list < 1 || list > kBuiltInListsPerGrade) {
        if (error)
            *error = QStringLiteral("There is no built-in list %1 for grade %2.").arg(list).arg(grade);
        return false;
    }
    const int record = BuiltInRecordNumber(grade, list);
    // From here on the old list is gone, so any later failure leaves this new name with no words.
    state.ListName = BuiltInListName(state);
    for (auto& word : state.Words)
        word.clear();
    state.WordCount = 0;
    // The list's recordings: beside the program while its folder can be
    // written, else in the user's own folder for them.
    state.ListFolder = RecordingsFolder(state);
    if (state.ListFolder != state.AppFolder)
        QDir().mkpath(state.ListFolder);
    CleanUpEmptySounds(state.ListFolder);

    const QString path = BuiltInListPath(state);
    auto fail = [&](const QString& what) {
        if (error) {
            *error = QStringLiteral("The built-in list %1 could not be loaded from %2: %3.")
                         .arg(state.ListName, QuotedPath(path), what);
        }
        return false;
    };

    QFile file(path);
    if (!file.exists())
        return fail(QStringLiteral("the file was not found"));
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    // Records count from 1, so record 3 starts at twice the record length.
    const qint64 offset = qint64(record - 1) * kBuiltInRecordLength;
    // The message counts whole records in the file; a partial last record is not counted.
    if (file.size() < offset + kBuiltInRecordLength) {
        return fail(QStringLiteral("the file is incomplete (it holds %1 of the %2 lists)")
                        .arg(file.size() / kBuiltInRecordLength)
                        .arg(kBuiltInRecordCount));
    }
    QByteArray bytes;
    // A failed seek leaves bytes empty, so the size check below catches that case too.
    if (file.seek(offset))
        bytes = file.read(kBuiltInRecordLength);
    if (bytes.size() != kBuiltInRecordLength)
        return fail(file.errorString());

    // Check every word before storing any, so a damaged record leaves the
    // list empty rather than half filled with unreadable words.
    std::array<QString, kBuiltInWordsPerList + 1> words;
    for (int k = 1; k <= kBuiltInWordsPerList; ++k) {
        // Word k sits at field k, so the record's first field is never read as a word. Everything
        // from the first space onward is padding and is cut off.
        QByteArray field = bytes.mid(k * kBuiltInFieldLength, kBuiltInFieldLength);
        const qsizetype space = field.indexOf(' ');
        if (space >= 0)
            field.truncate(space);
        if (!IsBuiltInWord(field.toStdString()))
            return fail(QStringLiteral("the file is damaged (word %1 of the list)").arg(k));
        words[k] = QString::fromLatin1(field);
        if (state.BuiltInCase == kBuiltInLower)
            words[k] = words[k].toLower();
    }
    for (int k = 1; k <= kBuiltInWordsPerList; ++k)
        state.Words[k] = words[k];
    state.WordCount = kBuiltInWordsPerList;
    state.ListSaved = 1;
    return true;
}

} // namespace lexaroo
