#pragma once
#include <QString>

namespace lexaroo {

struct GameState;

// What the program offers beyond the four-line settings file, kept in
// "lexaroo-options.ini" beside it (INI groups, so later additions never
// disturb what older copies wrote).
struct Options {
    // The computer voice says a word that has no recording of its own.
    bool voiceEnabled = true;
    // The voice's name as the voice seam lists it; empty or unknown means
    // the first voice offered.
    QString voiceName;
    // Window size in per cent (100..200 in steps of 25), or kAutomaticScale:
    // the largest size at which every window fits the screen. Read at start.
    int windowScale = kAutomaticScale;
    // The words and letters a child reads in Andika, a font made for
    // children learning to read, instead of the designed fonts.
    bool readingFont = false;
    // The child whose history is kept; empty before any profile is made.
    QString progressChild;
    // Where the children's history files go; empty means the default folder.
    QString progressFolder;

    static constexpr int kAutomaticScale = 0;
};

// The window sizes on offer, in per cent.
constexpr int kWindowScales[] = {100, 125, 150, 175, 200};

// How much larger than designed every window is drawn: the chosen size, or
// with kAutomaticScale the largest size on offer at which the largest window
// still fits in 90 % of the available screen (width and height in pixels);
// never below 100 %.
double WindowScaleFactor(int windowScale, int screenWidth, int screenHeight);

// Beside the settings file, by the same folder rule: the program folder
// when it can be written, else the user's configuration folder.
QString OptionsPath(const GameState& state);

// The folder chosen for the children's history, else the default one.
QString ProgressFolder(const GameState& state);

// A missing or unreadable file gives the defaults, silently; a value that
// cannot be read gives that one option its default.
Options ReadOptions(const GameState& state);

// False, with a message for the user in *error, when the file could not be
// written; the previous file is then left as it was.
bool WriteOptions(const GameState& state, const Options& options, QString* error);

} // namespace lexaroo
