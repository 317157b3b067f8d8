#include "WordList.h"

#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace lexaroo {

void NewList(GameState& state)
{
    state.ListName = QStringLiteral("NONE");
    state.WordCount = 0;
    for (auto& w : state.Words)
        w.clear();
    state.ListSaved = 0;
}

void CompactList(GameState& state)
{
    int n = 0;
    for (int i = 1; i <= kMaxWords; ++i) {
        if (state.Words[i].isEmpty())
            continue;
        ++n;
        if (n != i) {
            state.Words[n] = state.Words[i];
            state.Words[i].clear();
        }
    }
    state.WordCount = static_cast<std::int16_t>(n);
}

std::int16_t ComputeListCase(const GameState& state)
{
    bool lower = false;
    bool upper = false;
    for (int i = 1; i <= state.WordCount && i <= kMaxWords; ++i) {
        for (const QChar c : state.Words[i]) {
            if (c >= u'a' && c <= u'z')
                lower = true;
            else if (c >= u'A' && c <= u'Z')
                upper = true;
        }
    }
    return static_cast<std::int16_t>((lower ? kLowerCaseOnly : 0) + (upper ? kUpperCaseOnly : 0));
}

QString PronunciationFileName(const QString& word)
{
    // A hand-made list file may hold any character; a separator would put
    // the recording in another folder.
    QString name = word.left(8);
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name.replace(QLatin1Char('\\'), QLatin1Char('_'));
    return name + QStringLiteral(".wav");
}

QString PronunciationPath(const GameState& state, const QString& word)
{
    const QString name = PronunciationFileName(word);
    const QString exact = state.ListFolder + name;
    if (QFileInfo::exists(exact))
        return exact;
    // File names here tell letter case apart: a recording made while the
    // list was loaded in capitals, or copied from a computer that writes
    // "WORD.WAV", is still this word's.
    QDirIterator files(state.ListFolder.isEmpty() ? QStringLiteral(".") : state.ListFolder,
                       QDir::Files | QDir::Hidden);
    QString found;
    while (files.hasNext()) {
        const QString candidate = files.nextFileInfo().fileName();
        if (candidate.compare(name, Qt::CaseInsensitive) == 0
            && (found.isEmpty() || candidate < found))
            found = candidate; // the same one every time, should there be several
    }
    return found.isEmpty() ? exact : state.ListFolder + found;
}

void PractiseWords(GameState& state, const QStringList& words)
{
    if (words.isEmpty())
        return;
    static const QString practice = QStringLiteral(" - practice");
    // Practising a practice list again keeps one tag on its name.
    if (!state.ListName.endsWith(practice))
        state.ListName += practice;
    for (auto& w : state.Words)
        w.clear();
    const int count = std::min<int>(words.size(), kMaxWords);
    for (int i = 1; i <= count; ++i)
        state.Words[i] = words[i - 1];
    state.WordCount = static_cast<std::int16_t>(count);
    state.ListSaved = 0;
    state.ListCase = ComputeListCase(state);
}

} // namespace lexaroo
