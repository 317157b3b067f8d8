#pragma once
// The distinct words of every built-in list, lower case, in list order, read
// through the program's own reader of the built-in list file.
#include "BuiltInFormat.h"
#include "BuiltInList.h"
#include "GameState.h"

#include <QDir>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace lexaroo::bench {

// Empty (with the reason on stderr) when the file cannot be read.
inline QStringList BuiltInWords(const QString& programDir)
{
    GameState state;
    state.AppFolder = QDir(programDir).absolutePath() + QLatin1Char('/');
    state.BuiltInCase = kBuiltInLower;
    QStringList words;
    for (int grade = 0; grade < kBuiltInGrades; ++grade) {
        for (int list = 1; list <= kBuiltInListsPerGrade; ++list) {
            state.BuiltInGrade = grade;
            state.BuiltInList = list;
            QString error;
            if (!LoadBuiltInList(state, &error)) {
                std::fprintf(stderr, "%s\n", qPrintable(error));
                return {};
            }
            for (int k = 1; k <= state.WordCount; ++k)
                if (!words.contains(state.Words[k]))
                    words.append(state.Words[k]);
        }
    }
    return words;
}

} // namespace lexaroo::bench
