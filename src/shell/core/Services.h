#pragma once
#include "GameState.h"
#include "Platform.h"

#include <QByteArray>
#include <array>
#include <functional>
#include <span>

namespace lexaroo {

// A sound held in memory: the complete bytes of a WAV file. Empty = silence.
using SoundImage = QByteArray;

// Wait flags of PlaySoundData.
constexpr int kSoundWait = 0;   // return when the sound has finished
constexpr int kSoundNoWait = 1; // return at once

// Play order of the words, indexed 1..n.
using WordOrder = std::array<int, kMaxWords + 1>;

// Blocks for the given seconds (repaints, holds input).
void Pause(Platform& platform, double seconds);

// Reads a whole file. SoundMissing is 1 when the file does not exist or is
// empty; any other failure gives an empty image with SoundMissing 0.
SoundImage LoadSoundFile(GameState& state, const QString& path);

// Plays an image; an empty one returns at once. A new sound cuts the last.
void PlaySoundData(Platform& platform, const SoundImage& image, int waitFlag);

// Fills order(1..n) with a random permutation of 1..n. Index 0 is unused;
// n is cut to the room the array has. Word orders and a word's letter
// order alike.
void ShuffleOrder(Random& random, int n, std::span<int> order);

// Runs step(1)..step(steps) at a visible pace, `secondsPerStep` apart,
// repainting between steps and holding user input until the last has run.
void Animate(Platform& platform, int steps, double secondsPerStep,
             const std::function<void(int)>& step);

// Reads a sound effect from the program folder.
SoundImage LoadEffect(GameState& state, const QString& name);

// The effects that keep one meaning in every window, read together when a
// window opens: a right step, a wrong or refused one, a success, a word
// revealed.
struct EffectSounds {
    SoundImage ding;   // "xding.wav"
    SoundImage uhoh;   // "xuhoh.wav"
    SoundImage tada;   // "xtada.wav"
    SoundImage chimes; // "xchimes.wav"
};
EffectSounds LoadEffectSounds(GameState& state);

// What saying a word plays: its recording beside the list, found whatever
// the letter case of its file name. A word without one (SoundMissing 1) is
// said by the computer voice when the options allow, else by a half-second
// silence, in which a game may show the word instead.
struct WordSound {
    QString word;
    SoundImage image;       // the recording, or the computer voice once made
    bool missing = true;    // no recording of its own
    bool voiced = false;    // the computer voice says it
    QString voiceName;
};
WordSound LoadWordSound(GameState& state, const QString& word);

// Whether saying the word will be heard. The computer voice's image is made
// here, the first time it is needed, so a list can be stepped through
// without waiting for words that are never said.
bool WordHeard(Platform& platform, WordSound& sound);

// Says a word: its recording or the computer voice to its end, or the
// half-second silence.
void SayWord(Platform& platform, WordSound& sound);

} // namespace lexaroo
