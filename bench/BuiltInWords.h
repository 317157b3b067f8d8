#pragma once
// The built-in lists, read through the program's own reader of the built-in
// list file.
#include "BuiltInFormat.h"
#include "BuiltInList.h"
#include "GameState.h"

#include <QDir>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <vector>

namespace lexaroo::bench {

// Every list's words as a window gets them, lower case, grade by grade.
// Empty (with the reason on stderr) when the file cannot be read.
inline std::vector<QStringList> BuiltInLists(const QString& programDir)
{
    GameState state;
    state.AppFolder = QDir(programDir).absolutePath() + QLatin1Char('/');
    state.BuiltInCase = kBuiltInLower;
    std::vector<QStringList> lists;
    for (int grade = 0; grade < kBuiltInGrades; ++grade) {
        for (int list = 1; list <= kBuiltInListsPerGrade; ++list) {
            state.BuiltInGrade = grade;
            state.BuiltInList = list;
            QString error;
            if (!LoadBuiltInList(state, &error)) {
                std::fprintf(stderr, "%s\n", qPrintable(error));
                return {};
            }
            QStringList words;
            for (int k = 1; k <= state.WordCount; ++k)
                words.append(state.Words[k]);
            lists.push_back(words);
        }
    }
    return lists;
}

// The distinct words of every built-in list, in list order.
inline QStringList BuiltInWords(const QString& programDir)
{
    QStringList words;
    for (const QStringList& list : BuiltInLists(programDir))
        for (const QString& word : list)
            if (!words.contains(word))
                words.append(word);
    return words;
}

} // namespace lexaroo::bench
