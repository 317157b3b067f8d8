#pragma once
#include "Options.h"

#include <QString>
#include <array>
#include <cstdint>

namespace lexaroo {

constexpr int kMaxWords = 30;

// Values of ListCase: the letter cases the list's words use. A lower-case
// letter adds kLowerCaseOnly, a capital adds kUpperCaseOnly.
constexpr std::int16_t kNoLetters = 0;
constexpr std::int16_t kLowerCaseOnly = 1;
constexpr std::int16_t kUpperCaseOnly = 2;
constexpr std::int16_t kBothCases = 3;

// Values of BuiltInCase: a built-in list is loaded in lower case, or as
// stored (in capitals).
constexpr std::int16_t kBuiltInLower = 1;
constexpr std::int16_t kBuiltInAsStored = 2;

// The one program-wide state: the current list, the user's settings and the
// results of the last scored game. Windows exchange data only through it.
// Arrays are indexed 1..30; index 0 is unused.
struct GameState {
    // The list.
    std::array<QString, kMaxWords + 1> Words{};
    std::int16_t WordCount = 0;
    QString ListName;
    QString ListFolder;     // ends in a separator, or empty
    std::int16_t ListSaved = 0;
    std::int16_t ListCase = kNoLetters; // which letter cases the words use

    // Settings, kept in the settings file.
    std::int16_t BuiltInCase = kBuiltInLower;
    std::int16_t BuiltInGrade = 4;
    std::int16_t BuiltInList = 1;
    std::int16_t BeeShowWord = 1;
    std::int16_t HatSayWord = 1;
    std::int16_t GameSpeed = 2;

    // Results of the last scored game.
    std::int16_t WordsTried = 0;
    std::int16_t WordsMissed = 0;
    std::int16_t ScorePoints = 0;
    std::array<std::int16_t, kMaxWords + 1> WordStatus{};

    // Kept in the options file, not the settings file.
    Options options;

    QString AppFolder; // ends in a separator
    std::int16_t SoundMissing = 0;
    std::int16_t BuiltInCancelled = 0;

    void SetDefaultSettings()
    {
        BuiltInCase = 1;
        BuiltInGrade = 4;
        BuiltInList = 1;
        BeeShowWord = 1;
        GameSpeed = 2;
        HatSayWord = 1;
    }
};

} // namespace lexaroo
